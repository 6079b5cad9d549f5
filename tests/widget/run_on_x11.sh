#!/usr/bin/env bash
# Runs a widget test under Qt's X11 platform in a private X server, for what the
# offscreen platform cannot show: screens of different scales, the desktop's
# platform theme.
#   run_on_x11.sh [--two-monitors 'A=1;B=1.75'] [--layout ru] TEST_BINARY [test options...]
# With --two-monitors the screen is two monitors, A on the left and B on the
# right, at the scales given; with --layout the keyboard has that layout.
set -euo pipefail
scales=
layout=
while [[ ${1-} == --* ]]; do
    case $1 in
        --two-monitors) scales=${2-} ;;
        --layout) layout=${2-} ;;
        *)
            echo "unknown option $1" >&2
            exit 2
            ;;
    esac
    shift 2 || true
done
if [[ $# -lt 1 ]]; then
    echo "usage: $0 [--two-monitors SCALES] [--layout LAYOUT] TEST_BINARY [test options...]" >&2
    exit 2
fi

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb_at "$work" "$scales"
if [[ -n $layout ]]; then
    setxkbmap "$layout"
fi
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$@"
