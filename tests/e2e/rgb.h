// A pixel colour as read back from the X server (the game's own colour type),
// and the colours of the arena: the game's own table, engine/arena_colours.h.
#pragma once

#include <cstdint>
#include <ostream>

#include "arena_colours.h"
#include "rgb.h"

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "RGB(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

// Packed as 0xRRGGBB, the form a screenshot keeps its pixels in.
constexpr std::uint32_t Packed(Rgb c) {
    return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}
constexpr Rgb Unpacked(std::uint32_t p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

// The grid between the cells: the play field's background, never painted.
constexpr Rgb kGridBlack{0, 0, 0};
