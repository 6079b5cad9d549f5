#!/usr/bin/env bash
# Every text file of the Windows release is one that Notepad reads right,
# with or without word wrap: UTF-8 with a byte-order mark (Notepad of Windows
# 10 1809 reads UTF-8 without one as ANSI) and no other byte-order mark
# inside, each line ending in CRLF and no bare LF or CR, and no line longer
# than 80 characters unless it is one word (a long path).
#   text-files.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
check_name="text files"
source "$(dirname "${BASH_SOURCE[0]}")/release.sh" "$1"
mapfile -t texts < <(cd "$release" && find . -type f -iname '*.txt' -printf '%P\n' | sort)
[[ ${#texts[@]} -gt 0 ]] || die "the release holds no text file"
bom=$'\xef\xbb\xbf'
for text in "${texts[@]}"; do
    file="$release/$text"
    # Lines not ending in CR before their LF, a CR not before an LF, or no LF at the end.
    bare=$(LC_ALL=C grep -c $'[^\r]$\|^$' "$file" || true)
    stray=$(LC_ALL=C tr -d '\n' <"$file" | LC_ALL=C tr -cd '\r' | wc -c)
    lines=$(LC_ALL=C tr -cd '\n' <"$file" | wc -c)
    [[ $bare -eq 0 && $stray -eq $lines && $(tail -c 1 "$file" | od -An -c | tr -d ' ') == '\n' ]] ||
        die "$text does not end every line in CRLF ($bare lines without CR)"
    [[ $(head -c 3 "$file") == "$bom" ]] || die "$text does not start with the UTF-8 byte-order mark"
    marks=$(LC_ALL=C grep -o "$bom" "$file" | wc -l)
    [[ $marks -eq 1 ]] || die "$text holds $((marks - 1)) byte-order marks (U+FEFF) inside"
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || die "$text is not UTF-8"
    long=$(tail -c +4 "$file" | tr -d '\r' | LC_ALL=C.UTF-8 grep -n -P '^(?=.{81}).*\S\s+\S' | head -3 || true)
    [[ -z $long ]] || die "$text has lines over 80 characters: $long"
done
say "every text file is UTF-8 with a byte-order mark, with lines of at most 80 characters ending in CRLF: ${texts[*]}"
