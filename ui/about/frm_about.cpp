// frmAbout: builds the About box's controls at their places in twips and hands
// the System Info button over to startSysInfoWith with the real registry, file
// test and program start, and a message box of its own.
#include "frm_about.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QString>

#include "app_properties.h"
#include "etched_line.h"
#include "game_fonts.h"
#include "message_box.h"
#include "registry.h"
#include "start_sys_info.h"
#include "twips.h"
#include "window_kind.h"

namespace {

// Places in twips: the client area's offset from the screen's top-left corner and
// its size, and every control's left, top, width and height within it.
struct TwipsRect {
    int left, top, width, height;
};
constexpr int kScreenLeft = 2340;
constexpr int kScreenTop = 1935;
constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 3555;
constexpr TwipsRect kPicIcon{240, 240, 480, 480};
constexpr TwipsRect kLblTitle{1050, 240, 3885, 480};
constexpr TwipsRect kLblVersion{1050, 780, 3885, 225};
constexpr TwipsRect kLblDescription{1050, 1125, 3885, 1170};
constexpr TwipsRect kCmdOK{4245, 2625, 1260, 345};
constexpr TwipsRect kCmdSysInfo{4260, 3075, 1245, 345};

// The etched separator: a line in twips from left to right at height y, drawn
// the given number of pixels thick downwards from there, and how many pixels it
// lies below the grey line.
struct SeparatorLine {
    int left, right, y, thickness, below;
    QColor colour;
};
const SeparatorLine kLine1[2] = {
    {105, 5654, 2460, 2, 1, QColor(255, 255, 255)},
    {90, 5654, 2445, 1, 0, QColor(128, 128, 128)},
};

constexpr int kIconSize = 32;

const char kDescription[] =
    "Zuppler Varduna is a fresh take on the snake game of the arcade era, for one player or two "
    "sharing a keyboard. Its engine was written from scratch.";

// Black text and the white and grey etched line are drawn for a light dialog
// face: the box keeps the light face of Qt's own palette under a dark desktop
// palette. Every colour is set one by one, so that none gives way to the desktop's.
QPalette lightFace() {
    const QColor face(239, 239, 239);
    const QPalette derived(face, face);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, derived.brush(g, r));
        }
    }
    return palette;
}

// The message of a failed System Info lookup, over the About box: no icon, an
// OK button only.
class BoxMessageShower : public MessageShower {
  public:
    explicit BoxMessageShower(QWidget* parent) : parent_(parent) {}

    void showMessage(const std::string& title, const std::string& text) override {
        showOkMessage(parent_, QMessageBox::NoIcon, QString::fromStdString(title),
                      QString::fromStdString(text));
    }

  private:
    QWidget* parent_;
};

}  // namespace

frmAbout::frmAbout(const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmAbout");

    setFont(dialogFont());
    QPalette blackText = lightFace();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        blackText.setColor(role, Qt::black);
    }
    setPalette(blackText);

    setWindowTitle(QString("About ") + kAppTitle);
    createControls(icon);
    setWindowIcon(icon);
    placeOnScreen();
    setWindowKind(*this, WindowKind::FixedDialog);
}

void frmAbout::createControls(const QIcon& icon) {
    auto makeLabel = [this](const char* name, const TwipsRect& place) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setGeometry(twipRect(place.left, place.top, place.width, place.height));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    lblVersion = makeLabel("lblVersion", kLblVersion);
    lblVersion->setText(QString::fromStdString(versionText()));
    lblTitle = makeLabel("lblTitle", kLblTitle);
    lblTitle->setText(kAppTitle);
    lblDescription = makeLabel("lblDescription", kLblDescription);
    lblDescription->setWordWrap(true);
    lblDescription->setText(kDescription);

    // A picture box takes the focus in its turn, as the tab order wants.
    picIcon = makeLabel("picIcon", kPicIcon);
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF()));

    for (std::size_t i = 0; i < Line1.size(); ++i) {
        const SeparatorLine& line = kLine1[i];
        auto* drawn = new EtchedLine(line.colour, line.thickness, line.below, this);
        drawn->setObjectName(QString("Line1_%1").arg(i));
        drawn->lay(twipsToPixels(line.left), twipsToPixels(line.y),
                   twipsToPixels(line.right) - twipsToPixels(line.left));
        Line1[i] = drawn;
    }

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipRect(kCmdOK.left, kCmdOK.top, kCmdOK.width, kCmdOK.height));
    cmdOK->setDefault(true);  // Enter; Esc closes the dialog as well
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setGeometry(
        twipRect(kCmdSysInfo.left, kCmdSysInfo.top, kCmdSysInfo.width, kCmdSysInfo.height));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();
}

void frmAbout::placeOnScreen() {
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    // geometry() is the client area, so the frame lands wherever the window
    // manager puts it around that.
    const QScreen* where = screen();
    const QPoint origin = where ? where->geometry().topLeft() : QPoint(0, 0);
    setGeometry(QRect(origin + QPoint(twipsToPixels(kScreenLeft), twipsToPixels(kScreenTop)), size()));
}

void frmAbout::StartSysInfo() {
    BoxMessageShower messages(this);
    startSysInfoWith(systemRegistry(), systemFileTest(), systemProgramStarter(), messages);
}
