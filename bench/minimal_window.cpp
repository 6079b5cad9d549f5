// The yardstick for start-up time and memory: about the least a Qt Widgets
// program with a main window can be, a QMainWindow with a menu bar, a status
// bar and an empty client area of the game window's size.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* client = new QWidget(&window);
    client->setFixedSize(531, 400);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
