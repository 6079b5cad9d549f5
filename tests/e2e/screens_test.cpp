// The game on two monitors of different scales, as a laptop with an external
// monitor has them (run_in_xvfb.sh --two-monitors, which names the scales in
// ZV_SCREEN_SCALES: A on the left, B on the right). The main window and Game
// Option, moved onto the other monitor as a user moves them, take their one size
// at its scale, with size hints to match, and back again; there the whole play
// field shows, every cell of it. Without two monitors the tests are skipped.
// GoogleTest (in the fixture's header) before Xlib's macros.
// clang-format off
#include "tests/e2e/game_fixture.h"
#include <X11/Xutil.h>
// clang-format on

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/e2e/wait_until.h"

namespace {

const char* const kOptionsTitle = "Game Option";
constexpr Rgb kFoodGreen{0, 255, 0};  // the food item's digit

// Positions on the root window well inside each monitor.
constexpr int kOnAx = 60, kOnBx = 1100, kTop = 60;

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
        EXPECT_TRUE(WaitForGame([&] {
            shot = Shot();
            const int middleRow = int(std::lround(WindowSize(display(), mainWindow_).height / 2.0));
            return CellsAlong(shot, 0, middleRow, 1, 0) == kColumns &&
                   CellsAlong(shot, int(cell * 40.5), 0, 0, 1) == kRows;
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
