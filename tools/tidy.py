#!/usr/bin/env python3
"""Runs clang-tidy over src/, or over the given layers of it, after ./play or ./check has configured build/.

A layer is read as one unit, since most of the time goes into the headers that its files share. So file-local names
must differ within a layer."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
LAYERS = sorted(path.name for path in (ROOT / "src").iterdir())


def compiler_flags():
    """The build's include folders and definitions. Its other flags, like its precompiled headers, are GCC's."""
    commands = " ".join(entry["command"] for entry in json.loads((BUILD / "compile_commands.json").read_text()))
    flags = sorted(set(re.findall(r" (-I\S+|-isystem \S+|-D\S+)", commands)))
    return ["-std=c++20", *(word.replace('\\"', '"') for flag in flags for word in flag.split())]


def inclusion(source):
    """A unit can hold only one main function, so each program's gets another name."""
    line = f'#include "{source}"\n'
    return f"#define main {source.stem}\n{line}#undef main\n" if "\nint main(" in source.read_text() else line


def findings(layer, flags):
    unit = BUILD / "tidy" / f"{layer}.cpp"
    unit.parent.mkdir(exist_ok=True)
    unit.write_text("".join(map(inclusion, sorted((ROOT / "src" / layer).rglob("*.cpp")))))
    done = subprocess.run(["clang-tidy", "--quiet", unit, "--", *flags], check=False, capture_output=True, text=True)
    return (done.stdout or done.stderr) if done.returncode else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("layers", nargs="*", default=LAYERS)
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()
    if not shutil.which("clang-tidy"):
        return "Install the package clang-tidy first."
    if not set(options.layers) <= set(LAYERS):
        return f"The layers are {', '.join(LAYERS)}."
    flags = compiler_flags()
    failed = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        running = {pool.submit(findings, layer, flags): layer for layer in options.layers}
        for future in as_completed(running):
            found = future.result()
            print(f"{'FAIL' if found else 'ok  '} {running[future]}\n{found}", end="", flush=True)
            failed += bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
