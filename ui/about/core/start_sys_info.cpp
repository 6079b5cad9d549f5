// startSysInfoWith: the two registry places that say where the System Information
// program lives, tried in order, and the message when neither serves.
#include "start_sys_info.h"

#include <string>

#include "app_properties.h"
#include "get_key_value.h"

namespace {

// True when the program was found and started.
bool findAndStart(Registry& registry, FileTest& files, ProgramStarter& starter) {
    std::string sysInfoPath;
    // The full path is trusted as it stands: a stale one fails to start, and
    // then the folder route is not tried either.
    if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoKey, kSysInfoValue, sysInfoPath)) {
        return starter.startProgram(sysInfoPath);
    }
    if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue, sysInfoPath)) {
        return false;
    }
    const std::string program = sysInfoPath + kSysInfoProgramFile;
    return files.fileExists(program) && starter.startProgram(program);
}

}  // namespace

void startSysInfoWith(Registry& registry, FileTest& files, ProgramStarter& starter, MessageShower& messages) {
    if (!findAndStart(registry, files, starter)) {
        messages.showMessage(kAppTitle, kSysInfoUnavailable);
    }
}
