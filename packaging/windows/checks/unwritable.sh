#!/usr/bin/env bash
# The setup program and what it cannot write, under Wine (chattr +i makes a
# folder or a file that cannot be changed, so the check runs as root):
#   - silent, into a folder whose parent cannot be written (/CurrentUser
#     /D=C:\Locked\Zuppler Varduna): exit code 4, the folder named on standard
#     error, no file, no entry, no shortcut;
#   - with its pages, the same folder: Next on the folder page says so in a
#     message box and stays on the page, for the user to pick another;
#   - over an installation one of whose files cannot be replaced: silent, exit
#     code 4 and the entry as it was; with its pages, Ignore in the error box
#     ends in the failure (exit code 4, the entry as it was), not in an install.
# Screenshots of the message boxes go to the folder ZV_SCREENSHOTS names, if set.
#   unwritable.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="unwritable folder"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-unwritable.XXXXXX")
locked=
trap '[[ -z $locked ]] || chattr -i "$locked"; wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"

setup_title="$title $version Setup"
user_installed=$(winepath -u "C:\\users\\$wine_user\\AppData\\Local\\Programs\\$title")
user_menu="$drive_c/users/$wine_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
lock() {
    chattr +i "$1" || die "cannot make $1 immutable (chattr needs root and a file system that keeps the flag)"
    locked=$1
}
unlock() {
    chattr -i "$locked"
    locked=
}
shot() {
    if [[ -n ${ZV_SCREENSHOTS:-} ]]; then
        mkdir -p "$ZV_SCREENSHOTS"
        import -window root "$ZV_SCREENSHOTS/$1.png"
    fi
}
# A visible window titled as the setup program, other than its page.
message_box() {
    local window
    for _ in $(seq 50); do
        for window in $(xdotool search --onlyvisible --name "^$setup_title\$" 2>/dev/null); do
            [[ $window != "$page" ]] && echo "$window" && return 0
        done
        sleep 0.2
    done
    return 1
}
# The setup program with its pages and the options (through run_exactly, in
# the background), and Next on Welcome, Licence, users and options.
pages_to_folder() {
    run_exactly "$work" "\"$(winepath -w "$setup")\" $*" &
    setup_pid=$!
    page=$(wait_for_window "$setup_title") || die "no setup window, only $(window_titles)"
    for _ in 1 2 3 4; do
        sleep 1
        press "$page" Return
    done
    sleep 1
}
nothing_installed() {
    [[ -z $(find "$drive_c/Locked" -mindepth 1) && -z $(uninstall_entry HKCU || true)$(uninstall_entry HKLM || true) &&
        ! -e $user_menu ]] || die "$1: files, an entry or a shortcut"
}

mkdir -p "$drive_c/Locked"
lock "$drive_c/Locked"
setup_exits 4 /S /CurrentUser "/D=C:\\Locked\\$title"
grep -qF "C:\\Locked\\$title" "$work/run.log" || die "the silent install does not name C:\\Locked\\$title: $(cat "$work/run.log")"
nothing_installed "the silent install into a folder it cannot write"
say "silent, a folder that cannot be written: exit code 4, the folder named, nothing installed or registered"

pages_to_folder /CurrentUser "/D=C:\\Locked\\$title"
# Next on the folder page, twice: each time the box, and the page stays.
for attempt in 1 2; do
    press "$page" Return
    box=$(message_box) || die "Next on the folder page with C:\\Locked\\$title says nothing (attempt $attempt)"
    shot "setup-unwritable-folder"
    press "$box" Return
    sleep 1
    kill -0 "$setup_pid" 2>/dev/null || die "the setup program ended after the box about C:\\Locked\\$title"
done
nothing_installed "the pages with a folder they cannot write"
wineserver -k
wineserver -w
unlock
say "with pages, Next on a folder that cannot be written says so and stays on the folder page"

setup_exits 0 /S /CurrentUser
set_value HKCU DisplayVersion 0.9.0
lock "$user_installed/README.txt"
setup_exits 4 /S
[[ $(value HKCU DisplayVersion) == 0.9.0 ]] || die "the silent install that could not replace README.txt registered itself"
say "silent, a file that cannot be replaced: exit code 4, the entry as it was"

pages_to_folder
press "$page" Return
box=$(message_box) || die "no error box about README.txt, only $(window_titles)"
shot "setup-unwritable-file"
# Ignore, then OK in the box that says the install failed, then Close.
press "$box" alt+i
box=$(message_box) || die "Ignore on README.txt ends in no message"
shot "setup-unwritable-ignored"
press "$box" Return
sleep 1
press "$page" Return
status=0
wait "$setup_pid" || status=$?
[[ $status -eq 4 && $(value HKCU DisplayVersion) == 0.9.0 ]] ||
    die "Ignore on README.txt exits with $status (not 4) or registered the install ($(value HKCU DisplayVersion))"
unlock
say "with pages, Ignore on a file that cannot be replaced ends in the failure: exit code 4, the entry as it was"
