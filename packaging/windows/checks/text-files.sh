#!/usr/bin/env bash
# Every text file of the Windows release ends each line in CRLF, as Windows'
# own editors expect, and holds no bare LF or CR.
#   text-files.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="text files"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
mapfile -t texts < <(cd "$release" && find . -type f -iname '*.txt' -printf '%P\n' | sort)
[[ ${#texts[@]} -gt 0 ]] || die "the release holds no text file"
for text in "${texts[@]}"; do
    # Lines not ending in CR before their LF, a CR not before an LF, or no LF at the end.
    bare=$(LC_ALL=C grep -c $'[^\r]$\|^$' "$release/$text" || true)
    stray=$(LC_ALL=C tr -d '\n' <"$release/$text" | LC_ALL=C tr -cd '\r' | wc -c)
    lines=$(LC_ALL=C tr -cd '\n' <"$release/$text" | wc -c)
    [[ $bare -eq 0 && $stray -eq $lines && $(tail -c 1 "$release/$text" | od -An -c | tr -d ' ') == '\n' ]] ||
        die "$text does not end every line in CRLF ($bare lines without CR)"
done
say "every text file ends its lines in CRLF: ${texts[*]}"
