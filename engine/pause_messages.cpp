// Stopping and restarting the game's clock, and the message panel. The paused
// state is the check mark of Pause_Game; the clock is Timer1's interval.
#include "message_texts.h"
#include "snake_engine.h"

void SnakeEngine::TogglePause() {
    if (window_.isPauseChecked()) {
        window_.setPauseChecked(false);
        HideMessage();
        window_.setTimerInterval(TickInterval);
    } else {
        window_.setTimerInterval(0);
        window_.setPauseChecked(true);
    }
}

void SnakeEngine::ShowMessage(const std::string& title, const std::string& firstLine,
                              const std::string& secondLine) {
    window_.setPauseScreenVisible(true);
    window_.setPauseCaption(title);
    window_.setPressF2Label(secondLine);
    window_.setPressF3Label(firstLine);
}

void SnakeEngine::HideMessage() {
    window_.setPauseScreenVisible(false);
}

void SnakeEngine::pauseStep() {
    if (!window_.isPauseChecked()) TogglePause();
}

void SnakeEngine::GameOver() {
    window_.setTimerInterval(0);
    // A game ends only from a running game, where this pauses; pausing only when
    // not paused yet keeps the clock stopped even if it were reached while paused.
    pauseStep();
    ShowMessage(kGameOverMessage.title, kGameOverMessage.firstLine, kGameOverMessage.secondLine);
    window_.setPauseEnabled(false);
    window_.setWireFrameEnabled(true);
}
