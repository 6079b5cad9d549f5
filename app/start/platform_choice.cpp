// The platform choice over the process environment.
#include "platform_choice.h"

#include <QString>
#include <QtGlobal>

namespace {

std::string variable(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace

SessionEnvironment readSessionEnvironment() {
    return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM")};
}

std::optional<std::string> choosePlatform(const SessionEnvironment& session) {
    // Qt reads an empty QT_QPA_PLATFORM as unset; an empty DISPLAY names no X server.
    if (!session.platform.empty() || session.display.empty()) return std::nullopt;
    return std::string("xcb;wayland");
}
