#!/usr/bin/env bash
# Installs whatever is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages.txt
cmake --preset default
cmake --build build -j "$(nproc)" --target zuppler-varduna
exec build/app/zuppler-varduna "$@"
