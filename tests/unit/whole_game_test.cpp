// Whole games played by the automatic player, from level 1 to past the ninth
// layout, with every invariant of the board checked after every tick.
#include <gtest/gtest.h>

#include "auto_player.h"
#include "board_invariants.h"
#include "game_state.h"
#include "scripted_environment.h"

namespace {

// Plays seeded games on a fake window, tick by tick, and reports how each ended. Play repeats one
// cycle: resume from a level message, steer, tick, check the invariants. It stops past the target
// level, at the first failure or after 200000 ticks. The test needs both an empty failure and a
// level above 10.
struct Outcome {
    int level = 0;
    int ticks = 0;
    int livesLost = 0;
    std::string failure;
};

Outcome Play(int players, double seed, int targetLevel) {
    FakeWindow window;
    Game game(window);
    ScriptedEnvironment environment(seed);
    game.load(8000, 6000);
    players == 1 ? game.P1_Game_Click() : game.P2_Game_Click();
    Outcome outcome;
    int lastLevel = 1;
    while (game.engine.CurrentLevel <= targetLevel && outcome.ticks < 200000) {
        const GameState state = StateOf(window);
        if (state == GameState::GameOver) {
            outcome.failure = "game over at level " + std::to_string(game.engine.CurrentLevel);
            break;
        }
        if (state == GameState::LevelMessage) {
            // A message for the level already being played means a restart after a lost life. The
            // message before the first tick only opens the game, so it is not counted.
            if (game.engine.CurrentLevel == lastLevel && outcome.ticks > 0) ++outcome.livesLost;
            lastLevel = game.engine.CurrentLevel;
            game.Pause_Game_Click();
        }
        SteerTowardsFood(game);
        game.Timer1_Timer(environment);
        ++outcome.ticks;
        outcome.failure = CheckInvariants(game, window);
        if (!outcome.failure.empty()) break;
    }
    outcome.level = game.engine.CurrentLevel;
    return outcome;
}

TEST(WholeGame, OneAndTwoPlayersReachLevelElevenWithEveryInvariantKept) {
    for (int players : {1, 2}) {
        for (double seed : {1.0, 2.5}) {
            const Outcome o = Play(players, seed, 10);
            SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
            EXPECT_EQ(o.failure, "") << "after " << o.ticks << " ticks";
            // Running out of ticks leaves failure empty, so this check is what catches a game that
            // got stuck.
            EXPECT_GT(o.level, 10);
            std::cout << players << " players, seed " << seed << ": level " << o.level << " after " << o.ticks
                      << " ticks, " << o.livesLost << " lives lost\n";
        }
    }
}

}  // namespace
