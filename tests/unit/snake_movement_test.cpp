// MoveSnake: placement, the two-cell snake's life, growth, and a full body store.
#include <gtest/gtest.h>

#include "fake_window.h"

namespace {

class SnakeMovementTest : public ::testing::Test {
  protected:
    SnakeMovementTest() {
        engine.CellWidth = 100;
        engine.CellHeight = 100;
        snake.Length = 1;
        snake.TargetLength = 2;
    }
    int CellsOnBoard() const {
        int n = 0;
        for (int y = 1; y <= 60; ++y)
            for (int x = 1; x <= 80; ++x) n += engine.Board.at(x, y) == CellSnake1;
        return n;
    }
    FakeWindow window;
    SnakeEngine engine{window};
    Player& snake = engine.player(1);
};

TEST_F(SnakeMovementTest, ATwoCellSnakeLivesAsTheTableSays) {
    struct Step {
        int x, y;
        int length;
        std::vector<std::pair<int, int>> cells;  // on the board afterwards
        std::pair<int, int> erased;              // (0, 0) for nothing
    } steps[] = {
        {30, 30, 2, {{30, 30}}, {0, 0}},
        {29, 30, 2, {{29, 30}, {30, 30}}, {0, 0}},
        {28, 30, 2, {{28, 30}, {29, 30}}, {30, 30}},
        {27, 30, 2, {{27, 30}, {28, 30}}, {29, 30}},
    };
    for (const Step& s : steps) {
        engine.MoveSnake(snake, s.x, s.y, CellSnake1);
        SCOPED_TRACE("head " + std::to_string(s.x));
        EXPECT_EQ(snake.X, s.x);
        EXPECT_EQ(snake.Y, s.y);
        EXPECT_EQ(snake.BodyX[1], s.x);
        EXPECT_EQ(snake.Length, s.length);
        EXPECT_EQ(CellsOnBoard(), int(s.cells.size()));
        for (auto [x, y] : s.cells) EXPECT_TRUE(window.Cell(x, y).Filled(kSnake1Colour));
        if (s.erased.first != 0) {
            EXPECT_EQ(engine.Board.at(s.erased.first, s.erased.second), CellEmpty);
            EXPECT_TRUE(window.Cell(s.erased.first, s.erased.second).Filled(kEmptyColour));
        }
    }
    // The entry that took the erased cell is cleared.
    EXPECT_EQ(snake.BodyX[3], 0);
    EXPECT_EQ(snake.BodyY[3], 0);
    EXPECT_EQ(snake.BodyX[2], 28);
}

TEST_F(SnakeMovementTest, PlacementKeepsEntryTwoEmpty) {
    engine.MoveSnake(snake, 30, 30, CellSnake1);
    EXPECT_EQ(snake.Length, 2);
    EXPECT_EQ(snake.BodyX[1], 30);
    EXPECT_EQ(snake.BodyY[1], 30);
    EXPECT_EQ(snake.BodyX[2], 0);
    EXPECT_EQ(snake.BodyY[2], 0);
}

TEST_F(SnakeMovementTest, ARaisedTargetGrowsTheSnakeWithoutErasing) {
    engine.MoveSnake(snake, 30, 30, CellSnake1);
    engine.MoveSnake(snake, 31, 30, CellSnake1);
    snake.TargetLength = 5;
    for (int x = 32; x <= 34; ++x) engine.MoveSnake(snake, x, 30, CellSnake1);
    EXPECT_EQ(snake.Length, 5);
    EXPECT_EQ(CellsOnBoard(), 5);
    engine.MoveSnake(snake, 35, 30, CellSnake1);
    EXPECT_EQ(snake.Length, 5);
    EXPECT_EQ(CellsOnBoard(), 5);
    EXPECT_EQ(engine.Board.at(30, 30), CellEmpty);
    EXPECT_EQ(engine.Board.at(31, 30), CellSnake1);
}

// A full body store keeps 1000 cells: the oldest leaves the board and nothing
// is written outside entries 1 to 1000. The sanitizer build cannot see a stray
// write that stays inside the players' array, so slot 0 must stay empty and
// player 2's record, next in memory, must keep the values it was given.
TEST_F(SnakeMovementTest, AFullSnakeKeepsItsThousandCells) {
    Player& two = engine.player(2);
    two.X = two.Y = two.DX = two.DY = two.Length = two.TargetLength = two.Lives = 7;
    two.BodyX.fill(7);
    two.BodyY.fill(7);
    snake.TargetLength = BodyCapacity;
    // Walk a serpentine over rows 2 to 59 so every head is a fresh cell.
    std::vector<std::pair<int, int>> path;
    for (int y = 2; y <= 59; ++y)
        for (int i = 0; i < 78; ++i) path.push_back({y % 2 == 0 ? 2 + i : 79 - i, y});
    for (std::size_t i = 0; i < 1100; ++i) engine.MoveSnake(snake, path[i].first, path[i].second, CellSnake1);
    EXPECT_EQ(snake.Length, BodyCapacity);
    EXPECT_EQ(CellsOnBoard(), BodyCapacity);
    EXPECT_EQ(snake.BodyX[1], path[1099].first);
    EXPECT_EQ(snake.BodyX[BodyCapacity], path[100].first);
    EXPECT_EQ(snake.BodyY[BodyCapacity], path[100].second);
    EXPECT_EQ(engine.Board.at(path[99].first, path[99].second), CellEmpty);
    EXPECT_EQ(snake.BodyX[0], 0);
    EXPECT_EQ(snake.BodyY[0], 0);
    EXPECT_EQ((std::vector<int>{two.X, two.Y, two.DX, two.DY, two.Length, two.TargetLength, two.Lives}),
              (std::vector<int>(7, 7)));
    for (int i = 0; i <= BodyCapacity; ++i) {
        ASSERT_EQ(two.BodyX[i], 7) << "entry " << i;
        ASSERT_EQ(two.BodyY[i], 7) << "entry " << i;
    }
}

}  // namespace
