"""The built programs as child processes, for the checks that need several of them or end them by force."""

import json
import os
import shutil
import subprocess
import time
from pathlib import Path

COMMON = Path(__file__).resolve().parent.parent / "playtests" / "common"
NO_DISPLAY = os.environ | {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}


def require(holds, otherwise):
    if not holds:
        raise AssertionError(otherwise)


class Program:
    """Writes its error stream to `log`, and is killed at the end of a `with` block."""

    def __init__(self, command, log, environment=None):
        self.log_file = Path(log)
        with self.log_file.open("w") as errors:
            self.process = subprocess.Popen([str(word) for word in command], env=environment, text=True, bufsize=1,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors)

    def log(self):
        return self.log_file.read_text(errors="replace")

    def kill(self):
        self.process.kill()
        return self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()


class Game(Program):
    """A playtest that takes its commands one by one."""

    class Ended(Exception):
        pass

    def __init__(self, build, folder, *options, environment=None):
        self.folder = Path(folder)
        super().__init__([build / "playtest", "-", "--data-dir", folder, *options], f"{folder}.log", environment)

    def can(self, command):
        try:
            os.write(self.process.stdin.fileno(), f"{command}\n".encode())
            answer = self.process.stdout.readline()
        except BrokenPipeError:
            answer = ""
        if not answer:
            raise Game.Ended(f"the game ended at '{command}':\n{self.log()[-3000:]}")
        return answer == "ok\n"

    def do(self, *commands):
        for command in commands:
            if not self.can(command.replace("include ", f"include {COMMON}/")):
                raise AssertionError(f"{self.folder.name}: '{command}' failed:\n{self.log()[-3000:]}")

    def state(self):
        self.do(f"state {self.folder}.json")
        return json.loads(Path(f"{self.folder}.json").read_text())

    def quit(self):
        self.process.stdin.close()
        require(self.process.wait() == 0, f"the game did not close cleanly:\n{self.log()[-3000:]}")


class Server(Program):
    def __init__(self, build, folder, *options, port=0):
        super().__init__([build / "lanternkeeps-server", "--data-dir", folder, "--listen", f"127.0.0.1:{port}", *options],
                         f"{folder}-server.log")
        greeting = self.process.stdout.readline()
        require(greeting, f"the server did not start:\n{self.log()}")
        self.url = greeting.split()[-1]
        self.port = int(self.url.rsplit(":", 1)[1])


def prepare_guest(build, world, stage, device=None):
    """Makes an account in the world's folder. With `device`, what identifies its player moves to that folder."""
    with Game(build, world, "--now", int(time.time())) as game:
        game.do(f"account {stage}", "include lobby.play")
        game.quit()
    if device:
        device.mkdir()
        for name in ("install-id", "install-id-copy", "preferences.json"):
            shutil.move(world / name, device)
