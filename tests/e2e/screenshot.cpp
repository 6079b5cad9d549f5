// Reading a window's pixels: XGetImage, then each pixel split by the visual's colour masks.
#include "tests/e2e/screenshot.h"

#include <X11/Xutil.h>

#include <memory>

namespace {

// The 8-bit channel selected by mask, whatever its position in the pixel.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long max = mask >> shift;
    return std::uint8_t(((pixel & mask) >> shift) * 255UL / max);
}

}  // namespace

Screenshot::Screenshot(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Screenshot TakeScreenshot(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
    // XDestroyImage is a macro, so it cannot be the deleter itself.
    auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                  ZPixmap),
        destroy);
    if (!image) return {};
    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(image->width) * std::size_t(image->height));
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                              Channel(pixel, image->blue_mask)});
        }
    }
    return Screenshot(image->width, image->height, std::move(pixels));
}
