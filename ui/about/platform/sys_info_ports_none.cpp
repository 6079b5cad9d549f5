// The file test and the program start where Windows is not: there is no System
// Information program, so its file is never there and starting it always
// fails. Together with the registry that finds nothing, every lookup ends in
// the message that the tool is unavailable, and nothing named by outside data
// is ever run.
#include "sys_info_ports.h"

namespace {

class NoFileTest : public FileTest {
  public:
    bool fileExists(const std::string&) override { return false; }
};

class NoProgramStarter : public ProgramStarter {
  public:
    bool startProgram(const std::string&) override { return false; }
};

}  // namespace

FileTest& systemFileTest() {
    static NoFileTest files;
    return files;
}

ProgramStarter& systemProgramStarter() {
    static NoProgramStarter starter;
    return starter;
}
