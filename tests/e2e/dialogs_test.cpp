// The settings dialogs and the About box, driven by the keyboard alone: opened
// through the menus' access keys, found by their titles, closed by keys, and a
// steering key rebound in the key configuration dialog steering the snake.
#include <gtest/gtest.h>

#include <vector>

#include "tests/e2e/game_fixture.h"

using DialogsTest = GameTest;

namespace {

const char* const kKeyDialogTitle = "Customize Control ...";
// In every key list "Up Arrow" is item 10 and "B" item 50.
constexpr int kUpArrowToB = 40;
// From player 1's Up list the focus passes the seven other lists, then reaches OK.
constexpr int kTabsFromP1UpToOk = 8;

}  // namespace

TEST_F(DialogsTest, KeyDialogRebindsPlayer1UpToB) {
    ASSERT_TRUE(OpenFromMenu(XK_o, XK_p, kKeyDialogTitle));

    // Alt+U: the access key both "&Up" labels share. Player 1's Up list has the
    // focus when the dialog opens, so the first press moves on to player 2's and
    // the second back to player 1's.
    Press(XK_u, {XK_Alt_L});
    Press(XK_u, {XK_Alt_L});
    PressTimes(XK_Down, kUpArrowToB);
    PressTimes(XK_Tab, kTabsFromP1UpToOk);
    Press(XK_space);
    ASSERT_TRUE(WaitForWindowGone(kKeyDialogTitle))
        << "OK did not close the dialog" << (Shows("Key Conflict") ? ": it reports a key conflict" : "");

    // The closed dialog leaves the keyboard focus nowhere: the player clicks the main window.
    Focus(mainWindow_);
    // The old Up key, pressed at the level message, would send the snake up at the start.
    Press(XK_F2);
    Press(XK_Up);
    Press(XK_F3);
    Screenshot shot;
    ASSERT_TRUE(WaitForArena(shot)) << "F2 then F3 never showed the arena";
    const std::vector<int> heads = WatchHeadMovingLeft(30, kSnake1Colour, 2);
    ASSERT_EQ(heads.size(), 2u) << "the snake did not start left along row 30: the old Up key still steers";
    shot = Shot();
    for (const Point& cell : Field(shot).CellsOf(kSnake1Colour))
        EXPECT_EQ(cell.y, 30) << "the old Up key still turned the snake, at column " << cell.x;

    Press(XK_b);
    EXPECT_TRUE(WaitForCellsAbove(30, kSnake1Colour, shot)) << "B did not turn the snake up";
}

TEST_F(DialogsTest, OptionsAndAboutOpenFromTheMenusAndCloseWithKeys) {
    struct DialogCase {
        const char* title;
        KeySym menu;  // with Alt
        KeySym item;
        std::vector<KeySym> closeKeys;
    };
    const DialogCase cases[] = {
        // Esc means nothing to the options window: from the lives slider, which has the
        // focus when it opens, six Tabs reach Cancel.
        {"Game Option", XK_o, XK_g, {XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_space}},
        {"About Zuppler Varduna", XK_h, XK_a, {XK_Escape}},
    };
    for (const DialogCase& dialog : cases) {
        SCOPED_TRACE(dialog.title);
        Focus(mainWindow_);
        ASSERT_TRUE(OpenFromMenu(dialog.menu, dialog.item, dialog.title));
        for (KeySym key : dialog.closeKeys) Press(key);
        EXPECT_TRUE(WaitForWindowGone(dialog.title)) << "the keys did not close the window";
    }
}
