#!/usr/bin/env bash
# Where no platform can start, the game says so in one line on standard error
# and exits with status 1, never by a signal (which would leave a core dump):
#   no_display_test.sh GAME_BINARY
# Each case runs the game in an environment of its own, empty but for the
# variables named: no display, an X server that does not answer, one that
# refuses the game (it asks for an authorization cookie the game lacks), a
# platform that is not installed, platforms that load and give up (no DRM
# device, no EGL display) and one that starts without a screen (no frame buffer).
set -uo pipefail
game=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
# A display nothing answers on: no such server socket exists.
dead_display=:$((60000 + $$ % 5000))
# A display whose server takes only clients with its cookie.
strict_display=:$((55000 + $$ % 5000))
: >"$work/auth"
xauth -q -f "$work/auth" add "$strict_display" . "$(mcookie)"
Xvfb "$strict_display" -auth "$work/auth" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
socket=/tmp/.X11-unix/X${strict_display#:}
for _ in $(seq 100); do
    [[ -S $socket ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $socket ]]; then
    echo "FAIL: the X server with an authorization cookie did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
failures=0

# NAME | what the line must name | environment
cases=(
    "no display|tried the Qt platform xcb with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset; set DISPLAY|"
    "a platform that is not installed|tried the Qt platform nosuch with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=nosuch; set QT_QPA_PLATFORM|QT_QPA_PLATFORM=nosuch"
    "an X server that does not answer|tried the Qt platforms xcb, wayland with DISPLAY=$dead_display,|DISPLAY=$dead_display XDG_RUNTIME_DIR=$work/runtime"
    "an X server that refuses the game|tried the Qt platforms xcb, wayland with DISPLAY=$strict_display, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset; the X server at $strict_display refused the connection|DISPLAY=$strict_display XAUTHORITY=$work/none"
    "an X server that refuses the game, X11 named|tried the Qt platform xcb with DISPLAY=$strict_display, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=xcb; the X server at $strict_display refused the connection|DISPLAY=$strict_display XAUTHORITY=$work/none QT_QPA_PLATFORM=xcb"
    "a platform that gives up|tried the Qt platform eglfs with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=eglfs; it gave up (|QT_QPA_PLATFORM=eglfs"
    "another platform that gives up|tried the Qt platform minimalegl with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=minimalegl; it gave up (|QT_QPA_PLATFORM=minimalegl"
    "a platform without a screen|tried the Qt platform linuxfb with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=linuxfb:fb=$work/nofb; it found no screen;|QT_QPA_PLATFORM=linuxfb:fb=$work/nofb"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name expected environment <<<"$entry"
    # shellcheck disable=SC2086 # the environment is a list of words
    # A platform that did start is stopped after a while (status 124).
    (cd "$work" && exec timeout 20 env -i $environment "$game") 2>"$work/stderr" >/dev/null
    status=$?
    lines=$(wc -l <"$work/stderr")
    if [[ $status -ne 1 ]]; then
        echo "FAIL $name: exit status $status, not 1" >&2
        failures=$((failures + 1))
    elif [[ $lines -ne 1 ]]; then
        echo "FAIL $name: $lines lines on standard error, not one:" >&2
        failures=$((failures + 1))
    elif ! grep -qF "zuppler-varduna: cannot open a window: $expected" "$work/stderr"; then
        echo "FAIL $name: the line does not say \"$expected\":" >&2
        failures=$((failures + 1))
    else
        echo "ok $name"
        continue
    fi
    cat "$work/stderr" >&2
done
[[ $failures -eq 0 ]]
