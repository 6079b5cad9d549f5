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

#include "bullseye_icon.h"
#include "flare_background.h"
#include "ico_file.h"
#include "installer_pictures.h"
#include "start_picture.h"

namespace {

// Both pictures fill the play field inside its one-pixel border.
const QSize kPictureSize(531, 398);

// The hicolor icon theme sizes beside the window icon's 16 and 32.
constexpr int kThemeSizes[] = {48, 64, 128, 256};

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

QImage drawPanelPicture() {
    QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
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
    bool ok = save(drawStartPicture(kPictureSize), folder, QStringLiteral("start.png"));
    ok = save(drawPanelPicture(), folder, QStringLiteral("panel.png")) && ok;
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
    ok = saveBmp(drawInstallerSidePicture(1), folder, QStringLiteral("installer-side.bmp")) && ok;
    ok = saveBmp(drawInstallerHeaderPicture(1), folder, QStringLiteral("installer-header.bmp")) && ok;
    return ok ? 0 : 1;
}
