// A picture inside a thin flat border of one pixel: the start picture and the
// message panel's background, each drawn for the screen's device pixel ratio.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    // name: the picture's resource, :/assets/<name>.png, and <name>@<ratio>x.png
    // for the ratios it is drawn for.
    PictureBox(const QString& name, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString name_;
    QImage picture_;  // as drawn for pictureRatio_
    double pictureRatio_ = 0;
    QImage fitted_;  // the picture at the device pixels inside the border
};
