#!/usr/bin/env python3
"""Runs a command on a virtual display of its own. Usage: virtual_display.py COMMAND...

The X server picks a free display number itself and says which once it takes connections, so checks that start at the
same time, in this checkout or another, never share a display or race for one."""

import os
import select
import subprocess
import sys
import tempfile
from contextlib import contextmanager

SECONDS_TO_START = 30


@contextmanager
def virtual_display(seconds=SECONDS_TO_START):
    """Yields the display's name, such as ":3", and stops its server afterwards."""
    read, write = os.pipe()
    with tempfile.TemporaryFile("w+") as log:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset", "-screen", "0",
                                   "1920x1080x24"], pass_fds=(write,), stdout=log, stderr=log)
        os.close(write)
        try:
            number = os.read(read, 16).decode().strip() if select.select([read], [], [], seconds)[0] else ""
            if not number:
                log.seek(0)
                sys.exit(f"the virtual display did not start within {seconds} s: {log.read()[-2000:]}")
            yield f":{number}"
        finally:
            os.close(read)
            server.terminate()
            server.wait()


def main(command):
    with virtual_display() as display:
        environment = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
        return subprocess.run(command, env=environment | {"DISPLAY": display}, check=False).returncode


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
