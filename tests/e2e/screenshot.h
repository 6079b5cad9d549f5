// A copy of a window's pixels, read from the X server with XGetImage.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "tests/e2e/rgb.h"

class Screenshot {
  public:
    Screenshot() = default;
    // pixels: width * height packed colours, row by row.
    Screenshot(int width, int height, std::vector<std::uint32_t> pixels);

    // Empty when the window was not viewable or no longer exists.
    bool empty() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel at (x, y) of the window, packed; the caller keeps (x, y) inside it.
    std::uint32_t PackedAt(int x, int y) const {
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }
    Rgb At(int x, int y) const { return Unpacked(PackedAt(x, y)); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

Screenshot TakeScreenshot(Display* display, Window window);
