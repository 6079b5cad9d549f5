#!/usr/bin/env bash
# Qt for Windows: builds Debian's own qtbase source package, of the host Qt's
# exact version, with the MinGW-w64 POSIX compilers, and installs it into a
# cache folder outside the clone named by the Qt version and the option set.
# A complete install is reused; only the first run on a machine builds.
# Progress goes to stderr; the only line on stdout is the Qt prefix.
#
# The source comes through apt-get with a private deb-src list, lists folder
# and cache (-o Dir::...): the system's apt configuration is left as it is.
# ZV_QT_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ZV_QT_JOBS:-$(nproc)}
say() { echo "qt-for-windows: $*" >&2; }

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
# What the game needs and nothing more: Core, Gui, Widgets and Test; the
# windows, offscreen and minimal platform plugins; the Windows and Vista
# styles; zlib, pcre2, harfbuzz, freetype and libpng from Qt's own copies.
# Debian's source has no tablet header, and the windows plugin of Qt 6.4 does
# not build without OpenGL, so OpenGL stays at its default (dynamic).
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_tabletevent=OFF
    -DFEATURE_style_windows=ON
    -DFEATURE_style_windowsvista=ON
    -DFEATURE_freetype=ON
    -DFEATURE_harfbuzz=ON
    -DFEATURE_png=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_androiddeployqt=OFF
)
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# Another compiler or another toolchain file is another Qt.
set_id=$(printf '%s\n' "$version" "$compiler" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zuppler-varduna
prefix="$cache/qt-$upstream-mingw64-$set_id"
# The marker is written last, inside the staging folder, which is then renamed
# in one step: a prefix without it is never used.
marker=.zv-complete

mkdir -p "$cache"
exec 9>"$cache/qt-build.lock"
flock 9
if [[ -f "$prefix/$marker" ]]; then
    say "reusing $prefix"
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"

work="$repo/build-qt-windows"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"

# deb-src entries for the Debian archives the system already installs from.
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
signed=""
[[ -f $keyring ]] && signed="[signed-by=$keyring] "
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' 'Origin: Debian' |
    sort -u | while read -r uri suite component; do
        echo "deb-src ${signed}$uri $suite $component"
    done >"$work/apt/sources.list"
[[ -s "$work/apt/sources.list" ]] || { say "no Debian archive in the apt configuration"; exit 1; }
apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=$(id -un)"
)
say "getting the source of qt6-base $version"
apt-get -q "${apt_options[@]}" update >&2
(cd "$work/src" && apt-get -q "${apt_options[@]}" source "qt6-base=$version" >&2)
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[[ -n "$source_dir" ]] || { say "the source package did not unpack"; exit 1; }

staging="$prefix.partial"
rm -rf "$staging"
say "configuring (options $set_id)"
started=$SECONDS
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$staging" \
    "${options[@]}" >"$work/configure.log" 2>&1 || { tail -50 "$work/configure.log" >&2; exit 1; }
say "configured in $((SECONDS - started)) s; building with $jobs jobs"
started=$SECONDS
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -80 "$work/build.log" >&2; exit 1; }
say "built in $((SECONDS - started)) s"
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -30 "$work/install.log" >&2; exit 1; }

printf 'qt6-base %s\ncompiler %s\n%s\n' "$version" "$compiler" "${options[*]}" >"$staging/$marker"
mv "$staging" "$prefix"
rm -rf "$work"
say "installed $(du -sh "$prefix" | cut -f1) into $prefix"
echo "$prefix"
