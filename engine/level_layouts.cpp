// The wall runs and start cells of every layout.
#include "engine/level_layouts.h"

namespace {

constexpr WallRun Column(int layout, int c, int a, int b) {
    return {std::int8_t(layout), std::int8_t(c), std::int8_t(a), 0, 1, std::int8_t(b - a + 1)};
}
constexpr WallRun Row(int layout, int r, int a, int b) {
    return {std::int8_t(layout), std::int8_t(a), std::int8_t(r), 1, 0, std::int8_t(b - a + 1)};
}
// Every other cell of column c from row a to row b.
constexpr WallRun Dotted(int layout, int c, int a, int b) {
    return {std::int8_t(layout), std::int8_t(c), std::int8_t(a), 0, 2, std::int8_t((b - a) / 2 + 1)};
}
constexpr WallRun Diagonal(int layout, int x, int y, int count) {
    return {std::int8_t(layout), std::int8_t(x), std::int8_t(y), 1, 1, std::int8_t(count)};
}

// clang-format off
constexpr StartCell Left(int x, int y) { return {std::int8_t(x), std::int8_t(y), -1, 0}; }
constexpr StartCell Right(int x, int y) { return {std::int8_t(x), std::int8_t(y), 1, 0}; }
constexpr StartCell Up(int x, int y) { return {std::int8_t(x), std::int8_t(y), 0, -1}; }
constexpr StartCell Down(int x, int y) { return {std::int8_t(x), std::int8_t(y), 0, 1}; }
// clang-format on

}  // namespace

// clang-format off
const WallRun kWallRuns[] = {
    Row(2, 30, 20, 60),
    Column(3, 20, 10, 50), Column(3, 60, 10, 50),
    Column(4, 20, 1, 30), Column(4, 60, 30, 59), Row(4, 40, 1, 40), Row(4, 20, 40, 79),
    Column(5, 20, 13, 47), Column(5, 60, 13, 47), Row(5, 10, 23, 57), Row(5, 50, 23, 57),
    Column(6, 10, 2, 21), Column(6, 10, 39, 59), Column(6, 20, 2, 21), Column(6, 20, 39, 59),
    Column(6, 30, 2, 21), Column(6, 30, 39, 59), Column(6, 40, 2, 21), Column(6, 40, 39, 59),
    Column(6, 50, 2, 21), Column(6, 50, 39, 59), Column(6, 60, 2, 21), Column(6, 60, 39, 59),
    Column(6, 70, 2, 21), Column(6, 70, 39, 59),
    Diagonal(7, 5, 8, 45), Diagonal(7, 33, 8, 45),
    Dotted(8, 40, 2, 58),
    Column(9, 10, 1, 45), Column(9, 30, 1, 45), Column(9, 50, 1, 45), Column(9, 70, 1, 45),
    Column(9, 20, 15, 59), Column(9, 40, 15, 59), Column(9, 60, 15, 59),
    Dotted(10, 10, 2, 58), Dotted(10, 30, 2, 58), Dotted(10, 50, 2, 58), Dotted(10, 70, 2, 58),
    Dotted(10, 20, 3, 59), Dotted(10, 40, 3, 59), Dotted(10, 60, 3, 59),
};
// clang-format on
const int kWallRunCount = sizeof(kWallRuns) / sizeof(kWallRuns[0]);

const LevelStart kLevelStarts[10] = {
    {Left(30, 30), Right(50, 30)},  // 1
    {Left(30, 40), Right(50, 20)},  // 2
    {Up(25, 30), Down(55, 30)},     // 3
    {Left(60, 10), Right(20, 50)},  // 4
    {Up(50, 25), Down(30, 25)},     // 5
    {Down(65, 10), Up(15, 50)},     // 6
    {Up(75, 40), Down(5, 20)},      // 7
    {Down(65, 10), Up(15, 50)},     // 8
    {Down(65, 7), Up(15, 53)},      // 9
    {Down(65, 7), Up(15, 53)},      // 10 and every level outside 1 to 9
};

int LayoutOf(int level) {
    return level >= 1 && level <= 9 ? level : 10;
}
