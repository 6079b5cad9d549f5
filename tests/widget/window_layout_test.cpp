// Every window as a person sees it, under the Fusion style and under Qt's
// Windows style (ctest runs it again at device pixel ratio 2): walking every
// control, no two sibling controls overlap unless the design lays one on the
// other, nothing lies outside its container unless the design puts it there, a
// frame's line crosses none of its controls, and every caption and value fits
// its control in the font in use. Then the facts of the menus' separators, the
// drop-down lists, the dialog font and the shared access keys. Only geometry
// and font metrics are measured, never the pixels of a glyph.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <set>

#include "drop_down_list.h"
#include "frame.h"
#include "frm_about.h"
#include "game_custom.h"
#include "game_fonts.h"
#include "message_panel.h"
#include "player_control.h"
#include "secondary_window.h"
#include "snake_frm.h"

namespace {

const char* const kStyles[] = {"Fusion", "Windows"};

// The windows, each in the state it is checked in.
enum class Window { Main, TwoPlayerLevelMessage, PlayerControl, GameCustom, About };
struct WindowCase {
    const char* name;
    Window window;
};
const WindowCase kWindows[] = {
    {"main window", Window::Main},
    {"main window, two-player level message", Window::TwoPlayerLevelMessage},
    {"Customize Control", Window::PlayerControl},
    {"Game Option", Window::GameCustom},
    {"About", Window::About},
};

// Siblings the design lays one on the other: the start picture over the play
// field, the food digit under the message panel, the spinner over the right
// edge of its text box (15 twips), and the About box's two separator lines,
// each with room below it for its device pixels.
const std::pair<const char*, const char*> kDesignedOverlaps[] = {{"PlayScreen", "StartScreen"},
                                                                 {"PauseScreen", "Number"},
                                                                 {"PointLiveLabel", "UpDown1"},
                                                                 {"Line1_0", "Line1_1"}};
// Controls the design puts partly or wholly outside their container: the play
// field's right 35 twips and the start picture over it, the food digit before
// the first food item, and the fourth status panel.
const char* const kDesignedOutside[] = {"PlayScreen", "StartScreen", "Number", "Panel4"};

bool DesignedOverlap(const QWidget* a, const QWidget* b) {
    for (const auto& [first, second] : kDesignedOverlaps) {
        if ((a->objectName() == first && b->objectName() == second) ||
            (a->objectName() == second && b->objectName() == first))
            return true;
    }
    return false;
}

bool DesignedOutside(const QWidget* w) {
    for (const char* name : kDesignedOutside) {
        if (w->objectName() == name) return true;
    }
    return false;
}

QString Name(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
}

// A label without a frame or a picture shows only its text; the rest of it is transparent.
bool OnlyTextShows(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->frameShape() == QFrame::NoFrame && label->pixmap().isNull() &&
           !label->autoFillBackground();
}

// Where a label lays out its text: inside its frame, less its margin and indent.
QRect LabelTextArea(const QLabel* label) {
    QRect area =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    return area;
}

int TextFlags(const QLabel* label) {
    return int(label->alignment()) | Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// What of a control a person sees, in its parent's coordinates.
QRect SeenRect(const QWidget* w) {
    if (!OnlyTextShows(w)) return w->geometry();
    const auto* label = static_cast<const QLabel*>(w);
    if (label->text().isEmpty()) return {};
    const QRect text =
        label->fontMetrics().boundingRect(LabelTextArea(label), TextFlags(label), label->text());
    return text.translated(w->pos());
}

// The room a control has for its text, and the text it must hold; empty when it shows none.
struct TextRoom {
    QRect room;
    QStringList texts;
    bool wraps = false;
};

TextRoom RoomFor(QWidget* w) {
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull() || label->text().isEmpty()) return {};
        return {LabelTextArea(label), {label->text()}, label->wordWrap()};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        return {style->subElementRect(QStyle::SE_PushButtonContents, &option, button), {button->text()}};
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        option.currentText = list->currentText();
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return {style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list),
                items};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // A line edit keeps 2 pixels clear left and right of its text and 1 above and below.
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        return {contents.adjusted(2, 1, -2, -1), {edit->text()}};
    }
    if (auto* frame = qobject_cast<Frame*>(w))
        return {frame->captionRect() & frame->rect(), {frame->title()}};
    return {};
}

// The widgets of a window that a person can see, the window's own child windows left out.
QList<QWidget*> Shown(QWidget* window) {
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && w->isVisibleTo(window)) shown << w;
    }
    return shown;
}

QList<QWidget*> ShownChildren(QWidget* parent) {
    QList<QWidget*> children;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() && w->isVisibleTo(parent)) children << w;
    }
    return children;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        QCOMPARE(QApplication::style()->name(), style.toLower());
        main_ = new SnakeFrm;
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { delete main_; }

    void everyControlAsAPersonSeesIt_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("window");
        for (const char* style : kStyles) {
            for (const WindowCase& w : kWindows)
                QTest::addRow("%s, %s", style, w.name) << style << int(w.window);
        }
    }
    void everyControlAsAPersonSeesIt() {
        QFETCH(int, window);
        QWidget* shown = open(Window(window));
        QVERIFY(shown);
        const QList<QWidget*> controls = Shown(shown);
        QVERIFY(controls.size() > 4);
        for (QWidget* parent : QList<QWidget*>{shown} + controls) {
            const QList<QWidget*> children = ShownChildren(parent);
            for (int i = 0; i < children.size(); ++i) {
                const QRect seen = SeenRect(children[i]);
                if (!DesignedOutside(children[i]) && !seen.isEmpty()) {
                    QVERIFY2(parent->rect().contains(seen),
                             qPrintable(Name(children[i]) + " lies outside " + Name(parent)));
                }
                for (int j = i + 1; j < children.size(); ++j) {
                    if (DesignedOverlap(children[i], children[j])) continue;
                    QVERIFY2(!seen.intersects(SeenRect(children[j])),
                             qPrintable(Name(children[i]) + " overlaps " + Name(children[j])));
                }
            }
        }
        for (QWidget* control : controls) {
            const TextRoom text = RoomFor(control);
            const QFontMetrics metrics = control->fontMetrics();
            for (const QString& caption : text.texts) {
                const int flags = Qt::TextShowMnemonic | (text.wraps ? Qt::TextWordWrap : 0);
                const QSize needed =
                    metrics.boundingRect(QRect(QPoint(), QSize(text.room.width(), 10000)), flags, caption)
                        .size();
                QVERIFY2(needed.width() <= text.room.width() && needed.height() <= text.room.height(),
                         qPrintable(QStringLiteral("\"%1\" does not fit %2").arg(caption, Name(control))));
            }
        }
        for (QGroupBox* box : shown->findChildren<QGroupBox*>()) {
            auto* frame = qobject_cast<Frame*>(box);
            QVERIFY2(frame, qPrintable(Name(box) + " is not drawn as a frame"));
            checkFrame(frame);
            if (QTest::currentTestFailed()) return;
        }
    }

    void separatorsArePlainLines_data() { styleRows(); }
    void separatorsArePlainLines() {
        int separators = 0;
        for (QMenu* menu : main_->menuBar()->findChildren<QMenu*>()) {
            const int textHeight = menu->fontMetrics().height();
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator()) continue;
                ++separators;
                QVERIFY2(action->objectName().startsWith("Space"), qPrintable(action->objectName()));
                QVERIFY2(action->text().isEmpty(), qPrintable(action->objectName()));
                // A line, not a line of text.
                QVERIFY2(menu->actionGeometry(action).height() < textHeight,
                         qPrintable(action->objectName()));
            }
        }
        QCOMPARE(separators, 4);
    }

    void listsDropDownEightRowsAndScroll_data() { styleRows(); }
    void listsDropDownEightRowsAndScroll() {
        QWidget* dialog = open(Window::PlayerControl);
        const QList<QComboBox*> lists = dialog->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), 8);
        for (QComboBox* list : lists) {
            QVERIFY(qobject_cast<DropDownList*>(list));
            list->showPopup();
            QWidget* popup = list->view()->window();
            QTRY_VERIFY(popup->isVisible());
            const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
            const QRect dropped = popup->geometry();
            // Below the box, or above it near the screen's edge, its edge on the box's edge line.
            QVERIFY2(dropped.top() == box.bottom() || dropped.bottom() == box.top(),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, its list at %6,%7 %8x%9")
                                    .arg(list->objectName())
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(dropped.x())
                                    .arg(dropped.y())
                                    .arg(dropped.width())
                                    .arg(dropped.height())));
            QCOMPARE(dropped.left(), box.left());
            const int rowHeight = list->view()->visualRect(list->model()->index(0, 0)).height();
            QVERIFY(rowHeight > 0);
            QCOMPARE(list->view()->viewport()->height() / rowHeight, 8);
            QVERIFY(list->view()->verticalScrollBar()->maximum() > 0);
            list->hidePopup();
            QTRY_VERIFY(!popup->isVisible());
        }
    }

    void oneDialogFont_data() { styleRows(); }
    void oneDialogFont() {
        for (Window window : {Window::PlayerControl, Window::GameCustom, Window::About}) {
            QWidget* dialog = open(window);
            for (QWidget* w : QList<QWidget*>{dialog} + dialog->findChildren<QWidget*>()) {
                QVERIFY2(w->font() == dialogFont(), qPrintable(Name(w)));
            }
        }
        // Where the design names no font: the menus, the status bar, a message box.
        QList<QWidget*> undesigned{main_->menuBar(), main_->statusBar()};
        for (QMenu* menu : main_->menuBar()->findChildren<QMenu*>()) undesigned << menu;
        for (int n = 1; n <= 4; ++n) undesigned << main_->panel(n);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Key Conflict"), QStringLiteral("Text"),
                        QMessageBox::Ok, main_->aboutBox());
        undesigned << &box << box.findChildren<QWidget*>();
        for (QWidget* w : undesigned) QVERIFY2(w->font() == dialogFont(), qPrintable(Name(w)));
        QCOMPARE(dialogFont().families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialogFont().pointSize(), 8);
    }

    void sharedAccessKeysMoveOn_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("controls");
        for (const char* style : kStyles) {
            const int game = int(Window::GameCustom), keys = int(Window::PlayerControl);
            QTest::addRow("%s, Game &Setting and Game &Speed", style)
                << style << game << int(Qt::Key_S) << QStringList{"Slider1", "Slider2"};
            QTest::addRow("%s, Number of &Lives and Initial &Level", style)
                << style << game << int(Qt::Key_L) << QStringList{"Slider1", "Slider3"};
            const struct {
                Qt::Key key;
                const char* row;
            } functions[] = {
                {Qt::Key_U, "Up"}, {Qt::Key_D, "Down"}, {Qt::Key_L, "Left"}, {Qt::Key_R, "Right"}};
            for (const auto& f : functions) {
                QTest::addRow("%s, both &%s labels", style, f.row)
                    << style << keys << int(f.key)
                    << QStringList{QStringLiteral("P1_") + f.row, QStringLiteral("P2_") + f.row};
            }
        }
    }
    void sharedAccessKeysMoveOn() {
        QFETCH(int, window);
        QFETCH(int, key);
        QFETCH(QStringList, controls);
        QWidget* dialog = open(Window(window));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QStringList focused;
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
            focused << QApplication::focusWidget()->objectName();
        }
        // Round and round: each press moves on to the other control.
        QCOMPARE(std::set<QString>(focused.begin(), focused.begin() + 2),
                 std::set<QString>(controls.begin(), controls.end()));
        QCOMPARE(focused.mid(2), focused.mid(0, 2));
    }

  private:
    static void styleRows() {
        QTest::addColumn<QString>("style");
        for (const char* style : kStyles) QTest::newRow(style) << style;
    }

    // A frame draws its line where it says, and every control inside it lies
    // within the line and clear of the caption.
    static void checkFrame(Frame* frame) {
        const QRect line = frame->lineRect();
        const QRect inside =
            line.adjusted(Frame::kLineWidth, Frame::kLineWidth, -Frame::kLineWidth, -Frame::kLineWidth);
        for (QWidget* control : ShownChildren(frame)) {
            const QRect seen = SeenRect(control);
            QVERIFY2(inside.contains(seen),
                     qPrintable(Name(control) + " crosses the line of " + Name(frame)));
            QVERIFY2(!seen.intersects(frame->captionRect()),
                     qPrintable(Name(control) + " under the caption"));
        }
        // Down the right-hand side, clear of the caption, the first thing drawn is the top line.
        const QImage picture = frame->grab().toImage();
        const double ratio = picture.devicePixelRatio();
        const int x = int((line.right() - 2 * Frame::kLineWidth) * ratio);
        const QColor background = frame->palette().color(frame->backgroundRole());
        int y = 0;
        while (y < picture.height() && picture.pixelColor(x, y) == background) ++y;
        QVERIFY2(int(y / ratio) == line.top(), qPrintable(QStringLiteral("%1: line drawn at %2, not %3")
                                                              .arg(Name(frame))
                                                              .arg(y / ratio)
                                                              .arg(line.top())));
    }

    QWidget* open(Window window) {
        switch (window) {
            case Window::Main:
                return main_;
            case Window::TwoPlayerLevelMessage:
                QTest::keyClick(main_, Qt::Key_F2, Qt::ShiftModifier);
                return main_->pauseScreen()->isVisible() ? main_ : nullptr;
            case Window::PlayerControl:
                return OpenSecondaryWindow(*main_, SecondaryWindow::PlayerControl);
            case Window::GameCustom:
                return OpenSecondaryWindow(*main_, SecondaryWindow::GameCustom);
            case Window::About:
                return OpenSecondaryWindow(*main_, SecondaryWindow::About);
        }
        return nullptr;
    }

    SnakeFrm* main_ = nullptr;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
