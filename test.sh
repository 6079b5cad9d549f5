#!/usr/bin/env bash
# Installs whatever is missing, builds, and runs every test: the workflow
# presets of CMakePresets.json, then the Debian package's tests
# (packaging/check-deb.sh, which installs the package: root or sudo). The sanitizer build and the Windows build
# (against Qt for Windows, built once into a cache by scripts/qt-for-windows.sh)
# are built first; then the Linux build, whose ctest runs the whole suite side
# by side: the unit, widget and end-to-end tiers, the installed files, the
# layout of the C++ files, the unit and widget tests under the sanitizers, and
# the Windows tier under Wine. docs/testing.md tells the tiers and how to run
# one part. Exits non-zero on any failure. Safe to run again: builds are
# incremental.
#
# ZV_SKIP_WINDOWS=1 leaves out the Windows tier: a developer's shortcut only,
# CI always runs it.
set -euo pipefail
cd "$(dirname "$0")"
lists=(scripts/packages.txt packaging/packages.txt)
[[ ${ZV_SKIP_WINDOWS:-} == 1 ]] || lists+=(scripts/packages-wine.txt)
scripts/setup.sh "${lists[@]}"
# ctest runs two tests more side by side than there are cores: the Wine and
# window manager tests spend much of their time waiting for Wine or an X
# server, and the cores would stand idle meanwhile.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 2))}

cmake --workflow --preset sanitize-build
if [[ ${ZV_SKIP_WINDOWS:-} == 1 ]]; then
    echo "The Windows tier is left out (ZV_SKIP_WINDOWS=1)."
else
    ZV_QT_WINDOWS=$(scripts/qt-for-windows.sh)
    export ZV_QT_WINDOWS
    cmake --workflow --preset mingw-build
fi
cmake --workflow --preset default
# The Debian package: built once, installed, started and removed.
packaging/check-deb.sh build
