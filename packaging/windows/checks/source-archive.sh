#!/usr/bin/env bash
# The source archive beside the ZIP and the installer builds the game: it
# unpacks into one folder named after it, holds the tree of the commit checked
# out (every file git knows, none else), and a native build of it, without
# tests, configures and builds the game's program.
#   source-archive.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="source archive"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
[[ -f $source_archive ]] || die "no $source_archive"
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-source.XXXXXX")
trap 'rm -rf "$work"' EXIT
tar -xJf "$source_archive" -C "$work"
top="$work/zuppler-varduna-$version"
[[ -d $top && $(ls "$work" | wc -l) -eq 1 ]] || die "the archive does not unpack into one folder zuppler-varduna-$version"
diff <(cd "$top" && find . -type f -printf '%P\n' | sort) <(git -C "$repo" ls-tree -r --name-only HEAD | sort) >"$work/diff" ||
    die "the archive is not the tree of the commit: $(grep '^[<>]' "$work/diff" | head -5 | paste -sd ' ')"
# A native build on this machine, as a packager of the source would start it.
(unset CMAKE_TOOLCHAIN_FILE CMAKE_PREFIX_PATH; cmake -S "$top" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZV_BUILD_TESTS=OFF) >"$work/build.log" 2>&1 || die "configuring the unpacked source failed: $(tail -20 "$work/build.log")"
cmake --build "$work/build" --target zuppler-varduna -j "$(nproc)" >>"$work/build.log" 2>&1 ||
    die "building the unpacked source failed: $(tail -20 "$work/build.log")"
[[ -x "$work/build/app/zuppler-varduna" ]] || die "the build of the unpacked source made no program"
say "$(basename "$source_archive") ($(du -k "$source_archive" | cut -f1) KiB) holds the commit's tree and builds the game"
