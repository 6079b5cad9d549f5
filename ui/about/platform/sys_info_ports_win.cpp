// The file test and the program start on Windows, in the 8-bit text forms that
// match the registry's, so a path read there is used byte for byte.
#include <windows.h>

#include <string>

#include "sys_info_ports.h"

namespace {

class WinFileTest : public FileTest {
  public:
    bool fileExists(const std::string& path) override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};

class WinProgramStarter : public ProgramStarter {
  public:
    bool startProgram(const std::string& path) override {
        // The registry says which program to run, so the path names the program
        // and nothing else: it is the application name, never a command line to
        // be split at its spaces (which for "C:\Program Files\..." could start
        // "C:\Program.exe"), no shell sees it, and no search path is tried.
        // A file name cannot hold a quote; refusing one keeps the child's own
        // command line, which is only its quoted path, well-formed.
        if (path.empty() || path.find('"') != std::string::npos) {
            return false;
        }
        std::string commandLine = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process)) {
            return false;
        }
        // The program runs on its own; the About box does not watch it.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

FileTest& systemFileTest() {
    static WinFileTest files;
    return files;
}

ProgramStarter& systemProgramStarter() {
    static WinProgramStarter starter;
    return starter;
}
