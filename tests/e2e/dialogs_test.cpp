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
    Press(XK_o, {XK_Alt_L});
    Press(XK_p);
    ASSERT_NE(WaitForWindow(kKeyDialogTitle), None) << "Alt+O, P did not open \"" << kKeyDialogTitle << "\"";

    // Alt+U: the access key of the "&Up" label, whose list is player 1's Up.
    Press(XK_u, {XK_Alt_L});
    PressTimes(XK_Down, kUpArrowToB);
    PressTimes(XK_Tab, kTabsFromP1UpToOk);
    Press(XK_space);
    ASSERT_TRUE(WaitForWindowGone(kKeyDialogTitle)) << "OK did not close the dialog";

    // The closed dialog leaves the keyboard focus nowhere: the player clicks the main window.
    Focus(mainWindow_);
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";

    // The old Up key no longer turns the snake: it keeps going left for a few more cells.
    const std::vector<int> before = WatchHeadMovingLeft(30, kSnake1Yellow, 2);
    ASSERT_EQ(before.size(), 2u) << "the snake's head did not move along row 30";
    Press(XK_Up);
    const std::vector<int> after = WatchHeadMovingLeft(30, kSnake1Yellow, 4);
    ASSERT_EQ(after.size(), 4u) << "the snake stopped moving left along row 30 after the old Up key";
    shot = Shot();
    for (const Point& cell : Field(shot).CellsOf(kSnake1Yellow))
        EXPECT_EQ(cell.y, 30) << "the old Up key still turned the snake, at column " << cell.x;

    Press(XK_b);
    EXPECT_TRUE(WaitForCellsAbove(30, kSnake1Yellow, shot)) << "B did not turn the snake up";
}

TEST_F(DialogsTest, OptionsAndAboutOpenFromTheMenusAndCloseWithKeys) {
    struct DialogCase {
        const char* title;
        KeySym menu;  // with Alt
        KeySym item;
        std::vector<KeySym> closeKeys;
    };
    const DialogCase cases[] = {
        // Esc means nothing to the options window: Tab passes its six controls and OK to reach Cancel.
        {"Game Option", XK_o, XK_g, {XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_Tab, XK_space}},
        {"About Zuppler Varduna", XK_h, XK_a, {XK_Escape}},
    };
    for (const DialogCase& dialog : cases) {
        SCOPED_TRACE(dialog.title);
        Focus(mainWindow_);
        Press(dialog.menu, {XK_Alt_L});
        Press(dialog.item);
        ASSERT_NE(WaitForWindow(dialog.title), None) << "the menu keys did not open the window";
        for (KeySym key : dialog.closeKeys) Press(key);
        EXPECT_TRUE(WaitForWindowGone(dialog.title)) << "the keys did not close the window";
    }
}
