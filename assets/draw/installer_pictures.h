// The pictures of the Windows setup program: the tall one beside its welcome
// and finish pages, and the small one in the corner of its other pages.
#pragma once

#include <QImage>

// The game's name in gold over the flare background, the bull's-eye above it
// and the snake below (164 x 314 pixels at 96 dpi, times scale: 1.25 for 120
// dpi, 1.5 for 144, 2 for 192).
QImage drawInstallerSidePicture(double scale);

// The bull's-eye on the white of the page header, at its right end
// (150 x 57 pixels at 96 dpi, times scale).
QImage drawInstallerHeaderPicture(double scale);
