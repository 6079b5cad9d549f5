#!/bin/sh
# Runs a Windows test program under Wine for ctest: the emulator of the cross
# build. With ZV_WINE_SESSION set (every test of the build has it), in the
# Wine session that tests/wine/session.sh started there.
if [ -n "${ZV_WINE_SESSION:-}" ]; then
    . "$ZV_WINE_SESSION/env" || exit 1
fi
# Wine hands no QT_ variable to a Windows program (it keeps the host's Qt
# settings out), so the offscreen platform and the scale factor the widget
# tests name for Linux never reach them: under Wine they run on the windows
# platform, so that Windows itself, its style and its key messages are what
# they check (set here too, for a Wine that would pass it on).
export QT_QPA_PLATFORM=windows
# With no console, QtTest writes its report with OutputDebugString, which Wine
# shows only on its debug channel.
export WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}warn+debugstr"
# A device pixel ratio comes from the desktop's dots per inch instead, as on
# Windows: with ZV_WINE_DPI set, the program runs with Wine's LogPixels at that
# value, which each program reads as it starts. The prefix's own (96) comes
# back afterwards; the tests that set it hold the desktop (RESOURCE_LOCK) and
# the unit tests beside them read no dpi.
[ -z "${ZV_WINE_DPI:-}" ] && exec wine "$@"

desktop='HKCU\Control Panel\Desktop'
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$ZV_WINE_DPI" /f >/dev/null 2>&1 || exit 1
trap 'wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1' EXIT
trap 'exit 1' INT TERM HUP
wine "$@"
