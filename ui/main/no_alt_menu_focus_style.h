// The main window's menu bar style: Alt pressed alone does not take the focus
// into the menu bar, because Alt is a steering key like any other. Alt with a
// menu's access key still opens that menu. Everything else is drawn by the
// application's style of the moment.
#pragma once

#include <QProxyStyle>

class NoAltMenuFocusStyle : public QProxyStyle {
    Q_OBJECT
  public:
    NoAltMenuFocusStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
