// The Windows icon container: several sizes of one icon in a single .ico file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes the images (each 1 to 256 pixels square) as 32-bit bitmaps with alpha
// and an AND mask, the form every Windows version reads, except a 256 pixel
// image, which is stored as PNG as Windows Vista and later expect. Returns an
// empty array if an image has a size an .ico file cannot hold.
QByteArray encodeIcoFile(const QList<QImage>& images);
