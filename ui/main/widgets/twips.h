// Window geometry is designed in twips: 15 twips are one pixel at 96 dpi.
// One rounding rule everywhere: the nearest pixel, halves up.
#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>

// Twips in one pixel at 96 dpi: the width of the design's thinnest line.
constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips, double devicePixelRatio = 1.0) {
    return static_cast<int>(std::floor(twips * devicePixelRatio / kTwipsPerPixel + 0.5));
}

// A line one pixel wide at 96 dpi, in device pixels: never thinner than one. Every
// such line in a window has this width, wherever it falls; the areas between the
// lines take up the rounding.
inline int linePixels(double devicePixelRatio) {
    return std::max(1, twipsToPixels(kTwipsPerPixel, devicePixelRatio));
}

// A designed rectangle in pixels; each of the four values is converted on its own.
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
