// Frame: a group box drawn the way the dialogs' twip layout expects, whatever
// the style: an etched rectangle whose top line runs through the middle of the
// caption, the caption set into that line. Some styles put the caption above
// the line instead, which pushes the line down through the first row of
// controls. Children keep their places relative to the outer top-left corner.
#pragma once

#include <QGroupBox>

class Frame : public QGroupBox {
    Q_OBJECT

  public:
    // The etched line is this many pixels thick.
    static constexpr int kLineWidth = 2;

    Frame(const QString& caption, QWidget* parent);

    // Where the caption is written, over the top line.
    QRect captionRect() const;
    // The rectangle the etched line runs round; its top is at the caption's middle.
    QRect lineRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
