// The device pixel ratio Qt's windows platform derives from the desktop's
// dots per inch, which the Wine tier sets in the prefix before the widget
// tests it runs at that size: they check the picture against the screen's own
// ratio, so this test makes sure the ratio is the one the run is meant for.
//   pixel_ratio_test RATIO
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    char* end = nullptr;
    const double expected = argc == 2 ? std::strtod(argv[1], &end) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || expected <= 0) {
        std::fprintf(stderr, "usage: pixel_ratio_test RATIO\n");
        return 2;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen->devicePixelRatio();
    std::printf("device pixel ratio %g (%g logical dpi), expected %g\n", ratio, screen->logicalDotsPerInch(),
                expected);
    return qFuzzyCompare(ratio, expected) ? 0 : 1;
}
