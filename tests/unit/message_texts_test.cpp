// The one test that holds the message panel's texts to their wording: every
// other test reads them from the game's table, so a changed text fails here
// alone, by name.
#include "message_texts.h"

#include <gtest/gtest.h>

namespace {

struct Wording {
    const char* name;
    const MessageTexts& message;
    const char *title, *firstLine, *secondLine;
};

const Wording kWordings[] = {
    {"level", kLevelMessage, "Level ", "Press F3 to Continue", "Press F2 to start a new game"},
    {"paused", kPausedMessage, "Paused", "Press F3 to resume", "Press F2 to start a new Game"},
    {"game over", kGameOverMessage, "Game Over", "Press F3 to Continue", "Press F2 to Start a new game"},
};

}  // namespace

TEST(MessageTexts, AreTheGamesWordingToTheLetter) {
    for (const Wording& w : kWordings) {
        SCOPED_TRACE(w.name);
        EXPECT_STREQ(w.message.title, w.title);
        EXPECT_STREQ(w.message.firstLine, w.firstLine);
        EXPECT_STREQ(w.message.secondLine, w.secondLine);
    }
    EXPECT_EQ(LevelTitle(3), "Level 3");
    EXPECT_EQ(LevelTitle(32767), "Level 32767");
}
