#!/usr/bin/env python3
"""Runs the checks on a finished build, in parallel. Usage: run_checks.py BUILD_FOLDER [WORD...]"""

import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SECONDS_ALLOWED = 900
SHARDS = 4
LINES_SHOWN = 80


@dataclass
class Check:
    name: str
    command: list
    environment: dict = field(default_factory=dict)


def playtest_options(script):
    """A line such as "# options: --language ko" gives the driver options; each such line is a run of its own."""
    return re.findall(r"^# options:(.*)", script.read_text(), re.M) or [""]


def all_checks(build):
    for script in sorted(Path("tests/playtests").glob("*.play")):
        for options in playtest_options(script):
            yield Check(f"playtest {script.stem}{options}", [build / "playtest", script, *shlex.split(options)])
    for program in sorted(build.glob("*_tests")):
        for shard in range(SHARDS):
            yield Check(f"{program.name} {shard + 1}/{SHARDS}", [program, "--gtest_brief=1"],
                        {"GTEST_TOTAL_SHARDS": str(SHARDS), "GTEST_SHARD_INDEX": str(shard)})
    sources = sorted(path for folder in ("src", "tests") for path in Path(folder).rglob("*") if path.suffix in (".h", ".cpp"))
    yield Check("format", ["clang-format", "--dry-run", "--Werror", *sources])
    yield Check("content", [sys.executable, "-B", "tools/check_content.py", build / "content"])
    yield Check("benchmarks", [build / "benchmarks", "--benchmark_min_time=0.02"])
    yield Check("window", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24", "bash",
                           "tests/window/start.sh", build / "lanternkeeps"])


def run(check):
    """Gives the numbers of tests that passed and failed, the output and the seconds it took."""
    started = time.monotonic()
    done = subprocess.run(["timeout", "--verbose", str(SECONDS_ALLOWED), *map(str, check.command)], check=False,
                          env=os.environ | check.environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    counted = re.search(r"^\[  PASSED  \] (\d+) test", done.stdout, re.M)
    passed = int(counted[1]) if counted else int(done.returncode == 0)
    failed = max(1, len(set(re.findall(r"^\[  FAILED  \] (\S+\.\S+)", done.stdout, re.M)))) if done.returncode else 0
    return passed, failed, done.stdout, time.monotonic() - started


def main(build, words):
    os.chdir(ROOT)
    checks = [check for check in all_checks(build) if not words or any(word in check.name for word in words)]
    passed = failed = 0
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        running = {pool.submit(run, check): check for check in checks}
        for future in as_completed(running):
            good, bad, output, seconds = future.result()
            passed, failed = passed + good, failed + bad
            print(f"{'FAIL' if bad else 'ok  '} {running[future].name} ({seconds:.1f} s)", flush=True)
            if bad:
                print(*(f"     {line}" for line in output.splitlines()[-LINES_SHOWN:]), sep="\n", flush=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), sys.argv[2:]))
