// The design's sizes keep the icon's hard-edged 16-colour look; larger pictures
// get the smooth rim the theme icons have.
#include "bullseye_icon_engine.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "bullseye_icon.h"

namespace {

// 16 and 32 pixels at 96 dpi, and the title bar's and taskbar's sizes at 120, 144
// and 240 dpi: 20, 24 and 40.
constexpr int kDesignSizes[] = {16, 20, 24, 32, 40};

class BullseyeIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const bool designed =
            std::find(std::begin(kDesignSizes), std::end(kDesignSizes), side) != std::end(kDesignSizes);
        return QPixmap::fromImage(drawBullseyeIcon(side, designed ? IconEdge::Hard : IconEdge::Smooth));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kDesignSizes) sizes << QSize(side, side);
        return sizes;
    }
    QIconEngine* clone() const override { return new BullseyeIconEngine; }
    QString key() const override { return QStringLiteral("BullseyeIconEngine"); }
};

}  // namespace

QIcon bullseyeWindowIcon() {
    return QIcon(new BullseyeIconEngine);
}
