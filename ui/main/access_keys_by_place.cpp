// A key press that reaches a widget is one no shortcut took. If it types no
// Latin letter but stands at a letter's US place, it is handed on as that
// letter: to an open menu or the menu bar as the key of that letter, which they
// read their items' access keys from; with Alt, to the window as the access key
// would act. The menu titles' access keys belong to the main window, as their
// shortcuts do: a dialog's captions answer only in the dialog.
#include "access_keys_by_place.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include "key_codes.h"

namespace {

// The letter at the key's US place, for a key that types no Latin letter; 0
// otherwise. What the key types is its text where it has one: some layouts
// give their keys Latin names on a shifted level, which Qt takes for the key.
// Whether a letter stands at that place is the layout's to say, through the
// key's code: a layout with Latin letters gives its punctuation keys their
// marks' codes (the comma at a US keyboard's M on French), one without gives
// every key the code of its US place, also a key that types a plain mark (the
// apostrophe at W on Hebrew).
char placeLetter(const QKeyEvent& event) {
    const QString text = event.text();
    const int key = event.key();
    // Letters of other scripts are their Unicode points; Qt's own keys lie far above.
    const char16_t typed = text.isEmpty() ? (key <= 0xFFFF ? char16_t(key) : 0) : text.at(0).unicode();
    const bool latinLetter = (typed >= 'A' && typed <= 'Z') || (typed >= 'a' && typed <= 'z');
    if (latinLetter) return 0;
    const int code = windowsKeyCode(event);
    return code >= 'A' && code <= 'Z' ? char(code) : 0;
}

bool Matches(const QString& caption, const QKeySequence& key) {
    return !caption.isEmpty() && QKeySequence::mnemonic(caption) == key;
}

// The main window's menu titles: the access key opens its menu.
bool openMenu(QMainWindow& window, const QKeySequence& key) {
    QMenuBar* bar = window.menuBar();
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && Matches(action->text(), key)) {
            bar->setActiveAction(action);
            return true;
        }
    }
    return false;
}

// The first control inside a frame that takes the focus.
QWidget* firstInside(QWidget* frame) {
    for (QWidget* w = frame->nextInFocusChain(); w != frame; w = w->nextInFocusChain())
        if (frame->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

// A window's captions and buttons: the access key does what Qt's shortcut
// would. A key that several captions share goes to their round, as an
// ambiguous shortcut does.
bool actInWindow(QWidget& window, const QKeySequence& key) {
    QList<QWidget*> captions;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != &window) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() && Matches(label->text(), key))
            captions.append(w);
        if (auto* frame = qobject_cast<QGroupBox*>(w); frame && Matches(frame->title(), key))
            captions.append(w);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && Matches(button->text(), key))
            captions.append(w);
    }
    if (captions.isEmpty()) return false;
    if (captions.size() > 1) {
        QShortcutEvent shared(key, 0, true);
        QCoreApplication::sendEvent(captions.first(), &shared);
        return true;
    }
    QWidget* caption = captions.first();
    if (auto* button = qobject_cast<QAbstractButton*>(caption)) {
        button->animateClick();
        return true;
    }
    auto* label = qobject_cast<QLabel*>(caption);
    QWidget* target = label ? label->buddy() : firstInside(caption);
    if (!target) return false;
    target->setFocus(Qt::ShortcutFocusReason);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

class AccessKeysByPlace : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
        if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        const char letter = placeLetter(*press);
        if (!letter) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::Key latin = Qt::Key(Qt::Key_A + (letter - 'A'));
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) {
            QKeyEvent asLetter(QEvent::KeyPress, latin, press->modifiers(), QString(QChar(letter).toLower()));
            QCoreApplication::sendEvent(widget, &asLetter);
            return true;
        }
        if (modifiers != Qt::AltModifier) return false;
        const QKeySequence key(Qt::ALT | latin);
        QWidget* window = widget->window();
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar() && openMenu(*main, key))
            return true;
        return actInWindow(*window, key);
    }
};

}  // namespace

void followKeyPlacesForAccessKeys() {
    static AccessKeysByPlace* filter = nullptr;
    if (filter || !qApp) return;
    filter = new AccessKeysByPlace(qApp);
    qApp->installEventFilter(filter);
}
