// The displays, keys and screenshots of the Wayland tier.
#include "tests/wayland/weston_fixture.h"

#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/e2e/key_input.h"
#include "tests/e2e/wait_until.h"
#include "tests/e2e/window_finder.h"
#include "zv_product.h"

// Drives the game over two X connections: keys and the pointer go through XTest to the outer
// server that shows weston, while the game's X11 windows are looked up on Xwayland.
// InitWestonDisplays must run before any test, since it opens both connections and keeps the path
// that StartGame launches. The waits poll screenshots from Shot, which reads the main window once
// WaitForMainWindowOnX11 has found it and the whole outer screen otherwise. WaitForArena stores
// the play field's origin, which WaitForCells and WaitForSnakeMoving rely on, so it has to succeed
// before them.
const char* const kMainTitle = ZV_WINDOW_TITLE;

namespace {

// The limit for each wait that takes no timeout of its own.
constexpr std::chrono::seconds kReactionTimeout{10};
// The arena shows when nearly every cell has an arena colour; a picture over it leaves hardly any.
constexpr double kArenaShown = 0.9;
// Far below kArenaShown, so a half-drawn screen counts neither as the arena nor as a message.
constexpr double kMessageShown = 0.1;
// Both snakes start on row 30.
constexpr int kStartRow = 30;

// Both stay null until InitWestonDisplays has opened them.
Display* g_outer = nullptr;
Display* g_xwayland = nullptr;
std::string g_gameBinary;

// How many pixels differ between two pictures of the same screen.
int ChangedPixels(const Screenshot& a, const Screenshot& b) {
    // Pictures of different sizes count as changed in every pixel of a: 800 by 600 gives 480000.
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.PackedAt(x, y) != b.PackedAt(x, y)) ++changed;
    return changed;
}

// Xlib's default handler ends the process on an error. A game window can vanish between being
// found and being read, and that must not end the test run.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// A null name makes XOpenDisplay use $DISPLAY; the error text needs its own case for it.
Display* Open(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display)
        throw std::runtime_error(std::string("cannot open the X display ") + (name ? name : "$DISPLAY"));
    return display;
}

}  // namespace

void InitWestonDisplays(const std::string& gameBinary) {
    g_gameBinary = gameBinary;
    const char* outer = std::getenv("ZV_OUTER_DISPLAY");
    if (!outer || !*outer)
        throw std::runtime_error("ZV_OUTER_DISPLAY names no display (run_in_weston.sh sets it)");
    g_outer = Open(outer);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(g_outer, &event, &error, &major, &minor))
        throw std::runtime_error("the outer X server has no XTest extension");
    g_xwayland = Open(nullptr);
    // The handler holds for the whole process, so it covers both connections.
    XSetErrorHandler(IgnoreError);
    // The pointer rests in weston's window, so that weston's window has the
    // keyboard, but in its far corner, off every window of the game.
    const Screen* screen = DefaultScreenOfDisplay(g_outer);
    XWindowAttributes weston;
    int width = WidthOfScreen(screen), height = HeightOfScreen(screen);
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists children from bottom to top, so the last one is the topmost window and is
    // taken as weston's. If there is none, the whole screen's size stands.
    if (XQueryTree(g_outer, DefaultRootWindow(g_outer), &root, &parent, &children, &count) && count > 0 &&
        XGetWindowAttributes(g_outer, children[count - 1], &weston)) {
        // Position plus size gives the far corner: a window at 0,0 of 1024 by 768 puts the pointer
        // at 1019,763.
        width = weston.x + weston.width;
        height = weston.y + weston.height;
    }
    if (children) XFree(children);
    XTestFakeMotionEvent(g_outer, -1, width - 5, height - 5, CurrentTime);
    // Waits until the server has handled the motion, so the pointer is in place on return.
    XSync(g_outer, False);
}

void WestonTest::TearDown() {
    // A test that never started a game has nothing to check here.
    if (game_) {
        EXPECT_TRUE(game_->Running()) << "the game ended during the test";
    }
    // The game has to end before the wait below, which would otherwise keep seeing its field.
    game_.reset();
    // weston keeps showing a window of a game that has gone for a moment: the
    // next test, which may read the screen, starts once no play field shows there.
    EXPECT_TRUE(WaitUntil(kReactionTimeout, [&] {
        // Reads the outer screen directly: Shot could still pick mainWindow_, which belonged to
        // the game just ended.
        return !FindFieldOrigin(TakeScreenshot(outer(), DefaultRootWindow(outer())));
    })) << "the game's play field still showed after it ended";
}

void WestonTest::StartGame(const char* platform) {
    game_ = std::make_unique<GameProcess>(g_gameBinary, platform);
}

// mainWindow_ stays set even if the focus never arrives and None is returned, so Shot reads that
// window from then on.
Window WestonTest::WaitForMainWindowOnX11() {
    mainWindow_ = WaitForWindow(kMainTitle);
    // weston activates a new window itself, a moment after it maps.
    if (mainWindow_ == None || !WaitForXFocus(mainWindow_)) return None;
    return mainWindow_;
}

bool WestonTest::WaitForXFocus(Window window) {
    return WaitUntil(kReactionTimeout, [&] {
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus(xwayland(), &focus, &revertTo);
        return focus == window;
    });
}

Display* WestonTest::outer() const {
    return g_outer;
}
Display* WestonTest::xwayland() const {
    return g_xwayland;
}

void WestonTest::Press(KeySym key, std::initializer_list<KeySym> modifiers) {
    PressKey(outer(), key, modifiers);
}

void WestonTest::PressTimes(KeySym key, int count) {
    PressKeyTimes(outer(), key, count);
}

void WestonTest::PressAt(const char* place, std::initializer_list<KeySym> modifiers) {
    PressKeyCode(outer(), KeyAt(outer(), place), modifiers);
}

// Runs shown while the key and its modifiers are down and returns its answer, for things visible
// only during the hold.
bool WestonTest::HoldAtUntil(const char* place, std::initializer_list<KeySym> modifiers,
                             const std::function<bool()>& shown) {
    const KeyCode key = KeyAt(outer(), place);
    for (KeySym modifier : modifiers)
        XTestFakeKeyEvent(outer(), XKeysymToKeycode(outer(), modifier), True, 0);
    XTestFakeKeyEvent(outer(), key, True, 0);
    // Makes sure the server has taken the presses before shown starts to look.
    XSync(outer(), False);
    const bool seen = shown();
    XTestFakeKeyEvent(outer(), key, False, 0);
    // Releases in reverse order: with Control and Shift pressed in that order, Shift goes up
    // first.
    for (auto m = modifiers.end(); m != modifiers.begin();)
        XTestFakeKeyEvent(outer(), XKeysymToKeycode(outer(), *--m), False, 0);
    XSync(outer(), False);
    return seen;
}

Window WestonTest::WaitForWindow(const std::string& title) {
    Window found = None;
    WaitUntil(kReactionTimeout, [&] {
        // Also stops when the game has exited, so a crash gives None at once and not after the
        // full timeout.
        return (found = FindWindowByTitle(xwayland(), title, game_->pid())) != None || !game_->Running();
    });
    return found;
}

bool WestonTest::WaitForWindowGone(const std::string& title) {
    return WaitUntil(kReactionTimeout, [&] { return !ShowsOnX11(title); });
}

Screenshot WestonTest::Shot() const {
    if (mainWindow_ != None) return TakeScreenshot(xwayland(), mainWindow_);
    return TakeScreenshot(outer(), DefaultRootWindow(outer()));
}

bool WestonTest::WaitForArena(std::chrono::milliseconds timeout) {
    return WaitUntil(timeout, [&] {
        const Screenshot shot = Shot();
        const std::optional<Point> origin = FindFieldOrigin(shot);
        if (!origin) return false;
        // Stored before the share is checked, so after a timeout it may come from a picture
        // without a full arena.
        origin_ = *origin;
        return FieldView(shot, origin_).ArenaShare() >= kArenaShown;
    });
}

bool WestonTest::WaitForMessage() {
    return WaitUntil(kReactionTimeout, [&] {
        const Screenshot shot = Shot();
        const std::optional<Point> origin = FindFieldOrigin(shot);
        // A message may hide the field's edges too, so a missing origin counts. The origin found
        // here is local and leaves origin_ alone.
        return !origin || FieldView(shot, *origin).ArenaShare() < kMessageShown;
    });
}

bool WestonTest::WaitForCells(Rgb colour, bool above) {
    return WaitUntil(kReactionTimeout, [&] {
        const Screenshot shot = Shot();
        // Rows count downwards, so above means a smaller y. Cells on row 30 itself prove no turn
        // and count for neither side.
        for (const Point& cell : FieldView(shot, origin_).CellsOf(colour))
            if (above ? cell.y < kStartRow : cell.y > kStartRow) return true;
        return false;
    });
}

bool WestonTest::WaitForSnakeMoving() {
    std::optional<int> first;
    return WaitUntil(kReactionTimeout, [&] {
        const Screenshot shot = Shot();
        const std::optional<int> head = FieldView(shot, origin_).LeftmostInRow(kStartRow, kSnake1Colour);
        // Keeps the first column seen and waits for a different one, so movement either way
        // counts: 40 then 39, or 40 then 41.
        if (head && !first) first = head;
        return head && first && *head != *first;
    });
}

bool WestonTest::WaitForWireframeArena() {
    // The outlines of the walls alone give thousands of wall pixels; the start
    // picture and the messages hardly any.
    constexpr int kWallOutlinePixels = 2000;
    return WaitUntil(kReactionTimeout, [&] {
        const Screenshot shot = Shot();
        // While the flat field can still be found, the wireframe view is not up.
        if (FindFieldOrigin(shot)) return false;
        int wall = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.At(x, y) == kWallColour) ++wall;
        return wall >= kWallOutlinePixels;
    });
}

bool WestonTest::WaitForScreenChange(const Screenshot& shot, int pixels, std::chrono::milliseconds timeout) {
    return WaitUntil(timeout, [&] { return ChangedPixels(Shot(), shot) >= pixels; });
}

// The strict counterpart of WaitForScreenChange: for one picture and the same pixel count, exactly
// one of the two conditions holds.
bool WestonTest::WaitForScreenLike(const Screenshot& shot, int pixels) {
    return WaitUntil(kReactionTimeout, [&] { return ChangedPixels(Shot(), shot) < pixels; });
}

Screenshot WestonTest::WaitForStillScreen(const Screenshot& desktop) {
    Screenshot last = desktop;
    WaitUntil(kReactionTimeout, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Screenshot now = Shot();
        // Two equal pictures 200 ms apart are not enough: before the game draws, the bare desktop
        // is still as well, so the picture must also differ from it.
        const bool still = ChangedPixels(now, last) == 0 && ChangedPixels(now, desktop) > 0;
        last = std::move(now);
        return still;
    });
    // After a timeout this is simply the latest picture, still or not.
    return last;
}

bool WestonTest::ShowsOnX11(const std::string& title) {
    return FindWindowByTitle(xwayland(), title, game_->pid()) != None;
}

bool WestonTest::StartNatively() {
    // Up to 20 rounds, each waiting at most 500 ms for the arena. No focus is checked first, so
    // keys that reached no window are simply pressed again.
    for (int round = 0; round < 20; ++round) {
        Press(XK_F2);
        Press(XK_F3);
        if (WaitForArena(std::chrono::milliseconds(500))) return true;
    }
    return false;
}

void WestonTest::SteerPlayer2(const char* up, const char* down) {
    for (const bool turnUp : {true, false}) {
        SCOPED_TRACE(turnUp ? "up" : "down");
        Press(XK_F2, {XK_Shift_L});
        ASSERT_TRUE(WaitForMessage()) << "Shift+F2 brought up no level message";
        // The turn is pressed while the message is up, before F3 starts the level, so player 2
        // leaves row 30 from the start.
        PressAt(turnUp ? up : down);
        Press(XK_F3);
        // A failed ASSERT returns from this helper only; the calling test goes on unless it checks
        // for the failure.
        ASSERT_TRUE(WaitForArena()) << "F3 did not start the level";
        EXPECT_TRUE(WaitForCells(kSnake2Colour, turnUp)) << "player 2 did not turn";
    }
}
