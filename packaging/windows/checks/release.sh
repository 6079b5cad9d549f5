# shellcheck shell=bash
# What the checks of the Windows release share (sourced with the build folder):
# the build's version and its release as the packaging step made it (ZIP,
# installer, source archive in <build>/packages; the ZIP unpacked in
# <build>/release-check, by package.sh), the names the release uses, and
# readers of the prefix's files and registry (wine.sh).
#   source release.sh BUILD_DIR
build=$(cd "$1" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
[[ -f $build/product.sh ]] || die "$build is no configured build folder"
# The product's names and version, written once by the configure step.
source "$build/product.sh"
title=$zv_title
window_title=$zv_window_title
publisher=$zv_publisher
game_exe=$zv_program.exe
version=$zv_version

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
packages="$build/packages"
zip="$packages/$zv_program-$version-win64.zip"
setup="$packages/$zv_program-$version-win64-setup.exe"
source_archive="$packages/$zv_program-$version-source.tar.xz"
release="$build/release-check/$zv_program-$version-win64"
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

# Runs a command line exactly as it stands (run-exactly.c, built into WORK on
# first use), waits for it and returns its exit code; what it ran and what the
# command wrote to its standard error in WORK/run.log.
#   run_exactly WORK "COMMAND LINE"
#   run_exactly WORK /entry HIVE VALUE: the command VALUE (UninstallString or
#       QuietUninstallString) of the game's entry in HIVE, as a package manager
#       reads and runs it
run_exactly() {
    local runner=$1/run-exactly.exe
    [[ -f $runner ]] || x86_64-w64-mingw32-gcc -municode -o "$runner" "$(dirname "${BASH_SOURCE[0]}")/run-exactly.c" ||
        die "cannot build run-exactly.exe"
    if [[ $2 == /entry ]]; then
        timeout 120 wine "$runner" /entry "$3" "$title" "$4" </dev/null >"$1/run.log" 2>&1
    else
        timeout 120 wine "$runner" "$2" </dev/null >"$1/run.log" 2>&1
    fi
}

# Runs the setup program with the options, unquoted (/D= may hold spaces),
# through run_exactly in $work; it must exit with CODE.
#   setup_exits CODE OPTION...
setup_exits() {
    local code=$1 status=0
    shift
    run_exactly "$work" "\"$(winepath -w "$setup")\" $*" || status=$?
    wineserver -w
    [[ $status -eq $code ]] || die "the setup program with $* exits with $status, not $code: $(cat "$work/run.log")"
}
# A value of the game's uninstall entry in a hive; setting one (REG_SZ).
value() { uninstall_entry "$1" | sed -n "s/^$2 REG_[A-Z]* //p"; }
set_value() {
    timeout 60 wine reg add "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title" /v "$2" /t REG_SZ /d "$3" /f \
        </dev/null >/dev/null 2>&1 || die "cannot set $2"
}
