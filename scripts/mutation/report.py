"""The mutation check's report: per file and per folder the mutants made,
caught, survived and not compiled, then every survivor with its change."""
from collections import Counter, defaultdict

from .workspace import CAUGHT, HANG, NOT_COMPILED, NOT_RUN, SAME_CODE, SURVIVED

COLUMNS = ("made", "caught", "survived", "not compiled")


def counts(results):
    c = Counter(r["outcome"] for r in results)
    run = [r for r in results if r["outcome"] != NOT_RUN]
    return {
        "made": len(run),
        "caught": c[CAUGHT] + c[HANG],
        "hang": c[HANG],
        "survived": c[SURVIVED] + c[SAME_CODE],
        "same code": c[SAME_CODE],
        "not compiled": c[NOT_COMPILED],
        "not run": c[NOT_RUN],
    }


def _row(name, n, width):
    extras = []
    if n["hang"]:
        extras.append(f"{n['hang']} of the caught by a hang")
    if n["same code"]:
        extras.append(f"{n['same code']} of the survivors compile to the same code")
    if n["not run"]:
        extras.append(f"{n['not run']} not run")
    cells = "".join(f"{n[c]:>{len(c) + 2}}" for c in COLUMNS)
    return f"{name:<{width}}{cells}" + (f"   ({'; '.join(extras)})" if extras else "")


def print_report(results, out):
    by_file = defaultdict(list)
    for r in results:
        by_file[r["file"]].append(r)
    by_folder = defaultdict(list)
    for name, rs in by_file.items():
        by_folder[name.rsplit("/", 1)[0] if "/" in name else "."].extend(rs)
    width = max([len(n) for n in by_file] + [12]) + 2
    header = f"{'':<{width}}" + "".join(f"{c:>{len(c) + 2}}" for c in COLUMNS)
    print(header, file=out)
    for name in sorted(by_file):
        print(_row(name, counts(by_file[name]), width), file=out)
    print(file=out)
    for folder in sorted(by_folder):
        print(_row(folder + "/", counts(by_folder[folder]), width), file=out)
    print(_row("all", counts(results), width), file=out)

    survivors = sorted((r for r in results if r["outcome"] in (SURVIVED, SAME_CODE)),
                       key=lambda r: (r["file"], r["line"]))
    if survivors:
        print(f"\n{len(survivors)} survivors:", file=out)
    for r in survivors:
        note = "   [same machine code]" if r["outcome"] == SAME_CODE else ""
        print(f"{r['file']}:{r['line']}: {r['change']}{note}", file=out)
        print(f"    {r['mutated']}", file=out)
