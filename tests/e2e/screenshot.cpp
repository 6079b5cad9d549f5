// Reading a window's pixels: XGetImage, then each pixel split by the visual's
// colour masks. The usual 24-bit visual in 32-bit pixels is copied as it is,
// since the tests poll screenshots many times a second.
#include "tests/e2e/screenshot.h"

#include <X11/Xutil.h>

#include <cstring>
#include <memory>

namespace {

// The 8-bit channel selected by mask, whatever its position in the pixel.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long max = mask >> shift;
    return std::uint32_t(((pixel & mask) >> shift) * 255UL / max);
}

bool IsLittleEndianHost() {
    const std::uint32_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// Pixels laid out in memory exactly as 0x00RRGGBB words of this machine.
bool IsPackedRgb(const XImage& image) {
    return image.bits_per_pixel == 32 && image.red_mask == 0xff0000 && image.green_mask == 0xff00 &&
           image.blue_mask == 0xff && (image.byte_order == LSBFirst) == IsLittleEndianHost();
}

}  // namespace

Screenshot::Screenshot(int width, int height, std::vector<std::uint32_t> pixels)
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
    const int width = image->width, height = image->height;
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels.data() + std::size_t(y) * std::size_t(width);
        if (IsPackedRgb(*image)) {
            std::memcpy(row, image->data + std::size_t(y) * std::size_t(image->bytes_per_line),
                        std::size_t(width) * sizeof(std::uint32_t));
            for (int x = 0; x < width; ++x) row[x] &= 0xffffff;
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            row[x] = Channel(pixel, image->red_mask) << 16 | Channel(pixel, image->green_mask) << 8 |
                     Channel(pixel, image->blue_mask);
        }
    }
    return Screenshot(width, height, std::move(pixels));
}
