// Stopping and restarting the game's clock, and the message panel. The paused
// state is the check mark of Pause_Game; the clock is Timer1's interval.
#include "engine/snake_engine.h"

void SnakeEngine::TogglePause() {
    if (window_.PauseChecked()) {
        window_.SetPauseChecked(false);
        HideMessage();
        window_.SetTimerInterval(TickInterval);
    } else {
        window_.SetTimerInterval(0);
        window_.SetPauseChecked(true);
    }
}

void SnakeEngine::ShowMessage(const std::string& title, const std::string& firstLine,
                              const std::string& secondLine) {
    window_.SetPauseScreenVisible(true);
    window_.SetPauseCaption(title);
    window_.SetPressF2Label(secondLine);
    window_.SetPressF3Label(firstLine);
}

void SnakeEngine::HideMessage() {
    window_.SetPauseScreenVisible(false);
}

void SnakeEngine::PauseStep() {
    if (!window_.PauseChecked()) TogglePause();
}

void SnakeEngine::GameOver() {
    window_.SetTimerInterval(0);
    // A game ends only from a running game, where this pauses; pausing only when
    // not paused yet keeps the clock stopped even if it were reached while paused.
    PauseStep();
    ShowMessage("Game Over", "Press F3 to Continue", "Press F2 to Start a new game");
    window_.SetPauseEnabled(false);
    window_.SetWireFrameEnabled(true);
}
