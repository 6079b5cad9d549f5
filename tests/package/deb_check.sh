#!/usr/bin/env bash
# The checks of the Debian package, one step per call (tests/package/CMakeLists.txt
# makes each a test):
#   deb_check.sh package BUILD_DIR     builds the package with CPack into BUILD_DIR/deb-check
#   deb_check.sh lintian BUILD_DIR     Debian's checker finds no error and no warning in it
#   deb_check.sh same_bytes BUILD_DIR  a second build gives the same bytes
#   deb_check.sh control BUILD_DIR     its name, version and dependencies
#   deb_check.sh install BUILD_DIR     dpkg installs it; man finds its manual page; the
#                                      installed game opens its titled window with an icon
#                                      in a private X server; removing and purging it
#                                      leaves none of its files behind
# Installing needs root (sudo is used otherwise) and holds the lock file
# ZV_DEB_LOCK (default /tmp/zuppler-varduna-deb.lock) while the package is on the machine.
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 package|lintian|same_bytes|control|install BUILD_DIR" >&2
    exit 2
fi
step=$1
build=$(cd "$2" && pwd)
source "$build/product.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"
package=$zv_program
packages="$build/deb-check/packages"

die() {
    echo "deb_check $step: $*" >&2
    exit 1
}
say() { echo "deb_check $step: $*"; }

# The one .deb the package step made.
the_deb() {
    local debs=("$packages"/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || die "no single .deb in $packages: ${debs[*]}"
    deb=${debs[0]}
}

cpack_into() {
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1.log" 2>&1 || die "cpack failed: $(cat "$1.log")"
}

case $step in
package)
    rm -rf "$build/deb-check"
    mkdir -p "$build/deb-check"
    cpack_into "$packages"
    the_deb
    say "built $(basename "$deb")"
    ;;
lintian)
    the_deb
    # Errors and warnings fail, the rest is shown.
    lintian --fail-on error,warning --display-info --pedantic "$deb" || die "lintian rejects $(basename "$deb")"
    say "lintian finds no error and no warning"
    ;;
same_bytes)
    # Every file in the package carries the release time, so a second build of
    # the same program gives the same package.
    the_deb
    again="$build/deb-check/again"
    rm -rf "$again"
    cpack_into "$again"
    cmp -s "$deb" "$again/$(basename "$deb")" || die "a second build of the package differs from the first"
    say "a second build gives the same package"
    ;;
control)
    the_deb
    [[ $(dpkg-deb -f "$deb" Package) == "$package" ]] || die "the package is not named $package"
    [[ $(dpkg-deb -f "$deb" Version) == "$zv_version" ]] || die "the package version is not $zv_version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-lato fonts-liberation2 qt6-qpa-plugins; do
        [[ ", $depends," == *", $wanted"[\ ,]* ]] || die "the package does not depend on $wanted: $depends"
    done
    say "depends on $depends"
    ;;
install)
    # One package check at a time on this machine, whichever clone it runs from.
    if [[ -z ${ZV_DEB_LOCKED:-} ]]; then
        lock=${ZV_DEB_LOCK:-/tmp/zuppler-varduna-deb.lock}
        mkdir -p "$(dirname "$lock")"
        ZV_DEB_LOCKED=1 exec flock "$lock" "$0" "$@"
    fi
    the_deb
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    work=$(mktemp -d)
    xvfb_pid=
    game_pid=
    installed=
    cleanup() {
        for pid in "$game_pid" "$xvfb_pid"; do
            [[ -n $pid ]] || continue
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
        # A failed run must not leave the package on the machine.
        if [[ -n $installed ]]; then "${sudo[@]}" dpkg --purge "$package" >/dev/null || true; fi
        rm -rf "$work"
    }
    trap cleanup EXIT
    trap 'exit 130' INT TERM HUP

    installed=yes
    "${sudo[@]}" dpkg -i "$deb" >/dev/null
    mapfile -t files < <(dpkg-query -L "$package" | while read -r path; do [[ -f $path ]] && echo "$path"; done)
    [[ ${#files[@]} -gt 0 ]] || die "dpkg lists no installed files"
    [[ -x /usr/games/$zv_program ]] || die "/usr/games/$zv_program is not installed"
    # The desktop entry names the program without its folder: a user's PATH on
    # Debian (from /etc/login.defs) must lead to it.
    desktop=/usr/share/applications/$zv_app_id.desktop
    user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
    command=$(sed -n 's/^Exec=//p' "$desktop")
    found=$(PATH=$user_path command -v "$command") || true
    [[ $found == /usr/games/$zv_program ]] || die "the desktop entry's \"$command\" is not found on the PATH $user_path"
    manpage=$(man -w 6 "$zv_program" 2>/dev/null) || true
    [[ $manpage == /usr/share/man/man6/$zv_program.6.gz ]] || die "man finds no $zv_program(6): \"$manpage\""

    # Starting the installed game in its own X server.
    start_xvfb "$work" || die "no X server to start the game on"
    mkdir -m 700 "$work/runtime"
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "/usr/games/$zv_program" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name "^$zv_window_title\$" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        kill -0 "$game_pid" 2>/dev/null || die "the game ended before showing its window: $(cat "$work/game.log")"
        sleep 0.2
    done
    [[ -n $window ]] || die "no viewable window titled \"$zv_window_title\" within 30 s: $(cat "$work/game.log")"
    [[ $(xdotool getwindowname "$window") == "$zv_window_title" ]] ||
        die "the window is titled $(xdotool getwindowname "$window")"
    # Read whole first: grep -q would stop at the first line of the icon's many
    # sizes, and xprop, cut off, would fail the pipe.
    icon=$(xprop -id "$window" _NET_WM_ICON) || die "cannot read the window's icon"
    [[ $icon == "_NET_WM_ICON(CARDINAL) = "* ]] || die "the window has no icon"
    # Docks match the window to the desktop entry by its class.
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" || die "the window's class is not \"$wm_class\""
    say "the installed game shows its window \"$zv_window_title\""
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    # Removing and purging.
    "${sudo[@]}" dpkg -r "$package" >/dev/null
    for path in "${files[@]}"; do
        [[ ! -e $path ]] || die "$path is still there after dpkg -r"
    done
    # Without conffiles dpkg -r already forgets the package; purge whatever is left.
    if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx config-files; then
        "${sudo[@]}" dpkg --purge "$package" >/dev/null
    fi
    installed=
    if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qv '^not-installed$'; then
        die "dpkg still knows $package after the purge"
    fi
    say "$package installs, runs and removes cleanly (${#files[@]} files)"
    ;;
*)
    echo "$0: no step $step" >&2
    exit 2
    ;;
esac
