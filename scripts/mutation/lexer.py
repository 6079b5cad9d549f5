"""A small C++ lexer for the mutation check: the tokens of a source file with
their line and column, without comments, preprocessor lines or the code that
only a Windows build compiles."""
import re
from dataclasses import dataclass

KEYWORDS = {
    "auto", "bool", "break", "case", "char", "class", "const", "constexpr", "continue", "default",
    "delete", "do", "double", "else", "enum", "explicit", "extern", "false", "float", "for",
    "friend", "if", "inline", "int", "long", "namespace", "new", "nullptr", "operator", "override",
    "private", "protected", "public", "return", "short", "signed", "sizeof", "static",
    "static_assert", "struct", "switch", "template", "this", "true", "typedef", "typename",
    "unsigned", "using", "virtual", "void", "volatile", "while",
}

PUNCTUATORS = sorted(
    "... ->* <<= >>= :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .* "
    "{ } [ ] ( ) ; : ? , . + - * / % & | ^ ! ~ = < > #".split(),
    key=len, reverse=True)

NUMBER = re.compile(
    r"0[xX][0-9a-fA-F']*\.?[0-9a-fA-F']*[pP][+-]?\d+[fFlL]?"  # hex float
    r"|0[xX][0-9a-fA-F']+[uUlL]*"
    r"|0[bB][01']+[uUlL]*"
    r"|(?:\d[\d']*\.?[\d']*|\.\d[\d']*)(?:[eE][+-]?\d+)?[fFlLuU]*")
IDENT = re.compile(r"[A-Za-z_]\w*")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
STRING_PREFIX = re.compile(r'(?:u8|u|U|L)?(["\'])')


@dataclass(frozen=True)
class Token:
    kind: str  # ident, number, string, punct
    text: str
    line: int  # 1-based
    col: int  # 0-based, in the line


def tokenize(source):
    tokens = []
    lines = source.split("\n")
    in_comment = False
    in_raw = None  # the closing delimiter of a raw string spanning lines
    inactive = []  # per open #if: whether its lines are left out of this (non-Windows) build
    for number, line in enumerate(lines, 1):
        i = 0
        if not in_comment and in_raw is None and line.lstrip().startswith("#"):
            directive = line.strip()[1:].split()
            word = directive[0] if directive else ""
            windows_only = any("_WIN32" in d or "_MSC_VER" in d for d in directive[1:])
            if word in ("if", "ifdef"):
                inactive.append(windows_only and "!" not in line)
            elif word == "ifndef":
                inactive.append(False)
            elif word in ("else", "elif") and inactive:
                inactive[-1] = not inactive[-1]
            elif word == "endif" and inactive:
                inactive.pop()
            continue  # preprocessor lines (continuations are rare enough here)
        if any(inactive):
            continue
        while i < len(line):
            if in_comment:
                end = line.find("*/", i)
                if end < 0:
                    break
                in_comment, i = False, end + 2
                continue
            if in_raw is not None:
                end = line.find(in_raw, i)
                if end < 0:
                    break
                i, in_raw = end + len(in_raw), None
                continue
            c = line[i]
            if c.isspace():
                i += 1
            elif line.startswith("//", i):
                break
            elif line.startswith("/*", i):
                in_comment, i = True, i + 2
            elif c in "\"'":
                j = i + 1
                while j < len(line) and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                tokens.append(Token("string", line[i:j + 1], number, i))
                i = j + 1
            elif (m := RAW_STRING.match(line, i)) and line[i:m.start(1)].endswith('R"'):
                closing = ")" + m.group(1) + '"'
                end = line.find(closing, m.end())
                if end < 0:
                    in_raw = closing
                    break
                tokens.append(Token("string", line[i:end + len(closing)], number, i))
                i = end + len(closing)
            elif (m := STRING_PREFIX.match(line, i)) and not c.isdigit():
                j = m.end()
                while j < len(line) and line[j] != m.group(1):
                    j += 2 if line[j] == "\\" else 1
                tokens.append(Token("string", line[i:j + 1], number, i))
                i = j + 1
            elif c.isdigit() or (c == "." and i + 1 < len(line) and line[i + 1].isdigit()):
                m = NUMBER.match(line, i)
                tokens.append(Token("number", m.group(), number, i))
                i = m.end()
            elif m := IDENT.match(line, i):
                tokens.append(Token("ident", m.group(), number, i))
                i = m.end()
            else:
                for p in PUNCTUATORS:
                    if line.startswith(p, i):
                        break
                else:
                    p = c
                tokens.append(Token("punct", p, number, i))
                i += len(p)
    return tokens, lines
