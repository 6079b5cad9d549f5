# The oldest Windows the release runs on, stated once: README.txt, the
# installer's refusal of an older Windows and the check of what the shipped
# programs and libraries import (windows/imports/check.cmake) all take it from
# here, and docs/windows-release.md names it. Qt 6 supports Windows 10 1809
# and later, and its windows platform plugin imports functions of 1607 and
# 1703 directly.
set(ZV_WINDOWS_MINIMUM "Windows 10 version 1809")
# Its build number, as Windows reports it.
set(ZV_WINDOWS_MINIMUM_BUILD 17763)
