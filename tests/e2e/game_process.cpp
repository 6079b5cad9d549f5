// Starting and ending the game: fork and exec, SIGTERM then SIGKILL. A Windows
// program (a path ending in .exe) is started through Wine, in the prefix that
// WINEPREFIX names; the Unix process Wine runs it in is the child itself.
#include "tests/e2e/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/e2e/wait_until.h"

bool IsWindowsProgram(const std::string& path) {
    const std::string exe = ".exe";
    return path.size() > exe.size() && path.compare(path.size() - exe.size(), exe.size(), exe) == 0;
}

GameProcess::GameProcess(const std::string& binary, const char* platform) {
    char logName[] = "/tmp/zv-game-stderr-XXXXXX";
    const int log = mkstemp(logName);
    if (log < 0) throw std::runtime_error(std::string("mkstemp: ") + std::strerror(errno));
    errorLog_ = logName;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // If the test run is killed (a timeout), the game must not outlive it and keep the X server busy.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        dup2(log, STDERR_FILENO);
        close(log);
        if (IsWindowsProgram(binary)) {
            // Qt for Windows draws through Windows itself: its own default platform.
            unsetenv("QT_QPA_PLATFORM");
            execlp("wine", "wine", binary.c_str(), static_cast<char*>(nullptr));
        } else {
            if (platform)
                setenv("QT_QPA_PLATFORM", platform, 1);
            else
                unsetenv("QT_QPA_PLATFORM");
            execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(log);
}

GameProcess::~GameProcess() {
    if (Running()) {
        kill(pid_, SIGTERM);
        if (!WaitUntil(std::chrono::seconds(3), [this] { return !Running(); })) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    unlink(errorLog_.c_str());
}

std::string GameProcess::ErrorOutput() const {
    std::ifstream in(errorLog_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameProcess::Running() {
    if (ended_) return false;
    int status = 0;
    ended_ = waitpid(pid_, &status, WNOHANG) == pid_;
    return !ended_;
}
