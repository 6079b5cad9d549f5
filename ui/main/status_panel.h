// A status bar panel: plain text in a sunken border one pixel wide, the border
// drawn in device pixels so that it has the same width on every side at every
// device pixel ratio.
#pragma once

#include <QLabel>

class StatusPanel : public QLabel {
    Q_OBJECT
  public:
    explicit StatusPanel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
