// Steering under the keyboard layouts players have. The X server's layout is
// switched with setxkbmap while the game runs, and every key is pressed by its
// place on the keyboard. Player 2's default keys are the keys that type W, X, A
// and D where the layout has them (on AZERTY W and A sit elsewhere than on
// QWERTY), and on Russian the keys at their US places; player 1's Up, bound to 7
// in the key dialog, is the digit row's 7 key, with or without Shift. A layout
// switched to as the second group of two steers as it does on its own. On a
// layout without Latin letters the access keys of the menus and dialogs are the
// keys at their letters' US places.
// clang-format off
#include <gtest/gtest.h>
#include <X11/XKBlib.h>
// clang-format on

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/key_input.h"
#include "tests/e2e/test_environment.h"

namespace {

struct Layout {
    const char* name;
    const char* setxkbmap;  // what setxkbmap is given
    unsigned group;         // the group locked after it: 0 for the first layout
    // Where the keys that give W, X, A and D are.
    const char* up;
    const char* down;
    const char* left;
    const char* right;
    // A key that stands where a US keyboard has W but types something else; null if none.
    const char* notW;
    // Whether Wine, which turns X keys into Windows keys by tables of its own,
    // gives a Windows program the codes Windows gives for this layout.
    bool underWine;
};

const Layout kLayouts[] = {
    {"us", "us", 0, "AD02", "AB02", "AC01", "AC03", nullptr, true},
    {"fr", "fr", 0, "AB01", "AB02", "AD01", "AC03", "AD02", true},
    {"de", "de", 0, "AD02", "AB02", "AC01", "AC03", nullptr, true},
    {"ru", "ru", 0, "AD02", "AB02", "AC01", "AC03", nullptr, false},
    // French as the second of two layouts, switched to as a desktop's layout switch does.
    {"us_then_fr", "-layout us,fr", 1, "AB01", "AB02", "AD01", "AC03", "AD02", false},
};

const char* const kKeyDialogTitle = "Customize Control ...";
// The list entry of the digit 7, and the number of lists and buttons after player 1's Up before OK.
constexpr int kEntryOf7 = 42;
constexpr int kTabsToOk = 8;

// Both snakes start on row 30: player 1 at column 30 heading left, player 2 at column 50 heading right.
constexpr int kStartRow = 30;
constexpr int kStartColumn2 = 50;

// A key by its place, or, with no place, by its key symbol (the arrows are where they are on every layout).
struct Key {
    const char* place;
    bool shift = false;
    KeySym symbol = NoSymbol;
};

struct Round {
    std::string what;
    std::vector<Key> atMessage;  // pressed while the level message waits for F3
    const char* later;           // pressed once the snake is seen going up; null for none
    Rgb colour;
    std::function<bool(const Point&)> seen;  // a cell of the snake that shows the turn
};

bool AboveStart(const Point& c) {
    return c.y < kStartRow;
}
bool BelowStart(const Point& c) {
    return c.y > kStartRow;
}

std::vector<Round> RoundsFor(const Layout& l) {
    std::vector<Round> rounds = {
        {"player 2's W turns up", {{l.up}}, nullptr, kSnake2Colour, AboveStart},
        {"player 2's X turns down", {{l.down}}, nullptr, kSnake2Colour, BelowStart},
        {"player 2's A turns left",
         {{l.up}},
         l.left,
         kSnake2Colour,
         [](const Point& c) { return AboveStart(c) && c.x < kStartColumn2; }},
        {"player 2's D turns right",
         {{l.up}},
         l.right,
         kSnake2Colour,
         [](const Point& c) { return AboveStart(c) && c.x > kStartColumn2; }},
        {"7 turns player 1 up", {{"AE07"}}, nullptr, kSnake1Colour, AboveStart},
        {"Shift+7 turns player 1 up", {{"AE07", true}}, nullptr, kSnake1Colour, AboveStart},
        // The 1 key is no 7, whatever it types: player 1's Down after it still turns the snake.
        {"the 1 key leaves player 1 alone",
         {{"AE01"}, {"AE01", true}, {nullptr, false, XK_Down}},
         nullptr,
         kSnake1Colour,
         BelowStart},
    };
    if (l.notW != nullptr)
        rounds.push_back(
            {"the key at W's US place is no W", {{l.notW}, {l.down}}, nullptr, kSnake2Colour, BelowStart});
    return rounds;
}

class LayoutTest : public GameTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void TearDown() override {
        SetLayout("us");
        GameTest::TearDown();
    }

    static bool SetLayout(const char* name) {
        return std::system((std::string("setxkbmap ") + name).c_str()) == 0;
    }

    void PressAt(const Key& key) {
        if (key.place == nullptr)
            Press(key.symbol);
        else if (key.shift)
            PressKeyCode(display(), KeyAt(display(), key.place), {XK_Shift_L});
        else
            PressKeyCode(display(), KeyAt(display(), key.place));
    }

    // True once the level message (or any picture) covers the play field, so
    // that no screenshot after it can show the arena of the game before.
    bool WaitForMessage() {
        return WaitForGame([&] {
            const Screenshot shot = Shot();
            const std::optional<Point> origin = FindFieldOrigin(shot);
            return !origin || FieldView(shot, *origin).ShowsMessage();
        });
    }

    // Waits until a cell of colour shows where seen says; gives up once a snake
    // has crashed, since the message then covers the field until F3.
    bool WaitForCell(Rgb colour, const std::function<bool(const Point&)>& seen) {
        return WaitToSee([&] {
            const Screenshot shot = Shot();
            bool shown = false;
            for (const Point& cell : Field(shot).CellsOf(colour)) shown = shown || seen(cell);
            return SnakesShow(shot, shown);
        });
    }
};

}  // namespace

TEST_P(LayoutTest, DefaultKeysAndADigitSteer) {
    const Layout& layout = GetParam();
    if (WindowsProgram() && !layout.underWine)
        GTEST_SKIP()
            << "Wine gives Windows programs its own key codes for this layout, not those Windows gives";

    // Player 1's Up bound to 7 in the key dialog, under the US layout its access keys are typed in.
    ASSERT_TRUE(OpenFromMenu(XK_o, XK_p, kKeyDialogTitle));
    // Alt+U twice: player 2's Up list, then player 1's again.
    Press(XK_u, {XK_Alt_L});
    Press(XK_u, {XK_Alt_L});
    Press(XK_Home);
    PressTimes(XK_Down, kEntryOf7);
    PressTimes(XK_Tab, kTabsToOk);
    Press(XK_space);
    ASSERT_TRUE(WaitForWindowGone(kKeyDialogTitle)) << "OK did not close the key dialog";

    ASSERT_TRUE(SetLayout(layout.setxkbmap)) << "setxkbmap " << layout.setxkbmap << " failed";
    if (layout.group != 0) {
        ASSERT_TRUE(XkbLockGroup(display(), XkbUseCoreKbd, layout.group));
        XSync(display(), False);
    }
    for (const Round& round : RoundsFor(layout)) {
        SCOPED_TRACE(std::string(layout.name) + ": " + round.what);
        Focus(mainWindow_);
        Press(XK_F2, {XK_Shift_L});
        ASSERT_TRUE(WaitForMessage()) << "Shift+F2 did not bring up the level message";
        for (const Key& key : round.atMessage) PressAt(key);
        Press(XK_F3);
        Screenshot shot;
        ASSERT_TRUE(WaitForArena(shot)) << "Shift+F2 then F3 never showed the arena";
        if (round.later != nullptr) {
            ASSERT_TRUE(WaitForCell(round.colour, AboveStart)) << "the snake did not go up first";
            PressAt({round.later});
        }
        ASSERT_TRUE(WaitForCell(round.colour, round.seen)) << "the snake did not turn";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// Layouts whose letter keys type no Latin letter at all (only the names count here).
const Layout kNonLatinLayouts[] = {
    {"ru", "ru", 0, "", "", "", "", nullptr, false},
    {"gr", "gr", 0, "", "", "", "", nullptr, false},
    {"il", "il", 0, "", "", "", "", nullptr, false},
};

const char* const kAboutTitle = "About Zuppler Varduna";
// From player 2's Up list, four Tabs reach OK.
constexpr int kTabsFromPlayer2UpToOk = 4;

class AccessKeyTest : public LayoutTest {};

// Alt and the key at a letter's US place.
struct AltAt {
    Display* display;
    void operator()(const char* place) const { PressKeyCode(display, KeyAt(display, place), {XK_Alt_L}); }
};

}  // namespace

// Alt+G opens the Game menu (its 1 starts a game, which F3 runs), Alt+O the Option menu (its P
// opens Player Control), Alt+H the Help menu (its A opens the About box), and in
// Player Control Alt+U moves the focus to player 2's Up list, four Tabs before OK.
TEST_P(AccessKeyTest, MenusAndDialogsTakeTheKeysAtTheirLettersUsPlaces) {
    const char* layout = GetParam().setxkbmap;
    if (WindowsProgram()) GTEST_SKIP() << "Wine maps these layouts' keys by tables of its own";
    ASSERT_TRUE(SetLayout(layout)) << "setxkbmap " << layout << " failed";
    const AltAt alt{display()};
    Focus(mainWindow_);

    alt("AC05");  // G
    PressKeyCode(display(), KeyAt(display(), "AE01"));
    Press(XK_F3);
    Screenshot shot;
    ASSERT_TRUE(WaitForArena(shot)) << "Alt+G then 1 started no game";
    Press(XK_F3);  // paused while the dialogs are open

    alt("AD09");                                        // O
    PressKeyCode(display(), KeyAt(display(), "AD10"));  // P
    ASSERT_NE(WaitForWindow(kKeyDialogTitle), None) << "Alt+O then P opened no Player Control";
    ASSERT_TRUE(WaitForFocus(WaitForWindow(kKeyDialogTitle)));
    alt("AD07");     // U
    Press(XK_Home);  // Back Space, a key no one has
    PressTimes(XK_Tab, kTabsFromPlayer2UpToOk);
    Press(XK_space);
    EXPECT_TRUE(WaitForWindowGone(kKeyDialogTitle)) << "Alt+U did not reach player 2's Up list";

    Focus(mainWindow_);
    alt("AC06");                                        // H
    PressKeyCode(display(), KeyAt(display(), "AC01"));  // A
    const Window about = WaitForWindow(kAboutTitle);
    ASSERT_NE(about, None) << "Alt+H then A opened no About box";
    ASSERT_TRUE(WaitForFocus(about));
    Press(XK_Escape);
    EXPECT_TRUE(WaitForWindowGone(kAboutTitle));
}

INSTANTIATE_TEST_SUITE_P(Layouts, AccessKeyTest, ::testing::ValuesIn(kNonLatinLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::string(info.param.name);
                         });
