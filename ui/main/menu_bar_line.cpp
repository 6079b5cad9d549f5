// The bar's colours are taken from the wrapped style itself, drawn at ratio 1
// into a picture one pixel wide: a style that draws a plain bar with a line at
// its bottom edge keeps its look, and only the line moves to the device pixels.
// Anything else (a highlighted item, a style without the line) is left as the
// style draws it.
#include "menu_bar_line.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include "device_pixels.h"

namespace {

// A bar three pixels high: background in the first two rows, the line in the last.
constexpr int kSampleHeight = 3;
// The style draws its line within the last two rows of the bar's own pixels.
constexpr int kLineRows = 2;

}  // namespace

MenuBarLine::MenuBarLine(QStyle* wrapped) : QProxyStyle(wrapped) {}

void MenuBarLine::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if ((element != CE_MenuBarEmptyArea && element != CE_MenuBarItem) || !item || !widget ||
        option->rect.height() <= kLineRows)
        return;
    QImage sample(1, kSampleHeight, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QStyleOptionMenuItem small = *item;
        small.text.clear();
        small.rect = QRect(0, 0, 1, kSampleHeight);
        QPainter samplePainter(&sample);
        QProxyStyle::drawControl(element, &small, &samplePainter, widget);
    }
    const QColor background = sample.pixelColor(0, 0);
    const QColor line = sample.pixelColor(0, kSampleHeight - 1);
    if (background.alpha() != 255 || line.alpha() != 255 || sample.pixelColor(0, 1) != background ||
        line == background)
        return;
    painter->save();
    const DevicePixels device(*painter, widget->size());
    const QRect bar = device.toDevice(option->rect);
    const QRect bottom = device.toDevice(option->rect.adjusted(0, option->rect.height() - kLineRows, 0, 0));
    painter->fillRect(bottom, background);
    const int width = device.line();
    painter->fillRect(QRect(bar.left(), bar.bottom() + 1 - width, bar.width(), width), line);
    painter->restore();
}
