// The fixture of every end-to-end test: a fresh game per test, its main window
// found and given the keyboard focus, and the few moves every test makes
// (keys, screenshots, waiting for windows and for the arena).
#pragma once

// GoogleTest before Xlib: Xlib's macros None and Bool would break GoogleTest's own names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
// clang-format on

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/game_process.h"
#include "tests/e2e/play_field.h"
#include "tests/e2e/screenshot.h"
#include "tests/e2e/wait_until.h"

extern const char* const kMainTitle;

// How long a test waits for the game to react before it fails: generous, since
// a loaded machine only makes the wait longer while a working game always gets there.
constexpr std::chrono::seconds kReactionTimeout{10};

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Display* display() const;
    void Press(KeySym key, std::initializer_list<KeySym> modifiers = {});
    void PressTimes(KeySym key, int count);
    // Gives window the keyboard focus, as a click on it would under a window manager.
    void Focus(Window window);
    Screenshot Shot() const;

    // Waits up to kReactionTimeout until look() says Seen; false at once when it
    // says Never or the game has ended.
    bool WaitToSee(const std::function<Sight()>& look);
    // Waits up to kReactionTimeout until condition() holds; false at once when the game has ended.
    bool WaitForGame(const std::function<bool()>& condition);
    // What shot says of a wait for the moving snakes to show something: Never
    // once a message covers the play field (a snake crashed, or the game is
    // over), since nothing moves under a message until F3.
    Sight SnakesShow(const Screenshot& shot, bool shown) const;

    // The game's viewable window with this title, None if it has not appeared in time.
    Window WaitForWindow(const std::string& title);
    // Whether the game shows a viewable window with this title right now.
    bool Shows(const std::string& title);
    // True once window has the keyboard focus. A window the game opens takes it
    // itself, but only some time after it shows: keys sent before then go elsewhere.
    bool WaitForFocus(Window window);
    // Alt+menu, then item: opens the window with this title from the menu bar and
    // waits until it shows and has the keyboard focus.
    ::testing::AssertionResult OpenFromMenu(KeySym menu, KeySym item, const std::string& title);
    // True once the game has no viewable window with this title.
    bool WaitForWindowGone(const std::string& title);

    // Waits until the play field shows the arena (not a picture over it) in two
    // pictures running, fills shot with the second and remembers where the
    // field lies. False on timeout.
    bool WaitForArena(Screenshot& shot);
    // F2 (Shift+F2 for two players) then F3, and waits for the arena: the game runs.
    // shot is the first screenshot that shows it.
    bool StartGame(Screenshot& shot, bool twoPlayers = false);
    // The play field of a screenshot, at the place WaitForArena found.
    FieldView Field(const Screenshot& shot) const { return FieldView(shot, origin_); }

    // Watches a snake moving left along row y: the successive columns of its head
    // (the leftmost cell of colour on the row), until count different ones were seen
    // or the time is up.
    std::vector<int> WatchHeadMovingLeft(int y, Rgb colour, int count);
    // Waits until cells of colour show above row y (a snake turned up); shot is
    // the screenshot that shows them. False on timeout, or once a message covers the field.
    bool WaitForCellsAbove(int y, Rgb colour, Screenshot& shot);

    GameProcess& game() { return *game_; }

    Window mainWindow_ = None;

  private:
    std::unique_ptr<GameProcess> game_;
    Point origin_;
};
