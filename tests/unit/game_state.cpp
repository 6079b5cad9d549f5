// The five states of a game, each by all five of its columns.
#include "game_state.h"

namespace {

// Turns the fake window's controls into one GameState for the tests to compare. StateOf splits on
// whether the pause screen is visible, then demands an exact match of the remaining controls, and
// one wrong control gives Invalid. IsLevelTitle lets the level message carry a varying number.
bool IsLevelTitle(const std::string& t) {
    // Without the size test a bare "Level " would pass, since the loop would have nothing to
    // reject.
    if (t.rfind("Level ", 0) != 0 || t.size() == 6) return false;
    // A minus is accepted only as the first character after the prefix, for titles like "Level
    // -1".
    for (std::size_t i = 6; i < t.size(); ++i)
        if (!(t[i] >= '0' && t[i] <= '9') && !(i == 6 && t[i] == '-')) return false;
    return true;
}

}  // namespace

GameState StateOf(const FakeWindow& w) {
    const bool stopped = w.interval == 0;
    if (!w.pauseScreenVisible) {
        if (w.startScreenVisible && !w.pauseEnabled && !w.pauseChecked && stopped && w.wireFrameEnabled)
            return GameState::Start;
        if (!w.startScreenVisible && w.pauseEnabled && !w.pauseChecked && !stopped && !w.wireFrameEnabled)
            return GameState::Running;
        return GameState::Invalid;
    }
    if (w.startScreenVisible || !stopped || !w.pauseChecked) return GameState::Invalid;
    // The captions are compared by case, and the F2 line is capitalised differently in each of the
    // three states.
    if (IsLevelTitle(w.pauseCaption) && w.pressF3 == "Press F3 to Continue" &&
        w.pressF2 == "Press F2 to start a new game" && w.pauseEnabled && !w.wireFrameEnabled)
        return GameState::LevelMessage;
    if (w.pauseCaption == "Paused" && w.pressF3 == "Press F3 to resume" &&
        w.pressF2 == "Press F2 to start a new Game" && w.pauseEnabled && !w.wireFrameEnabled)
        return GameState::Paused;
    if (w.pauseCaption == "Game Over" && w.pressF3 == "Press F3 to Continue" &&
        w.pressF2 == "Press F2 to Start a new game" && !w.pauseEnabled && w.wireFrameEnabled)
        return GameState::GameOver;
    return GameState::Invalid;
}

std::string NameOf(GameState state) {
    switch (state) {
        case GameState::Start:
            return "Start";
        case GameState::LevelMessage:
            return "Level message";
        case GameState::Running:
            return "Running";
        case GameState::Paused:
            return "Paused";
        case GameState::GameOver:
            return "Game over";
        case GameState::Invalid:
            break;
    }
    return "Invalid";
}
