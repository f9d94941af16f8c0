#!/usr/bin/env python3
"""Measures the game against its budgets. Usage: measure.py BUILD_FOLDER [window|screens|battles|benchmarks|network|edit|compile]...

Without names it measures all but the last two, in about ten minutes. The machine should be otherwise idle; where
it is not, BUSY=1 makes screens and battles count the processor time of the game's own thread.
"""

import functools
import json
import os
import queue
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from collections import defaultdict
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests/playtests"
LOBBY, BATTLE = "Outgame", "Ingame"
BATTLES, COMPARED_LOBBIES = 100, 5
WAY_TO_BATTLE = ["OnDungeonButtonClicked", "OnStageItemClicked", "OnStartButtonClicked", "OnBattleStartButtonClicked"]


@dataclass
class Row:
    what: str
    value: float
    unit: str
    limit: float | None = None
    is_least: bool = False

    def misses(self):
        return self.limit is not None and (self.value < self.limit if self.is_least else self.value > self.limit)

    def __str__(self):
        limit = "" if self.limit is None else f"{'at least' if self.is_least else 'at most'} {self.limit:g}"
        return f"{self.what:<72}{self.value:>8.2f} {self.unit:<4}{limit}{'  MISSED' if self.misses() else ''}"


def run(*command, **options):
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE, text=True, **options).stdout


def percentile(values, share):
    return sorted(values)[int(len(values) * share)]


def play(build, folder, lines, *options):
    script = folder / "script.play"
    script.write_text("\n".join(lines))
    run(build / "playtest", script, *options)


def timed_frames(build, folder, lines):
    play(build, folder, lines, "--timings", folder / "frames")
    frames = [json.loads(line) for line in (folder / "frames").read_text().splitlines()]
    if os.environ.get("BUSY"):
        return [frame | {"logic": frame["logic_cpu"], "raster": frame["raster_cpu"]} for frame in frames]
    return frames


def lobby_reloads(frames):
    return [now for before, now in zip(frames, frames[1:])
            if (before["scene"], now["scene"]) == (BATTLE, LOBBY) and now["frame"] > before["frame"]]


class WindowedGame:
    """The real program on the software renderer, followed through its log."""

    def __init__(self, build, data):
        self.started = time.monotonic()
        self.process = subprocess.Popen([build / "lanternkeeps", "--data-dir", data, "--renderer=software", "--verbose"],
                                        stderr=subprocess.PIPE, text=True, errors="replace")
        self.lines = queue.SimpleQueue()
        threading.Thread(target=lambda: [self.lines.put(line) for line in self.process.stderr], daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def logs(self, text, seconds):
        deadline = time.monotonic() + seconds
        try:
            while text not in self.lines.get(timeout=max(0, deadline - time.monotonic())):
                pass
        except queue.Empty:
            return False
        return True

    def expect(self, text):
        if not self.logs(text, 60):
            raise SystemExit(f"the game did not log '{text}'")

    def act(self, command, *arguments):
        window = run("xdotool", "search", "--name", "Lantern x Keeps").split()[0]
        run("xdotool", *command.format(window=window).split(), *arguments)

    def clear_lobby(self):
        """With nothing left to close, the back key asks about leaving."""
        time.sleep(2)
        for _ in range(20):
            self.act("mousemove --window {window} 5 400 key Escape")
            if self.logs("UIPopupAlert opens", 1):
                time.sleep(1)
                return self.act("key Escape sleep 2")
        raise SystemExit("the lobby's popups did not close")

    def status(self, key):
        text = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(text.split(key + ":")[1].split()[0]) / 1024

    def processor_seconds(self):
        """That of threads which have ended is not counted."""
        return sum(int(task.read_text().split()[0])
                   for task in Path(f"/proc/{self.process.pid}/task").glob("*/schedstat")) / 1e9

    def percent_of_core(self, seconds):
        before = self.processor_seconds()
        time.sleep(seconds)
        return (self.processor_seconds() - before) / seconds * 100


@contextmanager
def virtual_display():
    sys.path.insert(0, str(ROOT / "tests/window"))
    import virtual_display as display  # pylint: disable=import-outside-toplevel
    with display.virtual_display() as name:
        os.environ.update(DISPLAY=name, SDL_AUDIODRIVER="dummy")
        os.environ.pop("WAYLAND_DISPLAY", None)
        yield


def prepare_player(build, folder):
    """Saves a late account that has seen the dialogues on its way to a battle, and gives the points to click."""
    lines = ["account late", f"include {SCRIPTS}/common/lobby.play", f"tap {WAY_TO_BATTLE[0]}", "dismiss"]
    for handler in WAY_TO_BATTLE:
        lines += ["wait 1", f"dump {folder}/{handler}", f"tap {handler}"]
    play(build, folder, lines[:-1], "--data-dir", folder / "data", "--now", int(time.time()))
    for handler in WAY_TO_BATTLE:
        widgets = json.loads((folder / handler).read_text())
        x, y, width, height = next(w["rect"] for w in widgets if w.get("handler") == handler and "disabled" not in w)
        yield x + width // 2, y + height // 2


def window(build, folder):
    clicks = list(prepare_player(build, folder))
    with virtual_display():
        launches, work = [], []
        for _ in range(5):
            with WindowedGame(build, folder / "data") as game:
                game.expect("Lobby: fades in")
                launches.append(time.monotonic() - game.started)
                work.append(game.processor_seconds())
        yield Row("launch to lobby, before the fade (median of 5)", statistics.median(launches), "s", 0.5)
        yield Row("its processor time, all threads", statistics.median(work), "s")

        with WindowedGame(build, folder / "data") as game:
            game.expect("Lobby: fades in")
            game.clear_lobby()
            yield Row("idle lobby, of one core", game.percent_of_core(10), "%", 10)
            yield Row("peak resident memory, lobby", game.status("VmHWM"), "MiB", 120)
            game.act("windowunmap {window} sleep 1")
            yield Row("minimised, of one core", game.percent_of_core(5), "%", 1)
            game.act("windowmap {window} sleep 1")
            for x, y in clicks:
                game.act("mousemove --window {window}", x, y, "click", 1, "sleep", 1.5)
            game.expect(f"Scene: {BATTLE}")
            yield Row("battle, of one core", game.percent_of_core(12), "%", 45)
            yield Row("peak resident memory, battle", game.status("VmHWM"), "MiB", 120)


def screens(build, folder):
    """Each popup's worst opening counts, the first included."""
    frames = [frame for script in (ROOT / "tests/benchmarks/late_account.play", SCRIPTS / "every_screen.play")
              for frame in timed_frames(build, folder, [f"include {script}"])]
    openings = defaultdict(list)
    for before, frame in zip(frames, frames[1:]):
        # What the lobby opens as it loads is behind the fade, and part of the load.
        if frame["frame"] > 10 and frame["scene"] == before["scene"]:
            for popup in frame["opened"]:
                openings[popup].append(frame)

    def slowest(cost):
        return max((cost(frame), popup) for popup, opened in openings.items() for frame in opened)

    value, popup = slowest(lambda frame: frame["logic"])
    yield Row(f"opening the slowest of {len(openings)} popups ({popup})", value, "ms", 16)
    value, popup = slowest(lambda frame: frame["logic"] + frame["raster"])
    yield Row(f"the same up to its pixels ({popup})", value, "ms")
    yield Row("reloading the lobby, slowest", max(frame["logic"] for frame in lobby_reloads(frames)), "ms", 50)
    for scene, name in ((LOBBY, "lobby"), (BATTLE, "battle")):
        own = [frame for frame in frames if frame["scene"] == scene]
        yield Row(f"{name} frame up to its pixels, 99th percentile",
                  percentile([frame["logic"] + frame["raster"] for frame in own], 0.99), "ms")


def battles(build, folder):
    """Every tenth battle is fought to its end, and the others are given up after some seconds."""
    common = f"include {SCRIPTS}/common"
    lines = ["account late", "goods FE 5000", f"{common}/lobby.play", "wait 30", "tap OnDungeonButtonClicked", "back",
             "tap OnStageItemClicked", f"{common}/first_fight.play"]
    for number in range(1, COMPARED_LOBBIES + BATTLES):
        lines += ["tap continueButton", "tap_if exitButton", "dismiss", "tap OnDungeonButtonClicked",
                  "tap OnStageItemClicked", "tap OnStartButtonClicked", "tap OnBattleStartButtonClicked",
                  f"{common}/finish_battle.play" if number % 10 == 1 else f"{common}/give_up.play"]
    frames = timed_frames(build, folder, lines)
    for scene, name in ((LOBBY, "lobby"), (BATTLE, "battle")):
        # Frames that load a scene, open a popup or take in an answer are events with budgets of their own.
        costs = [frame["logic"] for before, frame in zip(frames, frames[1:])
                 if before["scene"] == frame["scene"] == scene and not frame["opened"] and not frame["serves"]]
        yield Row(f"{name} frame without rasterising, 99th percentile", percentile(costs, 0.99), "ms", 1)
    memory = [frame["memory"] for frame in lobby_reloads(frames)]
    # The picture cache breathes by some megabytes, so several lobbies are compared.
    growth = statistics.mean(memory[-COMPARED_LOBBIES:]) - statistics.mean(memory[:COMPARED_LOBBIES])
    yield Row(f"growth over {len(memory) - COMPARED_LOBBIES} battles", growth, "MiB", 5)


def results_of(report, prefix):
    return next(result for result in report["benchmarks"] if result["name"].startswith(prefix))


@functools.cache
def signatures(algorithm, cores):
    """What the first `cores` cores sign in a second, as openssl speed says."""
    said = run("openssl", "speed", "-seconds", 2, "-multi", cores, algorithm, stderr=subprocess.DEVNULL,
               preexec_fn=lambda: os.sched_setaffinity(0, range(cores)))
    return float(said.strip().splitlines()[-1].split()[-2])


def kept_answers(report):
    """One player's flood of new ids, a quiet spell's answers forgotten, and what an id costs."""
    for arg, what in ((0, "changes nothing"), (1, "changes the guild")):
        flood = results_of(report, f"LongIdFlood/{arg}/")
        yield Row(f"world's growth a minute, flood of new ids to a request that {what}",
                  flood["growth_mb_per_min"], "MB", 1)
        yield Row("an honest player beside it, with ids and without, 99th percentile",
                  max(flood["honest_id_p99_ms"], flood["honest_plain_p99_ms"]), "ms")
    quiet = results_of(report, "LongQuietSpell")
    yield Row("first request after 11 quiet minutes, 88 MB of answers to forget", quiet["first_ms"], "ms", 10)
    yield Row("the slowest of the 200 after the quiet spell", quiet["slowest_ms"], "ms")
    for arg, what in ((0, "changes nothing"), (1, "changes the player")):
        cost = results_of(report, f"LongRequestIdCost/{arg}/")
        yield Row(f"what an id adds to a request that {what}, median", cost["id_p50_ms"] - cost["plain_p50_ms"], "ms")


def benchmarks(build, _):
    report = json.loads(run(build / "benchmarks", "--benchmark_format=json", "--benchmark_filter=-Software"))
    results = {result["name"].split("/")[0]: result for result in report["benchmarks"]}
    yield Row("frame of 1,000 interface objects", results["InterfaceFrame"]["real_time"] / 1000, "ms", 0.5)
    yield Row("four against four with effects, 99th percentile", results["BattleFrame"]["p99_ms"], "ms", 1)
    yield Row("battle without drawing, times real time", results["BattleWithoutDrawing"]["times_real_time"], "x", 500, True)
    yield Row("request with its commit among 10,000 accounts, 99th percentile",
              results["LongDurableRequest"]["p99_ms"], "ms", 10)
    worlds = {result["name"].split("/")[1]: result for result in report["benchmarks"]
              if result["name"].startswith("LongCrowdedWorld/")}
    small, large = worlds["700"], worlds["100000"]
    yield Row("request among 100,000 accounts, 50 players asking 20/s, 99th percentile",
              large["50_paced_p99_ms"], "ms", 20)
    yield Row("requests a second among 100,000 accounts, in % of those among 700",
              100 * large["10_per_s"] / small["10_per_s"], "%", 90, True)
    kept = results_of(report, "HostedRequest/")
    yield Row("request on a kept connection, HTTP, median", kept["http_median_ms"], "ms")
    yield Row("the same over HTTPS, in times of HTTP", kept["https_median_ms"] / kept["http_median_ms"], "x", 1.5)
    # The server has the first half of the cores and the handshakes' clients the others; the goal is half of what
    # the server's cores sign with an RSA-2048 key. With an ECDSA key the signature is a small part of a handshake,
    # and the clients cannot keep the server's cores busy.
    for arg, key, limit in ((1, "RSA-2048", 50), (2, "ECDSA P-256", None)):
        fresh = results_of(report, f"LongFreshHandshakes/{arg}/")
        cores = int(fresh["server_cores"])
        yield Row(f"fresh TLS handshakes a second, {key}, the server on {cores} cores", fresh["handshakes_per_s"], "/s")
        yield Row("in % of the RSA-2048 signatures those cores make",
                  100 * fresh["handshakes_per_s"] / signatures("rsa2048", cores), "%", limit, True)
        yield Row("how busy the clients kept the server's cores", 100 * fresh["server_busy"], "%",
                  limit and 90, True)
        yield Row("the server's processor time a handshake", fresh["server_ms_each"], "ms")
        yield Row("OpenSSL's alone, in memory on one thread",
                  results_of(report, f"TlsHandshakeAlone/{arg}/")["server_ms_each"], "ms")
    stall = results_of(report, "LongStall")
    yield Row(f"copies of a request that a 5 s stall catches, 50 games, mean of {stall['caught']:.0f}",
              stall["copies_per_request"], "", 2)
    for arg, kind in ((0, "HTTP"), (1, "HTTPS")):
        yield Row(f"request during 500 new {kind} connections at once, 99th percentile",
                  results_of(report, f"LongBurst/{arg}/")["p99_ms"], "ms", 100)
    yield from kept_answers(report)
    # Recorded frames at 1280x720, drawn as the window keeps them; the shares of the window group come mostly from here.
    yield Row("compositor: still lobby", results["CompositorStillLobby"]["real_time"] / 1000, "ms")
    yield Row("compositor: idle lobby frame", results["CompositorIdleLobby"]["real_time"], "ms")
    yield Row("compositor: idle lobby frame after a frame's pause", results["CompositorIdleLobbyAfterAPause"]["real_time"], "ms")
    yield Row("compositor: battle frame", results["CompositorBattle"]["real_time"], "ms")


def clean_build(_, folder):
    def minutes(*command):
        started = time.monotonic()
        run(*command, cwd=ROOT, env=os.environ | {"CCACHE_DISABLE": "1"})
        return (time.monotonic() - started) / 60

    build = folder / "build"
    run("cmake", "--preset", "default", "-B", build, cwd=ROOT)
    make = ["cmake", "--build", build, "--parallel", os.cpu_count(), "--target"]
    game = minutes(*make, "lanternkeeps")
    yield Row("clean build of the game and its content", game, "min")
    yield Row("clean build of everything", game + minutes(*make, "all", "unit_tests"), "min", 6)
    yield Row("each file of a batch compiled alone, as ./check does", minutes(*make, "alone"), "min")
    yield Row("the tests of ./check", minutes(sys.executable, "-B", "tools/run_checks.py", build), "min", 5)


# Files whose edit is timed, each with the tests that a developer builds after it: a server function file, a lobby
# flow and a test of the lobby, from some of the longest batches.
EDITED = {"src/server/functions/dungeons.cpp": "server_tests", "src/lobby/guild_flow.cpp": "game_tests",
          "tests/lobby/guild_flow_test.cpp": "game_tests"}
EDITS = 3


def one_file_edit(build, _):
    """Rebuilds the programs and the tests after a new line in one file, a line that the compiler's cache has not seen;
    the file is put back afterwards."""
    for name, tests in EDITED.items():
        make = ["cmake", "--build", build, "--target", "all", tests]
        run(*make)
        path = ROOT / name
        text = path.read_text()
        seconds = []
        try:
            for _ in range(EDITS):
                edit = f"namespace {{\n[[maybe_unused]] constexpr int kEdited{time.time_ns()} = 0;\n}}\n"
                path.write_text(text + edit)
                started = time.monotonic()
                run(*make)
                seconds.append(time.monotonic() - started)
        finally:
            path.write_text(text)
        spread = f"{min(seconds):.2f} to {max(seconds):.2f} s"
        yield Row(f"an edit of {name}, then {tests}: median, {spread}", statistics.median(seconds), "s", 8)
    run(*make)


NETWORK_ROUNDS = 4


def network(build, folder):
    """A game that logs in and buys gold eight times through a proxy that loses answers (tests/faults/proxy.py), four
    times with each fault."""
    sys.path.insert(0, str(ROOT / "tests/faults"))
    import retries  # pylint: disable=import-outside-toplevel
    faults = ("none", "drop:purchaseItem", *retries.FAULTS)
    runs = defaultdict(list)
    for round_number in range(NETWORK_ROUNDS):
        for outcome in retries.run_all(build, folder / str(round_number), faults):
            runs[outcome.fault].append(outcome)
    clean = runs["none"]
    for purchases, what in ((False, "other request"), (True, "purchase request")):
        yield Row(f"{what} through the proxy, on a kept connection, median", 1000 * statistics.median(
            wait for outcome in clean for purchase, wait in outcome.waits if purchase == purchases), "ms")
    yield Row("purchase, from the tap to the thanks, median",
              1000 * statistics.median(seconds for outcome in clean for seconds in outcome.purchase_seconds), "ms")
    for fault in faults[1:]:
        outcomes = runs[fault]
        yield Row(f"{fault}: runs that logged in and bought {retries.PURCHASES} times, of {len(outcomes)}",
                  sum(outcome.completed() for outcome in outcomes), "", len(outcomes), True)
        yield Row(f"{fault}: purchases carried out, not reported as done",
                  sum(outcome.carried_out() - outcome.bought for outcome in outcomes), "", 0)
        yield Row(f"{fault}: runs whose game shows another balance",
                  sum(bool(outcome.server_balance) and outcome.game_balance != outcome.server_balance
                      for outcome in outcomes), "", 0)


GROUPS = {"window": window, "screens": screens, "battles": battles, "benchmarks": benchmarks, "network": network,
          "edit": one_file_edit, "compile": clean_build}


def main(build, names):
    missed = False
    for name in names or list(GROUPS)[:-2]:
        with tempfile.TemporaryDirectory(dir=build) as folder:
            for row in GROUPS[name](build, Path(folder)):
                print(row, flush=True)
                missed |= row.misses()
    return int(missed)


if __name__ == "__main__":
    if len(sys.argv) < 2 or not set(sys.argv[2:]) <= set(GROUPS):
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1]).resolve(), sys.argv[2:]))
