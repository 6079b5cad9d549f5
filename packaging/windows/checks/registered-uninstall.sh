#!/usr/bin/env bash
# The uninstall entry's commands run as a package manager runs them (read from
# the registry, run exactly as they stand, waited for; run-exactly.c),
# under Wine. Whoever runs them gets the true result once the work is done:
#   - QuietUninstallString while the game runs from the installed folder: exit
#     code 2, every file, the shortcut and the entry still there;
#   - while a copy of the game unpacked from the ZIP runs elsewhere: exit code
#     0, and when it returns the game's files, the shortcut and the entry are
#     gone (the uninstaller's own program and folder follow as it ends);
#   - while another program holds README.txt open: exit code 2, the uninstaller,
#     its entry and the shortcut kept; once the file is free, 0 and nothing left;
#   - UninstallString, with its pages: it has not returned while they show;
#     after Uninstall and Close it returns 0 and nothing is left.
#   registered-uninstall.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="registered uninstall"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-registered.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"

windows_folder="C:\\Program Files\\$title"
installed=$(winepath -u "$windows_folder")
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
install() {
    timeout 120 wine "$setup" /S /AllUsers </dev/null >"$work/setup.log" 2>&1 || die "the installer failed: $(cat "$work/setup.log")"
    wineserver -w
    [[ -f "$installed/$game_exe" && -f $shortcut && -n $(uninstall_entry HKLM) ]] || die "the installer installed nothing"
}
files() { (cd "$installed" && find . -type f -printf '%P %s %T@\n' | sort); }
# Runs the entry's command VALUE, which must exit with CODE.
run_entry() {
    local status=0
    run_exactly "$work" /entry HKLM "$1" || status=$?
    [[ $status -eq $2 ]] || die "$1 $3 exits with $status, not $2: $(cat "$work/run.log")"
}
# Nothing of the game but, for a moment, the uninstaller's program and folder.
removed() {
    local left
    left=$(cd "$installed" 2>/dev/null && find . -type f -printf '%P\n' | grep -v '^Uninstall.exe$' || true)
    [[ -z $left && ! -e $shortcut && -z $(uninstall_entry HKLM || true) ]] ||
        die "$1: when the command returns, it has left ${left:-the shortcut or the entry}"
    for _ in $(seq 100); do
        [[ -e $installed ]] || return 0
        sleep 0.2
    done
    die "$1: the uninstaller's folder is still there: $(cd "$installed" && find . | paste -sd ' ')"
}
# The game's window and its process id, started from a Windows path.
start_game() {
    wine "$1" </dev/null >/dev/null 2>&1 &
    wait_for_window "$window_title" >/dev/null || die "the game from $1 opened no window"
}
stop_game() {
    wineserver -k
    wineserver -w
}

install
files >"$work/installed.files"
entry=$(uninstall_entry HKLM)
start_game "$windows_folder\\$game_exe"
run_entry QuietUninstallString 2 "while the installed game runs"
[[ $(files) == "$(cat "$work/installed.files")" && -f $shortcut && $(uninstall_entry HKLM) == "$entry" ]] ||
    die "QuietUninstallString while the installed game runs changed the installation"
say "QuietUninstallString while the installed game runs: exit code 2, nothing changed"
stop_game

mkdir -p "$drive_c/Games"
cp -r "$release" "$drive_c/Games/"
start_game "C:\\Games\\$(basename "$release")\\$game_exe"
run_entry QuietUninstallString 0 "while a copy from the ZIP runs"
removed "QuietUninstallString while a copy from the ZIP runs"
say "QuietUninstallString while a copy from the ZIP runs elsewhere: exit code 0 once everything is removed"
stop_game

install
cat >"$work/hold.c" <<'C'
#include <windows.h>
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return 1;
    Sleep(INFINITE);
    return 0;
}
C
x86_64-w64-mingw32-gcc -municode -o "$work/hold.exe" "$work/hold.c" || die "cannot build the program that holds a file"
wine "$work/hold.exe" "$windows_folder\\README.txt" </dev/null >/dev/null 2>&1 &
hold_pid=$!
# Until the file is held: Wine refuses to open it for writing.
for _ in $(seq 100); do
    timeout 30 wine cmd /c "echo.>>\"$windows_folder\\README.txt\"" </dev/null >/dev/null 2>&1 || break
    sleep 0.2
done
run_entry QuietUninstallString 2 "while README.txt is held"
[[ -f "$installed/README.txt" && -f "$installed/Uninstall.exe" && -n $(uninstall_entry HKLM) && -f $shortcut ]] ||
    die "QuietUninstallString while README.txt is held does not keep the uninstaller, its entry and the shortcut"
say "QuietUninstallString while README.txt is held: exit code 2, the uninstaller, its entry and the shortcut kept"
kill "$hold_pid"
wait "$hold_pid" 2>/dev/null || true
wineserver -w
run_entry QuietUninstallString 0 "once README.txt is free"
removed "QuietUninstallString once README.txt is free"
say "QuietUninstallString once the file is free: exit code 0, nothing left"

install
run_exactly "$work" /entry HKLM UninstallString &
runner=$!
page=$(wait_for_window "$title Uninstall") || die "UninstallString shows no window \"$title Uninstall\", only $(window_titles)"
sleep 1
kill -0 "$runner" 2>/dev/null || die "UninstallString returned while its pages show"
# Uninstall, then Close once the files are gone.
press "$page" Return
for _ in $(seq 100); do
    [[ ! -e "$installed/$game_exe" ]] && break
    sleep 0.2
done
sleep 1
kill -0 "$runner" 2>/dev/null || die "UninstallString returned before its last page was closed"
press "$page" Return
status=0
wait "$runner" || status=$?
[[ $status -eq 0 ]] || die "UninstallString with its pages exits with $status, not 0: $(cat "$work/run.log")"
removed "UninstallString with its pages"
say "UninstallString with its pages returns once they are closed, with exit code 0, and nothing is left"
