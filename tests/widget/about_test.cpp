// The About box as the user meets it: caption, texts, the place of every control
// and of the window itself, the etched separator, keyboard handling, the
// System Info message where there is no registry, and OK unloading the window.
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app_properties.h"
#include "dialog_test.h"
#include "frm_about.h"

// Every test runs on a window of its own: init builds and shows it, cleanup deletes it. Controls
// are looked up by object name, so renaming one in the dialog breaks the tests that ask for it.
class AboutTest : public QObject {
    Q_OBJECT

  private:
    // A QPointer turns null by itself when the window is destroyed; closingUnloads relies on this
    // to tell a deleted window from a hidden one.
    QPointer<frmAbout> about_;

    static QIcon TestIcon() {
        QPixmap picture(32, 32);
        picture.fill(Qt::red);
        return QIcon(picture);
    }

    // The plain QWidget default does for geometry, focus and key events; name the real class where
    // its own members are needed, such as text().
    template <typename T = QWidget>
    T* Control(const char* name) {
        return FindControl<T>(about_, name);
    }

  private slots:
    void init() {
        about_ = new frmAbout(TestIcon());
        about_->show();
        QVERIFY(QTest::qWaitForWindowExposed(about_));
    }

    // After closingUnloads the pointer is already null, and deleting null does nothing.
    void cleanup() { delete about_; }

    void captionAndTexts() {
        QCOMPARE(about_->windowTitle(), QString("About Zuppler Varduna"));
        QCOMPARE(Control<QLabel>("lblTitle")->text(), QString("Zuppler Varduna"));
        QCOMPARE(Control<QLabel>("lblVersion")->text(), QString::fromStdString(versionText()));
        auto* description = Control<QLabel>("lblDescription");
        QVERIFY(description->wordWrap());
        QVERIFY(description->text().count('.') >= 2);
        QCOMPARE(Control<QPushButton>("cmdOK")->text(), QString("OK"));
        QCOMPARE(Control<QPushButton>("cmdSysInfo")->text(), QString("&System Info..."));
        // The size is in device-independent pixels, so a 64 x 64 pixmap at ratio 2 would still
        // count as 32 x 32.
        QCOMPARE(Control<QLabel>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
        QVERIFY(!about_->windowIcon().isNull());
    }

    // A fixed dialog keeps its one size: full screen, asked for from outside, is turned down.
    void fullScreenIsTurnedDown() {
        const QSize size = about_->size();
        about_->showFullScreen();
        // The window system may answer a state change later, so both checks retry while events are
        // processed.
        QTRY_VERIFY(!about_->isFullScreen());
        QTRY_COMPARE(about_->size(), size);
    }

    void dialogFontInBlack() {
        for (QWidget* control : about_->findChildren<QWidget*>()) {
            // families() gives the names asked for, not the font found, so this holds where the
            // font is not installed. value(0) of an empty list is an empty string, which fails the
            // comparison instead of crashing.
            QCOMPARE(control->font().families().value(0), QString("MS Sans Serif"));
            QCOMPARE(control->font().pointSize(), 8);
        }
        QCOMPARE(about_->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(about_->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }

    // Pixels at ratio 1 are twips / 15, rounded to the nearest.
    void controlGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // For example, 240 twips / 15 = 16 pixels.
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 32, 32);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 75, 259, 78);
        // Each line with two pixels of room below it, to fall on whole device pixels.
        QTest::newRow("Line1 grey") << "Line1_1" << QRect(6, 163, 371, 1 + 2);
        // The white line starts one pixel right of and below the grey one, and both end at the
        // same x: 6 + 371 = 7 + 370 = 377.
        QTest::newRow("Line1 white") << "Line1_0" << QRect(7, 164, 370, 2 + 2);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 175, 84, 23);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 205, 83, 23);
    }

    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QCOMPARE(Control(name.toLatin1().constData())->geometry(), pixels);
    }

    void fixedDialogAtItsPlace() {
        QCOMPARE(about_->size(), QSize(382, 237));
        QCOMPARE(about_->minimumSize(), about_->maximumSize());
        // Positions are global, so the screen's own origin is added for a screen that does not
        // start at 0, 0.
        const QPoint screenOrigin = about_->screen()->geometry().topLeft();
        QCOMPARE(about_->geometry().topLeft(), screenOrigin + QPoint(156, 129));
        const Qt::WindowFlags flags = about_->windowFlags();
        // The mask strips the hint bits and leaves only the window type.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!about_->isModal());
    }

    void etchedSeparator() {
        const QImage picture = about_->grab().toImage();
        // This column lies within both lines, so one column of pixels shows the whole profile:
        // grey in row 163, white in 164 and 165, neither colour carried on beyond.
        const int x = 100;
        QCOMPARE(picture.pixelColor(x, 163), QColor(128, 128, 128));
        QCOMPARE(picture.pixelColor(x, 164), QColor(255, 255, 255));
        QCOMPARE(picture.pixelColor(x, 165), QColor(255, 255, 255));
        QVERIFY(picture.pixelColor(x, 166) != QColor(255, 255, 255));
        QVERIFY(picture.pixelColor(x, 162) != QColor(128, 128, 128));
    }

    void okIsDefaultAndTabOrder() {
        // Without an active window QApplication::focusWidget() is null, and the focus checks below
        // could not work.
        about_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about_));
        auto* ok = Control<QPushButton>("cmdOK");
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        // Tab from OK visits these in turn and ends on OK again, which closes the ring.
        const QWidget* order[] = {Control("picIcon"), Control("cmdSysInfo"), ok};
        for (const QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The message has no icon and an OK button only.
    void sysInfoShowsTheMessageWithoutRegistry() {
        QString title, text;
        // Starts as something other than the expected NoIcon, so a box that never showed cannot
        // pass.
        QMessageBox::Icon icon = QMessageBox::Information;
        QMessageBox::StandardButtons buttons;
        // The message box runs its own loop; close it from there once it shows.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks before the box is up find no modal widget; the next one tries again 10 ms
            // later.
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            // Clicked last, since this ends the box and its properties have to be read before.
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        // Returns only once the box has been closed by the timer.
        QTest::mouseClick(Control("cmdSysInfo"), Qt::LeftButton);
        closer.stop();
        QCOMPARE(title, QString("Zuppler Varduna"));
        QCOMPARE(text, QString("System Information Is Unavailable At This Time"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(about_->isVisible());
    }

    void closingUnloads_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
    }

    void closingUnloads() {
        QFETCH(int, way);
        about_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about_));
        if (way == 0) {
            QTest::mouseClick(Control("cmdOK"), Qt::LeftButton);
        } else {
            // From the icon, so Enter reaches the default button rather than the focused one.
            Control("picIcon")->setFocus();
            QTest::keyClick(Control("picIcon"), way == 1 ? Qt::Key_Return : Qt::Key_Escape);
        }
        // Deletion may wait for the event loop, hence the retry.
        QTRY_VERIFY(about_.isNull());
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
