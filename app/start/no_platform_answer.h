// The game's answer where no Qt platform can start (no display, or a platform
// named that is not installed): one line on standard error that says what was
// tried and what to set, and exit status 1, where Qt would abort with a core
// dump and a page of plugin lists.
#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform_choice.h"

// The line, without its newline: the platforms tried in order (Qt's default
// platform if the list is empty) and the session as the user had it.
std::string noPlatformLine(const SessionEnvironment& session, const std::vector<std::string>& tried);

// The platform a message of Qt's plugin loading reports as tried and failed
// (category qt.qpa.plugin, the name in quotes); nothing for any other message.
std::optional<std::string> failedPlatform(const std::string& category, const std::string& message);

// Made just before the application object and told started() right after it:
// in between, Qt's messages are held back, and the fatal one that ends a start
// without a platform is answered with noPlatformLine and exit status 1. started()
// passes the held messages on as Qt would have shown them.
class NoPlatformAnswer {
  public:
    explicit NoPlatformAnswer(SessionEnvironment session);
    ~NoPlatformAnswer();
    NoPlatformAnswer(const NoPlatformAnswer&) = delete;
    NoPlatformAnswer& operator=(const NoPlatformAnswer&) = delete;

    void started();

  private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    SessionEnvironment session_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    std::vector<std::string> tried_;
    std::vector<Held> held_;
};
