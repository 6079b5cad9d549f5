#!/usr/bin/env bash
# The source archive is the release's source, and the same commit gives the
# same bytes from a clone and from its archive:
#   - the archive unpacks into one folder named after it, holding the tree of
#     the commit checked out (every file git knows, none else) and COPYING,
#     the system's GNU GPL;
#   - writing it again gives the same bytes; and from a copy of the clone with
#     its version changed but not committed, the build writes no archive and
#     says why;
#   - built from the unpacked archive with the commands of
#     docs/windows-release.md (the game without its tests, no ccache), the ZIP
#     and the installer are the same bytes as the clone's build's.
#   reproducible.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name=reproducible
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
if [[ ! -f $source_archive ]]; then
    changed=$(git -C "$repo" status --porcelain | head -3 | paste -sd ' ')
    [[ -z $changed ]] || die "no $source_archive: the tree has changes not committed ($changed), and a release is made from a commit alone; commit them and build again"
    die "no $source_archive"
fi
qt=$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)
gpl=/usr/share/common-licenses/GPL-3
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-again.XXXXXX")
trap 'rm -rf "$work"' EXIT
# archive SOURCE_DIR OUTPUT [VERSION]: the build's archive step.
archive() {
    cmake -DGIT=git -DXZ=xz "-DSOURCE_DIR=$1" "-DPREFIX=zuppler-varduna-$version" "-DOUTPUT=$2" \
        "-DVERSION=${3:-$version}" "-DGPL_TEXT=$gpl" -P "$repo/packaging/windows/write_source_archive.cmake"
}
# no_archive WHAT WHY LOG: the step left no archive and said why.
no_archive() {
    [[ ! -e $work/stale.tar.xz ]] || die "$1, an archive is left"
    tr -s ' \n' '  ' <"$3" | grep -q "No source archive .* $2" || die "$1, the build does not say why it makes no archive: $(cat "$3")"
}

mkdir "$work/unpacked"
tar -xJf "$source_archive" -C "$work/unpacked"
top="$work/unpacked/zuppler-varduna-$version"
[[ -d $top && $(ls "$work/unpacked" | wc -l) -eq 1 ]] ||
    die "the archive does not unpack into one folder zuppler-varduna-$version"
diff <(cd "$top" && find . -type f -printf '%P\n' | sort) <( (git -C "$repo" ls-tree -r --name-only HEAD; echo COPYING) | sort) \
    >"$work/diff" || die "the archive is not the tree of the commit and COPYING: $(grep '^[<>]' "$work/diff" | head -5 | paste -sd ' ')"
cmp -s "$top/COPYING" "$gpl" || die "the archive's COPYING is not $gpl"
say "$(basename "$source_archive") ($(du -k "$source_archive" | cut -f1) KiB) holds the commit's tree and the GNU GPL"

archive "$repo" "$work/again.tar.xz" >"$work/archive.log" 2>&1 || die "writing the archive again failed: $(cat "$work/archive.log")"
cmp -s "$source_archive" "$work/again.tar.xz" || die "writing the archive again gives other bytes"
git clone -q --shared "$repo" "$work/changed"
sed -i "s/^\(project(.* VERSION \)[0-9.]*/\10.0.1/" "$work/changed/CMakeLists.txt"
git -C "$work/changed" diff --quiet && die "cannot change the version in a copy of the clone"
touch "$work/stale.tar.xz"
archive "$work/changed" "$work/stale.tar.xz" >"$work/changed.log" 2>&1 || die "the archive step fails on a changed tree: $(cat "$work/changed.log")"
no_archive "with the version changed but not committed" "changes not committed" "$work/changed.log"
touch "$work/stale.tar.xz"
archive "$repo" "$work/stale.tar.xz" 0.0.1 >"$work/version.log" 2>&1 || die "the archive step fails for another version: $(cat "$work/version.log")"
no_archive "for a build of another version" "the commit is version $version, the build 0.0.1" "$work/version.log"
say "writing the archive again gives the same bytes; a tree with changes not committed, or a build of another version, gets none and is told why"

again="$work/again"
"$qt/bin/qt-cmake" -S "$top" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DZV_BUILD_TESTS=OFF \
    >"$work/again.log" 2>&1 || die "configuring the unpacked archive failed: $(cat "$work/again.log")"
cmake --build "$again" >>"$work/again.log" 2>&1 || die "building the unpacked archive failed: $(tail -30 "$work/again.log")"
(cd "$again" && cpack >>"$work/again.log" 2>&1) || die "cpack of the unpacked archive failed: $(tail -30 "$work/again.log")"
for file in "$zip" "$setup"; do
    cmp -s "$file" "$again/packages/$(basename "$file")" ||
        die "the unpacked archive's build gives another $(basename "$file")"
done
say "built from the unpacked archive, the ZIP and the installer are the same bytes as the clone's"
