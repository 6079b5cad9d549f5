// Building a level: the walled box, every layout's walls and start cells, the
// lives panels, the level message, and the end of a game at a level start.
#include <gtest/gtest.h>

#include <functional>

#include "fake_window.h"
#include "game.h"
#include "game_state.h"
#include "message_texts.h"

namespace {

// Both ends count, so the ranges in the layouts below name the first and the last wall cell.
bool Between(int v, int a, int b) {
    return v >= a && v <= b;
}
bool Even(int v) {
    return v % 2 == 0;
}

// Each layout's inner walls, written out from the level table in words.
struct Layout {
    // Tells whether a cell belongs to an inner wall. The border is left out, since every level has
    // it and Border answers for it.
    std::function<bool(int, int)> wall;
    // Start cell and heading of player 1, then of player 2, in the order of the initialisers
    // below.
    int x1, y1, dx1, dy1, x2, y2, dx2, dy2;
};

// The layout of level 10 and of every number outside 1 to 9. Its walls are dotted: four columns
// fill the even rows and the three between them the odd rows, so each wall cell has a gap above
// and below it.
const Layout kLast{[](int x, int y) {
                       return ((x == 10 || x == 30 || x == 50 || x == 70) && Even(y) && Between(y, 2, 58)) ||
                              ((x == 20 || x == 40 || x == 60) && !Even(y) && Between(y, 3, 59));
                   },
                   65,
                   7,
                   0,
                   1,
                   15,
                   53,
                   0,
                   -1};

// Level n is entry n - 1, so the order of the entries matters. The array is static, which keeps
// the returned reference valid after the call.
const Layout& LayoutFor(int level) {
    static const Layout layouts[] = {
        {[](int, int) { return false; }, 30, 30, -1, 0, 50, 30, 1, 0},
        {[](int x, int y) { return y == 30 && Between(x, 20, 60); }, 30, 40, -1, 0, 50, 20, 1, 0},
        {[](int x, int y) { return (x == 20 || x == 60) && Between(y, 10, 50); }, 25, 30, 0, -1, 55, 30, 0,
         1},
        {[](int x, int y) {
             // Four arms, one from each side of the box: down column 20, up column 60, right along
             // row 40 and left along row 20.
             return (x == 20 && Between(y, 1, 30)) || (x == 60 && Between(y, 30, 59)) ||
                    (y == 40 && Between(x, 1, 40)) || (y == 20 && Between(x, 40, 79));
         },
         60, 10, -1, 0, 20, 50, 1, 0},
        {[](int x, int y) {
             // A rectangle open at its corners: the columns stop at rows 13 and 47, three short of
             // the rows 10 and 50 that close it.
             return ((x == 20 || x == 60) && Between(y, 13, 47)) ||
                    ((y == 10 || y == 50) && Between(x, 23, 57));
         },
         50, 25, 0, -1, 30, 25, 0, 1},
        {[](int x, int y) {
             // Seven columns, each broken by the same gap at rows 22 to 38, the only way across.
             return x % 10 == 0 && Between(x, 10, 70) && (Between(y, 2, 21) || Between(y, 39, 59));
         },
         65, 10, 0, 1, 15, 50, 0, -1},
        {[](int x, int y) {
             // Two parallel diagonals: the first runs from (5, 8) to (49, 52), the second from
             // (33, 8) to (77, 52).
             return (Between(x, 5, 49) && y == x + 3) || (Between(x, 33, 77) && y == x - 25);
         },
         75, 40, 0, -1, 5, 20, 0, 1},
        {[](int x, int y) { return x == 40 && Even(y) && Between(y, 2, 58); }, 65, 10, 0, 1, 15, 50, 0, -1},
        {[](int x, int y) {
             // Columns hang from the top and rise from the bottom in turn, leaving the way round
             // at rows 46 to 59 and then at rows 2 to 14.
             return ((x == 10 || x == 30 || x == 50 || x == 70) && Between(y, 1, 45)) ||
                    ((x == 20 || x == 40 || x == 60) && Between(y, 15, 59));
         },
         65, 7, 0, 1, 15, 53, 0, -1},
    };
    return level >= 1 && level <= 9 ? layouts[level - 1] : kLast;
}

// The board is 80 cells wide and 60 high, counted from 1, so there is no column or row 0.
bool Border(int x, int y) {
    return x == 1 || x == 80 || y == 1 || y == 60;
}

class LevelBuilderTest : public ::testing::Test {
  protected:
    // 8000 by 6000 over 80 by 60 cells makes each cell 100 units square.
    LevelBuilderTest() { game.load(8000, 6000); }
    // The level has to be set before the click, because the click starts the game and builds that
    // level at once. It can be called again on the same fixture to begin another game.
    void StartGame(int players, int level) {
        game.engine.InitialLevel = static_cast<std::int16_t>(level);
        players == 1 ? game.P1_Game_Click() : game.P2_Game_Click();
    }
    FakeWindow window;
    Game game{window};
    // Refers to the engine inside game, so it must stay below game.
    SnakeEngine& engine = game.engine;
};

// Played with two players so that both start cells are on the board. Levels 10 and up, 0 and -1
// share the last layout, yet the title still shows the number asked for.
TEST_F(LevelBuilderTest, EveryLevelHasItsWallsStartCellsAndDirections) {
    for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, -1, 32767}) {
        SCOPED_TRACE("level " + std::to_string(level));
        StartGame(2, level);
        const Layout& layout = LayoutFor(level);
        const Player& one = engine.player(1);
        const Player& two = engine.player(2);
        for (int y = 1; y <= 60; ++y) {
            for (int x = 1; x <= 80; ++x) {
                std::int16_t expected = Border(x, y) || layout.wall(x, y) ? CellWall : CellEmpty;
                // Set after the walls, since the snakes' heads already stand on their start cells
                // when the level message appears.
                if (x == layout.x1 && y == layout.y1) expected = CellSnake1;
                if (x == layout.x2 && y == layout.y2) expected = CellSnake2;
                // An ASSERT leaves the test at the first wrong cell, where an EXPECT could report
                // up to 4800 of them for one level.
                ASSERT_EQ(engine.Board.at(x, y), expected) << "cell " << x << "," << y;
            }
        }
        EXPECT_EQ((std::vector<int>{one.X, one.Y, one.DX, one.DY}),
                  (std::vector<int>{layout.x1, layout.y1, layout.dx1, layout.dy1}));
        EXPECT_EQ((std::vector<int>{two.X, two.Y, two.DX, two.DY}),
                  (std::vector<int>{layout.x2, layout.y2, layout.dx2, layout.dy2}));
        EXPECT_EQ(window.pauseCaption, LevelTitle(level));
        EXPECT_EQ(StateOf(window), GameState::LevelMessage);
    }
}

TEST_F(LevelBuilderTest, DiagonalsOfLevelSevenRunFromCornerToCorner) {
    StartGame(1, 7);
    for (auto [x, y] : {std::pair{5, 8}, {49, 52}, {33, 8}, {77, 52}})
        EXPECT_EQ(engine.Board.at(x, y), CellWall);
    // These two cells continue the first diagonal by one step at each end (4 + 3 = 7, 50 + 3 =
    // 53), so a wall drawn one cell too long fails.
    EXPECT_EQ(engine.Board.at(4, 7), CellEmpty);
    EXPECT_EQ(engine.Board.at(50, 53), CellEmpty);
}

TEST_F(LevelBuilderTest, APlacedSnakeShowsOnlyItsStartCell) {
    StartGame(1, 1);
    const Player& one = engine.player(1);
    EXPECT_EQ(one.Length, 2);
    EXPECT_EQ(one.TargetLength, 2);
    EXPECT_EQ(one.BodyX[1], 30);
    EXPECT_EQ(one.BodyY[1], 30);
    // The snake counts as two cells long, but its second cell has no place yet. Column and row 0
    // lie off the board and mark that.
    EXPECT_EQ(one.BodyX[2], 0);
    EXPECT_EQ(one.BodyY[2], 0);
    EXPECT_TRUE(window.Cell(30, 30).Filled(kSnake1Colour));
    EXPECT_TRUE(window.Cell(1, 1).Filled(kWallColour));
    EXPECT_TRUE(window.Cell(2, 2).Filled(kEmptyColour));
    EXPECT_EQ(window.misplacedRects, 0);
}

TEST_F(LevelBuilderTest, OnePlayerGameLeavesPlayerTwoOffTheBoardButWritesItsStart) {
    StartGame(1, 1);
    EXPECT_EQ(window.panels[1], " 5 Lives");
    EXPECT_EQ(window.panels[2], "");
    EXPECT_EQ(engine.Board.at(50, 30), CellEmpty);
    // Player 2's position and heading are written even though no cell on the board is taken.
    EXPECT_EQ(engine.player(2).X, 50);
    EXPECT_EQ(engine.player(2).DX, 1);
}

TEST_F(LevelBuilderTest, TwoPlayerGameShowsBothLivesPanels) {
    StartGame(2, 1);
    EXPECT_EQ(window.panels[1], " 5 Lives");
    EXPECT_EQ(window.panels[2], " 5 Lives");
    EXPECT_EQ(engine.Board.at(50, 30), CellSnake2);
}

// A level start writes the lives panels, or ends the game with an empty box when a
// player taking part has no lives left. The score panels keep what the last tick
// wrote (the final scores at the end of a game), except panel 4 of a one-player game,
// which is emptied: an earlier two-player game left player 2's score there.
TEST_F(LevelBuilderTest, ALevelStartWritesTheLivesPanelsOrEndsTheGameWithAnEmptyBox) {
    struct Case {
        int players, outPlayer;  // outPlayer 0: both players have lives left
        GameState state;
        const char* panels[4];
    } cases[] = {
        {1, 1, GameState::GameOver, {"", "", "120", ""}},
        {2, 1, GameState::GameOver, {"", " 3 Lives", "120", "60"}},
        {2, 2, GameState::GameOver, {" 3 Lives", "", "120", "60"}},
        {2, 0, GameState::LevelMessage, {" 3 Lives", " 3 Lives", "120", "60"}},
        {1, 2, GameState::LevelMessage, {" 3 Lives", "", "120", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, player " + std::to_string(c.outPlayer) + " out");
        StartGame(c.players, 3);
        // Set after StartGame, because a new game gives the players their starting lives.
        engine.player(1).Lives = 3;
        engine.player(2).Lives = 3;
        if (c.outPlayer != 0) engine.player(c.outPlayer).Lives = -1;
        window.interval = 1;  // as if the game was running when the crash came
        // StartGame has already left the clock stopped and the pause item checked. Undoing both
        // makes StateOf pass only if the level start sets them again itself.
        window.pauseChecked = false;
        window.panels[3] = "120";  // the score panels as a two-player game's last tick left them
        window.panels[4] = "60";
        engine.ResetArena();
        engine.StartLevel(3);
        EXPECT_EQ(StateOf(window), c.state);
        for (int panel = 1; panel <= 4; ++panel)
            EXPECT_EQ(window.panels[panel], c.panels[panel - 1]) << "panel " << panel;
        // When the game goes on, the box holds level 3's walls and the snakes, so only an ended
        // game is checked for emptiness.
        if (c.state != GameState::GameOver) continue;
        // Everything inside the border. StartGame had built level 3 here, so its walls, such as
        // (20, 10), must be gone.
        for (int y = 2; y < 60; ++y)
            for (int x = 2; x < 80; ++x) ASSERT_EQ(engine.Board.at(x, y), CellEmpty);
    }
}

TEST_F(LevelBuilderTest, OnePlayerGameIgnoresPlayerTwosLives) {
    // Set before the game begins; the last row of the table above covers the same rule at a later
    // level start.
    engine.player(2).Lives = -1;
    StartGame(1, 1);
    EXPECT_EQ(StateOf(window), GameState::LevelMessage);
}

TEST_F(LevelBuilderTest, ResetArenaPaintsOutlinesInWireframeModeAndDisablesIt) {
    // Must come before StartGame, which does the drawing that is checked here.
    window.wireFrameChecked = true;
    StartGame(1, 2);
    EXPECT_FALSE(window.wireFrameEnabled);
    EXPECT_EQ(window.Cell(5, 5).border, kEmptyColour);
    EXPECT_EQ(window.Cell(5, 5).interior, kBlack);
    // (25, 30) lies in level 2's wall, row 30 from column 20 to 60.
    EXPECT_EQ(window.Cell(25, 30).border, kWallColour);
    EXPECT_FALSE(window.lastRect.filled);
}

TEST_F(LevelBuilderTest, NumberKeepsItsPlaceAndDigitThroughARebuild) {
    StartGame(1, 1);
    engine.FoodCount = 4;
    engine.SetCell(12, 13, CellFood);
    const std::string caption = window.numberCaption;
    // Read after the food cell is set, so that the comparison covers the place and digit the
    // number had just before the rebuild.
    const int left = window.numberLeft, top = window.numberTop;
    engine.ResetArena();
    engine.StartLevel(2);
    EXPECT_EQ(window.numberCaption, caption);
    EXPECT_EQ(window.numberLeft, left);
    EXPECT_EQ(window.numberTop, top);
    // The food itself is gone after the rebuild, although its number label stays as it was.
    EXPECT_EQ(engine.FoodOnBoard, FlagFalse);
}

}  // namespace
