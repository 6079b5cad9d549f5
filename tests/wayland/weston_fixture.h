// The fixture of the Wayland tier: a fresh game per test under weston
// (run_in_weston.sh), on X11 through Xwayland or natively on Wayland. Keys go
// in through the Xvfb weston runs in, as from the keyboard; the play field is
// read from the game's X window, or, for a Wayland window, from that Xvfb's screen.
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

#include "tests/e2e/game_process.h"
#include "tests/e2e/play_field.h"
#include "tests/e2e/screenshot.h"

extern const char* const kMainTitle;

// The displays of the whole run: the Xvfb weston shows on, and Xwayland.
void InitWestonDisplays(const std::string& gameBinary);

class WestonTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // Starts the game with QT_QPA_PLATFORM set to platform, or unset where it is null.
    void StartGame(const char* platform);
    // Waits for the game's main window on Xwayland and for it to have the keyboard
    // focus; None if it did not come.
    Window WaitForMainWindowOnX11();

    // True once window has the X focus on Xwayland.
    bool WaitForXFocus(Window window);

    Display* outer() const;
    Display* xwayland() const;
    void Press(KeySym key, std::initializer_list<KeySym> modifiers = {});
    void PressTimes(KeySym key, int count);
    // Presses the key at an XKB place ("AD02" is where a US keyboard has W).
    void PressAt(const char* place, std::initializer_list<KeySym> modifiers = {});
    // Holds the key at place down, with modifiers, until shown() says what it
    // did has shown, as a person holds a key until they see it act; returns
    // what shown() said. A native menu needs it: weston grants a menu's grab only
    // for the latest key event, so a key released before the menu asks for its
    // grab closes the menu at once.
    bool HoldAtUntil(const char* place, std::initializer_list<KeySym> modifiers,
                     const std::function<bool()>& shown);

    // The game's window with this title on Xwayland, None if it has not shown in time.
    Window WaitForWindow(const std::string& title);
    bool WaitForWindowGone(const std::string& title);
    // Whether the game shows a window with this title on Xwayland right now.
    bool ShowsOnX11(const std::string& title);

    // The game's picture: its main window on X11, the screen for a Wayland window.
    Screenshot Shot() const;
    // Waits until the play field shows the arena; remembers where it lies.
    bool WaitForArena(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until a picture covers the play field (a message, or the start picture).
    bool WaitForMessage();
    // Waits until cells of colour show above (or below) the snakes' start row.
    bool WaitForCells(Rgb colour, bool above);
    // Waits until player 1's head, moving left along the start row, has been seen in two places.
    bool WaitForSnakeMoving();
    // Waits until the arena shows in Wireframe Mode: its walls drawn, none of their cells filled.
    bool WaitForWireframeArena();

    // A native game's windows show only on the screen weston draws: these wait
    // until at least (or fewer than) pixels of it differ from shot.
    bool WaitForScreenChange(const Screenshot& shot, int pixels, std::chrono::milliseconds timeout);
    bool WaitForScreenLike(const Screenshot& shot, int pixels);
    // Waits until the screen shows more than desktop and holds still; returns what it shows.
    Screenshot WaitForStillScreen(const Screenshot& desktop);

    // Starts a one-player game in a native Wayland game: keys reach its window
    // once weston has shown and activated it, so until the arena shows, each
    // round starts a new game. False if the arena never showed.
    bool StartNatively();
    // Player 2 turns up, then down, with the keys at these places, in a new
    // two-player game each time.
    void SteerPlayer2(const char* up, const char* down);

    Window mainWindow_ = None;

  private:
    std::unique_ptr<GameProcess> game_;
    Point origin_;
};
