// Arithmetic on the game's 16- and 32-bit fields is done wide and stored
// saturated, so a very long game can never wrap a level, a life count or a score.
#pragma once

#include <cstdint>
#include <limits>

template <typename Field>
Field saturate(long long value) {
    constexpr long long lo = std::numeric_limits<Field>::min();
    constexpr long long hi = std::numeric_limits<Field>::max();
    return static_cast<Field>(value < lo ? lo : (value > hi ? hi : value));
}
