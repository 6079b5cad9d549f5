// zv_draw_assets: draws the game's pictures and icons into a folder. The
// results are committed beside this program; the game never runs it.
// Usage: zv_draw_assets OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "bullseye_icon.h"
#include "flare_background.h"
#include "ico_file.h"
#include "installer_pictures.h"
#include "start_picture.h"

namespace {

// Both pictures fill the play field inside its one-pixel border.
const QSize kPictureSize(531, 398);

// The ratios of the screens that the pictures are also drawn for, sharp, as
// <name>@<ratio>x.png: there the field's picture box (the window's 531 x 400
// pixels, the right edge of the 533 beyond it) holds this many device pixels
// inside a border one line wide (one device pixel at 1.25, two from 1.5). At
// other ratios the game scales the picture of the nearest ratio it has.
constexpr double kRatios[] = {1.25, 1.5, 1.75, 2};

QSize insideAt(double ratio) {
    const int line = std::max(1, int(std::floor(ratio + 0.5)));
    return QSize(int(std::lround(531 * ratio)) - 2 * line, int(std::lround(400 * ratio)) - 2 * line);
}

// The hicolor icon theme sizes beside the window icon's 16 and 32.
constexpr int kThemeSizes[] = {48, 64, 128, 256};

// The screens the setup program's pictures are drawn for.
constexpr int kInstallerDpis[] = {96, 120, 144, 192};

QTextStream& err() {
    static QTextStream err(stderr);
    return err;
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    err() << "zv_draw_assets: cannot write " << path << Qt::endl;
    return false;
}

// The setup program takes Windows bitmaps (24 bits, no alpha).
bool saveBmp(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) return true;
    err() << "zv_draw_assets: cannot write " << path << Qt::endl;
    return false;
}

bool saveIco(const QList<QImage>& images, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile file(path);
    const QByteArray data = encodeIcoFile(images);
    if (!data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size()) return true;
    err() << "zv_draw_assets: cannot write " << path << Qt::endl;
    return false;
}

QImage drawPanelPicture(const QSize& device) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(double(device.width()) / kPictureSize.width(),
                  double(device.height()) / kPictureSize.height());
    paintFlareBackground(painter, kPictureSize);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The lettering needs Lato Black and Bold; without them Qt would quietly
// substitute another font and the title would look wrong.
bool hasFonts() {
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Lato"));
    if (styles.contains(QStringLiteral("Black")) && styles.contains(QStringLiteral("Bold"))) return true;
    err() << "zv_draw_assets: the Lato font (Black and Bold) is not installed (Debian: fonts-lato)"
          << Qt::endl;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err() << "usage: zv_draw_assets OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        err() << "zv_draw_assets: cannot create the folder " << args.at(1) << Qt::endl;
        return 1;
    }
    if (!hasFonts()) return 1;

    const QImage icon16 = drawBullseyeIcon(16, IconEdge::Hard);
    const QImage icon32 = drawBullseyeIcon(32, IconEdge::Hard);
    bool ok = save(drawStartPicture(kPictureSize, kPictureSize), folder, QStringLiteral("start.png"));
    ok = save(drawPanelPicture(kPictureSize), folder, QStringLiteral("panel.png")) && ok;
    for (double ratio : kRatios) {
        const QString at = QStringLiteral("@%1x.png").arg(ratio);
        ok =
            save(drawStartPicture(kPictureSize, insideAt(ratio)), folder, QStringLiteral("start") + at) && ok;
        ok = save(drawPanelPicture(insideAt(ratio)), folder, QStringLiteral("panel") + at) && ok;
    }
    ok = save(icon16, folder, QStringLiteral("icon16.png")) && ok;
    ok = save(icon32, folder, QStringLiteral("icon32.png")) && ok;
    // Explorer's and the title bar's icon: the window icon's sizes at 96, 120,
    // 144 and 240 dpi (16, 20, 24, 32 and 40 pixels, hard-edged like the window
    // icon), and 48 and 256 pixels for large views and high scaling, the same
    // pictures as the theme icons.
    QList<QImage> ico = {icon16};
    for (int size : {20, 24}) ico.append(drawBullseyeIcon(size, IconEdge::Hard));
    ico.append(icon32);
    ico.append(drawBullseyeIcon(40, IconEdge::Hard));
    for (int size : kThemeSizes) {
        const QImage icon = drawBullseyeIcon(size, IconEdge::Smooth);
        ok = save(icon, folder, QStringLiteral("icon-%1.png").arg(size)) && ok;
        if (size == 48 || size == 256) ico.append(icon);
    }
    ok = saveIco(ico, folder, QStringLiteral("icon.ico")) && ok;
    // The setup program's pictures for the screens of 96, 120, 144 and 192 dpi;
    // it shows the one for its screen.
    for (int dpi : kInstallerDpis) {
        const double scale = dpi / 96.0;
        ok = saveBmp(drawInstallerSidePicture(scale), folder,
                     QStringLiteral("installer-side-%1.bmp").arg(dpi)) &&
             ok;
        ok = saveBmp(drawInstallerHeaderPicture(scale), folder,
                     QStringLiteral("installer-header-%1.bmp").arg(dpi)) &&
             ok;
    }
    return ok ? 0 : 1;
}
