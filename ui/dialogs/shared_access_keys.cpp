// Moving the focus round the controls that a shared access key leads to.
#include "shared_access_keys.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QShortcutEvent>
#include <QWidget>
#include <utility>

namespace {

// The control a caption leads to: a label's buddy, a frame's first control.
QWidget* leadsTo(QWidget* caption) {
    if (auto* label = qobject_cast<QLabel*>(caption)) return label->buddy();
    // The focus chain is a ring, so the walk ends back at the caption. The first descendant that
    // accepts Tab wins, which for the game options frame is Slider1.
    for (QWidget* w = caption->nextInFocusChain(); w != caption; w = w->nextInFocusChain()) {
        if (caption->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

QString captionText(QWidget* caption) {
    if (auto* label = qobject_cast<QLabel*>(caption)) return label->text();
    // The cast holds because shareAccessKeys collects only labels and group boxes.
    return static_cast<QGroupBox*>(caption)->title();
}

class AccessKeyRound : public QObject {
  public:
    AccessKeyRound(QWidget& window, QList<QWidget*> captions)
        : QObject(&window), window_(window), captions_(std::move(captions)) {
        for (QWidget* caption : captions_) caption->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        // A key with a single caption is not ambiguous and passes on to the caption's own
        // handling.
        if (!shortcut->isAmbiguous()) return false;
        focusNext(shortcut->key());
        return true;
    }

  private:
    // Targets are worked out anew on each press, so disabled controls and changed captions count
    // as they are then. In the game options window S leads to Slider1 and Slider2: with Slider1
    // focused it moves to Slider2, and the next press returns to Slider1.
    void focusNext(const QKeySequence& key) {
        QList<QWidget*> targets;
        for (QWidget* caption : captions_) {
            QWidget* target = leadsTo(caption);
            if (target && target->isEnabled() && QKeySequence::mnemonic(captionText(caption)) == key)
                targets.append(target);
        }
        QWidget* from = window_.focusWidget() ? window_.focusWidget() : &window_;
        for (QWidget* w = from->nextInFocusChain();; w = w->nextInFocusChain()) {
            if (targets.contains(w)) {
                w->setFocus(Qt::ShortcutFocusReason);
                window_.setAttribute(Qt::WA_KeyboardFocusChange);
                return;
            }
            // Tested after the match, so the starting widget is itself considered last and the
            // loop ends after one full round.
            if (w == from) return;
        }
    }

    QWidget& window_;
    QList<QWidget*> captions_;
};

}  // namespace

void shareAccessKeys(QWidget& window) {
    QList<QWidget*> captions;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy()) captions.append(label);
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) captions.append(frame);
    // The window is the parent and deletes this object.
    new AccessKeyRound(window, captions);
}
