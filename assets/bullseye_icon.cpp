// The bull's-eye is computed pixel by pixel rather than painted, so no
// antialiasing can blend two rings into a colour outside the palette.
#include "bullseye_icon.h"

#include <cmath>
#include <iterator>

namespace {

// From the centre outwards: the outer edge of each ring, as a fraction of the
// icon's radius, and its colour.
struct Ring {
    double outer;
    QRgb colour;
};

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kDarkRed = 0xFF800000;

constexpr Ring kRings[] = {
    {0.22, kYellow}, {0.44, kRed}, {0.66, kYellow}, {0.88, kRed}, {1.00, kDarkRed},
};

QRgb ringColour(double distance) {
    for (const Ring& ring : kRings)
        if (distance < ring.outer) return ring.colour;
    return kRings[std::size(kRings) - 1].colour;
}

// Share of the pixel at (x, y) that lies inside the disc of radius 1 around
// the icon's centre, sampled on a grid of steps x steps points.
double discCoverage(int x, int y, double half, int steps) {
    int inside = 0;
    for (int sy = 0; sy < steps; ++sy) {
        for (int sx = 0; sx < steps; ++sx) {
            const double px = (x + (sx + 0.5) / steps - half) / half;
            const double py = (y + (sy + 0.5) / steps - half) / half;
            if (px * px + py * py < 1.0) ++inside;
        }
    }
    return static_cast<double>(inside) / (steps * steps);
}

}  // namespace

QImage drawBullseyeIcon(int size, IconEdge edge) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double half = size / 2.0;
    for (int y = 0; y < size; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double dx = (x + 0.5 - half) / half, dy = (y + 0.5 - half) / half;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const QRgb colour = ringColour(distance);
            if (edge == IconEdge::Hard) {
                if (distance < 1.0) row[x] = colour;
                continue;
            }
            const int alpha = static_cast<int>(std::lround(255 * discCoverage(x, y, half, 8)));
            if (alpha > 0) row[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
        }
    }
    return image;
}
