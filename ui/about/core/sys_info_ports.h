// What starting the System Information program needs from the system besides
// the registry: a file test, a program start and a message box. The About box
// passes the real ones; the tests pass fakes.
#pragma once

#include <string>

class FileTest {
  public:
    virtual ~FileTest() = default;
    // True when path names an existing file.
    virtual bool fileExists(const std::string& path) = 0;
};

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Starts the program file path in a normal window with the focus and returns
    // at once without waiting for it; false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

class MessageShower {
  public:
    virtual ~MessageShower() = default;
    // Shows text in a message box titled title with an OK button only.
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

// The file test and program start of the system the game runs on.
FileTest& systemFileTest();
ProgramStarter& systemProgramStarter();
