// The arena of a new one-player game as the screen shows it: the wall border,
// empty cells, the grid between them and player 1's snake on its start row.
#include <gtest/gtest.h>

#include "tests/e2e/game_fixture.h"

using ArenaTest = GameTest;

TEST_F(ArenaTest, ShowsWallsEmptyCellsGridAndTheSnake) {
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";
    const FieldView field = Field(shot);

    // Column 80 is only partly inside the window: the play field is 2 pixels wider than it.
    struct Expected {
        Point cell;
        Rgb colour;
        const char* what;
    };
    const Expected cells[] = {
        {{1, 1}, kWallColour, "top-left corner"}, {{1, 30}, kWallColour, "left wall"},
        {{40, 1}, kWallColour, "top wall"},       {{40, 60}, kWallColour, "bottom wall"},
        {{80, 30}, kWallColour, "right wall"},    {{10, 10}, kEmptyColour, "empty cell"},
        {{60, 45}, kEmptyColour, "empty cell"},   {{2, 2}, kEmptyColour, "empty cell inside the corner"},
    };
    for (const Expected& e : cells)
        EXPECT_EQ(field.Cell(e.cell.x, e.cell.y), e.colour)
            << e.what << " (" << e.cell.x << ", " << e.cell.y << ")";

    EXPECT_EQ(field.GridRightOf(10, 10), kGridBlack) << "grid line between (10, 10) and (11, 10)";
    EXPECT_EQ(field.GridRightOf(1, 30), kGridBlack) << "grid line between the wall and the field";

    // The snake starts at (30, 30) heading left; by the first screenshot it has moved a little.
    const std::optional<int> head = field.LeftmostInRow(30, kSnake1Colour);
    ASSERT_TRUE(head.has_value()) << "no yellow cell on row 30";
    EXPECT_GE(*head, 10);
    EXPECT_LE(*head, 30);
    for (const Point& cell : field.CellsOf(kSnake1Colour)) {
        EXPECT_EQ(cell.y, 30) << "yellow cell off the start row at column " << cell.x;
        EXPECT_LE(cell.x, 30) << "yellow cell right of the start cell on row " << cell.y;
    }
    EXPECT_TRUE(field.CellsOf(kSnake2Colour).empty()) << "player 2 is not in a one-player game";
}
