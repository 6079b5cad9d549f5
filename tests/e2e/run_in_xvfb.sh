#!/usr/bin/env bash
# Runs the end-to-end tests in a private X server:
#   run_in_xvfb.sh [--window-manager openbox|xfwm4|kwin_x11] [--two-monitors 'A=1;B=1.75'] TEST_BINARY GAME_BINARY [test options...]
# With --window-manager, that window manager runs on the server as well. With
# --two-monitors, the screen is two monitors, A and B, at the scales given,
# which the game reads from QT_SCREEN_SCALE_FACTORS and the tests from
# ZV_SCREEN_SCALES.
# Xvfb picks a free display itself (-displayfd), so parallel runs never collide,
# and it is always stopped at the end, whatever the tests did.
set -euo pipefail
window_manager=
scales=
while [[ ${1-} == --* ]]; do
    case $1 in
        --window-manager) window_manager=${2-} ;;
        --two-monitors) scales=${2-} ;;
        *)
            echo "unknown option $1" >&2
            exit 2
            ;;
    esac
    shift 2 || true
done
if [[ $# -lt 2 ]]; then
    echo "usage: $0 TEST_BINARY GAME_BINARY [test options...]" >&2
    exit 2
fi
tests=$1
game=$2
shift 2

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
work=$(mktemp -d)
wm_pid=
cleanup() {
    # The X server first: a window manager leaves with its display, and one
    # under dbus-run-session then takes its session bus along (killed, it
    # would leave the bus running).
    stop_xvfb
    if [[ -n $wm_pid ]]; then
        for _ in $(seq 50); do
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb_at "$work" "$scales"

# Openbox names itself on the root window before it manages new windows: a
# window mapped in between is never shown. Its --startup command runs once it
# is ready, so the tests start after that. Xfwm4 and KWin (without their
# compositors, which only slow a virtual screen) name themselves once they
# manage: the tests wait for that. Both want a session bus of their own (xfwm4
# reads its settings through it), and KWin a home of its own for the settings
# it writes on its first start.
mkdir -m 700 "$work/runtime"
if [[ $window_manager == xfwm4 ]]; then
    NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    export ZV_WINDOW_MANAGER=$window_manager
elif [[ $window_manager == kwin_x11 ]]; then
    mkdir "$work/home"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" KWIN_COMPOSE=N \
        dbus-run-session -- kwin_x11 >"$work/wm.log" 2>&1 &
    wm_pid=$!
    export ZV_WINDOW_MANAGER=$window_manager
elif [[ -n $window_manager ]]; then
    "$window_manager" --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        [[ -f $work/wm-ready ]] && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -f $work/wm-ready ]]; then
        echo "$window_manager did not start:" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
    export ZV_WINDOW_MANAGER=$window_manager
fi

# The game's Qt needs a runtime directory of its own; a private one keeps runs apart.
XDG_RUNTIME_DIR="$work/runtime" "$tests" "$@" "$game"
