// Windows only: while the game runs it holds a named mutex, by which its setup
// program and uninstaller see that it runs (they cannot replace or remove the
// files of a running program) and ask the user to close it first. The name
// carries the game's folder, so that only a game started from the folder being
// changed holds them up, not a copy unpacked from the ZIP elsewhere. Windows
// releases the mutex when the process ends, however it ends.
#include <windows.h>

#include <string>

namespace {

// ZV_RUNNING_MUTEX, then the program's folder in its long form and in capitals,
// '/' for '\' (a name holds no backslash); of a folder too long for a name, its
// last characters. The setup program makes the same name for its folder.
std::wstring runningMarkName() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    const std::size_t slash = path.rfind(L'\\');
    path.resize(slash == std::wstring::npos ? 0 : slash);
    std::wstring folder(32768, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), folder.data(), static_cast<DWORD>(folder.size()));
    folder.resize(length > 0 && length < folder.size() ? length : 0);
    if (folder.empty()) folder = path;
    CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    for (wchar_t& character : folder) {
        if (character == L'\\') character = L'/';
    }
    const std::wstring prefix = ZV_RUNNING_MUTEX;
    const std::size_t room = MAX_PATH - 1 - prefix.size();
    return prefix + (folder.size() > room ? folder.substr(folder.size() - room) : folder);
}

[[maybe_unused]] const HANDLE kRunningMark = CreateMutexW(nullptr, FALSE, runningMarkName().c_str());

}  // namespace
