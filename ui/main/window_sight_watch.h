// Keeps track of whether a top-level window is in the user's sight, from Qt's
// expose and minimise states and from what the window manager says, and reports
// each time the window comes into it or goes out of it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "window_sight.h"

class QWidget;
class QWindow;
class WindowManagerSight;

class WindowSightWatch : public QObject {
  public:
    using Report = std::function<void(const WindowSight&)>;
    // Watches window for as long as it lives; report is called on every change
    // between in sight and out of sight, with the facts as they stand.
    WindowSightWatch(QWidget& window, Report report);
    ~WindowSightWatch() override;

    const WindowSight& sight() const { return sight_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void attach();
    void readWindowManager();
    void update();

    QWidget& window_;
    Report report_;
    QPointer<QWindow> native_;
    std::unique_ptr<WindowManagerSight> manager_;
    WindowSight sight_;
    // A window not shown yet is out of sight.
    bool inSight_ = false;
};
