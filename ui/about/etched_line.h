// One line of the About box's etched separator, laid in device pixels: it is
// `thickness` lines of one 96-dpi pixel wide and starts `below` such lines under
// the separator's first line, so that the grey line and the white one meet with
// no gap and no overlap, each as wide as it is meant to be, at every ratio.
#pragma once

#include <QColor>
#include <QWidget>

class EtchedLine : public QWidget {
    Q_OBJECT
  public:
    EtchedLine(const QColor& colour, int thickness, int below, QWidget* parent);

    // Places the line's top-left corner and width, in pixels. The widget is two
    // pixels taller than the line: room for the line to fall on whole device pixels.
    void lay(int left, int top, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
    int thickness_, below_;
};
