// The main window's load step, its menu commands and its going out of sight.
#include <cmath>

#include "game.h"
#include "message_texts.h"

namespace {

// Play field size in twips over the cell count, rounded to the nearest whole
// twip with halves going to the even neighbour.
std::int16_t cellSize(int fieldTwips, int cells) {
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(fieldTwips) / cells));
}

}  // namespace

void Game::load(int playWidthTwips, int playHeightTwips) {
    engine.CellHeight = cellSize(playHeightTwips, BoardRows);
    engine.CellWidth = cellSize(playWidthTwips, BoardColumns);
    keys = kDefaultSteeringKeys;
    engine.InitialLevel = 1;
    engine.TickInterval = 1;
    engine.StartLives = 5;
    engine.BonusLifePoints = 3000;
}

void Game::P1_Game_Click() {
    engine.PlayerCount = 1;
    NewGame();
}

void Game::P2_Game_Click() {
    engine.PlayerCount = 2;
    NewGame();
}

void Game::Pause_Game_Click() {
    WindowPort& window = engine.window();
    // A disabled menu item gives no command, whichever way it was reached.
    if (!window.isPauseEnabled()) return;
    // Some window managers leave the keyboard with a window rolled up into its
    // title bar: a resume there would run the game where nobody can see it.
    if (window.isPauseChecked() && !inSight_) return;
    if (!window.isPauseChecked())
        engine.ShowMessage(kPausedMessage.title, kPausedMessage.firstLine, kPausedMessage.secondLine);
    engine.TogglePause();
}

void Game::WireFrame_Click() {
    WindowPort& window = engine.window();
    if (!window.isWireFrameEnabled()) return;
    window.setWireFrameChecked(!window.isWireFrameChecked());
}

void Game::Form_SightChange(const WindowSight& sight) {
    // A running game pauses as F3 would pause it, so no life is lost unseen; a
    // game already paused or waiting at a message stays as it is, and coming
    // back into sight resumes nothing.
    inSight_ = sight.inSight();
    if (inSight_) return;
    WindowPort& window = engine.window();
    if (window.isPauseEnabled() && !window.isPauseChecked()) Pause_Game_Click();
}
