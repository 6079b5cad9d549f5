// The wall runs and start cells of every layout.
#include "level_layouts.h"

namespace {

// Both end rows are part of the wall, hence the + 1: column(3, 20, 10, 50) is 41 cells, from (20,
// 10) to (20, 50).
constexpr WallRun column(int layout, int c, int a, int b) {
    return {std::int8_t(layout), std::int8_t(c), std::int8_t(a), 0, 1, std::int8_t(b - a + 1)};
}
// The row number comes first here but is stored as y, while a and b are columns: row(2, 30, 20,
// 60) starts at x 20, y 30 and ends at x 60.
constexpr WallRun row(int layout, int r, int a, int b) {
    return {std::int8_t(layout), std::int8_t(a), std::int8_t(r), 1, 0, std::int8_t(b - a + 1)};
}
// Every other cell of column c from row a to row b.
constexpr WallRun dotted(int layout, int c, int a, int b) {
    // The division rounds down, so b is reached only when b - a is even: dotted(8, 40, 2, 58) is
    // 29 cells, on rows 2, 4 and so on to 58.
    return {std::int8_t(layout), std::int8_t(c), std::int8_t(a), 0, 2, std::int8_t((b - a) / 2 + 1)};
}
// Takes a cell count, not an end cell, and runs down to the right: diagonal(7, 5, 8, 45) ends at
// (49, 52).
constexpr WallRun diagonal(int layout, int x, int y, int count) {
    return {std::int8_t(layout), std::int8_t(x), std::int8_t(y), 1, 1, std::int8_t(count)};
}

// clang-format off
constexpr StartCell headingLeft(int x, int y) { return {std::int8_t(x), std::int8_t(y), -1, 0}; }
constexpr StartCell headingRight(int x, int y) { return {std::int8_t(x), std::int8_t(y), 1, 0}; }
// Rows are numbered downwards, so up is a negative dy.
constexpr StartCell headingUp(int x, int y) { return {std::int8_t(x), std::int8_t(y), 0, -1}; }
constexpr StartCell headingDown(int x, int y) { return {std::int8_t(x), std::int8_t(y), 0, 1}; }
// clang-format on

}  // namespace

// clang-format off
const WallRun kWallRuns[] = {
    row(2, 30, 20, 60),
    column(3, 20, 10, 50), column(3, 60, 10, 50),
    column(4, 20, 1, 30), column(4, 60, 30, 59), row(4, 40, 1, 40), row(4, 20, 40, 79),
    column(5, 20, 13, 47), column(5, 60, 13, 47), row(5, 10, 23, 57), row(5, 50, 23, 57),
    column(6, 10, 2, 21), column(6, 10, 39, 59), column(6, 20, 2, 21), column(6, 20, 39, 59),
    column(6, 30, 2, 21), column(6, 30, 39, 59), column(6, 40, 2, 21), column(6, 40, 39, 59),
    column(6, 50, 2, 21), column(6, 50, 39, 59), column(6, 60, 2, 21), column(6, 60, 39, 59),
    column(6, 70, 2, 21), column(6, 70, 39, 59),
    diagonal(7, 5, 8, 45), diagonal(7, 33, 8, 45),
    dotted(8, 40, 2, 58),
    column(9, 10, 1, 45), column(9, 30, 1, 45), column(9, 50, 1, 45), column(9, 70, 1, 45),
    column(9, 20, 15, 59), column(9, 40, 15, 59), column(9, 60, 15, 59),
    dotted(10, 10, 2, 58), dotted(10, 30, 2, 58), dotted(10, 50, 2, 58), dotted(10, 70, 2, 58),
    dotted(10, 20, 3, 59), dotted(10, 40, 3, 59), dotted(10, 60, 3, 59),
};
// clang-format on
const int kWallRunCount = sizeof(kWallRuns) / sizeof(kWallRuns[0]);

// StartLevel lays the walls first and MoveSnake then writes the start cell without looking at the
// board, so a start placed on a wall run would overwrite that wall cell.
const LevelStart kLevelStarts[10] = {
    {headingLeft(30, 30), headingRight(50, 30)},  // 1
    {headingLeft(30, 40), headingRight(50, 20)},  // 2
    {headingUp(25, 30), headingDown(55, 30)},     // 3
    {headingLeft(60, 10), headingRight(20, 50)},  // 4
    {headingUp(50, 25), headingDown(30, 25)},     // 5
    {headingDown(65, 10), headingUp(15, 50)},     // 6
    {headingUp(75, 40), headingDown(5, 20)},      // 7
    {headingDown(65, 10), headingUp(15, 50)},     // 8
    {headingDown(65, 7), headingUp(15, 53)},      // 9
    {headingDown(65, 7), headingUp(15, 53)},      // 10 and every level outside 1 to 9
};

// Zero, negative and large levels all give 10, which keeps the index layout - 1 within the ten
// entries of kLevelStarts: level 12 reads entry 9.
int layoutOf(int level) {
    return level >= 1 && level <= 9 ? level : 10;
}
