// A two-player game: Shift+F2 puts player 2's magenta snake on the arena beside
// player 1's, at its start cell (50, 30) heading right.
#include <gtest/gtest.h>

#include "tests/e2e/game_fixture.h"

using TwoPlayerTest = GameTest;

TEST_F(TwoPlayerTest, ShiftF2AddsTheMagentaSnakeAtItsStartCell) {
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot, /*twoPlayers=*/true)) << "Shift+F2 then F3 never showed the arena";
    const FieldView field = Field(shot);

    const std::vector<Point> magenta = field.CellsOf(kSnake2Colour);
    ASSERT_FALSE(magenta.empty()) << "no magenta snake on the arena";
    // By the first screenshot the snake has run a few cells right of (50, 30).
    for (const Point& cell : magenta) {
        EXPECT_EQ(cell.y, 30) << "magenta cell off the start row at column " << cell.x;
        EXPECT_GE(cell.x, 49) << "magenta cell left of the start cell";
        EXPECT_LE(cell.x, 70) << "magenta cell far right of the start cell";
    }
    const std::optional<int> yellowHead = field.LeftmostInRow(30, kSnake1Colour);
    ASSERT_TRUE(yellowHead.has_value()) << "player 1's snake is missing";
    EXPECT_LE(*yellowHead, 30);
}
