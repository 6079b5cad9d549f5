// Breadth-first search from each head to the food; without a path, the free
// neighbour with the most room around it.
#include "auto_player.h"

#include <array>

namespace {

struct Dir {
    int dx, dy;
};
constexpr Dir kDirs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right

using Grid = std::array<bool, BoardColumns * BoardRows>;

int Index(int x, int y) {
    return (y - 1) * BoardColumns + (x - 1);
}

// A breadth-first queue of cells; every cell enters it at most once.
class CellQueue {
  public:
    bool empty() const { return head_ == tail_; }
    void push(int x, int y) { cells_[tail_++] = Index(x, y); }
    std::pair<int, int> pop() {
        const int i = cells_[head_++];
        return {i % BoardColumns + 1, i / BoardColumns + 1};
    }

  private:
    std::array<int, BoardColumns * BoardRows> cells_;  // left unset: only pushed entries are read
    int head_ = 0, tail_ = 0;
};

Grid Blocked(const Game& game, int p) {
    const SnakeEngine& e = game.engine;
    Grid blocked{};
    for (int y = 1; y <= BoardRows; ++y)
        for (int x = 1; x <= BoardColumns; ++x) {
            const std::int16_t c = e.Board.at(x, y);
            blocked[Index(x, y)] = c == CellWall || c == CellSnake1 || c == CellSnake2;
        }
    // Keep out of the cell the other snake enters next.
    if (e.PlayerCount == 2) {
        const Player& other = e.player(3 - p);
        const int x = other.X + other.DX, y = other.Y + other.DY;
        if (BoardGrid::onBoard(x, y)) blocked[Index(x, y)] = true;
    }
    return blocked;
}

int Room(const Grid& blocked, int x, int y) {
    Grid seen = blocked;
    CellQueue queue;
    queue.push(x, y);
    seen[Index(x, y)] = true;
    int n = 0;
    while (!queue.empty() && n < 400) {
        auto [cx, cy] = queue.pop();
        ++n;
        for (const Dir& d : kDirs) {
            const int nx = cx + d.dx, ny = cy + d.dy;
            if (!BoardGrid::onBoard(nx, ny) || seen[Index(nx, ny)]) continue;
            seen[Index(nx, ny)] = true;
            queue.push(nx, ny);
        }
    }
    return n;
}

// The first step towards the food, or -1 when no path leads there.
int PathToFood(const Game& game, const Grid& blocked, const Player& who) {
    std::array<int, BoardColumns * BoardRows> firstStep;
    firstStep.fill(-2);
    CellQueue queue;
    for (int d = 0; d < 4; ++d) {
        const int x = who.X + kDirs[d].dx, y = who.Y + kDirs[d].dy;
        if (!BoardGrid::onBoard(x, y) || blocked[Index(x, y)] ||
            (kDirs[d].dx == -who.DX && kDirs[d].dy == -who.DY))
            continue;
        firstStep[Index(x, y)] = d;
        queue.push(x, y);
    }
    while (!queue.empty()) {
        auto [x, y] = queue.pop();
        if (game.engine.Board.at(x, y) == CellFood) return firstStep[Index(x, y)];
        for (const Dir& d : kDirs) {
            const int nx = x + d.dx, ny = y + d.dy;
            if (!BoardGrid::onBoard(nx, ny) || blocked[Index(nx, ny)] || firstStep[Index(nx, ny)] != -2)
                continue;
            firstStep[Index(nx, ny)] = firstStep[Index(x, y)];
            queue.push(nx, ny);
        }
    }
    return -1;
}

// Presses player p's key for direction d.
void Press(Game& game, int p, int d) {
    for (const SteeringFunction& f : kSteeringFunctions) {
        if (f.player == p && f.dx == kDirs[d].dx && f.dy == kDirs[d].dy)
            game.PlayScreen_KeyDown(game.keys.*f.key);
    }
}

}  // namespace

void SteerTowardsFood(Game& game) {
    for (int p = 1; p <= game.engine.PlayerCount && p <= 2; ++p) {
        const Player& who = game.engine.player(p);
        const Grid blocked = Blocked(game, p);
        int best = PathToFood(game, blocked, who);
        if (best >= 0) {
            // Follow the path only into a cell with room enough to come out of again.
            const int x = who.X + kDirs[best].dx, y = who.Y + kDirs[best].dy;
            if (Room(blocked, x, y) < who.TargetLength + 4) best = -1;
        }
        if (best < 0) {
            int bestRoom = 0;
            for (int d = 0; d < 4; ++d) {
                const int x = who.X + kDirs[d].dx, y = who.Y + kDirs[d].dy;
                if (!BoardGrid::onBoard(x, y) || blocked[Index(x, y)]) continue;
                if (kDirs[d].dx == -who.DX && kDirs[d].dy == -who.DY) continue;
                const int room = Room(blocked, x, y);
                if (room > bestRoom) bestRoom = room, best = d;
            }
        }
        if (best >= 0) Press(game, p, best);
    }
}
