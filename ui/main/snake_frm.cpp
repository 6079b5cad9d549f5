// The main window: building its controls and menus, and the window port that
// the game logic paints and reads its state through.
#include "snake_frm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>

#include "access_keys_by_place.h"
#include "bullseye_icon_engine.h"
#include "frm_about.h"
#include "game_custom.h"
#include "game_fonts.h"
#include "main_window_shortcuts.h"
#include "menu_bar_line.h"
#include "message_panel.h"
#include "no_alt_menu_focus_style.h"
#include "picture_box.h"
#include "play_screen.h"
#include "player_control.h"
#include "sunken_panel.h"
#include "twips.h"
#include "window_kind.h"
#include "window_sight_watch.h"
#include "zv_product.h"

namespace {

// The client area below the menu bar, in twips: the play field, then the status bar.
constexpr int kClientWidthTwips = 7965;
constexpr int kStatusBarHeightTwips = 285;
constexpr int kPanelWidthsTwips[4] = {1000, 1000, 3000, 3000};
// The panels sit this many pixels below the bar's top edge.
constexpr int kPanelTop = 2;

using Command = void (*)(SnakeFrm&);

struct MenuEntry {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
    bool enabled;
    bool checkable;
    Command command;
};

struct MenuTitle {
    const char* name;
    const char* caption;
    int first, count;  // its entries in kMenuEntries
};

const MenuEntry kMenuEntries[] = {
    {"P1_Game", "&1 Player Game", "F2", true, false, [](SnakeFrm& f) { f.game().P1_Game_Click(); }},
    {"P2_Game", "&2 Player Game", "Shift+F2", true, false, [](SnakeFrm& f) { f.game().P2_Game_Click(); }},
    {"Pause_Game", "&Pause", "F3", false, true, [](SnakeFrm& f) { f.game().Pause_Game_Click(); }},
    {"Space1", "-", "", true, false, nullptr},
    {"ExitGame", "E&xit", "", true, false, [](SnakeFrm&) { QApplication::exit(0); }},
    {"WireFrame", "&Wireframe Mode", "F8", true, true, [](SnakeFrm& f) { f.game().WireFrame_Click(); }},
    {"Space2", "-", "", true, false, nullptr},
    {"Player_Control_Menu", "&Player Control", "", true, false,
     [](SnakeFrm& f) { f.Player_Control_Menu_Click(); }},
    {"Custom_Game_Menu", "Customize &Game", "", true, false, [](SnakeFrm& f) { f.Custom_Game_Menu_Click(); }},
    {"Help_Content", "&Content", "F1", false, false, nullptr},
    {"History_Arcade_Menu", "&History of Arcade", "", false, false, nullptr},
    {"Space3", "-", "", true, false, nullptr},
    {"Quick_Help", "&Quick Help...", "", false, false, nullptr},
    {"Space4", "-", "", true, false, nullptr},
    {"About_Zuppler", "&About Zuppler", "", true, false, [](SnakeFrm& f) { f.About_Zuppler_Click(); }},
};

const MenuTitle kMenus[] = {{"Game", "&Game", 0, 5}, {"Option", "&Option", 5, 4}, {"Help", "&Help", 9, 6}};

// Brings a dialog that is already open to the front.
void raiseWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

SnakeFrm::SnakeFrm(QWidget* parent) : QMainWindow(parent), game_(*this) {
    setObjectName(QStringLiteral("SnakeFrm"));
    // Where the design names no font (menus, status bar, message boxes) the text
    // is in the dialog font, so that no window mixes two families.
    QApplication::setFont(dialogFont());
    setWindowTitle(QStringLiteral(ZV_WINDOW_TITLE));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(bullseyeWindowIcon());

    // The play field is 8000 twips wide; its right 35 twips lie beyond the client area.
    auto* client = new QWidget(this);
    client->setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(PlayScreen::kHeightTwips));
    setCentralWidget(client);
    playScreen_ = new PlayScreen(client);
    pauseScreen_ = new MessagePanel(playScreen_);
    pauseScreen_->setGeometry(playScreen_->rect());
    pauseScreen_->hide();
    startScreen_ = new PictureBox(QStringLiteral("start"), client);
    startScreen_->setObjectName(QStringLiteral("StartScreen"));
    startScreen_->setGeometry(playScreen_->geometry());
    startScreen_->raise();
    playScreen_->onKeyDown = [this](int code) { game_.PlayScreen_KeyDown(code); };
    connect(&timer1_, &TickTimer::timeout, this, &SnakeFrm::Timer1_Timer);

    buildMenus();
    keepShortcutsToWindow(*this);
    followKeyPlacesForAccessKeys();
    buildStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    game_.load(PlayScreen::kWidthTwips, PlayScreen::kHeightTwips);
    playScreen_->setFocus();
    setWindowKind(*this, WindowKind::Main);
    new WindowSightWatch(*this, [this](const WindowSight& sight) { game_.Form_SightChange(sight); });
}

SnakeFrm::~SnakeFrm() = default;

void SnakeFrm::buildMenus() {
    auto* style = new MenuBarLine(new NoAltMenuFocusStyle);
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    for (const MenuTitle& title : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title.caption));
        menu->setObjectName(QString::fromLatin1(title.name));
        for (int i = title.first; i < title.first + title.count; ++i) {
            const MenuEntry& entry = kMenuEntries[i];
            // A separator is a plain line: its "-" caption is not shown, as some styles
            // would draw it beside the line.
            const bool separator = QLatin1String(entry.caption) == QLatin1String("-");
            auto* action = new QAction(separator ? QString() : QString::fromLatin1(entry.caption), this);
            action->setObjectName(QString::fromLatin1(entry.name));
            action->setSeparator(separator);
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setEnabled(entry.enabled);
            action->setCheckable(entry.checkable);
            if (entry.command) {
                const Command command = entry.command;
                connect(action, &QAction::triggered, this, [this, action, command] {
                    // The check mark belongs to the game logic: undo Qt's own toggle first.
                    if (action->isCheckable()) action->setChecked(!action->isChecked());
                    command(*this);
                });
            }
            menu->addAction(action);
        }
    }
    pauseGame_ = menuItem("Pause_Game");
    wireFrame_ = menuItem("WireFrame");
}

void SnakeFrm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFont(dialogFont());
    const int height = twipsToPixels(kStatusBarHeightTwips);
    bar->setFixedHeight(height);
    // The panels stand side by side from the left edge at their own widths, placed
    // by hand rather than by the bar's layout, which would squeeze them into the
    // window's width: the fourth runs past the right edge and is cut there.
    int left = 0;
    for (int i = 0; i < 4; ++i) {
        auto* label = new SunkenPanel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        const int width = twipsToPixels(kPanelWidthsTwips[i]);
        label->setGeometry(left, kPanelTop, width, height - kPanelTop);
        left += width;
        panels_[std::size_t(i)] = label;
    }
}

QAction* SnakeFrm::menuItem(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

Player_Control* SnakeFrm::playerControl() const {
    return playerControl_;
}
Game_Custom* SnakeFrm::gameCustom() const {
    return gameCustom_;
}
frmAbout* SnakeFrm::aboutBox() const {
    return about_;
}

void SnakeFrm::Timer1_Timer() {
    game_.Timer1_Timer(environment_);
}

void SnakeFrm::Player_Control_Menu_Click() {
    if (!playerControl_) playerControl_ = new Player_Control(game_.keys, this);
    raiseWindow(playerControl_);
}

void SnakeFrm::Custom_Game_Menu_Click() {
    if (!gameCustom_) gameCustom_ = new Game_Custom(game_.engine, this);
    raiseWindow(gameCustom_);
}

void SnakeFrm::About_Zuppler_Click() {
    if (!about_) about_ = new frmAbout(windowIcon(), this);
    raiseWindow(about_);
}

void SnakeFrm::drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
    playScreen_->drawRect(x1, y1, x2, y2, colour, filled);
}

void SnakeFrm::placeNumber(const std::string& caption, int left, int top) {
    playScreen_->placeNumber(QString::fromStdString(caption), left, top);
}

void SnakeFrm::setPanelText(int panel, const std::string& text) {
    if (panel >= 1 && panel <= 4) panels_[std::size_t(panel - 1)]->setText(QString::fromStdString(text));
}

int SnakeFrm::timerInterval() const {
    return timer1_.interval();
}
void SnakeFrm::setTimerInterval(int milliseconds) {
    timer1_.setInterval(milliseconds);
}
bool SnakeFrm::isPauseChecked() const {
    return pauseGame_->isChecked();
}
void SnakeFrm::setPauseChecked(bool checked) {
    pauseGame_->setChecked(checked);
}
bool SnakeFrm::isPauseEnabled() const {
    return pauseGame_->isEnabled();
}
void SnakeFrm::setPauseEnabled(bool enabled) {
    pauseGame_->setEnabled(enabled);
}
bool SnakeFrm::isWireFrameChecked() const {
    return wireFrame_->isChecked();
}
void SnakeFrm::setWireFrameChecked(bool checked) {
    wireFrame_->setChecked(checked);
}
bool SnakeFrm::isWireFrameEnabled() const {
    return wireFrame_->isEnabled();
}
void SnakeFrm::setWireFrameEnabled(bool enabled) {
    wireFrame_->setEnabled(enabled);
}
void SnakeFrm::setPauseScreenVisible(bool visible) {
    pauseScreen_->setVisible(visible);
}
void SnakeFrm::setPauseCaption(const std::string& text) {
    pauseScreen_->setCaption(QString::fromStdString(text));
}
void SnakeFrm::setPressF3Label(const std::string& text) {
    pauseScreen_->setPressF3(QString::fromStdString(text));
}
void SnakeFrm::setPressF2Label(const std::string& text) {
    pauseScreen_->setPressF2(QString::fromStdString(text));
}
void SnakeFrm::setStartScreenVisible(bool visible) {
    startScreen_->setVisible(visible);
}
