/* Prints the version strings of a program as Windows reads them (the file's
   Properties, Task Manager), "name<TAB>value" a line in UTF-8, for the
   checks of the setup program and the uninstaller.
     file-version PROGRAM */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    static const wchar_t* names[] = {L"ProductName",     L"ProductVersion", L"FileVersion",
                                     L"FileDescription", L"CompanyName",    L"LegalCopyright",
                                     L"OriginalFilename"};
    DWORD ignored = 0;
    if (argc != 2) return 2;
    DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    void* block = size ? malloc(size) : NULL;
    if (!block || !GetFileVersionInfoW(argv[1], 0, size, block)) return 1;
    for (size_t i = 0; i < sizeof names / sizeof *names; ++i) {
        wchar_t path[128];
        char utf8[1024];
        void* value = NULL;
        UINT length = 0;
        swprintf(path, 128, L"\\StringFileInfo\\040904b0\\%ls", names[i]);
        if (!VerQueryValueW(block, path, &value, &length) || length == 0) continue;
        WideCharToMultiByte(CP_UTF8, 0, names[i], -1, utf8, sizeof utf8, NULL, NULL);
        printf("%s\t", utf8);
        WideCharToMultiByte(CP_UTF8, 0, (const wchar_t*)value, -1, utf8, sizeof utf8, NULL, NULL);
        printf("%s\n", utf8);
    }
    free(block);
    return 0;
}
