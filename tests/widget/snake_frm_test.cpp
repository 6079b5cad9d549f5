// The real main window: title, menus with their shortcuts and states, the
// status bar, the geometry of its controls, and the arena it shows after the
// new-game, pause and wireframe keys.
#include "snake_frm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include "arena_colours.h"
#include "frm_about.h"
#include "game_custom.h"
#include "message_panel.h"
#include "message_texts.h"
#include "picture_box.h"
#include "play_screen.h"
#include "player_control.h"
#include "secondary_window.h"
#include "twips.h"
#include "zv_product.h"

namespace {

// A colour of the game's arena table as a pixel of a grabbed picture.
QRgb Pixel(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}
const QRgb kGrid = qRgb(0, 0, 0);  // the play field's background, never painted

// The colour just inside cell (x, y), counted from 1, in a picture rendered at the call, so it
// shows the field as it is now. A cell is 100 twips wide and the sample lies 3 pixels in from its
// corner, clear of the edge: cell 2 starts at pixel 7, so pixel 10 is read. The picture is in
// device pixels, so at a ratio of 2 that becomes pixel 20.
QRgb CellPixel(SnakeFrm& window, int x, int y) {
    const QImage shot = window.playScreen()->grab().toImage();
    const double dpr = shot.devicePixelRatio();
    return shot.pixel(int((twipsToPixels((x - 1) * 100) + 3) * dpr),
                      int((twipsToPixels((y - 1) * 100) + 3) * dpr));
}

}  // namespace

class SnakeFrmTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Qt Test calls this before each test function and each data row, so a started game or a
        // checked Wireframe item does not carry over to the next.
        window = new SnakeFrm;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Menu shortcuts fire only in the active window; without this wait the first F2 of a test
        // could be lost.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The window has no parent, so the test frees it.
    void cleanup() { delete window; }

    void titleIconAndFixedBorder() {
        QCOMPARE(window->windowTitle(), QStringLiteral(ZV_WINDOW_TITLE));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void menusInOrderWithCaptionsShortcutsAndStates() {
        // Rows stand in menu order and those of one menu stay together, because the position is
        // counted afresh when the menu name changes. An empty caption marks a separator.
        struct Item {
            const char* menu;
            const char* name;
            const char* caption;
            const char* shortcut;
            bool enabled, checkable;
        } items[] = {
            {"Game", "P1_Game", "&1 Player Game", "F2", true, false},
            {"Game", "P2_Game", "&2 Player Game", "Shift+F2", true, false},
            {"Game", "Pause_Game", "&Pause", "F3", false, true},
            {"Game", "Space1", "", "", true, false},
            {"Game", "ExitGame", "E&xit", "", true, false},
            {"Option", "WireFrame", "&Wireframe Mode", "F8", true, true},
            {"Option", "Space2", "", "", true, false},
            {"Option", "Player_Control_Menu", "&Player Control", "", true, false},
            {"Option", "Custom_Game_Menu", "Customize &Game", "", true, false},
            {"Help", "Help_Content", "&Content", "F1", false, false},
            {"Help", "History_Arcade_Menu", "&History of Arcade", "", false, false},
            {"Help", "Space3", "", "", true, false},
            {"Help", "Quick_Help", "&Quick Help...", "", false, false},
            {"Help", "Space4", "", "", true, false},
            {"Help", "About_Zuppler", "&About Zuppler", "", true, false},
        };
        const QList<QAction*> top = window->menuBar()->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("&Game"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Option"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Help"));
        int index = 0;
        QString menuName;
        for (const Item& item : items) {
            if (menuName != QLatin1String(item.menu)) {
                menuName = QLatin1String(item.menu);
                // The first row of a menu is compared with its first action: P1_Game with position
                // 0 of Game, then WireFrame with position 0 of Option.
                index = 0;
            }
            auto* menu = window->menuBar()->findChild<QMenu*>(menuName);
            QVERIFY2(menu, item.menu);
            // Past the end value() gives nullptr instead of asserting, so a missing item fails
            // with its name in the message.
            QAction* action = menu->actions().value(index++);
            QVERIFY2(action, item.name);
            QCOMPARE(action->objectName(), QLatin1String(item.name));
            QCOMPARE(action->isSeparator(), QByteArray(item.caption).isEmpty());
            if (!action->isSeparator()) QCOMPARE(action->text(), QLatin1String(item.caption));
            // An empty string makes an empty key sequence, which equals that of an action without
            // a shortcut; separators pass here too.
            QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(item.shortcut)));
            QCOMPARE(action->isEnabled(), item.enabled);
            QCOMPARE(action->isCheckable(), item.checkable);
            QVERIFY(!action->isChecked());
        }
    }

    void statusBarPanelsAndControlGeometry() {
        // Side by side from the left edge at their own widths; the fourth runs past the window's edge.
        const int lefts[] = {0, 67, 134, 334};
        const int widths[] = {67, 67, 200, 200};
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(window->panel(n)->x(), lefts[n - 1]);
            QCOMPARE(window->panel(n)->width(), widths[n - 1]);
            QCOMPARE(window->panel(n)->text(), QString());
        }
        // right() is the last pixel inside: 334 + 200 - 1 = 533.
        QVERIFY(window->panel(4)->geometry().right() >= window->statusBar()->width());
        QCOMPARE(window->statusBar()->height(), 19);
        // The field is 533 wide in a 531 wide parent, so its last two pixel columns are cut off.
        QCOMPARE(window->centralWidget()->size(), QSize(531, 400));
        QCOMPARE(window->playScreen()->geometry(), QRect(0, 0, 533, 400));
        QCOMPARE(window->startScreen()->geometry(), QRect(0, 0, 533, 400));
        QVERIFY(window->startScreen()->isVisible());
        QCOMPARE(window->pauseScreen()->geometry(), QRect(0, 0, 533, 400));
        QVERIFY(window->pauseScreen()->isHidden());
        // Before any food appears the digit waits outside the 533 by 400 field, where it cannot be
        // seen.
        QCOMPARE(window->playScreen()->number()->pos(), QPoint(712, 536));
        QVERIFY(window->playScreen()->hasFocus());
        QCOMPARE(window->timer1().interval(), 0);
        // Client area: the play field's visible 531 px and the status bar below it.
        QCOMPARE(window->statusBar()->geometry().top(), window->centralWidget()->geometry().bottom() + 1);
    }

    void newGamePauseAndTwoPlayers() {
        QTest::keyClick(window, Qt::Key_F2);
        QVERIFY(!window->startScreen()->isVisible());
        QVERIFY(window->pauseScreen()->isVisible());
        QCOMPARE(window->pauseScreen()->caption()->text(), QString::fromStdString(LevelTitle(1)));
        // Centred across the label, at its top.
        QCOMPARE(window->pauseScreen()->caption()->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(window->panel(1)->text(), QStringLiteral(" 5 Lives"));
        QTest::keyClick(window, Qt::Key_F3);
        QVERIFY(window->pauseScreen()->isHidden());
        QCOMPARE(window->timer1().interval(), 1);
        QCOMPARE(CellPixel(*window, 1, 1), Pixel(kWallColour));
        QCOMPARE(CellPixel(*window, 2, 2), Pixel(kEmptyColour));
        QCOMPARE(CellPixel(*window, 30, 30), Pixel(kSnake1Colour));
        QTest::keyClick(window, Qt::Key_F3);
        QVERIFY(window->pauseScreen()->isVisible());
        QCOMPARE(window->pauseScreen()->caption()->text(), QString(kPausedMessage.title));
        QCOMPARE(window->pauseScreen()->pressF3()->text(), QString(kPausedMessage.firstLine));
        QCOMPARE(window->timer1().interval(), 0);
        QTest::keyClick(window, Qt::Key_F2, Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_F3);
        QCOMPARE(CellPixel(*window, 50, 30), Pixel(kSnake2Colour));
        QCOMPARE(CellPixel(*window, 30, 30), Pixel(kSnake1Colour));
        QCOMPARE(window->panel(2)->text(), QStringLiteral(" 5 Lives"));
    }

    void theGridLineShowsBetweenNeighbours() {
        QTest::keyClick(window, Qt::Key_F2);
        QTest::keyClick(window, Qt::Key_F3);
        const QImage shot = window->playScreen()->grab().toImage();
        // Cells 2 and 3 of row 2 span pixels 7..11 and 13..18; pixel 12 between them is the grid.
        QCOMPARE(shot.pixel(11, 10), Pixel(kEmptyColour));
        QCOMPARE(shot.pixel(12, 10), kGrid);
        QCOMPARE(shot.pixel(13, 10), Pixel(kEmptyColour));
        QCOMPARE(shot.pixel(10, 12), kGrid);
    }

    void wireframeOutlinesKeepOldFills() {
        QTest::keyClick(window, Qt::Key_F8);
        QVERIFY(window->menuItem("WireFrame")->isChecked());
        QTest::keyClick(window, Qt::Key_F2);
        QVERIFY(!window->menuItem("WireFrame")->isEnabled());
        QTest::keyClick(window, Qt::Key_F8);  // disabled during a game
        QVERIFY(window->menuItem("WireFrame")->isChecked());
        QTest::keyClick(window, Qt::Key_F3);
        // Outlined on black: the border is blue, the inside still the field's black.
        const QImage shot = window->playScreen()->grab().toImage();
        QCOMPARE(shot.pixel(7, 7), Pixel(kEmptyColour));
        QCOMPARE(shot.pixel(9, 9), kGrid);
    }

    void keysReachThePlayFieldWithoutMovingTheFocus() {
        QTest::keyClick(window, Qt::Key_F2);
        // Tab and Backtab would normally move the focus to another widget and Alt would go to the
        // menu bar. The focus is checked after every key, so that a failure names the key that
        // took it.
        for (Qt::Key key :
             {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Left, Qt::Key_Alt, Qt::Key_Space}) {
            QTest::keyClick(window->playScreen(), key);
            QVERIFY2(window->playScreen()->hasFocus(), qPrintable(QKeySequence(key).toString()));
        }
        Game& game = window->game();
        // F3 was not pressed, so the clock stands and no tick has moved the snake. y grows
        // downwards, so -1 is up, and the Left that followed has not undone it.
        QCOMPARE(game.engine.player(1).DY, std::int16_t(-1));  // Up turned the waiting snake
    }

    // The three windows open modeless: a second menu click brings back the same
    // window, and a running game keeps its clock meanwhile.
    void dialogsOpenOnceAndTheGameGoesOn() {
        QTest::keyClick(window, Qt::Key_F2);
        QTest::keyClick(window, Qt::Key_F3);
        // The lambdas capture nothing, so they convert to plain function pointers; each states
        // QWidget* as its return type to bring three different window classes to one signature.
        struct Menu {
            const char* item;
            QWidget* (*open)(SnakeFrm&);
            const char* title;
        } menus[] = {
            {"Player_Control_Menu", [](SnakeFrm& f) -> QWidget* { return f.playerControl(); },
             "Customize Control ..."},
            {"Custom_Game_Menu", [](SnakeFrm& f) -> QWidget* { return f.gameCustom(); }, "Game Option"},
            {"About_Zuppler", [](SnakeFrm& f) -> QWidget* { return f.aboutBox(); }, "About Zuppler Varduna"},
        };
        for (const Menu& m : menus) {
            window->menuItem(m.item)->trigger();
            QWidget* first = m.open(*window);
            QVERIFY2(first && first->isVisible(), m.item);
            QCOMPARE(first->windowTitle(), QLatin1String(m.title));
            window->menuItem(m.item)->trigger();
            QCOMPARE(m.open(*window), first);
            // The window is a descendant of the main window, so it is deleted along with it.
            QCOMPARE(window->findChildren<QWidget*>().count(first), 1);
        }
        QCOMPARE(window->timer1().interval(), 1);
        QVERIFY(!window->menuItem("Pause_Game")->isChecked());
        // An interval of 1 alone does not prove that ticks arrive. The snake starts out to the
        // left, so its head must reach a smaller X while the three windows are open.
        const int head = window->game().engine.player(1).X;
        QTRY_VERIFY(window->game().engine.player(1).X < head);
    }

    // A minimised game cannot be played: minimising pauses a running game as F3
    // would; a paused game, one at a level message and no game at all stay as
    // they are; restoring resumes nothing, and F3 goes on.
    void minimisingPausesOnlyARunningGame_data() {
        QTest::addColumn<QList<int>>("keys");  // from the start into the state
        QTest::addColumn<QString>("caption");  // the message after minimising; empty: none
        const QString paused = kPausedMessage.title;
        QTest::newRow("running") << QList<int>{Qt::Key_F2, Qt::Key_F3} << paused;
        QTest::newRow("paused") << QList<int>{Qt::Key_F2, Qt::Key_F3, Qt::Key_F3} << paused;
        QTest::newRow("level message") << QList<int>{Qt::Key_F2} << QString::fromStdString(LevelTitle(1));
        QTest::newRow("no game yet") << QList<int>{} << "";
    }
    void minimisingPausesOnlyARunningGame() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, caption);
        for (int key : keys) QTest::keyClick(window, Qt::Key(key));
        window->showMinimized();
        QVERIFY(window->isMinimized());
        window->showNormal();
        // Back from the taskbar, the player clicks the window before a key reaches it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QAction* pause = window->menuItem("Pause_Game");
        if (caption.isEmpty()) {
            QVERIFY(!pause->isEnabled());
            QVERIFY(!pause->isChecked());
            QVERIFY(window->startScreen()->isVisible());
            return;
        }
        QVERIFY(pause->isChecked());
        QCOMPARE(window->timer1().interval(), 0);
        QVERIFY(window->pauseScreen()->isVisible());
        QCOMPARE(window->pauseScreen()->caption()->text(), caption);
        if (caption == kPausedMessage.title)
            QCOMPARE(window->pauseScreen()->pressF3()->text(), QString(kPausedMessage.firstLine));
        QTest::keyClick(window, Qt::Key_F3);
        QVERIFY(!pause->isChecked());
        QVERIFY(window->pauseScreen()->isHidden());
        QCOMPARE(window->timer1().interval(), 1);
    }

    // The window has one size: full screen, asked for from outside, is turned
    // down, and a running game goes on meanwhile.
    void fullScreenIsTurnedDown() {
        QTest::keyClick(window, Qt::Key_F2);
        QTest::keyClick(window, Qt::Key_F3);
        window->showFullScreen();
        // The window state changes through the event loop, so the checks poll until the window is
        // back at its one size.
        QTRY_VERIFY(!window->isFullScreen());
        QTRY_COMPARE(window->size(), window->minimumSize());
        QVERIFY(!window->menuItem("Pause_Game")->isChecked());
        QCOMPARE(window->timer1().interval(), 1);
    }

    // A secondary window has no minimise of its own and no taskbar entry: one
    // minimised on its own (a window manager may offer it all the same) comes
    // back at once; one that went with the main window waits for it. The
    // settings windows show no icon, the About box the game's.
    void aSecondaryWindowIsNeverLeftMinimisedOnItsOwn() {
        for (SecondaryWindow which :
             {SecondaryWindow::PlayerControl, SecondaryWindow::GameCustom, SecondaryWindow::About}) {
            QWidget* secondary = OpenSecondaryWindow(*window, which);
            QVERIFY(secondary);
            QCOMPARE(secondary->windowIcon().isNull(), false);
            const bool gameIcon = which == SecondaryWindow::About;
            const QImage icon = secondary->windowIcon().pixmap(32).toImage();
            QCOMPARE(icon.pixelColor(16, 16).alpha() > 0, gameIcon);
            secondary->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(!secondary->isMinimized());
            window->setWindowState(Qt::WindowMinimized);
            secondary->setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            QVERIFY(secondary->isMinimized());
            window->setWindowState(Qt::WindowNoState);
            secondary->close();
        }
    }

    // After a tick only the changed cells and the food digit are repainted, never the whole field.
    void aTickRepaintsOnlyWhatChanged() {
        QTest::keyClick(window, Qt::Key_F2);
        QTest::keyClick(window, Qt::Key_F3);
        window->timer1().setInterval(0);  // the test steps the clock itself
        PlayScreen* field = window->playScreen();
        // The first full paint, and whatever is still queued behind it, must be over before
        // counting begins, or it would be taken for the work of a tick.
        QTRY_VERIFY(field->paintCount() > 0);
        QCoreApplication::processEvents();
        const int fieldArea = field->width() * field->height();
        for (int tick = 0; tick < 5; ++tick) {
            const int paints = field->paintCount();
            window->Timer1_Timer();
            // The tick only asks for a repaint; the paint itself comes later from the event loop.
            QTRY_VERIFY(field->paintCount() > paints);
            int area = 0;
            // The rectangles of a region do not overlap, so their areas add up to the painted
            // area.
            for (const QRect& r : field->lastPaintedRegion()) area += r.width() * r.height();
            // The field has 533 * 400 = 213200 pixels, so a tick may repaint fewer than 4264 of
            // them, a fiftieth. A full repaint would fail at once.
            QVERIFY2(area * 50 < fieldArea,
                     qPrintable(QStringLiteral("tick %1 repainted %2 px").arg(tick).arg(area)));
        }
    }

  private:
    SnakeFrm* window = nullptr;
};

// Makes the main function, which creates the QApplication and runs the private slots. The moc file
// is included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(SnakeFrmTest)
#include "snake_frm_test.moc"
