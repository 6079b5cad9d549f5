#!/usr/bin/env bash
# Installing again, under Wine:
#   - over an installation for the current user (/CurrentUser) a silent run
#     without a choice of users, and one through its pages with what they
#     offer, upgrade it in place: its folder, its entry in HKCU, nothing for all
#     users;
#   - an installation for all users (/AllUsers) beside it keeps the one for the
#     current user; /RemoveOther removes the one of the other kind;
#   - over a newer version (the entry says 99.0.0) a silent run refuses with
#     exit code 5 and changes nothing, and so does No in its question with
#     pages; /AllowDowngrade installs;
#   - another folder (/D=) of the same kind moves the installation there;
#   - a custom folder whose parent the setup made (with a space and "ü") loses
#     that parent on uninstall; a parent that was there stays.
# Uninstalls go through the entry's QuietUninstallString, as a package manager
# runs it (run-exactly.c).
#   install-again.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="installing again"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-again.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"

user_folder="C:\\users\\$wine_user\\AppData\\Local\\Programs\\$title"
user_installed=$(winepath -u "$user_folder")
all_installed="$drive_c/Program Files/$title"
user_menu="$drive_c/users/$wine_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
all_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"

# Exactly the per-user installation of VERSION: its files, its entry, its
# shortcut; nothing for all users.
per_user_only() {
    [[ -f "$user_installed/$game_exe" && -f $user_menu && $(value HKCU DisplayVersion) == "$2" &&
        $(value HKCU InstallLocation) == "$user_folder" ]] || die "$1: the installation for the current user is not there as $2"
    [[ ! -e $all_installed && ! -e $all_menu && -z $(uninstall_entry HKLM || true) ]] ||
        die "$1: an installation for all users as well"
}
uninstall() {
    local status=0
    run_exactly "$work" /entry "$1" QuietUninstallString || status=$?
    [[ $status -eq 0 ]] || die "uninstalling from $1 exits with $status: $(cat "$work/run.log")"
    wineserver -w
}

setup_exits 0 /S /CurrentUser
set_value HKCU DisplayVersion 0.9.0
setup_exits 0 /S
per_user_only "a silent install over the one for the current user" "$version"
say "a silent install without a choice of users upgrades the installation for the current user in place"

# With its pages, Next (Return) on each, as offered: Welcome, Licence, users,
# options, folder. The last value the install writes is EstimatedSize.
set_value HKCU DisplayVersion 0.9.0
timeout 60 wine reg delete "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title" /v EstimatedSize /f </dev/null >/dev/null 2>&1 || die "cannot delete EstimatedSize"
wine "$setup" </dev/null >/dev/null 2>&1 &
window=$(wait_for_window "$title $version Setup") || die "no setup window, only $(window_titles)"
for _ in 1 2 3 4 5; do
    sleep 1
    press "$window" Return
done
for _ in $(seq 150); do
    [[ -n $(value HKCU EstimatedSize) ]] && break
    sleep 0.2
done
wineserver -k
wineserver -w
per_user_only "the pages over the installation for the current user" "$version"
say "the pages, as offered, upgrade the installation for the current user in place"

setup_exits 0 /S /AllUsers
[[ -f "$all_installed/$game_exe" && -n $(uninstall_entry HKLM) && -f "$user_installed/$game_exe" && -n $(value HKCU InstallLocation) ]] ||
    die "installing for all users beside the installation for the current user does not keep both"
setup_exits 0 /S /CurrentUser /RemoveOther
per_user_only "/CurrentUser /RemoveOther" "$version"
say "an installation of the other kind is kept, or removed with /RemoveOther"

set_value HKCU DisplayVersion 99.0.0
(cd "$user_installed" && find . -type f -printf '%P %s %T@\n' | sort) >"$work/newer.files"
setup_exits 5 /S
[[ $(value HKCU DisplayVersion) == 99.0.0 && $(cd "$user_installed" && find . -type f -printf '%P %s %T@\n' | sort) == "$(cat "$work/newer.files")" ]] ||
    die "the silent install over a newer version changed it"
wine "$setup" </dev/null >/dev/null 2>&1 &
setup_pid=$!
box=$(wait_for_window "$title $version Setup") || die "no question over a newer version, only $(window_titles)"
read -r width height < <(xdotool getwindowgeometry --shell "$box" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd ' ')
[[ $width -lt 600 && $height -lt 250 ]] || die "over a newer version the setup program shows a ${width}x$height window, not a question"
# No, the default button.
press "$box" Return
status=0
wait "$setup_pid" || status=$?
[[ $status -eq 5 && $(value HKCU DisplayVersion) == 99.0.0 ]] || die "No over a newer version exits with $status or changed the entry"
setup_exits 0 /S /AllowDowngrade
per_user_only "/AllowDowngrade" "$version"
say "over a newer version: exit code 5 and nothing changed, silent or by No; /AllowDowngrade installs"

# Another folder of the same kind moves the installation there.
setup_exits 0 /S "/D=C:\\Elsewhere\\$title"
[[ -f "$drive_c/Elsewhere/$title/$game_exe" && ! -e $user_installed && -z $(uninstall_entry HKLM || true) &&
    $(value HKCU InstallLocation) == "C:\\Elsewhere\\$title" ]] ||
    die "installing into C:\\Elsewhere does not move the installation for the current user"
link_strings=$(strings -a "$user_menu"; strings -a -el "$user_menu")
[[ $link_strings == *"C:\\Elsewhere\\$title\\$game_exe"* ]] || die "the shortcut does not point into C:\\Elsewhere"
uninstall HKCU
[[ ! -e "$drive_c/Elsewhere" ]] || die "uninstalling leaves C:\\Elsewhere, which the setup made"
say "another folder of the same kind moves the installation, and its uninstall removes the parent folder made for it"

# The parent made for a custom folder goes with it; one that was there stays.
made="$drive_c/Spiele für alle"
setup_exits 0 /S /AllUsers "/D=C:\\Spiele für alle\\Zuppler"
[[ -f "$made/Zuppler/$game_exe" ]] || die "nothing installed in C:\\Spiele für alle\\Zuppler"
uninstall HKLM
[[ ! -e $made ]] || die "uninstalling leaves C:\\Spiele für alle: $(cd "$made" && find . | paste -sd ' ')"
mkdir -p "$drive_c/Games"
setup_exits 0 /S /AllUsers "/D=C:\\Games\\Zuppler"
uninstall HKLM
[[ -d "$drive_c/Games" && ! -e "$drive_c/Games/Zuppler" ]] || die "uninstalling from C:\\Games\\Zuppler removes C:\\Games or leaves Zuppler"
say "the parent folder made for a custom folder is removed on uninstall, one that was there is kept"
