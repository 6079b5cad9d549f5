#!/usr/bin/env bash
# Builds the game and its benchmarks (Release, in build-bench) and measures
# them, printing one line per figure:
#   <figure>: measured <value> <unit>, target <target>, <PASS|MISS>
# Details and the benchmarks' own tables go to stderr. A missed target is
# reported, not failed: the script exits non-zero only when a benchmark could
# not run. The in-process benchmarks use the offscreen platform; the whole
# program is measured on its own Xvfb display, driven by xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
bin=$build/bench
game=$build/app/zuppler-varduna
status=0

log() { echo "$*" >&2; }

# figure NAME VALUE UNIT TARGET PASS(0/1)
figure() {
    printf '%s: measured %.4g %s, target %s, %s\n' "$1" "$2" "$3" "$4" "$([[ $5 == 1 ]] && echo PASS || echo MISS)"
}

# Runs a benchmark program; a crash is remembered and the run goes on.
run() {
    if ! "$@"; then
        log "FAILED: $*"
        status=1
    fi
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# calc EXPRESSION: floating-point arithmetic; comparisons give 1 or 0.
calc() { awk "BEGIN { print ($1) }"; }
now_ns() { date +%s%N; }

scripts/setup.sh scripts/packages.txt >&2
log "Building in $build ..."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$build" --target zuppler-varduna level_build_bench game_tick_bench tick_pacing minimal_window \
    first_frame_probe arena_visible >&2

# 1 to 3: in-process benchmarks of the real main window.
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale run "$bin/level_build_bench"
done
QT_QPA_PLATFORM=offscreen run "$bin/game_tick_bench"

# The whole program on a display of its own.
source tests/e2e/xvfb.sh
xvfb_work=$(mktemp -d)
game_pid=""
stop_game() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$game_pid" ]] && wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

cleanup() {
    stop_game
    stop_xvfb
    rm -rf "$xvfb_work"
}
trap cleanup EXIT
start_xvfb "$xvfb_work" 1280x1024x24 -br
export QT_QPA_PLATFORM=xcb
log "Xvfb on $DISPLAY"

clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# cpu_share SECONDS: percent of one core the game used over that many seconds;
# fails if the game is gone by the end.
cpu_share() {
    local t0 c0 t1 c1
    t0=$(now_ns)
    c0=$(cpu_ticks "$game_pid") || return 1
    sleep "$1"
    t1=$(now_ns)
    c1=$(cpu_ticks "$game_pid") || return 1
    log "cpu: $((c1 - c0)) ticks of 1/$clock_ticks s in $(calc "($t1 - $t0) / 1e9") s"
    calc "100 * ($c1 - $c0) / $clock_ticks / (($t1 - $t0) / 1e9)"
}

# Steers player 1 round a square of 20 cells a side until the given time: on
# level 1 the snake starts at (30, 30) heading left, and a turn every 20 ticks
# (1/64 s each) keeps it 9 cells clear of the walls. Each key is sent half a
# tick after the due tick so that delivery jitter stays within one tick. If
# the snake crashes anyway the level message comes back: F3 again and start over.
steer_square() {
    local end_ns=$1 window=$2 turns=(Up Right Down Left) side_ns=312500000 half_tick_ns=7812500
    local start k due wait shown restarts=0
    xdotool key --clearmodifiers F3
    start=$(now_ns)
    k=0
    while (($(now_ns) < end_ns)); do
        k=$((k + 1))
        due=$((start + k * side_ns + half_tick_ns))
        wait=$(calc "($due - $(now_ns)) / 1e9")
        (($(calc "$wait > 0"))) && sleep "$wait"
        shown=0
        "$bin/arena_visible" "$window" 2>/dev/null || shown=$?
        if ((shown == 2)); then
            log "steering: the game window is gone"
            return 1
        elif ((shown == 1)); then
            restarts=$((restarts + 1))
            xdotool key --clearmodifiers F3
            start=$(now_ns)
            k=0
            continue
        fi
        xdotool key --clearmodifiers "${turns[$(((k - 1) % 4))]}"
    done
    log "steering: $k turns since the last start, $restarts restarts after a crash"
}

# 4: CPU share while paused at a level message, and while running at top
# speed. Sets paused and running; fails if the game ended under the measurement.
cpu_shares() {
    local window steer_pid end_ns
    "$game" 2>/dev/null &
    game_pid=$!
    window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1)
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers F2
    sleep 1
    if "$bin/arena_visible" "$window" 2>/dev/null; then
        log "F2 did not bring up the level message"
        return 1
    fi
    paused=$(cpu_share 10) || return 1
    end_ns=$(($(now_ns) + 11500000000))
    steer_square "$end_ns" "$window" &
    steer_pid=$!
    sleep 1
    running=$(cpu_share 10) || return 1
    wait "$steer_pid" || return 1
}

measured=0
for attempt in 1 2; do
    if cpu_shares; then
        measured=1
        stop_game
        break
    fi
    stop_game
    log "the game ended or failed under the CPU measurement (attempt $attempt)"
done
if ((measured)); then
    figure "CPU while paused at a level message (10 s)" "$paused" "% of one core" "at most 0.3 %" \
        "$(calc "$paused <= 0.3")"
    figure "CPU while running at top speed (10 s)" "$running" "% of one core" "at most 3 %" \
        "$(calc "$running <= 3")"
else
    log "FAILED: CPU share"
    status=1
fi

# 5: start-up to the first painted frame and peak memory, the game against a
# minimal Qt main window, ten runs each, alternating.
declare -a game_ms=() game_kb=() minimal_ms=() minimal_kb=()
for _ in $(seq 10); do
    for program in game minimal; do
        [[ $program == game ]] && path=$game || path=$bin/minimal_window
        # A run that shows no painted window is tried once more before it counts as a failure.
        if ! line=$("$bin/first_frame_probe" "$path" 2>/dev/null) &&
            ! line=$("$bin/first_frame_probe" "$path" 2>/dev/null); then
            log "FAILED: first_frame_probe $path"
            status=1
            continue
        fi
        ms=$(sed -E 's/.*first_frame_ms=([0-9.]+).*/\1/' <<<"$line")
        kb=$(sed -E 's/.*vmhwm_kb=([0-9]+).*/\1/' <<<"$line")
        if [[ $program == game ]]; then game_ms+=("$ms") game_kb+=("$kb"); else minimal_ms+=("$ms") minimal_kb+=("$kb"); fi
    done
done
if ((${#game_ms[@]} > 0 && ${#minimal_ms[@]} > 0)); then
    gm=$(printf '%s\n' "${game_ms[@]}" | median)
    mm=$(printf '%s\n' "${minimal_ms[@]}" | median)
    gk=$(printf '%s\n' "${game_kb[@]}" | median)
    mk=$(printf '%s\n' "${minimal_kb[@]}" | median)
    log "first frame: game ${game_ms[*]} ms, minimal ${minimal_ms[*]} ms"
    log "medians: game $gm ms $gk kB, minimal $mm ms $mk kB"
    ratio=$(calc "$gm / $mm")
    figure "Start-up to the first painted frame" "$ratio" "x the minimal Qt window" "at most 1.3 x" \
        "$(calc "$ratio <= 1.3")"
    ratio=$(calc "$gk / $mk")
    figure "Peak resident memory (VmHWM)" "$ratio" "x the minimal Qt window" "at most 1.3 x" \
        "$(calc "$ratio <= 1.3")"
fi

# 6: Timer1's pacing at top speed, in the real window on the X display.
run "$bin/tick_pacing"

exit "$status"
