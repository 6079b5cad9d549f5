// The shared background: a blue gradient lit by one light source whose glare,
// streaks and lens ghosts run across the picture, plus a few faint stars.
#include "flare_background.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSize>
#include <cstdint>

namespace {

// How the light of a glow falls off from its centre: a point light fades
// at once, a broad one stays nearly even over most of its area.
enum class Falloff { Point, Broad };

// A soft elliptical light spot, added onto what is below it.
struct Glow {
    double x, y;     // centre, as fractions of the picture
    double rx, ry;   // radii in pixels
    double angle;    // degrees
    int r, g, b, a;  // colour at the centre
    Falloff falloff;
};

// Strength of the light at fractions of a glow's radius.
struct Stop {
    double at, strength;
};
constexpr Stop kPointStops[] = {{0.0, 1.0}, {0.35, 0.4}, {1.0, 0.0}};
constexpr Stop kBroadStops[] = {{0.0, 1.0}, {0.45, 0.92}, {0.65, 0.66}, {0.8, 0.34}, {0.92, 0.1}, {1.0, 0.0}};

// Lens ghosts lie on the line from the light source through the lens centre;
// t is the position along it (0 = source, 1 = centre).
struct Ghost {
    double t;
    double radius;
    int r, g, b, a;
    bool ring;
};

constexpr double kSourceX = 0.86, kSourceY = 0.12;
constexpr double kLensX = 0.50, kLensY = 0.40;

constexpr Glow kGlows[] = {
    // the broad light behind the panel's title, with a brighter streak through it;
    // it fades out above the instruction lines, which stay on dark ground
    {0.50, 0.395, 310, 82, 0, 76, 108, 180, 255, Falloff::Broad},
    {0.50, 0.395, 240, 34, 0, 30, 44, 70, 255, Falloff::Broad},
    {0.50, 0.395, 340, 5, 0, 44, 60, 96, 255, Falloff::Point},
    // glare around the source
    {kSourceX, kSourceY, 120, 120, 0, 60, 110, 255, 150, Falloff::Point},
    {kSourceX, kSourceY, 34, 34, 0, 190, 220, 255, 230, Falloff::Point},
    {kSourceX, kSourceY, 7, 7, 0, 255, 255, 255, 255, Falloff::Point},
    // the source's streaks: a long anamorphic one and a small star
    {kSourceX, kSourceY, 330, 3.2, 0, 170, 210, 255, 220, Falloff::Point},
    {kSourceX, kSourceY, 3.0, 70, 0, 170, 210, 255, 170, Falloff::Point},
    {kSourceX, kSourceY, 44, 1.8, 45, 200, 225, 255, 150, Falloff::Point},
    {kSourceX, kSourceY, 44, 1.8, -45, 200, 225, 255, 150, Falloff::Point},
    // a faint second light low on the left, for balance
    {0.05, 0.92, 150, 110, 0, 40, 60, 160, 110, Falloff::Point},
    {0.05, 0.92, 160, 2.2, 0, 120, 160, 255, 110, Falloff::Point},
};

// The ghosts keep clear of the broad light and of the rows of the panel's
// instruction lines, so that both kinds of text lie on an even ground.
constexpr Ghost kGhosts[] = {
    {0.26, 7, 120, 255, 200, 80, false}, {0.42, 15, 90, 150, 255, 50, true},
    {0.52, 4, 255, 220, 150, 90, false}, {1.92, 24, 200, 120, 255, 40, false},
    {2.12, 34, 80, 170, 255, 45, true},  {2.40, 12, 255, 170, 90, 60, false},
};

void paintGlow(QPainter& painter, const QSize& size, const Glow& glow) {
    QRadialGradient gradient(0, 0, 1);
    auto addStops = [&](const auto& stops) {
        for (const Stop& stop : stops)
            gradient.setColorAt(stop.at, QColor(glow.r, glow.g, glow.b, int(glow.a * stop.strength)));
    };
    if (glow.falloff == Falloff::Broad)
        addStops(kBroadStops);
    else
        addStops(kPointStops);
    painter.save();
    painter.translate(glow.x * size.width(), glow.y * size.height());
    painter.rotate(glow.angle);
    painter.scale(glow.rx, glow.ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

void paintGhost(QPainter& painter, const QSize& size, const Ghost& ghost) {
    const double sx = kSourceX * size.width(), sy = kSourceY * size.height();
    const double lx = kLensX * size.width(), ly = kLensY * size.height();
    const QPointF centre(sx + ghost.t * (lx - sx), sy + ghost.t * (ly - sy));
    QRadialGradient gradient(centre, ghost.radius);
    const QColor solid(ghost.r, ghost.g, ghost.b, ghost.a);
    const QColor clear(ghost.r, ghost.g, ghost.b, 0);
    if (ghost.ring) {
        gradient.setColorAt(0.0, clear);
        gradient.setColorAt(0.78, QColor(ghost.r, ghost.g, ghost.b, ghost.a / 4));
        gradient.setColorAt(0.92, solid);
    } else {
        gradient.setColorAt(0.0, solid);
        gradient.setColorAt(0.85, QColor(ghost.r, ghost.g, ghost.b, ghost.a * 3 / 5));
    }
    gradient.setColorAt(1.0, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, ghost.radius, ghost.radius);
}

// Faint stars from a fixed little generator, so every run draws the same sky.
void paintStars(QPainter& painter, const QSize& size) {
    std::uint32_t state = 0x2545F491u;
    auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    for (int i = 0; i < 110; ++i) {
        const QPointF at(next(size.width()), next(size.height()));
        const double radius = 0.6 + next(10) / 10.0;
        const int brightness = 60 + static_cast<int>(next(120));
        // None behind the panel's title and instruction lines, where they would read as dots.
        if (at.y() > size.height() * 0.2 && at.y() < size.height() * 0.76) continue;
        QRadialGradient gradient(at, radius * 2);
        gradient.setColorAt(0.0, QColor(200, 220, 255, brightness));
        gradient.setColorAt(1.0, QColor(200, 220, 255, 0));
        painter.setBrush(gradient);
        painter.drawEllipse(at, radius * 2, radius * 2);
    }
}

}  // namespace

void paintFlareBackground(QPainter& painter, const QSize& size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(4, 10, 52));
    sky.setColorAt(0.42, QColor(10, 34, 120));
    sky.setColorAt(1.0, QColor(2, 6, 36));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintStars(painter, size);
    for (const Glow& glow : kGlows) paintGlow(painter, size, glow);
    for (const Ghost& ghost : kGhosts) paintGhost(painter, size, ghost);

    // Darken the corners so the light seems to come from inside the picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRadialGradient vignette(size.width() / 2.0, size.height() / 2.0, size.width() * 0.62);
    vignette.setColorAt(0.6, QColor(0, 0, 20, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 20, 150));
    painter.fillRect(QRect(QPoint(0, 0), size), vignette);
    painter.restore();
}
