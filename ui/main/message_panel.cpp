// The message panel's labels, placed in twips inside the panel's border.
#include "ui/main/message_panel.h"

#include <QLabel>

#include "ui/main/widgets/game_fonts.h"
#include "ui/main/widgets/twips.h"

namespace {

// Label positions inside the panel, in twips.
constexpr int kCaptionTop = 1680, kCaptionWidth = 7935, kCaptionHeight = 1335;
constexpr int kPressF3Top = 3840, kPressF3Centre = 3960;
constexpr int kPressF2Top = 4200, kPressF2Centre = 3945;
constexpr int kLineHeight = 240;

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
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
void FitLine(QLabel* label, const QString& text, int topTwips, int centreTwips) {
    label->setText(text);
    // An empty line needs no font measured: that waits until there is text to show.
    const int width = text.isEmpty() ? 0 : label->sizeHint().width();
    const int height = TwipsToPixels(kLineHeight);
    label->setGeometry(1 + TwipsToPixels(centreTwips) - width / 2, 1 + TwipsToPixels(topTwips), width,
                       height);
}

}  // namespace

MessagePanel::MessagePanel(QWidget* parent)
    : PictureBox(QStringLiteral(":/assets/panel.png"), parent),
      caption_(MakeLabel(this, "PauseCaption", CaptionFont(), QColor(64, 64, 64))),
      pressF3_(MakeLabel(this, "PressF3Label", InstructionFont(), Qt::white)),
      pressF2_(MakeLabel(this, "PressF2Label", InstructionFont(), Qt::white)) {
    setObjectName(QStringLiteral("PauseScreen"));
    caption_->setGeometry(1, 1 + TwipsToPixels(kCaptionTop), TwipsToPixels(kCaptionWidth),
                          TwipsToPixels(kCaptionHeight));
    FitLine(pressF3_, QString(), kPressF3Top, kPressF3Centre);
    FitLine(pressF2_, QString(), kPressF2Top, kPressF2Centre);
}

void MessagePanel::SetCaption(const QString& text) {
    caption_->setText(text);
}

void MessagePanel::SetPressF3(const QString& text) {
    FitLine(pressF3_, text, kPressF3Top, kPressF3Centre);
}

void MessagePanel::SetPressF2(const QString& text) {
    FitLine(pressF2_, text, kPressF2Top, kPressF2Centre);
}
