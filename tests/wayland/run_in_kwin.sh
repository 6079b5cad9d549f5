#!/usr/bin/env bash
# Runs the native part of the Wayland tier under KWin:
#   run_in_kwin.sh LAYOUT TEST_BINARY GAME_BINARY [test options...]
# A private Xvfb (its keyboard layout set to LAYOUT, as is KWin's own) holds
# kwin_wayland in a window of its own, on a private session bus. KWin starts
# the tests, with WAYLAND_DISPLAY set and DISPLAY naming its Xwayland; the
# tests see the Xvfb as ZV_OUTER_DISPLAY (keys go in there, as from a
# keyboard, and the screen is read there). Everything started here is stopped
# at the end.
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
session_pid=
cleanup() {
    # KWin does not end when the tests do, nor when its bus's runner is
    # stopped: stop KWin itself, and the runner then ends the bus.
    if [[ -s $work/kwin.pid ]]; then
        kill "$(cat "$work/kwin.pid")" 2>/dev/null || true
    fi
    if [[ -n $session_pid ]]; then
        wait "$session_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb "$work"
setxkbmap -layout "$layout"
mkdir -m 700 "$work/runtime" "$work/config"
printf '[Layout]\nLayoutList=%s\nUse=true\n' "$layout" >"$work/config/kxkbrc"

# Debian gives kwin_wayland a file capability (to raise its priority); where the
# machine may not grant it (a container), the program does not start at all. A
# copy has no capability and runs the same.
kwin=$(command -v kwin_wayland)
if ! "$kwin" --version >/dev/null 2>&1; then
    cp "$kwin" "$work/kwin_wayland"
    kwin=$work/kwin_wayland
fi

# KWin starts each of its program arguments as a program of its own, without
# arguments, and goes on after it ends: the tests' command is written into the
# one program it starts, which leaves their output and exit status in files.
{
    echo '#!/usr/bin/env bash'
    printf '%q ' "$tests" "$@" "$game"
    echo ">$(printf %q "$work/tests.log") 2>&1"
    echo "echo \$? >$(printf %q "$work/status.part")"
    echo "mv $(printf %q "$work/status.part") $(printf %q "$work/status")"
} >"$work/session.sh"
chmod +x "$work/session.sh"

export ZV_OUTER_DISPLAY=$DISPLAY ZV_LAYOUT=$layout
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" dbus-run-session -- \
    bash -c 'echo $$ >"$1"; shift; exec "$@"' kwin "$work/kwin.pid" \
    "$kwin" --x11-display "$DISPLAY" --socket "zv-kwin-$$" --width 1000 --height 740 --no-lockscreen \
    --xwayland "$work/session.sh" >"$work/kwin.log" 2>&1 &
session_pid=$!
while [[ ! -e $work/status ]] && kill -0 "$session_pid" 2>/dev/null; do
    sleep 0.2
done
cat "$work/tests.log" 2>/dev/null || true
if [[ ! -e $work/status ]]; then
    echo "kwin_wayland ended before the tests did:" >&2
    tail -n 20 "$work/kwin.log" >&2
    exit 1
fi
exit "$(cat "$work/status")"
