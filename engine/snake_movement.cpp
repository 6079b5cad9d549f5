// MoveSnake: one step of a snake along its shifting body list. The caller has
// chosen and tested the new head cell; this never looks at the board.
#include "snake_engine.h"

void SnakeEngine::MoveSnake(Player& player, int x, int y, std::int16_t code) {
    const int length = player.Length > 0 ? player.Length : 0;
    // A full body store (1000 cells) has no entry after its tail: the oldest cell
    // leaves the snake instead of moving into entry 1001, so the snake keeps its
    // 1000 cells and no write falls outside the store.
    const bool full = length >= BodyCapacity;
    const std::int16_t leavingX = full ? player.BodyX[BodyCapacity] : 0;
    const std::int16_t leavingY = full ? player.BodyY[BodyCapacity] : 0;
    for (int i = (full ? BodyCapacity - 1 : length); i >= 1; --i) {
        player.BodyX[i + 1] = player.BodyX[i];
        player.BodyY[i + 1] = player.BodyY[i];
    }
    player.BodyX[1] = static_cast<std::int16_t>(x);
    player.BodyY[1] = static_cast<std::int16_t>(y);
    player.X = static_cast<std::int16_t>(x);
    player.Y = static_cast<std::int16_t>(y);
    SetCell(x, y, code);

    if (length < player.TargetLength && !full) {
        ++player.Length;
        return;
    }
    if (full) {
        if (leavingX != 0 && leavingY != 0) SetCell(leavingX, leavingY, CellEmpty);
        return;
    }
    const int k = length + 1;
    if (player.BodyX[k] != 0 && player.BodyY[k] != 0) {
        SetCell(player.BodyX[k], player.BodyY[k], CellEmpty);
        player.BodyX[k] = 0;
        player.BodyY[k] = 0;
    }
}
