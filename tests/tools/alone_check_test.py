#!/usr/bin/env python3
"""The build's compile of each file alone, without the precompiled headers: a file that leans on an include that it
does not make itself, one of the precompiled headers or one of the file before it in a batch, builds in the batches and
fails there, leaving no object behind. Usage: alone_check_test.py BUILD_FOLDER"""

import json
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build").resolve()
WRAPPER = ROOT / "cmake" / "syntax_only.sh"
# What each planted file uses, and the header that it needs: one that every target precompiles, and one that none does.
LEANING = [("<deque>", "std::deque<int> Queue() { return {1, 2}; }\n"),
           ("<regex>", "std::regex Pattern() { return std::regex(\"a+\"); }\n")]


def commands():
    return json.loads((BUILD / "compile_commands.json").read_text())


def compiled(entry, source, folder):
    """Whether the entry's command, given another source, passes; and what the compiler said."""
    target = Path(folder) / "planted.o"
    target.unlink(missing_ok=True)
    command = shlex.split(entry["command"].replace(entry["file"], str(source)))
    command[command.index("-o") + 1] = str(target)
    done = subprocess.run(["sh", WRAPPER, *command], cwd=entry["directory"], capture_output=True, text=True)
    return done.returncode == 0 and target.exists(), done.stderr


class AloneCheckTest(unittest.TestCase):
    def test_every_source_file_is_compiled_alone_without_a_precompiled_header(self):
        entries = commands()
        alone = {entry["file"]: entry["command"] for entry in entries if "_alone.dir/" in entry["command"]}
        sources = {path for folder in ("src", "tests") for path in (ROOT / folder).rglob("*.cpp")}
        # The main files of the programs are compiled with no precompiled header anyway.
        programs = {str(path) for path in (ROOT / "src/app").glob("*_main.cpp")} | {
            str(path) for folder in ("benchmarks", "campaign") for path in (ROOT / "tests" / folder).rglob("*.cpp")}
        self.assertEqual(sorted(str(path) for path in sources if str(path) not in alone.keys() | programs), [])
        self.assertEqual([file for file, command in alone.items() if "cmake_pch" in command], [])

    def test_a_file_that_leans_on_a_precompiled_or_neighbouring_include_fails_alone(self):
        entries = commands()
        alone = next(entry for entry in entries if "base_objects_alone.dir/" in entry["command"])
        batched = next(entry for entry in entries if "base_objects.dir/" in entry["command"] and "cmake_pch" in entry["command"])
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "planted.cpp"
            for header, use in LEANING:
                with self.subTest(header):
                    source.write_text(use)
                    passes, said = compiled(alone, source, folder)
                    self.assertFalse(passes, f"{header} unincluded passed alone")
                    self.assertIn(header.strip("<>"), said)
                    source.write_text(f"#include {header}\n{use}")
                    self.assertEqual(compiled(alone, source, folder), (True, ""))
            # The batches' own compile, with the precompiled headers, takes what they hold for granted.
            source.write_text(LEANING[0][1])
            self.assertEqual(compiled(batched, source, folder), (True, ""))


if __name__ == "__main__":
    unittest.main()
