# shellcheck shell=bash
# The private X server of the windowed tests, for the scripts that source this
# file (tests/e2e/run_in_xvfb.sh, scripts/wine-tests.sh, packaging/check-*.sh):
#   start_xvfb WORK_DIR [XVFB_OPTION...]   starts Xvfb, exports DISPLAY, sets xvfb_pid
#   stop_xvfb             stops it and waits until it is gone
# Xvfb picks a free display itself (-displayfd), so parallel runs never collide.

start_xvfb() {
    local work=$1 display=
    shift
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    # Xvfb writes the display number and a newline once it accepts clients.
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

stop_xvfb() {
    if [[ -n ${xvfb_pid:-} ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
