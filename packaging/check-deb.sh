#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack and checks it on
# this machine: that lintian finds no error and no warning in it; that a second
# build gives the same bytes; its name, version and dependencies; that dpkg
# installs it; that man finds its manual page; that the installed
# /usr/games/zuppler-varduna opens its titled window with an icon in a private
# X server; and that removing and purging it leaves none of its files behind.
# Installing needs root (sudo is used otherwise). Exits non-zero on any failure.
#   check-deb.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb.sh"
package=zuppler-varduna
title="Zuppler Varduna - No sound mode"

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

die() {
    echo "check-deb: $*" >&2
    exit 1
}

# The package.
cmake --build "$build" --target zuppler-varduna
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    die "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/packages/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || die "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "check-deb: built $(basename "$deb")"

# Debian's own checker: errors and warnings fail, the rest is shown.
lintian --fail-on error,warning --display-info --pedantic "$deb" || die "lintian rejects $(basename "$deb")"
echo "check-deb: lintian finds no error and no warning"

# Every file in the package carries the release time, so a second build of the
# same program gives the same package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/again" >"$work/cpack.log" 2>&1 ||
    die "cpack failed: $(cat "$work/cpack.log")"
cmp -s "$deb" "$work/again/$(basename "$deb")" || die "a second build of the package differs from the first"
echo "check-deb: a second build gives the same package"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ $(dpkg-deb -f "$deb" Package) == "$package" ]] || die "the package is not named $package"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || die "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-lato fonts-liberation2 qt6-qpa-plugins; do
    [[ ", $depends," == *", $wanted"[\ ,]* ]] || die "the package does not depend on $wanted: $depends"
done
echo "check-deb: depends on $depends"

# Installing.
installed=yes
"${sudo[@]}" dpkg -i "$deb" >/dev/null
mapfile -t files < <(dpkg-query -L "$package" | while read -r path; do [[ -f $path ]] && echo "$path"; done)
[[ ${#files[@]} -gt 0 ]] || die "dpkg lists no installed files"
[[ -x /usr/games/zuppler-varduna ]] || die "/usr/games/zuppler-varduna is not installed"
# The desktop entry names the program without its folder: a user's PATH on
# Debian (from /etc/login.defs) must lead to it.
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
command=$(sed -n 's/^Exec=//p' /usr/share/applications/io.github.zupplervarduna.ZupplerVarduna.desktop)
found=$(PATH=$user_path command -v "$command") || true
[[ $found == /usr/games/zuppler-varduna ]] || die "the desktop entry's \"$command\" is not found on the PATH $user_path"
manpage=$(man -w 6 zuppler-varduna 2>/dev/null) || true
[[ $manpage == /usr/share/man/man6/zuppler-varduna.6.gz ]] || die "man finds no zuppler-varduna(6): \"$manpage\""

# Starting the installed game in its own X server.
start_xvfb "$work" || die "no X server to start the game on"

mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" /usr/games/zuppler-varduna >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    kill -0 "$game_pid" 2>/dev/null || die "the game ended before showing its window: $(cat "$work/game.log")"
    sleep 0.2
done
[[ -n $window ]] || die "no viewable window titled \"$title\" within 30 s: $(cat "$work/game.log")"
[[ $(xdotool getwindowname "$window") == "$title" ]] || die "the window is titled $(xdotool getwindowname "$window")"
xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' || die "the window has no icon"
# Docks match the window to the desktop entry by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/io.github.zupplervarduna.ZupplerVarduna.desktop)
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" || die "the window's class is not \"$wm_class\""
echo "check-deb: the installed game shows its window \"$title\""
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
echo "check-deb: $package installs, runs and removes cleanly (${#files[@]} files)"
