// A picture inside a thin flat border of one pixel: the start picture and the
// message panel's background.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString& resource, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString resource_;
    QImage picture_;
    QImage fitted_;  // the picture at the device pixels inside the border
};
