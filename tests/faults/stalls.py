#!/usr/bin/env python3
"""Idle, slow and crowding connections must not hold up an honest player, over HTTP or HTTPS.
Usage: stalls.py BUILD_FOLDER [IDLE_CONNECTIONS]"""

import json
import resource
import socket
import ssl
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack, suppress
from pathlib import Path

from hosted import make_certificate
from programs import Server, require

SECONDS_MEASURED = 2.0
SLOW_SHARE = 5  # one connection in this many trickles its header, a byte at a time
CROWD, CROWD_SECONDS = 50, 3.0
LONGEST_ANSWER = 1.0  # seconds; an answer on an idle machine takes some milliseconds


class Honest:
    """One player who asks for the news as fast as the answers come, on a new connection each time."""

    def __init__(self, port, context):
        self.port, self.context = port, context
        self.session = self.ask({"operation": "login", "body": {"Kind": "custom", "Key": "honest player"}})["Session"]

    def connect(self):
        connection = socket.create_connection(("127.0.0.1", self.port), timeout=15)
        return self.context.wrap_socket(connection, server_hostname="127.0.0.1") if self.context else connection

    def ask(self, request):
        body = json.dumps(request).encode()
        with self.connect() as connection:
            connection.sendall(b"POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                               b"Content-Length: %d\r\n\r\n%s" % (len(body), body))
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        head, _, payload = answer.partition(b"\r\n\r\n")
        require(head.startswith(b"HTTP/1.1 200"), f"the server answered {head[:80]!r}")
        return json.loads(payload)["data"]

    def measure(self):
        """The answers in SECONDS_MEASURED and the slowest of them."""
        answers, slowest, began = 0, 0.0, time.monotonic()
        while time.monotonic() - began < SECONDS_MEASURED:
            asked = time.monotonic()
            news = self.ask({"operation": "getNews", "session": self.session, "body": {"Count": 1}})
            require("News" in news, f"the news came without news: {news}")
            answers, slowest = answers + 1, max(slowest, time.monotonic() - asked)
        return answers, slowest


def open_idlers(stack, port, count, context):
    """Connections that send nothing, or a header a byte at a time; with TLS half of them finish the handshake."""
    stop, slow = threading.Event(), []
    for number in range(count):
        connection = stack.enter_context(socket.create_connection(("127.0.0.1", port), timeout=15))
        if context and number % 2:
            connection = stack.enter_context(context.wrap_socket(connection, server_hostname="127.0.0.1"))
        if number % SLOW_SHARE == 0:
            slow.append(connection)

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


def crowd_is_served(honest):
    """Many players at once: none of them is turned away at the door."""
    def player(_):
        served, began = 0, time.monotonic()
        while time.monotonic() - began < CROWD_SECONDS:
            honest.ask({"operation": "getNews", "session": honest.session, "body": {"Count": 1}})
            served += 1
        return served

    with ThreadPoolExecutor(CROWD) as pool:
        served = sum(pool.map(player, range(CROWD)))
    print(f"  {CROWD} players at once: {served} answers in {CROWD_SECONDS:g} s, none refused")


def check(build, folder, idle, secure):
    options, context = (), None
    if secure:
        certificate, key = make_certificate(folder)
        options = ("--cert", certificate, "--key", key)
        context = ssl.create_default_context(cafile=str(certificate))
    kind = "HTTPS" if secure else "HTTP"
    with Server(build, folder / kind, *options) as server:
        honest = Honest(server.port, context)
        alone, alone_slowest = honest.measure()
        with ExitStack() as idlers:
            open_idlers(idlers, server.port, idle, context)
            crowded, crowded_slowest = honest.measure()
        print(f"{kind}: {alone} answers in {SECONDS_MEASURED:g} s alone (slowest {alone_slowest * 1000:.0f} ms), "
              f"{crowded} beside {idle} idle or slow connections (slowest {crowded_slowest * 1000:.0f} ms)")
        require(crowded_slowest < LONGEST_ANSWER, f"{kind}: an answer took {crowded_slowest:.1f} s beside the idlers")
        require(crowded * 3 > alone, f"{kind}: the idlers cut the answers from {alone} to {crowded}")
        if not secure:
            crowd_is_served(honest)


def main(build, idle):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 4 * idle)), hard))
    with tempfile.TemporaryDirectory() as temporary:
        for secure in (False, True):
            check(build, Path(temporary), idle, secure)


if __name__ == "__main__":
    main(Path(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) > 2 else 1000)
