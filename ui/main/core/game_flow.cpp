// The game flow: a new game, a lost life, the same level again, the next level.
// Every one of them goes through ResetArena and StartLevel.
#include "game.h"
#include "saturate.h"

void Game::NewGame() {
    for (int p = 1; p <= engine.PlayerCount && p <= 2; ++p) {
        Player& who = engine.player(p);
        who.Lives = engine.StartLives;
        who.Score = 0;
        who.Alive = FlagTrue;
    }
    WindowPort& window = engine.window();
    window.setStartScreenVisible(false);
    window.setPauseEnabled(true);
    engine.HideMessage();
    engine.ResetArena();
    engine.StartLevel(engine.InitialLevel);
    engine.FoodCount = 0;
}

void Game::LoseLife(int p) {
    engine.window().setTimerInterval(0);
    Player& who = engine.player(p);
    who.Alive = FlagFalse;
    who.Lives = saturate<std::int16_t>(who.Lives - 1LL);
    RestartLevel();
}

void Game::RestartLevel() {
    engine.ResetArena();
    engine.StartLevel(engine.CurrentLevel);
    engine.FoodCount = 0;
}

void Game::AdvanceLevel() {
    const long long bonus = engine.CurrentLevel * 100LL;
    for (Player& who : engine.Players)
        if (who.Alive) who.Score = saturate<std::int32_t>(who.Score + bonus);
    engine.ResetArena();
    engine.StartLevel(engine.CurrentLevel + 1);
    engine.FoodCount = 0;
}
