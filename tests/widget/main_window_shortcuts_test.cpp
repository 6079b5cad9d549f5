// The main window's shortcuts and menu access keys belong to it alone: with
// Customize Control, Game Option or the About box active, each of them leaves
// the game's state and the menus as they were; back in the main window the same
// key acts at once.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>
#include <iterator>
#include <memory>

#include "frm_about.h"
#include "game_custom.h"
#include "message_panel.h"
#include "picture_box.h"
#include "player_control.h"
#include "snake_frm.h"

namespace {

// What a shortcut can change: the game's state, carried by the window's
// controls, the number of players, and an open menu.
struct State {
    int interval;
    bool pauseChecked, pauseEnabled, wireFrameChecked, wireFrameEnabled;
    bool startScreenVisible, pauseScreenVisible;
    int playerCount;
    bool menuOpen;

    bool operator==(const State& o) const {
        return interval == o.interval && pauseChecked == o.pauseChecked && pauseEnabled == o.pauseEnabled &&
               wireFrameChecked == o.wireFrameChecked && wireFrameEnabled == o.wireFrameEnabled &&
               startScreenVisible == o.startScreenVisible && pauseScreenVisible == o.pauseScreenVisible &&
               playerCount == o.playerCount && menuOpen == o.menuOpen;
    }
};

State StateOf(SnakeFrm& window) {
    return {window.timer1().interval(),
            window.menuItem("Pause_Game")->isChecked(),
            window.menuItem("Pause_Game")->isEnabled(),
            window.menuItem("WireFrame")->isChecked(),
            window.menuItem("WireFrame")->isEnabled(),
            window.startScreen()->isVisible(),
            window.pauseScreen()->isVisible(),
            window.game().engine.PlayerCount,
            QApplication::activePopupWidget() != nullptr || window.menuBar()->activeAction() != nullptr};
}

struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool atLevelMessage;  // tried with a new game waiting at its level message, else at start-up
};

const Shortcut kShortcuts[] = {
    {"F2", Qt::Key_F2, Qt::NoModifier, false},    {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier, false},
    {"F3", Qt::Key_F3, Qt::NoModifier, true},     {"F8", Qt::Key_F8, Qt::NoModifier, false},
    {"Alt+G", Qt::Key_G, Qt::AltModifier, false}, {"Alt+O", Qt::Key_O, Qt::AltModifier, false},
    {"Alt+H", Qt::Key_H, Qt::AltModifier, false},
};

struct Dialog {
    const char* item;
    QWidget* (*window)(SnakeFrm&);
};

const Dialog kDialogs[] = {
    {"Player_Control_Menu", [](SnakeFrm& f) -> QWidget* { return f.playerControl(); }},
    {"Custom_Game_Menu", [](SnakeFrm& f) -> QWidget* { return f.gameCustom(); }},
    {"About_Zuppler", [](SnakeFrm& f) -> QWidget* { return f.aboutBox(); }},
};

}  // namespace

class MainWindowShortcutsTest : public QObject {
    Q_OBJECT
  private slots:
    void shortcutsActOnlyWhileTheMainWindowIsActive_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("shortcut");
        for (int d = 0; d < int(std::size(kDialogs)); ++d)
            for (int k = 0; k < int(std::size(kShortcuts)); ++k)
                QTest::addRow("%s from %s", kShortcuts[k].name, kDialogs[d].item) << d << k;
    }

    void shortcutsActOnlyWhileTheMainWindowIsActive() {
        QFETCH(int, dialog);
        QFETCH(int, shortcut);
        const Dialog& d = kDialogs[dialog];
        const Shortcut& s = kShortcuts[shortcut];
        auto window = std::make_unique<SnakeFrm>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (s.atLevelMessage) QTest::keyClick(window.get(), Qt::Key_F2);

        window->menuItem(d.item)->trigger();
        QWidget* other = d.window(*window);
        QVERIFY(other);
        // Not qWaitForWindowActive: a tool window counts as active as soon as its parent is.
        QTRY_VERIFY(QApplication::activeWindow() == other);
        const State before = StateOf(*window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : other, s.key, s.modifiers);
        QCoreApplication::processEvents();
        QVERIFY2(StateOf(*window) == before, "the key changed the game or opened a menu");
        QVERIFY2(other->isVisible(), "the key closed the window");

        window->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == window.get());
        QTest::keyClick(window.get(), s.key, s.modifiers);
        QCoreApplication::processEvents();
        QVERIFY2(!(StateOf(*window) == before), "the key did nothing back in the main window");
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

QTEST_MAIN(MainWindowShortcutsTest)
#include "main_window_shortcuts_test.moc"
