// What the game logic needs from the main window, and nothing more.
// SnakeFrm is the real implementation; the unit tests use a fake that keeps the
// same facts in fields. Every call comes from the one event thread, inside a
// menu command, a key press or a tick.
#pragma once

#include <string>

#include "rgb.h"

class WindowPort {
  public:
    virtual ~WindowPort() = default;

    // SetCell paints one rectangle on PlayScreen. Corners are in twips from the
    // field's top-left; the rectangle covers [x1, x2) x [y1, y2), so the 15 twips
    // up to the next cell stay unpainted and show the grid. Outlined changes only
    // the rectangle's border and keeps what was painted inside it.
    virtual void drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) = 0;

    // SetCell moves the Number label onto a new food item: caption, left and top in twips.
    virtual void placeNumber(const std::string& caption, int left, int top) = 0;

    // StartLevel writes the lives panels (1 and 2) and empties panel 4 in a one-player
    // game; the tick writes the score panels (3 and 4).
    virtual void setPanelText(int panel, const std::string& text) = 0;

    // Timer1: interval in milliseconds, 0 means stopped.
    virtual int timerInterval() const = 0;
    virtual void setTimerInterval(int milliseconds) = 0;

    // The menu item Pause_Game: its check mark is the paused flag, enabled means a game is on.
    virtual bool isPauseChecked() const = 0;
    virtual void setPauseChecked(bool checked) = 0;
    virtual bool isPauseEnabled() const = 0;
    virtual void setPauseEnabled(bool enabled) = 0;

    // The menu item WireFrame: checked means outlined painting, enabled means no game is on.
    virtual bool isWireFrameChecked() const = 0;
    virtual void setWireFrameChecked(bool checked) = 0;
    virtual bool isWireFrameEnabled() const = 0;
    virtual void setWireFrameEnabled(bool enabled) = 0;

    // The message panel PauseScreen and its three labels.
    virtual void setPauseScreenVisible(bool visible) = 0;
    virtual void setPauseCaption(const std::string& text) = 0;
    virtual void setPressF3Label(const std::string& text) = 0;
    virtual void setPressF2Label(const std::string& text) = 0;

    // The start picture, hidden for good by the first new game.
    virtual void setStartScreenVisible(bool visible) = 0;
};
