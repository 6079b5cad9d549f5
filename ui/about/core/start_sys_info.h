// startSysInfoWith: find the System Information program through the registry and
// start it, or tell the user that it is unavailable. The About box's StartSysInfo
// runs it on the real registry, file test and program start; the tests on stand-ins.
#pragma once

#include "registry.h"
#include "sys_info_ports.h"

inline constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoValue[] = "PATH";
inline constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoLocationValue[] = "MSINFO";
inline constexpr char kSysInfoProgramFile[] = "\\MSINFO32.EXE";
inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Tries the program's full path first, then the folder that holds it; every
// way that finds nothing or cannot start the program ends in one message,
// titled with the application title.
void startSysInfoWith(Registry& registry, FileTest& files, ProgramStarter& starter, MessageShower& messages);
