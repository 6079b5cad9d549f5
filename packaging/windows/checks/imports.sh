#!/usr/bin/env bash
# Fails when a Windows program or library imports a function of a Windows
# newer than the one the release states as its minimum: reads each file's
# import table (objdump -p) and looks every imported function up in the table
# of first Windows versions (../first_windows.txt).
#   imports.sh MINIMUM_BUILD FILE...
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 MINIMUM_BUILD FILE..." >&2
    exit 2
fi
minimum=$1
shift
table="$(dirname "${BASH_SOURCE[0]}")/../first_windows.txt"
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
declare -A first
while read -r name build _; do
    [[ -z $name || $name == \#* ]] && continue
    first[$name]=$build
done <"$table"

status=0
checked=0
for file in "$@"; do
    dump=$("$objdump" -p "$file") || { echo "imports: cannot read $file" >&2; exit 2; }
    # The import table lists each library, then its functions: address, hint, name.
    functions=$(awk '/^\tDLL Name: /{dll=$3; next} dll!="" && NF==3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ {print dll, $3}' <<<"$dump")
    [[ -n $functions ]] || { echo "imports: $file imports no function by name" >&2; exit 2; }
    while read -r dll function; do
        checked=$((checked + 1))
        build=${first[$function]:-}
        if [[ -n $build && $build -gt $minimum ]]; then
            echo "imports: $(basename "$file") imports $function from $dll, which Windows has from build $build on, newer than the minimum $minimum"
            status=1
        fi
    done <<<"$functions"
done
[[ $status -eq 0 ]] && echo "imports: $checked imported functions of $# files, none newer than build $minimum"
exit $status
