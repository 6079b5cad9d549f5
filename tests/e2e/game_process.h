// The game under test as a child process: started on the test X server with
// the xcb platform (a Windows build under Wine), ended by the destructor (a
// fresh program for every test).
// Its standard error goes to a file of its own, for the tests to read.
#pragma once

#include <sys/types.h>

#include <string>

// True for a Windows program: a path ending in ".exe".
bool IsWindowsProgram(const std::string& path);

class GameProcess {
  public:
    // Starts binary with QT_QPA_PLATFORM set to platform, or unset where
    // platform is null (the game then makes its own choice); throws if it
    // cannot be started.
    explicit GameProcess(const std::string& binary, const char* platform = "xcb");
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Everything the game has written to its standard error so far.
    std::string ErrorOutput() const;
    // False once the program has ended by itself (for example, it crashed).
    bool Running();

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string errorLog_;
};
