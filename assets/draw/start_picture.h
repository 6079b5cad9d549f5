// The start picture that covers the play field until the first game.
#pragma once

#include <QImage>
#include <QSize>

// The game's name in gold letters over the flare background, a snake below it
// and, at the bottom, the two lines that tell how to start a game: laid out in
// the pixels of the design's size and drawn into an image of `size` device
// pixels, so that each screen's ratio gets its own sharp picture.
QImage drawStartPicture(const QSize& design, const QSize& size);
