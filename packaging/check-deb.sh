#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it on this machine:
# the package-labelled tests of that build (tests/package): lintian, the same
# bytes from a second build, its name, version and dependencies, and that it
# installs, starts its game and removes cleanly. Installing needs root (sudo
# is used otherwise). Exits non-zero on any failure.
#   check-deb.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
# The installed files were checked with the rest of ./test.sh; the package's
# own tests are the deb_ ones.
exec ctest --test-dir "$1" --parallel "$(nproc)" --label-regex '^package$' --tests-regex '^deb_' --output-on-failure --no-tests=error
