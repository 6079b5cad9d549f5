# shellcheck shell=bash
# The one way the project starts a private X server, for the scripts that source
# this file: the end-to-end and X11 widget runs (tests/e2e/run_in_xvfb.sh,
# tests/widget/run_on_x11.sh), the Wayland tier (tests/wayland/run_in_weston.sh),
# the Debian package's check (tests/package/deb_check.sh), the Wine session
# (tests/wine/session.sh) and the benchmarks (scripts/bench.sh):
#   start_xvfb WORK_DIR [WxHxD [OPTION...]]
#                                 starts Xvfb (1024x768x24 by default, with Xvfb's
#                                 OPTIONs besides), exports DISPLAY, sets xvfb_pid
#   start_xvfb_detached WORK_DIR  the same, in a session of its own and holding none
#                                 of the caller's files open, so that it outlives
#                                 the caller (the Wine session's); WORK_DIR/xvfb.pid
#                                 keeps its process
#   two_monitors                  splits a 2560x1200 screen into the monitors A (left) and B (right)
#   start_xvfb_at WORK_DIR SCALES starts Xvfb; with SCALES ('A=1;B=1.75') as two monitors at
#                                 those scales, told to the game (QT_SCREEN_SCALE_FACTORS) and
#                                 the tests (ZV_SCREEN_SCALES); with none, one plain screen
#   stop_xvfb                     stops it and waits until it is gone
# Xvfb picks a free display itself (-displayfd), so parallel runs never collide;
# it writes its log to WORK_DIR/xvfb.log. It keeps what a client sets up
# (monitors, a keyboard layout) after that client has gone, rather than starting
# afresh whenever no client is left.

start_xvfb() {
    local work=$1 screen=${2:-1024x768x24}
    shift $(($# < 2 ? $# : 2))
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" </dev/null >/dev/null \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for_display "$work"
}

start_xvfb_detached() {
    local work=$1
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" </dev/null >/dev/null \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    echo "$xvfb_pid" >"$work/xvfb.pid"
    wait_for_display "$work"
}

# Xvfb writes the display number and a newline once it accepts clients.
wait_for_display() {
    local work=$1 display=
    for _ in $(seq 100); do
        if read -r display <"$work/display" && [[ -n $display ]]; then
            export DISPLAY=":$display"
            return 0
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$work/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "Xvfb gave no display number within 10 s" >&2
    return 1
}

# Two monitors of one screen, as a laptop with an external monitor has them; Qt
# gives each its own scale from QT_SCREEN_SCALE_FACTORS (A=...;B=...). B is
# wide enough for every window of the game at twice its size.
two_monitors() {
    xrandr --setmonitor A 1000/265x1200/318+0+0 screen >/dev/null
    xrandr --setmonitor B 1560/413x1200/318+1000+0 none >/dev/null
}

start_xvfb_at() {
    local work=$1 scales=$2
    if [[ -z $scales ]]; then
        start_xvfb "$work"
        return
    fi
    start_xvfb "$work" 2560x1200x24 || return 1
    two_monitors
    export QT_SCREEN_SCALE_FACTORS=$scales ZV_SCREEN_SCALES=$scales
}

stop_xvfb() {
    if [[ -n ${xvfb_pid:-} ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
