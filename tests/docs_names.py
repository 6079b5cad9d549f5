#!/usr/bin/env python3
"""Every name that README.md and docs/*.md give a reader exists: the files and
folders of the tree (in backticks, in links, and the scripts of the commands),
the tests and labels that the `ctest -R`/`-L` commands and the label table name,
the tests named in backticks, and the presets of the `--preset` commands. A path
that moves, a test renamed or a label dropped fails here, by the line that names
it.
    docs_names.py SOURCE_DIR BUILD_DIR
The tests are those `ctest` lists in BUILD_DIR, the suite's other builds
included; the names of a build that is not there (the Windows build under
ZV_SKIP_WINDOWS=1) are not checked."""
import json
import os
import re
import subprocess
import sys

source, build = sys.argv[1], sys.argv[2]

# Files and folders whose names the docs give alone, without the folder they are in.
tree = set()
for root, dirs, files in os.walk(source):
    dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
    tree.update(files, dirs)
# Files the docs name that the tree does not hold: yours, and the ones a release
# copies from the packages they come with.
MADE_ELSEWHERE = {"CMakeUserPresets.json", "GPL-3.0.txt", "qt_attribution.json"}

listing = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                                    capture_output=True, text=True).stdout)
tests, labels, fixtures = [], set(), set()
for test in listing["tests"]:
    tests.append(test["name"])
    for prop in test.get("properties", []):
        if prop["name"] == "LABELS":
            labels.update(prop["value"])
        if prop["name"] in ("FIXTURES_SETUP", "FIXTURES_REQUIRED"):
            fixtures.update(prop["value"])
presets = {p["name"] for kind in ("configurePresets", "buildPresets", "testPresets", "workflowPresets")
           for p in json.load(open(os.path.join(source, "CMakePresets.json"))).get(kind, [])}

# The names of a build whose tests are not listed here are not checked.
absent = []
if not any(t.startswith("windows.") for t in tests):
    absent += ["windows", "wine_", "release"]
if not any(t.startswith("sanitize.") for t in tests):
    absent += ["sanitize"]

# Test names as the docs write them: the tiers' prefixes; <...> stands for a part.
TEST_NAME = re.compile(r"^(e2e|wine|windows|deb|widget|wayland|sanitize)[._][\w.<>*]*$")
EXTENSIONS = (".sh", ".py", ".cpp", ".h", ".cmake", ".txt", ".json", ".md", ".in", ".supp", ".png")
problems = []


def unchecked(name):
    return any(name.startswith(a) for a in absent)


def path_exists(name, doc_dir):
    name = name.rstrip("/")
    if name in MADE_ELSEWHERE:
        return True
    # A file the configure step writes from a template of the tree.
    candidates = (name, name + ".in")
    if "/" not in name:
        return any(c in tree for c in candidates)
    return any(os.path.exists(os.path.join(base, c)) for base in (source, doc_dir) for c in candidates)


def looks_like_path(name):
    if not re.fullmatch(r"\.?[\w./+-]+", name) or name.startswith(("build", "~", "/", ".ci")):
        return False
    if re.fullmatch(r"\.\w+", name) or name == "games/":  # an extension alone; the install prefix's folder
        return False
    return "/" in name or name.endswith(EXTENSIONS)


def check_command(words, where):
    """A ctest or cmake command: its patterns and presets."""
    for option, value in zip(words, words[1:]):
        if option == "-R" and not any(re.search(value, t) for t in tests):
            if not unchecked(value.lstrip("^")):
                problems.append(f"{where}: `ctest -R {value}` runs no test")
        if option == "-L" and not any(re.search(value, label) for label in labels):
            if not unchecked(value.lstrip("^")):
                problems.append(f"{where}: `ctest -L {value}` matches no label")
        if option == "--preset" and value not in presets:
            problems.append(f"{where}: no preset {value} in CMakePresets.json")


def check_text(text, where, doc_dir):
    try:
        words = [w.strip("'\"") for w in re.findall(r"'[^']*'|\"[^\"]*\"|\S+", text)]
    except re.error:
        return
    # A command, whatever its environment variables: its program and the files it names.
    command = [w for w in words if not re.fullmatch(r"[A-Z_]+=.*", w)]
    if command and command[0] in ("ctest", "cmake"):
        check_command(command, where)
    for word in command:
        if word.startswith("#"):
            break
        if looks_like_path(word) and not path_exists(word, doc_dir):
            problems.append(f"{where}: no {word} in the tree")
    if len(words) == 1 and TEST_NAME.match(text) and not unchecked(text):
        pattern = "^" + re.sub(r"<[^>]*>|\\\*", ".+", re.escape(text).replace(r"\<", "<").replace(r"\>", ">"))
        if not any(re.match(pattern, t) for t in tests) and text not in fixtures:
            problems.append(f"{where}: no test or fixture named {text}")


docs = [os.path.join(source, "README.md")] + sorted(
    os.path.join(source, "docs", f) for f in os.listdir(os.path.join(source, "docs")) if f.endswith(".md"))
for doc in docs:
    doc_dir = os.path.dirname(doc)
    in_labels = False
    block = False
    for number, line in enumerate(open(doc, encoding="utf-8"), 1):
        where = f"{os.path.relpath(doc, source)}:{number}"
        if line.startswith("```"):
            block = not block
            continue
        if line.startswith("#"):
            in_labels = "labels" in line.lower()
        if block or line.startswith("    "):
            check_text(line.strip(), where, doc_dir)
            continue
        for link in re.findall(r"\]\(([^)#:]+)\)", line):
            if not os.path.exists(os.path.join(doc_dir, link)):
                problems.append(f"{where}: the link {link} leads nowhere")
        for quoted in re.findall(r"`([^`]+)`", line):
            check_text(quoted, where, doc_dir)
        row = re.match(r"\| `([\w-]+)` \|", line)
        if in_labels and row and row.group(1) not in labels and not unchecked(row.group(1)):
            problems.append(f"{where}: no test has the label {row.group(1)}")

for problem in problems:
    print(problem)
print(f"{len(docs)} documents, {len(tests)} tests: {len(problems) or 'no'} stale names")
sys.exit(1 if problems else 0)
