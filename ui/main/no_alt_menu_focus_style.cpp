// Turns off the menu bar's Alt-key navigation.
#include "no_alt_menu_focus_style.h"

#include <QApplication>

// Passing the style's name makes the proxy create an instance of its own; given the style object,
// it would take ownership of the application's style.
NoAltMenuFocusStyle::NoAltMenuFocusStyle() : QProxyStyle(QApplication::style()->name()) {}

int NoAltMenuFocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                   QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
