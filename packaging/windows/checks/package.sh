#!/usr/bin/env bash
# The fixture of the release's checks: builds the release folder, the ZIP, the
# installer and the source archive as the packaging step makes them
# (<build>/packages), and unpacks the ZIP into <build>/release-check.
#   package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
check_name="release fixture"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
cmake --build "$build" --target windows_deploy source_archive >"$build/release-check.log" 2>&1 ||
    die "building the release failed: $(tail -30 "$build/release-check.log")"
(cd "$build" && cpack >>"$build/release-check.log" 2>&1) || die "cpack failed: $(tail -30 "$build/release-check.log")"
rm -rf "$build/release-check"
mkdir -p "$build/release-check"
source "$build/product.sh"
version=$zv_version
folder=$zv_program-$version-win64
zip="$build/packages/$folder.zip"
unzip -q "$zip" -d "$build/release-check" || die "cannot unpack $zip"
[[ -d "$build/release-check/$folder" ]] || die "the ZIP has no folder $folder"
say "the release of $version in $build/packages: $(cd "$build/packages" && ls -- *.zip *.exe *.tar.xz | paste -sd ' ')"
