#!/usr/bin/env python3
"""A hosted server takes no battle result, quest or ad on a lying client's word. Usage: forged.py BUILD_FOLDER"""

import json
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

from programs import Server, prepare_guest, require

MOST_DAMAGE = 2**31 - 1
# The three waves of a floor are staged and marched between for 6.5 s at the least, at the quickest speed: a clear
# after 4 s is too early for any team, and one after 8 s is in time for a strong team.
EARLY_CLEAR_SECONDS, HONEST_CLEAR_SECONDS = 4, 8


class Player:
    """A client that speaks the protocol itself, and says whatever it likes."""

    def __init__(self, url, install_id):
        self.url, self.session = url, ""
        login = self.send("login", {"Kind": "device", "Key": install_id})["data"]
        self.session, self.id = login["Session"], login["PlayerId"]

    def send(self, operation, body):
        request = json.dumps({"operation": operation, "session": self.session, "body": body}).encode()
        with urllib.request.urlopen(urllib.request.Request(f"{self.url}/api", request), timeout=10) as answer:
            return json.loads(answer.read())

    def call(self, function, **arguments):
        """The function's answer; {"error": True} when it refused."""
        return self.send("function", {"FunctionName": function, "Arguments": arguments})["data"]["Answer"]

    def refuses(self, function, **arguments):
        return self.call(function, **arguments).get("error") is True

    def gold(self):
        return self.send("getInventory", {})["data"]["VirtualCurrency"]["GD"]

    def nearest_rival(self, board):
        """Of the entrants around the player's own place, as the game offers them, the first that is not the player."""
        entries = self.send("getLeaderboardAroundPlayer", {"StatisticName": board, "MaxResultsCount": 50})
        return next(entry["PlayerId"] for entry in entries["data"]["Leaderboard"] if entry["PlayerId"] != self.id)

    def data(self, key):
        return self.send("getReadOnlyData", {})["data"]["Data"].get(key, "")


def forge_a_raid(player, team):
    before = player.call("guildRaidRefresh")
    require(not player.refuses("guildRaidStart"), "the raid would not start")
    require(player.refuses("guildRaidEnd", currentCharacterSlotInfo=team, damage=MOST_DAMAGE,
                           season=before["currentSeason"]), "a raid was taken to have dealt 2^31 - 1")
    after = player.call("guildRaidRefresh")
    require(after["bossHP"] == before["bossHP"], f"the boss fell from {before['bossHP']} to {after['bossHP']}")
    tokens = player.call("guildRaidReceiveRewards")
    require(not any(tokens.get(key) for key in tokens if key != "error"), f"the raid paid {tokens}")


def forge_a_guild_arena(player, team):
    before = player.call("guildArenaRefresh")
    if player.refuses("guildArenaStart", currentCharacterSlotInfo=team):
        return print("the guild arena is not open today")
    require(player.refuses("guildArenaEnd", damage=MOST_DAMAGE, season=before["currentSeason"], isSuspiciousIfWin=False),
            "a guild arena battle was taken to have dealt 2^31 - 1")
    require(player.call("guildArenaRefresh")["guildScore"] == before["guildScore"], "the guild scored for it")


def forge_the_tower(player, team):
    floor = int(player.data("tower_floor_progress") or 0)
    for step in range(1, 41):
        require(not player.refuses("towerStart", floor=floor + 1, currentCharacterSlotInfo=team), "the tower is shut")
        require(player.refuses("towerEnd", isWin=True), f"floor {floor + 1} was won in no time")
    require(int(player.data("tower_floor_progress") or 0) == floor, "the tower was climbed in no time")


def forge_arena_wins(player, team):
    rating = player.call("arenaRefresh")["eloRating"]
    rival = player.nearest_rival("arena_default")
    for battle in range(5):
        player.call("arenaUnlockLimit", unlockDailyLimit=True, unlockCooltime=True)
        require(not player.refuses("arenaStart", opponentId=rival, currentCharacterSlotInfo=team),
                f"arena battle {battle + 1} would not start")
        require(player.refuses("arenaEnd", isWin=True, isSuspiciousIfWin=False), "an arena win came at once")
        player.call("arenaEnd", isWin=False, isSuspiciousIfWin=False)
    require(player.call("arenaRefresh")["eloRating"] <= rating, "instant wins raised the rating")


def dungeon_start(player, team, dungeon, floor, hard=False, special=False):
    function = "dungeonSpecialStart" if special else "dungeonStart"
    return player.call(function, currentCharacterSlotInfo=team, selectedDungeonIndex=dungeon, selectedFloorIndex=floor,
                       isHard=hard, isSkip=False, playCount=1)


def dungeon_end(player, dungeon, floor, hard=False, special=False):
    function = "dungeonSpecialEnd" if special else "dungeonEnd"
    return player.call(function, clearedDungeonIndex=dungeon, clearedFloorIndex=floor, isHard=hard, isClear=True,
                       star=3, isUseBooster=False)


def forge_dungeon_clears(player, team):
    gold = player.gold()
    hard, normal, special = (9, 1, True, False), (9, 6, False, False), (1, 10, False, True)
    require(dungeon_start(player, team, *hard).get("error") is not True, "the hard floor would not start")
    require(dungeon_end(player, *hard).get("error") is True, "a hard floor was cleared in no time")
    # A normal and a special floor at once, since each mode has its own battle.
    for floor in (normal, special):
        require(dungeon_start(player, team, *floor).get("error") is not True, f"floor {floor} would not start")
    time.sleep(EARLY_CLEAR_SECONDS)
    for floor in (normal, special):
        require(dungeon_end(player, *floor).get("error") is True, f"floor {floor} was cleared before its marches")
    require(player.gold() == gold, "early clears paid")
    time.sleep(HONEST_CLEAR_SECONDS - EARLY_CLEAR_SECONDS)
    for floor in (normal, special):
        require(dungeon_end(player, *floor).get("rewardGold", 0) > 0, f"an honest clear of {floor} was refused")


def forge_quests(player, team):
    for number in range(1, 8):
        player.call("updateDailyQuestProgress", questId=f"quest_{number:03}", addedValue=1000)
    require(player.refuses("requestDailyQuestRewardAll"), "quests were completed with no play")
    # A sweep costs nothing until its end, which a lying game need never send.
    require(player.call("dungeonStart", currentCharacterSlotInfo=team, selectedDungeonIndex=1, selectedFloorIndex=1,
                        isHard=False, isSkip=True, playCount=25).get("error") is not True, "the sweep would not start")
    player.call("updateDailyQuestProgress", questId="quest_001", addedValue=25)
    require(player.refuses("requestDailyQuestRewardAll"), "a quest was completed by a sweep that was never paid")


def forge_ads(player):
    for _ in range(5):
        player.send("purchaseItem", {"ItemId": "free_gem_ad", "VirtualCurrency": "AD", "Price": 1})
    require(player.refuses("requestSupplyBox", isAds=True, isGold=True, isFeather=False),
            "the supply box paid the ad rate with no ad left")


def main(build, folder):
    prepare_guest(build, folder, "late")
    install_id = (folder / "install-id").read_text().strip()
    with Server(build, folder) as server:
        player = Player(server.url, install_id)
        team = player.data("character_slot_tower")
        require(team, "the late account has no tower team")
        forge_quests(player, team)
        forge_a_raid(player, team)
        forge_a_guild_arena(player, team)
        forge_the_tower(player, team)
        forge_dungeon_clears(player, team)
        forge_arena_wins(player, team)
        forge_ads(player)
    print("every forged result was refused")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(temporary) / "world")
