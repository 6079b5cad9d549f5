// The lists' style: the application's style of the moment, always with a
// drop-down list rather than a popup menu.
#include "drop_down_list.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class DropDownStyle : public QProxyStyle {
  public:
    DropDownStyle(const QString& base, QObject* owner) : QProxyStyle(base), base_(base) { setParent(owner); }

    // The name of the application's style it was made on.
    const QString& base() const { return base_; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

  private:
    QString base_;
};

// One style serves every list made while the application keeps one style. A
// list made after the application's style changed gets a new one on the new
// style; the lists made before keep theirs, so every such style lives as long
// as the application, which owns and deletes it.
QStyle* sharedDropDownStyle() {
    static QPointer<DropDownStyle> shared;
    const QString current = QApplication::style()->name();
    if (!shared || shared->base() != current) shared = new DropDownStyle(current, qApp);
    return shared;
}

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(kVisibleRows);
    setStyle(sharedDropDownStyle());
}
