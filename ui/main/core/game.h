// The main window's game logic in plain C++: the load step's defaults, the menu
// commands, the key-down handler of the play field, the tick and the game flow.
// SnakeFrm forwards each event here in a one-line handler.
#pragma once

#include <cstdint>

#include "snake_engine.h"
#include "steering_keys.h"
#include "tick_environment.h"
#include "window_sight.h"

class Game {
  public:
    explicit Game(WindowPort& window) : engine(window) {}

    // The load step: cell size from the play field's size in twips, default
    // steering keys and engine settings.
    void load(int playWidthTwips, int playHeightTwips);

    // Menu commands.
    void P1_Game_Click();
    void P2_Game_Click();
    void Pause_Game_Click();
    void WireFrame_Click();

    // The main window came into or went out of the user's sight (minimised, on
    // another workspace, rolled up, behind "show desktop"): a game out of sight
    // cannot be played, and is not resumed until it is back in sight.
    void Form_SightChange(const WindowSight& sight);

    // Key-down on PlayScreen with a Windows virtual-key code.
    void PlayScreen_KeyDown(int keyCode);

    // One tick of Timer1.
    void Timer1_Timer(TickEnvironment& environment);

    // Game flow.
    void NewGame();
    void LoseLife(int p);
    void RestartLevel();
    void AdvanceLevel();

    SnakeEngine engine;
    SteeringKeys keys;
    // Turn latches: a player has made an accepted turn since the last snake step.
    std::int16_t WaitKey1 = FlagFalse;
    std::int16_t WaitKey2 = FlagFalse;

  private:
    // As the last sight change said; a window not yet reported on counts as seen.
    bool inSight_ = true;
};
