// The main window's secondary windows, opened from their menu items as a
// player opens them: for the tests that walk every window of the game.
#pragma once

#include <QAction>
#include <QtTest>

#include "frm_about.h"
#include "game_custom.h"
#include "player_control.h"
#include "snake_frm.h"

enum class SecondaryWindow { PlayerControl, GameCustom, About };

// Opens the window from its menu item; it once it is on screen, else nullptr.
inline QWidget* OpenSecondaryWindow(SnakeFrm& main, SecondaryWindow which) {
    QWidget* window = nullptr;
    switch (which) {
        case SecondaryWindow::PlayerControl:
            main.menuItem("Player_Control_Menu")->trigger();
            window = main.playerControl();
            break;
        case SecondaryWindow::GameCustom:
            main.menuItem("Custom_Game_Menu")->trigger();
            window = main.gameCustom();
            break;
        case SecondaryWindow::About:
            main.menuItem("About_Zuppler")->trigger();
            window = main.aboutBox();
            break;
    }
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}
