// The game in a Wayland session, under weston: where the session offers X11
// (Xwayland) and the user names no platform, the game runs on X11, with its
// keys by place, its window kinds and its dialogs; the keys reach the game
// again after each dialog closes, whatever weston tells Qt of the focus; and
// asked for Wayland, it starts and plays as a native Wayland client.
// The fixture first: GoogleTest before Xlib.
// clang-format off
#include "tests/wayland/weston_fixture.h"
#include "tests/e2e/window_finder.h"
#include "tests/e2e/window_properties.h"
// clang-format on

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

const char* const kKeyDialogTitle = "Customize Control ...";
const char* const kKeyConflictTitle = "Key Conflict";

struct DialogCase {
    const char* title;
    KeySym menu, item;  // with Alt
    // How the keys close it: Tab presses, then this key.
    int tabs;
    KeySym closeKey;
    // Whether the keys reach the game after it. weston's window manager gives a
    // dialog window (the About box) the X focus and, once it has gone, leaves
    // the focus with no window and ignores the game's request for it: only a
    // click brings the keys back there. It is also the one window weston gives
    // the X focus to, a moment after it shows.
    bool keysAfter;
};

const DialogCase kDialogs[] = {
    // OK lies eight Tabs on from player 1's Up list, five from the lives slider.
    {kKeyDialogTitle, XK_o, XK_p, 8, XK_space, true},
    {"Game Option", XK_o, XK_g, 5, XK_space, true},
    {"About Zuppler Varduna", XK_h, XK_a, 0, XK_Escape, false},
};

// Where the keys that give player 2's Up (W) and Down (X) are, by layout: on
// AZERTY W sits where QWERTY has Z; Russian keys have no Latin letters and
// steer by their US places.
struct LayoutCase {
    const char* layout;
    const char* up;
    const char* down;
};

const LayoutCase kLayouts[] = {{"us", "AD02", "AB02"}, {"fr", "AB01", "AB02"}, {"ru", "AD02", "AB02"}};

// The keys of the layout this run's compositor has; null for another one.
const LayoutCase* LayoutKeys() {
    const char* layout = std::getenv("ZV_LAYOUT");
    for (const LayoutCase& c : kLayouts)
        if (layout && std::string(layout) == c.layout) return &c;
    return nullptr;
}

}  // namespace

TEST_F(WestonTest, WithoutAChoiceOfTheUsersTheGameRunsOnX11) {
    StartGame(nullptr);
    // A native Wayland window would have no X window at all.
    ASSERT_NE(WaitForMainWindowOnX11(), None) << "the main window did not show on Xwayland";
    const MotifHints motif = ReadMotifHints(xwayland(), mainWindow_);
    ASSERT_TRUE(motif.set) << "no Motif hints: the game's X11 hints were not written";

    Press(XK_F2);
    ASSERT_TRUE(WaitForMessage()) << "F2 brought up no level message";
    Press(XK_F3);
    ASSERT_TRUE(WaitForArena()) << "F3 did not start the level";
    EXPECT_TRUE(WaitForSnakeMoving()) << "the snake did not move";
}

TEST_F(WestonTest, TheDialogsWorkAndTheKeysReachTheGameAfterEach) {
    StartGame(nullptr);
    ASSERT_NE(WaitForMainWindowOnX11(), None) << "the main window did not show on Xwayland";
    // A game paused on its message: each F3 after a dialog resumes it, the next pauses it again.
    Press(XK_F2);
    Press(XK_F3);
    ASSERT_TRUE(WaitForArena()) << "F2 then F3 did not start a game";
    Press(XK_F3);
    ASSERT_TRUE(WaitForMessage()) << "F3 did not pause";
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.title);
        // On a busy machine a menu opened right after a settings window closed
        // sometimes misses its item key under weston (the popup's keyboard goes
        // through Xwayland); a second try, after Escape, counts as the keys working.
        Window window = None;
        for (int attempt = 0; attempt < 2 && window == None; ++attempt) {
            if (attempt) PressTimes(XK_Escape, 2);
            Press(dialog.menu, {XK_Alt_L});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Press(dialog.item);
            window = WaitForWindow(dialog.title);
        }
        ASSERT_NE(window, None) << "the menu keys did not open it";
        EXPECT_EQ(TransientFor(xwayland(), window), mainWindow_);
        if (!dialog.keysAfter) {
            ASSERT_TRUE(WaitForXFocus(window)) << "weston did not give it the focus";
        } else {
            // Weston leaves the X focus on the main window, so nothing outside
            // the game shows when Qt has made the new window its active one;
            // keys sent before then go to the main window. Give it that moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        PressTimes(XK_Tab, dialog.tabs);
        Press(dialog.closeKey);
        ASSERT_TRUE(WaitForWindowGone(dialog.title)) << "its keys did not close it";
        if (!dialog.keysAfter) continue;

        Press(XK_F3);
        ASSERT_TRUE(WaitForArena()) << "F3 did not reach the game after the dialog closed";
        Press(XK_F3);
        ASSERT_TRUE(WaitForMessage()) << "the second F3 did not pause";
    }
}

// A message box over a settings window (Key Conflict over Customize Control)
// opens, answers its keys and leaves the compositor running: weston's shell
// once dereferenced the settings window's missing shell surface as the box's
// parent and took Xwayland and the game down with it.
TEST_F(WestonTest, TheKeyConflictBoxOpensOverItsDialog) {
    StartGame(nullptr);
    ASSERT_NE(WaitForMainWindowOnX11(), None) << "the main window did not show on Xwayland";
    // Alt+O, P by the keys' places: under Russian they type no Latin letters.
    PressAt("AD09", {XK_Alt_L});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PressAt("AD10");
    const Window dialog = WaitForWindow(kKeyDialogTitle);
    ASSERT_NE(dialog, None) << "the menu keys did not open Customize Control";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Player 1's Up list, which has the focus, moves to Down Arrow: the key of
    // player 1's Down. OK lies eight Tabs on.
    Press(XK_Down);
    PressTimes(XK_Tab, 8);
    Press(XK_space);
    const Window box = WaitForWindow(kKeyConflictTitle);
    ASSERT_NE(box, None) << "OK showed no Key Conflict box";
    EXPECT_EQ(TransientFor(xwayland(), box), mainWindow_);
    ASSERT_TRUE(WaitForXFocus(box)) << "weston did not give the box the focus";
    Press(XK_Return);
    ASSERT_TRUE(WaitForWindowGone(kKeyConflictTitle)) << "Enter did not close the box";
    // The dialog stays open under it. As after the About box, weston gives the
    // keyboard to no window once the box has gone; the dialog's close box still closes it.
    ASSERT_TRUE(ShowsOnX11(kKeyDialogTitle)) << "the dialog went with the box";
    RequestClose(xwayland(), dialog);
    EXPECT_TRUE(WaitForWindowGone(kKeyDialogTitle)) << "the close box did not close the dialog after the box";
}

TEST_F(WestonTest, Player2SteersByKeyPlace) {
    const LayoutCase* keys = LayoutKeys();
    ASSERT_NE(keys, nullptr) << "no keys known for this layout";
    StartGame(nullptr);
    ASSERT_NE(WaitForMainWindowOnX11(), None) << "the main window did not show on Xwayland";
    SteerPlayer2(keys->up, keys->down);
}

TEST_F(WestonTest, AskedForWaylandTheGameStartsAndPlays) {
    StartGame("wayland");
    ASSERT_TRUE(StartNatively()) << "F2 then F3 never showed the arena";
    EXPECT_TRUE(WaitForSnakeMoving()) << "the snake did not move";
    EXPECT_FALSE(ShowsOnX11(kMainTitle)) << "a native Wayland game showed an X window";
}

// Natively player 2's keys go by their places as on X11: the compositor's key
// numbers are the X key codes of the same places.
TEST_F(WestonTest, NativelyPlayer2SteersByKeyPlace) {
    const LayoutCase* keys = LayoutKeys();
    ASSERT_NE(keys, nullptr) << "no keys known for this layout";
    StartGame("wayland");
    ASSERT_TRUE(StartNatively()) << "F2 then F3 never showed the arena";
    SteerPlayer2(keys->up, keys->down);
}

namespace {

// A menu covers a few thousand pixels of weston's screen, a settings window
// tens of thousands; the dimmed title of a window that lost the focus a few hundred.
constexpr int kMenuPixels = 3000;
constexpr int kDialogPixels = 20000;
constexpr std::chrono::seconds kShowTimeout{10};

}  // namespace

// Natively the access keys go by place too: under Russian, Alt with the key
// at O's place opens the Option menu and the key at W's place (where this
// layout types W, under French) picks Wireframe Mode, which the next level's
// walls show as outlines.
TEST_F(WestonTest, NativelyTheAccessKeysGoByPlace) {
    const LayoutCase* keys = LayoutKeys();
    ASSERT_NE(keys, nullptr) << "no keys known for this layout";
    const Screenshot desktop = Shot();
    StartGame("wayland");
    WaitForStillScreen(desktop);
    // weston activates the new window a moment after it shows; until then the keys go nowhere.
    bool menuShown = false;
    Screenshot withoutMenu;
    for (int round = 0; round < 20 && !menuShown; ++round) {
        withoutMenu = Shot();
        menuShown = HoldAtUntil("AD09", {XK_Alt_L}, [&] {
            return WaitForScreenChange(withoutMenu, kMenuPixels, std::chrono::milliseconds(500));
        });
    }
    ASSERT_TRUE(menuShown) << "Alt with the key at O's place opened no menu";
    // The item's key once the menu is drawn whole, held until the menu has closed.
    WaitForStillScreen(withoutMenu);
    ASSERT_TRUE(HoldAtUntil(keys->up, {}, [&] { return WaitForScreenLike(withoutMenu, kMenuPixels); }))
        << "the key at W's place did not close the Option menu";
    Press(XK_F2);
    Press(XK_F3);
    EXPECT_TRUE(WaitForWireframeArena()) << "the key at W's place did not turn Wireframe Mode on";
}

// Natively F3 reaches the game again once Player Control, opened by its
// access keys at their places, has closed by its own keys.
TEST_F(WestonTest, NativelyTheKeysReachTheGameAfterPlayerControl) {
    StartGame("wayland");
    ASSERT_TRUE(StartNatively()) << "F2 then F3 never showed the arena";
    Press(XK_F3);
    ASSERT_TRUE(WaitForMessage()) << "F3 did not pause";
    const Screenshot paused = WaitForStillScreen(Screenshot());
    ASSERT_TRUE(HoldAtUntil("AD09", {XK_Alt_L}, [&] {
        return WaitForScreenChange(paused, kMenuPixels, kShowTimeout);
    })) << "Alt with the key at O's place opened no menu";
    PressAt("AD10");
    ASSERT_TRUE(WaitForScreenChange(paused, kDialogPixels, kShowTimeout))
        << "the key at P's place showed no Player Control";
    // Shown, weston gives it the keys a moment later. OK lies eight Tabs on from player 1's Up list.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PressTimes(XK_Tab, 8);
    Press(XK_space);
    ASSERT_TRUE(WaitForScreenLike(paused, kMenuPixels)) << "its keys did not close Player Control";
    Press(XK_F3);
    ASSERT_TRUE(WaitForArena()) << "F3 did not reach the game after Player Control closed";
    Press(XK_F3);
    EXPECT_TRUE(WaitForMessage()) << "the second F3 did not pause";
}
