// The invariant checks, with the expected board built from the level table.
#include "board_invariants.h"

#include <array>

#include "game_state.h"
#include "level_layouts.h"

namespace {

using Cells = std::array<std::int16_t, BoardColumns * BoardRows>;

// Columns and rows count from 1 while the array counts from 0, row by row: (1,1) gives 0 and (1,2)
// gives BoardColumns. There is no range check, so a cell must be known to lie on the board before
// it is passed in.
int Index(int x, int y) {
    return (y - 1) * BoardColumns + (x - 1);
}

// The walls of an arena: the border, and the level's walls once a level is built.
const Cells& Walls(bool withLevel, int level) {
    // Both arenas are kept between calls, since the check may run after each event of a long game.
    // The returned reference to built is rewritten when a later call asks for another layout, so
    // the caller takes a copy.
    static Cells box{}, built{};
    static int builtLayout = -1;
    static bool boxReady = false;
    if (!boxReady) {
        for (int y = 1; y <= BoardRows; ++y)
            for (int x = 1; x <= BoardColumns; ++x)
                box[Index(x, y)] =
                    x == 1 || y == 1 || x == BoardColumns || y == BoardRows ? CellWall : CellEmpty;
        boxReady = true;
    }
    if (!withLevel) return box;
    // The cache is keyed by layout, not by level: two levels that share a layout reuse the same
    // walls.
    const int layout = layoutOf(level);
    if (layout != builtLayout) {
        built = box;
        for (int r = 0; r < kWallRunCount; ++r) {
            const WallRun& run = kWallRuns[r];
            if (run.layout != layout) continue;
            // A run starts at its own cell and steps by (dx, dy): x 20, y 10, dx 0, dy 1 and count
            // 3 would mark (20,10), (20,11) and (20,12).
            for (int i = 0; i < run.count; ++i)
                built[Index(run.x + i * run.dx, run.y + i * run.dy)] = CellWall;
        }
        builtLayout = layout;
    }
    return built;
}

bool IsNumber(const std::string& s, bool allowMinus) {
    std::size_t i = allowMinus && !s.empty() && s[0] == '-' ? 1 : 0;
    // Catches both the empty string and a lone "-", where i is already 1.
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool IsLives(const std::string& s) {
    const std::string tail = " Lives";
    // For " 5 Lives" the size is 8, above 6 + 1, and the middle is substr(1, 1), "5". The size
    // test must come first: for " Lives" alone, 6 - 1 - 6 would wrap round as an unsigned length.
    // A negative count is refused.
    return s.empty() || (s.size() > tail.size() + 1 && s[0] == ' ' &&
                         s.compare(s.size() - tail.size(), tail.size(), tail) == 0 &&
                         IsNumber(s.substr(1, s.size() - 1 - tail.size()), false));
}

}  // namespace

std::string CheckInvariants(const Game& game, const FakeWindow& window) {
    std::string out;
    // Failures are collected rather than ending the check, so one call reports all it finds.
    auto fail = [&out](const std::string& what) { out += what + "; "; };
    const SnakeEngine& e = game.engine;
    const GameState state = StateOf(window);
    if (state == GameState::Invalid) fail("the controls form no state");

    for (int p = 1; p <= 2; ++p) {
        const Player& who = e.player(p);
        if (!(who.Length <= who.TargetLength && who.TargetLength <= BodyCapacity))
            fail("player " + std::to_string(p) + " length " + std::to_string(who.Length) + " target " +
                 std::to_string(who.TargetLength));
    }

    // Before any game the board is empty; at game over it is the bare box.
    Cells expected = Walls(state != GameState::GameOver, e.CurrentLevel);
    if (state == GameState::Start) expected.fill(CellEmpty);
    // With no players the body loop is skipped, so a snake cell left on the board at the start or
    // at game over shows up as a mismatch.
    const int players = state == GameState::Start || state == GameState::GameOver ? 0 : e.PlayerCount;
    for (int p = 1; p <= players; ++p) {
        const Player& who = e.player(p);
        if (who.X != who.BodyX[1] || who.Y != who.BodyY[1])
            fail("player " + std::to_string(p) + " head is not entry 1");
        // The second bound keeps a Length beyond the store, already reported above, from reading
        // past the arrays.
        for (int i = 1; i <= who.Length && i <= BodyCapacity; ++i) {
            const int x = who.BodyX[i], y = who.BodyY[i];
            // An entry at (0,0) holds no cell; Index would turn it into a negative number.
            if (x == 0 && y == 0) continue;
            if (!BoardGrid::onBoard(x, y)) {
                fail("player " + std::to_string(p) + " entry " + std::to_string(i) + " off the board");
                continue;
            }
            expected[Index(x, y)] = p == 1 ? CellSnake1 : CellSnake2;
        }
    }
    const Cells& actual = e.Board.cells();
    int food = 0;
    for (int i = 0; i < BoardColumns * BoardRows; ++i) {
        if (actual[i] == expected[i]) continue;
        // Food is accepted only where the expected board is empty. Food on a wall or a body falls
        // through and is reported as a wrong cell.
        if (actual[i] == CellFood && expected[i] == CellEmpty) {
            ++food;
            continue;
        }
        // Turns the index back into a column and a row counted from 1, the reverse of Index.
        fail("cell " + std::to_string(i % BoardColumns + 1) + "," + std::to_string(i / BoardColumns + 1) +
             " is " + std::to_string(actual[i]) + " not " + std::to_string(expected[i]));
    }
    if (food != (e.FoodOnBoard ? 1 : 0))
        fail(std::to_string(food) + " food cells with FoodOnBoard " + std::to_string(e.FoodOnBoard));

    for (int panel = 1; panel <= 2; ++panel)
        if (!IsLives(window.panels[panel]))
            fail("panel " + std::to_string(panel) + " reads '" + window.panels[panel] + "'");
    for (int panel = 3; panel <= 4; ++panel)
        if (!window.panels[panel].empty() && !IsNumber(window.panels[panel], true))
            fail("panel " + std::to_string(panel) + " reads '" + window.panels[panel] + "'");
    if (window.misplacedRects != 0)
        fail(std::to_string(window.misplacedRects) + " rectangles off their cells");
    return out;
}
