#!/usr/bin/env bash
# The fixture of the checks that run Wine: the prefix they copy, made once
# (<build>/wine-prefix; wine.sh's wine_prefix).
#   prefix.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
check_name="Wine prefix fixture"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
rm -rf "$build/wine-prefix" "$build/wine-prefix.home"
wine_prefix "$build/wine-prefix"
say "a Windows 10 prefix in $build/wine-prefix"
