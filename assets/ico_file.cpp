// Writes ICONDIR, one ICONDIRENTRY per image, then each image as a bottom-up
// BITMAPINFOHEADER bitmap (colour rows, then the 1-bit transparency mask), or,
// for the 256 pixel one, as a PNG file, which is how Windows stores that size.
#include "assets/ico_file.h"

#include <QBuffer>
#include <cstdint>

namespace {

void Put16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

constexpr int kDirSize = 6, kEntrySize = 16, kInfoHeaderSize = 40;

// Mask rows are padded to whole 32-bit words.
int MaskStride(int width) {
    return (width + 31) / 32 * 4;
}

QByteArray EncodeBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QByteArray out;
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(2 * h));  // colour rows plus mask rows
    Put16(out, 1);                                  // planes
    Put16(out, 32);                                 // bits per pixel
    for (int i = 0; i < 6; ++i) Put32(out, 0);      // no compression, default sizes and palette
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) Put32(out, row[x]);  // 0xAARRGGBB written low byte first is B, G, R, A
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(MaskStride(w), '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        out.append(mask);
    }
    return out;
}

constexpr int kPngSide = 256;

QByteArray EncodePng(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        return {};
    return out;
}

}  // namespace

QByteArray EncodeIcoFile(const QList<QImage>& images) {
    QList<QByteArray> bitmaps;
    for (const QImage& image : images) {
        if (image.width() < 1 || image.width() > 256 || image.height() != image.width()) return {};
        const QByteArray data = image.width() == kPngSide ? EncodePng(image) : EncodeBitmap(image);
        if (data.isEmpty()) return {};
        bitmaps.append(data);
    }
    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // type: icon
    Put16(out, static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = kDirSize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        out.append(static_cast<char>(side == kPngSide ? 0 : side));  // 0 stands for 256
        out.append(static_cast<char>(side == kPngSide ? 0 : side));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        Put16(out, 1);     // planes
        Put16(out, 32);    // bits per pixel
        Put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps) out.append(bitmap);
    return out;
}
