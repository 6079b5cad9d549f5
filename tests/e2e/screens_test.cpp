// The game on two monitors of different scales, as a laptop with an external
// monitor has them (run_in_xvfb.sh --two-monitors, which names the scales in
// ZV_SCREEN_SCALES: A on the left, B on the right). The main window and Game
// Option, moved onto the other monitor as a user moves them, take their one size
// at its scale, with size hints to match, and back again; there the whole play
// field shows, every cell of it. Every window moved to straddle the edge between
// the monitors settles on one of them, also where the left one has the larger
// scale, and the game answers after. Without two monitors the tests are skipped.
// GoogleTest (in the fixture's header) before Xlib's macros.
// clang-format off
#include "tests/e2e/game_fixture.h"
#include <X11/Xutil.h>
// clang-format on

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/wait_until.h"
#include "tests/e2e/window_finder.h"
#include "tests/e2e/window_properties.h"

namespace {

const char* const kOptionsTitle = "Game Option";
const char* const kKeyDialogTitle = "Customize Control ...";
const char* const kAboutTitle = "About Zuppler Varduna";
const char* const kMessageTitle = "Zuppler Varduna";  // the About box's message without System Information
constexpr Rgb kFoodGreen{0, 255, 0};                  // the food item's digit

// Positions on the root window well inside each monitor, and the edge between them.
constexpr int kOnAx = 60, kOnBx = 1100, kTop = 60, kEdge = 1000;
// How long a window that has taken its size is watched for another change: a
// window flipping between the monitors changes several times in it.
constexpr std::chrono::milliseconds kQuiet{1000};

struct Scales {
    double a = 0, b = 0;
};

// "A=1;B=1.75" as the two scales; zero where one is missing.
Scales ReadScales(const char* text) {
    Scales scales;
    const std::string s = text ? text : "";
    const std::size_t a = s.find("A="), b = s.find("B=");
    if (a != std::string::npos) scales.a = std::atof(s.c_str() + a + 2);
    if (b != std::string::npos) scales.b = std::atof(s.c_str() + b + 2);
    return scales;
}

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};
std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.width << " x " << s.height;
}

Size WindowSize(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    return {attributes.width, attributes.height};
}

// The window's place on the root window, inside the window manager's frame.
struct Place {
    int x = 0, y = 0;
    Size size;
    bool operator==(const Place& o) const { return x == o.x && y == o.y && size == o.size; }
};
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.size << " at " << p.x << ", " << p.y;
}

Place WindowPlace(Display* display, Window window) {
    Place place;
    place.size = WindowSize(display, window);
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y, &child);
    return place;
}

// WM_NORMAL_HINTS: the minimum and maximum size, empty where not set.
std::pair<Size, Size> SizeHints(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) return {};
    Size minimum, maximum;
    if (hints.flags & PMinSize) minimum = {hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize) maximum = {hints.max_width, hints.max_height};
    return {minimum, maximum};
}

Size Scaled(Size logical, double scale) {
    return {int(std::lround(logical.width * scale)), int(std::lround(logical.height * scale))};
}

bool ArenaColour(Rgb c) {
    return c == kEmptyColour || c == kWallColour || c == kSnake1Colour || c == kSnake2Colour ||
           c == kFoodGreen;
}

// How many cells a line across the window crosses: runs of arena colours between grid lines.
int CellsAlong(const Screenshot& shot, int x, int y, int dx, int dy) {
    int cells = 0;
    bool inCell = false;
    for (; shot.Contains(x, y); x += dx, y += dy) {
        const bool arena = ArenaColour(shot.At(x, y));
        if (arena && !inCell) ++cells;
        inCell = arena;
    }
    return cells;
}

}  // namespace

class ScreensTest : public GameTest {
  protected:
    void SetUp() override {
        scales_ = ReadScales(std::getenv("ZV_SCREEN_SCALES"));
        if (scales_.a <= 0 || scales_.b <= 0) GTEST_SKIP() << "no two monitors on this display";
        // A window manager named for the run must be the one that moves the windows.
        if (const char* manager = std::getenv("ZV_WINDOW_MANAGER"); manager && *manager) {
            ASSERT_TRUE(WaitUntil(kReactionTimeout, [&] { return WindowManagerRuns(display()); }))
                << manager << " did not start";
        }
        GameTest::SetUp();
    }

    // Moves the window as a user drags it, then waits for the size it takes on that monitor.
    ::testing::AssertionResult MoveAndMeasure(Window window, int x, Size logical, double scale) {
        XMoveWindow(display(), window, x, kTop);
        XSync(display(), False);
        const Size wanted = Scaled(logical, scale);
        Size size;
        if (!WaitForGame([&] { return (size = WindowSize(display(), window)) == wanted; }))
            return ::testing::AssertionFailure() << "the window is " << size << ", not " << wanted;
        const std::pair<Size, Size> hints = SizeHints(display(), window);
        if (!(hints.first == wanted && hints.second == wanted))
            return ::testing::AssertionFailure()
                   << "size hints " << hints.first << " to " << hints.second << ", not " << wanted;
        return ::testing::AssertionSuccess();
    }

    // True once the window shows its size on the monitor that holds its centre,
    // with size hints to match, where `placed` says, and holds still there for a
    // while; place is where it was last seen.
    template <typename Placed>
    bool SettlesAt(Window window, Size logical, Placed placed, Place& place) {
        std::chrono::steady_clock::time_point since{};
        Place held;
        return WaitUntil(kReactionTimeout + kQuiet, [&] {
            place = WindowPlace(display(), window);
            const double scale = place.x + place.size.width / 2 < kEdge ? scales_.a : scales_.b;
            const std::pair<Size, Size> hints = SizeHints(display(), window);
            const Size wanted = Scaled(logical, scale);
            const auto now = std::chrono::steady_clock::now();
            if (!(place.size == wanted && hints.first == wanted && hints.second == wanted && placed(place)) ||
                !(place == held)) {
                held = place;
                since = now;
                return false;
            }
            return now - since >= kQuiet;
        });
    }

    // Moves the window to straddle the edge, from the monitor where it stands
    // at `from`: it must take the size of the monitor that then holds its
    // centre, moving no further than its new size needs, and keep it.
    ::testing::AssertionResult StraddleAndSettle(Window window, int from, Size logical) {
        XMoveWindow(display(), window, from, kTop);
        XSync(display(), False);
        Place place;
        // On that monitor: a window manager may keep it a little way from the place asked for.
        const auto onThatMonitor = [&](const Place& p) {
            return (p.x + p.size.width / 2 < kEdge) == (from < kEdge);
        };
        if (!SettlesAt(window, logical, onThatMonitor, place))
            return ::testing::AssertionFailure() << "at x = " << from << " the window is " << place;
        // Half-way between the places where either size puts the centre on the edge.
        const int wide = Scaled(logical, scales_.a).width, narrow = Scaled(logical, scales_.b).width;
        const int across = kEdge - (wide + narrow) / 4;
        XMoveWindow(display(), window, across, kTop);
        XSync(display(), False);
        const auto near = [&](const Place& p) {
            return std::abs(p.x - across) <= std::abs(wide - narrow) / 2 + 2;
        };
        if (!SettlesAt(window, logical, near, place))
            return ::testing::AssertionFailure()
                   << "moved to x = " << across << " the window is " << place
                   << ", not still at its size on the monitor that holds its centre";
        return ::testing::AssertionSuccess();
    }

    Scales scales_;
};

TEST_F(ScreensTest, TheMainWindowTakesItsSizeOnEachMonitorAndShowsTheWholeField) {
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";
    const Size atA = WindowSize(display(), mainWindow_);
    const Size logical = Scaled(atA, 1 / scales_.a);
    for (int x : {kOnBx, kOnAx, kOnBx}) {
        const double scale = x == kOnBx ? scales_.b : scales_.a;
        SCOPED_TRACE(x == kOnBx ? "on B" : "on A");
        ASSERT_TRUE(MoveAndMeasure(mainWindow_, x, logical, scale));
        // Along the middle of a row of cells and down the middle of a column.
        const double cell = 100 / 15.0 * scale;
        // A snake that reached the wall while the window moved waits under its
        // level message, which covers the whole field: F3 lets it go on (at most
        // once a second, so that a field still being drawn is not paused).
        auto lastF3 = std::chrono::steady_clock::now();
        EXPECT_TRUE(WaitForGame([&] {
            shot = Shot();
            const int middleRow = int(std::lround(WindowSize(display(), mainWindow_).height / 2.0));
            const int across = CellsAlong(shot, 0, middleRow, 1, 0);
            if (across == kColumns && CellsAlong(shot, int(cell * 40.5), 0, 0, 1) == kRows) return true;
            if (across == 0 && std::chrono::steady_clock::now() - lastF3 > std::chrono::seconds(1)) {
                Press(XK_F3);
                lastF3 = std::chrono::steady_clock::now();
            }
            return false;
        })) << "the field shows "
            << CellsAlong(shot, 0, shot.height() / 2, 1, 0) << " x "
            << CellsAlong(shot, int(cell * 40.5), 0, 0, 1) << " cells";
    }
}

TEST_F(ScreensTest, GameOptionTakesItsSizeOnEachMonitor) {
    ASSERT_TRUE(OpenFromMenu(XK_o, XK_g, kOptionsTitle));
    const Window options = WaitForWindow(kOptionsTitle);
    ASSERT_NE(options, None);
    const Size logical = Scaled(WindowSize(display(), options), 1 / scales_.a);
    for (int x : {kOnBx, kOnAx}) {
        SCOPED_TRACE(x == kOnBx ? "on B" : "on A");
        ASSERT_TRUE(MoveAndMeasure(options, x, logical, x == kOnBx ? scales_.b : scales_.a));
    }
}

// Each window, moved from either monitor so that it straddles the edge, settles
// on one of them and then answers: the main window, first, opens the others from
// its menus, and their close boxes close them.
TEST_F(ScreensTest, EachWindowStraddlingTheEdgeSettlesAndAnswers) {
    struct WindowCase {
        const char* title;
        KeySym menu, item;  // with Alt; 0 for the main window, which is open already
        bool message;       // the About box's message box, shown by its System Info button
    };
    const WindowCase cases[] = {
        {kMainTitle, 0, 0, false},          {kKeyDialogTitle, XK_o, XK_p, false},
        {kOptionsTitle, XK_o, XK_g, false}, {kAboutTitle, XK_h, XK_a, false},
        {kMessageTitle, XK_h, XK_a, true},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.title);
        Window window = mainWindow_;
        if (c.menu) {
            Focus(mainWindow_);
            ASSERT_TRUE(OpenFromMenu(c.menu, c.item, c.message ? kAboutTitle : c.title));
        }
        if (c.message) Press(XK_s, {XK_Alt_L});
        if (c.menu) window = WaitForWindow(c.title);
        ASSERT_NE(window, None);
        // Its size where it opened, at the scale of the monitor that holds its centre.
        const Place opened = WindowPlace(display(), window);
        const Size logical =
            Scaled(opened.size, 1 / (opened.x + opened.size.width / 2 < kEdge ? scales_.a : scales_.b));
        for (int from : {kOnAx, kOnBx}) {
            SCOPED_TRACE(from == kOnAx ? "from A" : "from B");
            ASSERT_TRUE(StraddleAndSettle(window, from, logical));
        }
        if (c.menu) {
            RequestClose(display(), window);
            EXPECT_TRUE(WaitForWindowGone(c.title)) << "the close box did not close it";
            if (c.message) {
                RequestClose(display(), WaitForWindow(kAboutTitle));
                EXPECT_TRUE(WaitForWindowGone(kAboutTitle));
            }
        }
    }
}
