#!/usr/bin/env bash
# Checks the Windows release of a MinGW build folder as check-deb.sh checks the
# Debian package:
#   - the release folder's notices: every program and library has its licence
#     texts in licences/, copied unchanged from where they come from (Qt's
#     source, Debian's copyright files), and the Qt notice names the source
#     package, the options and each bundled library the configured Qt compiled;
#   - a second, separate build of the same source (the game without its tests,
#     as the README builds a release) gives the same bytes for the ZIP and the
#     installer;
#   - under Wine, in a fresh prefix with its own X server: the installer
#     installs silently (/S), its Start menu shortcut starts the game, whose
#     titled window opens, the uninstall entry carries the game's name,
#     version, publisher and icon, and the silent uninstall leaves no file,
#     shortcut or registry key of ours behind.
# Exits non-zero on the first failure.
#   check-windows-release.sh BUILD_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/tests/e2e/xvfb.sh"
title="Zuppler Varduna"
window_title="Zuppler Varduna - No sound mode"
publisher="Zuppler Varduna developers"

work=$(mktemp -d "${TMPDIR:-/tmp}/zv-winrel.XXXXXX")
xvfb_pid=
cleanup() {
    if [[ -n ${WINEPREFIX:-} ]]; then
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

die() {
    echo "check-windows-release: $*" >&2
    exit 1
}
say() { echo "check-windows-release: $*"; }

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
qt=$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)
[[ -n $version && -d $qt/notices ]] || die "$build is no MinGW build against a Qt with notices"

# The release, as the build's packaging step makes it.
cmake --build "$build" --target windows_deploy >"$work/build.log" 2>&1 || die "building failed: $(cat "$work/build.log")"
(cd "$build" && cpack -B "$work/packages" >"$work/cpack.log" 2>&1) || die "cpack failed: $(cat "$work/cpack.log")"
zip="$work/packages/zuppler-varduna-$version-win64.zip"
setup="$work/packages/zuppler-varduna-$version-win64-setup.exe"
[[ -f $zip && -f $setup ]] || die "cpack made no $(basename "$zip") and $(basename "$setup"): $(ls "$work/packages")"
say "built $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB) and $(basename "$setup") ($(du -k "$setup" | cut -f1) KiB)"
release="$work/unpacked/zuppler-varduna-$version-win64"
mkdir -p "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
[[ -d $release ]] || die "the ZIP has no folder $(basename "$release")"

# --- Notices ---------------------------------------------------------------
# Which licence texts each program and library needs, by its name in the
# release: the Qt libraries and plugins under the LGPL (on the GPL), with the
# notices of what Qt compiled into them; the GCC runtime under the GPL with the
# runtime library exception; winpthreads; the program itself, which also holds
# Qt's entry point (BSD 3-Clause).
licences_of() {
    case $1 in
        Qt6*.dll | platforms/*.dll | styles/*.dll) echo Qt.txt LGPL-3.0.txt GPL-3.0.txt Qt-third-party.txt ;;
        libstdc++-6.dll | libgcc_s_seh-1.dll) echo GCC-runtime.txt GPL-3.0.txt ;;
        libwinpthread-1.dll) echo MinGW-w64.txt ;;
        zuppler-varduna.exe) echo zuppler-varduna.txt Qt.txt BSD-3-Clause.txt ;;
        *) return 1 ;;
    esac
}
# What each licence text must say, and where it comes from (its copy must be
# the same bytes).
gcc_copyright=/usr/share/doc/$(dpkg-query -S "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)")" | cut -d: -f1)/copyright
mingw_copyright=/usr/share/doc/$(dpkg-query -S "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")" | cut -d: -f1)/copyright
licence_texts=(
    "LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE|$qt/notices/LICENSES/LGPL-3.0-only.txt"
    "GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE|$qt/notices/LICENSES/GPL-3.0-only.txt"
    "BSD-3-Clause.txt|Redistribution and use in source and binary forms|$qt/notices/LICENSES/BSD-3-Clause.txt"
    "Qt-Debian-copyright.txt|Upstream-Name: qtbase|$qt/notices/debian-copyright"
    "GCC-runtime.txt|GCC RUNTIME LIBRARY EXCEPTION|$gcc_copyright"
    "MinGW-w64.txt|mingw-w64-libraries/winpthreads/|$mingw_copyright"
    "Qt.txt|GNU Lesser General Public License, version 3|"
    "Qt-third-party.txt|qt_attribution.json|"
    "zuppler-varduna.txt|All rights reserved.|"
)
for entry in "${licence_texts[@]}"; do
    IFS='|' read -r name phrase source <<<"$entry"
    file="$release/licences/$name"
    [[ -s $file ]] || die "the release has no licences/$name"
    grep -qF "$phrase" "$file" || die "licences/$name does not say \"$phrase\""
    if [[ -n $source ]]; then
        cmp -s "$file" "$source" || die "licences/$name is not an unchanged copy of $source"
    fi
done
mapfile -t binaries < <(cd "$release" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) -printf '%P\n' | sort)
[[ ${#binaries[@]} -gt 0 ]] || die "the release holds no program"
for binary in "${binaries[@]}"; do
    needed=$(licences_of "$binary") || die "$binary has no licence texts listed (is it new?)"
    for name in $needed; do
        [[ -s "$release/licences/$name" ]] || die "$binary needs licences/$name"
    done
    # The Qt notice and the README name each file that the Qt licence covers.
    if [[ " $needed " == *" Qt-third-party.txt "* ]]; then
        windows_name=${binary//\//\\}
        grep -qF "$windows_name" "$release/licences/Qt.txt" || die "licences/Qt.txt does not name $windows_name"
    fi
    grep -qF "${binary##*/}" "$release/README.txt" || die "README.txt does not name ${binary##*/}"
done
say "every program and library of the release has its licence texts: ${binaries[*]}"

# The game's notice is its Debian copyright file's licence paragraph.
notice=$(sed -n '/^License: all-rights-reserved$/,/^$/{/^ /p}' "$repo/packaging/linux/copyright" | sed 's/^ \.\{0,1\}//')
[[ -n $notice ]] || die "packaging/linux/copyright has no all-rights-reserved paragraph"
game_notice=$(tr -d '\r' <"$release/licences/zuppler-varduna.txt")
[[ $game_notice == *"$notice"* ]] ||
    die "licences/zuppler-varduna.txt does not hold the notice of packaging/linux/copyright"

# The Qt notice names the source package of the version built and every
# option Qt was configured with.
qt_notice=$(tr -d '\r' <"$release/licences/Qt.txt")
debian_version=$(sed -n 's/^qt6-base //p' "$qt/.zv-complete")
[[ $qt_notice == *"apt-get source qt6-base=$debian_version"* ]] || die "licences/Qt.txt does not name qt6-base $debian_version"
while read -r option; do
    [[ $qt_notice == *"    $option"* ]] || die "licences/Qt.txt does not name the option $option"
done <"$qt/notices/configure-options.txt"

# Each bundled library the configured Qt built (lib/libQt6Bundled*.a, by the
# folder of its sources) is named in the third-party notices with the names its
# qt_attribution.json gives.
third_party=$(tr -d '\r' <"$release/licences/Qt-third-party.txt")
mapfile -t bundled < <(sed -En 's#^lib/libQt6Bundled[^\t]*\tsrc/3rdparty/([^/]*)/.*\.(c|cc|cpp)$#\1#p' \
    "$qt/notices/used-sources.txt" | sort -u)
[[ ${#bundled[@]} -gt 0 ]] || die "the Qt install lists no bundled library"
for library in "${bundled[@]}"; do
    json="$qt/notices/attributions/src/3rdparty/$library/qt_attribution.json"
    [[ -f $json ]] || die "Qt's $library has no qt_attribution.json"
    while read -r name; do
        [[ $third_party == *"$name"* ]] || die "licences/Qt-third-party.txt does not name $name (src/3rdparty/$library)"
    done < <(sed -n 's/^ *"Name": "\(.*\)",\{0,1\}$/\1/p' "$json")
done
say "the notices name the Qt source, its options and its bundled libraries: ${bundled[*]}"

# --- The same bytes from a second build --------------------------------------
again="$work/again"
"$qt/bin/qt-cmake" -S "$repo" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DZV_BUILD_TESTS=OFF \
    >"$work/again.log" 2>&1 || die "configuring the second build failed: $(cat "$work/again.log")"
cmake --build "$again" >>"$work/again.log" 2>&1 || die "the second build failed: $(tail -30 "$work/again.log")"
(cd "$again" && cpack >>"$work/again.log" 2>&1) || die "cpack of the second build failed: $(tail -30 "$work/again.log")"
for file in "$zip" "$setup"; do
    cmp -s "$file" "$again/packages/$(basename "$file")" ||
        die "a second build gives another $(basename "$file")"
done
say "a second build gives the same ZIP and installer"

# --- Installing, starting and removing under Wine ----------------------------
start_xvfb "$work" || die "no X server to start the game on"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
unset WINEPATH
timeout 300 wine wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || die "no Wine prefix: $(cat "$work/wineboot.log")"
wineserver -w
drive_c="$WINEPREFIX/drive_c"
# Everything in the prefix before the installer runs, files and registry.
snapshot() {
    (cd "$drive_c" && find . -path ./windows -prune -o -print | sort) >"$1.files"
    timeout 60 wine regedit /E "$(winepath -w "$1.reg")" 'HKEY_LOCAL_MACHINE\Software' </dev/null >/dev/null 2>&1
    timeout 60 wine regedit /E "$(winepath -w "$1.user.reg")" 'HKEY_CURRENT_USER\Software' </dev/null >/dev/null 2>&1
    wineserver -w
}
snapshot "$work/before"

timeout 120 wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 || die "the installer failed: $(cat "$work/setup.log")"
wineserver -w
installed="$drive_c/Program Files/$title"
[[ -f "$installed/zuppler-varduna.exe" ]] || die "nothing installed in C:\\Program Files\\$title"
expected=$( (cd "$release" && find . -type f -printf '%P\n'; echo Uninstall.exe) | sort)
actual=$(cd "$installed" && find . -type f -printf '%P\n' | sort)
[[ $actual == "$expected" ]] ||
    die "installed files differ from the release: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | paste -sd ' ')"
say "the installer puts the release into C:\\Program Files\\$title"

uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
reg_value() {
    timeout 60 wine reg query "$uninstall_key" /v "$1" </dev/null 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
for pair in "DisplayName|$title" "DisplayVersion|$version" "Publisher|$publisher" \
    "DisplayIcon|C:\\Program Files\\$title\\zuppler-varduna.exe" \
    "UninstallString|\"C:\\Program Files\\$title\\Uninstall.exe\""; do
    IFS='|' read -r name wanted <<<"$pair"
    value=$(reg_value "$name")
    [[ $value == "$wanted" ]] || die "the uninstall entry's $name is \"$value\", not \"$wanted\""
done
say "the uninstall entry reads $title $version by $publisher"

shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title/$title.lnk"
[[ -f $shortcut ]] || die "no Start menu shortcut $title.lnk for all users"
# The shortcut names the program in the installed folder itself, not in bin\.
link_strings=$(strings -a "$shortcut"; strings -a -el "$shortcut")
[[ $link_strings == *"C:\\Program Files\\$title\\zuppler-varduna.exe"* ]] ||
    die "the shortcut does not point at C:\\Program Files\\$title\\zuppler-varduna.exe"
# Started as Explorer starts it, by its Windows path.
timeout 60 wine start "$(winepath -w "$shortcut")" </dev/null >"$work/start.log" 2>&1 ||
    die "the shortcut does not start: $(cat "$work/start.log")"
window=
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || die "the shortcut opened no window titled \"$window_title\" within 30 s"
say "the Start menu shortcut starts the game: \"$window_title\""
wineserver -k
wineserver -w

timeout 120 wine "$installed/Uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 ||
    die "the uninstaller failed: $(cat "$work/uninstall.log")"
# The uninstaller runs from a copy of itself and returns at once.
wineserver -w
snapshot "$work/after"
left=$(diff "$work/before.files" "$work/after.files" | sed -n 's/^> //p' | grep -i 'zuppler' || true)
[[ -z $left ]] || die "the uninstaller leaves behind: $left"
registry() { iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r'; }
for hive in reg user.reg; do
    left=$(diff <(registry "$work/before.$hive") <(registry "$work/after.$hive") | sed -n 's/^> //p' |
        grep -i 'zuppler' || true)
    [[ -z $left ]] || die "the uninstaller leaves registry entries behind: $left"
done
[[ ! -e $installed ]] || die "C:\\Program Files\\$title is still there"
say "the uninstaller removes every file, shortcut and registry key of the game"
