// The game's answer where no Qt platform can start (no display, an X server
// that refuses the game, a platform named that is not installed, gives up or
// finds no screen): one line on standard error that says what was tried, why it
// failed and what to set, and exit status 1, where Qt would abort with a core
// dump and a page of plugin lists.
#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "held_stderr.h"
#include "platform_choice.h"

// What the game learnt of a start that opened no window.
struct NoPlatformFacts {
    // The platforms Qt reports as failed to load, in order; where it reports
    // none, the platform asked for failed itself (or Qt's default one).
    std::vector<std::string> tried;
    // What a platform that loaded said as it gave up (eglfs: no DRM device).
    std::string failure;
    // The platform started but found no screen (linuxfb without a frame buffer).
    bool noScreen = false;
    // An X server listens at DISPLAY, yet Qt's X11 platform could not connect.
    bool xRefused = false;
};

// The line, without its newline: the platforms tried, with the session as the
// user had it, what went wrong where it is known, and what to set.
std::string noPlatformLine(const SessionEnvironment& session, const NoPlatformFacts& facts);

// The platform a message of Qt's plugin loading reports as tried and failed
// (category qt.qpa.plugin, the name in quotes); nothing for any other message.
std::optional<std::string> failedPlatform(const std::string& category, const std::string& message);

// Made just before the application object and told started() right after it:
// in between, Qt's messages and standard error are held back, and the fatal
// message that ends a start without a platform is answered with noPlatformLine
// and exit status 1. started() gives the same answer where the platform has no
// screen, and otherwise passes on what was held as it would have shown.
class NoPlatformAnswer {
  public:
    explicit NoPlatformAnswer(SessionEnvironment session);
    ~NoPlatformAnswer();
    NoPlatformAnswer(const NoPlatformAnswer&) = delete;
    NoPlatformAnswer& operator=(const NoPlatformAnswer&) = delete;

    // hasScreen: whether the started platform offers a screen to open a window on.
    void started(bool hasScreen);

  private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void answer();
    void release();

    SessionEnvironment session_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    NoPlatformFacts facts_;
    std::vector<Held> held_;
    HeldStandardError heldStderr_;
};
