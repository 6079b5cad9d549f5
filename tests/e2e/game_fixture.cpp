// A fresh game per test on the shared test X server.
#include "tests/e2e/game_fixture.h"

#include <X11/extensions/XTest.h>

#include "tests/e2e/key_input.h"
#include "tests/e2e/test_environment.h"
#include "tests/e2e/window_finder.h"
#include "zv_product.h"

const char* const kMainTitle = ZV_WINDOW_TITLE;

void GameTest::SetUp() {
    game_ = std::make_unique<GameProcess>(GameBinary());
    // The pointer stays off the game's windows, so no hover or click can interfere.
    XTestFakeMotionEvent(display(), -1, WidthOfScreen(DefaultScreenOfDisplay(display())) - 1,
                         HeightOfScreen(DefaultScreenOfDisplay(display())) - 1, CurrentTime);
    mainWindow_ = WaitForWindow(kMainTitle);
    ASSERT_NE(mainWindow_, None) << "the main window \"" << kMainTitle << "\" did not appear"
                                 << (game_->Running() ? "" : "; the game has ended");
    Focus(mainWindow_);
}

void GameTest::TearDown() {
    if (mainWindow_ != None) {
        EXPECT_TRUE(game_->Running()) << "the game ended during the test";
    }
    game_.reset();
}

Display* GameTest::display() const {
    return TestDisplay();
}

void GameTest::Press(KeySym key, std::initializer_list<KeySym> modifiers) {
    PressKey(display(), key, modifiers);
}

void GameTest::PressTimes(KeySym key, int count) {
    PressKeyTimes(display(), key, count);
}

void GameTest::Focus(Window window) {
    XSetInputFocus(display(), window, RevertToParent, CurrentTime);
    XSync(display(), False);
}

Screenshot GameTest::Shot() const {
    return TakeScreenshot(display(), mainWindow_);
}

bool GameTest::WaitToSee(const std::function<Sight()>& look) {
    // A game that has ended will show nothing more: no need to wait for the deadline.
    return ::WaitToSee(kReactionTimeout, [&] { return game_->Running() ? look() : Sight::Never; });
}

bool GameTest::WaitForGame(const std::function<bool()>& condition) {
    return WaitToSee([&] { return condition() ? Sight::Seen : Sight::NotYet; });
}

Sight GameTest::SnakesShow(const Screenshot& shot, bool shown) const {
    if (shown) return Sight::Seen;
    return Field(shot).ShowsMessage() ? Sight::Never : Sight::NotYet;
}

Window GameTest::WaitForWindow(const std::string& title) {
    Window found = None;
    WaitForGame([&] { return (found = FindWindowByTitle(display(), title, game_->pid())) != None; });
    return found;
}

bool GameTest::Shows(const std::string& title) {
    return FindWindowByTitle(display(), title, game_->pid()) != None;
}

bool GameTest::WaitForFocus(Window window) {
    // Under Wine the keys go to the window Windows made active, whatever has the
    // X focus; Wine moves the X focus after it by itself, but can lose a race
    // with the focus the test gave the main window a moment before. Give it to
    // the window, as a click on it would.
    if (WindowsProgram()) Focus(window);
    return WaitForGame([&] {
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus(display(), &focus, &revertTo);
        return focus == window;
    });
}

::testing::AssertionResult GameTest::OpenFromMenu(KeySym menu, KeySym item, const std::string& title) {
    Press(menu, {XK_Alt_L});
    Press(item);
    const Window window = WaitForWindow(title);
    if (window == None)
        return ::testing::AssertionFailure() << "the menu keys did not open \"" << title << "\"";
    if (!WaitForFocus(window))
        return ::testing::AssertionFailure() << "\"" << title << "\" did not take the keyboard focus";
    return ::testing::AssertionSuccess();
}

bool GameTest::WaitForWindowGone(const std::string& title) {
    return WaitForGame([&] { return !Shows(title); });
}

bool GameTest::WaitForArena(Screenshot& shot) {
    // A picture read while the game repaints the field after a message can be
    // torn: the field's right part new, its left still the message, so that the
    // first wall cell seen lies far right of the field's corner. The same corner
    // in two pictures running is the field's.
    std::optional<Point> before;
    return WaitForGame([&] {
        shot = Shot();
        const std::optional<Point> origin = FindFieldOrigin(shot);
        const bool steady = origin && before && origin->x == before->x && origin->y == before->y;
        before = origin;
        if (!steady) return false;
        origin_ = *origin;
        return Field(shot).ShowsArena();
    });
}

bool GameTest::StartGame(Screenshot& shot, bool twoPlayers) {
    if (twoPlayers)
        Press(XK_F2, {XK_Shift_L});
    else
        Press(XK_F2);
    Press(XK_F3);
    return WaitForArena(shot);
}

std::vector<int> GameTest::WatchHeadMovingLeft(int y, Rgb colour, int count) {
    std::vector<int> heads;
    WaitToSee([&] {
        const Screenshot shot = Shot();
        const std::optional<int> head = Field(shot).LeftmostInRow(y, colour);
        if (head && (heads.empty() || *head != heads.back())) heads.push_back(*head);
        return SnakesShow(shot, int(heads.size()) >= count);
    });
    return heads;
}

bool GameTest::WaitForCellsAbove(int y, Rgb colour, Screenshot& shot) {
    return WaitToSee([&] {
        shot = Shot();
        bool above = false;
        for (const Point& cell : Field(shot).CellsOf(colour)) above = above || cell.y < y;
        return SnakesShow(shot, above);
    });
}
