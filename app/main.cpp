// Starts the game: the main window, then the event loop.
#include <QApplication>

#include "ui/main/snake_frm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zupplervarduna.ZupplerVarduna"));
    SnakeFrm window;
    window.show();
    return app.exec();
}
