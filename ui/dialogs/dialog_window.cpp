// The settings dialogs' window kind and twip placement.
#include "dialog_window.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "game_fonts.h"
#include "twips.h"
#include "window_kind.h"

namespace {

// A tool window shows no icon, yet it cannot simply have none: Qt hands a window
// without an icon of its own its parent's, and window managers (openbox, KWin)
// draw a secondary window's main window icon in its title bar when it has none.
// An icon of clear pixels leaves the place empty.
QIcon noIcon() {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap clear(size, size);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    }
    return icon;
}

}  // namespace

void makeToolWindow(QWidget& window, const QString& caption, int clientWidthTwips, int clientHeightTwips) {
    // A tool window stays out of the taskbar and has no icon; the customize hint
    // leaves only the title and the close box, and a fixed size makes the border fixed.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(caption);
    window.setWindowIcon(noIcon());
    window.setAttribute(Qt::WA_DeleteOnClose);
    // The twip layout is drawn for the dialog font; larger text would run into the neighbouring controls.
    window.setFont(dialogFont());
    window.setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setWindowKind(window, WindowKind::Tool);
}

void placeInTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twipRect(left, top, width, height));
}

void placeLabelInTwips(QLabel& label, int left, int top, int width, int height) {
    QRect rect = twipRect(left, top, width, height);
    const QSize text = label.sizeHint();
    rect.setSize(rect.size().expandedTo(text));
    label.setGeometry(rect);
}

QPushButton* addDialogButton(QWidget& dialog, const char* name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    placeInTwips(*button, left, top, 1215, 375);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
