// What the windows' tests share: a window's controls found by name and, for the
// settings dialogs, the dialog under test, opened afresh by reopen(), and
// whether it has closed and deleted itself.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

// The control of that name in window; a missing one stops the tests, naming it.
template <typename T>
T* FindControl(QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

template <typename Dialog>
class DialogTest : public QObject {
  protected:
    // make builds the dialog the way the main window does.
    explicit DialogTest(std::function<Dialog*()> make) : make_(std::move(make)) {}

    template <typename T>
    T* control(const QString& name) {
        return FindControl<T>(dialog, name);
    }
    // Deletes the dialog if it is still there and shows a new one.
    void reopen() {
        delete dialog.data();
        dialog = make_();
        dialog->show();
    }
    // True once the dialog has closed and its deferred deletion has run.
    bool closedAndDeleted() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    QPointer<Dialog> dialog;

  private:
    std::function<Dialog*()> make_;
};
