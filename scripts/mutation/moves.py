"""The mutants that change the order of statements of one block: a plain
statement or a whole block (an if with its else, a loop with its body, a braced
block) moved one place up or down, which swaps two neighbours, so each pair of
neighbours gives one mutant. With a longer reach a statement also moves two or
more places, up and down, each its own mutant. Left out:
pairs across a case label or a preprocessor line, a jump (return, break,
continue) moved, which is a deletion in disguise, and a declaration moved below
a statement that uses its name, which never compiles."""
from dataclasses import dataclass

from .lexer import tokenize

# What may stand before the { of a block whose statements run in order.
BODY_AFTER = {")", "]", "else", "do", "const", "override", "noexcept", "mutable", "final", "{", "}", ";"}
JUMP_WORDS = {"return", "break", "continue", "goto", "throw", "co_return"}
COMPOUND = {"if", "for", "while", "switch", "do", "{"}


@dataclass(frozen=True)
class Move:
    path: str
    line: int  # the upper statement's first line (1-based)
    upper_end: int  # its last line
    lower: int  # the lower statement's first line
    lower_end: int
    upper_text: str  # each one's first line, stripped
    lower_text: str
    operator: str
    up: bool = False  # the lower one moves up above the upper, rather than the upper down below the lower
    places: int = 1  # how many statements it passes

    def apply(self, source):
        lines = source.split("\n")
        a, a_end, b, b_end = self.line - 1, self.upper_end, self.lower - 1, self.lower_end
        if self.places == 1:  # a swap: what stands between the two (comments) stays between
            return "\n".join(lines[:a] + lines[b:b_end] + lines[a_end:b] + lines[a:a_end] + lines[b_end:])
        if self.up:
            return "\n".join(lines[:a] + lines[b:b_end] + lines[a:b] + lines[b_end:])
        return "\n".join(lines[:a] + lines[a_end:b_end] + lines[a:a_end] + lines[b_end:])

    def mutated(self, line):
        return f"{self.lower_text}  /  {self.upper_text}" if self.places == 1 else (
            f"{self.lower_text}  /  ...  /  {self.upper_text}" if not self.up else
            f"{self.lower_text}  /  {self.upper_text}  /  ...")

    def describe(self, line):
        if self.up:
            return f"{self.operator} {self.places} up: {self.lower_text} -> above {self.upper_text}"
        far = f" {self.places} down" if self.places > 1 else ""
        return f"{self.operator}{far}: {self.upper_text} -> below {self.lower_text}"


class FileMoves:
    def __init__(self, path, source, reach):
        self.path = path
        self.reach = reach
        self.tokens, self.lines = tokenize(source)

    def _match(self, i):
        pairs = {"(": ")", "[": "]", "{": "}"}
        opening, closing, depth = self.tokens[i].text, pairs[self.tokens[i].text], 0
        for j in range(i, len(self.tokens)):
            depth += self.tokens[j].text == opening
            depth -= self.tokens[j].text == closing
            if depth == 0:
                return j
        return None

    def _at(self, i, text):
        return i < len(self.tokens) and self.tokens[i].text == text

    def _statement(self, j, end):
        """The last token of the statement that starts at j inside a block closing
        at end, or None where this reading of C++ does not follow it."""
        t = self.tokens
        if j >= end:
            return None
        x = t[j].text
        if x == "{":
            return self._match(j)
        if x in ("if", "for", "while", "switch"):
            k = j + 1 + self._at(j + 1, "constexpr")
            if not self._at(k, "("):
                return None
            close = self._match(k)
            last = None if close is None else self._statement(close + 1, end)
            if x == "if" and last is not None and self._at(last + 1, "else"):
                last = self._statement(last + 2, end)
            return last
        if x == "do":
            body = self._statement(j + 1, end)
            if body is None or not (self._at(body + 1, "while") and self._at(body + 2, "(")):
                return None
            close = self._match(body + 2)
            return close + 1 if close is not None and self._at(close + 1, ";") else None
        if x in ("else", "try", "catch"):
            return None
        depth = 0
        for k in range(j, end):
            depth += t[k].text in ("(", "[", "{")
            depth -= t[k].text in (")", "]", "}")
            if depth < 0:
                return None
            if depth == 0 and t[k].text == ";":
                return k
        return None

    def _label_end(self, j, end):
        """The : that ends the case or default label starting at j, or None."""
        t = self.tokens
        if t[j].text == "default" and self._at(j + 1, ":"):
            return j + 1
        if t[j].text != "case":
            return None
        for k in range(j + 1, end):
            if t[k].text == ":":
                return k
        return None

    def _runs(self, open_index):
        """The block's statements as (first, last) token indexes, in runs that no
        label parts; None where the block is no list of statements."""
        end = self._match(open_index)
        if end is None:
            return None
        runs, run, j = [], [], open_index + 1
        while j < end:
            label = self._label_end(j, end)
            if label is not None:
                runs.append(run)
                run, j = [], label + 1
                continue
            last = self._statement(j, end)
            if last is None:
                return None
            run.append((j, last))
            j = last + 1
        return runs + [run]

    def _own_lines(self, first, last):
        t = self.tokens
        return (first == 0 or t[first - 1].line != t[first].line) and (
            last + 1 >= len(t) or t[last + 1].line != t[last].line)

    def _declared(self, first, last):
        """The name a plain declaration statement declares, or None."""
        t = self.tokens
        head = []
        for k in range(first, last + 1):
            if t[k].text in ("=", "(", "{", ";"):
                break
            head.append(t[k])
        if len(head) < 2 or head[-1].kind != "ident":
            return None
        before = head[-2]
        if before.kind == "ident" or before.text in (">", ">>", "&", "*", "&&"):
            return head[-1].text
        return None

    def all(self):
        t, found = self.tokens, []
        for i, tok in enumerate(t):
            if tok.text != "{" or i == 0 or t[i - 1].text not in BODY_AFTER:
                continue
            for run in self._runs(i) or []:
                for n in range(len(run) - 1):
                    for places in range(1, min(self.reach, len(run) - 1 - n) + 1):
                        self._move(run[n:n + places + 1], found)
        return found

    def _uses(self, declaration, statements):
        first, last = declaration
        name = self._declared(first, last) if self.tokens[first].text not in COMPOUND else None
        return name is not None and any(
            x.kind == "ident" and x.text == name for f, l in statements for x in self.tokens[f:l + 1])

    def _move(self, statements, found):
        """The first of the statements moved down below the last, and, two or more
        places away, the last moved up above the first."""
        t = self.tokens
        if not all(self._own_lines(f, l) and t[f].text not in JUMP_WORDS for f, l in statements):
            return
        (a, a_last), (b, b_last) = statements[0], statements[-1]
        if any(line.lstrip().startswith("#") for line in self.lines[t[a].line:t[b_last].line - 1]):
            return
        places = len(statements) - 1
        kinds = [(False, statements[0], statements[1:])] + ([(True, statements[-1], [])] if places > 1 else [])
        for up, moved, passed in kinds:
            # Moved down, a declaration leaves the statements that use it behind;
            # moved up, a statement goes above the declarations it uses.
            if up and any(self._uses(d, [moved]) for d in statements[:-1]):
                continue
            if not up and self._uses(moved, passed):
                continue
            block = any(t[f].text in COMPOUND for f, _ in ([moved] + passed if not up else statements))
            found.append(Move(self.path, t[a].line, t[a_last].line, t[b].line, t[b_last].line,
                              self.lines[t[a].line - 1].strip(), self.lines[t[b].line - 1].strip(),
                              "block moved" if block else "statement moved", up, places))


def moves_of(path, source, reach=1):
    return FileMoves(path, source, reach).all()
