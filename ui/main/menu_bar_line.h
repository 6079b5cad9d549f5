// The main window's menu bar style: the line that the style draws along the
// bar's bottom edge is laid at the bar's last device pixels, one line wide, at
// every device pixel ratio. Drawn in the bar's own pixels it would float half a
// pixel above the edge above ratio 1, with a light stripe under it against the
// play field. Everything else is drawn by the style it wraps.
#pragma once

#include <QProxyStyle>

class MenuBarLine : public QProxyStyle {
    Q_OBJECT
  public:
    // Takes ownership of the wrapped style.
    explicit MenuBarLine(QStyle* wrapped);
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
