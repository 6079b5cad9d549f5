// Layout and handlers of the key configuration window.
#include "player_control.h"

#include <QLabel>
#include <QPushButton>

#include "dialog_window.h"
#include "drop_down_list.h"
#include "frame.h"
#include "message_box.h"
#include "shared_access_keys.h"

namespace {

// One row of a player frame: label and list, for up, down, left and right.
struct FunctionRow {
    const char* caption;
    const char* listSuffix;
    int top;
    int labelWidth;
};

constexpr FunctionRow FunctionRows[] = {
    {"&Up", "Up", 240, 210},
    {"&Down", "Down", 600, 420},
    {"&Left", "Left", 960, 270},
    {"&Right", "Right", 1320, 375},
};

// Player 2's labels are numbered backwards, Label8 for up to Label5 for right.
constexpr int LabelNumbers[2][4] = {{1, 2, 3, 4}, {8, 7, 6, 5}};

}  // namespace

Player_Control::Player_Control(SteeringKeys& keys, QWidget* parent) : QWidget(parent), keys_(keys) {
    Form_Load();
}

void Player_Control::Form_Load() {
    setObjectName("Player_Control");
    makeToolWindow(*this, "Customize Control ...", 4545, 3540);

    buildFrame(1, 0);
    buildFrame(2, 1800);

    QPushButton* ok = addDialogButton(*this, "OK_Btn", "OK", 3240, 120);
    QPushButton* cancel = addDialogButton(*this, "Cancel_Btn", "Cancel", 3240, 600);
    connect(ok, &QPushButton::clicked, this, &Player_Control::OK_Btn_Click);
    connect(cancel, &QPushButton::clicked, this, &Player_Control::Cancel_Btn_Click);

    table_ = buildKeyTable();
    for (QComboBox* list : lists_) {
        for (const std::string& name : table_.KeyNames) list->addItem(QString::fromStdString(name));
    }
    const KeyPositions selected = preselect(table_, keys_);
    for (int f = 0; f < FunctionCount; ++f) lists_[f]->setCurrentIndex(selected[f]);
    // Each player's frame has an Up, a Down, a Left and a Right label.
    shareAccessKeys(*this);
}

void Player_Control::buildFrame(int player, int top) {
    const QString prefix = QString("P%1_").arg(player);
    auto* frame = new Frame(QString("Player %1 Control").arg(player), this);
    frame->setObjectName(QString("Player%1_Frame").arg(player));
    placeInTwips(*frame, 120, top, 3015, 1695);

    for (int row = 0; row < 4; ++row) {
        const FunctionRow& function = FunctionRows[row];
        auto* list = new DropDownList(frame);
        list->setObjectName(prefix + function.listSuffix);
        placeInTwips(*list, 720, function.top, 2175, 315);
        lists_[(player - 1) * 4 + row] = list;

        auto* label = new QLabel(function.caption, frame);
        label->setObjectName(QString("Label%1").arg(LabelNumbers[player - 1][row]));
        label->setBuddy(list);
        placeLabelInTwips(*label, 120, function.top, function.labelWidth, 195);
    }
}

void Player_Control::OK_Btn_Click() {
    for (int f = 0; f < FunctionCount; ++f) KeyChoice[f] = lists_[f]->currentIndex();
    if (!applyKeyChoice(table_, KeyChoice, keys_)) {
        showKeyConflict();
        return;
    }
    close();
}

void Player_Control::Cancel_Btn_Click() {
    close();
}

void Player_Control::showKeyConflict() {
    // The two sentences go on two lines; a lone carriage return does not break a
    // line in a Qt message box, a line feed does.
    showOkMessage(this, QMessageBox::Critical, "Key Conflict",
                  "One or more keys has been specified for multiple function.\n"
                  "Please modify the key configuration to prevent conflicts.");
}
