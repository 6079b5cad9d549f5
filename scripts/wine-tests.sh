#!/usr/bin/env bash
# The Windows tier alone: installs its packages, builds Qt for Windows (or takes
# it from the cache, see scripts/qt-for-windows.sh), and runs the mingw
# workflow preset: the whole game cross-built against it with MinGW-w64 in
# build-mingw, and that build's tests under Wine (tests/wine/CMakeLists.txt:
# every unit and widget test, the registry test, the end-to-end tests of the
# Windows program, the release ZIP unpacked and started, the Windows release).
# Its end-to-end tests take their driver from the Linux build (build), which is
# built first. ./test.sh runs the same tests within the whole suite.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh scripts/packages.txt scripts/packages-wine.txt
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
[[ -f build/CMakeCache.txt ]] || cmake --preset default
cmake --build build --target e2e_tests
ZV_QT_WINDOWS=$(scripts/qt-for-windows.sh)
export ZV_QT_WINDOWS
cmake --workflow --preset mingw
