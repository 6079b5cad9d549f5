"""Tests of the mutation check. Mostly of its mutant generator: small C++
snippets and every mutant each must give. What a case does not list it must not
give, so text in strings, character literals, comments, preprocessor lines,
template argument lists and code only a Windows build compiles stays untouched.
Then how the work is shared out, and what a mutant that did not compile reports.

Run from scripts/: python3 -B -m unittest mutation.test_mutants"""
import importlib.machinery
import importlib.util
import random
import unittest
from pathlib import Path

from .moves import moves_of
from .mutants import mutants_of
from .workspace import first_error


def shown(source):
    """Each mutant as the line it leaves, stripped; a deleted statement as
    "deleted: " and the statement."""
    lines = source.split("\n")
    out = []
    for m in mutants_of("snippet.cpp", source):
        line = lines[m.line - 1]
        mutated = m.mutated(line).strip()
        out.append(mutated if mutated else "deleted: " + line.strip())
    return out


# (what the case is about, the snippet, every mutant it must give)
CASES = [
    ("relational and logical operators, the condition negated, the body emptied",
     """void F() {
    if (a < b && c >= d) Go();
}""",
     ["if (!(a < b && c >= d)) Go();", "if (a <= b && c >= d) Go();", "if (a < b || c >= d) Go();",
      "if (a < b && c > d) Go();", "if (a < b && c >= d) {}"]),
    ("== and != turn round; an assignment is deleted",
     """void F() {
    same = x == y || x != z;
}""",
     ["same = x != y || x != z;", "same = x == y && x != z;", "same = x == y || x == z;",
      "deleted: same = x == y || x != z;"]),
    ("integer constants one above and one below; no unsigned or hex below zero",
     """void F() {
    Set(9, 0x1F, 0u, 0x0, 7L);
}""",
     ["Set(10, 0x1F, 0u, 0x0, 7L);", "Set(8, 0x1F, 0u, 0x0, 7L);", "Set(9, 0x20, 0u, 0x0, 7L);",
      "Set(9, 0x1E, 0u, 0x0, 7L);", "Set(9, 0x1F, 1u, 0x0, 7L);", "Set(9, 0x1F, 0u, 0x1, 7L);",
      "Set(9, 0x1F, 0u, 0x0, 8L);", "Set(9, 0x1F, 0u, 0x0, 6L);", "deleted: Set(9, 0x1F, 0u, 0x0, 7L);"]),
    ("floating constants one above and one below, their form and suffix kept",
     """void F() {
    const double d = 2.5 * 0.25f + 1.;
}""",
     ["const double d = 3.5 * 0.25f + 1.;", "const double d = 1.5 * 0.25f + 1.;",
      "const double d = 2.5 * 1.25f + 1.;", "const double d = 2.5 * -0.75f + 1.;",
      "const double d = 2.5 * 0.25f + 2.;", "const double d = 2.5 * 0.25f + 0.;",
      "const double d = 2.5 * 0.25f - 1.;"]),
    ("octal and digit-separated constants count in their own base",
     """void F() {
    mode = 010 + 1'000;
}""",
     ["mode = 011 + 1'000;", "mode = 07 + 1'000;", "mode = 010 + 1001;", "mode = 010 + 999;",
      "mode = 010 - 1'000;", "deleted: mode = 010 + 1'000;"]),
    ("a constant turned negative right after a sign is bracketed",
     """void F() {
    x = y-0.5;
}""",
     ["x = y-1.5;", "x = y-(-0.5);", "x = y+0.5;", "deleted: x = y-0.5;"]),
    ("signs: binary flipped, unary minus dropped, unary plus, -> and operator- left alone",
     """struct V {
    V operator-(const V& v) const;
    int F() {
        x = -y + z - 1;
        i += 2;
        ++j;
        w = a->b + (+c);
        return -1;
    }
};""",
     ["x = y + z - 1;", "x = -y - z - 1;", "x = -y + z + 1;", "x = -y + z - 2;", "x = -y + z - 0;",
      "deleted: x = -y + z - 1;", "i -= 2;", "i += 3;", "i += 1;", "deleted: i += 2;", "--j;", "deleted: ++j;",
      "w = a->b - (+c);", "deleted: w = a->b + (+c);", "return 1;", "return -2;", "return -0;"]),
    ("return, continue and break swapped; continue and break only inside a loop",
     """void F(int n) {
    for (int i = 0; i < n; ++i) {
        if (Skip(i)) continue;
        if (Done(i)) break;
    }
    return;
}""",
     ["for (int i = 0; !(i < n); ++i) {", "for (int i = 1; i < n; ++i) {", "for (int i = -1; i < n; ++i) {",
      "for (int i = 0; i <= n; ++i) {", "for (int i = 0; i < n; --i) {",
      "if (!(Skip(i))) continue;", "if (Skip(i)) break;", "if (Skip(i)) return;",
      "if (!(Done(i))) break;", "if (Done(i)) continue;", "if (Done(i)) return;"]),
    ("of an if with an init statement only the condition is negated",
     """void F() {
    if (const int n = Count(); n > 0) Use(n);
}""",
     ["if (const int n = Count(); !(n > 0)) Use(n);", "if (const int n = Count(); n >= 0) Use(n);",
      "if (const int n = Count(); n > 1) Use(n);", "if (const int n = Count(); n > -1) Use(n);",
      "if (const int n = Count(); n > 0) {}"]),
    ("a loop body on the next line without braces is inside the loop too",
     """void F(int n) {
    while (More())
        if (Skip()) continue;
}""",
     ["while (!(More()))", "if (!(Skip())) continue;", "if (Skip()) break;", "if (Skip()) return;"]),
    ("a ternary's condition negated from where it starts",
     """int F() {
    x = a > b ? a : b;
    return G(a, b ? 1 : 2);
}""",
     ["x = !(a > b) ? a : b;", "x = a >= b ? a : b;", "deleted: x = a > b ? a : b;",
      "return G(a, !(b) ? 1 : 2);", "return G(a, b ? 2 : 2);", "return G(a, b ? 0 : 2);",
      "return G(a, b ? 1 : 3);", "return G(a, b ? 1 : 1);"]),
    ("only calls and assignments that have a line to themselves are deleted; declarations never",
     """void F() {
    Move(x);
    board.cells[i] = Next();
    Type value = Make();
    std::vector<int> list = Make();
    ns::Type& ref = Make();
    auto v = Make();
    if (ready) Tick();
    Draw(); Flip();
    Paint(a,
          b);
    delete p;
    this->count = 1;
}""",
     ["deleted: Move(x);", "deleted: board.cells[i] = Next();", "if (!(ready)) Tick();", "if (ready) {}",
      "this->count = 2;", "this->count = 0;", "deleted: this->count = 1;"]),
    ("labels start a statement, unless it shares their line; = 0, = default and = delete are no statements to delete",
     """class C {
public:
    C(const C&) = delete;
    ~C() = default;
    virtual void F() = 0;
    void G() {
        switch (k) {
        case Kind::Wall:
            Stop();
            break;
        case 2: Skip();
        default:
            Reset();
        }
    }
};""",
     ["deleted: Stop();", "return;", "case 3: Skip();", "case 1: Skip();", "deleted: Reset();"]),
    ("nothing in strings, character literals, comments or raw strings",
     """void F() {
    Log("a < b && c - 1 \\" x > 2", '<', '\\'', "// 3");
    // if (a < b) return 1;
    /* x + 1
       y - 2 */ z = 5; /* 4 */
    s = R"(a < b)" u8"x + 1" L'-';
    t = R"x(
  if (a < b) return 1; )"
)x";
}""",
     ["deleted: Log(\"a < b && c - 1 \\\" x > 2\", '<', '\\'', \"// 3\");", "y - 2 */ z = 6; /* 4 */",
      "y - 2 */ z = 4; /* 4 */", "y - 2 */  /* 4 */", "deleted: s = R\"(a < b)\" u8\"x + 1\" L'-';"]),
    ("nothing in #include, #define or #if lines, continued lines included",
     """#include <vector>
#include "a<b>.h"
#define LIMIT (1 + 2)
#define MAX(a, b) \\
    ((a) < (b) ? (b) : (a))
#if COUNT > 2 && !defined(X)
int n = 3;
#endif""",
     ["int n = 4;", "int n = 2;"]),
    ("nothing in template argument lists or operator names; their numbers are constants",
     """std::array<int, 3> cells;
std::map<int, std::vector<int>> index;
template <typename T> bool Less(T a, T b) { return a < b; }
bool Check() { return static_cast<int>(x) < y && Get<Cell>() > z; }
bool operator<(const A& o) const { return v < o.v; }
void Each() { for (auto&& c : cells) Use(c); }""",
     ["std::array<int, 4> cells;", "std::array<int, 2> cells;",
      "template <typename T> bool Less(T a, T b) { return a <= b; }",
      "bool Check() { return static_cast<int>(x) <= y && Get<Cell>() > z; }",
      "bool Check() { return static_cast<int>(x) < y || Get<Cell>() > z; }",
      "bool Check() { return static_cast<int>(x) < y && Get<Cell>() >= z; }",
      "bool operator<(const A& o) const { return v <= o.v; }"]),
    ("nothing inside static_assert",
     """static_assert(kSize > 2 && kSize - 1 < 9, "size");""",
     []),
    ("only the code a Linux build compiles",
     """#ifdef _WIN32
int a = 1;
#else
int b = 2;
#endif
#if defined(Q_OS_WIN)
int c = 3;
#endif
#ifndef _WIN32
int d = 4;
#else
int e = 5;
#endif
#if ZV_FEATURE
int f = 6;
#else
int g = 7;
#endif
#ifdef _WIN32
int h = 8;
#elif defined(__linux__)
int i = 9;
#else
int j = 10;
#endif
#if defined(_WIN32) || defined(__linux__)
int k = 20;
#endif""",
     ["int b = 3;", "int b = 1;", "int d = 5;", "int d = 3;", "int f = 7;", "int f = 5;", "int g = 8;",
      "int g = 6;", "int i = 10;", "int i = 8;", "int j = 11;", "int j = 9;", "int k = 21;", "int k = 19;"]),
]


class MutantTable(unittest.TestCase):
    def test_each_snippet_gives_exactly_its_mutants(self):
        for about, source, expected in CASES:
            with self.subTest(about):
                self.assertEqual(sorted(shown(source)), sorted(expected))

    def test_each_mutant_changes_its_one_span_and_describes_it(self):
        for about, source, _ in CASES:
            lines = source.split("\n")
            for m in mutants_of("snippet.cpp", source):
                with self.subTest(about, line=m.line, change=m.text):
                    mutated = m.apply(source).split("\n")
                    self.assertEqual(len(mutated), len(lines))
                    changed = [n + 1 for n, (a, b) in enumerate(zip(lines, mutated)) if a != b]
                    self.assertEqual(changed, [m.line])
                    line = lines[m.line - 1]
                    self.assertEqual(mutated[m.line - 1], line[:m.start] + m.text + line[m.end:])
                    self.assertIn(" -> ", m.describe(line))
                    self.assertTrue(m.describe(line).startswith(m.operator + ": "))


def moved(source, reach=1):
    """Each move as the order of the block's first lines it leaves, joined by " / "."""
    out = []
    for m in moves_of("snippet.cpp", source, reach):
        lines = [ln.strip() for ln in m.apply(source).split("\n")]
        out.append(" / ".join(ln for ln in lines if ln and not ln.startswith(("void", "}", "//"))))
    return out


# (what the case is about, the snippet, the reach, every order its moves must give)
MOVE_CASES = [
    ("neighbours swapped, once per pair; a whole if and a loop with its body move as one",
     """void F() {
    A();
    if (x) {
        B();
    }
    for (;;)
        C();
}""", 1,
     ["if (x) { / B(); / A(); / for (;;) / C();", "A(); / for (;;) / C(); / if (x) { / B();"]),
    ("with a longer reach each moves two places down and up too",
     """void F() {
    A();
    B();
    C();
}""", 2,
     ["B(); / A(); / C();", "A(); / C(); / B();", "B(); / C(); / A();", "C(); / A(); / B();"]),
    ("no jump moves or is passed; no case label is crossed",
     """void F() {
    switch (k) {
    case 1:
        A();
        B();
        break;
    case 2:
        C();
    }
    D();
    return;
}""", 3,
     ["switch (k) { / case 1: / B(); / A(); / break; / case 2: / C(); / D(); / return;",
      "D(); / switch (k) { / case 1: / A(); / B(); / break; / case 2: / C(); / return;"]),
    ("a declaration stays above what uses it, and nothing moves above a declaration it uses",
     """void F() {
    const int n = Count();
    Use(n);
    Other();
}""", 2,
     ["const int n = Count(); / Other(); / Use(n);", "Other(); / const int n = Count(); / Use(n);"]),
    ("a statement two places below the declaration it uses does not move above it",
     """void F() {
    const int n = Count();
    Other();
    Use(n);
}""", 2,
     ["Other(); / const int n = Count(); / Use(n);", "const int n = Count(); / Use(n); / Other();"]),
    ("only statements with their lines to themselves; nothing in tables, classes or across #if",
     """const int kTable[] = {
    1,
    2,
};
struct S {
    int a;
    int b;
};
void F() {
    A(); B();
    C();
#if X
    D();
#endif
    E();
}""", 2,
     []),
]


class MoveTable(unittest.TestCase):
    def test_each_snippet_gives_exactly_its_moves(self):
        for about, source, reach, expected in MOVE_CASES:
            with self.subTest(about):
                self.assertEqual(sorted(moved(source, reach)), sorted(expected))

    def test_a_move_keeps_every_line_and_says_what_moved(self):
        for about, source, reach, _ in MOVE_CASES:
            for m in moves_of("snippet.cpp", source, reach):
                with self.subTest(about, line=m.line, change=m.describe("")):
                    self.assertEqual(sorted(m.apply(source).split("\n")), sorted(source.split("\n")))
                    self.assertNotEqual(m.apply(source), source)
                    self.assertTrue(m.describe("").startswith(m.operator))


class NotCompiledReason(unittest.TestCase):
    def test_the_compilers_first_error_not_the_command_that_has_werror_in_it(self):
        for output, reason in [
            ("FAILED: a.o\n/usr/bin/c++ -Wall -Werror -c a.cpp\na.cpp:3:5: error: 'x' was not declared\n"
             "a.cpp:4:1: error: expected ';'\nninja: build stopped", "a.cpp:3:5: error: 'x' was not declared"),
            ("b.h:1:10: fatal error: c.h: No such file", "b.h:1:10: fatal error: c.h: No such file"),
            ("ninja: build stopped: subcommand failed.\n", "ninja: build stopped: subcommand failed."),
            ("", ""),
        ]:
            with self.subTest(reason):
                self.assertEqual(first_error(output), reason)


def the_check():
    """scripts/mutation-check as a module (its name has no .py)."""
    path = Path(__file__).parent.parent / "mutation-check"
    loader = importlib.machinery.SourceFileLoader("mutation_check", str(path))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


class SharingTheWork(unittest.TestCase):
    def setUp(self):
        self.check = the_check()
        self.trials = [self.check.Trial(name, n, f"change {n}", "", {name: ""})
                       for name, count in (("a.cpp", 40), ("b.cpp", 30), ("c.h", 10)) for n in range(count)]

    def test_every_trial_once_each_piece_one_file_the_costliest_first(self):
        pieces = self.check.chunks(self.trials, 2)
        self.assertEqual(sorted(id(t) for p in pieces for t in p), sorted(id(t) for t in self.trials))
        self.assertTrue(all(len({t.file for t in p}) == 1 for p in pieces))
        # A header's mutant rebuilds every test: its pieces are an eighth as long.
        self.assertEqual({len(p) for p in pieces if p[0].file == "c.h"}, {1})
        costs = [len(p) * (8 if p[0].file == "c.h" else 1) for p in pieces]
        self.assertEqual(costs, sorted(costs, reverse=True))

    def test_before_a_deadline_a_seeded_random_order(self):
        first = self.check.chunks(self.trials, 2, random.Random(7))
        again = self.check.chunks(self.trials, 2, random.Random(7))
        self.assertEqual([[id(t) for t in p] for p in first], [[id(t) for t in p] for p in again])
        self.assertEqual(sorted(id(t) for p in first for t in p), sorted(id(t) for t in self.trials))
        self.assertTrue(all(len({t.file for t in p}) == 1 for p in first))
        # The first pieces are not all of one file, and a piece is no run of neighbouring lines.
        self.assertGreater(len({p[0].file for p in first[:6]}), 1)
        self.assertTrue(any([t.line for t in p] != list(range(p[0].line, p[0].line + len(p))) for p in first))


if __name__ == "__main__":
    unittest.main()
