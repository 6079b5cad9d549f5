// The colours of the arena's cells, from the classic 16-colour palette: the one
// place they are written. SetCell paints each cell code in its colour, and the
// tests that look at the arena read them from here.
#pragma once

#include "rgb.h"

constexpr Rgb kEmptyColour{0, 0, 255};     // 9, light blue
constexpr Rgb kWallColour{128, 0, 0};      // 4, red
constexpr Rgb kSnake1Colour{255, 255, 0};  // 14, light yellow
constexpr Rgb kSnake2Colour{255, 0, 255};  // 13, light magenta
