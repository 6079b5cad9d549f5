// The level layouts as data: nine designed levels and one last layout that
// serves every other level number.
#pragma once

#include <cstdint>

// A straight run of wall cells: count cells from (x, y), each step (dx, dy) on.
struct WallRun {
    std::int8_t layout;
    std::int8_t x, y, dx, dy, count;
};

struct StartCell {
    std::int8_t x, y, dx, dy;
};

struct LevelStart {
    StartCell player1, player2;
};

// The layout that serves a level number: 1 to 9 themselves, 10 for any other.
int layoutOf(int level);

// All wall runs of all layouts, in painting order.
extern const WallRun kWallRuns[];
extern const int kWallRunCount;

// Start cells and directions of layouts 1 to 10 (index layout - 1).
extern const LevelStart kLevelStarts[10];
