// Keyboard steering: the first key variable that matches decides the player and
// the direction; each player makes at most one accepted turn per snake step, and
// a turn straight back into the snake's own body is refused.
#include "ui/main/game.h"

namespace {

struct Binding {
    std::int16_t SteeringKeys::*key;
    int player;
    int dx, dy;  // the chosen direction
};

// In the order keys are compared.
constexpr Binding kBindings[] = {
    {&SteeringKeys::Key1_Up, 1, 0, -1},   {&SteeringKeys::Key1_Down, 1, 0, 1},
    {&SteeringKeys::Key1_Left, 1, -1, 0}, {&SteeringKeys::Key1_Right, 1, 1, 0},
    {&SteeringKeys::Key2_Up, 2, 0, -1},   {&SteeringKeys::Key2_Down, 2, 0, 1},
    {&SteeringKeys::Key2_Left, 2, -1, 0}, {&SteeringKeys::Key2_Right, 2, 1, 0},
};

}  // namespace

void Game::PlayScreen_KeyDown(int keyCode) {
    for (const Binding& b : kBindings) {
        if (keys.*(b.key) != keyCode) continue;
        std::int16_t& latch = b.player == 1 ? WaitKey1 : WaitKey2;
        if (latch) return;
        Player& who = engine.player(b.player);
        // Vertical keys move along DY and clear DX; horizontal ones the other way round.
        std::int16_t& across = b.dy != 0 ? who.DX : who.DY;
        std::int16_t& along = b.dy != 0 ? who.DY : who.DX;
        const int wanted = b.dy != 0 ? b.dy : b.dx;
        across = 0;
        if (along == -wanted) return;
        along = static_cast<std::int16_t>(wanted);
        latch = FlagTrue;
        return;
    }
}
