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
#
# Beside Qt the install keeps, in notices/, what the release's notices are
# made of: Qt's licence texts, Debian's copyright file, the options, the
# qt_attribution.json files, and which source files went into what.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ZV_QT_JOBS:-$(nproc)}
say() { echo "qt-for-windows: $*" >&2; }

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
# What the game and its tests need and nothing more: Core, Gui, Widgets and
# Test; the windows, offscreen and minimal platform plugins; the Windows and
# Vista styles (Fusion is part of Widgets); zlib, pcre2 (Qt 6.4 cannot do
# without it), harfbuzz, freetype and libpng from Qt's own copies. Debian's
# source has no tablet header, and the windows plugin of Qt 6.4 does not build
# without OpenGL, so OpenGL stays at its default (dynamic).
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
    # Plugins the release does not ship: the Direct2D platform, GIF and ICO.
    # DirectWrite 3 goes too: the windows plugin of Qt 6.4 builds it only with
    # Direct2D, and uses it only when asked to.
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    # Core: no MIME database, time zones, other calendars, memory or
    # semaphores shared between processes, or the rarer proxy models.
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_timezone=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    # Gui: no PDF, movies, tray icon, session manager, undo stack, Markdown
    # or ODF. (The file system model stays: Qt 6.4's OpenGL widgets header
    # needs it.)
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    # Widgets: the game has a main window with a menu and status bar, labels,
    # buttons, line edits, choice lists, sliders, frames and message boxes;
    # none of the dialogs, views and editors below. (The Vista style of Qt 6.4
    # needs spin boxes, text edits, input dialogs, stacked widgets, tree and
    # table views, tab bars and tab widgets, so they stay.)
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_completer=OFF
    -DFEATURE_fscompleter=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_graphicseffect=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_scroller=OFF
)
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# Another compiler, another toolchain file or another layout of what the install
# holds beside Qt itself (the notices folder below) is another Qt.
layout="notices 1"
set_id=$(printf '%s\n' "$version" "$compiler" "$layout" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)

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

# The release ships Qt's licence texts and the notices of the third-party code
# compiled into it; the source folder goes away below, so keep them: Qt's
# LICENSES folder, Debian's copyright file, the options, every
# qt_attribution.json with the licence files it names, and the list of source
# files this build used, which tells which of them apply.
notices="$staging/notices"
mkdir -p "$notices/attributions"
cp -r "$source_dir/LICENSES" "$notices/LICENSES"
cp "$source_dir/debian/copyright" "$notices/debian-copyright"
cp "$toolchain" "$notices/$(basename "$toolchain")"
# The Windows entry point is linked into the program itself: keep its notice.
sed -n '1,/SPDX-License-Identifier/p' "$source_dir/src/entrypoint/qtentrypoint_win.cpp" >"$notices/entrypoint-notice.txt"
printf '%s\n' "-DCMAKE_TOOLCHAIN_FILE=$(basename "$toolchain")" -DQT_HOST_PATH=/usr "${options[@]}" \
    >"$notices/configure-options.txt"
# Which source files went into each library and plugin, and the attribution
# files with the licence files they name.
python3 "$repo/scripts/qt_notices.py" "$source_dir" "$work/build" "$notices" || exit 1

printf 'qt6-base %s\ncompiler %s\n%s\n' "$version" "$compiler" "${options[*]}" >"$staging/$marker"
mv "$staging" "$prefix"
rm -rf "$work"
say "installed $(du -sh "$prefix" | cut -f1) into $prefix"
echo "$prefix"
