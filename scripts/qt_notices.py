#!/usr/bin/env python3
"""The part of Qt for Windows' notices that needs the build: which source files
went into each library and plugin, and the attribution files of the third-party
code in the source with the licence files they name.

  qt_notices.py SOURCE_DIR BUILD_DIR NOTICES_DIR

Writes NOTICES_DIR/used-sources.txt, one line per source file that went into a
library or plugin: its name in the build (bin/Qt6Gui.dll,
lib/libQt6BundledPcre2.a, ...), a tab, the file's path in the source, sorted.
Ninja knows every input of each output (resources too, and whatever was built
before it), and its dependency log the headers and sources that each object
file included; the bundled libraries are static libraries of their own, named
after their object folders. Build scripts (cmake/, *.cmake, *.in) are no part
of a library.

Copies every qt_attribution.json of the source (but its tests) into
NOTICES_DIR/attributions, with the licence files each names ("LicenseFile" or
"LicenseFiles", relative to the file's folder), at their places in the source.
Called by scripts/qt-for-windows.sh."""
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

# The libraries and plugins the release may ship, as globs in the build folder.
OUTPUTS = ("bin/*.dll", "plugins/*/*.dll", "lib/libQt6EntryPoint.a")
BUNDLED = re.compile(r"CMakeFiles/(Bundled[^/]+)\.dir/")


def ninja(build, *arguments):
    return subprocess.run(["ninja", "-C", str(build), "-t", *arguments], check=True, capture_output=True,
                          text=True).stdout


def object_dependencies(deps_log):
    """Each object file's dependencies, from `ninja -t deps`: a line naming the
    object (`obj: #deps N, ...`), then its files indented, then a blank line."""
    deps = {}
    current = None
    for line in deps_log.splitlines():
        if line and not line.startswith(" "):
            current = deps.setdefault(line.split(": #deps ")[0], [])
        elif current is not None and line.strip():
            current.append(line.strip())
    return deps


def used_sources(source, build):
    prefix = str(source) + "/"
    used = set()

    def emit(output, file):
        if not file.startswith(prefix):
            return
        file = file[len(prefix):]
        if not file.startswith("cmake/") and not file.endswith((".cmake", ".in")):
            used.add(f"{output}\t{file}")

    deps = object_dependencies(ninja(build, "deps"))
    for obj, files in deps.items():
        bundled = BUNDLED.search(obj)
        if bundled:
            for file in files:
                emit(f"lib/libQt6{bundled.group(1)}.a", file)
    for pattern in OUTPUTS:
        for path in sorted(build.glob(pattern)):
            output = path.relative_to(build).as_posix()
            for file in ninja(build, "inputs", output).splitlines():
                emit(output, file)
                for dependency in deps.get(file, ()):
                    emit(output, dependency)
    return sorted(used, key=lambda line: line.encode())


def license_files(attribution):
    """The licence files an attribution names: it holds one entry or a list of them."""
    entries = attribution if isinstance(attribution, list) else [attribution]
    for entry in entries:
        if not isinstance(entry, dict):
            continue
        for key in ("LicenseFile", "LicenseFiles"):
            value = entry.get(key, [])
            yield from [value] if isinstance(value, str) else value


def copy(source, target, relative):
    (target / relative).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source / relative, target / relative)


def copy_attributions(source, target):
    real_source = Path(os.path.realpath(source))
    for json_path in sorted(source.rglob("qt_attribution.json")):
        relative = json_path.relative_to(source)
        if relative.parts[0] == "tests":
            continue
        copy(source, target, relative)
        # Some attributions hold a tab inside a text, which strict JSON refuses.
        for name in license_files(json.loads(json_path.read_text(encoding="utf-8"), strict=False)):
            licence = Path(os.path.relpath(os.path.realpath(json_path.parent / name), real_source))
            if (source / licence).is_file():
                copy(source, target, licence)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    # As given, not resolved: the build names the source's files under this spelling.
    source, build, notices = (Path(os.path.abspath(a)) for a in sys.argv[1:])
    lines = used_sources(source, build)
    if not lines:
        sys.exit("no sources listed")
    (notices / "used-sources.txt").write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    copy_attributions(source, notices / "attributions")


if __name__ == "__main__":
    main()
