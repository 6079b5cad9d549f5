#!/usr/bin/env bash
# The setup program with its pages, driven by keys as a user would, at 96 and
# at 144 dpi (Wine's LogPixels): Welcome, Licence (Next, nothing to accept),
# the choice of users, the options, the folder, the progress and the finish
# page. At 96 dpi everything stays as offered: the game starts from the finish
# page ("Run Zuppler Varduna" is checked) and no desktop shortcut is made. At
# 144 dpi the desktop shortcut is chosen and "Run Zuppler Varduna" cleared:
# the shortcut is made and the game does not start. Every window title ends
# without a space. A screenshot of every page goes to the folder ZV_SCREENSHOTS
# names, if set.
#   pages.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="installer pages"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-pages.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

setup_title="$title $version Setup"
shot() {
    sleep 1
    if [[ -n ${ZV_SCREENSHOTS:-} ]]; then
        mkdir -p "$ZV_SCREENSHOTS"
        import -window root "$ZV_SCREENSHOTS/setup-$dpi-$1.png"
    fi
}
# Every visible window's title ends without a space.
titles_trimmed() {
    local titles
    titles=$(window_titles)
    [[ $titles != *' "'* ]] || die "a window title ends in a space: $titles"
}

for dpi in 96 144; do
    mkdir -p "$work/$dpi"
    wine_start "$work/$dpi"
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        die "cannot set LogPixels"
    desktop="$drive_c/users/Public/Desktop/$title.lnk"
    installed="$drive_c/Program Files/$title"

    wine "$setup" </dev/null >/dev/null 2>&1 &
    window=$(wait_for_window "$setup_title") || die "no window \"$setup_title\", only $(window_titles)"
    shot 1-welcome
    titles_trimmed
    press "$window" Return
    shot 2-licence
    titles_trimmed
    press "$window" Return
    shot 3-users
    press "$window" Return
    if [[ $dpi == 144 ]]; then
        # The options' list has the focus: down to the desktop shortcut, tick it.
        press "$window" Down space
    fi
    shot 4-options
    titles_trimmed
    press "$window" Return
    shot 5-folder
    press "$window" Return
    for _ in $(seq 100); do
        [[ -f "$installed/Uninstall.exe" ]] && break
        sleep 0.2
    done
    [[ -f "$installed/Uninstall.exe" ]] || die "at $dpi dpi the pages installed nothing"
    sleep 2
    shot 6-finish
    titles_trimmed
    if [[ $dpi == 144 ]]; then
        press "$window" alt+r
        shot 7-finish-no-run
    fi
    press "$window" Return
    if [[ $dpi == 96 ]]; then
        wait_for_window "$window_title" >/dev/null || die "the finish page did not start the game"
        [[ ! -e $desktop ]] || die "a desktop shortcut, though not chosen"
        say "at $dpi dpi: installed with the offered options, no desktop shortcut, the finish page starts the game"
    else
        sleep 5
        [[ -z $(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null) ]] ||
            die "the game started, though \"Run Zuppler Varduna\" was cleared"
        [[ -f $desktop ]] || die "no desktop shortcut, though chosen"
        say "at $dpi dpi: the desktop shortcut chosen is made, and the game does not start when not asked to"
    fi
    wine_stop
done
