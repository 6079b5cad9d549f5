// A stand-in for the main window: keeps the controls' states in fields and the
// painted play field as a grid of cells, each with the colour of its border and
// of its interior (outlined painting changes only the border).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "arena_colours.h"
#include "snake_engine.h"

// What the fake's play field shows where nothing was painted.
constexpr Rgb kBlack{0, 0, 0};

struct PaintedCell {
    Rgb border = kBlack;
    Rgb interior = kBlack;
    bool Filled(Rgb c) const { return border == c && interior == c; }
};

class FakeWindow : public WindowPort {
  public:
    // The cell size SetCell is expected to paint with.
    explicit FakeWindow(int cellWidth = 100, int cellHeight = 100)
        : cellWidth_(cellWidth), cellHeight_(cellHeight) {}

    void drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) override;
    void placeNumber(const std::string& caption, int left, int top) override;
    void setPanelText(int panel, const std::string& text) override;
    int timerInterval() const override { return interval; }
    void setTimerInterval(int ms) override { interval = ms; }
    bool isPauseChecked() const override { return pauseChecked; }
    void setPauseChecked(bool v) override { pauseChecked = v; }
    bool isPauseEnabled() const override { return pauseEnabled; }
    void setPauseEnabled(bool v) override { pauseEnabled = v; }
    bool isWireFrameChecked() const override { return wireFrameChecked; }
    void setWireFrameChecked(bool v) override { wireFrameChecked = v; }
    bool isWireFrameEnabled() const override { return wireFrameEnabled; }
    void setWireFrameEnabled(bool v) override { wireFrameEnabled = v; }
    void setPauseScreenVisible(bool v) override { pauseScreenVisible = v; }
    void setPauseCaption(const std::string& t) override { pauseCaption = t; }
    void setPressF3Label(const std::string& t) override { pressF3 = t; }
    void setPressF2Label(const std::string& t) override { pressF2 = t; }
    void setStartScreenVisible(bool v) override { startScreenVisible = v; }

    const PaintedCell& Cell(int x, int y) const { return picture_[(y - 1) * BoardColumns + (x - 1)]; }

    // The controls as the main window has them after loading.
    int interval = 0;
    bool pauseChecked = false;
    bool pauseEnabled = false;
    bool wireFrameChecked = false;
    bool wireFrameEnabled = true;
    bool pauseScreenVisible = false;
    bool startScreenVisible = true;
    std::string pauseCaption, pressF3, pressF2;
    std::array<std::string, 5> panels{};  // 1 to 4
    std::string numberCaption = "1";
    int numberLeft = 10680, numberTop = 8040;

    struct DrawnRect {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Rgb colour;
        bool filled = false;
    };
    DrawnRect lastRect;
    bool recordHistory = false;
    std::vector<DrawnRect> history;  // every rectangle, while recordHistory is set
    int drawCalls = 0;
    int misplacedRects = 0;  // rectangles that are not exactly one cell less the grid strip
    int panelWrites[5] = {};

  private:
    int cellWidth_, cellHeight_;
    std::array<PaintedCell, BoardColumns * BoardRows> picture_{};
};
