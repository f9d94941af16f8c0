#!/usr/bin/env python3
"""Idle, slow, crowding and newly shaking connections must not hold up an honest player, over HTTP or HTTPS.
Usage: stalls.py BUILD_FOLDER [IDLE_CONNECTIONS]"""

import http.client
import json
import multiprocessing
import queue
import resource
import socket
import ssl
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack, closing, suppress
from pathlib import Path

from hosted import make_certificate
from programs import Server, require

SECONDS_MEASURED = 2.0
SLOW_SHARE = 5  # one connection in this many trickles its header, a byte at a time
CROWD, CROWD_SECONDS = 50, 3.0
LONGEST_ANSWER = 1.0  # seconds; an answer on an idle machine takes some milliseconds
BURST, BURST_PROCESSES, BURST_LONGEST_ANSWER = 500, 10, 0.1
IDLE_LIMIT = 10  # seconds the server waits for the next request on a kept connection
REUSE_LIMIT = 5  # seconds after which the game no longer sends on a kept connection, as the server may drop it
OPENERS = 50  # threads that open the idle connections, so that a busy machine has them all open before the measuring


class Player:
    """Asks as the game does, on one kept connection, or on a new one for a request when asked to. Like the game, it
    leaves a kept connection that has been idle for a while, which the server may have hung up on by then."""

    def __init__(self, port, context, key="honest player", session=None):
        self.port, self.context, self.connection, self.name = port, context, None, key
        self.last_answer = time.monotonic()
        self.session = session or self.ask({"operation": "login", "body": {"Kind": "custom", "Key": key}})["Session"]

    def connect(self):
        if self.context:
            return http.client.HTTPSConnection("127.0.0.1", self.port, timeout=15, context=self.context)
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=15)

    def ask(self, request, fresh=False):
        if fresh:
            with closing(self.connect()) as connection:
                return self.answer_or_say(connection, request, "a new connection")
        if self.connection and time.monotonic() - self.last_answer > REUSE_LIMIT:
            self.close()
        idle = time.monotonic() - self.last_answer
        kind = f"its connection, kept for {idle:.1f} s since the answer before" if self.connection else "a new connection"
        if not self.connection:
            self.connection = self.connect()
        answer = self.answer_or_say(self.connection, request, kind)
        self.last_answer = time.monotonic()
        return answer

    def answer_or_say(self, connection, request, kind):
        """The answer; a failure names the request and the connection that it waited on."""
        asked = time.monotonic()
        try:
            return self.answer(connection, request)
        except (OSError, http.client.HTTPException) as error:
            raise AssertionError(f"{self.name} asked for {request['operation']} on {kind}, and after "
                                 f"{time.monotonic() - asked:.1f} s heard {error!r} instead of an answer") from error

    @staticmethod
    def answer(connection, request):
        connection.request("POST", "/api", json.dumps(request), {"Content-Type": "application/json"})
        answer = connection.getresponse()
        payload = answer.read()
        require(answer.status == 200, f"the server answered {answer.status} {payload[:80]!r}")
        return json.loads(payload)["data"]

    def news(self):
        news = self.ask({"operation": "getNews", "session": self.session, "body": {"Count": 1}})
        require("News" in news, f"the news came without news: {news}")

    def close(self):
        if self.connection:
            self.connection.close()
            self.connection = None

    def measure(self, until):
        """The seconds of each answer until the event is set."""
        seconds = []
        while not until.is_set():
            asked = time.monotonic()
            self.news()
            seconds.append(time.monotonic() - asked)
        return seconds

    def measure_for(self, duration):
        """The answers in so many seconds and the slowest of them."""
        stop = threading.Event()
        timer = threading.Timer(duration, stop.set)
        timer.start()
        seconds = self.measure(stop)
        return len(seconds), max(seconds)


def open_idlers(stack, port, count, context):
    """Connections that send nothing, or a header a byte at a time; with TLS half of them finish the handshake. They
    open at once, since the server hangs up on each of them IDLE_LIMIT seconds after it came."""
    def open_one(number):
        try:
            connection = socket.create_connection(("127.0.0.1", port), timeout=15)
            return context.wrap_socket(connection, server_hostname="127.0.0.1") if context and number % 2 else connection
        except OSError as error:
            raise AssertionError(f"idle connection {number} of {count} could not be opened: {error!r}") from error

    began = time.monotonic()
    with ThreadPoolExecutor(OPENERS) as pool:
        connections = list(pool.map(open_one, range(count)))
    for connection in connections:
        stack.enter_context(connection)
    took = time.monotonic() - began
    require(took + SECONDS_MEASURED < IDLE_LIMIT, f"opening {count} idle connections took {took:.1f} s, so the "
            f"server would hang up on the first of them before {SECONDS_MEASURED:g} s of measuring were over")
    stop, slow = threading.Event(), connections[::SLOW_SHARE]

    def trickle():
        header = b"POST /api HTTP/1.1\r\nContent-Length: 2\r\n" + b"X: " + b"a" * 1000
        for byte in header:
            if stop.wait(0.5):
                return
            for connection in slow:
                with suppress(OSError):
                    connection.send(bytes([byte]))

    trickler = threading.Thread(target=trickle)
    trickler.start()
    stack.callback(trickler.join)
    stack.callback(stop.set)


def crowd_is_served(port, honest):
    """Many players at once, each on a new connection for every request: none of them is turned away at the door."""
    def player(_):
        served, began = 0, time.monotonic()
        while time.monotonic() - began < CROWD_SECONDS:
            honest.ask({"operation": "getNews", "session": honest.session, "body": {"Count": 1}}, fresh=True)
            served += 1
        return served

    with ThreadPoolExecutor(CROWD) as pool:
        served = sum(pool.map(player, range(CROWD)))
    print(f"  {CROWD} players at once: {served} answers in {CROWD_SECONDS:g} s, none refused")


def join_in_burst(port, certificate, session, count, opened, release):
    """Opens connections at once that each ask for the news, and keeps them open until released; a process of its own.
    It hands on how many it opened, or what went wrong."""
    context = ssl.create_default_context(cafile=str(certificate))

    def join(number):
        player = Player(port, context, key=f"player {number} of the burst", session=session)
        player.news()
        return player

    try:
        with ThreadPoolExecutor(count) as pool:
            players = list(pool.map(join, range(count)))
    except AssertionError as error:
        opened.put(str(error))
        return
    opened.put(len(players))
    release.wait()
    for player in players:
        player.close()


def burst_is_borne(port, honest, certificate):
    """BURST TLS connections opened at once, each with a handshake of its own: the honest player, on its kept
    connection, hardly notices them."""
    session = Player(port, honest.context, "player of the burst").session
    opened, release = multiprocessing.Queue(), multiprocessing.Event()
    share = BURST // BURST_PROCESSES
    joiners = [multiprocessing.Process(target=join_in_burst, args=(port, certificate, session, share, opened, release))
               for _ in range(BURST_PROCESSES)]
    stop = threading.Event()
    with ThreadPoolExecutor(1) as pool:
        measured = pool.submit(honest.measure, stop)
        began = time.monotonic()
        for joiner in joiners:
            joiner.start()
        try:
            reports = [opened.get(timeout=120) for _ in joiners]
        except queue.Empty:
            reports = ["the burst's connections were not all answered within 120 s"]
        took = time.monotonic() - began
        stop.set()
        seconds = sorted(measured.result())
    release.set()
    for joiner in joiners:
        joiner.join()
    failures = [report for report in reports if isinstance(report, str)]
    require(not failures, f"in the burst, {failures[0] if failures else ''}")
    joined = sum(reports)
    slowest = seconds[int(len(seconds) * 0.99)]
    print(f"  {joined} new TLS connections at once in {took:.2f} s; meanwhile the honest player's "
          f"{len(seconds)} answers took {slowest * 1000:.0f} ms at the 99th percentile")
    require(joined == BURST, f"only {joined} of {BURST} connections were served")
    require(slowest < BURST_LONGEST_ANSWER, f"the honest player waited {slowest * 1000:.0f} ms during the burst")


def idle_kept_is_dropped(port, context):
    """A kept connection that sends nothing after its answer is hung up on, in the time a request has. Gives the
    seconds it was kept."""
    player = Player(port, context, "idle player")
    player.news()
    answered = time.monotonic()
    with suppress(OSError):
        player.connection.sock.settimeout(IDLE_LIMIT + 5)
        player.connection.sock.recv(1)
    dropped = time.monotonic() - answered
    player.close()
    return dropped


def check(build, folder, idle, secure):
    options, context, certificate = (), None, None
    if secure:
        certificate, key = make_certificate(folder)
        options = ("--cert", certificate, "--key", key)
        context = ssl.create_default_context(cafile=str(certificate))
    kind = "HTTPS" if secure else "HTTP"
    with Server(build, folder / kind, *options) as server, ThreadPoolExecutor(1) as idler:
        dropped = idler.submit(idle_kept_is_dropped, server.port, context)
        honest = Player(server.port, context)
        alone, alone_slowest = honest.measure_for(SECONDS_MEASURED)
        with ExitStack() as idlers:
            open_idlers(idlers, server.port, idle, context)
            crowded, crowded_slowest = honest.measure_for(SECONDS_MEASURED)
        print(f"{kind}: {alone} answers in {SECONDS_MEASURED:g} s alone (slowest {alone_slowest * 1000:.0f} ms), "
              f"{crowded} beside {idle} idle or slow connections (slowest {crowded_slowest * 1000:.0f} ms)")
        require(crowded_slowest < LONGEST_ANSWER, f"{kind}: an answer took {crowded_slowest:.1f} s beside the idlers")
        require(crowded * 3 > alone, f"{kind}: the idlers cut the answers from {alone} to {crowded}")
        if secure:
            burst_is_borne(server.port, honest, certificate)
        else:
            crowd_is_served(server.port, honest)
        honest.close()
        dropped = dropped.result()
        require(IDLE_LIMIT - 0.5 < dropped < IDLE_LIMIT + 2,
                f"{kind}: a kept connection idle after its answer was dropped after {dropped:.1f} s")
        print(f"  a kept connection left idle was dropped after {dropped:.1f} s")


def main(build, idle):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4 * idle)), hard))
    with tempfile.TemporaryDirectory() as temporary:
        for secure in (False, True):
            check(build, Path(temporary), idle, secure)


if __name__ == "__main__":
    main(Path(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) > 2 else 1000)
