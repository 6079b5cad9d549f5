// A standalone up-down spinner: two stacked arrow buttons holding a value, with
// no text field of its own (a text box beside it shows the value). It takes the
// keyboard focus and steps with the arrow keys, and the arrow keys of a buddy
// widget step it too, as a spinner attached to a text box does. A held arrow
// repeats only while the pointer is on it, as a push button's auto-repeat does:
// moved off, the arrow comes up and waits; moved back while the button is still
// held, it goes down and repeats again. The press ends when the button is
// released anywhere or found up (a release over another window), when the
// window hides, and when the spinner loses the focus (its window deactivated too).
#pragma once

#include <QTimer>
#include <QWidget>

class UpDown : public QWidget {
    Q_OBJECT

  public:
    explicit UpDown(QWidget* parent = nullptr);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int singleStep() const { return singleStep_; }

    void setRange(int minimum, int maximum);
    void setSingleStep(int step);
    // Values outside the range are pulled to its nearer end.
    void setValue(int value);
    // Moves by whole steps, stopping at either end of the range.
    void stepBy(int steps);
    // Up and Down pressed in the buddy step this spinner instead.
    void setBuddy(QWidget* buddy);

    QSize sizeHint() const override;

  signals:
    void valueChanged(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Which arrow a point is on, or is held down: +1 up, -1 down, 0 none.
    int arrowAt(const QPoint& point) const;
    QRect arrowRect(int direction) const;
    // Up or Down as a step, 0 for any other key.
    static int keyStep(const QKeyEvent& event);
    void repeatStep();
    void stopRepeat();

    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
    int singleStep_ = 1;
    int held_ = 0;       // the arrow pressed, while the press lasts
    bool over_ = false;  // the pointer is on the pressed arrow
    QTimer repeat_;
    QWidget* buddy_ = nullptr;
};
