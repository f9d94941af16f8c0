#!/usr/bin/env python3
"""The build's compile of each batched file alone: it takes every file of a batch but the first, and a file that leans
on an include of the file before it fails there and leaves no object behind. Usage: alone_check_test.py BUILD_FOLDER"""

import json
import re
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build").resolve()
WRAPPER = ROOT / "cmake" / "syntax_only.sh"
LEANING = "std::regex Pattern() { return std::regex(\"a+\"); }\n"  # <regex> is in no precompiled header


def commands():
    return json.loads((BUILD / "compile_commands.json").read_text())


@unittest.skipUnless(any("/Unity/unity_" in entry["file"] for entry in commands()),
                     "a build without batches compiles every file alone anyway")
class AloneCheckTest(unittest.TestCase):
    def test_every_file_of_a_batch_but_the_first_is_compiled_alone(self):
        alone = {entry["file"] for entry in commands() if "_alone.dir/" in entry["command"]}
        batches = [entry["file"] for entry in commands() if "/Unity/unity_" in entry["file"]]
        for batch in batches:
            files = re.findall(r'^#include "(.+)"$', Path(batch).read_text(), re.M)
            self.assertEqual([file for file in files[1:] if file not in alone], [], batch)

    def test_a_file_that_leans_on_another_include_fails_alone(self):
        entry = next(entry for entry in commands() if "base_objects_alone.dir/" in entry["command"])
        with tempfile.TemporaryDirectory() as folder:
            for included, passes in (("", False), ("#include <regex>\n", True)):
                source, target = Path(folder) / "planted.cpp", Path(folder) / "planted.cpp.o"
                source.write_text(included + LEANING)
                target.unlink(missing_ok=True)
                command = shlex.split(entry["command"].replace(entry["file"], str(source)))
                command[command.index("-o") + 1] = str(target)
                done = subprocess.run(["sh", WRAPPER, *command], cwd=entry["directory"], capture_output=True, text=True)
                self.assertEqual(done.returncode == 0, passes, done.stderr[-2000:])
                self.assertEqual(target.exists(), passes)
                if not passes:
                    self.assertIn("regex", done.stderr)


if __name__ == "__main__":
    unittest.main()
