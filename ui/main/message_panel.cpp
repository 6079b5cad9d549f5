// The message panel's labels, placed in twips inside the panel's border.
#include "message_panel.h"

#include <QLabel>

#include "game_fonts.h"
#include "twips.h"

namespace {

// Label positions inside the panel, in twips.
constexpr int kCaptionTop = 1680, kCaptionWidth = 7935, kCaptionHeight = 1335;
constexpr int kPressF3Top = 3840, kPressF3Centre = 3960;
constexpr int kPressF2Top = 4200, kPressF2Centre = 3945;
constexpr int kLineHeight = 240;

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Centred across the label, the text at its top, as the panel's labels are drawn.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// An instruction line sizes itself to its text and stays centred on its design position.
void fitLine(QLabel* label, const QString& text, int topTwips, int centreTwips) {
    label->setText(text);
    // An empty line needs no font measured: that waits until there is text to show.
    const int width = text.isEmpty() ? 0 : label->sizeHint().width();
    const int height = twipsToPixels(kLineHeight);
    label->setGeometry(1 + twipsToPixels(centreTwips) - width / 2, 1 + twipsToPixels(topTwips), width,
                       height);
}

}  // namespace

MessagePanel::MessagePanel(QWidget* parent)
    : PictureBox(QStringLiteral("panel"), parent),
      caption_(makeLabel(this, "PauseCaption", captionFont(), QColor(64, 64, 64))),
      pressF3_(makeLabel(this, "PressF3Label", instructionFont(), Qt::white)),
      pressF2_(makeLabel(this, "PressF2Label", instructionFont(), Qt::white)) {
    setObjectName(QStringLiteral("PauseScreen"));
    caption_->setGeometry(1, 1 + twipsToPixels(kCaptionTop), twipsToPixels(kCaptionWidth),
                          twipsToPixels(kCaptionHeight));
    fitLine(pressF3_, QString(), kPressF3Top, kPressF3Centre);
    fitLine(pressF2_, QString(), kPressF2Top, kPressF2Centre);
}

void MessagePanel::setCaption(const QString& text) {
    caption_->setText(text);
}

void MessagePanel::setPressF3(const QString& text) {
    fitLine(pressF3_, text, kPressF3Top, kPressF3Centre);
}

void MessagePanel::setPressF2(const QString& text) {
    fitLine(pressF2_, text, kPressF2Top, kPressF2Centre);
}
