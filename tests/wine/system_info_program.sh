#!/usr/bin/env bash
# The About box's System Info button with a System Information program in the
# registry, in the Wine session (tests/wine/session.sh):
#   system_info_program.sh BUILD_DIR GAME
# The stand-in leaves a marker when it runs, in a folder with spaces;
# C:\Program.exe is a decoy that only a path split at its first space would
# start. The registry entry goes again at the end. The end-to-end driver is
# ZV_E2E_DRIVER.
set -euo pipefail
build=$1
game=$2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
drive_c="$WINEPREFIX/drive_c"
tools="$drive_c/Program Files/Zv Tools"
sys_info='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
reg() { timeout 60 wine reg "$@" /f </dev/null >/dev/null 2>&1; }

mkdir -p "$tools"
rm -f "$tools/started.txt" "$drive_c/started.txt"
for copy in "$tools/MSINFO32.EXE" "$drive_c/Program.exe"; do
    cp "$build/sys_info_stand_in.exe" "$copy"
done
trap 'reg delete "$sys_info"; rm -rf "$tools" "$drive_c/Program.exe" "$drive_c/started.txt"' EXIT
reg add "$sys_info" /v PATH /t REG_SZ /d 'C:\Program Files\Zv Tools\MSINFO32.EXE'
ZV_SYSINFO_MARKER="$tools/started.txt" ZV_SYSINFO_DECOY="$drive_c/started.txt" \
    timeout 600 "$repo/tests/e2e/run_in_xvfb.sh" "$ZV_E2E_DRIVER" "$game" \
    --gtest_filter=SystemInfoTest.ButtonStartsTheProgramTheRegistryNames </dev/null
