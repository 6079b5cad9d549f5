// Starts the game: the platform, the main window, then the event loop.
#include <QApplication>
#include <QPixmapCache>
#include <QScreen>

#include "no_platform_answer.h"
#include "platform_choice.h"
#include "snake_frm.h"

int main(int argc, char* argv[]) {
    const SessionEnvironment session = readSessionEnvironment();
    applyPlatformChoice(session);
    NoPlatformAnswer noPlatform(session);
    QApplication app(argc, argv);
    noPlatform.started(QGuiApplication::primaryScreen() != nullptr);
    // The style caches the pictures it draws for buttons and frames, by default
    // up to 10 MB; every window that opens adds its own. A game of a few small
    // windows needs far less, and its memory stays flat however often they open.
    QPixmapCache::setCacheLimit(1024);
    // Lets the desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZV_APP_ID));
    SnakeFrm window;
    window.show();
    return app.exec();
}
