// Tells from outside whether the game's arena is on screen, or a message panel
// or the start picture covers it: the vertical grid line to the right of the
// arena's 40th column must be black from the field's top to its bottom.
// Usage: arena_visible WINDOW_ID; exits 0 when the arena shows, 1 when not.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Geometry of the game window in pixels at 96 dpi: the play field is 400 high
// above a status bar of 19; the grid line after column 40 is at x = 266.
constexpr int kFieldHeight = 400;
constexpr int kStatusBarHeight = 19;
constexpr int kGridColumn = 266;
// A few grid pixels may sit under the food digit.
constexpr double kBlackShare = 0.95;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= kGridColumn ||
        attributes.height < kFieldHeight + kStatusBarHeight) {
        std::fprintf(stderr, "no game window %s\n", argv[1]);
        return 2;
    }
    const int top = attributes.height - kStatusBarHeight - kFieldHeight;
    XImage* image = XGetImage(display, window, kGridColumn, top, 1, kFieldHeight, AllPlanes, ZPixmap);
    if (!image) return 2;
    int black = 0;
    for (int y = 0; y < kFieldHeight; ++y) black += (XGetPixel(image, 0, y) & 0xFFFFFF) == 0;
    XDestroyImage(image);
    XCloseDisplay(display);
    return black >= kBlackShare * kFieldHeight ? 0 : 1;
}
