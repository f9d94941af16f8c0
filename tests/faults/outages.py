#!/usr/bin/env python3
"""A game buys gold for gems while its server is killed and comes back, stalls, or has every answer lost for a while,
and through nginx, which holds the TLS and kept connections to the server, while the server's answer is lost behind
nginx or the server restarts behind it. Each purchase is carried out once, and the game says only what is true: it ends
showing what the server's ledger, read from its world file, holds. Usage: outages.py BUILD_FOLDER"""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from hosted import fall_silent, make_certificate
from programs import Program, Server, prepare_guest, require
from proxy import Proxy
from retries import check, play

PURCHASES = 2
SECONDS_TO_START = 10
# Longer than every try of one sending, so that the game cannot know how its purchase went.
SECONDS_OF_LOSS = 12

# The front proxy's part, as docs/backend.md shows it. The server is never marked as down, since it is the only one:
# while it restarts, each request is answered 502 at once, and the game sends it again.
NGINX_CONFIGURATION = """\
pid {folder}/nginx.pid;
error_log {folder}/error.log warn;
events {{ worker_connections 256; }}
http {{
  access_log off;
  client_body_temp_path {folder}/body;
  proxy_temp_path {folder}/proxy;
  upstream lanternkeeps {{
    server 127.0.0.1:{upstream} max_fails=0;
    keepalive 16;
  }}
  server {{
    listen 127.0.0.1:{port} ssl;
    ssl_certificate {certificate};
    ssl_certificate_key {key};
    location = /api {{
      proxy_pass http://lanternkeeps;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
      proxy_read_timeout 30s;
      client_max_body_size 64k;
    }}
  }}
}}
"""


class Hosted:
    """A server that can be killed and started again on its port, or stopped for a while."""

    def __init__(self, build, world):
        self.build, self.world = build, world
        self.server = Server(build, world)
        self.port = self.server.port
        self.returns = []

    def kill_for(self, seconds):
        self.server.kill()

        def start():
            self.server = Server(self.build, self.world, port=self.port)

        self.returns.append(threading.Timer(seconds, start))
        self.returns[-1].start()

    def stall_for(self, seconds):
        fall_silent(self.server)
        self.returns.append(threading.Timer(seconds, self.server.process.send_signal, (signal.SIGCONT,)))
        self.returns[-1].start()

    def close(self):
        for coming in self.returns:
            coming.join()
        self.server.kill()


def accepts(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


class Nginx(Program):
    def __init__(self, folder, upstream, certificate, key):
        folder.mkdir()
        # Its workers may run as another user, who must reach the folders for the bodies it keeps aside.
        for reached in (folder, *folder.parents[:2]):
            reached.chmod(0o755)
        with socket.create_server(("127.0.0.1", 0)) as probe:
            port = probe.getsockname()[1]
        configuration = folder / "nginx.conf"
        configuration.write_text(NGINX_CONFIGURATION.format(folder=folder, upstream=upstream, port=port,
                                                            certificate=certificate, key=key))
        super().__init__(["nginx", "-p", folder, "-c", configuration, "-g", "daemon off;"], folder / "stderr.log")
        self.url = f"https://127.0.0.1:{port}"
        ends = time.monotonic() + SECONDS_TO_START
        while not accepts(port):
            if time.monotonic() > ends or self.process.poll() is not None:
                raise AssertionError(f"nginx did not start:\n{self.log()}")
            time.sleep(0.05)

    def kill(self):
        # Asked to stop, its master ends its workers first; killed, it would leave them running after the check.
        self.process.terminate()
        try:
            return self.process.wait(SECONDS_TO_START)
        except subprocess.TimeoutExpired:
            return super().kill()


@dataclass
class Outage:
    name: str
    fault: str  # of the proxy in front of the server, which strikes every purchase
    strike: object = None  # what it does to the server then
    lasting: float = 0
    behind_nginx: bool = False
    unconfirmed: bool = False  # whether the game cannot have known the outcome in time


OUTAGES = (
    Outage("killed for 1.5 s", "drop", lambda hosted: hosted.kill_for(1.5)),
    Outage("killed for 4 s", "drop", lambda hosted: hosted.kill_for(4)),
    Outage("stalled for 9 s", "stall", lambda hosted: hosted.stall_for(9), unconfirmed=True),
    Outage("every answer lost", "drop", lasting=SECONDS_OF_LOSS, unconfirmed=True),
    Outage("nginx, the answer lost behind it", "drop", behind_nginx=True),
    Outage("nginx, a restart behind it", "drop", lambda hosted: hosted.kill_for(1.5), behind_nginx=True),
)


def buy_through(build, folder, outage):
    """The outcome, and the fewest copies of any purchase that reached the server."""
    world, device = folder / "world", folder / "device"
    folder.mkdir()
    prepare_guest(build, world, "mid", device)
    hosted = Hosted(build, world)
    nginx = None
    strike = outage.strike and (lambda: outage.strike(hosted))
    try:
        with Proxy(hosted.port, outage.fault, only=b'"purchaseItem"', lasting=outage.lasting,
                   on_strike=strike) as proxy:
            url, environment = proxy.url, None
            if outage.behind_nginx:
                certificate, key = make_certificate(folder)
                nginx = Nginx(folder / "nginx", proxy.url.rsplit(":", 1)[1], certificate, key)
                url, environment = nginx.url, os.environ | {"SSL_CERT_FILE": str(certificate)}
            outcome = play(build, world, device, url, outage.name, PURCHASES, environment)
            # The proxy keeps the first arrival of each purchase, and of nothing else.
            return outcome, min((proxy.forwarded.get(key, 0) for key in proxy.first_seen), default=0)
    finally:
        if nginx:
            nginx.kill()
        hosted.close()


def main(build, folder):
    with ThreadPoolExecutor(len(OUTAGES)) as pool:
        running = [pool.submit(buy_through, build, folder / str(number), outage)
                   for number, outage in enumerate(OUTAGES)]
        results = [future.result() for future in running]
    for outage, (outcome, fewest_copies) in zip(OUTAGES, results):
        check(outcome)
        require(fewest_copies >= 2, f"{outage.name}: a purchase reached the server only once, so nothing was tested")
        if outage.unconfirmed:
            require(outcome.unsettled == PURCHASES,
                    f"{outage.name}: {outcome.unsettled} of {PURCHASES} purchases were told as not confirmed yet, "
                    "which no game can know in time")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(temporary))
