#!/usr/bin/env bash
# A second, separate build of the same source (the game without its tests, as
# docs/windows-release.md builds a release) gives the same bytes for the ZIP,
# the installer and the source archive.
#   reproducible.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name=reproducible
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
qt=$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-again.XXXXXX")
trap 'rm -rf "$work"' EXIT
again="$work/again"
"$qt/bin/qt-cmake" -S "$repo" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DZV_BUILD_TESTS=OFF \
    >"$work/again.log" 2>&1 || die "configuring the second build failed: $(cat "$work/again.log")"
cmake --build "$again" >>"$work/again.log" 2>&1 || die "the second build failed: $(tail -30 "$work/again.log")"
(cd "$again" && cpack >>"$work/again.log" 2>&1) || die "cpack of the second build failed: $(tail -30 "$work/again.log")"
for file in "$zip" "$setup" "$source_archive"; do
    cmp -s "$file" "$again/packages/$(basename "$file")" ||
        die "a second build gives another $(basename "$file")"
done
say "a second build gives the same ZIP, installer and source archive"
