// What a package manager does to uninstall the game, for the release's checks:
// reads a command of the game's uninstall entry (UninstallString or
// QuietUninstallString) from the registry, runs it exactly as it stands, waits
// for it and exits with its exit code; 100 and up when it cannot.
//   uninstall-by-entry.exe HKLM|HKCU TITLE VALUE
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return 100;
    HKEY hive = wcscmp(argv[1], L"HKLM") == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    wchar_t key[512];
    swprintf(key, 512, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%ls", argv[2]);
    wchar_t command[4096];
    DWORD size = sizeof command;
    if (RegGetValueW(hive, key, argv[3], RRF_RT_REG_SZ, NULL, command, &size) != ERROR_SUCCESS) return 101;
    wprintf(L"%ls\n", command);
    fflush(stdout);
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) return 102;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 103;
    GetExitCodeProcess(process.hProcess, &code);
    return (int)code;
}
