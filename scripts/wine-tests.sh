#!/usr/bin/env bash
# The Windows tier: builds Qt for Windows (or takes it from the cache, see
# scripts/qt-for-windows.sh), cross-builds the whole game against it with
# MinGW-w64, makes the Windows release (the deploy folder and its ZIP), and
# runs under Wine in a throwaway prefix, on a private X server:
#   - the cross build's ctest, with Wine as its emulator (tests/wine/run.sh):
#     every unit test, the registry test of the System Information lookup
#     against Wine's real registry, every widget test with the windows platform
#     plugin, and the play field and every window's layout again at 120 dpi;
#   - the end-to-end tests against the Windows program, with the same X11
#     driver as the Linux program, and the About box's System Info button with
#     and without a System Information program in the registry;
#   - the ZIP, unpacked into an empty folder: exactly the files the deploy step
#     lists, stripped, the version information and icon of its executable, and
#     the program starts from there, opens its window and loads every library
#     of the folder and no other of its own.
# Closes with "N passed, N failed" (the steps above; ctest's own summary comes
# first) and exits non-zero on any failure.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-mingw"
# The end-to-end driver is a Linux program: it comes from the Linux build.
linux_build="$repo/build"
jobs=$(nproc)
started=$SECONDS
passed=0
failed=0

summary() { echo "$passed passed, $failed failed"; }
fail() { echo "FAILED: $*" && failed=$((failed + 1)); }
# A step the rest cannot do without.
abort() { fail "$*" && summary && exit 1; }
# One step: a command that exits with 0 when it passes.
check() {
    local title=$1
    shift
    if "$@"; then echo "ok   $title" && passed=$((passed + 1)); else fail "$title"; fi
}

"$repo/scripts/setup.sh" "$repo/scripts/packages-wine.txt" || abort "installing the packages of the Windows tier"

source "$repo/tests/e2e/xvfb.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-wine.XXXXXX")
cleanup() {
    # Stop this prefix's server (and everything it runs), wait until it is gone,
    # then drop the prefix. A prefix of the caller's own is left alone.
    if [[ ${WINEPREFIX:-} == "$work/prefix" ]]; then
        wineserver -k >/dev/null 2>&1
        wineserver -w >/dev/null 2>&1
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Qt for Windows"
qt=$("$repo/scripts/qt-for-windows.sh") || abort "building Qt for Windows"

echo "== Cross build in $build"
# The mingw preset: Qt for Windows's toolchain chained to ours, and ctest runs
# the Windows test programs through Wine (tests/wine/run.sh).
(cd "$repo" && ZV_QT_WINDOWS=$qt cmake --preset mingw) >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; abort "configuring the cross build"; }
keep_going=()
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" && keep_going=(-- -k 0)
# Whatever builds is still run; what does not counts as failed below.
cmake --build "$build" -j "$jobs" "${keep_going[@]}" || fail "cross build"
(cd "$build" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "making the ZIP"; }

echo "== End-to-end driver in $linux_build"
if [[ ! -f "$linux_build/CMakeCache.txt" ]]; then
    (cd "$repo" && cmake --preset default) >"$work/linux.log" 2>&1 ||
        { cat "$work/linux.log"; abort "configuring the Linux build"; }
fi
cmake --build "$linux_build" -j "$jobs" --target e2e_tests || abort "building the end-to-end driver"
e2e() { timeout 600 "$repo/tests/e2e/run_in_xvfb.sh" "$linux_build/tests/e2e/e2e_tests" "$@" </dev/null; }

# A throwaway prefix, quiet: no Mono or Gecko installers, no debugger popping
# up for a crash. No display while it is made.
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
echo "== Wine prefix in $WINEPREFIX"
prefix_started=$SECONDS
# One persistent server for every run: a registry write is seen by the next
# program at once. `wineserver -w` waits for the server itself to end, so it
# comes only after -k, in cleanup.
wineserver -p >/dev/null 2>&1 || abort "starting wineserver"
timeout 300 wine wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || {
    cat "$work/wineboot.log"
    abort "creating the Wine prefix"
}
# No window manager runs on the test X servers. Wine then manages the windows
# itself, as Windows does: it draws their frames and gives a newly active
# window the keyboard focus. (Left to a window manager that is not there, each
# window shown or hidden would wait a second or two for it, and the focus
# would stay where it was.)
reg() { timeout 60 wine reg "$@" /f >/dev/null 2>&1 || fail "wine reg $*"; }
reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
echo "prefix ready in $((SECONDS - prefix_started)) s"

# The test programs load Qt from the cache and the compiler's runtime from
# where the compiler keeps it; the released program carries its own copies.
runtime_dirs=("$qt/bin")
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
WINEPATH=$(for dir in "${runtime_dirs[@]}"; do winepath -w "$dir"; done 2>/dev/null | paste -sd ';')
export WINEPATH

# The windowed tests get a private X server; it picks a free display itself.
start_xvfb "$work" || abort "starting Xvfb"

# Wine's desktop process lives as long as the server and picks the graphics
# driver of every program: started with no X display (by the prefix's making),
# no window would show anywhere. So each tier that shows windows starts with a
# fresh server, and its desktop is started here on the tier's X server, with
# nothing of ours for its output: started by a test program, it would keep that
# program's output open (and ctest waiting) until the server ends. Programs on
# another X server (the driver's own) still draw there.
fresh_desktop() {
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    wineserver -p >/dev/null 2>&1 || abort "restarting wineserver"
    timeout 60 wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
}

echo "== The cross build's tests under Wine"
# The widget tests take turns at the desktop (RESOURCE_LOCK): there is one
# active window on a Windows desktop, and tests side by side would take it
# from each other.
fresh_desktop
check "ctest" ctest --test-dir "$build" --output-on-failure --no-tests=error --timeout 300 -j "$jobs" </dev/null

game="$build/deploy/zuppler-varduna.exe"
[[ -f "$game" ]] || abort "the deploy folder has no program"

echo "== End-to-end tests of the Windows program under Wine"
# The driver's own private X server; no System Information program is
# registered (the registry test leaves neither key), so the System Info button
# shows its message.
fresh_desktop
check "end-to-end" e2e "$game" --gtest_filter=-SoakTest.*

echo "== System Info button with the program in the registry"
# The stand-in leaves a marker when it runs, in a folder with spaces;
# C:\Program.exe is a decoy that only a path split at its first space would start.
drive_c="$WINEPREFIX/drive_c"
tools="$drive_c/Program Files/Zv Tools"
mkdir -p "$tools"
for copy in "$tools/MSINFO32.EXE" "$drive_c/Program.exe"; do
    cp "$build/sys_info_stand_in.exe" "$copy" || fail "installing the stand-in System Information program"
done
sys_info='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Tools\MSINFO32.EXE'
fresh_desktop
ZV_SYSINFO_MARKER="$tools/started.txt" ZV_SYSINFO_DECOY="$drive_c/started.txt" \
    check "System Info starts the program" e2e "$game" --gtest_filter=SystemInfoTest.ButtonStartsTheProgramTheRegistryNames
reg delete "$sys_info"

echo "== The ZIP, unpacked into an empty folder"
# Named with the project's version, as the packaging step names it; its files
# are those the deploy step lists (packaging/windows_package.cmake).
package=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
zip="$build/packages/$package.zip"
top="$work/unpacked/$package"
mkdir "$work/unpacked"
[[ -n $package && -f $zip ]] && unzip -q "$zip" -d "$work/unpacked" || abort "no ZIP at $zip"
echo "$(du -k "$zip" | cut -f1) KiB: $zip"
mapfile -t listed <"$build/deploy-files.txt"
expected=$(printf '%s\n' "${listed[@]/#/$package/}" | sort)
# Its notices and README.txt are checked by packaging/check-windows-release.sh.
actual=$(cd "$work/unpacked" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||' | sort)
check "the ZIP holds exactly the listed programs and libraries, in one folder" \
    diff <(echo "$expected") <(echo "$actual")
stripped() {
    local file status=0
    for file in "${listed[@]}"; do
        [[ $(x86_64-w64-mingw32-objdump -h "$top/$file") == *.debug_* ]] && echo "not stripped: $file" && status=1
    done
    return $status
}
check "every file in the ZIP is stripped" stripped
check "version information and icon of the unpacked program" wine "$build/exe_resources_test.exe" \
    "$(winepath -w "$top/zuppler-varduna.exe")" "$(winepath -w "$repo/assets/icon.ico")" </dev/null
# Only what the folder holds: no Qt from the cache, no compiler runtime.
fresh_desktop
WINEPATH="" check "the unpacked program opens its window" e2e "$top/zuppler-varduna.exe" --gtest_filter=WindowIconTest.*
# No file the program does not load: starting, it loads every library of the
# folder (the Vista style among them) and no other library that is not
# Windows's own. It is stopped a few seconds after it has them all.
shipped=$(printf '%s\n' "${listed[@]}" | sed -n 's|.*/||; /\.dll$/p' | sort)
loaded() {
    sed -n 's/.*Loaded L"\([^"]*\.dll\)" at [0-9A-Fa-f]*: native.*/\1/p' "$work/loaddll.log" | sed 's/.*\\//' | sort -u
}
fresh_desktop
WINEPATH="" WINEDEBUG=+loaddll wine "$top/zuppler-varduna.exe" </dev/null >/dev/null 2>"$work/loaddll.log" &
for _ in $(seq 150); do
    if [[ -z $(comm -23 <(echo "$shipped") <(loaded)) ]]; then sleep 3 && break; fi
    sleep 0.1
done
kill $! 2>/dev/null
loaded=$(loaded)
check "the program loads every library of the folder and no other of its own" \
    diff <(echo "$shipped") <(echo "$loaded")
check "the program loads the Vista style" grep -qx 'qwindowsvistastyle\.dll' <<<"$loaded"

echo "== The release's notices, the same bytes twice, installing and removing it"
check "the Windows release" ctest --test-dir "$build" -L release --output-on-failure --no-tests=error -j "$jobs" </dev/null

echo "Windows tier took $((SECONDS - started)) s"
summary
[[ $failed -eq 0 ]]
