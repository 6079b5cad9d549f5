// The main window's menu shortcuts (F2, Shift+F2, F3, F8) and its menus' access
// keys (Alt+G, Alt+O, Alt+H) act only while the main window itself is the
// active window. Qt lets a tool window share the shortcuts of the window it
// belongs to; the game's dialogs must not: a key pressed in one of them never
// starts, pauses or resumes a game, nor opens a menu behind it. Back in the main
// window they work at once. The menu items keep their enabled states, which
// belong to the game.
#pragma once

class QMainWindow;

// Called once the window has its menus.
void keepShortcutsToWindow(QMainWindow& window);
