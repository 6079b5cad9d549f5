// Cell geometry of the play field and colour reading per cell.
#include "tests/e2e/play_field.h"

#include <algorithm>

namespace {

constexpr int kCellTwips = 100;
constexpr int kGridTwips = 15;

// 15 twips are one pixel; the nearest pixel, halves going up (the twips are never negative here).
int Pixels(int twips) {
    return (2 * twips + 15) / 30;
}

bool IsArenaColour(Rgb c) {
    return c == kEmptyColour || c == kWallColour || c == kSnake1Colour || c == kSnake2Colour;
}

}  // namespace

Span CellSpan(int index) {
    return {Pixels((index - 1) * kCellTwips), Pixels(index * kCellTwips - kGridTwips)};
}

namespace {

// Whether a whole cell of wall red starts at (x, y): a few pixels of that red
// elsewhere (the icon in a caption that Windows draws) are not the wall.
bool WallCellAt(const Screenshot& shot, int x, int y) {
    const Span cell = CellSpan(1);
    for (int dy = cell.begin; dy < cell.end; ++dy)
        for (int dx = cell.begin; dx < cell.end; ++dx)
            if (!shot.Contains(x + dx, y + dy) || shot.At(x + dx, y + dy) != kWallColour) return false;
    return true;
}

}  // namespace

std::optional<Point> FindFieldOrigin(const Screenshot& shot) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.At(x, y) == kWallColour && WallCellAt(shot, x, y)) return Point{x, y};
    return std::nullopt;
}

std::optional<Rgb> FieldView::Pixel(int fieldX, int fieldY) const {
    const int x = origin_.x + fieldX, y = origin_.y + fieldY;
    if (!shot_.Contains(x, y)) return std::nullopt;
    return shot_.At(x, y);
}

std::optional<Rgb> FieldView::Cell(int x, int y) const {
    // Only the part of the cell inside the window counts.
    const Span columns = CellSpan(x), rows = CellSpan(y);
    const int left = std::max(origin_.x + columns.begin, 0),
              right = std::min(origin_.x + columns.end, shot_.width());
    const int top = std::max(origin_.y + rows.begin, 0),
              bottom = std::min(origin_.y + rows.end, shot_.height());
    if (left >= right || top >= bottom) return std::nullopt;
    // A cell shows its fill and perhaps part of the digit: a few colours at most.
    constexpr int kMostColours = 8;
    std::uint32_t colours[kMostColours];
    int counts[kMostColours];
    int distinct = 0;
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
            const std::uint32_t c = shot_.PackedAt(px, py);
            int i = 0;
            while (i < distinct && colours[i] != c) ++i;
            if (i == distinct) {
                if (distinct == kMostColours) continue;
                colours[i] = c;
                counts[i] = 0;
                ++distinct;
            }
            ++counts[i];
        }
    int most = 0;
    for (int i = 1; i < distinct; ++i)
        if (counts[i] > counts[most]) most = i;
    return Unpacked(colours[most]);
}

std::optional<Rgb> FieldView::GridRightOf(int x, int y) const {
    const Span rows = CellSpan(y);
    return Pixel(CellSpan(x).end, (rows.begin + rows.end) / 2);
}

std::vector<Point> FieldView::CellsOf(Rgb colour) const {
    std::vector<Point> cells;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            if (Cell(x, y) == colour) cells.push_back({x, y});
    return cells;
}

std::optional<int> FieldView::LeftmostInRow(int y, Rgb colour) const {
    for (int x = 1; x <= kColumns; ++x)
        if (Cell(x, y) == colour) return x;
    return std::nullopt;
}

double FieldView::ArenaShare() const {
    int visible = 0, arena = 0;
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            if (const std::optional<Rgb> c = Cell(x, y)) {
                ++visible;
                if (IsArenaColour(*c)) ++arena;
            }
    return visible == 0 ? 0.0 : double(arena) / visible;
}
