#!/bin/sh
# Runs a Windows test program under Wine for ctest: the emulator of the cross
# build. The widget tests name the offscreen platform, which is what they use on
# Linux; under Wine they run on the windows platform, so that Windows itself,
# its style and its key messages are what they check.
export QT_QPA_PLATFORM=windows
exec wine "$@"
