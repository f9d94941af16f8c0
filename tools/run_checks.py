#!/usr/bin/env python3
"""Runs the checks on a finished build, in parallel. Usage: run_checks.py BUILD_FOLDER [--long] [WORD...]
With --long, the build with the sanitizers must lie beside it, in BUILD_FOLDER-sanitize."""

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
LONG_SECONDS_ALLOWED = 4 * 3600
SHARDS = 4
LINES_SHOWN = 80


@dataclass
class Check:
    name: str
    command: list
    environment: dict = field(default_factory=dict)
    reports: bool = False  # Its output is shown even when it passes.


def playtest_options(script):
    """A line such as "# options: --language ko" gives the driver options; each such line is a run of its own."""
    return re.findall(r"^# options:(.*)", script.read_text(), re.M) or [""]


def fault_checks(build, sanitized, long):
    def script(name, *arguments):
        return Check(f"faults {name}", [sys.executable, "-B", f"tests/faults/{name}.py", *arguments], reports=long)

    yield script("monkey", sanitized, *((102, 1000) if long else (6, 300)))
    yield script("kills", build, 200 if long else 6)
    yield script("hosted", build)
    yield script("bad_input", build)
    yield script("forged", build)
    yield script("stalls", build)
    yield script("retries", build)
    yield script("full_disk", build)
    yield script("outages", build)
    yield script("forged_arguments", build)
    yield script("request_names")
    if long:
        yield Check("faults hostile", [sanitized / "server_tests", "--gtest_brief=1", "--gtest_filter=Hostile*"],
                    {"LANTERN_HOSTILE_ROUNDS": "1000"})


def all_checks(build, long):
    tested = build.with_name(f"{build.name}-sanitize") if long else build
    yield from fault_checks(build, tested, long)
    for script in sorted(Path("tests/playtests").glob("*.play")):
        for options in playtest_options(script):
            options += " --tamper" * long
            yield Check(f"playtest {script.stem}{options}", [tested / "playtest", script, *shlex.split(options)])
    for program in sorted(tested.glob("*_tests")):
        for shard in range(SHARDS):
            yield Check(f"{program.name} {shard + 1}/{SHARDS}", [program, "--gtest_brief=1"],
                        {"GTEST_TOTAL_SHARDS": str(SHARDS), "GTEST_SHARD_INDEX": str(shard)})
    sources = sorted(path for folder in ("src", "tests") for path in Path(folder).rglob("*") if path.suffix in (".h", ".cpp"))
    yield Check("format", ["clang-format", "--dry-run", "--Werror", *sources])
    yield Check("layers", [sys.executable, "-B", "tools/check_layers.py"])
    yield Check("layers planted", [sys.executable, "-B", "tests/tools/check_layers_test.py"])
    yield Check("alone planted", [sys.executable, "-B", "tests/tools/alone_check_test.py", build])
    yield Check("content", [sys.executable, "-B", "tools/check_content.py", build / "content"])
    yield Check("content check test", [sys.executable, "-B", "tests/content/content_check_test.py", build / "content"])
    yield Check("campaign", [build / "campaign", "--players", "1", "--days", "1", "--battles", "60"])
    yield Check("benchmarks", [build / "benchmarks", "--benchmark_min_time=0.02", "--benchmark_filter=-Long"])
    for name, arguments in (("window", ["tests/window/start.sh", build / "lanternkeeps"]),
                            ("window typing", ["tests/window/typing.sh", build])):
        yield Check(name, [sys.executable, "-B", "tests/window/virtual_display.py", "bash", *arguments])


def run(check, seconds_allowed):
    """Gives the numbers of tests that passed and failed, the output and the seconds it took."""
    started = time.monotonic()
    done = subprocess.run(["timeout", "--verbose", str(seconds_allowed), *map(str, check.command)], check=False,
                          env=os.environ | check.environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    counted = re.search(r"^\[  PASSED  \] (\d+) test", done.stdout, re.M)
    passed = int(counted[1]) if counted else int(done.returncode == 0)
    failed = max(1, len(set(re.findall(r"^\[  FAILED  \] (\S+\.\S+)", done.stdout, re.M)))) if done.returncode else 0
    return passed, failed, done.stdout, time.monotonic() - started


def main(build, words):
    os.chdir(ROOT)
    long = "--long" in words
    words = [word for word in words if word != "--long"]
    seconds_allowed = LONG_SECONDS_ALLOWED if long else SECONDS_ALLOWED
    checks = [check for check in all_checks(build, long) if not words or any(word in check.name for word in words)]
    passed = failed = 0
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        running = {pool.submit(run, check, seconds_allowed): check for check in checks}
        for future in as_completed(running):
            good, bad, output, seconds = future.result()
            passed, failed = passed + good, failed + bad
            print(f"{'FAIL' if bad else 'ok  '} {running[future].name} ({seconds:.1f} s)", flush=True)
            if bad or running[future].reports:
                print(*(f"     {line}" for line in output.splitlines()[-LINES_SHOWN:]), sep="\n", flush=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), sys.argv[2:]))
