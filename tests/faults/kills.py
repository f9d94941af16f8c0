#!/usr/bin/env python3
"""Kills the game at random moments: it must always start again, with every purchase that it was told had been made.
Usage: kills.py BUILD_FOLDER KILLS"""

import random
import secrets
import signal
import sqlite3
import sys
import tempfile
import threading
import time
from contextlib import closing, suppress
from pathlib import Path

from programs import NO_DISPLAY, Game, Program, prepare_guest, require

OPEN_SHOP = ("include lobby.play", "tap topBar/OnShopButtonClicked[0]")
BUY_GOLD = ("tap bundle_gold_01/purchaseButton", "tap OnAcceptButton", "tap OnAcceptButton")
ANSWERED = "ServerNetworkManager.PurchaseItem: bundle_gold_01"
ANY_ANSWER = "ServerNetworkManager."


class Ledger:
    """Follows one account from start to start. The purchase under way at a kill may have been made or not."""

    def __init__(self, game):
        before = self.balances(game)
        game.do(*BUY_GOLD)
        self.gems, self.gold = self.balances(game)
        self.price, self.goods = before[0] - self.gems, self.gold - before[1]
        self.answered = self.total_answered = self.total_unanswered = 0

    @staticmethod
    def balances(game):
        inventory = game.state()["Inventory"]
        return inventory["Gem"], inventory["Gold"]

    def audit(self, game):
        gems, gold = self.balances(game)
        made = (self.gems - gems) / self.price
        require(made in (self.answered, self.answered + 1), f"{self.answered} purchases were answered, {made} are kept")
        require(gold - self.gold == made * self.goods, f"{made} purchases were paid, for {gold - self.gold} gold")
        self.total_answered += self.answered
        self.total_unanswered += int(made) - self.answered
        self.gems, self.gold, self.answered = gems, gold, 0


def live_game(build, folder):
    return Game(build, folder, "--live", "--verbose")


def require_killed(program):
    require(program.kill() == -signal.SIGKILL, f"the game ended by itself:\n{program.log()[-3000:]}")
    require(" error " not in program.log(), f"the game logged an error:\n{program.log()[-3000:]}")


def kill_while_buying(build, folder, ledger):
    with live_game(build, folder) as game:
        game.do(*OPEN_SHOP)
        ledger.audit(game)
        threading.Timer(random.uniform(0, 0.5), game.process.kill).start()
        with suppress(Game.Ended):
            while True:
                game.do(*BUY_GOLD)
        require_killed(game)
        ledger.answered = game.log().count(ANSWERED)


def kill_while_starting(build, folder, seconds):
    """This is the windowed game, which logs in by itself. Without `seconds` it lives until its first answer."""
    command = [build / "lanternkeeps", "--data-dir", folder, "--verbose", "--size", "480x270"]
    began = time.monotonic()
    with Program(command, f"{folder}.log", NO_DISPLAY) as game:
        while not seconds and ANY_ANSWER not in game.log() and game.process.poll() is None:
            time.sleep(0.02)
        time.sleep(random.uniform(0, seconds or 0))
        require_killed(game)
    return time.monotonic() - began


def first_install(folder):
    """A guest who has consented, and whose world and account the next start makes. The very first start wrote the
    install id."""
    folder.mkdir()
    (folder / "preferences.json").write_text('{"is_agree_gdpr":1,"is_opening_seen":1,"option_login_mode":1}')
    (folder / "install-id").write_text(secrets.token_hex(16))
    return folder


def kill_first_starts(build, folder, kills):
    seconds = 1.3 * kill_while_starting(build, first_install(folder / "measured"), None)
    for number in range(kills):
        install = first_install(folder / f"install{number}")
        kill_while_starting(build, install, seconds)
        with live_game(build, install) as game:
            game.do("until UIPopupServerSelection 120", "tap OnStartButton", "until UIPopupDialogue", "dismiss",
                    'expect goldAmountText "5,000"', "expect characterPreviewList[3]")


def kill_returning_player(build, folder, start_kills, purchase_kills):
    prepare_guest(build, folder, "late")
    with closing(sqlite3.connect(folder / "world.db")) as world, world:
        world.execute("UPDATE balances SET amount = 900000 WHERE code = 'GE'")
    with live_game(build, folder) as game:
        game.do(*OPEN_SHOP)
        ledger = Ledger(game)
        game.quit()
    seconds = 1.3 * kill_while_starting(build, folder, None)

    moments = ["starting"] * start_kills + ["buying"] * purchase_kills
    for moment in random.sample(moments, len(moments)):
        if moment == "starting":
            kill_while_starting(build, folder, seconds)
        else:
            kill_while_buying(build, folder, ledger)
    with live_game(build, folder) as game:
        game.do(*OPEN_SHOP)
        ledger.audit(game)
    return ledger


def main(build, folder, kills):
    first, starting = max(1, kills // 10), max(1, kills // 5)
    buying = kills - first - starting
    kill_first_starts(build, folder, first)
    ledger = kill_returning_player(build, folder / "returning", starting, buying)
    print(f"{kills} kills: {first} in a first start, {starting} in a later one, {buying} while buying. All "
          f"{ledger.total_answered} answered purchases were kept, and {ledger.total_unanswered} unanswered ones whole.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(temporary), int(sys.argv[2]))
