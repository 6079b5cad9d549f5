#!/usr/bin/env bash
# Installs whatever is missing, builds, and runs every test: the unit, widget
# and end-to-end tiers; the unit and widget tests again under AddressSanitizer,
# UndefinedBehaviorSanitizer, LeakSanitizer and the standard library's checks;
# the layout of the C++ files; the whole game built for Windows and run under
# Wine (scripts/wine-tests.sh). The builds are the presets of CMakePresets.json.
# Exits non-zero on any failure. Safe to run again: builds are incremental.
#
# ZV_SKIP_WINDOWS=1 leaves out the Windows tier: a developer's shortcut only,
# CI always runs it.
set -euo pipefail
cd "$(dirname "$0")"
lists=(scripts/packages.txt packaging/packages.txt)
[[ -f scripts/packages-wine.txt ]] && lists+=(scripts/packages-wine.txt)
scripts/setup.sh "${lists[@]}"
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
packaging/validate-install.sh build

# One build of the whole program under the sanitizers runs the unit tests and
# the real windows; LeakSanitizer reports any leak at exit.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

if [[ ${ZV_SKIP_WINDOWS:-} == 1 ]]; then
    echo "The Windows tier is left out (ZV_SKIP_WINDOWS=1)."
elif [[ -x scripts/wine-tests.sh ]]; then
    scripts/wine-tests.sh
fi

scripts/check-format.sh
