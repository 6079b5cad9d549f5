// SetCell: the one way a cell changes. It stores the code and paints the cell
// at once; a food item moves the Number label instead of painting.
#include <string>

#include "arena_colours.h"
#include "snake_engine.h"

namespace {

// The 15 twips left unpainted at the right and bottom of every cell: the grid.
constexpr int kGridTwips = 15;

// Number sits 10 twips right of the food cell's left edge and 50 twips above its top edge.
constexpr int kNumberLeftOffset = 10;
constexpr int kNumberTopOffset = -50;

Rgb cellColour(std::int16_t code) {
    switch (code) {
        case CellWall:
            return kWallColour;
        case CellSnake1:
            return kSnake1Colour;
        case CellSnake2:
            return kSnake2Colour;
        default:
            return kEmptyColour;
    }
}

}  // namespace

void SnakeEngine::SetCell(int x, int y, std::int16_t code) {
    if (!BoardGrid::onBoard(x, y)) return;
    Board.store(x, y, code);
    const int left = (x - 1) * CellWidth;
    const int top = (y - 1) * CellHeight;
    if (code == CellFood) {
        window_.placeNumber(std::to_string(FoodCount), left + kNumberLeftOffset, top + kNumberTopOffset);
        return;
    }
    window_.drawRect(left, top, x * CellWidth - kGridTwips, y * CellHeight - kGridTwips, cellColour(code),
                     !window_.isWireFrameChecked());
}
