// Building a level: ResetArena clears the arena to a walled box; StartLevel lays
// the level's walls, places the snakes and waits paused under the level message,
// or ends the game when a player taking part has no lives left.
#include <string>

#include "level_layouts.h"
#include "message_texts.h"
#include "saturate.h"
#include "snake_engine.h"

void SnakeEngine::ResetArena() {
    window_.setWireFrameEnabled(false);
    for (int y = 1; y <= BoardRows; ++y)
        for (int x = 1; x <= BoardColumns; ++x) SetCell(x, y, CellEmpty);
    for (int y = 1; y <= BoardRows; ++y) {
        SetCell(1, y, CellWall);
        SetCell(BoardColumns, y, CellWall);
    }
    for (int x = 1; x <= BoardColumns; ++x) {
        SetCell(x, 1, CellWall);
        SetCell(x, BoardRows, CellWall);
    }
    for (int p = 1; p <= PlayerCount && p <= 2; ++p) {
        Player& who = player(p);
        for (int i = 1; i <= who.Length && i <= BodyCapacity; ++i) {
            who.BodyX[i] = 0;
            who.BodyY[i] = 0;
        }
    }
    FoodOnBoard = FlagFalse;
}

namespace {

std::string livesText(const Player& p) {
    return p.Alive ? " " + std::to_string(p.Lives) + " Lives" : "";
}

void placeAtStart(Player& p, const StartCell& start) {
    p.X = start.x;
    p.Y = start.y;
    if (start.dx != 0) p.DX = start.dx;
    if (start.dy != 0) p.DY = start.dy;
}

}  // namespace

void SnakeEngine::StartLevel(int level) {
    CurrentLevel = saturate<std::int16_t>(level);
    for (Player& p : Players) {
        p.TargetLength = 2;
        p.Length = 1;
        p.Alive = p.Lives >= 0 ? FlagTrue : FlagFalse;
    }
    Player& one = player(1);
    Player& two = player(2);
    window_.setPanelText(1, livesText(one));
    window_.setPanelText(2, PlayerCount == 2 ? livesText(two) : "");
    // The tick never writes panel 4 in a one-player game: empty it here, or player 2's
    // score from an earlier two-player game would stay there.
    if (PlayerCount != 2) window_.setPanelText(4, "");

    if (!one.Alive || (PlayerCount == 2 && !two.Alive)) {
        GameOver();
        return;
    }
    for (Player& p : Players) {
        p.DX = 0;
        p.DY = 0;
    }
    pauseStep();
    ShowMessage(LevelTitle(CurrentLevel), kLevelMessage.firstLine, kLevelMessage.secondLine);

    const int layout = layoutOf(CurrentLevel);
    for (int r = 0; r < kWallRunCount; ++r) {
        const WallRun& run = kWallRuns[r];
        if (run.layout != layout) continue;
        for (int i = 0; i < run.count; ++i) SetCell(run.x + i * run.dx, run.y + i * run.dy, CellWall);
    }
    placeAtStart(one, kLevelStarts[layout - 1].player1);
    placeAtStart(two, kLevelStarts[layout - 1].player2);

    MoveSnake(one, one.X, one.Y, CellSnake1);
    if (PlayerCount > 1 && two.Alive) MoveSnake(two, two.X, two.Y, CellSnake2);
}
