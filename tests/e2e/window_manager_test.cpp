// The game's windows under a real window manager (run_in_xvfb.sh
// --window-manager, which names it in ZV_WINDOW_MANAGER): the kind each window
// declares and what the manager allows it, the focus coming back to the window
// a message box speaks for, a game out of sight pausing, and full screen turned
// down. Without a window manager the tests are skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/wait_until.h"
#include "tests/e2e/window_finder.h"
#include "tests/e2e/window_properties.h"

namespace {

const char* const kKeyDialogTitle = "Customize Control ...";
const char* const kOptionsTitle = "Game Option";
const char* const kAboutTitle = "About Zuppler Varduna";

// _MOTIF_WM_HINTS as the Motif protocol numbers it: which fields count, and the
// decorations a window asks its frame to show. No manager says back which it drew.
constexpr unsigned long kMotifFunctionsField = 1, kMotifDecorationsField = 2;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;
// The one function the managers here answer alike for every secondary window
// (they minimise no transient window), so the request itself is checked.
constexpr unsigned long kFuncMinimize = 8;

// Whether the manager offers to minimise a window of this type that asks to be
// minimisable or not. Openbox offers it to every window, whatever its hints
// ask; KWin reads no Motif minimise bit and offers it to every normal window
// and dialog, never to a utility window; xfwm4 (like most managers) takes the
// hints' word.
bool ManagerOffersMinimise(const std::string& type, bool asked) {
    const char* manager = std::getenv("ZV_WINDOW_MANAGER");
    const std::string name = manager ? manager : "";
    if (name == "openbox") return true;
    if (name == "kwin_x11") return type != "_NET_WM_WINDOW_TYPE_UTILITY";
    return asked;
}

// The message panel's picture is deep blue, darker than the arena's empty cells;
// it covers the field when most cells show it.
constexpr double kPanelShown = 0.5;
// The arena shows when nearly every cell has an arena colour.
constexpr double kArenaShown = 0.9;
bool PanelBlue(Rgb c) {
    return c.b > c.r && c.b > c.g && c.b < 160;
}

// What the window manager drew above window, in its frame: the title bar.
struct TitleBar {
    bool painted = false;  // some pixel of it is not black
    int iconPixels = 0;    // pixels of the game icon's rings: yellow and light red
};
TitleBar ReadTitleBar(Display* display, Window window) {
    // The frame is the window's ancestor just below the root.
    Window frame = window;
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        frame = parent;
    }
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, frame, 0, 0, &x, &y, &child);
    const Screenshot shot = TakeScreenshot(display, frame);
    // A manager draws the icon scaled, a shade off the palette's full colours.
    const auto ring = [](Rgb c) { return c.r >= 200 && c.b <= 40 && (c.g <= 40 || c.g >= 200); };
    TitleBar bar;
    for (int row = 0; row < y && row < shot.height(); ++row)
        for (int column = 0; column < shot.width(); ++column) {
            const Rgb c = shot.At(column, row);
            bar.painted = bar.painted || c != kGridBlack;
            if (ring(c)) ++bar.iconPixels;
        }
    return bar;
}

// Whether the window manager draws the game's icon in window's title bar, once it has drawn the bar.
::testing::AssertionResult TitleBarShowsIcon(Display* display, Window window, bool icon) {
    TitleBar bar;
    WaitUntil(kReactionTimeout, [&] {
        bar = ReadTitleBar(display, window);
        return bar.painted && (bar.iconPixels > 0) == icon;
    });
    if (!bar.painted) return ::testing::AssertionFailure() << "no title bar drawn";
    if ((bar.iconPixels > 0) != icon)
        return ::testing::AssertionFailure()
               << "the title bar shows " << bar.iconPixels << " pixels of the icon";
    return ::testing::AssertionSuccess();
}

enum class FieldShows { Arena, Panel, Nothing };
std::ostream& operator<<(std::ostream& out, FieldShows shows) {
    const char* const names[] = {"the arena", "the message panel", "nothing"};
    return out << names[int(shows)];
}

}  // namespace

class WindowManagerTest : public GameTest {
  protected:
    void SetUp() override {
        const char* manager = std::getenv("ZV_WINDOW_MANAGER");
        if (!manager || !*manager) GTEST_SKIP() << "no window manager runs on this display";
        ASSERT_TRUE(WaitUntil(kReactionTimeout, [&] { return WindowManagerRuns(display()); }))
            << manager << " did not start";
        GameTest::SetUp();
    }

    // Gives the main window the focus through the window manager, as a click on it would.
    ::testing::AssertionResult ActivateMain() {
        ActivateWindow(display(), mainWindow_);
        if (!WaitForFocus(mainWindow_))
            return ::testing::AssertionFailure() << "the main window took no focus";
        return ::testing::AssertionSuccess();
    }

    // What the play field shows once it is painted: the arena or the message
    // panel over it. A window just back on screen may show neither for a moment.
    FieldShows WaitForField() {
        FieldShows shows = FieldShows::Nothing;
        WaitUntil(kReactionTimeout, [&] {
            const Screenshot shot = Shot();
            if (shot.empty()) return false;
            const FieldView field = Field(shot);
            int cells = 0, panel = 0;
            for (int y = 1; y <= kRows; ++y)
                for (int x = 1; x <= kColumns; ++x)
                    if (const std::optional<Rgb> c = field.Cell(x, y)) {
                        ++cells;
                        if (PanelBlue(*c)) ++panel;
                    }
            if (cells > 0 && panel > cells * kPanelShown) shows = FieldShows::Panel;
            if (field.ArenaShare() >= kArenaShown) shows = FieldShows::Arena;
            return shows != FieldShows::Nothing;
        });
        return shows;
    }
};

// Every window can be moved and closed and has one size: the manager offers no
// resizing or maximising. Only the main window can be minimised and shows the
// taskbar's button; a tool window has no window menu icon in its title bar
// and the manager draws no icon there, while the main window and the About box
// show the game's.
TEST_F(WindowManagerTest, EachWindowDeclaresItsKindAndGetsNoOtherSize) {
    struct KindCase {
        const char* title;
        KeySym menu, item;  // with Alt; 0 for the main window, which is open already
        const char* type;
        bool transientForMain;
        bool inTaskbar;
        bool minimisable;
        bool windowMenuIcon;  // also: it has an icon (_NET_WM_ICON)
    };
    const KindCase cases[] = {
        {kMainTitle, 0, 0, "_NET_WM_WINDOW_TYPE_NORMAL", false, true, true, true},
        {kKeyDialogTitle, XK_o, XK_p, "_NET_WM_WINDOW_TYPE_UTILITY", true, false, false, false},
        {kOptionsTitle, XK_o, XK_g, "_NET_WM_WINDOW_TYPE_UTILITY", true, false, false, false},
        {kAboutTitle, XK_h, XK_a, "_NET_WM_WINDOW_TYPE_DIALOG", true, false, false, true},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.title);
        ASSERT_TRUE(ActivateMain());
        if (kind.menu) {
            ASSERT_TRUE(OpenFromMenu(kind.menu, kind.item, kind.title));
        }
        const Window window = WaitForWindow(kind.title);
        ASSERT_NE(window, None);

        const std::vector<std::string> types = AtomNames(display(), window, "_NET_WM_WINDOW_TYPE");
        ASSERT_FALSE(types.empty()) << "no window type";
        EXPECT_EQ(types.front(), kind.type);
        EXPECT_EQ(TransientFor(display(), window), kind.transientForMain ? mainWindow_ : None);
        for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_EQ(HasAtom(display(), window, "_NET_WM_STATE", state), !kind.inTaskbar) << state;

        // The frame it asks for: a border and a title bar always, a minimise
        // button where it can be minimised, the window menu icon as above.
        const MotifHints motif = ReadMotifHints(display(), window);
        ASSERT_TRUE(motif.set) << "no Motif hints";
        ASSERT_TRUE(motif.flags & kMotifDecorationsField) << "the decorations do not count";
        EXPECT_TRUE(motif.decorations & kDecorBorder) << "no border";
        EXPECT_TRUE(motif.decorations & kDecorTitle) << "no title bar";
        EXPECT_EQ(bool(motif.decorations & kDecorMinimize), kind.minimisable) << "minimise button";
        EXPECT_EQ(bool(motif.decorations & kDecorMenu), kind.windowMenuIcon) << "window menu icon";
        // A window without an icon gets its main window's from the managers: a
        // tool window has one that shows nothing.
        EXPECT_TRUE(HasProperty(display(), window, "_NET_WM_ICON")) << "_NET_WM_ICON";
        EXPECT_TRUE(TitleBarShowsIcon(display(), window, kind.windowMenuIcon));
        ASSERT_TRUE(motif.flags & kMotifFunctionsField) << "the functions do not count";
        EXPECT_EQ(bool(motif.functions & kFuncMinimize), kind.minimisable) << "asks to be minimisable";

        // What the manager made of it.
        std::vector<std::string> actions;
        ASSERT_TRUE(WaitUntil(kReactionTimeout, [&] {
            return !(actions = AtomNames(display(), window, "_NET_WM_ALLOWED_ACTIONS")).empty();
        })) << "the window manager published no allowed actions";
        const auto allows = [&](const char* action) {
            return HasAtom(display(), window, "_NET_WM_ALLOWED_ACTIONS", action);
        };
        for (const char* action : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"})
            EXPECT_TRUE(allows(action)) << action;
        for (const char* action :
             {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_FALSE(allows(action)) << action;
        EXPECT_EQ(allows("_NET_WM_ACTION_MINIMIZE"), ManagerOffersMinimise(kind.type, kind.minimisable))
            << "_NET_WM_ACTION_MINIMIZE";
        if (kind.menu) {
            RequestClose(display(), window);
            EXPECT_TRUE(WaitForWindowGone(kind.title)) << "the close box did not close it";
        }
    }
}

TEST_F(WindowManagerTest, AfterAMessageBoxTheWindowItSpeaksForHasTheFocus) {
    struct BoxCase {
        const char* window;
        KeySym menu, item;  // with Alt
        std::function<void()> showBox;
        const char* box;
        // A key that acts in the window, and how it shows: the box comes back, or the window closes.
        KeySym proof;
        bool proofShowsBoxAgain;
    };
    const BoxCase cases[] = {
        {kKeyDialogTitle, XK_o, XK_p,
         [&] {
             // Player 1's Up list, which has the focus, moves to Down Arrow: the key of
             // player 1's Down. OK lies eight Tabs on.
             Press(XK_Down);
             PressTimes(XK_Tab, 8);
             Press(XK_space);
         },
         "Key Conflict", XK_space, true},
        // No System Information program here: the button shows its message.
        {kAboutTitle, XK_h, XK_a, [&] { Press(XK_s, {XK_Alt_L}); }, "Zuppler Varduna", XK_Escape, false},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(ActivateMain());
        ASSERT_TRUE(OpenFromMenu(c.menu, c.item, c.window));
        const Window window = WaitForWindow(c.window);
        c.showBox();
        const Window box = WaitForWindow(c.box);
        ASSERT_NE(box, None) << "no message box";
        ASSERT_TRUE(WaitForFocus(box)) << "the message box took no focus";
        // It names the main window as its own, as every secondary window does
        // (weston's shell crashed on a box transient for a tool window), stands
        // above the window it speaks for, also once that one is activated as a
        // click would, and stays out of the taskbar.
        EXPECT_EQ(TransientFor(display(), box), mainWindow_);
        EXPECT_TRUE(WaitUntil(kReactionTimeout, [&] { return StackedAbove(display(), box, window); }));
        ActivateWindow(display(), window);
        // The manager handles its requests in order: once the main window shows
        // the state asked for after the activation, the activation is done.
        SetWindowState(display(), mainWindow_, "_NET_WM_STATE_DEMANDS_ATTENTION", true);
        EXPECT_TRUE(WaitUntil(kReactionTimeout, [&] {
            return HasAtom(display(), mainWindow_, "_NET_WM_STATE", "_NET_WM_STATE_DEMANDS_ATTENTION");
        }));
        SetWindowState(display(), mainWindow_, "_NET_WM_STATE_DEMANDS_ATTENTION", false);
        EXPECT_TRUE(StackedAbove(display(), box, window)) << "the box went below \"" << c.window << "\"";
        EXPECT_TRUE(WaitForFocus(box)) << "activating \"" << c.window << "\" left the box without the focus";
        for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_TRUE(HasAtom(display(), box, "_NET_WM_STATE", state)) << state;
        // The game's icon, also over a tool window that has none.
        EXPECT_TRUE(TitleBarShowsIcon(display(), box, true));
        Press(XK_Return);
        ASSERT_TRUE(WaitForWindowGone(c.box)) << "Enter did not close the message box";
        EXPECT_TRUE(WaitForFocus(window)) << "the focus did not come back to \"" << c.window << "\"";

        Press(c.proof);
        if (c.proofShowsBoxAgain) {
            EXPECT_NE(WaitForWindow(c.box), None) << "the key did not reach \"" << c.window << "\"";
            Press(XK_Return);
            EXPECT_TRUE(WaitForWindowGone(c.box));
            RequestClose(display(), window);
        }
        EXPECT_TRUE(WaitForWindowGone(c.window)) << "\"" << c.window << "\" stayed open";
    }
}

// A secondary window offers no minimise button, but some managers give it one
// all the same (KWin, to every dialog) and others minimise the whole game with
// it (openbox); with no taskbar entry of its own, such a window must never stay
// out of reach: a message box would block the game unseen. Minimised as its
// minimise button would, once the user goes to the main window it shows again
// with the window it speaks for, and closes as ever.
TEST_F(WindowManagerTest, AMinimisedSecondaryWindowComesBackWithTheGame) {
    struct MinimiseCase {
        const char* window;
        KeySym menu, item;              // with Alt
        std::function<void()> showBox;  // none: the window itself is minimised
        const char* box;
    };
    const MinimiseCase cases[] = {
        {kAboutTitle, XK_h, XK_a, nullptr, kAboutTitle},
        {kKeyDialogTitle, XK_o, XK_p,
         [&] {
             // Player 1's Up list moves to Down Arrow, the key of player 1's Down; OK lies eight Tabs on.
             Press(XK_Down);
             PressTimes(XK_Tab, 8);
             Press(XK_space);
         },
         "Key Conflict"},
    };
    Display* const x = display();
    for (const MinimiseCase& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_TRUE(ActivateMain());
        ASSERT_TRUE(OpenFromMenu(c.menu, c.item, c.window));
        const Window window = WaitForWindow(c.window);
        if (c.showBox) c.showBox();
        const Window box = WaitForWindow(c.box);
        ASSERT_NE(box, None);
        ASSERT_TRUE(WaitForFocus(box));

        // The minimise request, then the manager's answer: its first change of WM_STATE.
        const Atom wmState = XInternAtom(x, "WM_STATE", False);
        XSelectInput(x, box, PropertyChangeMask);
        XIconifyWindow(x, box, DefaultScreen(x));
        XSync(x, False);
        const bool minimised = WaitUntil(kReactionTimeout, [&] {
            XEvent event;
            bool changed = false;
            while (XCheckTypedWindowEvent(x, box, PropertyNotify, &event))
                changed = changed || event.xproperty.atom == wmState;
            return changed;
        });
        XSelectInput(x, box, NoEventMask);
        ASSERT_TRUE(minimised) << "the window manager did not answer the minimise request";

        // The user goes to the main window, by a click or its taskbar entry.
        ActivateWindow(x, mainWindow_);
        const auto inSight = [&](Window w) {
            return !HasAtom(x, w, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN") && Shows(c.window) && Shows(c.box);
        };
        EXPECT_TRUE(WaitUntil(kReactionTimeout, [&] { return inSight(box) && inSight(window); }))
            << "\"" << c.box << "\" stayed out of sight";
        RequestClose(x, box);
        EXPECT_TRUE(WaitForWindowGone(c.box)) << "the close box did not close it";
        if (window != box) {
            RequestClose(x, window);
            EXPECT_TRUE(WaitForWindowGone(c.window));
        }
    }
}

// A game out of sight cannot be played: minimising the window, switching to
// another workspace, rolling the window up and showing the desktop pause a
// running game as F3 would; a paused game or one at a level message stays as
// it is, F3 out of sight resumes nothing, and coming back resumes nothing. One
// F3 then runs the game again.
// Covered by another window that has the focus, the game runs on.
TEST_F(WindowManagerTest, OutOfSightPausesARunningGameAndComingBackResumesNothing) {
    // The slowest speed, so the snake is far from the wall while the window is
    // away: three Tabs from the lives slider reach the speed slider, two more OK.
    ASSERT_TRUE(OpenFromMenu(XK_o, XK_g, kOptionsTitle));
    PressTimes(XK_Tab, 3);
    Press(XK_Home);
    PressTimes(XK_Tab, 2);
    Press(XK_space);
    ASSERT_TRUE(WaitForWindowGone(kOptionsTitle));

    Display* const x = display();
    const Window root = DefaultRootWindow(x);
    Window cover = None;
    auto shown = [&] { return Shows(kMainTitle); };
    const std::function<bool()> minimise = [&] {
        XIconifyWindow(x, mainWindow_, DefaultScreen(x));
        XSync(x, False);
        return WaitUntil(kReactionTimeout, [&] { return !shown(); });
    };
    const std::function<bool()> restore = [&] {
        ActivateWindow(x, mainWindow_);
        return WaitUntil(kReactionTimeout, shown);
    };
    const std::function<bool()> rollUp = [&] {
        SetWindowState(x, mainWindow_, "_NET_WM_STATE_SHADED", true);
        return WaitUntil(kReactionTimeout,
                         [&] { return HasAtom(x, mainWindow_, "_NET_WM_STATE", "_NET_WM_STATE_SHADED"); });
    };
    const std::function<bool()> unroll = [&] {
        SetWindowState(x, mainWindow_, "_NET_WM_STATE_SHADED", false);
        return WaitUntil(kReactionTimeout,
                         [&] { return !HasAtom(x, mainWindow_, "_NET_WM_STATE", "_NET_WM_STATE_SHADED"); });
    };
    struct SightCase {
        const char* name;
        KeySym key;                           // from a running game into the state; 0 stays running
        std::function<bool()> hide, restore;  // each true once the window manager has done it
        bool pauses;
        KeySym away = 0;  // pressed while the window is out of sight
    };
    const SightCase cases[] = {
        {"minimised, running", 0, minimise, restore, true},
        {"minimised, paused", XK_F3, minimise, restore, true},
        {"minimised, at a level message", XK_F2, minimise, restore, true},
        {"another workspace", 0,
         [&] {
             SetWorkspaceCount(x, 2);
             WaitUntil(kReactionTimeout, [&] { return Cardinal(x, root, "_NET_NUMBER_OF_DESKTOPS") == 2; });
             SwitchToWorkspace(x, 1);
             return WaitUntil(kReactionTimeout,
                              [&] { return Cardinal(x, root, "_NET_CURRENT_DESKTOP") == 1; });
         },
         [&] {
             SwitchToWorkspace(x, 0);
             return WaitUntil(kReactionTimeout, shown);
         },
         true},
        {"rolled up", 0, rollUp, unroll, true},
        // Openbox leaves the keyboard with a rolled-up window: F3 there resumes nothing.
        {"rolled up, F3 while rolled up", 0, rollUp, unroll, true, XK_F3},
        {"show desktop", 0,
         [&] {
             ShowDesktop(x, true);
             return WaitUntil(kReactionTimeout,
                              [&] { return Cardinal(x, root, "_NET_SHOWING_DESKTOP") == 1; });
         },
         [&] {
             ShowDesktop(x, false);
             return WaitUntil(kReactionTimeout, shown);
         },
         true},
        // A window of another program over the whole game, with the focus.
        {"covered and unfocused", 0,
         [&] {
             cover = XCreateSimpleWindow(x, root, 0, 0, 1024, 768, 0, 0, 0);
             XMapRaised(x, cover);
             XSync(x, False);
             ActivateWindow(x, cover);
             return WaitForFocus(cover);
         },
         [&] {
             XDestroyWindow(x, cover);
             XSync(x, False);
             return true;
         },
         false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ActivateMain());
        Screenshot shot;
        ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";
        if (c.key) {
            Press(c.key);
            ASSERT_TRUE(WaitUntil(kReactionTimeout, [&] { return WaitForField() == FieldShows::Panel; }));
        }
        ASSERT_TRUE(c.hide()) << "the window manager did not take the window away";
        if (c.away) Press(c.away);
        // The player looks away for a moment.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_TRUE(c.restore()) << "the window manager did not bring the window back";
        ActivateWindow(x, mainWindow_);
        ASSERT_TRUE(WaitForFocus(mainWindow_));
        if (!c.pauses) {
            EXPECT_EQ(WaitForField(), FieldShows::Arena) << "the game paused behind another window";
            EXPECT_EQ(WatchHeadMovingLeft(30, kSnake1Colour, 2).size(), 2u) << "the snake stopped";
            continue;
        }
        EXPECT_EQ(WaitForField(), FieldShows::Panel) << "the game ran on out of sight";
        Press(XK_F3);
        ASSERT_TRUE(WaitForArena(shot)) << "F3 did not go on";
        EXPECT_EQ(WatchHeadMovingLeft(30, kSnake1Colour, 2).size(), 2u) << "the snake did not move on";
    }
}

// Window managers offer full screen to a main window whatever its hints say
// (openbox and xfwm4 both do); the game turns it down. (Whether a manager takes
// up the request for a dialog differs between managers: the widget tests cover
// the other windows.)
TEST_F(WindowManagerTest, FullScreenIsTurnedDown) {
    const Window window = mainWindow_;
    const Atom state = XInternAtom(display(), "_NET_WM_STATE", False);
    XWindowAttributes before;
    ASSERT_TRUE(XGetWindowAttributes(display(), window, &before));
    XSelectInput(display(), window, PropertyChangeMask);
    AddWindowState(display(), window, "_NET_WM_STATE_FULLSCREEN");
    // The manager answers by setting the state; the game then asks for it to go again.
    int stateChanges = 0;
    const bool turnedDown = WaitUntil(kReactionTimeout, [&] {
        XEvent event;
        while (XCheckTypedWindowEvent(display(), window, PropertyNotify, &event))
            if (event.xproperty.atom == state) ++stateChanges;
        XWindowAttributes now;
        XGetWindowAttributes(display(), window, &now);
        return stateChanges > 0 && !HasAtom(display(), window, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN") &&
               now.width == before.width && now.height == before.height;
    });
    XSelectInput(display(), window, NoEventMask);
    EXPECT_GT(stateChanges, 0) << "the window manager did not take up the request";
    EXPECT_TRUE(turnedDown) << "the main window stayed full screen";
}
