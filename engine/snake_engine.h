// The engine's state: the board, the two players and the engine globals, with
// the procedures that change them. It paints through the window port only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "window_port.h"

constexpr int BoardColumns = 80;
constexpr int BoardRows = 60;
constexpr int BodyCapacity = 1000;

// Cell codes.
constexpr std::int16_t CellEmpty = 0;
constexpr std::int16_t CellWall = 1;
constexpr std::int16_t CellSnake1 = 2;
constexpr std::int16_t CellSnake2 = 3;
constexpr std::int16_t CellFood = 4;

// Truth values kept in 16-bit fields: all bits set for true.
constexpr std::int16_t FlagTrue = -1;
constexpr std::int16_t FlagFalse = 0;

// The 80 x 60 cell codes, row after row. Only SnakeEngine::SetCell writes it.
class BoardGrid {
  public:
    static bool onBoard(int x, int y) { return x >= 1 && x <= BoardColumns && y >= 1 && y <= BoardRows; }
    // Off the board reads as a wall, so a look one step too far is a crash, never a stray read.
    std::int16_t at(int x, int y) const { return onBoard(x, y) ? cells_[index(x, y)] : CellWall; }
    void store(int x, int y, std::int16_t code) { cells_[index(x, y)] = code; }
    // All cells in row order: cell (x, y) is entry (y - 1) * 80 + (x - 1).
    const std::array<std::int16_t, BoardColumns * BoardRows>& cells() const { return cells_; }

  private:
    static int index(int x, int y) { return (y - 1) * BoardColumns + (x - 1); }
    std::array<std::int16_t, BoardColumns * BoardRows> cells_{};
};

struct Player {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t DX = 0;
    std::int16_t DY = 0;
    std::int16_t Length = 0;
    std::int16_t TargetLength = 0;
    std::int16_t Alive = FlagFalse;
    std::int16_t Lives = 0;
    std::int32_t Score = 0;
    // Entries 1 to 1000 of the body list, head first; slot 0 is never used so the
    // entry numbers read as they are counted.
    std::array<std::int16_t, BodyCapacity + 1> BodyX{};
    std::array<std::int16_t, BodyCapacity + 1> BodyY{};
};

class SnakeEngine {
  public:
    explicit SnakeEngine(WindowPort& window) : window_(window) {}
    SnakeEngine(const SnakeEngine&) = delete;
    SnakeEngine& operator=(const SnakeEngine&) = delete;

    // Player p, 1 or 2.
    Player& player(int p) { return Players[p == 2 ? 1 : 0]; }
    const Player& player(int p) const { return Players[p == 2 ? 1 : 0]; }
    WindowPort& window() { return window_; }

    // Stores a cell code and paints the cell at once; food moves the Number
    // label instead of painting. Cells off the board are left alone.
    void SetCell(int x, int y, std::int16_t code);

    // Level builder.
    void ResetArena();
    void StartLevel(int level);

    // Advances one snake: new head at (x, y), tail erased unless still growing.
    void MoveSnake(Player& player, int x, int y, std::int16_t code);

    // Pause and messages.
    void TogglePause();
    // Brings the game into the paused state: Timer1 stopped, Pause_Game checked.
    void pauseStep();
    void ShowMessage(const std::string& title, const std::string& firstLine, const std::string& secondLine);
    void HideMessage();
    void GameOver();

    BoardGrid Board;
    std::array<Player, 2> Players{};

    // Engine globals. BonusLifePoints is 32-bit: the options dialog offers up to 500000.
    std::int16_t TickInterval = 0;
    std::int16_t PlayerCount = 0;
    std::int16_t CellWidth = 0;
    std::int16_t CellHeight = 0;
    std::int16_t CurrentLevel = 0;
    std::int16_t FoodCount = 0;
    std::int16_t StartLives = 0;
    std::int16_t InitialLevel = 0;
    std::int32_t BonusLifePoints = 0;
    std::int16_t FoodOnBoard = FlagFalse;

  private:
    WindowPort& window_;
};
