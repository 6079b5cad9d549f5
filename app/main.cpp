// Starts the game: the main window, then the event loop.
#include <QApplication>

#include "ui/main/snake_frm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SnakeFrm window;
    window.show();
    return app.exec();
}
