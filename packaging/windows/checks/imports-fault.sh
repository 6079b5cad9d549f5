#!/usr/bin/env bash
# The import check catches what it is there for: a library built here that
# imports a function of Windows 11 (GetMachineTypeAttributes, through an
# import library of its own, so that the compiler's need not know it) fails
# the check at the release's minimum, and passes it at Windows 11's build.
#   imports-fault.sh MINIMUM_BUILD
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 MINIMUM_BUILD" >&2; exit 2; }
minimum=$1
here=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d "${TMPDIR:-/tmp}/zv-imports.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'LIBRARY KERNEL32.dll\nEXPORTS\nGetMachineTypeAttributes\n' >"$work/newer.def"
x86_64-w64-mingw32-dlltool -d "$work/newer.def" -l "$work/libnewer.a"
cat >"$work/newer.c" <<'C'
__declspec(dllimport) long __stdcall GetMachineTypeAttributes(unsigned short machine, int* attributes);
__declspec(dllexport) long Probe(void) {
    int attributes = 0;
    return GetMachineTypeAttributes(0x8664, &attributes);
}
C
x86_64-w64-mingw32-gcc -shared -o "$work/newer.dll" "$work/newer.c" -L"$work" -lnewer
status=0
output=$("$here/imports.sh" "$minimum" "$work/newer.dll") || status=$?
[[ $status -eq 1 && $output == *"imports GetMachineTypeAttributes from KERNEL32.dll"*"build 22000"* ]] ||
    { echo "imports-fault: a library importing a Windows 11 function passes the check at $minimum ($status): $output" >&2; exit 1; }
"$here/imports.sh" 22000 "$work/newer.dll" >/dev/null ||
    { echo "imports-fault: the same library fails the check at Windows 11's own build" >&2; exit 1; }
echo "imports-fault: a library importing GetMachineTypeAttributes fails the check at $minimum: $output"
