#!/usr/bin/env bash
# The setup program on a Windows older than the release's minimum (Wine
# reporting Windows 8.1): it refuses, silently with exit code 3, with its pages
# in a message box naming the Windows it needs, and installs nothing.
# A screenshot of the message box goes to the folder ZV_SCREENSHOTS names, if set.
#   old-windows.sh BUILD_DIR MINIMUM_IN_WORDS
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR MINIMUM_IN_WORDS" >&2; exit 2; }
check_name="older Windows"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
minimum=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-old-windows.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
wine_start "$work"
timeout 60 wine winecfg /v win81 </dev/null >/dev/null 2>&1 || die "cannot make the prefix Windows 8.1"
wineserver -w
snapshot "$work/before"

status=0
timeout 120 wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 || status=$?
[[ $status -eq 3 ]] || die "the silent install on Windows 8.1 exits with $status, not 3"

wine "$setup" </dev/null >/dev/null 2>&1 &
setup_pid=$!
box=$(wait_for_window "$title $version Setup") || die "no message box on Windows 8.1, only $(window_titles)"
sleep 0.5
if [[ -n ${ZV_SCREENSHOTS:-} ]]; then
    mkdir -p "$ZV_SCREENSHOTS"
    import -window root "$ZV_SCREENSHOTS/setup-older-windows.png"
fi
# The box is all the setup program shows: a message box is a small window.
read -r width height < <(xdotool getwindowgeometry --shell "$box" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd ' ')
[[ $width -lt 600 && $height -lt 250 ]] || die "the setup program shows a ${width}x$height window on Windows 8.1, not a message box"
press "$box" Return
status=0
wait "$setup_pid" || status=$?
[[ $status -eq 3 ]] || die "the setup program with its pages exits with $status on Windows 8.1, not 3"
wineserver -w
snapshot "$work/after"
left=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' | grep -i 'zuppler' || true)
[[ -z $left ]] || die "the refused install leaves files behind: $left"
[[ -z $(uninstall_entry HKLM)$(uninstall_entry HKCU) ]] || die "the refused install leaves an uninstall entry"
say "on Windows 8.1 the setup program refuses (exit code 3) and installs nothing"
# The refusal names the minimum the release states (the setup program keeps
# its texts compressed: its script, as CPack wrote it, tells).
grep -qF "needs 64-bit $minimum or later" "$packages/_CPack_Packages/win64/NSIS/project.nsi" ||
    die "the setup program's refusal does not name \"$minimum\""
say "its message names $minimum"
