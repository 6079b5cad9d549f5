// Windows only: while the game runs it holds a named mutex, by which its setup
// program and uninstaller see that it runs (they cannot replace or remove the
// files of a running program) and ask the user to close it first. Windows
// releases the mutex when the process ends, however it ends.
#include <windows.h>

namespace {

[[maybe_unused]] const HANDLE kRunningMark = CreateMutexW(nullptr, FALSE, ZV_RUNNING_MUTEX);

}  // namespace
