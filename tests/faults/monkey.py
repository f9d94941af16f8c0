#!/usr/bin/env python3
"""Shares random actions among new, mid and late accounts, and reports the faults and what no run reached."""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PLAYTESTS = Path(__file__).resolve().parent.parent / "playtests"
FAILING_PERCENT = 10
ACCOUNTS = ("late", "mid", "new")
LANGUAGES = ("en", "ko", "ja", "zh_chs", "zh_cht")
SIZES = ("1280x720", "1024x768", "1280x720", "1680x720")
STORES = ("android", "ios", "android", "android-second", "android", "android", "ios")
DAYS = 29  # Runs begin on different days of the week and the month.
FIRST_DAY = 1798286400


def options_of(seed):
    return ["--seed", str(seed * 1000), "--language", LANGUAGES[seed % len(LANGUAGES)], "--size", SIZES[seed % len(SIZES)],
            "--store-build", STORES[seed % len(STORES)], "--now", str(FIRST_DAY + seed % DAYS * 90000)]


def beginning_of(seed):
    """Every other run takes over in the middle of a playtest, in a state that chance alone would seldom reach."""
    if seed % 2:
        account = ACCOUNTS[seed % len(ACCOUNTS)]
        return account, f"account {account}", options_of(seed)
    scripts = [script for script in sorted(PLAYTESTS.glob("*.play")) if re.search("^account", script.read_text(), re.M)]
    random.Random(0).shuffle(scripts)
    script = scripts[seed // 2 % len(scripts)]
    lines = script.read_text().replace("include ", f"include {PLAYTESTS}/").splitlines()
    count = random.Random(seed).randint(len(lines) // 2, len(lines))
    own_options = re.findall("^# options:(.*)", script.read_text(), re.M) or [""]
    return f"{script.name}:{count}", "\n".join(lines[:count]), own_options[0].split()


def play(build, seed, actions):
    name, beginning, options = beginning_of(seed)
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / f"monkey_{seed}.play"
        script.write_text(f"{beginning}\nmonkey {actions} {FAILING_PERCENT} {seed}\n")
        done = subprocess.run([build / "playtest", script, "--tamper", *options], capture_output=True, text=True,
                              errors="replace", check=False)
    print(f"seed {seed}, {name}: {'FAILED' if done.returncode else done.stdout.splitlines()[0]}", flush=True)
    if done.returncode:
        print(*(line for line in done.stderr.splitlines() if not re.match(r"[\d:.]+ (warning|error) ", line)),
              f"exit code {done.returncode}", sep="\n", flush=True)
    return done


def report(outputs):
    played = [re.match(r"(\d+) actions, (\d+) battles, (\d+)", output).groups() for output in outputs]
    print("{} actions, {} battles, {} of them to the end".format(*(sum(map(int, column)) for column in zip(*played))))
    for kind in ("popups", "requests"):
        lines = [re.search(rf"of (\d+) {kind}, not \w+:(.*)", output) for output in outputs]
        missed = sorted(set.intersection(*(set(line[2].split()) for line in lines)))
        print(f"{int(lines[0][1]) - len(missed)} of {lines[0][1]} {kind} reached; not:", *missed)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("runs", type=int)
    parser.add_argument("actions", type=int, help="of each run")
    parser.add_argument("--seed", type=int, default=1, help="of the first run; a seed repeats its run exactly")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    given = parser.parse_args()
    with ThreadPoolExecutor(given.jobs) as pool:
        runs = list(pool.map(lambda seed: play(given.build, seed, given.actions), range(given.seed, given.seed + given.runs)))
    if outputs := [run.stdout for run in runs if run.stdout]:
        report(outputs)
    return any(run.returncode for run in runs)


if __name__ == "__main__":
    sys.exit(main())
