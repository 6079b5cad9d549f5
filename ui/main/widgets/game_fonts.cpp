// Font choices with their fallbacks.
#include "game_fonts.h"

#include <QStringList>

namespace {

QFont heavy(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Lato"), QStringLiteral("DejaVu Sans")});
    // Lato comes in many weights, so without this the fallback would show its regular face, far
    // lighter than Arial Black.
    font.setWeight(QFont::Black);
    font.setPointSizeF(points);
    return font;
}

}  // namespace

QFont numberFont() {
    return heavy(6);
}

QFont captionFont() {
    return heavy(48);
}

QFont instructionFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    // The float setter keeps the fraction; setPointSize takes an int and would cut 9.75 to 9.
    font.setPointSizeF(9.75);
    return font;
}

QFont dialogFont() {
    QFont font;
    // Newer Windows calls the same face Microsoft Sans Serif.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans")});
    // Points follow the screen's dpi: at 96 dpi this is 8 * 96 / 72, about 10.7 pixels.
    font.setPointSize(8);
    return font;
}
