// The plain-OK message box over the window it speaks for.
#include "message_box.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "over_main_window.h"
#include "window_kind.h"
#include "window_manager_hints.h"

namespace {

// Qt wraps a message wider than half the screen; a text of two short sentences
// would then break into ragged pieces on a small screen. Reserving the longest
// line's width for the text keeps every line whole wherever the box still fits
// on the screen with it.
void keepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen) return;
    box.ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // One character's room for rounding between measuring and laying out the text.
    const int needed = widest + metrics.averageCharWidth();
    // What the box needs besides the text: its margins, the icon, the spacing.
    const int besides = box.sizeHint().width() - label->sizeHint().width();
    if (needed + besides <= screen->availableGeometry().width()) label->setMinimumWidth(needed);
}

}  // namespace

void showOkMessage(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text) {
    // Guarded pointers: the owner, and with it the box, could go while the box is open.
    QPointer<QWidget> speaksFor = owner;
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, owner);
    // A plain OK button, also where the style would put a picture on dialog buttons.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // The game's icon, the main window's, also over a tool window that has none.
    QWidget* main = owner;
    while (main && main->parentWidget()) main = main->parentWidget();
    if (main) box->setWindowIcon(main->windowIcon());
    keepLinesWhole(*box);
    // A secondary window like the others: fixed, close only, out of the taskbar.
    setWindowKind(*box, WindowKind::FixedDialog);
    if (owner) standOverMainWindow(*box, *owner);
    box->exec();
    delete box;
    // A window manager gives the focus to a window of its own choosing when the
    // box goes, often the main window rather than a tool window.
    if (speaksFor) takeFocusBack(*speaksFor->window());
}
