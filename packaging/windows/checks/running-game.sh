#!/usr/bin/env bash
# Uninstalling and installing over the game while it runs, under Wine: the
# running program's files cannot be removed or replaced, so the setup program
# and the uninstaller must see that it runs, ask the user to close it (Retry /
# Cancel), and on Cancel change nothing and report the failure:
#   - the silent uninstall (run in place, so that its exit code is its own)
#     answers Cancel for itself: exit code 2, every file, the shortcut and the
#     uninstall entry still there;
#   - a silent install over the running game: exit code 2, nothing replaced;
#   - the uninstaller with its pages: after its Uninstall button a message box
#     asks to close the game; Cancel leaves everything; Retry once the game
#     has ended goes on and removes everything;
#   - a file that another program holds open cannot be removed: the silent
#     uninstall exits with 2 and keeps itself and its entry, so that it can run
#     again once the file is free, and then removes everything.
# Screenshots of the message box and the pages are left in the folder named by
# ZV_SCREENSHOTS, if set.
#   running-game.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="running game"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-running.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"

windows_folder="C:\\Program Files\\$title"
installed=$(winepath -u "$windows_folder")
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
timeout 120 wine "$setup" /S /AllUsers </dev/null >"$work/setup.log" 2>&1 || die "the installer failed: $(cat "$work/setup.log")"
wineserver -w
files() { (cd "$installed" && find . -type f -printf '%P %s %T@\n' | sort); }
files >"$work/installed.files"
entry=$(uninstall_entry HKLM)
[[ -n $entry ]] || die "no uninstall entry after installing"

shot() {
    if [[ -n ${ZV_SCREENSHOTS:-} ]]; then
        mkdir -p "$ZV_SCREENSHOTS"
        import -window root "$ZV_SCREENSHOTS/$1.png"
    fi
}
# Everything as installed: files (with their sizes and times), shortcut, entry.
unchanged() {
    local what=$1
    [[ -d $installed ]] && diff -q <(files) "$work/installed.files" >/dev/null ||
        die "$what: the installed files changed: $(diff <(files) "$work/installed.files" | grep '^[<>]' | head -5 | paste -sd ' ')"
    [[ -f $shortcut ]] || die "$what: the Start menu shortcut is gone"
    [[ $(uninstall_entry HKLM) == "$entry" ]] || die "$what: the uninstall entry changed"
}

wine "$installed/$game_exe" </dev/null >/dev/null 2>&1 &
game_window=$(wait_for_window "$window_title") || die "the game opened no window"
say "the game runs"

status=0
# Its folder by its short name: NSIS takes _?= only unquoted, and Wine quotes
# an argument with spaces.
short_folder=$(winepath -s "$windows_folder" | tr -d "\r")
[[ $short_folder != *" "* ]] || die "no short name for $windows_folder"
timeout 120 wine "$installed/Uninstall.exe" /S "_?=$short_folder" </dev/null >"$work/uninstall.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || die "the silent uninstall beside the running game exits with $status, not 2 (failed)"
unchanged "the silent uninstall beside the running game"
say "the silent uninstall sees the running game, changes nothing and exits with 2"

status=0
timeout 120 wine "$setup" /S /AllUsers </dev/null >"$work/setup-over.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || die "the silent install over the running game exits with $status, not 2 (failed)"
unchanged "the silent install over the running game"
say "the silent install over the running game changes nothing and exits with 2"

message_box() {
    local window
    for _ in $(seq 50); do
        for window in $(xdotool search --onlyvisible --name "^$uninstall_window\$" 2>/dev/null); do
            [[ $window != "$page" ]] && echo "$window" && return 0
        done
        sleep 0.2
    done
    return 1
}
# Uninstall, the default button of its first page, pressed again if a busy
# machine had not yet drawn the page when the key came.
uninstall_button() {
    for _ in 1 2 3; do
        press "$page" Return
        message_box && return 0
    done
    return 1
}
# The uninstaller as the Apps entry starts it: from a copy of itself.
uninstall_window="$title Uninstall"
wine "$installed/Uninstall.exe" </dev/null >/dev/null 2>&1
page=$(wait_for_window "$uninstall_window") || die "the uninstaller shows no window \"$uninstall_window\", only $(window_titles)"
sleep 1
shot uninstall-confirm
box=$(uninstall_button) || die "the uninstaller with its pages asks nothing while the game runs"
sleep 0.5
shot uninstall-game-running
press "$box" Escape
sleep 2
shot uninstall-cancelled
unchanged "Cancel in the uninstaller's message box"
say "with its pages, the uninstaller asks to close the game, and Cancel changes nothing"
press "$page" Return
wineserver -k
wineserver -w

# Again, and this time the game ends before Retry.
wine "$installed/$game_exe" </dev/null >/dev/null 2>&1 &
wait_for_window "$window_title" >/dev/null || die "the game opened no window the second time"
wine "$installed/Uninstall.exe" </dev/null >/dev/null 2>&1
page=$(wait_for_window "$uninstall_window") || die "the uninstaller shows no window the second time"
sleep 1
box=$(uninstall_button) || die "the uninstaller asks nothing the second time"
game_pid=$(xdotool search --name "^$window_title\$" getwindowpid 2>/dev/null | head -n 1) || true
[[ -n $game_pid ]] || die "cannot find the game's process"
kill "$game_pid"
for _ in $(seq 150); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null && die "the game does not end"
# Until Wine has let go of the ended program's files.
for _ in $(seq 50); do
    [[ -z $(xdotool search --name "^$window_title\$" 2>/dev/null) ]] && break
    sleep 0.2
done
sleep 2
# Retry, the default button.
press "$box" Return
# The uninstaller removes the files first, then the shortcut and its entry.
for _ in $(seq 100); do
    [[ ! -e $installed && ! -e $shortcut && -z $(uninstall_entry HKLM) ]] && break
    sleep 0.2
done
shot uninstall-retried
[[ ! -e $installed ]] || die "after Retry the game's folder is still there: $(cd "$installed" && find . -type f | head -5 | paste -sd ' ')"
[[ ! -e $shortcut && -z $(uninstall_entry HKLM) ]] || die "after Retry the shortcut or the uninstall entry is still there"
say "once the game has ended, Retry removes everything"
# The uninstaller's last page waits for Close.
wineserver -k
wineserver -w

# A file another program holds open (a small program built here).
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
timeout 120 wine "$setup" /S /AllUsers </dev/null >"$work/setup-again.log" 2>&1 || die "installing again failed"
wineserver -w
wine "$work/hold.exe" "$windows_folder\\README.txt" </dev/null >/dev/null 2>&1 &
hold_pid=$!
sleep 3
kill -0 "$hold_pid" 2>/dev/null || die "the program that holds README.txt did not start"
status=0
timeout 120 wine "$installed/Uninstall.exe" /S "_?=$short_folder" </dev/null >"$work/uninstall-held.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || die "the uninstall that cannot remove README.txt exits with $status, not 2 (failed)"
[[ -f "$installed/README.txt" && -f "$installed/Uninstall.exe" && -n $(uninstall_entry HKLM) && -f $shortcut ]] ||
    die "the uninstall that cannot remove README.txt does not keep itself, its entry and the shortcut"
say "an uninstall that cannot remove a file exits with 2 and keeps itself, its entry and the shortcut"
kill "$hold_pid"
wait "$hold_pid" 2>/dev/null || true
status=0
timeout 120 wine "$installed/Uninstall.exe" /S "_?=$short_folder" </dev/null >"$work/uninstall-free.log" 2>&1 || status=$?
[[ $status -eq 0 ]] || die "the uninstall once the file is free exits with $status"
# Run in place, the uninstaller leaves its own program to a copy of it, which
# removes it and the folder once the uninstaller has ended.
[[ $(cd "$installed" && find . -type f -printf '%P\n' | grep -v '^Uninstall.exe$') == "" && -z $(uninstall_entry HKLM) &&
    ! -e $shortcut ]] || die "once the file is free the uninstall leaves $(cd "$installed" && find . -type f | head -5 | paste -sd ' ')"
for _ in $(seq 100); do
    [[ -e $installed ]] || break
    sleep 0.2
done
[[ ! -e $installed ]] || die "the uninstaller run in place leaves $(cd "$installed" && find . | head -5 | paste -sd ' ')"
say "once the file is free, the uninstaller removes everything"
