#!/usr/bin/env bash
# The checks of the release ZIP, one step per call (tests/wine/CMakeLists.txt
# makes each a test; the steps that run Windows programs run in the Wine
# session, tests/wine/session.sh):
#   zip_check.sh unpack BUILD_DIR     CPack's ZIP, unpacked into an empty folder, BUILD_DIR/zip-check
#   zip_check.sh files BUILD_DIR      it holds exactly the programs and libraries the deploy step
#                                     lists (packaging/windows_package.cmake), in one folder
#   zip_check.sh stripped BUILD_DIR   every one of them is stripped
#   zip_check.sh resources BUILD_DIR  the version information and icon of the unpacked program
#   zip_check.sh starts BUILD_DIR     the unpacked program opens its window, with nothing on the path
#   zip_check.sh loads BUILD_DIR      starting, it loads every library of the folder (the Vista
#                                     style among them) and no other library that is not Windows's own
# The end-to-end driver is ZV_E2E_DRIVER (the Linux build's tests/e2e/e2e_tests).
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 unpack|files|stripped|resources|starts|loads BUILD_DIR" >&2
    exit 2
fi
step=$1
build=$(cd "$2" && pwd)
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work="$build/zip-check"
# Named with the project's version, as the packaging step names it.
package=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
top="$work/unpacked/$package"
mapfile -t listed <"$build/deploy-files.txt"

die() {
    echo "zip_check $step: $*" >&2
    exit 1
}

case $step in
unpack)
    rm -rf "$work"
    mkdir -p "$work/unpacked"
    cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
        die "cpack failed: $(cat "$work/cpack.log")"
    zip="$work/packages/$package.zip"
    [[ -n $package && -f $zip ]] || die "no ZIP at $zip"
    unzip -q "$zip" -d "$work/unpacked"
    echo "$(du -k "$zip" | cut -f1) KiB: $zip"
    ;;
files)
    # Its notices and README.txt are checked with the rest of the release.
    expected=$(printf '%s\n' "${listed[@]/#/$package/}" | sort)
    actual=$(cd "$work/unpacked" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||' | sort)
    diff <(echo "$expected") <(echo "$actual") || die "the ZIP's programs and libraries differ from the listed ones"
    ;;
stripped)
    status=0
    for file in "${listed[@]}"; do
        [[ $(x86_64-w64-mingw32-objdump -h "$top/$file") == *.debug_* ]] && echo "not stripped: $file" && status=1
    done
    exit $status
    ;;
resources)
    wine "$build/exe_resources_test.exe" "$(winepath -w "$top/zuppler-varduna.exe")" \
        "$(winepath -w "$repo/assets/icon.ico")" </dev/null
    ;;
starts)
    # Only what the folder holds: no Qt from the cache, no compiler runtime.
    WINEPATH="" timeout 600 "$repo/tests/e2e/run_in_xvfb.sh" "$ZV_E2E_DRIVER" "$top/zuppler-varduna.exe" \
        --gtest_filter=WindowIconTest.* </dev/null
    ;;
loads)
    shipped=$(printf '%s\n' "${listed[@]}" | sed -n 's|.*/||; /\.dll$/p' | sort)
    log="$work/loaddll.log"
    loaded() {
        sed -n 's/.*Loaded L"\([^"]*\.dll\)" at [0-9A-Fa-f]*: native.*/\1/p' "$log" | sed 's/.*\\//' | sort -u
    }
    # It is stopped a few seconds after it has them all.
    WINEPATH="" WINEDEBUG=+loaddll wine "$top/zuppler-varduna.exe" </dev/null >/dev/null 2>"$log" &
    for _ in $(seq 150); do
        if [[ -z $(comm -23 <(echo "$shipped") <(loaded)) ]]; then sleep 3 && break; fi
        sleep 0.1
    done
    kill $! 2>/dev/null || true
    wait $! 2>/dev/null || true
    loaded=$(loaded)
    diff <(echo "$shipped") <(echo "$loaded") ||
        die "the program does not load exactly the libraries of its folder (< shipped, > loaded)"
    grep -qx 'qwindowsvistastyle\.dll' <<<"$loaded" || die "the program does not load the Vista style"
    ;;
*)
    echo "$0: no step $step" >&2
    exit 2
    ;;
esac
