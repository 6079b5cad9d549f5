// Writes ICONDIR, one ICONDIRENTRY per image, then each image as a bottom-up
// BITMAPINFOHEADER bitmap (colour rows, then the 1-bit transparency mask), or,
// for the 256 pixel one, as a PNG file, which is how Windows stores that size.
#include "ico_file.h"

#include <QBuffer>
#include <cstdint>

namespace {

void put16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

constexpr int kDirSize = 6, kEntrySize = 16, kInfoHeaderSize = 40;

// Mask rows are padded to whole 32-bit words.
int maskStride(int width) {
    return (width + 31) / 32 * 4;
}

QByteArray encodeBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QByteArray out;
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(2 * h));  // colour rows plus mask rows
    put16(out, 1);                                  // planes
    put16(out, 32);                                 // bits per pixel
    for (int i = 0; i < 6; ++i) put32(out, 0);      // no compression, default sizes and palette
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) put32(out, row[x]);  // 0xAARRGGBB written low byte first is B, G, R, A
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskStride(w), '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        out.append(mask);
    }
    return out;
}

constexpr int kPngSide = 256;

QByteArray encodePng(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        return {};
    return out;
}

}  // namespace

QByteArray encodeIcoFile(const QList<QImage>& images) {
    QList<QByteArray> bitmaps;
    for (const QImage& image : images) {
        if (image.width() < 1 || image.width() > 256 || image.height() != image.width()) return {};
        const QByteArray data = image.width() == kPngSide ? encodePng(image) : encodeBitmap(image);
        if (data.isEmpty()) return {};
        bitmaps.append(data);
    }
    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // type: icon
    put16(out, static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = kDirSize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        out.append(static_cast<char>(side == kPngSide ? 0 : side));  // 0 stands for 256
        out.append(static_cast<char>(side == kPngSide ? 0 : side));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        put16(out, 1);     // planes
        put16(out, 32);    // bits per pixel
        put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps) out.append(bitmap);
    return out;
}
