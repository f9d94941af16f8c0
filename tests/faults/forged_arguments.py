#!/usr/bin/env python3
"""A hosted server refuses every argument that a lying client makes up to be granted, spared or ranked more, and its
refusals change nothing. Usage: forged_arguments.py BUILD_FOLDER"""

import json
import sys
import tempfile
from pathlib import Path

from forged import Player
from programs import Server, prepare_guest, require

TOO_MANY = 10**6


def holdings(player):
    """What a refusal must leave as it was: the goods and the read-only data."""
    inventory = player.send("getInventory", {})["data"]
    return inventory["Inventory"], inventory["VirtualCurrency"], player.send("getReadOnlyData", {})["data"]["Data"]


def changes(before, after):
    """What differs between two readings of the holdings, named by their keys."""
    differ = []
    for name, old, new in zip(("items", "currencies", "data"), before, after):
        if isinstance(old, dict) and isinstance(new, dict):
            differ += [f"{name} {key}: {old.get(key)!r} -> {new.get(key)!r}" for key in sorted(old.keys() | new.keys())
                       if old.get(key) != new.get(key)]
        elif old != new:
            differ.append(f"{name}: {old!r} -> {new!r}")
    return "; ".join(differ)


def slots(heroes):
    return json.dumps({f"Slot{place + 1}": hero for place, hero in enumerate(heroes)})


def far_rival(player, board):
    """The entrant farthest from the player's own place."""
    mine = player.call("arenaRefresh")["position"] if board == "arena_default" else None
    entries = player.send("getLeaderboard", {"StatisticName": board, "StartPosition": 0, "MaxResultsCount": 100})
    entries = entries["data"]["Leaderboard"]
    if mine is None:
        mine = next((entry["Position"] for entry in entries if entry["PlayerId"] == player.id), len(entries))
    far = max(entries, key=lambda entry: abs(entry["Position"] - mine))
    require(abs(far["Position"] - mine) > 50, f"the board {board} has no entrant far from the player")
    return far["PlayerId"]


def offered_item(player, shop):
    return json.loads(player.call("tokenShopList", tokenId=shop)["shopItemList"])["ItemList"][0]["Id"]


def cases(player):
    """(what the client claims, function, arguments); a function that starts with a capital is an operation."""
    heroes = [item["ItemId"] for item in player.send("getInventory", {})["data"]["Inventory"]
              if item["ItemId"].startswith("character_")]
    team = player.data("character_slot_dungeon")
    hero = heroes[0]
    tower = int(player.data("tower_floor_progress") or 0)

    def dungeon(dungeon, floor, hard=False, sweeps=0, heroes=None):
        return dict(currentCharacterSlotInfo=slots(heroes) if heroes else team, selectedDungeonIndex=dungeon,
                    selectedFloorIndex=floor, isHard=hard, isSkip=sweeps > 0, playCount=max(sweeps, 1))

    def end(dungeon, floor):
        return dict(clearedDungeonIndex=dungeon, clearedFloorIndex=floor, isHard=False, isClear=True, star=3,
                    isUseBooster=False)

    champion_teams = player.data("character_slot_champion_arena")
    return [
        ("a floor that is not open", "dungeonStart", dungeon(9, 15)),
        ("a floor past the last", "dungeonStart", dungeon(1, 16)),
        ("a dungeon past the last", "dungeonStart", dungeon(10, 1)),
        ("a hard floor past the last", "dungeonStart", dungeon(1, 4, hard=True)),
        ("26 sweeps at once", "dungeonStart", dungeon(1, 1, sweeps=26)),
        ("a hero in two places", "dungeonStart", dungeon(1, 1, heroes=[hero, hero, heroes[1], heroes[2]])),
        ("a hero not owned", "dungeonStart", dungeon(1, 1, heroes=["character_999"] + heroes[1:4])),
        ("a clear of no battle", "dungeonEnd", end(1, 1)),
        ("a sweep's pay of no sweep", "dungeonEndSkipped", dungeon(1, 1, sweeps=25) | {"isUseBooster": False}),
        ("a tower floor skipped", "towerStart", dict(floor=tower + 2, currentCharacterSlotInfo=team)),
        ("an arena opponent far away on the board", "arenaStart",
         dict(opponentId=far_rival(player, "arena_default"), currentCharacterSlotInfo=team)),
        ("an arena opponent who is the player", "arenaStart", dict(opponentId=player.id, currentCharacterSlotInfo=team)),
        ("a champion opponent far away on the board", "championArenaStart",
         dict(opponentId=far_rival(player, "arena_champion"), currentCharacterSlotInfo=champion_teams)),
        ("a mine team past the fourth", "setMineTeam", dict(targetTeamNumber=5, currentCharacterSlotInfo=team)),
        ("a mine battle for a team that is not in the mine", "mineBattleStart",
         dict(myTeamNumber=1, opponentId=player.id, opponentTeamNumber=1)),
        ("a donation above the most", "guildDonate", dict(donateAmount=TOO_MANY)),
        ("a like for oneself", "guildSendLikeToMember", dict(memberId=player.id)),
        ("more potions than owned", "usePotion", dict(characterId=hero, potionId="exp_potion_big", usedCount=TOO_MANY)),
        ("a skill past its hero's level", "upgradeSkill",
         dict(characterId=hero, skillSlotId="Skill1Level", upgradeCount=TOO_MANY)),
        ("a gear level skipped", "upgradeGear", dict(characterId=hero, itemSlotKey="Slot1", itemId="", itemNextLevel=99)),
        ("a star for a hero not owned", "upgradeStar", dict(characterId="character_999")),
        ("a hero unlocked twice", "unlockCharacter", dict(characterId=hero)),
        ("a shop item that is not on offer", "tokenShopPurchaseItem", dict(tokenId="Arena", itemId="GE", itemAmount=1)),
        ("two of a shop item that sells once", "tokenShopPurchaseItem",
         dict(tokenId="Arena", itemId=offered_item(player, "Arena"), itemAmount=2)),
        ("a growth reward of a package not bought", "requestGrowthSupportFirst", dict(growthSupportRewardId="growth_support_01_95")),
        ("a token other than the package's", "subtractPurchaseToken", dict(purchaseTokenId="GE", amount=1)),
        ("a summon that is not sold", "gacha", dict(gachaId="bundle_gacha_special_100")),
        ("both supply boxes at once", "requestSupplyBox", dict(isAds=False, isGold=True, isFeather=True)),
        ("a trade with more cargo than fits", "startTrade",
         dict(targetRegionId="trade_01", targetTeamNumber=1, currentCharacterSlotInfo=team,
              ingredientList=json.dumps([{"Id": "ingredient_01", "Count": TOO_MANY}]))),
        ("a trade region that does not exist", "startTrade",
         dict(targetRegionId="trade_99", targetTeamNumber=1, currentCharacterSlotInfo=team, ingredientList="[]")),
        ("a trade ended with no team away", "endTrade", dict(targetTeamNumber=2, isEndWithGem=False)),
        ("a mail that is not there", "requestAttachedItem", dict(mailId=TOO_MANY)),
        ("another server for a seasoned player", "updateVirtualServer", dict(serverId="02")),
        ("a temple that does not exist", "templeLevelUp", dict(templeId="temple_99")),
        ("a mastery reward for a hero not owned", "requestMasterCharacterReward", dict(characterId="character_999")),
        ("a code that was never given", "oneTimeReward", dict(id="GEMS4ALL")),
        ("a raid report of no raid", "guildRaidEnd", dict(currentCharacterSlotInfo=team, damage=1, season=1)),
        ("a guild battle of a difficulty that does not exist", "guildBattleEnd",
         dict(currentCharacterSlotInfo=team, damage=1, difficulty=3, season=1)),
        ("a quest that does not exist", "requestDailyQuestReward", dict(questId="quest_999")),
        ("a price below the catalog's", "PurchaseItem", dict(ItemId="free_gem_ad", VirtualCurrency="AD", Price=0)),
        ("a currency the catalog does not take", "PurchaseItem", dict(ItemId="free_gem_ad", VirtualCurrency="GD",
                                                                      Price=1)),
    ]


def refused(player, function, arguments):
    if function[0].isupper():
        answer = player.send(function[0].lower() + function[1:], arguments)
        return "error" in answer
    return player.refuses(function, **arguments)


def main(build, folder):
    prepare_guest(build, folder, "late")
    install_id = (folder / "install-id").read_text().strip()
    with Server(build, folder) as server:
        player = Player(server.url, install_id)
        forged = cases(player)
        for claim, function, arguments in forged:
            before = holdings(player)
            require(refused(player, function, arguments), f"{function} took {claim}")
            after = holdings(player)
            require(after == before, f"{function} refused {claim} but changed the player: {changes(before, after)}")
    print(f"{len(forged)} forged arguments were refused and changed nothing")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(temporary) / "world")
