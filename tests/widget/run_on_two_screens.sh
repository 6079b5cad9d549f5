#!/usr/bin/env bash
# Runs a widget test under Qt's X11 platform in a private X server of two
# monitors, A on the left and B on the right, at the scales given:
#   run_on_two_screens.sh 'A=1;B=1.75' TEST_BINARY [test options...]
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 SCALES TEST_BINARY [test options...]" >&2
    exit 2
fi
scales=$1
shift

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb "$work" 2560x1200x24
two_monitors
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCREEN_SCALE_FACTORS="$scales" "$@"
