// The five states of a game, each by all five of its columns; a message by the
// texts the game itself shows (engine/message_texts.h).
#include "game_state.h"

#include "message_texts.h"

namespace {

// Accepts the level title's fixed text followed by a number, so a test need not know which level
// is shown. The fixed text alone is refused.
bool IsLevelTitle(const std::string& t) {
    const std::string prefix = kLevelMessage.title;
    if (t.rfind(prefix, 0) != 0 || t.size() == prefix.size()) return false;
    // A minus is accepted only directly after the fixed text, because a game can be started on a
    // negative level, whose title then carries the sign.
    for (std::size_t i = prefix.size(); i < t.size(); ++i)
        if (!(t[i] >= '0' && t[i] <= '9') && !(i == prefix.size() && t[i] == '-')) return false;
    return true;
}

// Whether the panel shows these lines under its title.
bool ShowsLines(const FakeWindow& w, const MessageTexts& message) {
    return w.pressF3 == message.firstLine && w.pressF2 == message.secondLine;
}

}  // namespace

// The pause screen splits the states in two groups: without it only Start and Running are
// possible, with it only the three message states. Each state is matched on all its controls, so
// one control out of step gives Invalid rather than the nearest state.
GameState StateOf(const FakeWindow& w) {
    const bool stopped = w.interval == 0;
    if (!w.pauseScreenVisible) {
        if (w.startScreenVisible && !w.pauseEnabled && !w.pauseChecked && stopped && w.wireFrameEnabled)
            return GameState::Start;
        if (!w.startScreenVisible && w.pauseEnabled && !w.pauseChecked && !stopped && !w.wireFrameEnabled)
            return GameState::Running;
        return GameState::Invalid;
    }
    // What the three message states have in common; past this line only the texts, the pause item
    // and the wireframe item tell them apart.
    if (w.startScreenVisible || !stopped || !w.pauseChecked) return GameState::Invalid;
    if (IsLevelTitle(w.pauseCaption) && ShowsLines(w, kLevelMessage) && w.pauseEnabled && !w.wireFrameEnabled)
        return GameState::LevelMessage;
    if (w.pauseCaption == kPausedMessage.title && ShowsLines(w, kPausedMessage) && w.pauseEnabled &&
        !w.wireFrameEnabled)
        return GameState::Paused;
    // Game over is the one message state with the pause item disabled and the wireframe item
    // enabled, as on the start screen.
    if (w.pauseCaption == kGameOverMessage.title && ShowsLines(w, kGameOverMessage) && !w.pauseEnabled &&
        w.wireFrameEnabled)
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
    // Reached by Invalid through its break, and by a value outside the enumeration.
    return "Invalid";
}
