// The 95 named keys offered by the key configuration dialog: one table of key
// codes (Windows virtual-key codes) and a parallel table of display names.
// Entry n is item n of every steering list, so a list position is a table index.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int KeyCount = 95;

struct KeyTable {
    std::array<std::int16_t, KeyCount> KeyCodes{};
    std::array<std::string, KeyCount> KeyNames{};
};

// Fills both tables: the fixed pairs from one table, the keypad digits, digit
// keys, letters and function keys by one loop over their ranges.
KeyTable buildKeyTable();
