#!/usr/bin/env bash
# The Windows tier: cross-builds the plain game logic and its unit tests with
# MinGW-w64 and runs them under Wine in a throwaway prefix, with no display:
# every unit test executable, and the registry test of the System Information
# lookup against Wine's real registry. Closes with "N passed, N failed" (test
# cases) and exits non-zero on any failure.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-mingw"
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

# A throwaway prefix, headless and quiet: no display, no Mono or Gecko
# installers, no debugger popping up for a crash.
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-wine.XXXXXX")
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    # Stop this prefix's server (and everything it runs), wait until it is gone,
    # then drop the prefix.
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$WINEPREFIX"

echo "== Cross build in $build"
generator=()
[[ -f "$build/CMakeCache.txt" ]] || generator=(-G Ninja)
cmake -S "$repo" -B "$build" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_CORE_ONLY=ON >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; abort "configuring the cross build"; }
keep_going=()
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" && keep_going=(-- -k 0)
# Whatever builds is still run; what does not counts as failed below.
cmake --build "$build" "${keep_going[@]}" || fail "cross build"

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
echo "prefix ready in $((SECONDS - prefix_started)) s"

# Runs one GoogleTest executable under Wine and adds its test counts; a run
# that fails without saying how many tests failed counts as one failure.
run_gtest() {
    local title=$1
    shift
    local log="$work/run.log"
    timeout 300 wine "$@" </dev/null 2>&1 | tr -d '\r' >"$log"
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
    exe="$build/tests/unit/$name.exe"
    if [[ -f "$exe" ]]; then
        run_gtest "$name" "$exe"
    else
        fail "$name was not built"
    fi
done

echo "== Registry test under Wine"
wine_tests="$build/tests/wine"
for exe in registry_wine_test set_reg_value sys_info_stand_in; do
    [[ -f "$wine_tests/$exe.exe" ]] || abort "$exe was not built"
done

reg() { timeout 60 wine reg "$@" /f >/dev/null 2>&1 || fail "wine reg $*"; }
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
run_gtest "registry values" "$wine_tests/registry_wine_test.exe" KeyValues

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
run_gtest "route 1: full path" "$wine_tests/registry_wine_test.exe" Route1Present
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Gone\MSINFO32.EXE'
run_gtest "route 1: stale path" "$wine_tests/registry_wine_test.exe" Route1Stale
# The key stays, without its value.
reg delete "$sys_info" /v PATH
run_gtest "route 2: folder" "$wine_tests/registry_wine_test.exe" Route2Present
reg add "$location" /v MSINFO /t REG_SZ /d 'C:\Program Files\Zv Empty'
run_gtest "route 2: folder without the program" "$wine_tests/registry_wine_test.exe" Route2NoProgram
reg delete "$sys_info"
reg delete "$location"
run_gtest "no route" "$wine_tests/registry_wine_test.exe" NoRoute

echo "Windows tier took $((SECONDS - started)) s"
summary
[[ $failed -eq 0 ]]
