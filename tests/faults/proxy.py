"""A proxy on the loopback address between the game and its server, which loses answers as a poor network does.

Each fault strikes the first copy of every request, told by its id (or, for a request without one, by its bytes), and
lets any later copy through, so that a game that sends again gets its answer and one that does not is left without:
- "hangup" closes the game's connection when the request has arrived, and forwards nothing;
- "drop" forwards the request, takes the server's answer and then closes the game's connection without it;
- "reset" forwards the request and resets the game's connection partway through the answer;
- "close" lets everything through, but closes each connection 0 to 150 ms after every answer;
- "stall" calls `on_strike` before it forwards the request, and waits as long as the server does;
- "none" only forwards.
Given `only`, a fault strikes only the requests whose bytes hold it; given `lasting`, it strikes every copy that comes
within that many seconds of the first. "drop" calls `on_strike` once it has the answer, before it hangs up.
"""

import hashlib
import json
import random
import socket
import struct
import threading
import time

FAULTS = ("hangup", "drop", "reset", "close")
MOST_CLOSING_SECONDS = 0.15


class Closed(Exception):
    pass


def read_message(connection, pending):
    """One HTTP message with a Content-Length, and what came after it."""
    while b"\r\n\r\n" not in pending:
        pending += receive(connection)
    head, rest = pending.split(b"\r\n\r\n", 1)
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    while len(rest) < length:
        rest += receive(connection)
    return head + b"\r\n\r\n" + rest[:length], rest[length:]


def receive(connection):
    try:
        data = connection.recv(65536)
    except OSError as error:
        raise Closed() from error
    if not data:
        raise Closed()
    return data


def reset(connection):
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def key_of(message):
    body = message.split(b"\r\n\r\n", 1)[1]
    try:
        request_id = json.loads(body).get("requestId")
    except (ValueError, AttributeError):
        request_id = None
    return request_id or hashlib.sha256(body).hexdigest()


class Proxy:
    """Use in a `with` block. `forwarded` counts the copies of each request that reached the server, and `waits` holds
    for each copy that was answered whether it was a purchase, and the seconds from its arrival to its answer."""

    def __init__(self, server_port, fault, seed=1, only=None, lasting=0, on_strike=None):
        self.server_port, self.fault, self.only = server_port, fault, only
        self.lasting, self.on_strike = lasting, on_strike
        self.random = random.Random(seed)
        self.lock = threading.Lock()
        self.forwarded, self.first_seen, self.waits = {}, {}, []
        self.connections = 0
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.url = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        self.running = True
        threading.Thread(target=self.accept, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.running = False
        self.listener.close()

    def accept(self):
        while self.running:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            with self.lock:
                self.connections += 1
            threading.Thread(target=self.serve, args=(client,), daemon=True).start()

    def strikes(self, key):
        """Whether the fault strikes the copy that has just come: the first, or any within `lasting` seconds of it."""
        now = time.monotonic()
        with self.lock:
            first = self.first_seen.setdefault(key, now)
        return first == now or now < first + self.lasting

    def serve(self, client):
        upstream = None
        pending, answers = b"", b""
        try:
            # A server that is down leaves the game's connection closed, as it would find it without a proxy.
            upstream = socket.create_connection(("127.0.0.1", self.server_port))
            while True:
                request, pending = read_message(client, pending)
                arrived = time.monotonic()
                key = key_of(request)
                struck = (self.fault in ("hangup", "drop", "reset", "stall") and (self.only is None or self.only in request)
                          and self.strikes(key))
                if struck and self.fault == "hangup":
                    return
                if struck and self.fault == "stall":
                    self.on_strike()
                upstream.sendall(request)
                with self.lock:
                    self.forwarded[key] = self.forwarded.get(key, 0) + 1
                answer, answers = read_message(upstream, answers)
                if struck and self.fault == "drop":
                    if self.on_strike:
                        self.on_strike()
                    return
                if struck and self.fault == "reset":
                    client.sendall(answer[:len(answer) // 2])
                    reset(client)
                    return
                client.sendall(answer)
                with self.lock:
                    self.waits.append((b'"purchaseItem"' in request, time.monotonic() - arrived))
                if self.fault == "close":
                    time.sleep(self.random.uniform(0, MOST_CLOSING_SECONDS))
                    return
        except (Closed, OSError):
            pass
        finally:
            if upstream:
                upstream.close()
            try:
                client.close()
            except OSError:
                pass
