// The window icon: a bull's-eye of concentric yellow and red rings in colours
// of the classic 16-colour palette, on a transparent background.
#pragma once

#include <QImage>

enum class IconEdge { Hard, Smooth };

// Draws the bull's-eye at size x size pixels (size >= 1). Every pixel is either
// fully transparent or one of the palette's ring colours; with a smooth edge the
// outer rim gets partial transparency, but its colour stays a palette colour.
QImage drawBullseyeIcon(int size, IconEdge edge);
