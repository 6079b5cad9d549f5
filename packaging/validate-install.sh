#!/usr/bin/env bash
# Installs the game from a build folder into a scratch folder, as the Debian
# package does (prefix /usr), and checks what lands there: exactly the program,
# its desktop entry, its AppStream metainfo and the icon at every hicolor size,
# each icon as large as its folder says; the desktop entry and the metainfo pass
# desktop-file-validate and appstreamcli. Exits non-zero on any failure.
#   validate-install.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
app_id=io.github.zupplervarduna.ZupplerVarduna
sizes=(16 32 48 64 128 256)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

failures=0
fail() {
    echo "validate-install: $*" >&2
    failures=$((failures + 1))
}

cmake --build "$build" --target zuppler-varduna
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

desktop=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
expected=(usr/bin/zuppler-varduna "$desktop" "$metainfo")
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# Only the game is installed: no test, benchmark or picture-drawing program.
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

[[ -x $root/usr/bin/zuppler-varduna ]] || fail "usr/bin/zuppler-varduna is not an executable"

for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [[ -f $icon ]] || continue
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done

if [[ -f $root/$desktop ]]; then
    desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects $desktop"
    grep -qx "Exec=zuppler-varduna" "$root/$desktop" || fail "$desktop does not start zuppler-varduna"
    grep -qx "Icon=$app_id" "$root/$desktop" || fail "$desktop does not name the icon $app_id"
    grep -qx "Categories=Game;ArcadeGame;" "$root/$desktop" || fail "$desktop is not in Game and ArcadeGame"
fi

if [[ -f $root/$metainfo ]]; then
    # --no-net: the metainfo names no web addresses, and the check runs offline.
    appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli rejects $metainfo"
    # The tree check also finds the desktop entry the metainfo launches.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    grep -q "<release version=\"$version\"" "$root/$metainfo" ||
        fail "$metainfo has no release of the project version $version"
fi

if ((failures > 0)); then
    echo "validate-install: $failures check(s) failed" >&2
    exit 1
fi
echo "validate-install: the installed files are complete and valid"
