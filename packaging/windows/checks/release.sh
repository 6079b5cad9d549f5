# shellcheck shell=bash
# What the checks of the Windows release share (sourced with the build folder):
# the build's version and its release as the packaging step made it (ZIP,
# installer, source archive in <build>/packages; the ZIP unpacked in
# <build>/release-check, by package.sh), the names the release uses, and
# readers of the prefix's files and registry (wine.sh).
#   source release.sh BUILD_DIR
build=$(cd "$1" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
title="Zuppler Varduna"
window_title="Zuppler Varduna - No sound mode"
publisher="Zuppler Varduna developers"
game_exe=zuppler-varduna.exe

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
[[ -n $version ]] || die "$build is no CMake build folder"
packages="$build/packages"
zip="$packages/zuppler-varduna-$version-win64.zip"
setup="$packages/zuppler-varduna-$version-win64-setup.exe"
source_archive="$packages/zuppler-varduna-$version-source.tar.xz"
release="$build/release-check/zuppler-varduna-$version-win64"
[[ -f $setup && -d $release ]] || die "no release in $build: run package.sh (the windows_release fixture) first"

# Everything in the prefix, files and registry.
snapshot() {
    (cd "$drive_c" && find . -path ./windows -prune -o -print | sort) >"$1.files"
    timeout 60 wine regedit /E "$(winepath -w "$1.reg")" 'HKEY_LOCAL_MACHINE\Software' </dev/null >/dev/null 2>&1
    timeout 60 wine regedit /E "$(winepath -w "$1.user.reg")" 'HKEY_CURRENT_USER\Software' </dev/null >/dev/null 2>&1
    wineserver -w
}
registry() { iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r'; }

# The game's uninstall entry in a hive, one "name type value" a line, sorted;
# nothing if there is none.
uninstall_entry() {
    timeout 60 wine reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title" </dev/null 2>/dev/null |
        tr -d '\r' | sed -n 's/^    \([A-Za-z]*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1 \2 \3/p' | sort
}
