// Decorative lettering for titles: gold gradient letters with a dark outline,
// a soft drop shadow and a cool outer glow.
#pragma once

class QPainter;
class QPainterPath;

// Paints the outline of the letters (a path made with addText) in the title style.
void paintGoldLettering(QPainter& painter, const QPainterPath& letters);
