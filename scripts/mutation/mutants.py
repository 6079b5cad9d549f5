"""The mutants of one C++ source file. Each models a real slip and changes one
span of one line: a relational operator moved across its boundary or turned
round, && and || swapped, a constant off by one, a sign flipped, return /
continue / break swapped, a condition negated, a call or assignment deleted."""
import re
from dataclasses import dataclass
from decimal import Decimal

from .lexer import KEYWORDS, tokenize

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGICAL = {"&&": "||", "||": "&&"}
SIGN = {"+": "-", "-": "+", "+=": "-=", "-=": "+=", "++": "--", "--": "++"}
JUMPS = {"return": ("continue", "break"), "continue": ("break", "return"), "break": ("continue", "return")}
ASSIGNMENTS = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}
# Tokens that may stand between the angle brackets of a template argument list.
TEMPLATE_INSIDE = {"::", ",", "*", "&", "+", "-", "(", ")", "[", "]", "<", ">", ">>"}
# A ternary's condition starts after the nearest of these at its own depth.
CONDITION_START = ASSIGNMENTS | {"(", "[", "{", ",", ";", "?", ":", "return", "<<", "}"}
NOT_A_STATEMENT = KEYWORDS - {"this", "delete"}
# Words after which && declares a reference rather than joining two conditions.
TYPE_WORDS = {"auto", "bool", "char", "const", "double", "float", "int", "long", "short", "signed", "unsigned",
              "void", "volatile"}


@dataclass(frozen=True)
class Mutant:
    path: str  # relative to the repository
    line: int  # 1-based
    start: int  # the changed span of the line, columns [start, end)
    end: int
    text: str  # what the span becomes
    operator: str

    def apply(self, source):
        lines = source.split("\n")
        lines[self.line - 1] = self.mutated(lines[self.line - 1])
        return "\n".join(lines)

    def mutated(self, line):
        return line[:self.start] + self.text + line[self.end:]

    def describe(self, line):
        before = line[self.start:self.end].strip() or "(nothing)"
        after = self.text.strip() or "(deleted)"
        return f"{self.operator}: {before} -> {after}"


def off_by_one(text):
    """The literal one above and one below, in its own base and form, or nothing for
    literals we leave alone. Nothing below zero for hex, octal and unsigned ones."""
    m = re.fullmatch(r"(0[xX])([0-9a-fA-F']+)([uUlL]*)", text)
    if m:
        value = int(m.group(2).replace("'", ""), 16)
        return [f"{m.group(1)}{v:X}{m.group(3)}" for v in (value + 1, value - 1) if v >= 0]
    m = re.fullmatch(r"0([0-7']+)([uUlL]*)", text)
    if m:
        value = int(m.group(1).replace("'", ""), 8)
        return [f"0{v:o}{m.group(2)}" if v else f"0{m.group(2)}" for v in (value + 1, value - 1) if v >= 0]
    m = re.fullmatch(r"(\d[\d']*)([uUlL]*)", text)
    if m:
        value = int(m.group(1).replace("'", ""))
        return [f"{v}{m.group(2)}" for v in (value + 1, value - 1) if v >= 0 or "u" not in m.group(2).lower()]
    m = re.fullmatch(r"(\d+)\.(\d*)([fFlL]?)", text)
    if m:
        value, places = Decimal(m.group(1) + "." + (m.group(2) or "0")), len(m.group(2))
        return [f"{v:.{places}f}" + ("." if not places else "") + m.group(3) for v in (value + 1, value - 1)]
    return []


class FileMutants:
    def __init__(self, path, source):
        self.path = path
        self.tokens, self.lines = tokenize(source)
        self.closers = set()  # indexes of > and >> that close a template argument list
        self.templates = {i for i, t in enumerate(self.tokens) if t.text == "<" and self._template_at(i)}
        self.found = []
        self.in_loop = self._loop_bodies()
        # Compile-time checks are not behaviour: nothing inside static_assert( ) is mutated.
        self.skipped = set()
        for i, tok in enumerate(self.tokens):
            if tok.text == "static_assert" and i + 1 < len(self.tokens) and self.tokens[i + 1].text == "(":
                self.skipped.update(range(i, (self._match(i + 1) or i) + 1))

    def _loop_bodies(self):
        """For each token, whether it lies in the body of a for, while or do loop."""
        t, inside = self.tokens, [False] * len(self.tokens)
        for i, tok in enumerate(t):
            if tok.text in ("for", "while") and i + 1 < len(t) and t[i + 1].text == "(":
                start = (self._match(i + 1) or i) + 1
            elif tok.text == "do":
                start = i + 1
            else:
                continue
            for j in range(start, self._statement_end(start) + 1):
                inside[j] = True
        return inside

    def _statement_end(self, start):
        """The last token of the statement that begins at start: a block, or what runs
        to its ; or to the end of a block it opens (a loop body without braces)."""
        t, depth = self.tokens, 0
        if start < len(t) and t[start].text == "{":
            return self._match(start) or len(t) - 1
        for j in range(start, len(t)):
            x = t[j].text
            depth += x in ("(", "[", "{")
            depth -= x in (")", "]", "}")
            if depth < 0:
                return j - 1
            if depth == 0 and x in (";", "}"):
                return j
        return len(t) - 1

    def _template_at(self, i):
        t = self.tokens
        if i == 0 or t[i - 1].kind != "ident" or t[i - 1].text == "operator":
            return False
        depth, closers = 1, []
        for j in range(i + 1, len(t)):
            x = t[j]
            if x.kind == "punct" and x.text not in TEMPLATE_INSIDE:
                return False
            if x.text == "<":
                depth += 1
            elif x.text in (">", ">>"):
                depth -= len(x.text)
                closers.append(j)
                if depth <= 0:
                    self.closers.update(closers)
                    return True
        return False

    def _add(self, token, text, operator, end=None):
        end = token.col + len(token.text) if end is None else end
        self.found.append(Mutant(self.path, token.line, token.col, end, text, operator))

    def _match(self, i):
        """The index of the bracket that closes the one at i."""
        pairs = {"(": ")", "[": "]", "{": "}"}
        opening, closing, depth = self.tokens[i].text, pairs[self.tokens[i].text], 0
        for j in range(i, len(self.tokens)):
            if self.tokens[j].text == opening:
                depth += 1
            elif self.tokens[j].text == closing:
                depth -= 1
                if depth == 0:
                    return j
        return None

    def _negate(self, first, last, operator="negated condition"):
        """Wraps tokens first..last, all on one line, in !( )."""
        a, b = self.tokens[first], self.tokens[last]
        if a.line != b.line or first > last:
            return
        inner = self.lines[a.line - 1][a.col:b.col + len(b.text)]
        self.found.append(Mutant(self.path, a.line, a.col, b.col + len(b.text), f"!({inner})", operator))

    def all(self):
        t = self.tokens
        for i, tok in enumerate(t):
            if i in self.skipped:
                continue
            before = t[i - 1] if i else None
            after_operator = before is not None and before.text == "operator"
            if tok.kind == "punct" and not after_operator:
                if tok.text in RELATIONAL and i not in self.templates and i not in self.closers:
                    self._add(tok, RELATIONAL[tok.text], "relational")
                elif tok.text in LOGICAL and not self._reference(i):
                    self._add(tok, LOGICAL[tok.text], "logical")
                elif tok.text in SIGN:
                    self._sign(i)
                elif tok.text == "?":
                    self._ternary(i)
            elif tok.kind == "number" and not self._pure_specifier(i):
                glued = tok.col > 0 and self.lines[tok.line - 1][tok.col - 1] in "+-"
                for text in off_by_one(tok.text):
                    # y-(-1), not y--1
                    self._add(tok, f"({text})" if glued and text.startswith("-") else text, "constant")
            elif tok.kind == "ident":
                if tok.text in JUMPS and i + 1 < len(t) and t[i + 1].text == ";":
                    for text in JUMPS[tok.text]:
                        if text == "return" or self.in_loop[i]:
                            self._add(tok, text, "jump")
                elif tok.text in ("if", "while") and i + 1 < len(t) and t[i + 1].text == "(":
                    close = self._match(i + 1)
                    if close is not None:
                        # if (init; condition): only the condition
                        semis = self._semicolons(i + 1, close)
                        self._negate(semis[-1] + 1 if semis else i + 2, close - 1)
                elif tok.text == "for" and i + 1 < len(t) and t[i + 1].text == "(":
                    self._for_condition(i + 1)
        self._deletions()
        return self.found

    def _sign(self, i):
        t, tok = self.tokens, self.tokens[i]
        before = t[i - 1] if i else None
        operand_before = before is not None and (
            before.kind in ("number", "string") or (before.kind == "ident" and before.text not in KEYWORDS)
            or before.text in (")", "]") or i - 1 in self.closers)
        if tok.text in ("+", "-") and not operand_before:
            if tok.text == "-":  # unary minus: the sign dropped
                self._add(tok, "", "sign")
            return
        self._add(tok, SIGN[tok.text], "sign")

    def _reference(self, i):
        """Whether the && at i declares a forwarding or rvalue reference: auto&&, int&&, T<...>&&."""
        before = self.tokens[i - 1] if i else None
        return before is not None and (before.text in TYPE_WORDS or i - 1 in self.closers)

    def _pure_specifier(self, i):
        t = self.tokens
        return (t[i].text == "0" and i >= 2 and t[i - 1].text == "=" and t[i - 2].text in (")", "const", "override")
                and i + 1 < len(t) and t[i + 1].text == ";")

    def _semicolons(self, open_index, close):
        """The ; between the brackets at open_index and close, outside inner brackets."""
        semis, depth = [], 0
        for j in range(open_index + 1, close):
            x = self.tokens[j].text
            depth += x in ("(", "[", "{")
            depth -= x in (")", "]", "}")
            if x == ";" and depth == 0:
                semis.append(j)
        return semis

    def _for_condition(self, open_index):
        close = self._match(open_index)
        if close is None:
            return
        semis = self._semicolons(open_index, close)
        if len(semis) == 2 and semis[1] - semis[0] > 1:
            self._negate(semis[0] + 1, semis[1] - 1)

    def _ternary(self, q):
        t, depth, j = self.tokens, 0, q - 1
        while j >= 0:
            x = t[j].text
            if x in (")", "]"):
                depth += 1
            elif x in ("(", "["):
                if depth == 0:
                    break
                depth -= 1
            elif depth == 0 and x in CONDITION_START:
                break
            j -= 1
        self._negate(j + 1, q - 1)

    def _statement_start(self, i):
        """Whether token i begins a statement: what ends before it ends a statement or opens a block."""
        if i == 0:
            return False
        before = self.tokens[i - 1]
        return before.text in (";", "{", "}") or (before.text == ":" and self._label_end(i - 1))

    def _label_end(self, colon):
        """Whether the : at colon ends a label: public:, default:, case ...:."""
        t = self.tokens
        if colon >= 1 and t[colon - 1].text in ("public", "private", "protected", "default"):
            return True
        j = colon - 1
        while j >= 0 and t[j].text not in (";", "{", "}", "?", "case"):
            j -= 1
        return j >= 0 and t[j].text == "case"

    def _is_call_or_assignment(self, first, last):
        """Tokens first..last (the ; included) form an expression statement that calls or assigns."""
        t = self.tokens
        if t[first].kind == "ident" and t[first].text in NOT_A_STATEMENT:
            return False
        # A declaration starts with a type followed by a name: Type name, Type& name, ns::Type<...> name.
        j = first
        while j + 2 <= last and t[j].kind == "ident" and t[j + 1].text == "::":
            j += 2
        if t[j].kind == "ident":
            k = j + 1
            if k <= last and k in self.templates:
                depth = 0
                while k <= last:
                    depth += t[k].text == "<"
                    depth -= len(t[k].text) if t[k].text in (">", ">>") and k in self.closers else 0
                    k += 1
                    if depth <= 0:
                        break
            while k <= last and t[k].text in ("&", "*", "&&"):
                k += 1
            if k <= last and t[k].kind == "ident":
                return False
        texts = [x.text for x in t[first:last + 1]]
        if "delete" in texts or "default" in texts:
            return False  # = delete, = default
        return "(" in texts or "++" in texts or "--" in texts or any(x in ASSIGNMENTS for x in texts)

    def _deletions(self):
        t = self.tokens
        for i in range(len(t)):
            if not self._statement_start(i) or t[i].text in ("{", "}"):
                continue
            body = i
            # One-line if / for / while: the statement after the header is the body.
            while t[body].text in ("if", "for", "while") and body + 1 < len(t) and t[body + 1].text == "(":
                close = self._match(body + 1)
                if close is None or close + 1 >= len(t) or t[close].line != t[i].line:
                    break
                body = close + 1
            if t[body].text in ("if", "for", "while", "else", "do", "switch", "case"):
                continue
            end = body
            depth = 0
            while end < len(t):
                x = t[end].text
                depth += x in ("(", "[", "{")
                depth -= x in (")", "]", "}")
                if depth < 0 or (x == ";" and depth == 0):
                    break
                end += 1
            if end >= len(t) or t[end].text != ";" or t[end].line != t[body].line:
                continue
            # Only a statement that has its line to itself, apart from its header.
            if (i > 0 and t[i - 1].line == t[i].line) or (end + 1 < len(t) and t[end + 1].line == t[end].line):
                continue
            if not self._is_call_or_assignment(body, end):
                continue
            b, e = t[body], t[end]
            replacement = "" if body == i else "{}"
            self.found.append(Mutant(self.path, b.line, b.col, e.col + 1, replacement, "deleted statement"))


def mutants_of(path, source):
    return FileMutants(path, source).all()
