// frmAbout: the About box with title, version, icon and description, an OK
// button and a button that starts the System Information program. It is
// modeless and deletes itself when closed; the next opening builds it afresh.
#pragma once

#include <QDialog>
#include <QIcon>
#include <array>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT

  public:
    // icon is the main window's icon, shown in picIcon and as the window's own.
    explicit frmAbout(const QIcon& icon, QWidget* parent = nullptr);

    // Finds the System Information program and starts it, or says it cannot.
    void StartSysInfo();

  private:
    void createControls(const QIcon& icon);
    void placeOnScreen();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    // The etched separator: element 1 the grey line, element 0 the white one below it.
    std::array<QWidget*, 2> Line1{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};
