// The key configuration window: its layout, the current keys shown on opening,
// and what OK, the conflict message, Cancel and the close box do to the keys.
#include "player_control.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialog_test.h"

namespace {

// Tests address the lists by position, so entry f must stay in step with shown[f] in
// currentKeysShownOnOpening and with the expected code lists. Player 1 takes 0 to 3, player 2
// takes 4 to 7.
const char* const ListNames[] = {"P1_Up", "P1_Down", "P1_Left", "P1_Right",
                                 "P2_Up", "P2_Down", "P2_Left", "P2_Right"};

// The keys in function order, the order of ListNames.
QList<int> Codes(const SteeringKeys& keys) {
    QList<int> codes;
    // f.key is a pointer to member, so the order of kSteeringFunctions alone decides which code
    // lands at which place.
    for (const SteeringFunction& f : kSteeringFunctions) codes.append(keys.*f.key);
    return codes;
}

// What the conflict message showed, read while it was open.
struct SeenMessage {
    // Stays false when the timer found no open message box, which tells a missing message from one
    // with wrong contents.
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The lines the text takes in the box as laid out.
    int textLines = 0;
};

// Once the message box is open, records it and presses its OK button.
void AnswerMessageBox(SeenMessage& seen) {
    // Must be called before the click that opens the box: that click returns only once the box is
    // closed, so the zero timer has to fire in the box's own event loop. seen is held by reference
    // and must live until then.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            // Replaces the whole record and sets textLines, which is not listed, back to 0, so the
            // lines are counted only after this.
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            // Gives the label its final width first, because the height of wrapped text below is
            // worked out from that width.
            box->layout()->activate();
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            // Wrapped text is measured as its height at the present width divided by the line
            // spacing. Unwrapped text breaks only at its newlines, so one newline makes two lines.
            seen.textLines = label->wordWrap()
                                 ? label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing()
                                 : int(box->text().count('\n')) + 1;
            // Closing the box lets the blocked click in the test go on.
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
}

}  // namespace

class PlayerControlTest : public DialogTest<Player_Control> {
    Q_OBJECT

  public:
    // The lambda reads keys only when it is called. The base is constructed before the member
    // keys, so it must not run during the base's construction.
    PlayerControlTest() : DialogTest([this] { return new Player_Control(keys); }) {}

  private slots:
    // Runs before each test. The keys are reset before reopening because the dialog picks up its
    // selections when it opens.
    void init() {
        keys = kDefaultSteeringKeys;
        reopen();
    }
    // A test that closed the dialog has already had it deleted, and deleting the null pointer left
    // behind does nothing.
    void cleanup() { delete dialog.data(); }

    void windowKind() {
        QCOMPARE(dialog->windowTitle(), QString("Customize Control ..."));
        QCOMPARE(dialog->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->size(), QSize(303, 236));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    void controls() {
        QCOMPARE(control<QGroupBox>("Player1_Frame")->title(), QString("Player 1 Control"));
        QCOMPARE(control<QGroupBox>("Player2_Frame")->title(), QString("Player 2 Control"));
        for (const char* name : ListNames) {
            auto* list = control<QComboBox>(name);
            QVERIFY(!list->isEditable());
            // Other tests choose rows by number and depend on this order. The digits fill rows 35
            // to 44, and F1 at row 83 puts F12 at 83 + 11 = 94, the last of the 95.
            QCOMPARE(list->count(), 95);
            QCOMPARE(list->itemText(35), QString("0"));
            QCOMPARE(list->itemText(44), QString("9"));
            QCOMPARE(list->itemText(45), QString("`"));
            QCOMPARE(list->itemText(94), QString("F12"));
        }
        const struct {
            const char* label;
            const char* caption;
            const char* list;
        } labels[] = {{"Label1", "&Up", "P1_Up"},     {"Label2", "&Down", "P1_Down"},
                      {"Label3", "&Left", "P1_Left"}, {"Label4", "&Right", "P1_Right"},
                      {"Label8", "&Up", "P2_Up"},     {"Label7", "&Down", "P2_Down"},
                      {"Label6", "&Left", "P2_Left"}, {"Label5", "&Right", "P2_Right"}};
        for (const auto& l : labels) {
            auto* label = control<QLabel>(l.label);
            QCOMPARE(label->text(), QString(l.caption));
            // The buddy is what lets the letter after & in the caption move the focus to the list.
            QCOMPARE(label->buddy(), control<QComboBox>(l.list));
        }
        for (auto [name, caption] : {std::pair{"OK_Btn", "OK"}, std::pair{"Cancel_Btn", "Cancel"}}) {
            auto* button = control<QPushButton>(name);
            QCOMPARE(button->text(), QString(caption));
            // With either property set, Enter could press the button; escAndEnterDoNothing relies
            // on both being off.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    // One style serves every list and keeps each a drop-down list; a dialog opened
    // after the application's style changed has its lists on the new style.
    void listsShareOneStyleThatFollowsTheApplication() {
        // The pointer is kept across reopen() to show that a second dialog gets the same style
        // object, not an equal one.
        QStyle* shared = control<QComboBox>(ListNames[0])->style();
        for (const char* name : ListNames) QCOMPARE(control<QComboBox>(name)->style(), shared);
        QCOMPARE(shared->styleHint(QStyle::SH_ComboBox_Popup), 0);
        reopen();
        QCOMPARE(control<QComboBox>(ListNames[0])->style(), shared);

        const QString before = QApplication::style()->name();
        // Picks whichever of the two differs from the present style, so that the application's
        // style really changes.
        QApplication::setStyle(before == "fusion" ? "windows" : "fusion");
        reopen();
        auto* changed = qobject_cast<QProxyStyle*>(control<QComboBox>(ListNames[0])->style());
        QVERIFY(changed && changed != shared);
        QCOMPARE(changed->baseStyle()->name(), QApplication::style()->name());
        QCOMPARE(changed->styleHint(QStyle::SH_ComboBox_Popup), 0);
        for (const char* name : ListNames) QCOMPARE(control<QComboBox>(name)->style(), changed);
        // Later tests in this process run under the style they started with.
        QApplication::setStyle(before);
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Positions are relative to the parent, so the lists of both frames share the same
        // coordinates. The rows lie 24 pixels apart from 16: the third is at 16 + 2 * 24 = 64, the
        // fourth at 88.
        QTest::newRow("Player1_Frame") << "Player1_Frame" << QRect(8, 0, 201, 113);
        QTest::newRow("Player2_Frame") << "Player2_Frame" << QRect(8, 120, 201, 113);
        QTest::newRow("P1_Up") << "P1_Up" << QRect(48, 16, 145, 21);
        QTest::newRow("P1_Right") << "P1_Right" << QRect(48, 88, 145, 21);
        QTest::newRow("P2_Left") << "P2_Left" << QRect(48, 64, 145, 21);
        QTest::newRow("OK_Btn") << "OK_Btn" << QRect(216, 8, 81, 25);
        QTest::newRow("Cancel_Btn") << "Cancel_Btn" << QRect(216, 40, 81, 25);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QCOMPARE(control<QWidget>(name)->geometry(), rect);
    }

    void labelsStandLeftOfTheirLists() {
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            auto* label = control<QLabel>(name);
            QVERIFY(label->buddy());
            QCOMPARE(label->x(), 8);
            // right() is the last pixel inside the label. From x = 8, a label before a list at 48
            // may be at most 40 pixels wide.
            QVERIFY(label->geometry().right() < label->buddy()->x());
            QCOMPARE(label->y(), label->buddy()->y());
        }
    }

    void accessKeyFocusesTheList() {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Both players' Right labels claim Alt+R, so the focus may go to either list.
        QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == control<QComboBox>("P1_Right") || focused == control<QComboBox>("P2_Right"));
    }

    void currentKeysShownOnOpening() {
        const char* const shown[] = {"Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow",
                                     "W",        "X",          "A",          "D"};
        for (int f = 0; f < 8; ++f)
            QCOMPARE(control<QComboBox>(ListNames[f])->currentText(), QString(shown[f]));
    }

    void altSelectsItsSecondEntry() {
        // Code 18 stands in two rows, 5 and 8; on opening, the later one is selected.
        keys.Key2_Left = 18;
        reopen();
        QCOMPARE(control<QComboBox>("P2_Left")->currentIndex(), 8);
    }

    void okWithoutChangeClosesAndKeepsKeys() {
        control<QPushButton>("OK_Btn")->click();
        QVERIFY(closedAndDeleted());
        QCOMPARE(Codes(keys), Codes(kDefaultSteeringKeys));
    }

    void okWritesTheChosenKeys() {
        control<QComboBox>("P1_Up")->setCurrentIndex(83);    // F1
        control<QComboBox>("P2_Left")->setCurrentIndex(5);   // Alt
        control<QComboBox>("P2_Right")->setCurrentIndex(8);  // the other Alt
        control<QPushButton>("OK_Btn")->click();
        QVERIFY(closedAndDeleted());
        // Both Alt rows write 18. Two functions may therefore end up with the same code without a
        // conflict, as long as they were chosen from different rows.
        QCOMPARE(Codes(keys), (QList<int>{112, 40, 37, 39, 87, 88, 18, 18}));
    }

    void conflictShowsTheMessageAndKeepsTheDialog() {
        // The same row for one function of each player: a conflict counts across the players too.
        control<QComboBox>("P1_Up")->setCurrentIndex(30);
        control<QComboBox>("P2_Down")->setCurrentIndex(30);
        SeenMessage seen;
        AnswerMessageBox(seen);
        control<QPushButton>("OK_Btn")->click();
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("Key Conflict"));
        QCOMPARE(seen.text, QString("One or more keys has been specified for multiple function.\n"
                                    "Please modify the key configuration to prevent conflicts."));
        // Each sentence on a line of its own, also on a screen of 800 x 600.
        QCOMPARE(seen.textLines, 2);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Carries out any deletion still pending, so that a dialog alive after this was not merely
        // waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(control<QComboBox>("P1_Up")->currentIndex(), 30);
        QCOMPARE(control<QComboBox>("P2_Down")->currentIndex(), 30);
        QCOMPARE(Codes(keys), Codes(kDefaultSteeringKeys));
    }

    void cancelAndCloseBoxWriteNothing_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxWriteNothing() {
        QFETCH(bool, byCloseBox);
        // Rows 83 to 90 are F1 to F8, all distinct and none a default, so no conflict can
        // interfere and a single key written by mistake would show.
        for (int f = 0; f < 8; ++f) control<QComboBox>(ListNames[f])->setCurrentIndex(83 + f);
        if (byCloseBox) {
            dialog->close();
        } else {
            control<QPushButton>("Cancel_Btn")->click();
        }
        QVERIFY(closedAndDeleted());
        QCOMPARE(Codes(keys), Codes(kDefaultSteeringKeys));
        reopen();
        QCOMPARE(control<QComboBox>("P1_Up")->currentText(), QString("Up Arrow"));
    }

    void escAndEnterDoNothing() {
        // An unsaved change, so that if a key press did act as OK, the codes compared at the end
        // would differ.
        control<QComboBox>("P1_Up")->setCurrentIndex(83);
        QTest::keyClick(control<QComboBox>("P1_Up"), Qt::Key_Escape);
        auto* ok = control<QPushButton>("OK_Btn");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QTest::keyClick(ok, Qt::Key_Enter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(Codes(keys), Codes(kDefaultSteeringKeys));
    }

    void unknownCodeShowsNoSelectionAndIsKept() {
        // No row has code 0, so the list opens without a selection. OK must then leave this code
        // alone while still writing the others: F1 becomes 112 and the third place stays 0.
        keys.Key1_Left = 0;
        reopen();
        QCOMPARE(control<QComboBox>("P1_Left")->currentIndex(), -1);
        control<QComboBox>("P1_Up")->setCurrentIndex(83);
        control<QPushButton>("OK_Btn")->click();
        QVERIFY(closedAndDeleted());
        QCOMPARE(Codes(keys), (QList<int>{112, 40, 0, 39, 87, 88, 65, 68}));
    }

  private:
    // The dialog's OK writes into this object, which is why tests compare it after closing. A
    // change made here by a test shows in the lists only after reopen().
    SteeringKeys keys;
};

QTEST_MAIN(PlayerControlTest)
#include "player_control_test.moc"
