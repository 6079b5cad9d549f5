// A stylised snake that winds beneath the title of the start picture.
#pragma once

class QPainter;
class QRectF;

// Paints the snake inside the area: tail on the left, head on the right.
void paintSnakeMotif(QPainter& painter, const QRectF& area);
