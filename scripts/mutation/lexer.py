"""A small C++ lexer for the mutation check: the tokens of a source file with
their line and column, without comments, preprocessor lines (continued ones
included) or the code that only a Windows build compiles."""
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
WINDOWS_MACRO = re.compile(r"\b(?:_WIN32|_WIN64|_MSC_VER|Q_OS_WIN\w*)\b")
NEGATED_WINDOWS = re.compile(r"!\s*(?:defined\s*\(?\s*)?(?:_WIN32|_WIN64|_MSC_VER|Q_OS_WIN)")


@dataclass(frozen=True)
class Token:
    kind: str  # ident, number, string, punct
    text: str
    line: int  # 1-based
    col: int  # 0-based, in the line


def platform_of(word, condition):
    """What an #if's condition says of the platform: "windows" when it holds only on
    Windows, "other" when only elsewhere, "" when it says nothing we can tell."""
    if "||" in condition or not WINDOWS_MACRO.search(condition):
        return ""
    return "other" if word == "ifndef" or NEGATED_WINDOWS.search(condition) else "windows"


def tokenize(source):
    tokens = []
    lines = source.split("\n")
    in_comment = False
    in_raw = None  # the closing delimiter of a raw string spanning lines
    continued = False  # the line before was a preprocessor line ending in a backslash
    # Per open #if: what its condition says of the platform, and which branch we are in.
    # The first branch of a Windows-only #if and the later ones of a non-Windows #if
    # are left out: this (Linux) build does not compile them.
    branches = []
    for number, line in enumerate(lines, 1):
        i = 0
        if continued or (not in_comment and in_raw is None and line.lstrip().startswith("#")):
            if not continued:
                directive = line.strip()[1:].split(None, 1)
                word = directive[0] if directive else ""
                condition = directive[1] if len(directive) > 1 else ""
                if word in ("if", "ifdef", "ifndef"):
                    branches.append([platform_of(word, condition), 0])
                elif word in ("else", "elif") and branches:
                    branches[-1][1] += 1
                elif word == "endif" and branches:
                    branches.pop()
            continued = line.rstrip().endswith("\\")
            continue
        inactive = [(kind == "windows" and branch == 0) or (kind == "other" and branch > 0)
                    for kind, branch in branches]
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
            elif m := RAW_STRING.match(line, i):
                closing = ")" + m.group(1) + '"'
                end = line.find(closing, m.end())
                if end < 0:
                    in_raw = closing
                    break
                tokens.append(Token("string", line[i:end + len(closing)], number, i))
                i = end + len(closing)
            elif m := STRING_PREFIX.match(line, i):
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
