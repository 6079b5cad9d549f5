#!/usr/bin/env bash
# Installs whatever is missing, builds, and runs every test: the unit, widget
# and end-to-end tiers; the unit and widget tests again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer; the whole game built for
# Windows and run under Wine (scripts/wine-tests.sh).
# Exits non-zero on any failure. Safe to run again: builds are incremental.
set -euo pipefail
cd "$(dirname "$0")"
lists=(scripts/packages.txt packaging/packages.txt)
[[ -f scripts/packages-wine.txt ]] && lists+=(scripts/packages-wine.txt)
scripts/setup.sh "${lists[@]}"
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
packaging/validate-install.sh build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_CORE_ONLY=ON -DZV_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The real windows under the same sanitizers; LeakSanitizer reports any leak at exit.
cmake -S . -B build-sanitize-ui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_SANITIZE=ON
cmake --build build-sanitize-ui -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize-ui --output-on-failure -j "$jobs" -R '^widget_'

if [[ -x scripts/wine-tests.sh ]]; then
    scripts/wine-tests.sh
fi
