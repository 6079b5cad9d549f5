// A pixel colour as read back from the X server, and the colours the game
// paints its arena in.
#pragma once

#include <cstdint>
#include <ostream>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend bool operator!=(Rgb a, Rgb b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, Rgb c) {
        return out << "RGB(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    }
};

// Packed as 0xRRGGBB, the form a screenshot keeps its pixels in.
constexpr std::uint32_t Packed(Rgb c) {
    return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}
constexpr Rgb Unpacked(std::uint32_t p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

constexpr Rgb kGridBlack{0, 0, 0};
constexpr Rgb kEmptyBlue{0, 0, 255};
constexpr Rgb kWallRed{128, 0, 0};
constexpr Rgb kSnake1Yellow{255, 255, 0};
constexpr Rgb kSnake2Magenta{255, 0, 255};
