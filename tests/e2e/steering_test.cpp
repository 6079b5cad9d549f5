// Steering player 1 with the default arrow keys: the snake runs left from its
// start cell, Up turns it, and running into the top wall costs a life, which
// brings the level message back over the play field.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/game_fixture.h"

using SteeringTest = GameTest;

namespace {

int TopRow(const std::vector<Point>& cells) {
    int top = kRows;
    for (const Point& cell : cells) top = std::min(top, cell.y);
    return top;
}

}  // namespace

TEST_F(SteeringTest, UpTurnsTheSnakeAndTheTopWallEndsTheRun) {
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";

    const std::vector<int> heads = WatchHeadMovingLeft(30, kSnake1Colour, 3);
    ASSERT_EQ(heads.size(), 3u) << "the snake's head did not move along row 30";
    EXPECT_TRUE(std::is_sorted(heads.rbegin(), heads.rend())) << "the head did not move left";
    EXPECT_LE(heads.front(), 30);

    Press(XK_Up);
    ASSERT_TRUE(WaitForCellsAbove(30, kSnake1Colour, shot)) << "Up did not turn the snake";
    const std::vector<Point> above = [&] {
        std::vector<Point> cells = Field(shot).CellsOf(kSnake1Colour);
        cells.erase(std::remove_if(cells.begin(), cells.end(), [](const Point& c) { return c.y >= 30; }),
                    cells.end());
        return cells;
    }();
    ASSERT_FALSE(above.empty());
    for (const Point& cell : above)
        EXPECT_EQ(cell.x, above.front().x) << "the snake left its column going up";
    EXPECT_LE(above.front().x, heads.back()) << "the snake turned up right of where it had been";

    // Up the column to the wall: the last arena picture seen shows the head near the top.
    int topSeen = TopRow(above);
    const bool crashed = WaitForGame([&] {
        shot = Shot();
        const FieldView field = Field(shot);
        if (field.ShowsMessage()) return true;
        topSeen = std::min(topSeen, TopRow(field.CellsOf(kSnake1Colour)));
        return false;
    });
    ASSERT_TRUE(crashed) << "the level message did not come back; the head was last seen on row " << topSeen;
    EXPECT_LE(topSeen, 10) << "the run ended before the snake came near the top wall";
}
