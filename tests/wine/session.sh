#!/usr/bin/env bash
# The Wine session that the Wine tier's tests share (the wine_session fixture):
#   session.sh start DIR QT_PREFIX   a throwaway prefix in DIR/prefix with one
#                                    persistent wineserver, a private X server,
#                                    and Wine's desktop on that server; writes
#                                    the session's variables to DIR/env
#   session.sh run DIR COMMAND...    runs COMMAND in the session
#   session.sh stop DIR              stops the server and the X server, removes DIR
# The prefix is quiet: no Mono or Gecko installers, no debugger popping up for a
# crash. Test programs load Qt from QT_PREFIX and the compiler's runtime from
# where the compiler keeps it (WINEPATH); the released program carries its own.
set -uo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 start DIR QT_PREFIX | run DIR COMMAND... | stop DIR" >&2
    exit 2
fi
action=$1
dir=$2
shift 2

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"

die() {
    echo "wine session: $*" >&2
    exit 1
}

stop() {
    [[ -d $dir ]] || return 0
    if [[ -f $dir/env ]]; then
        # Stop this prefix's server (and everything it runs) and wait until it is gone.
        (source "$dir/env" && wineserver -k && wineserver -w) >/dev/null 2>&1
    fi
    if [[ -f $dir/xvfb.pid ]]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
    fi
    rm -rf "$dir"
}

case $action in
start)
    [[ $# -eq 1 ]] || die "start needs the Qt prefix"
    qt=$1
    stop
    mkdir -p "$dir/prefix"
    started=$SECONDS
    export WINEPREFIX="$dir/prefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    unset DISPLAY WAYLAND_DISPLAY
    # One persistent server for every test: a registry write is seen by the
    # next program at once. It and the X server outlive this step, so neither
    # keeps anything of ctest's open.
    wineserver -p </dev/null >/dev/null 2>&1 || die "starting wineserver"
    # No display while the prefix is made.
    timeout 300 wine wineboot --init </dev/null >"$dir/wineboot.log" 2>&1 ||
        die "creating the Wine prefix: $(cat "$dir/wineboot.log")"
    # No window manager runs on the test X servers. Wine then manages the
    # windows itself, as Windows does: it draws their frames and gives a newly
    # active window the keyboard focus. (Left to a window manager that is not
    # there, each window shown or hidden would wait a second or two for it,
    # and the focus would stay where it was.)
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 ||
        die "setting Wine's X11 driver to unmanaged windows"

    runtime_dirs=("$qt/bin")
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        runtime_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
    done
    WINEPATH=$(for runtime in "${runtime_dirs[@]}"; do winepath -w "$runtime"; done 2>/dev/null | paste -sd ';')

    # The windowed tests' private X server, which outlives this step.
    start_xvfb_detached "$dir" || die "no X server for the session"
    {
        printf 'export WINEPREFIX=%q WINEDEBUG=%q WINEDLLOVERRIDES=%q\n' "$WINEPREFIX" "$WINEDEBUG" "$WINEDLLOVERRIDES"
        printf 'export WINEPATH=%q DISPLAY=%q\n' "$WINEPATH" "$DISPLAY"
        echo 'unset WAYLAND_DISPLAY'
    } >"$dir/env"

    # Wine's desktop process lives as long as the server and picks the
    # graphics driver of every program: started with no X display (by the
    # prefix's making), no window would show anywhere. So the server starts
    # again, and its desktop is started here on the session's X server, with
    # nothing of ours for its output: started by a test program, it would keep
    # that program's output open (and ctest waiting) until the server ends.
    # Programs on another X server (the end-to-end driver's own) still draw there.
    source "$dir/env"
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    wineserver -p </dev/null >/dev/null 2>&1 || die "restarting wineserver"
    timeout 60 wine rundll32 user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
    echo "wine session: prefix, X server $DISPLAY and desktop ready in $((SECONDS - started)) s"
    ;;
run)
    [[ -f $dir/env ]] || die "no Wine session in $dir (the wine_session test starts it)"
    source "$dir/env"
    exec "$@"
    ;;
stop)
    stop
    ;;
*)
    die "no action $action"
    ;;
esac
