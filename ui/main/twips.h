// Window geometry is designed in twips: 15 twips are one pixel at 96 dpi.
// One rounding rule everywhere: the nearest pixel, halves away from zero going up.
#pragma once

#include <cmath>

inline int TwipsToPixels(double twips, double devicePixelRatio = 1.0) {
    return static_cast<int>(std::floor(twips * devicePixelRatio / 15.0 + 0.5));
}
