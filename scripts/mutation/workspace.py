"""One worker of the mutation check: its own copy of the tree, its own build
of the game logic and its unit tests, and the run of one mutant in them. The
developer's working tree is only ever read."""
import hashlib
import json
import os
import signal
import subprocess
import time
from pathlib import Path

CAUGHT, HANG, SURVIVED, SAME_CODE, NOT_COMPILED, NOT_RUN = (
    "caught", "hang", "survived", "same code", "not compiled", "not run")


def first_error(output):
    """The compiler's first error line, to say why a mutant was not compiled."""
    lines = output.splitlines()
    return next((line.strip() for line in lines if "error:" in line), lines[-1] if lines else "")


class Workspace:
    def __init__(self, repo, root, index, test_env, sanitize=False):
        self.repo = repo
        self.src = root / f"worker-{index}" / "src"
        self.build = root / f"worker-{index}" / "build"
        self.test_env = dict(os.environ, **test_env)
        self.sanitize = sanitize
        self.process = None
        self.stopping = False
        self.originals = {}  # relative path -> the text of a file that holds a mutant now
        self.objects = {}  # relative source path -> its object file, for zv_core's own sources
        self.object_hashes = {}

    # The copy of the tree.

    def sync(self, files):
        """Makes the copy hold exactly the listed files with the working tree's contents.
        Unchanged files keep their times, so the build stays incremental."""
        wanted = set(files)
        for rel in files:
            source, target = self.repo / rel, self.src / rel
            if not source.is_file():
                continue
            data = source.read_bytes()
            if target.is_file() and target.read_bytes() == data:
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            os.chmod(target, source.stat().st_mode & 0o777)
        if self.src.is_dir():
            for path in self.src.rglob("*"):
                if path.is_file() and path.relative_to(self.src).as_posix() not in wanted:
                    path.unlink()
        self.originals.clear()

    def write(self, rel, text):
        target = self.src / rel
        if rel not in self.originals:
            self.originals[rel] = target.read_text()
        temporary = target.with_name(target.name + ".mutant")
        temporary.write_text(text)
        os.replace(temporary, target)

    def restore(self):
        for rel, text in self.originals.items():
            (self.src / rel).write_text(text)
        self.originals.clear()

    # Building.

    def configure(self):
        if (self.build / "build.ninja").is_file():
            return True, ""
        # Release at -O2 without debug information: the object of an unchanged
        # function is byte for byte the same, which shows an equivalent mutant.
        return self.run(["cmake", "-S", str(self.src), "-B", str(self.build), "-G", "Ninja",
                         "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2",
                         "-DZV_CORE_ONLY=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
                         # With the sanitizers, std::array checks its indexes too: a stray
                         # index that stays inside the object is no sanitizer's business.
                         f"-DZV_SANITIZE={'ON' if self.sanitize else 'OFF'}",
                         f"-DCMAKE_CXX_FLAGS={'-D_GLIBCXX_ASSERTIONS' if self.sanitize else ''}"])

    def ninja(self, targets=(), jobs=1):
        return self.run(["ninja", "-C", str(self.build), f"-j{jobs}", *targets])

    def read_compile_database(self):
        """zv_core's own sources and their objects, read off the build."""
        entries = json.loads((self.build / "compile_commands.json").read_text())
        for entry in entries:
            words = entry.get("command", "").split()
            output = entry.get("output") or (words[words.index("-o") + 1] if "-o" in words else "")
            if "/zv_core.dir/" not in "/" + output:
                continue
            rel = Path(entry["file"]).resolve().relative_to(self.src.resolve()).as_posix()
            self.objects[rel] = self.build / output
        self.object_hashes = {rel: self.object_hash(rel) for rel in self.objects}

    def core_headers(self):
        """The headers of our own tree that zv_core's sources include."""
        ok, output = self.run(["ninja", "-C", str(self.build), "-t", "deps",
                               *[str(obj.relative_to(self.build)) for obj in self.objects.values()]])
        headers = set()
        for line in output.splitlines():
            path = Path(line.strip())
            if line.startswith("    ") and path.suffix == ".h":
                path = path if path.is_absolute() else self.build / path
                try:
                    headers.add(path.resolve().relative_to(self.src.resolve()).as_posix())
                except ValueError:
                    pass
        return sorted(headers)

    def object_hash(self, rel):
        path = self.objects.get(rel)
        return hashlib.sha256(path.read_bytes()).hexdigest() if path and path.is_file() else None

    # Running.

    def run(self, command, timeout=None, env=None):
        """(finished without error, output); a run past its timeout is killed and gives (None, output)."""
        if self.stopping:
            raise InterruptedError
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, env=env, start_new_session=True)
        try:
            output, _ = self.process.communicate(timeout=timeout)
            ok = self.process.returncode == 0
        except subprocess.TimeoutExpired:
            self.kill()
            output, _ = self.process.communicate()
            ok = None
        finally:
            self.process = None
        if self.stopping:
            raise InterruptedError
        return ok, output.decode(errors="replace")

    def kill(self):
        process = self.process
        if process is not None and process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def stop(self):
        self.stopping = True
        self.kill()

    def run_test(self, name, limit, fail_fast=True):
        """(True when the test passes, False when it fails, None when it ran past its
        limit; the test cases that failed)."""
        exe = self.build / "tests" / "unit" / name
        ok, output = self.run([str(exe), "--gtest_brief=1"] + (["--gtest_fail_fast"] if fail_fast else []),
                              timeout=limit, env=self.test_env)
        failed = sorted({line.split()[3] for line in output.splitlines()
                         if line.startswith("[  FAILED  ] ") and len(line.split()) > 3 and "." in line.split()[3]})
        return ok, failed

    def time_tests(self, names):
        """Each test's run time on the unchanged tree; the name of a test that fails, if any."""
        times = {}
        for name in names:
            started = time.monotonic()
            if not self.run_test(name, 600)[0]:
                return times, name
            times[name] = time.monotonic() - started
        return times, None

    def try_mutant(self, changes, order, limits, every_test=False):
        """Builds and tests one mutant (relative path -> mutated text). Returns the
        outcome and what caught it: the first test that failed, or with every_test
        all of them, each with its failing cases."""
        for rel, text in changes.items():
            self.write(rel, text)
        objects = [rel for rel in changes if rel in self.objects]
        if objects:
            ok, output = self.ninja([str(self.objects[rel].relative_to(self.build)) for rel in objects])
            if not ok:
                return NOT_COMPILED, first_error(output)
            if len(objects) == len(changes) and all(
                    self.object_hash(rel) == self.object_hashes[rel] for rel in objects):
                return SAME_CODE, ""
        outcome, caught_by = SURVIVED, []
        for name in order:
            ok, output = self.ninja([name])
            if not ok:
                return NOT_COMPILED, first_error(output)
            passed, cases = self.run_test(name, limits[name], fail_fast=not every_test)
            if passed is None:
                outcome = HANG if outcome == SURVIVED else outcome
                caught_by.append(f"{name} (hang)")
            elif not passed:
                outcome = CAUGHT
                detail = ", ".join(cases) or "no case failed: it crashed or a sanitizer stopped it"
                caught_by.append(f"{name}: {detail}" if every_test else name)
            if caught_by and not every_test:
                break
        return outcome, "; ".join(caught_by)

    def finish_file(self, rel):
        """Puts a mutated file back; its object is rebuilt with the next mutant's build."""
        if rel in self.originals:
            (self.src / rel).write_text(self.originals.pop(rel))
