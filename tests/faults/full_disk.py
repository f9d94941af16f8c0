#!/usr/bin/env python3
"""A world on a small disk of its own, with many answers past their time. A flood of players fills the disk; every kind
of request goes through again as soon as a few megabytes come back; and a server started on the full disk says that it
is full and leaves the world as it was. Usage: full_disk.py BUILD_FOLDER

The disk is a tmpfs, which takes root: without it the check runs in a namespace of its own where it is root."""

import errno
import hashlib
import http.client
import itertools
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager
from pathlib import Path

from programs import Server, require

DISK_MIB = 48
LEFT_FOR_THE_FLOOD_MIB = 6
GIVEN_BACK_MIB = 4
FLOODERS = 4
MOST_FLOOD_REQUESTS = 20_000
MOST_KEPT_ANSWERS = 64
OLD_ANSWERS, OLD_ANSWER = 2500, "a" * 10_000
DISK_FULL = "the world's disk is full"
numbers = itertools.count()  # whose next is safe from any thread, unlike a generator's


def new_id():
    return f"full-disk-{next(numbers)}"


class Player:
    """Signs in with its own key, as the game does, with an id on every request."""

    def __init__(self, port, key):
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        self.key = key
        self.login_id = new_id()
        self.login = self.log_in(self.login_id)
        self.session = self.login.get("data", {}).get("Session")

    def send(self, request):
        self.connection.request("POST", "/api", json.dumps(request), {"Content-Type": "application/json"})
        answer = self.connection.getresponse()
        payload = answer.read()
        require(answer.status == 200, f"the server answered {answer.status} {payload[:80]!r}")
        return json.loads(payload)

    def log_in(self, request_id):
        return self.send({"operation": "login", "body": {"Kind": "custom", "Key": self.key}, "requestId": request_id})

    def ask(self, operation, body=None, request_id=None):
        request = {"operation": operation, "session": self.session, "body": body or {}}
        if request_id:
            request["requestId"] = request_id
        return self.send(request)

    def call(self, function, arguments=None, request_id=None):
        return self.ask("function", {"FunctionName": function, "Arguments": arguments or {}}, request_id)


def stop_cleanly(server):
    server.process.terminate()
    require(server.process.wait(timeout=30) == 0, f"the server did not stop cleanly:\n{server.log()[-3000:]}")


def is_full(answer):
    return answer.get("error") == DISK_FULL and answer.get("refused") is False


@contextmanager
def small_disk(folder):
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK_MIB}m", "tmpfs", folder], check=True)
    try:
        yield folder
    finally:
        subprocess.run(["umount", "--lazy", folder], check=True)


def fill(disk):
    """Ballast in files of a megabyte until the disk takes no more. Gives their paths."""
    files = []
    for number in itertools.count():
        path = disk / f"ballast-{number}"
        files.append(path)
        try:
            with path.open("wb") as ballast:
                ballast.write(bytes(1024 * 1024))
        except OSError as error:
            require(error.errno == errno.ENOSPC, f"the ballast could not be written: {error}")
            return files


def room(disk):
    return os.statvfs(disk).f_bavail * os.statvfs(disk).f_frsize


def flood(port, stop):
    """New players, each signed in and set up, until the disk is full for them: the answers it gave."""
    answers = []
    for number in range(MOST_FLOOD_REQUESTS):
        if stop.is_set():
            break
        player = Player(port, f"newcomer {threading.get_ident()} {number}")
        answers.append(player.login)
        if player.session:
            answers.append(player.call("defaultPlayerSetting", request_id=new_id()))
        player.connection.close()
        if is_full(answers[-1]):
            stop.set()
    return answers


def leave_for_a_quiet_spell(world):
    """Answers of long ago, as a busy hour leaves them for a quiet one to forget. Written a part at a time, since the
    journal of all of them at once would not fit beside them."""
    long_ago = int(time.time()) - 3600
    with closing(sqlite3.connect(world / "world.db")) as database:
        for part in range(0, OLD_ANSWERS, 100):
            with database:
                database.executemany(
                    "INSERT INTO answers(id, owner, digest, account, kept, size, answer) VALUES(?, '', '', ?, ?, ?, ?)",
                    ((f"long ago {number}", f"gone {number // 50}", long_ago, len(OLD_ANSWER), OLD_ANSWER)
                     for number in range(part, part + 100)))
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)")


def give_back(port, ballast, what):
    """Frees a few megabytes, and then each kind of request must go through at its first try."""
    for path in ballast[:GIVEN_BACK_MIB]:
        path.unlink()
    del ballast[:GIVEN_BACK_MIB]
    regular = Player(port, "regular")
    kinds = {
        "a new player": lambda: Player(port, f"newcomer after {what}").call("defaultPlayerSetting", request_id=new_id()),
        "a login": lambda: regular.log_in(new_id()),
        "a repeated login": lambda: regular.log_in(regular.login_id),
        "a change": lambda: regular.ask("setLanguage", {"Language": "en"}, new_id()),
        "a function": lambda: regular.call("updatePlayerPower", {"power": 1}, new_id()),
        "a read": lambda: regular.ask("getInventory", request_id=new_id()),
    }
    for kind, request in kinds.items():
        answer = request()
        require("data" in answer and answer["data"].get("Answer", {}).get("error") is not True,
                f"after {what}, {kind} failed with {GIVEN_BACK_MIB} MiB given back: {answer}")
        regular.session = answer["data"].get("Session", regular.session)
    print(f"after {what}, {GIVEN_BACK_MIB} MiB given back let each kind of request through: {', '.join(kinds)}")


def floods_and_recovers(build, disk, world):
    with Server(build, world) as server:
        regular = Player(server.port, "regular")
        require("data" in regular.call("defaultPlayerSetting", request_id=new_id()), "the regular was not set up")
        ballast = fill(disk)
        for _ in range(LEFT_FOR_THE_FLOOD_MIB):
            ballast.pop().unlink()

        # One player's stream of new ids beside a crowd of newcomers: the first costs the disk nothing lasting.
        stop = threading.Event()
        with ThreadPoolExecutor(FLOODERS) as pool:
            floods = [pool.submit(flood, server.port, stop) for _ in range(FLOODERS)]
            while not stop.is_set():
                regular.ask("setLanguage", {"Language": "ko"}, new_id())
            answers = [answer for future in floods for answer in future.result()]
        require(any(map(is_full, answers)), "the disk never filled")
        print(f"the disk filled after {len(answers)} requests of newcomers, {room(disk) // 1024} KiB left")
        require("data" in regular.ask("getInventory"), "a read failed on the full disk")
        give_back(server.port, ballast, "a flood")
        stop_cleanly(server)
    return ballast


def recovers_after_a_quiet_spell(build, disk, world):
    """A quiet world whose disk something else fills, with many answers to forget once a request comes."""
    leave_for_a_quiet_spell(world)
    with Server(build, world) as server:
        ballast = fill(disk)
        give_back(server.port, ballast, "a quiet spell")
        stop_cleanly(server)
    return ballast


def starts_on_a_full_disk(build, disk, world):
    """The world was closed cleanly, so no journal is left beside it, and a reader would have to make one."""
    require(not (world / "world.db-wal").exists(), "the server left its journal behind")
    ballast = fill(disk)
    require(room(disk) < 64 * 1024, f"{room(disk)} bytes are still free")
    before = {path.name: hashlib.sha256(path.read_bytes()).hexdigest() for path in world.iterdir()}
    done = subprocess.run([build / "lanternkeeps-server", "--data-dir", world, "--listen", "127.0.0.1:0"],
                          capture_output=True, text=True, timeout=30, check=False)
    said = done.stderr.strip()
    require(done.returncode != 0, f"the server started on a full disk: {done.stdout}")
    require("is full" in said and "damaged" not in said, f"on a full disk the server said: {said}")
    after = {path.name: hashlib.sha256(path.read_bytes()).hexdigest() for path in world.iterdir()}
    require(after == before, f"the world's folder changed from {sorted(before)} to {sorted(after)}")
    print(f"started on a full disk, it said: {said}")
    for path in ballast:
        path.unlink()

    with Server(build, world) as server:
        require("data" in Player(server.port, "regular").ask("getInventory"), "the world did not serve once freed")
        stop_cleanly(server)


def check_world(world):
    with closing(sqlite3.connect(world / "world.db")) as database:
        require(database.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the world is damaged")
        most = database.execute("SELECT max(n) FROM (SELECT count(*) AS n FROM answers GROUP BY account)").fetchone()[0]
    require(most <= MOST_KEPT_ANSWERS, f"one account keeps {most} answers")


def main(build):
    if os.geteuid() != 0:
        os.execvp("unshare", ["unshare", "--map-root-user", "--mount", sys.executable, "-B", *sys.argv])
    with tempfile.TemporaryDirectory() as temporary, small_disk(temporary) as mounted:
        disk = Path(mounted)
        world = disk / "world"
        for step in (floods_and_recovers, recovers_after_a_quiet_spell):
            for path in step(build, disk, world):
                path.unlink()
        starts_on_a_full_disk(build, disk, world)
        check_world(world)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
