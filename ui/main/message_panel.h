// PauseScreen, the message panel over the play field: a title and two
// instruction lines on the panel picture.
#pragma once

#include "picture_box.h"

class QLabel;

class MessagePanel : public PictureBox {
    Q_OBJECT
  public:
    explicit MessagePanel(QWidget* parent);

    void setCaption(const QString& text);
    void setPressF3(const QString& text);
    void setPressF2(const QString& text);

    QLabel* caption() const { return caption_; }
    QLabel* pressF3() const { return pressF3_; }
    QLabel* pressF2() const { return pressF2_; }

  private:
    QLabel* caption_;
    QLabel* pressF3_;
    QLabel* pressF2_;
};
