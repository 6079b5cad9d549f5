// SnakeFrm, the main window: the play field, the start picture, the message
// panel, the status bar, Timer1 and the menus. It is the real window port of
// the game logic; each of its handlers is one line into Game.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "game.h"
#include "system_tick_environment.h"
#include "tick_timer.h"
#include "window_port.h"

class QAction;
class QLabel;
class MessagePanel;
class PictureBox;
class PlayScreen;
class Player_Control;
class Game_Custom;
class frmAbout;

class SnakeFrm : public QMainWindow, private WindowPort {
    Q_OBJECT
  public:
    explicit SnakeFrm(QWidget* parent = nullptr);
    ~SnakeFrm() override;

    Game& game() { return game_; }
    PlayScreen* playScreen() const { return playScreen_; }
    PictureBox* startScreen() const { return startScreen_; }
    MessagePanel* pauseScreen() const { return pauseScreen_; }
    QLabel* panel(int n) const { return panels_.at(std::size_t(n - 1)); }
    TickTimer& timer1() { return timer1_; }
    // A menu item by its name (P1_Game, Pause_Game, WireFrame, ...).
    QAction* menuItem(const char* name) const;

    // The open dialogs, if any.
    Player_Control* playerControl() const;
    Game_Custom* gameCustom() const;
    frmAbout* aboutBox() const;

    // Timer1's tick, with the randomness and clock of the running program.
    void Timer1_Timer();
    void Player_Control_Menu_Click();
    void Custom_Game_Menu_Click();
    void About_Zuppler_Click();

  private:
    void buildMenus();
    void buildStatusBar();

    // The window port.
    void drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) override;
    void placeNumber(const std::string& caption, int left, int top) override;
    void setPanelText(int panel, const std::string& text) override;
    int timerInterval() const override;
    void setTimerInterval(int milliseconds) override;
    bool isPauseChecked() const override;
    void setPauseChecked(bool checked) override;
    bool isPauseEnabled() const override;
    void setPauseEnabled(bool enabled) override;
    bool isWireFrameChecked() const override;
    void setWireFrameChecked(bool checked) override;
    bool isWireFrameEnabled() const override;
    void setWireFrameEnabled(bool enabled) override;
    void setPauseScreenVisible(bool visible) override;
    void setPauseCaption(const std::string& text) override;
    void setPressF3Label(const std::string& text) override;
    void setPressF2Label(const std::string& text) override;
    void setStartScreenVisible(bool visible) override;

    Game game_;
    SystemTickEnvironment environment_;
    TickTimer timer1_;
    PlayScreen* playScreen_ = nullptr;
    PictureBox* startScreen_ = nullptr;
    MessagePanel* pauseScreen_ = nullptr;
    std::array<QLabel*, 4> panels_{};
    QAction* pauseGame_ = nullptr;
    QAction* wireFrame_ = nullptr;
    QPointer<Player_Control> playerControl_;
    QPointer<Game_Custom> gameCustom_;
    QPointer<frmAbout> about_;
};
