// The plain logic of the key configuration dialog: which list item shows each
// steering key, the conflict test, and writing the chosen keys back.
// The eight steering functions always come in one order: player 1 up, down,
// left, right, then player 2 up, down, left, right.
#pragma once

#include <array>
#include <cstdint>

#include "ui/dialogs/key_table.h"
#include "ui/main/steering_keys.h"

constexpr int FunctionCount = 8;

// A list position that is no table entry: the list shows no selection.
constexpr int NoSelection = -1;

// One list position per steering function, in function order.
using KeyPositions = std::array<int, FunctionCount>;

// The key variables in function order.
inline constexpr std::array<std::int16_t SteeringKeys::*, FunctionCount> FunctionKeys{
    &SteeringKeys::Key1_Up, &SteeringKeys::Key1_Down, &SteeringKeys::Key1_Left, &SteeringKeys::Key1_Right,
    &SteeringKeys::Key2_Up, &SteeringKeys::Key2_Down, &SteeringKeys::Key2_Left, &SteeringKeys::Key2_Right,
};

// A position that names a table entry (0 to 94); anything else counts as no selection.
inline bool IsKeyPosition(int position) {
    return position >= 0 && position < KeyCount;
}

// The list item each function shows on opening. The scan runs over every entry
// and does not stop at a match, so the last matching entry wins (18 shows the
// second Alt, position 8). A code in no entry gives NoSelection.
KeyPositions Preselect(const KeyTable& table, const SteeringKeys& keys);

// True when two functions share a list position. Positions, not codes, are
// compared, so the two Alt entries do not conflict.
bool HasConflict(const KeyPositions& KeyChoice);

// OK: with no conflict, writes every key variable from its chosen entry in
// function order and returns true; with a conflict, writes nothing and returns false.
bool ApplyKeyChoice(const KeyTable& table, const KeyPositions& KeyChoice, SteeringKeys& keys);
