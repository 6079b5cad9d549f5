// Drops every shortcut event of the main window's menu items and menu bar that
// comes while another window is active.
#include "main_window_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class ShortcutGate : public QObject {
  public:
    explicit ShortcutGate(QMainWindow& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::Shortcut && QApplication::activeWindow() != &window_;
    }

  private:
    QMainWindow& window_;
};

}  // namespace

void keepShortcutsToWindow(QMainWindow& window) {
    auto* gate = new ShortcutGate(window);
    // The menu bar owns the access keys of the menu titles; the items own their shortcuts.
    window.menuBar()->installEventFilter(gate);
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) action->installEventFilter(gate);
}
