// Holding Qt's messages while the application object is built, and the line
// for a start without a platform.
#include "no_platform_answer.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "x_server_listens.h"

namespace {

// The object handle() works for, as Qt takes a plain function without an object. It is null once
// release() has run, which turns later calls of started() and release() into no-ops.
NoPlatformAnswer* g_active = nullptr;

std::string Shown(const char* name, const std::string& value) {
    return value.empty() ? std::string(name) + " unset" : std::string(name) + "=" + value;
}

std::string orEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

// Reverses orEmpty() for the replay, so an absent file or function is null again. The pointer
// belongs to text and is valid only as long as text is.
const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The names in a platform list as QT_QPA_PLATFORM holds it ("xcb;wayland"),
// without the options a name may carry ("linuxfb:fb=/dev/fb1").
std::vector<std::string> named(const std::string& platforms) {
    std::vector<std::string> names;
    // For "xcb;wayland" (11 characters) the first round ends at 3 and gives "xcb", the second
    // starts at 4, ends at 11 and gives "wayland", and begin = 12 stops the loop. An empty list
    // takes one round and adds nothing.
    for (std::size_t begin = 0; begin <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', begin), platforms.size());
        const std::string name = platforms.substr(begin, end - begin);
        if (!name.empty() && name.front() != ':') names.push_back(name.substr(0, name.find(':')));
        begin = end + 1;
    }
    return names;
}

// The first line of a message, without the blanks around it.
std::string firstLine(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    // Without a line break the count is huge, and substr() cuts it to the end of the text.
    const std::string line = text.substr(begin, text.find_first_of("\r\n", begin) - begin);
    return line.substr(0, line.find_last_not_of(" \t") + 1);
}

}  // namespace

std::string noPlatformLine(const SessionEnvironment& session, const NoPlatformFacts& facts) {
    // Without a reported load failure, the list the session asked for stands in; if that is empty
    // too, the line speaks of Qt's default platform.
    const std::vector<std::string> tried = facts.tried.empty() ? named(session.platform) : facts.tried;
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
    // The fatal text counts only where no platform was reported as failed to load; otherwise the
    // names in tried already tell the story.
    const std::string failure = facts.tried.empty() ? firstLine(facts.failure) : std::string();
    // The most specific cause comes first, and just one is given: a refusal, then a missing
    // screen, then the platform's own words, then advice that depends on whether QT_QPA_PLATFORM
    // was set.
    if (facts.xRefused)
        line += "the X server at " + session.display +
                " refused the connection: give the game its authorization (XAUTHORITY) or have the server "
                "accept it (xhost)";
    else if (facts.noScreen)
        line +=
            "it found no screen; set QT_QPA_PLATFORM to a platform with a screen here (xcb for X11, "
            "wayland) or unset it";
    else if (!failure.empty())
        line += "it gave up (" + failure +
                "); set QT_QPA_PLATFORM to another platform (xcb for X11, wayland) or unset it";
    else if (!session.platform.empty())
        line += "set QT_QPA_PLATFORM to an installed platform (xcb for X11, wayland) or unset it";
    else
        line += "set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland compositor";
    return line;
}

std::optional<std::string> failedPlatform(const std::string& category, const std::string& message) {
    if (category != "qt.qpa.plugin") return std::nullopt;
    const std::string opening = "platform plugin \"";
    // In a message with platform plugin "xcb" in it, the name runs from behind the opening quote
    // to the next one, giving xcb. A missing closing quote or an empty name gives nothing.
    const std::size_t begin = message.find(opening);
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t nameBegin = begin + opening.size();
    const std::size_t end = message.find('"', nameBegin);
    if (end == std::string::npos || end == nameBegin) return std::nullopt;
    return message.substr(nameBegin, end - nameBegin);
}

NoPlatformAnswer::NoPlatformAnswer(SessionEnvironment session) : session_(std::move(session)) {
    // Set before the handler is installed, because handle() dereferences it without a check.
    g_active = this;
    previous_ = qInstallMessageHandler(&NoPlatformAnswer::handle);
}

NoPlatformAnswer::~NoPlatformAnswer() {
    release();
}

void NoPlatformAnswer::started(bool hasScreen) {
    if (g_active != this) return;
    if (!hasScreen) {
        // answer() expects mutex_ to be held, as it is when handle() calls it. It does not return,
        // so release() below is reached only with a screen.
        const std::lock_guard<std::mutex> lock(mutex_);
        facts_.noScreen = true;
        answer();
    }
    release();
}

void NoPlatformAnswer::release() {
    if (g_active != this) return;
    // The earlier handler is back before the replay, so messages logged from here on are no longer
    // added to held_.
    qInstallMessageHandler(previous_);
    g_active = nullptr;
    // Standard error must be restored before the replay, or what previous_ writes there would land
    // in the held text. This text comes out ahead of Qt's messages, whatever their order was.
    const std::string written = heldStderr_.release();
    std::fputs(written.c_str(), stderr);
    std::vector<Held> held;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock, then replayed without it, so previous_ does not run while
        // mutex_ is held.
        held.swap(held_);
    }
    for (const Held& m : held) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        previous_(m.type, context, m.text);
    }
}

// Exiting here, before Qt aborts, leaves no core dump; nothing of the game
// exists yet that would need ending. What was held back is not shown: the line
// says what it meant.
void NoPlatformAnswer::answer() {
    // Called for its effect on the descriptor: without it the line below would be held back as
    // well.
    heldStderr_.release();
    const std::vector<std::string>& tried = facts_.tried;
    // The server is asked only if DISPLAY is set and xcb is among the failed platforms; the
    // connection attempt is made last, when both hold.
    facts_.xRefused = !session_.display.empty() &&
                      std::find(tried.begin(), tried.end(), "xcb") != tried.end() &&
                      xServerListens(session_.display);
    const std::string line = noPlatformLine(session_, facts_) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void NoPlatformAnswer::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    NoPlatformAnswer& answer = *g_active;
    const std::lock_guard<std::mutex> lock(answer.mutex_);
    const std::string category = orEmpty(context.category);
    // Recorded before the fatal check, so that the names gathered so far are complete when
    // answer() builds its line.
    if (const std::optional<std::string> platform = failedPlatform(category, text.toStdString()))
        answer.facts_.tried.push_back(*platform);
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is built is the
        // one that no platform started, or a platform's own as it gives up.
        answer.facts_.failure = text.toStdString();
        answer.answer();
    }
    // The context holds bare pointers that may not outlive this call, so the strings are copied
    // for the replay in release().
    answer.held_.push_back(
        {type, orEmpty(context.file), orEmpty(context.function), category, context.line, text});
}
