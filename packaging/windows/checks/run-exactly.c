// Runs a command line exactly as it stands, as a Windows program starts another
// (CreateProcess, no shell), waits for it and exits with its exit code; 100 and
// up when it cannot. For the release's checks: Wine quotes every argument with
// a space, and the setup program takes /D= and _?= only unquoted. Given /entry,
// the command line is a value of the game's uninstall entry (UninstallString or
// QuietUninstallString), as a package manager reads and runs it.
//   run-exactly.exe "COMMAND LINE"
//   run-exactly.exe /entry HKLM|HKCU TITLE VALUE
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    wchar_t command[4096];
    if (argc == 2) {
        swprintf(command, 4096, L"%ls", argv[1]);
    } else if (argc == 5 && wcscmp(argv[1], L"/entry") == 0) {
        HKEY hive = wcscmp(argv[2], L"HKLM") == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        wchar_t key[512];
        swprintf(key, 512, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ls", argv[3]);
        DWORD size = sizeof command;
        if (RegGetValueW(hive, key, argv[4], RRF_RT_REG_SZ, NULL, command, &size) != ERROR_SUCCESS) return 101;
    } else {
        return 100;
    }
    wprintf(L"%ls\n", command);
    fflush(stdout);
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) return 102;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 103;
    GetExitCodeProcess(process.hProcess, &code);
    return (int)code;
}
