// SetCell stores the code and paints the cell at once, in the right colour and
// place, leaving the grid strip; food moves the digit instead of painting.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "ui/main/game.h"

namespace {

class SetCellTest : public ::testing::Test {
protected:
    SetCellTest() { game.Load(8000, 6000); }
    FakeWindow window;
    Game game{window};
    SnakeEngine& engine = game.engine;
};

TEST_F(SetCellTest, EachCodeIsStoredAndPaintedInItsColour) {
    struct Case {
        std::int16_t code;
        Rgb colour;
    } cases[] = {{CellEmpty, kBlue}, {CellWall, kRed},  {CellSnake1, kYellow},
                 {CellSnake2, kMagenta}, {7, kBlue}, {-3, kBlue}};
    int x = 2;
    for (const Case& c : cases) {
        engine.SetCell(x, 5, c.code);
        EXPECT_EQ(engine.Board.At(x, 5), c.code);
        EXPECT_TRUE(window.Cell(x, 5).Filled(c.colour)) << "code " << c.code;
        ++x;
    }
    EXPECT_EQ(window.misplacedRects, 0);
}

// The cell size comes from the play field: cells of 120 x 90 twips show any mix-up
// of width and height, or a size taken for granted.
TEST(SetCellRectangles, RectangleStopsFifteenTwipsShortOfTheNextCell) {
    struct Case {
        int cellWidth, cellHeight, x, y, x1, y1, x2, y2;
    } cases[] = {
        {100, 100, 2, 3, 100, 200, 185, 285},  {100, 100, 1, 1, 0, 0, 85, 85},
        {100, 100, 80, 60, 7900, 5900, 7985, 5985}, {120, 90, 2, 3, 120, 180, 225, 255},
        {120, 90, 1, 1, 0, 0, 105, 75},        {120, 90, 80, 60, 9480, 5310, 9585, 5385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cellWidth) + " x " + std::to_string(c.cellHeight) + ", cell " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        FakeWindow window(c.cellWidth, c.cellHeight);
        Game game(window);
        game.Load(c.cellWidth * BoardColumns, c.cellHeight * BoardRows);
        game.engine.SetCell(c.x, c.y, CellWall);
        EXPECT_EQ(window.lastRect.x1, c.x1);
        EXPECT_EQ(window.lastRect.y1, c.y1);
        EXPECT_EQ(window.lastRect.x2, c.x2);
        EXPECT_EQ(window.lastRect.y2, c.y2);
        EXPECT_TRUE(window.lastRect.filled);
        EXPECT_TRUE(window.Cell(c.x, c.y).Filled(kRed));
        EXPECT_EQ(window.misplacedRects, 0);
    }
}

TEST_F(SetCellTest, FoodMovesTheDigitAndPaintsNothing) {
    engine.SetCell(3, 2, CellEmpty);
    const int calls = window.drawCalls;
    engine.FoodCount = 7;
    engine.SetCell(3, 2, CellFood);
    EXPECT_EQ(engine.Board.At(3, 2), CellFood);
    EXPECT_EQ(window.drawCalls, calls);
    EXPECT_TRUE(window.Cell(3, 2).Filled(kBlue));
    EXPECT_EQ(window.numberCaption, "7");
    EXPECT_EQ(window.numberLeft, 210);
    EXPECT_EQ(window.numberTop, 50);
    // The next item takes the one digit away from the old place.
    engine.FoodCount = 8;
    engine.SetCell(40, 1, CellFood);
    EXPECT_EQ(window.numberCaption, "8");
    EXPECT_EQ(window.numberLeft, 3910);
    EXPECT_EQ(window.numberTop, -50);
}

TEST_F(SetCellTest, OutlinedPaintingKeepsTheOldFillInside) {
    engine.SetCell(10, 10, CellSnake1);
    window.wireFrameChecked = true;
    engine.SetCell(10, 10, CellEmpty);
    EXPECT_EQ(window.Cell(10, 10).border, kBlue);
    EXPECT_EQ(window.Cell(10, 10).interior, kYellow);
    EXPECT_FALSE(window.lastRect.filled);
}

TEST_F(SetCellTest, CellsOffTheBoardChangeAndPaintNothing) {
    const int calls = window.drawCalls;
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {81, 1}, {1, 61}, {-5, 30}, {30, 32767}};
    for (auto [x, y] : outside) {
        engine.SetCell(x, y, CellWall);
        engine.SetCell(x, y, CellFood);
    }
    EXPECT_EQ(window.drawCalls, calls);
    EXPECT_EQ(window.numberCaption, "1");
    for (int y = 1; y <= BoardRows; ++y)
        for (int x = 1; x <= BoardColumns; ++x) ASSERT_EQ(engine.Board.At(x, y), CellEmpty);
}

TEST(EngineDefaults, LoadSetsTheDefaultsAndLeavesTheRestAtZero) {
    FakeWindow window;
    Game game(window);
    game.Load(8000, 6000);
    const SnakeEngine& e = game.engine;
    EXPECT_EQ(e.CellWidth, 100);
    EXPECT_EQ(e.CellHeight, 100);
    EXPECT_EQ(e.TickInterval, 1);
    EXPECT_EQ(e.StartLives, 5);
    EXPECT_EQ(e.InitialLevel, 1);
    EXPECT_EQ(e.BonusLifePoints, 3000);
    EXPECT_EQ(e.PlayerCount, 0);
    EXPECT_EQ(e.CurrentLevel, 0);
    EXPECT_EQ(e.FoodCount, 0);
    EXPECT_EQ(e.FoodOnBoard, FlagFalse);
    const SteeringKeys& k = game.keys;
    const std::int16_t keys[] = {k.Key1_Up, k.Key1_Down, k.Key1_Left, k.Key1_Right,
                                 k.Key2_Up, k.Key2_Down, k.Key2_Left, k.Key2_Right};
    const std::int16_t expected[] = {38, 40, 37, 39, 87, 88, 65, 68};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(keys[i], expected[i]) << "key " << i;
    for (const Player& p : e.Players) {
        EXPECT_EQ(p.Lives, 0);
        EXPECT_EQ(p.Score, 0);
        EXPECT_EQ(p.Length, 0);
    }
    EXPECT_EQ(window.timerInterval, 0);
}

TEST(EngineDefaults, CellSizeRoundsHalvesToEven) {
    struct Case {
        int width, height;
        std::int16_t cellWidth, cellHeight;
    } cases[] = {{8000, 6000, 100, 100}, {8040, 6030, 100, 100}, {8120, 6090, 102, 102}, {7995, 5970, 100, 100}};
    for (const Case& c : cases) {
        FakeWindow window;
        Game game(window);
        game.Load(c.width, c.height);
        EXPECT_EQ(game.engine.CellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(game.engine.CellHeight, c.cellHeight) << c.height;
    }
}

}  // namespace
