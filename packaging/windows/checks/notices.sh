#!/usr/bin/env bash
# The notices of the Windows release: every program and library has its
# licence texts in licences/, copied from where they come from (Debian's GNU
# GPL, Qt's source, Debian's copyright files: the same words, laid out for
# Windows); the game's notice is its Debian copyright file's GPL-3+ paragraph and
# names its source archive; README.txt names each file, each licence text and
# the minimum Windows; and the Qt notice names the source package, the options
# and each bundled library the configured Qt compiled.
#   notices.sh BUILD_DIR MINIMUM_IN_WORDS
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR MINIMUM_IN_WORDS" >&2; exit 2; }
check_name=notices
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
minimum=$2
qt=$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)
[[ -d $qt/notices ]] || die "$build is no MinGW build against a Qt with notices"
# A copied text: the same words as its source (the copy marks its encoding,
# ends its lines in CRLF and wraps the long ones). The BSD licence text gets
# the copyright line of Qt's entry point for its template line.
words() { sed 's/\xef\xbb\xbf//g' "$1" | tr -s '[:space:]' ' '; }
bsd_template="Copyright (c) <year> <owner>."
entry_point_copyright=$(grep -o 'Copyright .*' "$qt/notices/entrypoint-notice.txt")
same_text() {
    if [[ $2 == */BSD-3-Clause.txt ]]; then
        grep -qxF "$bsd_template" "$2" || die "$2 is not the template it was"
        cmp -s <(words "$1") <(sed "s/^${bsd_template//[.()<>]/.}\$/$entry_point_copyright/" "$2" | words /dev/stdin)
    else
        cmp -s <(words "$1") <(words "$2")
    fi
}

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
# the same text).
gcc_copyright=/usr/share/doc/$(dpkg-query -S "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)")" | cut -d: -f1)/copyright
mingw_copyright=/usr/share/doc/$(dpkg-query -S "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")" | cut -d: -f1)/copyright
licence_texts=(
    "LGPL-3.0.txt|GNU LESSER GENERAL PUBLIC LICENSE|$qt/notices/LICENSES/LGPL-3.0-only.txt"
    "GPL-3.0.txt|GNU GENERAL PUBLIC LICENSE|/usr/share/common-licenses/GPL-3"
    "BSD-3-Clause.txt|$entry_point_copyright|$qt/notices/LICENSES/BSD-3-Clause.txt"
    "Qt-Debian-copyright.txt|Upstream-Name: qtbase|$qt/notices/debian-copyright"
    "GCC-runtime.txt|GCC RUNTIME LIBRARY EXCEPTION|$gcc_copyright"
    "MinGW-w64.txt|mingw-w64-libraries/winpthreads/|$mingw_copyright"
    "Qt.txt|GNU Lesser General Public License, version 3|"
    "Qt-third-party.txt|qt_attribution.json|"
    "zuppler-varduna.txt|GNU General Public License|"
)
for entry in "${licence_texts[@]}"; do
    IFS='|' read -r name phrase source <<<"$entry"
    file="$release/licences/$name"
    [[ -s $file ]] || die "the release has no licences/$name"
    grep -qF "$phrase" "$file" || die "licences/$name does not say \"$phrase\""
    if [[ -n $source ]]; then
        same_text "$file" "$source" || die "licences/$name is not a copy of $source"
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
for licence in "$release"/licences/*; do
    grep -qF "${licence##*/}" "$release/README.txt" || die "README.txt does not name licences\\${licence##*/}"
done
say "every program and library of the release has its licence texts, and README.txt names each: ${binaries[*]}"

# The game's notice is its Debian copyright file's licence paragraph (without
# the one on where Debian keeps the licence text), and names the source archive.
notice=$(sed -n '/^License: GPL-3+$/,/^$/{/^ On Debian systems/,$d;/^ /p}' "$repo/packaging/linux/copyright" | sed 's/^ \.\{0,1\}//')
[[ -n $notice ]] || die "packaging/linux/copyright has no GPL-3+ paragraph"
game_notice=$(tr -d '\r' <"$release/licences/zuppler-varduna.txt")
[[ $game_notice == *"$notice"* ]] ||
    die "licences/zuppler-varduna.txt does not hold the notice of packaging/linux/copyright"
for file in licences/zuppler-varduna.txt README.txt; do
    grep -qF "$(basename "$source_archive")" "$release/$file" || die "$file does not name the source archive $(basename "$source_archive")"
done
readme=$(tr -d '\r' <"$release/README.txt" | tr '\n' ' ')
[[ $readme == *"64-bit $minimum or"* ]] ||
    die "README.txt does not state the minimum, $minimum"
for doc in README.md docs/windows-release.md; do
    grep -qF "$minimum" "$repo/$doc" || die "$doc does not state the minimum, $minimum"
done
[[ $readme == *GPL-3.0-or-later* ]] || die "README.txt does not name the licence GPL-3.0-or-later"
say "the game's notice is its copyright file's; it and README.txt name the source archive, the licence and $minimum"

# The Qt notice names the source package of the version built and every
# option Qt was configured with.
qt_notice=$(tr -d '\r' <"$release/licences/Qt.txt")
source "$build/product.sh"
debian_version=$zv_qt_debian_version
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
