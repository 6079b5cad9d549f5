// DropDownList: a choice-only list whose items drop down below its box (or
// above it near the screen's edge), eight rows at a time with a scroll bar.
// Some styles open a choice list as a menu as tall as the screen instead; this
// list keeps the drop-down kind under every style.
#pragma once

#include <QComboBox>

class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    // How many rows the opened list shows.
    static constexpr int kVisibleRows = 8;

    explicit DropDownList(QWidget* parent);
};
