#!/usr/bin/env bash
# Runs the Wayland tier under a real compositor:
#   run_in_weston.sh LAYOUT TEST_BINARY GAME_BINARY [test options...]
# A private Xvfb (kept from resetting, with the keyboard layout LAYOUT set
# before the compositor reads it) holds a headless weston in a window of its
# own; weston runs Xwayland for X11 programs. The tests see the Xvfb as
# ZV_OUTER_DISPLAY (keys go in there, as from a keyboard, and the screen is
# read there), Xwayland as DISPLAY and weston as WAYLAND_DISPLAY, as a game in
# a Wayland session sees them. Everything started here is stopped at the end.
set -euo pipefail
if [[ $# -lt 3 ]]; then
    echo "usage: $0 LAYOUT TEST_BINARY GAME_BINARY [test options...]" >&2
    exit 2
fi
layout=$1
tests=$2
game=$3
shift 3

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"
work=$(mktemp -d)
weston_pid=
cleanup() {
    if [[ -n $weston_pid ]]; then
        # weston ends its Xwayland, its shell and its keyboard helper itself.
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb "$work"
setxkbmap -layout "$layout"
mkdir -m 700 "$work/runtime"
# No window animations, so that what the tests read from the screen is never
# half faded; the keymap the compositor gives its native clients is LAYOUT too.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[keyboard]
keymap_layout=$layout
INI
socket=zv-weston-$$
XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --xwayland --socket="$socket" \
    --config="$work/weston.ini" --width=1000 --height=740 >"$work/weston.log" 2>&1 &
weston_pid=$!

# weston names Xwayland's display in its log once it listens there.
xwayland=
for _ in $(seq 100); do
    xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [[ -n $xwayland ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $xwayland ]]; then
    echo "weston did not start Xwayland:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi

export ZV_OUTER_DISPLAY=$DISPLAY ZV_LAYOUT=$layout
status=0
DISPLAY=$xwayland WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR="$work/runtime" "$tests" "$@" "$game" || status=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston ended during the tests" >&2
    weston_pid=
    status=1
fi
if [[ $status -ne 0 ]]; then
    echo "--- weston's log:" >&2
    tail -n 20 "$work/weston.log" >&2
fi
exit "$status"
