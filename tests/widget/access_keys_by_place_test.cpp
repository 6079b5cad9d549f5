// Access keys under a keyboard layout without Latin letters (run_on_x11.sh
// --layout ru, or il, with ZV_TEST_LAYOUT naming it): the key at a letter's US
// place stands for that letter. Alt with the key at G's place opens the Game
// menu, at O's the Option menu, where the key at P's place opens Player
// Control and the key at W's place turns Wireframe Mode on, also where it
// types a plain mark (the apostrophe on Hebrew); in Player Control Alt with
// the key at U's place goes round the two Up lists. Without Alt the same key
// opens nothing. The keys are sent as the X server would: what they type
// under the layout and the X key code of their place.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "keyboard_layout_x11.h"
#include "play_screen.h"
#include "player_control.h"
#include "snake_frm.h"
#include "x11_properties.h"

namespace {

// The X key state's Alt bit.
constexpr quint32 kAltState = 8;

struct LayoutKey {
    const char* place;
    char16_t letter;  // what the key types under the layout
};

// The keys at the US places of G, O, P, U and W under each layout.
struct LayoutKeys {
    const char* layout;
    LayoutKey g, o, p, u, w;
};
const LayoutKeys kLayouts[] = {
    {"ru", {"AC05", u'п'}, {"AD09", u'щ'}, {"AD10", u'з'}, {"AD07", u'г'}, {"AD02", u'ц'}},
    {"il", {"AC05", u'ע'}, {"AD09", u'ם'}, {"AD10", u'פ'}, {"AD07", u'ו'}, {"AD02", u'\''}},
};

const LayoutKeys* layoutKeys(const char* name) {
    for (const LayoutKeys& keys : kLayouts)
        if (std::strcmp(keys.layout, name) == 0) return &keys;
    return nullptr;
}

}  // namespace

class AccessKeysByPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!xConnection()) QSKIP("needs Qt's X11 platform: run through run_on_x11.sh --layout ru");
        const char* name = std::getenv("ZV_TEST_LAYOUT");
        keys_ = layoutKeys(name ? name : "ru");
        QVERIFY2(keys_, "ZV_TEST_LAYOUT names a layout the test has no keys of");
        layout_ = KeyboardLayout::fromNames(keys_->layout);
        QVERIFY(layout_);
    }

    void init() {
        main_ = new SnakeFrm;
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { delete main_; }

    void altAndTheKeyAtGsPlaceOpensTheGameMenu() {
        press(main_->playScreen(), keys_->g, true);
        QTRY_VERIFY(menu("Game")->isVisible());
    }

    void withoutAltTheKeyOpensNothing() {
        press(main_->playScreen(), keys_->g, false);
        QTest::qWait(100);
        QVERIFY(!menu("Game")->isVisible());
    }

    void theKeyAtPsPlacePicksPlayerControlAndAltUGoesRoundTheUpLists() {
        press(main_->playScreen(), keys_->o, true);
        QTRY_VERIFY(menu("Option")->isVisible());
        press(menu("Option"), keys_->p, false);
        QTRY_VERIFY(main_->playerControl() && main_->playerControl()->isVisible());
        QWidget* dialog = main_->playerControl();
        QWidget* up1 = dialog->findChild<QWidget*>(QStringLiteral("P1_Up"));
        QWidget* up2 = dialog->findChild<QWidget*>(QStringLiteral("P2_Up"));
        QVERIFY(up1 && up2);
        up1->setFocus();
        QCOMPARE(dialog->focusWidget(), up1);
        press(up1, keys_->u, true);
        QCOMPARE(dialog->focusWidget(), up2);
        press(up2, keys_->u, true);
        QCOMPARE(dialog->focusWidget(), up1);
    }

    void theKeyAtWsPlacePicksWireframeMode() {
        QAction* wireFrame = main_->findChild<QAction*>(QStringLiteral("WireFrame"));
        QVERIFY(wireFrame && wireFrame->isEnabled() && !wireFrame->isChecked());
        press(main_->playScreen(), keys_->o, true);
        QTRY_VERIFY(menu("Option")->isVisible());
        press(menu("Option"), keys_->w, false);
        QTRY_VERIFY(wireFrame->isChecked());
        QVERIFY(!menu("Option")->isVisible());
    }

  private:
    QMenu* menu(const char* name) const { return main_->findChild<QMenu*>(QString::fromLatin1(name)); }

    // Presses and releases the key at its place, with or without Alt, as the X server sends it.
    void press(QWidget* to, const LayoutKey& key, bool alt) {
        const quint32 keycode = layout_->keycodeAt(key.place);
        QVERIFY(keycode != 0);
        const QChar letter(key.letter);
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        const quint32 state = alt ? kAltState : 0;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, letter.toUpper().unicode(), modifiers, keycode, 0, state, QString(letter));
            QCoreApplication::sendEvent(to, &event);
        }
    }

    const LayoutKeys* keys_ = nullptr;
    std::unique_ptr<KeyboardLayout> layout_;
    SnakeFrm* main_ = nullptr;
};

QTEST_MAIN(AccessKeysByPlaceTest)
#include "access_keys_by_place_test.moc"
