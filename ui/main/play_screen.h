// PlayScreen, the arena. It keeps a persistent picture at the screen's device
// pixel ratio: every cell is written straight into the picture's rows when it is
// set, nothing ever clears it as a whole, and a paint only copies the changed
// part of the picture to the screen. On a screen of another ratio the picture
// is drawn afresh from the record of what shows, at the new ratio.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "draw_record.h"
#include "window_port.h"

class QLabel;

class PlayScreen : public QWidget {
    Q_OBJECT
  public:
    // The play field's design size in twips.
    static constexpr int kWidthTwips = 8000;
    static constexpr int kHeightTwips = 6000;

    explicit PlayScreen(QWidget* parent = nullptr);

    // Paints the rectangle [x1, x2) x [y1, y2), in twips, filled or as its border only.
    void drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled);
    // Moves the food digit: caption, left and top in twips.
    void placeNumber(const QString& caption, int left, int top);

    QLabel* number() const { return number_; }
    const QImage& picture() const { return picture_; }
    // What the last paint event copied to the screen, for checking that only changed cells are redrawn.
    const QRegion& lastPaintedRegion() const { return lastPainted_; }
    int paintCount() const { return paintCount_; }

    // Receives every key-down on the play field as a Windows virtual-key code.
    std::function<void(int)> onKeyDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void matchDevicePixelRatio();
    // Writes a drawing into the picture's rows; the device pixels it changed, or an empty rectangle.
    QRect paint(const DrawRecord::Drawing& drawing);
    int devicePixels(int twips) const;
    void tabulatePixels();
    QRect logicalRect(const QRect& deviceRect) const;
    void markDirty(const QRect& deviceRect);
    void flushDirty();

    QImage picture_;
    DrawRecord record_;
    std::vector<int> pixelsOfTwips_;
    double dpr_ = 1.0;
    QSize size_;
    QLabel* number_;
    std::vector<QRect> dirty_;
    QRect dirtyBounds_;
    bool flushPosted_ = false;
    QRegion lastPainted_;
    int paintCount_ = 0;
};
