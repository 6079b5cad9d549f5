// The wrapped style draws the ticks into a picture of the slider's own pixels;
// each tick is then laid from it in device pixels, one line wide, in the text
// colour. The style keeps its tick lengths and spacing; the colour is the
// palette's and the width is the same for every tick at every ratio.
#include "tick_mark_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include "device_pixels.h"

TickMarkStyle::TickMarkStyle() : QProxyStyle(QApplication::style()->name()) {}

void TickMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || !widget || !(option->subControls & SC_SliderTickmarks)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider rest = *slider;
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);

    QImage ticks(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
    ticks.fill(Qt::transparent);
    {
        QStyleOptionSlider only = *slider;
        only.subControls = SC_SliderTickmarks;
        only.rect.moveTopLeft(QPoint(0, 0));
        QPainter tickPainter(&ticks);
        QProxyStyle::drawComplexControl(control, &only, &tickPainter, widget);
    }
    painter->save();
    const DevicePixels device(*painter, widget->size());
    const int line = device.line();
    const bool across = slider->orientation == Qt::Horizontal;  // ticks stand across the groove
    const QColor colour = option->palette.color(QPalette::WindowText);
    for (int y = 0; y < ticks.height(); ++y) {
        for (int x = 0; x < ticks.width(); ++x) {
            if (qAlpha(ticks.pixel(x, y)) == 0) continue;
            QRect pixel = device.toDevice(QRect(option->rect.topLeft() + QPoint(x, y), QSize(1, 1)));
            if (across)
                pixel.setWidth(line);
            else
                pixel.setHeight(line);
            painter->fillRect(pixel, colour);
        }
    }
    painter->restore();
}
