"""Tests of qt_notices.py on a small made-up Qt source and build: which files
count as used by which library, and which attribution and licence files are kept."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import qt_notices  # noqa: E402

# What `ninja -t deps` prints: an object, its files indented, a blank line.
DEPS = """src/corelib/CMakeFiles/Core.dir/a.cpp.obj: #deps 3, deps mtime 1 (VALID)
    {src}/src/corelib/a.cpp
    {src}/src/corelib/a.h
    /usr/include/stdio.h

src/3rdparty/CMakeFiles/BundledPcre2.dir/pcre/x.c.obj: #deps 2, deps mtime 1 (VALID)
    {src}/src/3rdparty/pcre/x.c
    {src}/cmake/config.h

src/gui/CMakeFiles/Gui.dir/b.cpp.obj: #deps 2, deps mtime 1 (STALE)
    {src}/src/gui/b.cpp
    {src}/src/gui/b.h.in

"""

# What `ninja -t inputs` gives for each output.
INPUTS = {
    "bin/Qt6Core.dll": ["src/corelib/CMakeFiles/Core.dir/a.cpp.obj", "{src}/src/corelib/res.qrc",
                        "{src}/src/corelib/rules.cmake", "src/corelib/moc_a.cpp"],
    "bin/Qt6Gui.dll": ["src/gui/CMakeFiles/Gui.dir/b.cpp.obj", "src/corelib/CMakeFiles/Core.dir/a.cpp.obj"],
    "plugins/platforms/qwindows.dll": ["{src}/src/plugins/windows/w.cpp"],
}


class UsedSources(unittest.TestCase):
    def test_each_library_lists_its_objects_sources_and_headers(self):
        with tempfile.TemporaryDirectory() as scratch:
            source, build = Path(scratch) / "qt6-base", Path(scratch) / "build"
            for output in INPUTS:
                (build / output).parent.mkdir(parents=True, exist_ok=True)
                (build / output).write_text("")

            def ninja(_, tool, *output):
                if tool == "deps":
                    return DEPS.format(src=source)
                return "".join(line.format(src=source) + "\n" for line in INPUTS[output[0]])

            saved, qt_notices.ninja = qt_notices.ninja, ninja
            try:
                used = qt_notices.used_sources(source, build)
            finally:
                qt_notices.ninja = saved
        self.assertEqual(used, [
            "bin/Qt6Core.dll\tsrc/corelib/a.cpp",
            "bin/Qt6Core.dll\tsrc/corelib/a.h",
            "bin/Qt6Core.dll\tsrc/corelib/res.qrc",
            "bin/Qt6Gui.dll\tsrc/corelib/a.cpp",
            "bin/Qt6Gui.dll\tsrc/corelib/a.h",
            "bin/Qt6Gui.dll\tsrc/gui/b.cpp",
            "lib/libQt6BundledPcre2.a\tsrc/3rdparty/pcre/x.c",
            "plugins/platforms/qwindows.dll\tsrc/plugins/windows/w.cpp",
        ])


class Attributions(unittest.TestCase):
    def test_every_attribution_with_the_licence_files_it_names(self):
        files = {
            # One entry, a licence beside it and one a folder up.
            "src/3rdparty/zlib/qt_attribution.json":
                '{"Name": "zlib", "LicenseFile": "LICENSE",\n "Copyright": "a\tb"}',
            "src/3rdparty/zlib/LICENSE": "zlib",
            # A list of entries, one naming several files over several lines, one a missing file.
            "src/3rdparty/md/qt_attribution.json":
                '[{"LicenseFiles": [\n "LICENSE.A",\n "../COMMON"\n]}, {"LicenseFile": "GONE"}]',
            "src/3rdparty/md/LICENSE.A": "a",
            "src/3rdparty/COMMON": "common",
            "src/3rdparty/md/unrelated.txt": "not a licence",
            # The tests' own third-party code ships nowhere.
            "tests/3rdparty/t/qt_attribution.json": '{"LicenseFile": "L"}',
            "tests/3rdparty/t/L": "l",
        }
        with tempfile.TemporaryDirectory() as scratch:
            source, target = Path(scratch) / "qt6-base", Path(scratch) / "attributions"
            for name, text in files.items():
                (source / name).parent.mkdir(parents=True, exist_ok=True)
                (source / name).write_text(text)
            qt_notices.copy_attributions(source, target)
            copied = sorted(p.relative_to(target).as_posix() for p in target.rglob("*") if p.is_file())
            self.assertEqual((target / "src/3rdparty/COMMON").read_text(), "common")
        self.assertEqual(copied, [
            "src/3rdparty/COMMON",
            "src/3rdparty/md/LICENSE.A",
            "src/3rdparty/md/qt_attribution.json",
            "src/3rdparty/zlib/LICENSE",
            "src/3rdparty/zlib/qt_attribution.json",
        ])


if __name__ == "__main__":
    unittest.main()
