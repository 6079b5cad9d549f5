// The sliders' style: tick marks in the text colour of the palette. Some styles
// draw the ticks in a shade of the dialog's face, which all but vanishes on a
// dark palette; drawn in the text colour they stand out as the captions do, on
// a light face and a dark one. Their places and lengths stay the style's own;
// each is one line wide in device pixels, as the other one-pixel lines are.
#pragma once

#include <QProxyStyle>

class TickMarkStyle : public QProxyStyle {
    Q_OBJECT
  public:
    TickMarkStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
