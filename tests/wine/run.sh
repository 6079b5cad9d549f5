#!/bin/sh
# Runs a Windows test program under Wine for ctest: the emulator of the cross
# build. The widget tests name the offscreen platform, which is what they use on
# Linux; under Wine they run on the windows platform, so that Windows itself,
# its style and its key messages are what they check.
# With ZV_WINE_DPI set, the program runs with the desktop at that many dots per
# inch: Wine's LogPixels, which each program reads as it starts. The prefix's
# own value (96) comes back afterwards; the tests that set it run alone.
export QT_QPA_PLATFORM=windows
[ -z "${ZV_WINE_DPI:-}" ] && exec wine "$@"

desktop='HKCU\Control Panel\Desktop'
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$ZV_WINE_DPI" /f >/dev/null 2>&1 || exit 1
trap 'wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1' EXIT
trap 'exit 1' INT TERM HUP
wine "$@"
