// The key configuration window "Customize Control ...": one choice-only list of
// the 95 named keys per steering function. It reads the main window's steering
// keys when it opens and writes them back on OK when no two functions share an
// entry. Modeless; it deletes itself when closed.
// A plain widget rather than a dialog class: Esc and Enter then have no window
// meaning at all, as neither button is a default or cancel button.
#pragma once

#include <QWidget>
#include <array>

#include "key_binding.h"
#include "key_table.h"
#include "steering_keys.h"

class QComboBox;

class Player_Control : public QWidget {
    Q_OBJECT

  public:
    explicit Player_Control(SteeringKeys& keys, QWidget* parent = nullptr);

  private slots:
    void OK_Btn_Click();
    void Cancel_Btn_Click();

  private:
    // The load step: builds the window, fills the lists and preselects the current keys.
    void Form_Load();
    void buildFrame(int player, int top);
    void showKeyConflict();

    SteeringKeys& keys_;
    KeyTable table_;
    KeyPositions KeyChoice{};
    // The eight lists in function order.
    std::array<QComboBox*, FunctionCount> lists_{};
};
