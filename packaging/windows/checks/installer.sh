#!/usr/bin/env bash
# The setup program under Wine, in a fresh prefix on a private X server,
# installing silently for all users (/AllUsers, no desktop shortcut) or for
# the current user (/CurrentUser /DesktopShortcut):
#   - the release's files land in Program Files, or in the user's own Programs
#     folder, beside Uninstall.exe;
#   - one Start menu shortcut (no folder), which starts the game; a desktop
#     shortcut only when asked for;
#   - the uninstall entry in HKLM or HKCU (and not in the other), each value
#     with its type: names, version, publisher, icon, folder, the uninstall
#     commands (which run the uninstaller in place, _?=), NoModify and NoRepair
#     as DWORD 1, EstimatedSize as a DWORD of the installed kilobytes, and no
#     URLInfoAbout (the game has no web site);
#   - the silent uninstall leaves no file, shortcut or registry key behind.
#   installer.sh all|user BUILD_DIR
set -euo pipefail
mode=${1:-}
[[ $# -eq 2 && ($mode == all || $mode == user) ]] || { echo "usage: $0 all|user BUILD_DIR" >&2; exit 2; }
check_name="installer ($mode)"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-installer.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"
snapshot "$work/before"

user_dir="$drive_c/users/$wine_user"
if [[ $mode == all ]]; then
    options=(/AllUsers)
    windows_folder="C:\\Program Files\\$title"
    hive=HKLM other=HKCU
    menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    desktop="$drive_c/users/Public/Desktop"
    want_desktop=no
else
    options=(/CurrentUser /DesktopShortcut)
    windows_folder="C:\\users\\$wine_user\\AppData\\Local\\Programs\\$title"
    hive=HKCU other=HKLM
    menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    desktop="$user_dir/Desktop"
    want_desktop=yes
fi
installed=$(winepath -u "$windows_folder")

timeout 120 wine "$setup" /S "${options[@]}" </dev/null >"$work/setup.log" 2>&1 ||
    die "the installer failed ($?): $(cat "$work/setup.log")"
wineserver -w
[[ -f "$installed/$game_exe" ]] || die "nothing installed in $windows_folder"
expected=$( (cd "$release" && find . -type f -printf '%P\n'; echo Uninstall.exe) | sort)
actual=$(cd "$installed" && find . -type f -printf '%P\n' | sort)
[[ $actual == "$expected" ]] ||
    die "installed files differ from the release: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | paste -sd ' ')"
say "the installer puts the release into $windows_folder"

# Every value of the entry, with its type.
kilobytes=$(find "$installed" -type f -printf '%s\n' | awk '{ total += $1 } END { print int(total / 1024) }')
entry=$(uninstall_entry "$hive")
[[ -n $entry ]] || die "no uninstall entry in $hive"
wanted_entry=$(sort <<EOF
DisplayIcon REG_SZ $windows_folder\\$game_exe
DisplayName REG_SZ $title
DisplayVersion REG_SZ $version
EstimatedSize REG_DWORD $(printf '0x%x' "$kilobytes")
InstallLocation REG_SZ $windows_folder
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
Publisher REG_SZ $publisher
QuietUninstallString REG_SZ "$windows_folder\\Uninstall.exe" /S _?=$windows_folder
UninstallString REG_SZ "$windows_folder\\Uninstall.exe" _?=$windows_folder
EOF
)
[[ $entry == "$wanted_entry" ]] ||
    die "the uninstall entry in $hive differs: $(diff <(echo "$wanted_entry") <(echo "$entry") | grep '^[<>]' | paste -sd ' ')"
[[ -z $(uninstall_entry "$other") ]] || die "an uninstall entry in $other as well"
say "the uninstall entry in $hive: $(wc -l <<<"$entry") values, each of its type, EstimatedSize $kilobytes KB"

shortcut="$menu/$title.lnk"
[[ -f $shortcut ]] || die "no Start menu shortcut $title.lnk"
[[ ! -e "$menu/$title" ]] || die "a Start menu folder $title beside the shortcut"
link_strings=$(strings -a "$shortcut"; strings -a -el "$shortcut")
[[ $link_strings == *"$windows_folder\\$game_exe"* ]] || die "the shortcut does not point at $windows_folder\\$game_exe"
if [[ $want_desktop == yes ]]; then
    [[ -f "$desktop/$title.lnk" ]] || die "no desktop shortcut, though asked for"
else
    [[ ! -e "$desktop/$title.lnk" ]] || die "a desktop shortcut, though not asked for"
fi
say "one Start menu shortcut, and a desktop shortcut: $want_desktop"
timeout 60 wine start "$(winepath -w "$shortcut")" </dev/null >"$work/start.log" 2>&1 ||
    die "the shortcut does not start: $(cat "$work/start.log")"
wait_for_window "$window_title" >/dev/null || die "the shortcut opened no window titled \"$window_title\" within 30 s"
say "the Start menu shortcut starts the game: \"$window_title\""
wineserver -k
wineserver -w

timeout 120 wine "$installed/Uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 ||
    die "the uninstaller failed: $(cat "$work/uninstall.log")"
# The uninstaller runs from a copy of itself and returns at once.
wineserver -w
snapshot "$work/after"
left=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' | grep -i 'zuppler' || true)
[[ -z $left ]] || die "the uninstaller leaves behind: $left"
for hive_file in reg user.reg; do
    left=$(diff <(registry "$work/before.$hive_file") <(registry "$work/after.$hive_file") | sed -n 's/^> //p' |
        grep -i 'zuppler' || true)
    [[ -z $left ]] || die "the uninstaller leaves registry entries behind: $left"
done
[[ ! -e $installed ]] || die "$windows_folder is still there"
say "the uninstaller removes every file, shortcut and registry key of the game"
