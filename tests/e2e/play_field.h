// Reading the arena back from a screenshot of the main window. The play field
// is 80 x 60 cells of 100 x 100 twips; each cell is filled but for its last 15
// twips (one pixel) at the right and bottom, which stay black: the grid.
#pragma once

#include <optional>
#include <vector>

#include "tests/e2e/screenshot.h"

constexpr int kColumns = 80;
constexpr int kRows = 60;

struct Point {
    int x = 0, y = 0;
};

// Pixels [begin, end) of the cell with this 1-based column (or row) inside the play field.
struct Span {
    int begin = 0, end = 0;
};
Span CellSpan(int index);

// The play field's top-left pixel in the window: the first pixel of the top-left
// wall cell, the first pixel in reading order that starts a whole cell of wall
// red. Empty when no wall shows.
std::optional<Point> FindFieldOrigin(const Screenshot& shot);

class FieldView {
  public:
    FieldView(const Screenshot& shot, Point origin) : shot_(shot), origin_(origin) {}

    // The colour of most of the cell's pixels (the food digit may cover a few);
    // empty if the cell lies wholly outside the window.
    std::optional<Rgb> Cell(int x, int y) const;
    // The grid pixel between cell (x, y) and its right neighbour, in the cell's middle row.
    std::optional<Rgb> GridRightOf(int x, int y) const;
    // The visible cells painted in colour, row by row.
    std::vector<Point> CellsOf(Rgb colour) const;
    // The leftmost cell of row y painted in colour: a left-moving snake's head.
    std::optional<int> LeftmostInRow(int y, Rgb colour) const;
    // The share of visible cells that show an arena colour (empty, wall or a snake):
    // near 1 when the arena shows, near 0 when a picture covers it.
    double ArenaShare() const;
    // The arena shows: nearly every visible cell has an arena colour (the food
    // digit and a window's edge may spoil a few).
    bool ShowsArena() const { return ArenaShare() >= 0.9; }
    // A message covers the field: the message panel is a picture, hardly a cell
    // of it has an arena colour.
    bool ShowsMessage() const { return ArenaShare() < 0.1; }

  private:
    std::optional<Rgb> Pixel(int fieldX, int fieldY) const;

    const Screenshot& shot_;
    Point origin_;
};
