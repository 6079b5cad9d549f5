// Keyboard steering: the first key variable that matches decides the player and
// the direction; each player makes at most one accepted turn per snake step, and
// a turn straight back into the snake's own body is refused.
#include "game.h"

void Game::PlayScreen_KeyDown(int keyCode) {
    for (const SteeringFunction& f : kSteeringFunctions) {
        if (keys.*(f.key) != keyCode) continue;
        std::int16_t& latch = f.player == 1 ? WaitKey1 : WaitKey2;
        if (latch) return;
        Player& who = engine.player(f.player);
        // Vertical keys move along DY and clear DX; horizontal ones the other way round.
        std::int16_t& across = f.dy != 0 ? who.DX : who.DY;
        std::int16_t& along = f.dy != 0 ? who.DY : who.DX;
        const int wanted = f.dy != 0 ? f.dy : f.dx;
        across = 0;
        if (along == -wanted) return;
        along = static_cast<std::int16_t>(wanted);
        latch = FlagTrue;
        return;
    }
}
