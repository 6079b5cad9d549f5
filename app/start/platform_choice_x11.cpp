// The platform choice applied where Qt has more than one platform to start:
// Linux, where a session may offer X11 and Wayland.
#include <QByteArray>
#include <QtGlobal>

#include "platform_choice.h"

void applyPlatformChoice(const SessionEnvironment& session) {
    if (const std::optional<std::string> platform = choosePlatform(session))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}
