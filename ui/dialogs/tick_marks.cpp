// The ticks are drawn by the wrapped style into a picture of their own and
// painted from it in the text colour: the style keeps its tick lengths and
// spacing, only the colour is the palette's.
#include "ui/dialogs/tick_marks.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

TickMarkStyle::TickMarkStyle() : QProxyStyle(QApplication::style()->name()) {}

void TickMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || !(option->subControls & SC_SliderTickmarks)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider rest = *slider;
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);

    // The ticks alone, at the device's ratio, then coloured in where they were drawn.
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QImage ticks(option->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    ticks.setDevicePixelRatio(ratio);
    ticks.fill(Qt::transparent);
    {
        QStyleOptionSlider only = *slider;
        only.subControls = SC_SliderTickmarks;
        only.rect.moveTopLeft(QPoint(0, 0));
        QPainter tickPainter(&ticks);
        QProxyStyle::drawComplexControl(control, &only, &tickPainter, widget);
        tickPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tickPainter.fillRect(QRect(QPoint(0, 0), option->rect.size()),
                             option->palette.color(QPalette::WindowText));
    }
    painter->drawImage(option->rect.topLeft(), ticks);
}
