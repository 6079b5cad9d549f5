// What the settings dialogs' tests share: the dialog under test, opened afresh
// by reopen(), its controls found by name, and whether it has closed and
// deleted itself.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

template <typename Dialog>
class DialogTest : public QObject {
  protected:
    // make builds the dialog the way the main window does.
    explicit DialogTest(std::function<Dialog*()> make) : make_(std::move(make)) {}

    // The dialog's control of that name; a missing one stops the tests, naming it.
    template <typename T>
    T* control(const QString& name) {
        T* found = dialog->template findChild<T*>(name);
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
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
