// Every entry of the key configuration dialog's 95-key list steers: bound to
// player 1's Up in the real dialog and pressed at the level message, it sends
// the snake up from its start cell when F3 lets it go. Only F2 and F3 are left
// out: the game's own shortcuts take them before the play field sees a key, so
// as steering keys they could never turn a snake, on any system.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/e2e/game_fixture.h"

using KeyTableTest = GameTest;

namespace {

constexpr int kEntries = 95;
const char* const kKeyDialogTitle = "Customize Control ...";
constexpr int kLastPosition = kEntries - 1;
constexpr int kOtherFunctions = 7;
// Two functions may not share a key, so the seven other functions are moved off
// the entry under test: to F10, F11, F12, F9, F7, F6 and F5 (positions), or,
// for those entries, back to their defaults (the arrows, W, X, A, D).
constexpr int kParked[kOtherFunctions] = {92, 93, 94, 91, 89, 88, 87};
constexpr int kDefaults[kOtherFunctions] = {11, 12, 13, 71, 72, 49, 52};

struct ListKey {
    int position;
    KeySym key;
};

// The key a player presses for each list entry, in list order. The keypad
// digits and "." are the keypad's with Num Lock on.
const std::vector<ListKey>& ListKeys() {
    static const std::vector<ListKey> keys = [] {
        std::vector<ListKey> all = {
            {0, XK_BackSpace},   {1, XK_Tab},          {2, XK_Return},        {3, XK_Shift_L},
            {4, XK_Control_L},   {5, XK_Alt_L},        {6, XK_Pause},         {7, XK_Caps_Lock},
            {8, XK_Alt_L},       {9, XK_Escape},       {10, XK_Up},           {11, XK_Down},
            {12, XK_Left},       {13, XK_Right},       {14, XK_Insert},       {15, XK_Delete},
            {16, XK_Home},       {17, XK_End},         {18, XK_Prior},        {19, XK_Next},
            {30, XK_KP_Decimal}, {31, XK_KP_Multiply}, {32, XK_KP_Divide},    {33, XK_KP_Subtract},
            {34, XK_KP_Add},     {45, XK_grave},       {46, XK_minus},        {47, XK_equal},
            {48, XK_backslash},  {75, XK_bracketleft}, {76, XK_bracketright}, {77, XK_semicolon},
            {78, XK_apostrophe}, {79, XK_comma},       {80, XK_period},       {81, XK_slash},
            {82, XK_space},
        };
        for (int i = 0; i < 10; ++i) all.push_back({20 + i, KeySym(XK_KP_0 + i)});
        for (int i = 0; i < 10; ++i) all.push_back({35 + i, KeySym(XK_0 + i)});
        for (int i = 0; i < 26; ++i) all.push_back({49 + i, KeySym(XK_a + i)});
        for (int i = 0; i < 12; ++i) all.push_back({83 + i, KeySym(XK_F1 + i)});
        return all;
    }();
    return keys;
}

bool TakenByAShortcut(KeySym key) {
    return key == XK_F2 || key == XK_F3;
}

bool Parked(int position) {
    for (int parked : kParked)
        if (parked == position) return true;
    return false;
}

}  // namespace

TEST_F(KeyTableTest, EveryListEntryBoundToUpTurnsTheSnake) {
    ASSERT_EQ(int(ListKeys().size()), kEntries);
    // The keypad types digits only with Num Lock on; the test X server starts with it off.
    Press(XK_Num_Lock);
    // The entries of the parked keys come first, while the other functions still
    // have their defaults; the others are moved only when that changes.
    std::vector<ListKey> order;
    for (bool parkedFirst : {true, false})
        for (const ListKey& entry : ListKeys())
            if (Parked(entry.position) == parkedFirst && !TakenByAShortcut(entry.key)) order.push_back(entry);
    const int* others = kDefaults;
    int tried = 0;
    for (const ListKey& entry : order) {
        SCOPED_TRACE(std::string("entry ") + std::to_string(entry.position) + ": " +
                     XKeysymToString(entry.key));
        Focus(mainWindow_);
        ASSERT_TRUE(OpenFromMenu(XK_o, XK_p, kKeyDialogTitle));
        // Alt+U: the access key both "&Up" labels share. Player 1's Up list has the
        // focus when the dialog opens, so the first press moves on to player 2's and
        // the second back to player 1's; the other lists follow it in the focus
        // order, then OK.
        Press(XK_u, {XK_Alt_L});
        Press(XK_u, {XK_Alt_L});
        const int* wanted = Parked(entry.position) ? kDefaults : kParked;
        for (int f = 0; f <= kOtherFunctions; ++f) {
            const int position = f == 0 ? entry.position : wanted[f - 1];
            if (f == 0 || wanted != others) {
                if (position <= kLastPosition / 2) {
                    Press(XK_Home);
                    PressTimes(XK_Down, position);
                } else {
                    Press(XK_End);
                    PressTimes(XK_Up, kLastPosition - position);
                }
            }
            Press(XK_Tab);
        }
        others = wanted;
        Press(XK_space);
        ASSERT_TRUE(WaitForWindowGone(kKeyDialogTitle))
            << "OK did not close the dialog" << (Shows("Key Conflict") ? ": it reports a key conflict" : "");

        // A new game, the key at its level message, then F3. Now and then the
        // first keys after the X focus comes back from the closed dialog are
        // lost on their way in, before the game sees them (about one entry in a
        // hundred, on any entry); a second try tells that apart from a key the
        // game does not steer with, which fails every time.
        bool turned = false;
        for (int attempt = 1; attempt <= 2 && !turned; ++attempt) {
            Focus(mainWindow_);
            Press(XK_F2);
            Press(entry.key);
            Press(XK_F3);
            Screenshot shot;
            ASSERT_TRUE(WaitForArena(shot)) << "F2 then F3 never showed the arena";
            turned = WaitForCellsAbove(30, kSnake1Colour, shot);
            // Caps Lock is a lock: undo it, so the keys after it reach the game as before.
            if (entry.key == XK_Caps_Lock) Press(XK_Caps_Lock);
            if (!turned && attempt == 1)
                std::printf("entry %d: no turn on the first try, trying again\n", entry.position);
        }
        EXPECT_TRUE(turned) << "the key did not turn the snake up, in two tries";
        ++tried;
    }
    EXPECT_EQ(tried, kEntries - 2);
}
