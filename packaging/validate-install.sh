#!/usr/bin/env bash
# Installs the game from a built build folder into a scratch folder, as the Debian
# package does (prefix /usr), and checks what lands there: exactly the program
# in games/, its desktop entry, its AppStream metainfo, the icon at every
# hicolor size, each icon as large as its folder says, the manual page, the
# changelog and the copyright file; the desktop entry and the metainfo pass
# desktop-file-validate and appstreamcli, man finds the manual page and reads it
# without a warning, and the changelog's release is the project version. Exits
# non-zero on any failure.
#   validate-install.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
# The names and the icon sizes, as the build was configured with them.
source "$build/product.sh"
app_id=$zv_app_id
program=$zv_program
sizes=("${zv_icon_sizes[@]}")

root=$(mktemp -d)
trap 'rm -rf "$root" "$root.changelog"' EXIT

failures=0
fail() {
    echo "validate-install: $*" >&2
    failures=$((failures + 1))
}

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

desktop=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
manpage=usr/share/man/man6/$program.6.gz
changelog=usr/share/doc/$program/changelog.gz
expected=(usr/games/$program "$desktop" "$metainfo" "$manpage" "$changelog"
    usr/share/doc/$program/copyright)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# Only the game is installed: no test, benchmark or picture-drawing program.
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

[[ -x $root/usr/games/$program ]] || fail "usr/games/$program is not an executable"
version=$zv_version

for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [[ -f $icon ]] || continue
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done

if [[ -f $root/$desktop ]]; then
    desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects $desktop"
    grep -qx "Exec=$program" "$root/$desktop" || fail "$desktop does not start $program"
    grep -qx "Icon=$app_id" "$root/$desktop" || fail "$desktop does not name the icon $app_id"
    grep -qx "Categories=Game;ArcadeGame;" "$root/$desktop" || fail "$desktop is not in Game and ArcadeGame"
fi

if [[ -f $root/$metainfo ]]; then
    # --no-net: the metainfo names no web addresses, and the check runs offline.
    appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli rejects $metainfo"
    # The tree check also finds the desktop entry the metainfo launches.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
    grep -q "<release version=\"$version\"" "$root/$metainfo" ||
        fail "$metainfo has no release of the project version $version"
fi

if [[ -f $root/$manpage ]]; then
    found=$(man -M "$root/usr/share/man" -w 6 "$program" 2>/dev/null) || true
    [[ $found == "$root/$manpage" ]] || fail "man does not find $manpage: \"$found\""
    # The way lintian reads a manual page: any message from groff is a fault.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$manpage" 2>&1 >/dev/null) ||
        fail "man cannot read $manpage"
    [[ -z $warnings ]] || fail "man warns about $manpage: $warnings"
fi

if [[ -f $root/$changelog ]]; then
    gzip -dc "$root/$changelog" >"$root.changelog"
    released=$(dpkg-parsechangelog -l "$root.changelog" -S Version) || fail "dpkg-parsechangelog cannot read $changelog"
    [[ $released == "$version" ]] || fail "the latest release in $changelog is $released, not the project version $version"
fi

if ((failures > 0)); then
    echo "validate-install: $failures check(s) failed" >&2
    exit 1
fi
echo "validate-install: the installed files are complete and valid"
