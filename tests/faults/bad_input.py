#!/usr/bin/env python3
"""Starts the game and the server on what they must refuse or survive. Usage: bad_input.py BUILD_FOLDER"""

import socket
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing, suppress
from pathlib import Path

from programs import NO_DISPLAY, Game, Server, prepare_guest, require


def refused(reason, *command):
    done = subprocess.run(command, env=NO_DISPLAY, capture_output=True, text=True, timeout=120, check=False)
    said = done.stdout + done.stderr
    require(done.returncode > 0 and reason in said and said.count("\n") == 1,
            f"{command} must fail with '{reason}' in one line; it gave {done.returncode} and said:\n{said}")


def both_refuse(build, folder, reason):
    before = (folder / "world.db").read_bytes()
    refused(reason, build / "lanternkeeps", "--data-dir", folder)
    refused(reason, build / "lanternkeeps-server", "--data-dir", folder, "--listen", "127.0.0.1:0")
    require((folder / "world.db").read_bytes() == before, f"'{reason}' changed the saved game")


def endless_header_is_cut_off(port):
    with socket.create_connection(("127.0.0.1", port)) as connection, suppress(ConnectionError):
        connection.sendall(b"POST /api HTTP/1.1\r\nEndless: " + b"a" * (32 << 20))
        require(False, "the server read a header of 32 MiB")


def install_id_survives(build, folder):
    """A damaged or lost copy of the install id is made from the other; with both gone the guest is not replaced."""
    first, copy = folder / "install-id", folder / "install-id-copy"
    sound, sound_copy = first.read_bytes(), copy.read_bytes()
    for damaged in (first, copy):
        damaged.write_bytes(sound[:5] + (b"0" if sound[5:6] != b"0" else b"1") + sound[6:])
        (folder / "preferences.json.Ab12Cd").write_bytes(b"half")
        with Game(build, folder) as player:
            player.do("include lobby.play", "expect nickNameText Wayfarer")
            player.quit()
        require(first.read_bytes() == sound, f"{damaged.name} was not mended")
        require(not (folder / "preferences.json.Ab12Cd").exists(), "an unfinished write was left behind")
    first.unlink()
    copy.write_bytes(b"")
    refused("cannot be found", build / "lanternkeeps", "--data-dir", folder)
    require(not first.exists(), "a new guest was made in the place of the lost one")
    first.write_bytes(sound)
    copy.write_bytes(sound_copy)


def account_outlives_its_preferences(build, folder, sign_in, arrived):
    """The options are lost, but the account is not, and the first screen says so: signing in as before finds it."""
    def account(player):
        state = player.state()
        kept = ("Gold", "Gem", "SmallExpPotion", "NormalExpPotion", "BigExpPotion", "OwnedIngredientInfo",
                "OwnedMemoryPieceInfo")
        return state["User"]["PlayerId"], {key: state["Inventory"].get(key) for key in kept}

    with Game(build, folder) as player:
        player.do("until UIViewOutgameMain", arrived)
        before = account(player)
        player.quit()
    (folder / "preferences.json").write_bytes(b'{"is_agree\xff')
    with Game(build, folder) as player:
        player.do("until UIPopupAlert", 'expect UIPopupAlert "Your account is kept"', "tap OnAcceptButton",
                  "tap OnCheckBoxClicked", "tap OnOkButtonClicked", f"tap {sign_in}", *["tap OnNextButtonClicked"] * 3,
                  arrived)
        require("set aside" in player.log(), "damaged preferences gave no warning")
        after = account(player)
        player.quit()
    require(after == before, f"after damaged preferences, {sign_in} found {after}, not {before}")


def main(build, folder):
    game, server, saved = build / "lanternkeeps", build / "lanternkeeps-server", folder / "world.db"
    prepare_guest(build, folder, "mid")
    for address in ("example.org", "ftp://example.org", "http://", "http://example.org:port", "http://a:99999999999"):
        refused("server address", game, "--data-dir", folder, "--server", address)
    refused("--nonsense", server, "--nonsense")
    refused("--listen", server, "--data-dir", folder, "--listen", "nowhere")
    refused("data folder", server, "--data-dir", "/dev/null/world")
    for page in ("file:///etc/passwd", "https://good.example@evil.example/", "https://world.example/\x01",
                 "https://world.example/\x1b[2J", "https://world.example/\u202e", "https://world.example/" + "a" * 2000):
        refused("--privacy-page", server, "--data-dir", folder, "--privacy-page", page)
    refused("--key", server, "--data-dir", folder, "--cert", saved)
    refused("certificate", server, "--data-dir", folder, "--cert", saved, "--key", saved)
    with Server(build, folder) as serving:
        endless_header_is_cut_off(serving.port)
        both_refuse(build, folder, "already using")

    account_outlives_its_preferences(build, folder, "OnGuestButton", "include lobby.play")
    install_id_survives(build, folder)
    platform = folder.parent / "platform"
    with Game(build, platform) as player:
        player.do("tap OnCheckBoxClicked", "tap OnOkButtonClicked", "tap OnPlatformDefaultSocialButton",
                  *["tap OnNextButtonClicked"] * 3, "until UIPopupServerSelection")
        player.quit()
    account_outlives_its_preferences(build, platform, "OnPlatformDefaultSocialButton", "until UIPopupServerSelection")

    whole = saved.read_bytes()
    for damaged in (b"not a database" * 100, whole[:len(whole) // 2], whole[:8192] + bytes(8192) + whole[16384:], b""):
        saved.write_bytes(damaged)
        both_refuse(build, folder, "damaged")
    saved.write_bytes(whole)
    with closing(sqlite3.connect(saved)) as world:
        world.execute("PRAGMA user_version = 999")
    both_refuse(build, folder, "newer version")
    saved.write_bytes(whole)
    if subprocess.run(["chattr", "+i", saved], capture_output=True, check=False).returncode == 0:
        try:
            both_refuse(build, folder, "cannot be written")
        finally:
            subprocess.run(["chattr", "-i", saved], check=True)
    else:
        print("the world could not be made read-only here, so that case was not tried")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(temporary) / "data")
