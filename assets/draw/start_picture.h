// The start picture that covers the play field until the first game.
#pragma once

#include <QImage>
#include <QSize>

// The game's name in gold letters over the flare background, a snake below it
// and, at the bottom, the two lines that tell how to start a game.
QImage drawStartPicture(const QSize& size);
