// The list's style: the application's style of the moment, always with a
// drop-down list rather than a popup menu.
#include "ui/dialogs/drop_down_list.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class DropDownStyle : public QProxyStyle {
  public:
    DropDownStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(kVisibleRows);
    auto* style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
}
