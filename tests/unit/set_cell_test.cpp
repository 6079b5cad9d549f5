// SetCell stores the code and paints the cell at once, in the right colour and
// place, leaving the grid strip; food moves the digit instead of painting.
#include <gtest/gtest.h>

#include "fake_window.h"

namespace {

// The tests call SetCell directly, with no Game and no load, and compare two records of each call:
// the code kept in the engine's Board and what the FakeWindow noted of the painting or of the food
// digit. The fixture sets the cell size by hand, since every rectangle and digit position is
// worked out from it. The window is declared before the engine because the engine's constructor
// takes it.
class SetCellTest : public ::testing::Test {
  protected:
    SetCellTest() {
        engine.CellWidth = 100;
        engine.CellHeight = 100;
    }
    FakeWindow window;
    SnakeEngine engine{window};
};

TEST_F(SetCellTest, EachCodeIsStoredAndPaintedInItsColour) {
    struct Case {
        std::int16_t code;
        Rgb colour;
    } cases[] = {{CellEmpty, kEmptyColour},   {CellWall, kWallColour}, {CellSnake1, kSnake1Colour},
                 {CellSnake2, kSnake2Colour}, {7, kEmptyColour},       {-3, kEmptyColour}};
    int x = 2;
    for (const Case& c : cases) {
        engine.SetCell(x, 5, c.code);
        EXPECT_EQ(engine.Board.at(x, 5), c.code);
        EXPECT_TRUE(window.Cell(x, 5).Filled(c.colour)) << "code " << c.code;
        ++x;
    }
    EXPECT_EQ(window.misplacedRects, 0);
}

// The one test that holds the arena's colours to their RGB values: every other
// test takes them from the game's table, so a changed colour fails here alone.
TEST(ArenaColours, AreTheClassicPalettesRgbValues) {
    EXPECT_EQ(kEmptyColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(kWallColour, (Rgb{128, 0, 0}));
    EXPECT_EQ(kSnake1Colour, (Rgb{255, 255, 0}));
    EXPECT_EQ(kSnake2Colour, (Rgb{255, 0, 255}));
}

// The rectangle follows the engine's cell size: cells of 120 x 90 twips show any mix-up
// of width and height, or a size taken for granted.
TEST(SetCellRectangles, RectangleStopsFifteenTwipsShortOfTheNextCell) {
    struct Case {
        int cellWidth, cellHeight, x, y, x1, y1, x2, y2;
    } cases[] = {
        {100, 100, 2, 3, 100, 200, 185, 285},
        {100, 100, 1, 1, 0, 0, 85, 85},
        {100, 100, 80, 60, 7900, 5900, 7985, 5985},
        {120, 90, 2, 3, 120, 180, 225, 255},
        {120, 90, 1, 1, 0, 0, 105, 75},
        {120, 90, 80, 60, 9480, 5310, 9585, 5385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cellWidth) + " x " + std::to_string(c.cellHeight) + ", cell " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        FakeWindow window(c.cellWidth, c.cellHeight);
        SnakeEngine engine(window);
        engine.CellWidth = static_cast<std::int16_t>(c.cellWidth);
        engine.CellHeight = static_cast<std::int16_t>(c.cellHeight);
        engine.SetCell(c.x, c.y, CellWall);
        EXPECT_EQ(window.lastRect.x1, c.x1);
        EXPECT_EQ(window.lastRect.y1, c.y1);
        EXPECT_EQ(window.lastRect.x2, c.x2);
        EXPECT_EQ(window.lastRect.y2, c.y2);
        EXPECT_TRUE(window.lastRect.filled);
        EXPECT_TRUE(window.Cell(c.x, c.y).Filled(kWallColour));
        EXPECT_EQ(window.misplacedRects, 0);
    }
}

TEST_F(SetCellTest, FoodMovesTheDigitAndPaintsNothing) {
    engine.SetCell(3, 2, CellEmpty);
    const int calls = window.drawCalls;
    engine.FoodCount = 7;
    engine.SetCell(3, 2, CellFood);
    EXPECT_EQ(engine.Board.at(3, 2), CellFood);
    EXPECT_EQ(window.drawCalls, calls);
    EXPECT_TRUE(window.Cell(3, 2).Filled(kEmptyColour));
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
    EXPECT_EQ(window.Cell(10, 10).border, kEmptyColour);
    EXPECT_EQ(window.Cell(10, 10).interior, kSnake1Colour);
    EXPECT_FALSE(window.lastRect.filled);
}

TEST_F(SetCellTest, CellsOffTheBoardChangeAndPaintNothing) {
    const int calls = window.drawCalls;
    // The points step just past each of the four edges, then far out to a negative column and to
    // the largest 16-bit row.
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {81, 1}, {1, 61}, {-5, 30}, {30, 32767}};
    for (auto [x, y] : outside) {
        engine.SetCell(x, y, CellWall);
        engine.SetCell(x, y, CellFood);
    }
    EXPECT_EQ(window.drawCalls, calls);
    // No food was placed, so the caption must still be the 1 the window started with.
    EXPECT_EQ(window.numberCaption, "1");
    for (int y = 1; y <= BoardRows; ++y)
        for (int x = 1; x <= BoardColumns; ++x) ASSERT_EQ(engine.Board.at(x, y), CellEmpty);
}

}  // namespace
