// A label of plain text in a sunken border one pixel wide (a status bar panel,
// a value display), the border drawn in device pixels so that it has the same
// width on every side at every device pixel ratio.
#pragma once

#include <QLabel>

class SunkenPanel : public QLabel {
    Q_OBJECT
  public:
    explicit SunkenPanel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
