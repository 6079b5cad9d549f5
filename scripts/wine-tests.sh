#!/usr/bin/env bash
# The Windows tier: builds Qt for Windows (or takes it from the cache, see
# scripts/qt-for-windows.sh), cross-builds the whole game against it with
# MinGW-w64, makes the Windows release (the deploy folder and its ZIP), and
# runs under Wine in a throwaway prefix:
#   - every unit test executable, and the registry test of the System
#     Information lookup against Wine's real registry (no display);
#   - every widget test, with the windows platform plugin in a private Xvfb;
#   - the end-to-end tests against the Windows program, with the same X11
#     driver as the Linux program, and the About box's System Info button with
#     and without a System Information program in the registry;
#   - the version information and icon of the real executable;
#   - the ZIP, unpacked into an empty folder: exactly the listed files,
#     stripped, and the program starts from there and opens its window.
# Closes with "N passed, N failed" (test cases) and exits non-zero on any failure.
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
fail() {
    echo "FAILED: $*"
    failed=$((failed + 1))
}
# A step the rest cannot do without.
abort() {
    fail "$*"
    summary
    exit 1
}

"$repo/scripts/setup.sh" "$repo/scripts/packages-wine.txt" || abort "installing the packages of the Windows tier"

work=$(mktemp -d "${TMPDIR:-/tmp}/zv-wine.XXXXXX")
cleanup() {
    # Stop this prefix's server (and everything it runs), wait until it is gone,
    # then drop the prefix.
    if [[ -n ${WINEPREFIX:-} ]]; then
        wineserver -k >/dev/null 2>&1
        wineserver -w >/dev/null 2>&1
    fi
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Qt for Windows"
qt=$("$repo/scripts/qt-for-windows.sh") || abort "building Qt for Windows"

echo "== Cross build in $build"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
# ctest runs the Windows test programs through Wine (tests/wine/run.sh).
"$qt/bin/qt-cmake" -S "$repo" -B "$build" "${generator[@]}" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/tests/wine/run.sh" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; abort "configuring the cross build"; }
keep_going=()
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" && keep_going=(-- -k 0)
# Whatever builds is still run; what does not counts as failed below.
cmake --build "$build" -j "$jobs" "${keep_going[@]}" || fail "cross build"
(cd "$build" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "making the ZIP"; }

echo "== End-to-end driver in $linux_build"
if [[ ! -f "$linux_build/CMakeCache.txt" ]]; then
    cmake -S "$repo" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/linux.log" 2>&1 ||
        { cat "$work/linux.log"; abort "configuring the Linux build"; }
fi
cmake --build "$linux_build" -j "$jobs" --target e2e_tests || abort "building the end-to-end driver"
driver="$linux_build/tests/e2e/e2e_tests"

# A throwaway prefix, quiet: no Mono or Gecko installers, no debugger popping
# up for a crash. No display until the tiers that show windows.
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

# Wine's desktop process lives as long as the server and picks the graphics
# driver of every program: started with no X display (by the tiers before),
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

# Runs one GoogleTest executable under Wine and adds its test counts; a run
# that fails without saying how many tests failed counts as one failure.
run_gtest() {
    local title=$1
    shift
    local log="$work/run.log"
    timeout 600 "$@" </dev/null 2>&1 | tr -d '\r' >"$log"
    local status=${PIPESTATUS[0]}
    local ok bad
    ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log" | tail -1)
    bad=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -1)
    passed=$((passed + ${ok:-0}))
    if [[ $status -eq 0 && -n "$ok" && -z "$bad" ]]; then
        echo "ok   $title (${ok} tests)"
    else
        cat "$log"
        echo "FAILED: $title (exit $status)"
        failed=$((failed + ${bad:-1}))
    fi
}

echo "== Unit tests under Wine"
for source in "$repo"/tests/unit/*_test.cpp; do
    name=$(basename "$source" .cpp)
    exe="$build/$name.exe"
    if [[ -f "$exe" ]]; then
        run_gtest "$name" wine "$exe"
    else
        fail "$name was not built"
    fi
done

echo "== Registry test under Wine"
# Qt's project setup puts every Windows program at the top of the build, beside
# the DLLs it would need.
wine_tests="$build"
for exe in registry_wine_test set_reg_value sys_info_stand_in exe_resources_test; do
    [[ -f "$wine_tests/$exe.exe" ]] || abort "$exe was not built"
done

# Writes exact bytes (hex) that `reg add` cannot: it always stores a text with
# its NUL, and a number with four bytes.
set_value() {
    timeout 60 wine "$wine_tests/set_reg_value.exe" 'SOFTWARE\Zuppler Varduna Tests' "$@" </dev/null ||
        fail "set_reg_value $1"
}
repeat() {
    local text=""
    for ((i = 0; i < $2; i++)); do text+=$1; done
    printf '%s' "$text"
}

# The values GetKeyValue reads; the test also asks for a value and a key that
# are never written.
test_key='HKLM\SOFTWARE\Zuppler Varduna Tests'
reg add "$test_key" /v Path /t REG_SZ /d 'C:\Program Files\Zv Tools\MSINFO32.EXE'
reg add "$test_key" /v Number /t REG_DWORD /d 305419896
reg add "$test_key" /v Small /t REG_DWORD /d 7
reg add "$test_key" /v Binary /t REG_BINARY /d 0102ff
reg add "$test_key" /v EmptyWithNul /t REG_SZ /d ''
reg add "$test_key" /v Exact /t REG_SZ /d "$(repeat b 1023)"
reg add "$test_key" /v Long /t REG_SZ /d "$(repeat c 1500)"
set_value Empty 1 ''
set_value ThreeBytes 4 010203
set_value Full 1 "$(repeat 61 1024)"
run_gtest "registry values" wine "$wine_tests/registry_wine_test.exe" KeyValues

# The System Information program is a stand-in that leaves a marker when it
# runs, in a folder with spaces; C:\Program.exe is a decoy that only a path
# split at its first space would start.
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/Program Files/Zv Tools" "$drive_c/Program Files/Zv Empty"
cp "$wine_tests/sys_info_stand_in.exe" "$drive_c/Program Files/Zv Tools/MSINFO32.EXE"
cp "$wine_tests/sys_info_stand_in.exe" "$drive_c/Program.exe"

sys_info='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Tools\MSINFO32.EXE'
reg add "$location" /v MSINFO /t REG_SZ /d 'C:\Program Files\Zv Tools'
run_gtest "route 1: full path" wine "$wine_tests/registry_wine_test.exe" Route1Present
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Gone\MSINFO32.EXE'
run_gtest "route 1: stale path" wine "$wine_tests/registry_wine_test.exe" Route1Stale
# The key stays, without its value.
reg delete "$sys_info" /v PATH
run_gtest "route 2: folder" wine "$wine_tests/registry_wine_test.exe" Route2Present
reg add "$location" /v MSINFO /t REG_SZ /d 'C:\Program Files\Zv Empty'
run_gtest "route 2: folder without the program" wine "$wine_tests/registry_wine_test.exe" Route2NoProgram
reg delete "$sys_info"
reg delete "$location"
run_gtest "no route" wine "$wine_tests/registry_wine_test.exe" NoRoute

# The windows tiers get a private X server; it picks a free display itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    read -r display <"$work/display" && [[ -n $display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $display ]] || { cat "$work/xvfb.log"; abort "starting Xvfb"; }
export DISPLAY=":$display"
fresh_desktop

echo "== Widget tests under Wine"
# Every widget test the build declares, through ctest, which runs them with
# Wine and the windows platform plugin (tests/wine/run.sh).
# One at a time: there is one active window on a Windows desktop, and tests
# that run side by side would take it from each other.
ctest --test-dir "$build" -R '^widget_' --output-on-failure --timeout 300 >"$work/widget.log" 2>&1
# "100% tests passed, 0 tests failed out of 12"
read -r widget_failed widget_total < <(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$work/widget.log")
if [[ -z ${widget_total:-} || $widget_total -eq 0 ]]; then
    cat "$work/widget.log"
    fail "no widget test ran"
else
    [[ $widget_failed -eq 0 ]] || cat "$work/widget.log"
    echo "$((widget_total - widget_failed)) of $widget_total widget tests passed"
    passed=$((passed + widget_total - widget_failed))
    failed=$((failed + widget_failed))
fi

game="$build/deploy/zuppler-varduna.exe"
[[ -f "$game" ]] || abort "the deploy folder has no program"

echo "== End-to-end tests of the Windows program under Wine"
# The driver's own private X server; the stand-in System Information program
# is not registered now (the registry tier ended with no route), so the
# System Info button shows its message.
fresh_desktop
run_gtest "end-to-end" "$repo/tests/e2e/run_in_xvfb.sh" "$driver" --gtest_filter=-SoakTest.* "$game"

echo "== System Info button with the program in the registry"
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Tools\MSINFO32.EXE'
fresh_desktop
ZV_SYSINFO_MARKER="$drive_c/Program Files/Zv Tools/started.txt" ZV_SYSINFO_DECOY="$drive_c/started.txt" \
    run_gtest "System Info starts the program" "$repo/tests/e2e/run_in_xvfb.sh" "$driver" \
    --gtest_filter=SystemInfoTest.ButtonStartsTheProgramTheRegistryNames "$game"
reg delete "$sys_info"

echo "== The ZIP, unpacked into an empty folder"
zip="$build/packages/zuppler-varduna-1.0.0-win64.zip"
unpacked="$work/unpacked"
mkdir "$unpacked"
if [[ -f "$zip" ]] && unzip -q "$zip" -d "$unpacked"; then
    echo "$(du -k "$zip" | cut -f1) KiB: $zip"
    top="$unpacked/zuppler-varduna-1.0.0-win64"
    expected=$(printf '%s\n' zuppler-varduna.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll | sort)
    actual=$(cd "$unpacked" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./zuppler-varduna-1.0.0-win64/||' | sort)
    if [[ "$actual" == "$expected" ]]; then
        passed=$((passed + 1))
        echo "ok   the ZIP holds exactly the program, its libraries and plugins"
    else
        fail "the ZIP's files: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | paste -sd ' ')"
    fi
    unstripped=$(cd "$top" && for file in $expected; do
        x86_64-w64-mingw32-objdump -h "$file" | grep -q '\.debug_' && echo "$file"
    done)
    if [[ -z "$unstripped" ]]; then
        passed=$((passed + 1))
        echo "ok   every file in the ZIP is stripped"
    else
        fail "not stripped: $unstripped"
    fi
    run_gtest "version information and icon of the unpacked program" wine \
        "$wine_tests/exe_resources_test.exe" "$(winepath -w "$top/zuppler-varduna.exe")" \
        "$(winepath -w "$repo/assets/icon.ico")"
    # Only what the folder holds: no Qt from the cache, no compiler runtime.
    fresh_desktop
    WINEPATH="" run_gtest "the unpacked program opens its window" "$repo/tests/e2e/run_in_xvfb.sh" "$driver" \
        --gtest_filter=WindowIconTest.* "$top/zuppler-varduna.exe"
    # No file the program does not load: starting, it loads every library of the
    # folder and no other library that is not Windows's own.
    fresh_desktop
    WINEPATH="" WINEDEBUG=+loaddll timeout 15 wine "$top/zuppler-varduna.exe" </dev/null >/dev/null 2>"$work/loaddll.log"
    loaded=$(sed -n 's/.*Loaded L"\([^"]*\.dll\)" at [0-9A-Fa-f]*: native.*/\1/p' "$work/loaddll.log" |
        sed 's/.*\\//' | sort -u)
    shipped=$(for file in $expected; do [[ $file == *.dll ]] && basename "$file"; done | sort)
    if [[ "$loaded" == "$shipped" ]]; then
        passed=$((passed + 1))
        echo "ok   the program loads every library of the folder and no other of its own"
    else
        fail "libraries loaded: $(diff <(echo "$shipped") <(echo "$loaded") | grep '^[<>]' | paste -sd ' ')"
    fi
else
    fail "no ZIP at $zip"
fi

echo "== The release's notices, the same bytes twice, installing and removing it"
"$repo/packaging/check-windows-release.sh" "$build" && passed=$((passed + 1)) || fail "the Windows release"

echo "Windows tier took $((SECONDS - started)) s"
summary
[[ $failed -eq 0 ]]
