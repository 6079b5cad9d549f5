// The game options window: its layout, the engine settings shown on opening,
// the value displays, and what OK, Cancel and the close box do to the settings.
#include "game_custom.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "dialog_test.h"
#include "fake_window.h"
#include "up_down.h"

namespace {

// StartLives, BonusLifePoints, TickInterval, InitialLevel.
QList<int> Settings(const SnakeEngine& e) {
    // QCOMPARE on these lists checks all four settings at once and names the first index that
    // differs, so the order here must match the one in the expected lists below.
    return {e.StartLives, e.BonusLifePoints, e.TickInterval, e.InitialLevel};
}
// These must equal the values init() writes. The tests that expect nothing to be stored compare
// the engine with this list.
const QList<int> Defaults{5, 3000, 1, 1};

}  // namespace

// Each test works on a dialog built from the engine member, and then reads either the controls or
// the engine to see what crossed between them. The engine outlives every dialog of a test, so a
// second dialog opened by reopen() shows what the first one stored.
class GameCustomTest : public DialogTest<Game_Custom> {
    Q_OBJECT

  public:
    // The base class is constructed before the engine member exists. That is fine because the
    // lambda only captures this here and first touches engine when reopen() calls it.
    GameCustomTest() : DialogTest([this] { return new Game_Custom(engine); }) {}

  private slots:
    // Qt Test calls this before each test function and each data row. The engine is shared by them
    // all, so its settings are put back first, and only then is a dialog built from them.
    void init() {
        engine.StartLives = 5;
        engine.BonusLifePoints = 3000;
        engine.TickInterval = 1;
        engine.InitialLevel = 1;
        reopen();
    }
    // A test may end with the dialog already gone through its own deletion on close. The QPointer
    // is null then, and deleting null does nothing.
    void cleanup() { delete dialog.data(); }

    void windowKind() {
        QCOMPARE(dialog->windowTitle(), QString("Game Option"));
        QCOMPARE(dialog->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Neither button may be present: the mask holds both flags, so a single one set would make
        // the test fail.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->size(), QSize(308, 235));
        // Equal minimum and maximum sizes mean the user cannot resize the window, which suits
        // controls placed at fixed coordinates.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    void controls() {
        // title() returns the text with its ampersand, the mark for the Alt shortcut letter, so
        // the comparison covers the shortcut as well.
        QCOMPARE(control<QGroupBox>("GameSetFrame")->title(), QString("Game &Setting"));
        for (const char* name : {"Slider1", "Slider2", "Slider3"}) {
            auto* slider = control<QSlider>(name);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->minimum(), 1);
            QCOMPARE(slider->maximum(), 10);
            QCOMPARE(slider->singleStep(), 1);
            // With a page step of 1, Page Up moves a slider by one position, which
            // displaysFollowTheirControls() counts on.
            QCOMPARE(slider->pageStep(), 1);
            QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
            QCOMPARE(slider->tickInterval(), 1);
        }
        auto* spinner = control<UpDown>("UpDown1");
        QCOMPARE(spinner->minimum(), 1000);
        QCOMPARE(spinner->maximum(), 500000);
        QCOMPARE(spinner->singleStep(), 1000);
        QCOMPARE(spinner->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!control<QLineEdit>("PointLiveLabel")->isReadOnly());
        for (const char* name : {"LiveLabel", "SpeedLabel", "LevelLabel"}) {
            QCOMPARE(control<QLabel>(name)->frameShape(), QFrame::Panel);
            QCOMPARE(control<QLabel>(name)->lineWidth(), 1);
        }
        // A label's ampersand shortcut moves the focus to its buddy, so each row ties a caption to
        // the control it serves. The bonus caption leads to the text field, not to the spinner
        // beside it.
        const struct {
            const char* label;
            const char* caption;
            const char* buddy;
        } labels[] = {{"Label1", "Number of &Lives", "Slider1"},
                      {"Label2", "Points needed for &Bonus Live", "PointLiveLabel"},
                      {"Label3", "Game &Speed", "Slider2"},
                      {"Label4", "Initial &Level", "Slider3"}};
        for (const auto& l : labels) {
            QCOMPARE(control<QLabel>(l.label)->text(), QString(l.caption));
            QCOMPARE(control<QLabel>(l.label)->buddy(), control<QWidget>(l.buddy));
        }
        for (auto [name, caption] : {std::pair{"Command1", "OK"}, std::pair{"Command2", "Cancel"}}) {
            auto* button = control<QPushButton>(name);
            QCOMPARE(button->text(), QString(caption));
            // A default or auto-default button can be pressed by Enter without a click. Both are
            // ruled out here, and escAndEnterDoNothing() checks the resulting behaviour.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("GameSetFrame") << "GameSetFrame" << QRect(0, 0, 217, 233);
        QTest::newRow("LiveLabel") << "LiveLabel" << QRect(178, 23, 25, 17);
        QTest::newRow("Slider1") << "Slider1" << QRect(8, 40, 201, 17);
        QTest::newRow("PointLiveLabel") << "PointLiveLabel" << QRect(16, 88, 97, 19);
        QTest::newRow("UpDown1") << "UpDown1" << QRect(112, 88, 16, 17);
        QTest::newRow("Slider2") << "Slider2" << QRect(8, 144, 201, 17);
        QTest::newRow("LevelLabel") << "LevelLabel" << QRect(178, 184, 25, 17);
        QTest::newRow("Slider3") << "Slider3" << QRect(8, 201, 201, 17);
        QTest::newRow("Command1") << "Command1" << QRect(224, 8, 81, 25);
        QTest::newRow("Command2") << "Command2" << QRect(224, 40, 81, 25);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // geometry() is relative to the control's parent widget, so moving a control to another
        // parent changes the figures expected here even if it stays in place on screen.
        QCOMPARE(control<QWidget>(name)->geometry(), rect);
    }

    void captionsStartAtTheirDesignedPlace() {
        const struct {
            const char* name;
            QPoint at;
        } captions[] = {
            {"Label1", {16, 24}}, {"Label2", {16, 72}}, {"Label3", {16, 128}}, {"Label4", {16, 184}}};
        for (const auto& c : captions) {
            auto* label = control<QLabel>(c.name);
            QCOMPARE(label->pos(), c.at);
            // The width is not pinned, because it depends on the font. It only has to be enough
            // for the whole caption to show.
            QVERIFY(label->width() >= label->sizeHint().width());
        }
    }

    void startUpDefaultsShownOnOpening() {
        QCOMPARE(control<QSlider>("Slider1")->value(), 5);
        QCOMPARE(control<QLabel>("LiveLabel")->text(), QString("5"));
        QCOMPARE(control<UpDown>("UpDown1")->value(), 3000);
        QCOMPARE(control<QLineEdit>("PointLiveLabel")->text(), QString("3000"));
        // Speed runs opposite to the tick interval: the shortest interval used here, 1, shows as
        // the highest speed, 10.
        QCOMPARE(control<QSlider>("Slider2")->value(), 10);
        QCOMPARE(control<QLabel>("SpeedLabel")->text(), QString("10"));
        QCOMPARE(control<QSlider>("Slider3")->value(), 1);
        QCOMPARE(control<QLabel>("LevelLabel")->text(), QString("1"));
    }

    void oddSettingsOpenInsideTheRanges() {
        // Each value lies outside what its control can hold: 0 lives is raised to 1, 900000 points
        // drop to 500000 and level 40 drops to 10. The long interval of 500 ends at the slowest
        // speed, 1.
        engine.StartLives = 0;
        engine.BonusLifePoints = 900000;
        engine.TickInterval = 500;
        engine.InitialLevel = 40;
        // The dialog made by init() was filled from the defaults, so a new one is needed to take
        // in the changed settings.
        reopen();
        QCOMPARE(control<QLabel>("LiveLabel")->text(), QString("1"));
        QCOMPARE(control<QLineEdit>("PointLiveLabel")->text(), QString("500000"));
        QCOMPARE(control<QLabel>("SpeedLabel")->text(), QString("1"));
        QCOMPARE(control<QLabel>("LevelLabel")->text(), QString("10"));
    }

    void displaysFollowTheirControls() {
        control<QSlider>("Slider1")->setValue(7);
        QCOMPARE(control<QLabel>("LiveLabel")->text(), QString("7"));
        // Left takes one single step off the slider, from the opening 10 to 9.
        QTest::keyClick(control<QSlider>("Slider2"), Qt::Key_Left);
        QCOMPARE(control<QLabel>("SpeedLabel")->text(), QString("9"));
        QTest::keyClick(control<QSlider>("Slider3"), Qt::Key_PageUp);
        QCOMPARE(control<QLabel>("LevelLabel")->text(), QString("2"));
        QTest::keyClick(control<UpDown>("UpDown1"), Qt::Key_Up);
        QCOMPARE(control<QLineEdit>("PointLiveLabel")->text(), QString("4000"));
        // The arrow keys also work from inside the text field: two presses of Down there take the
        // spinner from 4000 to 2000, and the text follows.
        QTest::keyClick(control<QLineEdit>("PointLiveLabel"), Qt::Key_Down);
        QTest::keyClick(control<QLineEdit>("PointLiveLabel"), Qt::Key_Down);
        QCOMPARE(control<UpDown>("UpDown1")->value(), 2000);
        QCOMPARE(control<QLineEdit>("PointLiveLabel")->text(), QString("2000"));
    }

    void spinnerArrowsStepByMouse() {
        auto* spinner = control<UpDown>("UpDown1");
        // The spinner is 17 pixels high, so y = 3 falls on the upper arrow and y = 14 on the lower
        // one. The value goes from 3000 to 4000, then down twice to 2000.
        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 3));
        QCOMPARE(spinner->value(), 4000);
        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 14));
        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 14));
        QCOMPARE(spinner->value(), 2000);
    }

    void spinnerStopsAtItsEnds() {
        auto* spinner = control<UpDown>("UpDown1");
        // One step below the top: the first press reaches 500000 and the second must leave it
        // there, neither passing the end nor wrapping round to 1000.
        spinner->setValue(499000);
        QTest::keyClick(spinner, Qt::Key_Up);
        QTest::keyClick(spinner, Qt::Key_Up);
        QCOMPARE(spinner->value(), 500000);
        spinner->setValue(2000);
        // Five steps of 1000 down from 2000 would give -3000, so the value has to stop at the
        // minimum.
        spinner->stepBy(-5);
        QCOMPARE(spinner->value(), 1000);
    }

    void okStoresTheControlsNotTheTypedText() {
        control<QSlider>("Slider1")->setValue(8);
        control<QSlider>("Slider2")->setValue(3);
        control<QSlider>("Slider3")->setValue(4);
        control<UpDown>("UpDown1")->setValue(40000);
        // The typing comes after the spinner was set, so the field reads 1234 while the spinner
        // still holds 40000. OK must store the spinner's value.
        auto* text = control<QLineEdit>("PointLiveLabel");
        text->clear();
        QTest::keyClicks(text, "1234");
        control<QPushButton>("Command1")->click();
        QVERIFY(closedAndDeleted());
        // Speed position 3 is stored as a tick interval of 71; the other three values are stored
        // as the controls show them.
        QCOMPARE(Settings(engine), (QList<int>{8, 40000, 71, 4}));
        // Reopened, every control and display shows what OK stored (the speed's
        // ten positions both ways are the unit tests' table).
        reopen();
        QCOMPARE(control<QSlider>("Slider1")->value(), 8);
        QCOMPARE(control<QLabel>("LiveLabel")->text(), QString("8"));
        QCOMPARE(control<UpDown>("UpDown1")->value(), 40000);
        QCOMPARE(control<QLineEdit>("PointLiveLabel")->text(), QString("40000"));
        QCOMPARE(control<QSlider>("Slider2")->value(), 3);
        QCOMPARE(control<QLabel>("SpeedLabel")->text(), QString("3"));
        QCOMPARE(control<QSlider>("Slider3")->value(), 4);
        QCOMPARE(control<QLabel>("LevelLabel")->text(), QString("4"));
    }

    void cancelAndCloseBoxWriteNothing_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxWriteNothing() {
        QFETCH(bool, byCloseBox);
        // All four controls are moved off their defaults, so a write to any one setting would show
        // in the comparison below.
        control<QSlider>("Slider1")->setValue(9);
        control<QSlider>("Slider2")->setValue(2);
        control<QSlider>("Slider3")->setValue(6);
        control<UpDown>("UpDown1")->setValue(90000);
        if (byCloseBox) {
            dialog->close();
        } else {
            control<QPushButton>("Command2")->click();
        }
        QVERIFY(closedAndDeleted());
        QCOMPARE(Settings(engine), Defaults);
        // A fresh dialog must show the engine's values again, not the positions abandoned in the
        // closed one.
        reopen();
        QCOMPARE(control<QSlider>("Slider1")->value(), 5);
        QCOMPARE(control<QSlider>("Slider2")->value(), 10);
    }

    void escAndEnterDoNothing() {
        // An unsaved change is left pending, so that if one of the keys acted as OK, the engine
        // would no longer hold the defaults.
        control<QSlider>("Slider1")->setValue(9);
        QTest::keyClick(control<QSlider>("Slider1"), Qt::Key_Escape);
        QTest::keyClick(control<QLineEdit>("PointLiveLabel"), Qt::Key_Return);
        auto* ok = control<QPushButton>("Command1");
        // With the focus on OK itself, Enter has its best chance of pressing the button, and still
        // must not.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Enter);
        // Closing would only queue the deletion. Running the queue first makes a dialog that did
        // close show up as null in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(Settings(engine), Defaults);
    }

  private:
    // Members are built in the order they are declared, and the engine is given the window in its
    // constructor, so window has to stay above engine.
    FakeWindow window;
    SnakeEngine engine{window};
};

QTEST_MAIN(GameCustomTest)
#include "game_custom_test.moc"
