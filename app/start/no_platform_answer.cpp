// Holding Qt's messages while the application object is built, and the line
// for a start without a platform.
#include "no_platform_answer.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

NoPlatformAnswer* g_active = nullptr;

std::string Shown(const char* name, const std::string& value) {
    return value.empty() ? std::string(name) + " unset" : std::string(name) + "=" + value;
}

std::string orEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

std::string noPlatformLine(const SessionEnvironment& session, const std::vector<std::string>& tried) {
    std::string line = "zuppler-varduna: cannot open a window: tried ";
    if (tried.empty()) {
        line += "Qt's default platform";
    } else {
        line += tried.size() == 1 ? "the Qt platform " : "the Qt platforms ";
        for (std::size_t i = 0; i < tried.size(); ++i) line += (i ? ", " : "") + tried[i];
    }
    line += " with " + Shown("DISPLAY", session.display) + ", " +
            Shown("WAYLAND_DISPLAY", session.waylandDisplay) + ", " +
            Shown("QT_QPA_PLATFORM", session.platform) + "; ";
    if (!session.platform.empty())
        line += "set QT_QPA_PLATFORM to an installed platform (xcb for X11, wayland) or unset it";
    else
        line += "set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland compositor";
    return line;
}

std::optional<std::string> failedPlatform(const std::string& category, const std::string& message) {
    if (category != "qt.qpa.plugin") return std::nullopt;
    const std::string opening = "platform plugin \"";
    const std::size_t begin = message.find(opening);
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t nameBegin = begin + opening.size();
    const std::size_t end = message.find('"', nameBegin);
    if (end == std::string::npos || end == nameBegin) return std::nullopt;
    return message.substr(nameBegin, end - nameBegin);
}

NoPlatformAnswer::NoPlatformAnswer(SessionEnvironment session) : session_(std::move(session)) {
    g_active = this;
    previous_ = qInstallMessageHandler(&NoPlatformAnswer::handle);
}

NoPlatformAnswer::~NoPlatformAnswer() {
    started();
}

void NoPlatformAnswer::started() {
    if (g_active != this) return;
    qInstallMessageHandler(previous_);
    g_active = nullptr;
    std::vector<Held> held;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held.swap(held_);
    }
    for (const Held& m : held) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        previous_(m.type, context, m.text);
    }
}

void NoPlatformAnswer::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    NoPlatformAnswer& answer = *g_active;
    const std::lock_guard<std::mutex> lock(answer.mutex_);
    const std::string category = orEmpty(context.category);
    if (const std::optional<std::string> platform = failedPlatform(category, text.toStdString()))
        answer.tried_.push_back(*platform);
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is built is the
        // one that no platform started. Exiting here, before Qt aborts, leaves
        // no core dump; nothing of the game exists yet that would need ending.
        const std::string line = noPlatformLine(answer.session_, answer.tried_) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    answer.held_.push_back(
        {type, orEmpty(context.file), orEmpty(context.function), category, context.line, text});
}
