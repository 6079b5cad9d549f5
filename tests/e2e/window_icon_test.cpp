// The main window's icon as the X server holds it (_NET_WM_ICON, which Qt's X11
// platform and Wine, for a Windows program, both set): the bull's-eye at 16 and
// 32 pixels and, from Qt's X11 platform, which hands over every size the icon
// offers, at the title bar's sizes of 120, 144 and 240 dpi (20, 24, 40); Wine
// hands over the two Windows asks for at the desktop's dpi (16 and 32 at 96).
// Rings of yellow and red from the centre out, corners transparent.
#include <X11/Xatom.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/test_environment.h"

using WindowIconTest = GameTest;

namespace {

using Argb = std::uint32_t;
struct Picture {
    int size = 0;
    std::vector<Argb> pixels;  // row by row
    Argb At(int x, int y) const { return pixels[std::size_t(y * size + x)]; }
};

// The square pictures of _NET_WM_ICON by their size: width, height, then the
// pixels, each a 32-bit ARGB value in a long.
std::map<int, Picture> WindowIcons(Display* display, Window window) {
    std::map<int, Picture> icons;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20, False,
                           XA_CARDINAL, &type, &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return icons;
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i + 2 <= count;) {
        const unsigned long width = values[i], height = values[i + 1];
        i += 2;
        if (width * height > count - i) break;
        if (width == height) {
            Picture& picture = icons[int(width)];
            picture.size = int(width);
            for (unsigned long p = 0; p < width * height; ++p) picture.pixels.push_back(Argb(values[i + p]));
        }
        i += width * height;
    }
    return icons;
}

struct RingSample {
    double distance;  // from the centre, as a share of the radius
    Argb colour;
};
constexpr RingSample kRings[] = {
    {0.05, 0xFFFFFF00}, {0.33, 0xFFFF0000}, {0.55, 0xFFFFFF00}, {0.77, 0xFFFF0000}};

}  // namespace

TEST_F(WindowIconTest, MainWindowShowsTheBullsEyeAtEveryTitleBarSize) {
    const std::map<int, Picture> icons = WindowIcons(display(), mainWindow_);
    const std::vector<int> sizes =
        WindowsProgram() ? std::vector<int>{16, 32} : std::vector<int>{16, 20, 24, 32, 40};
    for (int size : sizes) {
        SCOPED_TRACE(std::to_string(size) + " pixels");
        const auto found = icons.find(size);
        ASSERT_NE(found, icons.end()) << "the window has no icon of this size (" << icons.size() << " sizes)";
        const Picture& icon = found->second;
        const int half = size / 2;
        // Along the row through the centre, to the right.
        for (const RingSample& ring : kRings)
            EXPECT_EQ(icon.At(half + int(ring.distance * half), half), ring.colour)
                << "at " << ring.distance << " of the radius";
        for (int corner : {0, size - 1}) EXPECT_EQ(icon.At(corner, corner) >> 24, 0u) << "corner " << corner;
    }
}
