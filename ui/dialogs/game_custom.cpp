// Layout and handlers of the game options window.
#include "game_custom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "dialog_window.h"
#include "frame.h"
#include "game_options.h"
#include "shared_access_keys.h"
#include "sunken_panel.h"
#include "tick_mark_style.h"
#include "up_down.h"

// Builds the options window from the engine's current settings and writes to the engine only when
// OK is clicked. Form_Load creates the controls, connects their signals and then applies the
// preset, so a change of a slider or the spinner reaches the number beside it through a Change
// slot. Those numbers are display only; the controls hold the choices until Command1_Click gathers
// them into one GameOptionValues. The engine is kept by reference and must outlive the window.
Game_Custom::Game_Custom(SnakeEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
    Form_Load();
}

void Game_Custom::Form_Load() {
    setObjectName("Game_Custom");
    makeToolWindow(*this, "Game Option", 4620, 3525);

    auto* frame = new Frame("Game &Setting", this);
    frame->setObjectName("GameSetFrame");
    placeInTwips(*frame, 0, 0, 3255, 3495);
    // The add helpers below parent their widgets to frame_ and place them relative to it, so it
    // must be set before the first of them runs.
    frame_ = frame;

    // Created in tab order: each slider or text box before the next row.
    Slider1 = addSlider("Slider1", 600);
    LiveLabel = addValueLabel("LiveLabel", 2675, 340);
    addCaption("Label1", "Number of &Lives", 360, 1185, 195, Slider1);

    PointLiveLabel = new QLineEdit(frame_);
    PointLiveLabel->setObjectName("PointLiveLabel");
    placeInTwips(*PointLiveLabel, 240, 1320, 1455, 285);
    UpDown1 = new UpDown(frame_);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(SpinnerMinimum, SpinnerMaximum);
    UpDown1->setSingleStep(SpinnerStep);
    UpDown1->setBuddy(PointLiveLabel);
    placeInTwips(*UpDown1, 1680, 1320, 240, 255);
    // The access key leads to the text box, not to the spinner beside it.
    addCaption("Label2", "Points needed for &Bonus Live", 1080, 2085, 195, PointLiveLabel);

    Slider2 = addSlider("Slider2", 2160);
    SpeedLabel = addValueLabel("SpeedLabel", 2675, 1900);
    addCaption("Label3", "Game &Speed", 1920, 1215, 255, Slider2);

    Slider3 = addSlider("Slider3", 3015);
    LevelLabel = addValueLabel("LevelLabel", 2670, 2760);
    addCaption("Label4", "Initial &Level", 2760, 795, 195, Slider3);

    QPushButton* ok = addDialogButton(*this, "Command1", "OK", 3360, 120);
    QPushButton* cancel = addDialogButton(*this, "Command2", "Cancel", 3360, 600);
    connect(ok, &QPushButton::clicked, this, &Game_Custom::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &Game_Custom::Command2_Click);

    connect(Slider1, &QSlider::valueChanged, this, &Game_Custom::Slider1_Change);
    connect(Slider2, &QSlider::valueChanged, this, &Game_Custom::Slider2_Change);
    connect(Slider3, &QSlider::valueChanged, this, &Game_Custom::Slider3_Change);
    connect(UpDown1, &UpDown::valueChanged, this, &Game_Custom::UpDown1_Change);

    // Speed arrives as a slider position, not as the engine's tick interval. Intervals of 51 and
    // 55 both give position 5, as floor(4.9) + 1 and floor(4.5) + 1, so OK can change the interval
    // even if no slider was moved.
    const GameOptionValues preset = presetGameOptions(engine_);
    Slider1->setValue(preset.Slider1);
    UpDown1->setValue(preset.UpDown1);
    Slider2->setValue(preset.Slider2);
    Slider3->setValue(preset.Slider3);
    // A preset equal to a control's starting value changes nothing, so every display is set once here.
    Slider1_Change(Slider1->value());
    UpDown1_Change(UpDown1->value());
    Slider2_Change(Slider2->value());
    Slider3_Change(Slider3->value());
    // S is the frame's and the speed's key, L the lives' and the level's.
    shareAccessKeys(*this);
}

QSlider* Game_Custom::addSlider(const char* name, int top) {
    auto* slider = new QSlider(Qt::Horizontal, frame_);
    slider->setObjectName(name);
    slider->setRange(SliderMinimum, SliderMaximum);
    // Arrow keys and page steps both move by one value, matching the one tick per value set below.
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    // The first call makes the style and later calls reuse it. setStyle takes no ownership, so the
    // window is made its parent and deletes it.
    if (!tickMarks_) {
        tickMarks_ = new TickMarkStyle;
        tickMarks_->setParent(this);
    }
    slider->setStyle(tickMarks_);
    placeInTwips(*slider, 120, top, 3015, 255);
    return slider;
}

// The panel starts empty; a Change slot supplies its text, first at the end of Form_Load.
QLabel* Game_Custom::addValueLabel(const char* name, int left, int top) {
    auto* label = new SunkenPanel(frame_);
    label->setObjectName(name);
    placeInTwips(*label, left, top, 375, 255);
    return label;
}

// The buddy must already exist, so each call follows the creation of its control. It also makes
// shareAccessKeys pick the label up; the value panels have no buddy and are passed over.
void Game_Custom::addCaption(const char* name, const char* caption, int top, int width, int height,
                             QWidget* buddy) {
    auto* label = new QLabel(caption, frame_);
    label->setObjectName(name);
    label->setBuddy(buddy);
    placeLabelInTwips(*label, 240, top, width, height);
}

void Game_Custom::Slider1_Change(int value) {
    LiveLabel->setText(QString::number(value));
}

void Game_Custom::Slider2_Change(int value) {
    SpeedLabel->setText(QString::number(value));
}

void Game_Custom::Slider3_Change(int value) {
    LevelLabel->setText(QString::number(value));
}

// Replaces whatever the text box holds, including typed text.
void Game_Custom::UpDown1_Change(int value) {
    PointLiveLabel->setText(QString::number(value));
}

void Game_Custom::Command1_Click() {
    // The text of PointLiveLabel is not read: the spinner's value alone counts.
    GameOptionValues values;
    values.Slider1 = Slider1->value();
    values.UpDown1 = UpDown1->value();
    values.Slider2 = Slider2->value();
    values.Slider3 = Slider3->value();
    // Slider2 is still a position here; the call turns it into a tick interval.
    storeGameOptions(values, engine_);
    // The window deletes itself on close, so nothing may use it afterwards.
    close();
}

// Nothing has been written to the engine before OK, so there is nothing to undo.
void Game_Custom::Command2_Click() {
    close();
}
