// One tick of Timer1, the game's only clock: bonus lives, score panels,
// re-seeding, food, then each snake's step with crash and meal.
#include <algorithm>
#include <cmath>
#include <string>

#include "game.h"
#include "saturate.h"

namespace {

constexpr int kMaxFoodPerLevel = 9;

}  // namespace

void Game::Timer1_Timer(TickEnvironment& environment) {
    const int players = engine.PlayerCount < 2 ? engine.PlayerCount : 2;

    for (int p = 1; p <= players; ++p) {
        Player& who = engine.player(p);
        // At most one life a tick: with 3000 points a life, a score of 6100 gives one now and
        // leaves 3100, which gives another on the next tick.
        if (who.Score >= engine.BonusLifePoints) {
            who.Score = saturate<std::int32_t>(static_cast<long long>(who.Score) - engine.BonusLifePoints);
            who.Lives = saturate<std::int16_t>(who.Lives + 1LL);
        }
    }
    for (int p = 1; p <= players; ++p)
        engine.window().setPanelText(p + 2, std::to_string(engine.player(p).Score));

    environment.randomize(environment.timeOfDay());

    // Food eaten in one tick is replaced in the next. Once the ninth is eaten the level advances
    // instead, and the tick ends there because the arena has been set up anew.
    if (!engine.FoodOnBoard) {
        if (engine.FoodCount >= kMaxFoodPerLevel) {
            AdvanceLevel();
            return;
        }
        // Draws until it hits an empty cell, so the board must still have one.
        for (;;) {
            const int column = static_cast<int>(std::floor(BoardColumns * environment.rnd()));
            const int row = static_cast<int>(std::floor(BoardRows * environment.rnd()));
            // Column 0 and row 0 lie off the board: drawn again, like a cell that is not empty.
            if (!BoardGrid::onBoard(column, row)) continue;
            if (engine.Board.at(column, row) != CellEmpty) continue;
            // Counted when placed, so while food lies on the board the count is that food's number
            // in the level, 1 to 9.
            ++engine.FoodCount;
            engine.SetCell(column, row, CellFood);
            engine.FoodOnBoard = FlagTrue;
            break;
        }
    }

    for (int p = 1; p <= players; ++p) {
        Player& who = engine.player(p);
        if (!who.Alive) return;
        const int column = who.X + who.DX;
        const int row = who.Y + who.DY;
        // Read before this snake moves but after player 1's step, so player 2 crashes into a cell
        // player 1 has just taken.
        const std::int16_t cell = engine.Board.at(column, row);
        if (cell == CellWall || cell == CellSnake1 || cell == CellSnake2) {
            // This restarts the level, so the other snake must not step on from positions worked
            // out before it.
            LoseLife(p);
            return;
        }
        if (cell == CellFood) {
            // Later food is worth more: the first adds 4 to the length and 20 points, the ninth 12
            // and 180. The length stops at the body's capacity.
            who.TargetLength = static_cast<std::int16_t>(
                std::min<long long>(who.TargetLength + engine.FoodCount + 3LL, BodyCapacity));
            who.Score = saturate<std::int32_t>(who.Score + engine.FoodCount * 20LL);
            engine.FoodOnBoard = FlagFalse;
        }
        WaitKey1 = FlagFalse;
        WaitKey2 = FlagFalse;
        engine.MoveSnake(who, column, row, p == 1 ? CellSnake1 : CellSnake2);
    }
}
