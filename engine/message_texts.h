// The texts of the message panel: each message's title and the two lines under
// it. The one place they are written: the game shows them from here (the level
// builder, the game's end, the Pause command) and the tests read them here.
#pragma once

#include <string>

struct MessageTexts {
    const char* title;
    const char* firstLine;
    const char* secondLine;
};

// A level's title is followed by the level's number: LevelTitle.
inline constexpr MessageTexts kLevelMessage{"Level ", "Press F3 to Continue", "Press F2 to start a new game"};
inline constexpr MessageTexts kPausedMessage{"Paused", "Press F3 to resume", "Press F2 to start a new Game"};
inline constexpr MessageTexts kGameOverMessage{"Game Over", "Press F3 to Continue",
                                               "Press F2 to Start a new game"};

inline std::string LevelTitle(int level) {
    return kLevelMessage.title + std::to_string(level);
}
