// The fake main window's picture keeping.
#include "fake_window.h"

void FakeWindow::drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
    ++drawCalls;
    lastRect = {x1, y1, x2, y2, colour, filled};
    if (recordHistory) history.push_back(lastRect);
    // Division finds the cell, then the test below demands its exact corners. With cells 100 wide,
    // x1 = 100 gives x = 2 and x2 must be 185. A rectangle that fails is counted but not painted,
    // which also keeps the picture's index in range.
    const int x = x1 / cellWidth_ + 1;
    const int y = y1 / cellHeight_ + 1;
    if (x1 != (x - 1) * cellWidth_ || y1 != (y - 1) * cellHeight_ || x2 != x * cellWidth_ - 15 ||
        y2 != y * cellHeight_ - 15 || !BoardGrid::onBoard(x, y)) {
        ++misplacedRects;
        return;
    }
    PaintedCell& cell = picture_[(y - 1) * BoardColumns + (x - 1)];
    cell.border = colour;
    if (filled) cell.interior = colour;
}

void FakeWindow::placeNumber(const std::string& caption, int left, int top) {
    numberCaption = caption;
    numberLeft = left;
    numberTop = top;
}

void FakeWindow::setPanelText(int panel, const std::string& text) {
    if (panel < 1 || panel > 4) return;
    panels[panel] = text;
    ++panelWrites[panel];
}
