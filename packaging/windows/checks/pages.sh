#!/usr/bin/env bash
# The setup program and the uninstaller with their pages, driven by keys as a
# user would, at 96 and at 144 dpi (Wine's LogPixels): Welcome, Licence (Next,
# nothing to accept), the choice of users, the options, the folder, the
# progress and the finish page; the uninstaller's confirmation and its
# Uninstallation Complete page; at 96 dpi with the game running also the
# setup's Installation Aborted and the uninstaller's Uninstallation Aborted
# page (Cancel in the message box that asks to close the game). At 96 dpi
# everything stays as offered: the game starts from the finish page ("Run
# Zuppler Varduna" is checked) and no desktop shortcut is made. At 144 dpi the
# desktop shortcut is chosen and "Run Zuppler Varduna" cleared by its access
# key: the shortcut is made and the game does not start. On every page the
# window title ends without a space and no two controls share an access key
# (window-texts.c reads the controls), and the pictures are those drawn for
# the screen's dpi. The setup program and the installed uninstaller each name
# themselves in their version information (file-version.c). A screenshot of
# every page goes to the folder ZV_SCREENSHOTS names, if set.
#   pages.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="installer pages"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-pages.XXXXXX")
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
here=$(dirname "${BASH_SOURCE[0]}")
x86_64-w64-mingw32-gcc -O1 -o "$work/window-texts.exe" "$here/window-texts.c" || die "cannot build window-texts.exe"
x86_64-w64-mingw32-gcc -O1 -municode -o "$work/file-version.exe" "$here/file-version.c" -lversion ||
    die "cannot build file-version.exe"

setup_title="$title $version Setup"
uninstall_title="$title Uninstall"
shot() {
    sleep 1
    if [[ -n ${ZV_SCREENSHOTS:-} ]]; then
        mkdir -p "$ZV_SCREENSHOTS"
        import -window root "$ZV_SCREENSHOTS/setup-$dpi-$1.png"
    fi
}
# The visible windows and their controls: "window handle title" and
# "control handle id class text" lines (window-texts.c).
texts() { timeout 30 wine "$work/window-texts.exe" </dev/null 2>/dev/null | tr -d '\r'; }
# The controls of the windows titled $1 (or so with anything after it, which
# check_page reports), "id<TAB>class<TAB>text<TAB>left top width height" a line.
controls() {
    awk -F'\t' -v title="$1" '$1 == "window" { inside = (index($3, title) == 1) }
        $1 == "control" && inside { print $3 "\t" $4 "\t" $6 "\t" $5 }'
}
# The page's header title (control 1037 of Modern UI's outer dialog).
header() { controls "$1" | awk -F'\t' '$1 == 1037 { print $3; exit }'; }
# Every visible window's title ends without a space, and on the page titled
# $1 no two controls have one access key (the letter after a single "&").
check_page() {
    local all spaced keys
    all=$(texts)
    spaced=$(awk -F'\t' '$1 == "window" && $3 ~ / $/ { print "\"" $3 "\"" }' <<<"$all")
    [[ -z $spaced ]] || die "a window title ends in a space: $spaced"
    keys=$(controls "$1" <<<"$all" | cut -f3 | sed 's/&&//g' | sed -n 's/.*&\(.\).*/\1/p' | tr '[:upper:]' '[:lower:]' | sort)
    [[ -z $(uniq -d <<<"$keys") ]] ||
        die "on the page \"$(header "$1" <<<"$all")\" controls share the access key $(uniq -d <<<"$keys" | paste -sd ' '): $(controls "$1" <<<"$all" | cut -f3 | grep '&' | paste -sd '|')"
    page_texts=$all
}
# Return on the window titled $1 until a message box says the game is running;
# prints that box's window.
until_running_box() {
    local window=$2 all box
    for _ in $(seq 12); do
        press "$window" Return
        sleep 1
        all=$(texts)
        box=$(awk -F'\t' -v title="$1" '$1 == "window" { id = ($3 == title) ? $2 : "" }
            $1 == "control" && id != "" && $6 ~ /is running/ { print id; exit }' <<<"$all")
        [[ -n $box ]] && return 0
    done
    return 1
}
# Waits until the page titled $1 says $2 in its header.
wait_for_header() {
    for _ in $(seq 30); do
        [[ $(texts | header "$1") == "$2" ]] && check_page "$1" && return 0
        sleep 0.5
    done
    return 1
}
# The pictures as the page shows them, by their places on the screen: the side
# picture (the welcome and finish pages' largest control without text, 164 x
# 314 at 96 dpi) and the header's (control 1046, 150 x 57) keep their aspect
# in a place whose size follows the dialog font, and each is the one drawn for
# the screen's dpi: scaled to the size shown, it is nearer to what the page
# shows than the ones drawn for the other dpis.
picture_shown() {
    local what=$1 place=$2 base_width=$3 base_height=$4 left top width height drawn distance best=
    read -r left top width height <<<"$place"
    [[ -n $height ]] || die "the page shows no $what picture"
    ((width * base_height - height * base_width <= base_width && height * base_width - width * base_height <= base_width)) ||
        die "at $dpi dpi the $what picture is ${width}x$height: not the aspect of $base_width x $base_height"
    import -window root -crop "${width}x$height+$left+$top" +repage "$work/shown.png"
    for drawn in 96 120 144 192; do
        convert "$repo/assets/installer-$what-$drawn.bmp" -sample "${width}x$height!" "$work/drawn.png"
        distance=$( (compare -metric RMSE "$work/shown.png" "$work/drawn.png" null: 2>&1 || true) | sed "s/.*(\(.*\))/\1/")
        if [[ -z $best ]] || awk -v a="$distance" -v b="${best#* }" 'BEGIN { exit !(a < b) }'; then
            best="$drawn $distance"
        fi
    done
    [[ ${best% *} == "$dpi" ]] || die "at $dpi dpi the $what picture shown (${width}x$height) is the one drawn for ${best% *} dpi"
}
side_picture_shown() {
    picture_shown side "$(controls "$setup_title" <<<"$page_texts" | awk -F'\t' '$2 == "Static" && $3 == "" {
        split($4, p, " "); if (p[3] * p[4] > area) { area = p[3] * p[4]; place = $4 } } END { print place }')" 164 314
}
header_picture_shown() {
    picture_shown header "$(controls "$1" <<<"$page_texts" | awk -F'\t' '$1 == 1046 { print $4; exit }')" 150 57
}
# Ends the game in this Wine prefix and waits until Wine has let go of its files.
# The version strings of the program $1 (file-version.c) name it as $2 and $3
# (FileDescription, OriginalFilename), with the game's name and version.
names_itself() {
    local strings
    strings=$(timeout 30 wine "$work/file-version.exe" "$(winepath -w "$1")" </dev/null 2>/dev/null | tr -d '\r')
    [[ $strings == *$'ProductName\t'"$title"$'\n'* && $strings == *$'ProductVersion\t'"$version"$'\n'* &&
        $strings == *$'FileDescription\t'"$2"$'\n'* && $strings == *$'OriginalFilename\t'"$3" ]] ||
        die "$(basename "$1") does not name itself \"$2\", $3: $(paste -sd '|' <<<"$strings")"
}
end_game() {
    timeout 60 wine taskkill /F /IM "$game_exe" </dev/null >/dev/null 2>&1 || die "cannot end the game"
    for _ in $(seq 100); do
        [[ -z $(xdotool search --name "^$window_title\$" 2>/dev/null) ]] && break
        sleep 0.2
    done
    [[ -z $(xdotool search --name "^$window_title\$" 2>/dev/null) ]] || die "the game does not end"
    sleep 2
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
    check_page "$setup_title"
    side_picture_shown
    press "$window" Return
    shot 2-licence
    check_page "$setup_title"
    header_picture_shown "$setup_title"
    press "$window" Return
    shot 3-users
    check_page "$setup_title"
    press "$window" Return
    if [[ $dpi == 144 ]]; then
        # The options' list has the focus: down to the desktop shortcut, tick it.
        press "$window" Down space
    fi
    shot 4-options
    check_page "$setup_title"
    press "$window" Return
    shot 5-folder
    check_page "$setup_title"
    press "$window" Return
    for _ in $(seq 100); do
        [[ -f "$installed/Uninstall.exe" ]] && break
        sleep 0.2
    done
    [[ -f "$installed/Uninstall.exe" ]] || die "at $dpi dpi the pages installed nothing"
    sleep 2
    shot 6-finish
    check_page "$setup_title"
    [[ $(controls "$setup_title" <<<"$page_texts" | cut -f3) == *"&Run $title"* ]] ||
        die "the finish page offers no \"&Run $title\""
    if [[ $dpi == 144 ]]; then
        press "$window" alt+r
        shot 7-finish-no-run
    fi
    press "$window" Return
    if [[ $dpi == 96 ]]; then
        wait_for_window "$window_title" >/dev/null || die "the finish page did not start the game"
        [[ ! -e $desktop ]] || die "a desktop shortcut, though not chosen"
        say "at $dpi dpi: installed with the offered options, no desktop shortcut, the finish page starts the game"
        names_itself "$setup" "$setup_title" "$(basename "$setup")"
        names_itself "$installed/Uninstall.exe" "$uninstall_title" Uninstall.exe
        say "the setup program and the uninstaller name themselves in their version information"

        # With the game running, the setup's pages end in Installation Aborted.
        wine "$setup" </dev/null >/dev/null 2>&1 &
        window=$(wait_for_window "$setup_title") || die "no window \"$setup_title\" the second time"
        until_running_box "$setup_title" "$window" || die "installing over the running game asks nothing"
        shot 8-game-running
        xdotool key --clearmodifiers Escape
        wait_for_header "$setup_title" "Installation Aborted" || die "after Cancel the setup shows no Installation Aborted page"
        shot 9-aborted
        check_page "$setup_title"
        press "$window" Return
        # And so do the uninstaller's, in Uninstallation Aborted.
        wine "$installed/Uninstall.exe" </dev/null >/dev/null 2>&1
        window=$(wait_for_window "$uninstall_title") || die "no window \"$uninstall_title\""
        shot 10-uninstall-confirm
        check_page "$uninstall_title"
        until_running_box "$uninstall_title" "$window" || die "uninstalling the running game asks nothing"
        xdotool key --clearmodifiers Escape
        wait_for_header "$uninstall_title" "Uninstallation Aborted" ||
            die "after Cancel the uninstaller shows no Uninstallation Aborted page"
        shot 11-uninstall-aborted
        check_page "$uninstall_title"
        press "$window" Return
        say "at $dpi dpi: with the game running, Cancel ends in Installation Aborted and Uninstallation Aborted"
        end_game
    else
        sleep 5
        [[ -z $(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null) ]] ||
            die "the game started, though \"Run Zuppler Varduna\" was cleared"
        [[ -f $desktop ]] || die "no desktop shortcut, though chosen"
        say "at $dpi dpi: the desktop shortcut chosen is made, and the game does not start when not asked to"
    fi

    wine "$installed/Uninstall.exe" </dev/null >/dev/null 2>&1
    window=$(wait_for_window "$uninstall_title") || die "no window \"$uninstall_title\", only $(window_titles)"
    shot 12-uninstall
    check_page "$uninstall_title"
    header_picture_shown "$uninstall_title"
    press "$window" Return
    wait_for_header "$uninstall_title" "Uninstallation Complete" || die "the uninstaller shows no Uninstallation Complete page"
    shot 13-uninstalled
    check_page "$uninstall_title"
    [[ ! -e $installed ]] || die "at $dpi dpi the uninstaller's pages leave $installed"
    press "$window" Return
    say "at $dpi dpi: every page's title ends without a space and no two of its controls share an access key"
    wine_stop
done
