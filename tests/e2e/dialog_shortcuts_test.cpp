// The game's shortcuts belong to the main window: with Customize Control, Game
// Option or the About box holding the keyboard focus, F3 does not let a
// waiting game go, F2 and Shift+F2 start none, and Alt+G then X does not reach
// the Game menu's Exit; back in the main window F3 lets the game go at once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/e2e/game_fixture.h"

using DialogShortcutsTest = GameTest;

namespace {

struct Stroke {
    KeySym key;
    bool shift = false;
};

struct OtherWindow {
    const char* title;
    KeySym menu, item;  // the menu (with Alt) and the item that open it
    std::vector<Stroke> closeKeys;
};

const OtherWindow kOtherWindows[] = {
    // Cancel: from player 1's Up list (which X has moved), one step back; from the
    // lives slider, six Tabs on. Esc closes the About box.
    {"Customize Control ...", XK_o, XK_p, {{XK_Tab, true}, {XK_space}}},
    {"Game Option", XK_o, XK_g, {{XK_Tab}, {XK_Tab}, {XK_Tab}, {XK_Tab}, {XK_Tab}, {XK_Tab}, {XK_space}}},
    {"About Zuppler Varduna", XK_h, XK_a, {{XK_Escape}}},
};

// Time enough for a key to act, were it going to.
constexpr auto kSettle = std::chrono::milliseconds(500);

}  // namespace

TEST_F(DialogShortcutsTest, ShortcutsFromAnotherWindowLeaveTheGameAlone) {
    // A first game shows where the play field is.
    Screenshot arena;
    ASSERT_TRUE(StartGame(arena)) << "F2 then F3 never showed the arena";
    for (const OtherWindow& other : kOtherWindows) {
        SCOPED_TRACE(other.title);
        Focus(mainWindow_);
        Press(XK_F2);  // a new game, waiting at its level message
        ASSERT_TRUE(OpenFromMenu(other.menu, other.item, other.title));

        Press(XK_F3);
        Press(XK_F2);
        Press(XK_F2, {XK_Shift_L});
        Press(XK_g, {XK_Alt_L});
        Press(XK_x);
        std::this_thread::sleep_for(kSettle);
        ASSERT_TRUE(game().Running()) << "Alt+G then X ended the program";
        ASSERT_TRUE(Shows(other.title)) << "the keys closed the window";
        // Closed, so that nothing covers the play field: the level message is still there.
        for (const Stroke& stroke : other.closeKeys) {
            if (stroke.shift)
                Press(stroke.key, {XK_Shift_L});
            else
                Press(stroke.key);
        }
        ASSERT_TRUE(WaitForWindowGone(other.title)) << "the keys did not close the window";
        EXPECT_TRUE(Field(Shot()).ShowsMessage()) << "F3 let the game go from the other window";

        Focus(mainWindow_);
        Press(XK_F3);
        EXPECT_TRUE(WaitForArena(arena)) << "F3 in the main window did not let the game go";
    }
}
