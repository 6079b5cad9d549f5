#!/usr/bin/env bash
# Every program and library the release ships imports nothing newer than the
# release's minimum Windows (imports.sh over the unpacked ZIP).
#   imports-release.sh BUILD_DIR MINIMUM_BUILD
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR MINIMUM_BUILD" >&2; exit 2; }
check_name=imports
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
mapfile -t binaries < <(find "$release" -type f \( -iname '*.dll' -o -iname '*.exe' \) | sort)
[[ ${#binaries[@]} -gt 0 ]] || die "the release holds no program"
exec "$(dirname "${BASH_SOURCE[0]}")/imports.sh" "$2" "${binaries[@]}"
