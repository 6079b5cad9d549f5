#!/usr/bin/env bash
# Where no platform can start, the game says so in one line on standard error
# and exits with status 1, never by a signal (which would leave a core dump):
#   no_display_test.sh GAME_BINARY
# Each case runs the game in an environment of its own, empty but for the
# variables named.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# A display nothing answers on: no such server socket exists.
dead_display=:$((60000 + $$ % 5000))
failures=0

# NAME | what the line must name | environment
cases=(
    "no display|tried the Qt platform xcb with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset; set DISPLAY|"
    "a platform that is not installed|tried the Qt platform nosuch with DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=nosuch; set QT_QPA_PLATFORM|QT_QPA_PLATFORM=nosuch"
    "an X server that does not answer|tried the Qt platforms xcb, wayland with DISPLAY=$dead_display,|DISPLAY=$dead_display XDG_RUNTIME_DIR=$work/runtime"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name expected environment <<<"$entry"
    # shellcheck disable=SC2086 # the environment is a list of words
    (cd "$work" && exec env -i $environment "$game") 2>"$work/stderr" >/dev/null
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
