#!/usr/bin/env bash
# Runs the end-to-end tests in a private X server:
#   run_in_xvfb.sh TEST_BINARY GAME_BINARY [test options...]
# Xvfb picks a free display itself (-displayfd), so parallel runs never collide,
# and it is always stopped at the end, whatever the tests did.
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 TEST_BINARY GAME_BINARY [test options...]" >&2
    exit 2
fi
tests=$1
game=$2
shift 2

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb "$work"

# The game's Qt needs a runtime directory of its own; a private one keeps runs apart.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" "$tests" "$@" "$game"
