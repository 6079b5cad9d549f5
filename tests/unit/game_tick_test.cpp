// One tick of the game: its step order, food, meals, crashes and who crashes
// first when the snakes meet, bonus lives, the score panels and the latches.
#include <gtest/gtest.h>

#include <string>

#include "fake_window.h"
#include "game.h"
#include "game_state.h"
#include "message_texts.h"
#include "scripted_environment.h"

namespace {

class GameTickTest : public ::testing::Test {
  protected:
    GameTickTest() { game.load(8000, 6000); }

    // Starts a running game on level 1 (snakes at (30, 30) left and (50, 30) right).
    void Run(int players) {
        players == 1 ? game.P1_Game_Click() : game.P2_Game_Click();
        game.Pause_Game_Click();
        ASSERT_EQ(StateOf(window), GameState::Running);
    }

    // Lifts player p's snake off the board and sets it down again at (x, y), heading (dx, dy).
    void Place(int p, int x, int y, int dx, int dy) {
        Player& who = engine.player(p);
        for (int i = 1; i <= who.Length; ++i) {
            if (who.BodyX[i] != 0) engine.SetCell(who.BodyX[i], who.BodyY[i], CellEmpty);
            who.BodyX[i] = who.BodyY[i] = 0;
        }
        who.Length = 1;
        who.TargetLength = 2;
        engine.MoveSnake(who, x, y, p == 1 ? CellSnake1 : CellSnake2);
        who.DX = static_cast<std::int16_t>(dx);
        who.DY = static_cast<std::int16_t>(dy);
    }

    // A tick with a food item kept far from the action.
    void Tick() {
        if (!engine.FoodOnBoard && environment.script.empty()) environment.QueueCell(75, 55);
        game.Timer1_Timer(environment);
    }

    FakeWindow window;
    Game game{window};
    SnakeEngine& engine = game.engine;
    ScriptedEnvironment environment;
};

TEST_F(GameTickTest, StepsComeInOrderBonusPanelsSeedFoodSnakes) {
    Run(1);
    engine.player(1).Score = 3100;
    environment.QueueCell(0, 5);    // column 0: drawn again
    environment.QueueCell(7, 0);    // row 0: drawn again
    environment.QueueCell(1, 9);    // the border wall: drawn again
    environment.QueueCell(30, 30);  // the snake's head: drawn again
    environment.QueueCell(12, 34);
    game.Timer1_Timer(environment);
    EXPECT_EQ(engine.player(1).Lives, 6);
    EXPECT_EQ(window.panels[3], "100");  // the score after the deduction
    EXPECT_EQ(environment.randomizeCalls, 1);
    EXPECT_EQ(environment.lastSeed, environment.clock);
    EXPECT_EQ(environment.rndCalls, 10);
    EXPECT_EQ(environment.calls, "S" + std::string(10, 'R'));  // re-seeded before the first draw
    EXPECT_EQ(engine.Board.at(12, 34), CellFood);
    EXPECT_EQ(engine.FoodCount, 1);
    EXPECT_EQ(engine.FoodOnBoard, FlagTrue);
    EXPECT_EQ(window.numberCaption, "1");
    EXPECT_EQ(engine.player(1).X, 29);
    EXPECT_EQ(engine.Board.at(29, 30), CellSnake1);
    EXPECT_EQ(engine.Board.at(30, 30), CellSnake1);
}

TEST_F(GameTickTest, FoodPlacedInFrontOfASnakeIsEatenInTheSameTick) {
    Run(1);
    environment.QueueCell(29, 30);
    game.Timer1_Timer(environment);
    const Player& one = engine.player(1);
    EXPECT_EQ(one.Score, 20);
    EXPECT_EQ(one.TargetLength, 2 + 1 + 3);
    EXPECT_EQ(engine.FoodOnBoard, FlagFalse);
    EXPECT_EQ(engine.FoodCount, 1);
    EXPECT_EQ(engine.Board.at(29, 30), CellSnake1);
    EXPECT_TRUE(window.Cell(29, 30).Filled(kSnake1Colour));
    EXPECT_EQ(window.panels[3], "0");  // the meal shows on the next tick
    Tick();
    EXPECT_EQ(window.panels[3], "20");
}

// A meal comes before the move within a snake's step: the snake that eats grows
// in that same tick, so a snake at its full length keeps its tail cell while its
// head enters the food cell.
TEST_F(GameTickTest, ASnakeGrowsInTheTickItEats) {
    struct Case {
        int eater, other;
        std::int16_t eaterCode, otherCode;
    } cases[] = {{1, 2, CellSnake1, CellSnake2}, {2, 1, CellSnake2, CellSnake1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("player " + std::to_string(c.eater) + " eats");
        Run(2);
        Place(c.eater, 20, 20, 1, 0);
        Place(c.other, 20, 40, 1, 0);
        Tick();  // both two cells long now, at their full length, heads at column 21
        ASSERT_EQ(engine.player(c.eater).Length, engine.player(c.eater).TargetLength);
        engine.SetCell(22, 20, CellFood);
        game.Timer1_Timer(environment);
        const Player& eater = engine.player(c.eater);
        EXPECT_EQ(eater.TargetLength, 2 + engine.FoodCount + 3);
        EXPECT_EQ(eater.Length, 3);
        EXPECT_EQ(engine.Board.at(22, 20), c.eaterCode);
        EXPECT_EQ(engine.Board.at(20, 20), c.eaterCode) << "the tail cell left the snake on its meal";
        EXPECT_TRUE(window.Cell(20, 20).Filled(c.eater == 1 ? kSnake1Colour : kSnake2Colour));
        // The other snake moved on without a meal: its tail cell left it.
        EXPECT_EQ(engine.Board.at(21, 40), c.otherCode);
        EXPECT_EQ(engine.Board.at(20, 40), CellEmpty);
    }
}

TEST_F(GameTickTest, TheNinthItemEndsTheLevelOnTheTickAfterIt) {
    Run(1);
    // Eight items, each straight in front of the snake heading left from (30, 30).
    for (int n = 1; n <= 8; ++n) {
        environment.QueueCell(30 - n, 30);
        game.Timer1_Timer(environment);
        ASSERT_EQ(engine.FoodCount, n);
        ASSERT_EQ(engine.FoodOnBoard, FlagFalse);
    }
    // The ninth lies a cell further on: the level goes on while it is on the board.
    environment.QueueCell(20, 30);
    game.Timer1_Timer(environment);
    ASSERT_EQ(engine.FoodCount, 9);
    ASSERT_EQ(engine.FoodOnBoard, FlagTrue);
    game.Timer1_Timer(environment);
    ASSERT_EQ(engine.CurrentLevel, 1);
    ASSERT_EQ(engine.player(1).X, 20);
    ASSERT_EQ(engine.FoodOnBoard, FlagFalse);
    const int score = 20 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9);
    EXPECT_EQ(engine.player(1).Score, score);
    EXPECT_EQ(engine.player(1).TargetLength, 2 + (4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12));
    const int rndBefore = environment.rndCalls;
    game.Timer1_Timer(environment);
    EXPECT_EQ(window.panels[3], std::to_string(score));  // written before the level ends
    EXPECT_EQ(environment.rndCalls, rndBefore);          // no food drawn
    EXPECT_EQ(engine.player(1).Score, score + 100);
    EXPECT_EQ(engine.CurrentLevel, 2);
    EXPECT_EQ(engine.FoodCount, 0);
    // On level 2's start cell, (30, 40) heading left: no snake stepped in this tick.
    EXPECT_EQ(engine.player(1).X, 30);
    EXPECT_EQ(engine.player(1).Y, 40);
    EXPECT_EQ(StateOf(window), GameState::LevelMessage);
    EXPECT_EQ(window.pauseCaption, LevelTitle(2));
}

TEST_F(GameTickTest, TwoThresholdsOfScoreBuyTwoLivesOverTwoTicks) {
    Run(1);
    engine.player(1).Score = 6000;
    Tick();
    EXPECT_EQ(engine.player(1).Lives, 6);
    EXPECT_EQ(engine.player(1).Score, 3000);
    Tick();
    EXPECT_EQ(engine.player(1).Lives, 7);
    EXPECT_EQ(engine.player(1).Score, 0);
    EXPECT_EQ(window.panels[1], " 5 Lives");  // lives panels change only at the next level start
}

TEST_F(GameTickTest, SnakesMeetingInOneTick) {
    struct Case {
        const char* what;
        int x1, dx1, x2, dx2;
        int crashed;
    } cases[] = {
        {"both head for the same cell: player 1 gets there first", 30, 1, 32, -1, 2},
        {"player 1 runs into player 2's head cell", 30, 1, 31, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(2);
        Place(1, c.x1, 20, c.dx1, 0);
        Place(2, c.x2, 20, c.dx2, 0);
        Tick();
        EXPECT_EQ(engine.player(c.crashed).Lives, 4);
        EXPECT_EQ(engine.player(3 - c.crashed).Lives, 5);
        EXPECT_EQ(StateOf(window), GameState::LevelMessage);
    }
}

TEST_F(GameTickTest, WhenPlayerOneCrashesPlayerTwoDoesNotMove) {
    Run(2);
    Place(1, 2, 20, -1, 0);
    Place(2, 40, 40, 1, 0);
    window.recordHistory = true;
    Tick();
    for (const auto& r : window.history) {
        EXPECT_FALSE(r.x1 == 4000 && r.y1 == 3900 && r.colour == kSnake2Colour)
            << "player 2 moved to (41, 40)";
    }
    EXPECT_EQ(engine.player(1).Lives, 4);
    EXPECT_EQ(engine.player(2).Lives, 5);
}

TEST_F(GameTickTest, ASnakeRunningIntoItsOwnTailCellCrashes) {
    Run(1);
    Place(1, 10, 10, 1, 0);
    engine.player(1).TargetLength = 4;
    // Round a square: right, down, left, then up into the tail cell (10, 10).
    Tick();
    game.PlayScreen_KeyDown(game.keys.Key1_Down);
    Tick();
    game.PlayScreen_KeyDown(game.keys.Key1_Left);
    Tick();
    ASSERT_EQ(engine.player(1).Length, 4);
    ASSERT_EQ(engine.Board.at(10, 10), CellSnake1);
    game.PlayScreen_KeyDown(game.keys.Key1_Up);
    Tick();
    EXPECT_EQ(engine.player(1).Lives, 4);
    EXPECT_EQ(StateOf(window), GameState::LevelMessage);
}

// The first snake step of a tick clears both latches, whichever player steps; a
// tick that ends in a crash before any snake has stepped keeps them.
TEST_F(GameTickTest, TheFirstSnakeStepClearsBothLatches) {
    struct Case {
        const char* what;
        int x1, x2;  // both snakes head left, player 1 on row 20 and player 2 on row 40
        bool cleared;
    } cases[] = {
        {"player 1 crashes before any snake steps", 2, 40, false},
        {"player 2 crashes after player 1 has stepped", 40, 2, true},
        {"both snakes step", 40, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(2);
        Place(1, c.x1, 20, -1, 0);
        Place(2, c.x2, 40, -1, 0);
        game.WaitKey1 = game.WaitKey2 = FlagFalse;
        // Each player presses the key of the way it is heading: accepted, the latch is set.
        game.PlayScreen_KeyDown(game.keys.Key1_Left);
        game.PlayScreen_KeyDown(game.keys.Key2_Left);
        ASSERT_EQ(game.WaitKey1, FlagTrue);
        ASSERT_EQ(game.WaitKey2, FlagTrue);
        Tick();
        EXPECT_EQ(game.WaitKey1, c.cleared ? FlagFalse : FlagTrue);
        EXPECT_EQ(game.WaitKey2, c.cleared ? FlagFalse : FlagTrue);
    }
}

// Each tick writes panel p + 2 for each player p in the game, so panel 4 only in a
// two-player game. The one-player game comes second, in the same window, so its
// panel 4 starts from what the two-player game left there.
TEST_F(GameTickTest, EachTickWritesTheScorePanelsOfThePlayersInTheGame) {
    struct Case {
        int players;
        int panel4Writes;
        const char* panel4;
    } cases[] = {{2, 5, "60"}, {1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        Run(c.players);
        engine.player(1).Score = 120;
        engine.player(2).Score = 60;
        const int writes3 = window.panelWrites[3], writes4 = window.panelWrites[4];
        for (int i = 0; i < 5; ++i) Tick();
        EXPECT_EQ(window.panelWrites[3] - writes3, 5);
        EXPECT_EQ(window.panelWrites[4] - writes4, c.panel4Writes);
        EXPECT_EQ(window.panels[3], "120");
        EXPECT_EQ(window.panels[4], c.panel4);
    }
}

TEST_F(GameTickTest, TargetLengthIsCappedAtTheBodyStore) {
    Run(1);
    engine.player(1).TargetLength = 998;
    environment.QueueCell(29, 30);
    game.Timer1_Timer(environment);
    EXPECT_EQ(engine.player(1).TargetLength, 1000);
}

TEST_F(GameTickTest, LivesAndScoresSaturate) {
    Run(1);
    engine.player(1).Lives = 32767;
    engine.player(1).Score = 2147483647;
    engine.BonusLifePoints = 1000;
    environment.QueueCell(29, 30);
    game.Timer1_Timer(environment);
    EXPECT_EQ(engine.player(1).Lives, 32767);
    EXPECT_EQ(window.panels[3], "2147482647");  // the bonus is taken off before the meal
    EXPECT_EQ(engine.player(1).Score, 2147482667);
}

TEST_F(GameTickTest, NegativeScoresShowWithAMinus) {
    Run(1);
    engine.player(1).Score = -40;
    Tick();
    EXPECT_EQ(window.panels[3], "-40");
}

}  // namespace
