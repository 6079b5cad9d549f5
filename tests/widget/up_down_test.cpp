// The spinner's held arrow repeats only while the pointer is on it and the
// press can still be going on: moved off the arrow (onto the other arrow, off
// the spinner, over another window) it stands still, moved back it goes on,
// and released anywhere it stops; however the press ends without a release
// reaching the spinner (its window hidden, another window activated, the focus
// taken away, the button released over another window), the value stands still
// from then on, also when the window comes back.
#include "up_down.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A window with the spinner and a text box beside it.
struct SpinnerWindow {
    QWidget window;
    UpDown* spinner = new UpDown;
    QLineEdit* text = new QLineEdit;

    SpinnerWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(text);
        layout->addWidget(spinner);
        spinner->setFixedSize(16, 17);
        spinner->setRange(1000, 500000);
        spinner->setSingleStep(1000);
        spinner->setValue(3000);
    }
};

// Longer than several repeats at their quick rate.
constexpr int kSeveralRepeatsMs = 300;

// A move of the pointer to a point in the spinner's pixels with the buttons
// held; the spinner sees it wherever the point is, as the press grabs the pointer.
void MoveHeld(QWidget* spinner, QPoint to, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(spinner->mapToGlobal(to)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(spinner, &move);
}

}  // namespace

class UpDownTest : public QObject {
    Q_OBJECT
  private slots:
    void heldArrowRepeatsUntilReleased() {
        SpinnerWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::mousePress(w.spinner, Qt::LeftButton, {}, QPoint(8, 3));
        QTRY_VERIFY(w.spinner->value() >= 6000);
        QTest::mouseRelease(w.spinner, Qt::LeftButton, {}, QPoint(8, 3));
        const int released = w.spinner->value();
        QTest::qWait(kSeveralRepeatsMs);
        QCOMPARE(w.spinner->value(), released);
    }

    // Held on the up arrow: the pointer moved off holds the value, moved back
    // it counts on, and the release off the spinner ends it for good.
    void repeatFollowsThePointer_data() {
        QTest::addColumn<QPoint>("off");  // where the pointer goes, in the spinner's pixels
        QTest::newRow("onto the other arrow") << QPoint(8, 14);
        QTest::newRow("off the spinner") << QPoint(60, -30);
        QTest::newRow("over another window") << QPoint(-400, 300);
    }
    void repeatFollowsThePointer() {
        QFETCH(QPoint, off);
        SpinnerWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QPoint up(8, 3);
        QTest::mousePress(w.spinner, Qt::LeftButton, {}, up);
        QTRY_VERIFY(w.spinner->value() >= 6000);
        MoveHeld(w.spinner, off);
        const int away = w.spinner->value();
        QTest::qWait(kSeveralRepeatsMs);
        QCOMPARE(w.spinner->value(), away);
        MoveHeld(w.spinner, up);
        QTRY_VERIFY(w.spinner->value() >= away + 3000);
        MoveHeld(w.spinner, off);
        QTest::mouseRelease(w.spinner, Qt::LeftButton, {}, off);
        MoveHeld(w.spinner, up, Qt::NoButton);
        const int released = w.spinner->value();
        QTest::qWait(kSeveralRepeatsMs);
        QCOMPARE(w.spinner->value(), released);
    }

    void pressEndedElsewhere_data() {
        using End = std::function<void(SpinnerWindow&, QWidget & other)>;
        QTest::addColumn<End>("end");
        QTest::newRow("window hidden") << End([](SpinnerWindow& w, QWidget&) { w.window.hide(); });
        QTest::newRow("window minimised")
            << End([](SpinnerWindow& w, QWidget&) { w.window.showMinimized(); });
        QTest::newRow("focus taken") << End([](SpinnerWindow& w, QWidget&) { w.text->setFocus(); });
        QTest::newRow("another window activated") << End([](SpinnerWindow& w, QWidget& other) {
            other.activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == &other);
            Q_UNUSED(w);
        });
        QTest::newRow("released over another window") << End([](SpinnerWindow&, QWidget& other) {
            QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(5, 5));
        });
    }

    void pressEndedElsewhere() {
        QFETCH(std::function<void(SpinnerWindow&, QWidget&)>, end);
        QWidget other;
        other.resize(50, 50);
        other.show();
        SpinnerWindow w;
        w.window.show();
        w.window.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &w.window);

        w.spinner->setValue(250000);
        QTest::mousePress(w.spinner, Qt::LeftButton, {}, QPoint(8, 14));
        QVERIFY(w.spinner->hasFocus());
        QTRY_VERIFY(w.spinner->value() < 248000);  // repeating, downwards
        end(w, other);
        const int stopped = w.spinner->value();
        QTest::qWait(kSeveralRepeatsMs);
        QCOMPARE(w.spinner->value(), stopped);
        w.window.showNormal();
        QTest::qWait(kSeveralRepeatsMs);
        QCOMPARE(w.spinner->value(), stopped);
    }
};

QTEST_MAIN(UpDownTest)
#include "up_down_test.moc"
