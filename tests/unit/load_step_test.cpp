// The main window's load step: the cell size from the play field's size in
// twips, the default steering keys and engine settings, and the rest at zero.
#include <gtest/gtest.h>

#include "fake_window.h"
#include "game.h"

namespace {

// A single load with a field of 8000 by 6000 twips is enough here: the 80 by 60 board makes both
// cell sizes exactly 100, so rounding plays no part.
TEST(LoadStep, LoadSetsTheDefaultsAndLeavesTheRestAtZero) {
    FakeWindow window;
    Game game(window);
    game.load(8000, 6000);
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
    // Virtual-key codes: the arrows up, down, left, right, then W, X, A, D. The loop runs to the
    // size of kSteeringFunctions, so this list needs an entry for each function, in the same
    // order.
    const std::int16_t expected[] = {38, 40, 37, 39, 87, 88, 65, 68};  // in function order
    for (std::size_t f = 0; f < kSteeringFunctions.size(); ++f)
        EXPECT_EQ(game.keys.*kSteeringFunctions[f].key, expected[f]) << "function " << f;
    for (const Player& p : e.Players) {
        EXPECT_EQ(p.Lives, 0);
        EXPECT_EQ(p.Score, 0);
        EXPECT_EQ(p.Length, 0);
    }
    // An interval of 0 means the timer is stopped, so loading alone starts no ticks.
    EXPECT_EQ(window.interval, 0);
}

TEST(LoadStep, CellSizeRoundsHalvesToEven) {
    // 8040 / 80 = 100.5 goes down to 100, while 8120 / 80 = 101.5 goes up to 102; rounding halves
    // up would give 101 for the first.
    struct Case {
        int width, height;
        std::int16_t cellWidth, cellHeight;
    } cases[] = {{8000, 6000, 100, 100},
                 {8040, 6030, 100, 100},
                 {8120, 6090, 102, 102},
                 {7995, 5970, 100, 100},
                 {9600, 5400, 120, 90}};
    for (const Case& c : cases) {
        FakeWindow window;
        Game game(window);
        game.load(c.width, c.height);
        EXPECT_EQ(game.engine.CellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(game.engine.CellHeight, c.cellHeight) << c.height;
    }
}

}  // namespace
