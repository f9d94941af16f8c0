#!/usr/bin/env python3
"""Two games meet on one server over HTTPS, which then falls silent, dies and returns. Usage: hosted.py BUILD_FOLDER"""

import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from programs import Game, Server, prepare_guest, require

SECONDS_TO_FAIL = 10
# How long an alert that is not coming is looked for, so that a late one is still timed and told apart from none.
SECONDS_TO_GIVE_UP = 30
MOST_REFRESHES = 40


def make_certificate(folder):
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key],
                   check=True, capture_output=True)
    return certificate, key


def on_screen(game):
    """What is shown, read without a command that may fail, as each failure leaves a screenshot and a line in the log."""
    screen = game.folder.with_name(f"{game.folder.name}-screen.json")
    game.do(f"dump {screen}")
    return json.loads(screen.read_text())


def say(game, words):
    game.do("tap OnGuildChatButtonClicked", "tap textField", f'type "{words}"', "tap sendButton",
            f'expect UIPopupGuildChat "{words}"', "tap UIPopupGuildChat/closeButton")


def hear(game, words):
    game.do("tap OnGuildChatButtonClicked", f'expect UIPopupGuildChat "{words}"', "tap UIPopupGuildChat/closeButton")


def meet_in_guild(ada, bram):
    ada.do("include guild.play", "tap homeTab", "tap OnCreateGuildButton", "tap textField", "type Wickery",
           "tap OnCreateButtonClicked", "expect myGuildNameText Wickery")
    say(ada, "Who goes there?")
    bram.do("include guild.play", "tap homeTab", "tap OnFindGuildButton", "tap textField",
            f"type {ada.state()['User']['PlayerId']}", "tap OnSearchButtonClicked", "tap joinButton",
            "expect myGuildNameText Wickery")
    hear(bram, "Who goes there?")
    say(bram, "등불지기, a friend")
    ada.do("tap homeTab", 'expect memberCountText "2 /"')
    hear(ada, "등불지기, a friend")
    for game in (ada, bram):
        game.do("dismiss")


def meet_in_arena(ada, bram):
    for game in (ada, bram):
        game.do("include open_arena.play", "expect myRatingText 1500")
    ada.do("dismiss")
    defender = ada.state()["User"]["PlayerId"]
    for _ in range(MOST_REFRESHES):
        offered = [opponent["PlayerId"] for opponent in bram.state()["Arena"]["ArenaOpponentList"]]
        if defender in offered:
            break
        bram.do("tap UIPopupArena/OnRefreshOpponentButtonClicked")
    require(defender in offered, "the other player was never offered as an opponent")
    bram.do(f"tap OnChallengebuttonClicked[{offered.index(defender)}]")
    # A live game keeps the wall clock, and in the last minutes of the day it asks before a battle whether to go on.
    if any(shown.get("text", "").startswith("The day is about to turn") for shown in on_screen(bram)):
        bram.do("tap UIPopupAlert/OnAcceptButton")
    bram.do("tap UIPopupDeploy/battleStartButton", "include fight_in_arena.play", "dismiss")
    ada.do("tap arenaButton", "tap UIPopupSelectArena/OnArenaButtonClicked", "until UIPopupArenaDefenseResult", "dismiss")
    changes = [game.state()["Arena"]["EloRating"] - 1500 for game in (ada, bram)]
    require(changes[0] == -changes[1] != 0, f"the battle moved the ratings by {changes}")


def pay_with_play_money(game):
    gems = game.state()["Inventory"]["Gem"]
    game.do("tap topBar/OnShopButtonClicked[1]", "tap bundle_gem_01/purchaseButton", "tap OnAcceptButtonClicked",
            "until UIPopupAlert", "dismiss", "restart", "include lobby.play")
    require(game.state()["Inventory"]["Gem"] == gems, "the server took a receipt of the stand-in store unasked")


def log_in_fails(build, folder, url, what, environment=None):
    with Game(build, folder, "--live", "--server", url, environment=environment) as game:
        game.do("tap OnCheckBoxClicked", "tap OnOkButtonClicked", "tap OnGuestButton", *["tap OnNextButtonClicked"] * 2)
        expect_alert(game, "tap OnNextButtonClicked", what)


def expect_alert(game, command, what):
    """Times the alert from the command to the first frame that shows it. The game is looked at between short runs
    rather than with `until`, which goes on to wait for every other request, such as a background one stuck behind the
    same silence, and would count that wait as the alert's."""
    began = time.monotonic()
    game.do(command)
    while not any(shown["class"] == "UIPopupAlert" for shown in on_screen(game)):
        if time.monotonic() - began > SECONDS_TO_GIVE_UP:
            raise AssertionError(f"{what}: no UIPopupAlert within {SECONDS_TO_GIVE_UP} s of '{command}':\n"
                                 f"{game.log()[-3000:]}")
        game.do("wait 0.1")
    seconds = time.monotonic() - began
    print(f"{what}: an alert after {seconds:.1f} s")
    require(seconds < SECONDS_TO_FAIL, f"{what}: the alert came late, after {seconds:.1f} s of '{command}'")


def fall_silent(server):
    """Stops the server and returns once each of its threads has stopped. The stop begins only when the thread that the
    signal is handed to next runs; on a busy machine the others may answer a request or two in the meantime."""
    server.process.send_signal(signal.SIGSTOP)
    threads = Path(f"/proc/{server.process.pid}/task")
    ends = time.monotonic() + SECONDS_TO_FAIL
    while any((thread / "stat").read_text().rsplit(")", 1)[1].split()[0] != "T" for thread in threads.iterdir()):
        require(time.monotonic() < ends, f"the server did not stop within {SECONDS_TO_FAIL} s")
        time.sleep(0.01)


def log_in_to_silence(build, folder):
    with socket.create_server(("127.0.0.1", 0)) as listener:
        log_in_fails(build, folder, f"http://127.0.0.1:{listener.getsockname()[1]}", "login, silent server")


def main(build, folder):
    world = folder / "world"
    for name in ("ada", "bram"):
        prepare_guest(build, world, "mid", folder / name)
    certificate, key = make_certificate(folder)
    trusting = os.environ | {"SSL_CERT_FILE": str(certificate)}
    secure = ("--cert", certificate, "--key", key)

    with Server(build, world, *secure) as server, \
            Game(build, folder / "ada", "--live", "--server", server.url, environment=trusting) as ada, \
            Game(build, folder / "bram", "--live", "--server", server.url, environment=trusting) as bram:
        meet_in_guild(ada, bram)
        meet_in_arena(ada, bram)
        pay_with_play_money(bram)
        log_in_fails(build, folder / "wary", server.url, "login, unknown certificate")

        fall_silent(server)
        expect_alert(ada, "tap guildButton", "lobby, silent server")
        server.kill()
        expect_alert(bram, "tap guildButton", "lobby, dead server")
        log_in_fails(build, folder / "late", server.url, "login, dead server", trusting)

        with Server(build, world, *secure, port=server.port):
            for game in (ada, bram):
                game.do("dismiss", "include guild.play", "tap homeTab")
                hear(game, "Who goes there?")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary, ThreadPoolExecutor() as meanwhile:
        silence = meanwhile.submit(log_in_to_silence, Path(sys.argv[1]), Path(temporary) / "unheard")
        main(Path(sys.argv[1]), Path(temporary))
        silence.result()
