#!/usr/bin/env python3
"""Games that reach their server through a proxy that loses answers still log in and buy, and are told the truth.
Usage: retries.py BUILD_FOLDER"""

import sqlite3
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from programs import Game, Server, prepare_guest, require
from proxy import FAULTS, Proxy

PURCHASES = 8
GOLD_BUNDLE = "bundle_gold_01"
GOLD_PER_PURCHASE, GEMS_PER_PURCHASE = 10_000, 60
SECONDS_FOR_AN_ANSWER = 10
# A purchase that the game could not confirm is settled once the server answers again, which may take longer.
SECONDS_TO_SETTLE = 60


@dataclass
class Outcome:
    fault: str
    purchases: int = PURCHASES
    logged_in: bool = False
    bought: int = 0  # the purchases the game said went through
    unsettled: int = 0  # those it first said it could not confirm yet
    failure: str = ""
    game_balance: tuple = ()
    server_balance: tuple = ()
    first_balance: tuple = ()
    purchase_seconds: list = field(default_factory=list)
    waits: list = field(default_factory=list)
    most_copies: int = 0
    connections: int = 0

    def completed(self):
        return self.logged_in and self.bought == self.purchases and not self.failure

    def carried_out(self):
        """The purchases that the server carried out, by its ledger."""
        if not self.server_balance:
            return 0
        return (self.server_balance[0] - self.first_balance[0]) // GOLD_PER_PURCHASE


def server_balance(world, player_id):
    with sqlite3.connect(f"file:{world / 'world.db'}?mode=ro", uri=True) as database:
        amounts = dict(database.execute("SELECT code, amount FROM balances WHERE account = ?", (player_id,)))
    return amounts.get("GD", 0), amounts.get("GE", 0)


def await_result(game):
    """The alert that ends a purchase, past a notice that it is not confirmed yet, which the outcome replaces: whether
    it went through, and whether there was such a notice."""
    ends = time.monotonic() + SECONDS_FOR_AN_ANSWER
    unsettled = False
    while time.monotonic() < ends:
        if game.can('expect UIPopupAlert "is yours"'):
            return True, unsettled
        if game.can('expect UIPopupAlert "not completed"') or game.can('expect UIPopupAlert "went wrong"'):
            return False, unsettled
        if not unsettled and game.can('expect UIPopupAlert "not confirmed yet"'):
            unsettled = True
            ends = time.monotonic() + SECONDS_TO_SETTLE
        # Lets the game run, which between commands it does not.
        game.do("wait 0.05")
    return False, unsettled


def play(build, world, device, url, fault, purchases=PURCHASES, environment=None):
    outcome = Outcome(fault, purchases)
    with Game(build, device, "--live", "--server", url, environment=environment) as game:
        try:
            game.do("include lobby.play")
            outcome.logged_in = True
            state = game.state()
            player_id = state["User"]["PlayerId"]
            outcome.first_balance = (state["Inventory"]["Gold"], state["Inventory"]["Gem"])
            game.do("tap bottomBar/OnShopButtonClicked", "tap OnTabButtonClicked[2]")
            for _ in range(purchases):
                game.do(f"tap {GOLD_BUNDLE}/purchaseButton", 'expect UIPopupAlert "10,000 Gold"')
                began = time.monotonic()
                game.do("tap OnAcceptButton")
                went_through, unsettled = await_result(game)
                outcome.purchase_seconds.append(time.monotonic() - began)
                outcome.unsettled += unsettled
                if not went_through:
                    outcome.failure = "a purchase was reported as not completed"
                    break
                outcome.bought += 1
                game.do("tap OnAcceptButton")
            state = game.state()
            outcome.game_balance = (state["Inventory"]["Gold"], state["Inventory"]["Gem"])
            outcome.server_balance = server_balance(world, player_id)
        except (AssertionError, Game.Ended) as error:
            outcome.failure = outcome.failure or str(error).splitlines()[0]
    return outcome


def run_all(build, folder, faults=("none", *FAULTS)):
    """Each fault with a game of its own, side by side, against one server. A fault named as "drop:purchaseItem"
    strikes only the requests that hold the words after the colon."""
    folder.mkdir(parents=True, exist_ok=True)
    world = folder / "world"
    devices = {fault: folder / fault.replace(":", "-") for fault in faults}
    for device in devices.values():
        prepare_guest(build, world, "mid", device)
    with Server(build, world) as server:
        proxies = {}
        for fault in faults:
            name, _, only = fault.partition(":")
            proxies[fault] = Proxy(server.port, name, only=only.encode() or None)
        with ThreadPoolExecutor(len(faults)) as pool:
            running = {fault: pool.submit(play, build, world, devices[fault], proxies[fault].url, fault)
                       for fault in faults}
            outcomes = [running[fault].result() for fault in faults]
        for outcome in outcomes:
            proxy = proxies[outcome.fault]
            outcome.waits, outcome.connections = proxy.waits, proxy.connections
            outcome.most_copies = max(proxy.forwarded.values(), default=0)
            proxy.__exit__()
    return outcomes


def check(outcome):
    name = outcome.fault
    require(outcome.logged_in, f"{name}: the game did not log in: {outcome.failure}")
    require(outcome.completed(),
            f"{name}: {outcome.bought} of {outcome.purchases} purchases went through: {outcome.failure}")
    gold, gems = outcome.first_balance
    bought = (gold + outcome.purchases * GOLD_PER_PURCHASE, gems - outcome.purchases * GEMS_PER_PURCHASE)
    require(outcome.server_balance == bought,
            f"{name}: the server holds {outcome.server_balance}, not each purchase once {bought}")
    require(outcome.game_balance == outcome.server_balance,
            f"{name}: the game shows {outcome.game_balance}, the server holds {outcome.server_balance}")
    if name in ("drop", "reset"):
        require(outcome.most_copies == 2, f"{name}: no request reached the server twice, so nothing was tested")
    print(f"{name}: {outcome.bought} purchases, {outcome.unsettled} of them first unconfirmed, the slowest in "
          f"{max(outcome.purchase_seconds):.2f} s" + (f", {outcome.connections} connections" if outcome.connections else ""))


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        for result in run_all(Path(sys.argv[1]), Path(temporary)):
            check(result)
