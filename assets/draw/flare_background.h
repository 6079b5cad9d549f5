// The deep blue background with soft light flares that the start picture and
// the message-panel picture share.
#pragma once

class QPainter;
class QSize;

// Paints the whole background. A bright horizontal glow sits behind the band
// where the panel's dark-grey title goes; the lower middle stays dark for the
// white instruction lines.
void paintFlareBackground(QPainter& painter, const QSize& size);
