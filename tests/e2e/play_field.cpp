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
    return c == kEmptyBlue || c == kWallRed || c == kSnake1Yellow || c == kSnake2Magenta;
}

}  // namespace

Span CellSpan(int index) {
    return {Pixels((index - 1) * kCellTwips), Pixels(index * kCellTwips - kGridTwips)};
}

std::optional<Point> FindFieldOrigin(const Screenshot& shot) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.At(x, y) == kWallRed) return Point{x, y};
    return std::nullopt;
}

std::optional<Rgb> FieldView::Pixel(int fieldX, int fieldY) const {
    const int x = origin_.x + fieldX, y = origin_.y + fieldY;
    if (!shot_.Contains(x, y)) return std::nullopt;
    return shot_.At(x, y);
}

std::optional<Rgb> FieldView::Cell(int x, int y) const {
    // A cell holds one or two colours (its fill, perhaps part of the digit): a short list beats a map.
    struct Count {
        Rgb colour;
        int pixels;
    };
    std::vector<Count> counts;
    const Span columns = CellSpan(x), rows = CellSpan(y);
    for (int py = rows.begin; py < rows.end; ++py)
        for (int px = columns.begin; px < columns.end; ++px)
            if (const std::optional<Rgb> c = Pixel(px, py)) {
                auto it = std::find_if(counts.begin(), counts.end(),
                                       [&](const Count& n) { return n.colour == *c; });
                if (it == counts.end())
                    counts.push_back({*c, 1});
                else
                    ++it->pixels;
            }
    if (counts.empty()) return std::nullopt;
    return std::max_element(counts.begin(), counts.end(),
                            [](const Count& a, const Count& b) { return a.pixels < b.pixels; })
        ->colour;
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
