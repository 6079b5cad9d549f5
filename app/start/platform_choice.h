// Which of Qt's platforms the game runs on. Its key places, window kinds and
// pause on minimising come from X11, so where a session offers X11 (DISPLAY is
// set, as XWayland gives it on Wayland desktops) the game asks Qt for X11 first
// and Wayland after it. A platform the user names is taken as it stands.
#pragma once

#include <optional>
#include <string>

// The session's variables that decide the platform; empty when unset.
struct SessionEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string platform;        // QT_QPA_PLATFORM
};

// The variables as the process has them.
SessionEnvironment readSessionEnvironment();

// The platform list for QT_QPA_PLATFORM, or nothing where Qt's own choice
// stands: the user named one, or the session offers no X11.
std::optional<std::string> choosePlatform(const SessionEnvironment& session);

// Called by main() before the application object exists: on Linux sets
// QT_QPA_PLATFORM to choosePlatform's answer for session, if any; on Windows,
// whose Qt has one platform, does nothing.
void applyPlatformChoice(const SessionEnvironment& session);
