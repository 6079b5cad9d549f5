// The plain logic of the key configuration dialog: which list item shows each
// steering key, the conflict test, and writing the chosen keys back.
// The eight steering functions come in the order of kSteeringFunctions.
#pragma once

#include <array>
#include <cstdint>

#include "key_table.h"
#include "steering_keys.h"

constexpr int FunctionCount = static_cast<int>(kSteeringFunctions.size());

// A list position that is no table entry: the list shows no selection.
constexpr int NoSelection = -1;

// One list position per steering function, in function order.
using KeyPositions = std::array<int, FunctionCount>;

// A position that names a table entry (0 to 94); anything else counts as no selection.
inline bool isKeyPosition(int position) {
    return position >= 0 && position < KeyCount;
}

// The list item each function shows on opening. The scan runs over every entry
// and does not stop at a match, so the last matching entry wins (18 shows the
// second Alt, position 8). A code in no entry gives NoSelection.
KeyPositions preselect(const KeyTable& table, const SteeringKeys& keys);

// True when two functions share a list position. Positions, not codes, are
// compared, so the two Alt entries do not conflict.
bool hasConflict(const KeyPositions& KeyChoice);

// OK: with no conflict, writes every key variable from its chosen entry in
// function order and returns true; with a conflict, writes nothing and returns false.
bool applyKeyChoice(const KeyTable& table, const KeyPositions& KeyChoice, SteeringKeys& keys);
