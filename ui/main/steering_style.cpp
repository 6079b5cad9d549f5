// Turns off the menu bar's Alt-key navigation.
#include "ui/main/steering_style.h"

#include <QApplication>

// Makes a fresh base style by name, because a proxy takes ownership of any style object it is
// given, here the application's own.
SteeringStyle::SteeringStyle() : QProxyStyle(QApplication::style()->name()) {}

int SteeringStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
