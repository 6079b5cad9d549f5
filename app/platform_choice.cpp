// The platform choice over the process environment.
#include "app/platform_choice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

std::string Variable(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace

SessionEnvironment readSessionEnvironment() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

std::optional<std::string> choosePlatform(const SessionEnvironment& session) {
    // Qt reads an empty QT_QPA_PLATFORM as unset; an empty DISPLAY names no X server.
    if (!session.platform.empty() || session.display.empty()) return std::nullopt;
    return std::string("xcb;wayland");
}

void applyPlatformChoice(const SessionEnvironment& session) {
    if (const std::optional<std::string> platform = choosePlatform(session))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}
