# shellcheck shell=bash
# What the checks of the Windows release that run Wine share (sourced):
#   wine_prefix DIR        makes a Wine prefix in DIR: quiet (no Mono or Gecko
#                          installers, no debugger), reporting Windows 10, its
#                          user folders its own (not links into $HOME)
#   wine_start WORK_DIR    a private X server and a Wine prefix in WORK_DIR: a
#                          copy of $ZV_WINE_PREFIX if set (the tests' fixture),
#                          else a new one
#   wine_stop              ends the prefix's programs and the X server
#   wait_for_window TITLE  waits up to 30 s for a visible window titled so,
#                          prints its id
#   window_titles          the titles of the visible windows, for messages
#   press WINDOW KEY...    gives the window the keyboard focus, types the keys
#   die MESSAGE / say MESSAGE
# The caller sets check_name (for the messages) before sourcing it.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$repo/tests/e2e/xvfb.sh"

die() {
    echo "$check_name: $*" >&2
    exit 1
}
say() { echo "$check_name: $*"; }

export WINEDEBUG=-all
# No menu entries of the host made for the shortcuts (winemenubuilder).
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
unset WINEPATH
# The user Wine names its folders after.
wine_user=${USER:-$(id -un)}

wine_prefix() {
    local folder link
    export WINEPREFIX=$1
    # No display while it is made; a home of its own, so that nothing of the
    # prefix links to the real one.
    mkdir -p "$WINEPREFIX.home"
    HOME="$WINEPREFIX.home" DISPLAY='' timeout 300 wine wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1 ||
        die "no Wine prefix: $(cat "$WINEPREFIX.log")"
    HOME="$WINEPREFIX.home" DISPLAY='' timeout 60 wine winecfg /v win10 </dev/null >>"$WINEPREFIX.log" 2>&1 ||
        die "cannot make the prefix Windows 10: $(cat "$WINEPREFIX.log")"
    # No window manager runs on the test X servers: Wine manages the windows
    # itself, as Windows does, and gives a newly shown window the focus.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
        die "cannot make Wine manage its windows"
    wineserver -w
    for link in "$WINEPREFIX/drive_c/users/$wine_user"/*; do
        if [[ -L $link ]]; then
            rm "$link" && mkdir "$link"
        fi
    done
}

wine_start() {
    local work=$1
    if [[ -n ${ZV_WINE_PREFIX:-} ]]; then
        [[ -d $ZV_WINE_PREFIX/drive_c ]] || die "no Wine prefix in $ZV_WINE_PREFIX"
        cp -a "$ZV_WINE_PREFIX" "$work/prefix"
        export WINEPREFIX="$work/prefix"
    else
        wine_prefix "$work/prefix"
    fi
    export HOME="$work"
    drive_c="$WINEPREFIX/drive_c"
    start_xvfb "$work" || die "no X server"
}

wine_stop() {
    if [[ -n ${WINEPREFIX:-} && -d ${WINEPREFIX:-} ]]; then
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    stop_xvfb
}

window_titles() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
}

press() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

wait_for_window() {
    local window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && echo "$window" && return 0
        sleep 0.2
    done
    return 1
}
