#!/usr/bin/env python3
"""Makes every text file (*.txt) under a folder of the Windows release one that
Notepad reads right, with or without word wrap: UTF-8 with a byte-order mark
(which Notepad of Windows 10 1809 needs to read UTF-8), no other byte-order
mark inside, lines ending in CRLF, and no line longer than 80 characters where
it can be broken at a space (a continued line keeps the indent of its first,
and of the number or mark that opens a list item). Only line breaks and the
marks change: the words stay as they are.
    windows_texts.py FOLDER"""
import pathlib
import re
import sys
import textwrap

WIDTH = 80
ITEM = re.compile(r"^(\s*)((?:\d+[.)]|\([0-9a-z]+\)|[*-])\s+)?")


def wrap(line):
    if len(line) <= WIDTH:
        return [line]
    opening = ITEM.match(line)
    indent = " " * len(opening.group(0)) if opening.group(2) else opening.group(1)
    return textwrap.wrap(line, WIDTH, subsequent_indent=indent, break_long_words=False,
                         break_on_hyphens=False, expand_tabs=False, replace_whitespace=False) or [""]


def main(folder):
    for path in sorted(pathlib.Path(folder).rglob("*.txt")):
        text = path.read_bytes().decode("utf-8").replace("\ufeff", "")
        lines = text.replace("\r\n", "\n").split("\n")
        if lines[-1] == "":
            lines.pop()
        wrapped = [part for line in lines for part in wrap(line.rstrip())]
        path.write_bytes(("\ufeff" + "\r\n".join(wrapped) + "\r\n").encode("utf-8"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: windows_texts.py FOLDER")
    main(sys.argv[1])
