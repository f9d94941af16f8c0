"""Quests, attendance, summon levels, the adventure group, temples and trade."""

import summon_rates
from settings import HOUR

TEMPLES = 5  # PATK, MATK, PDEF, MDEF, HP
TEMPLE_MAX_LEVEL = 20
SUMMON_LEVELS = range(1, 11)

# In the order of the quest types: the goal, then the reward.
QUESTS = [(5, "gold", 5000), (3, "skip", 5), (1, "gold", 3000), (1, "skip", 3), (2, "arena_token", 50),
          (1, "guild_token", 30), (1, "guild_token", 30)]
ATTENDANCE = [("gem", "gem", 300), ("character", "character_009", 1), ("gold", "gold", 20000), ("skip", "skip", 20),
              ("feather", "feather", 120), ("gacha", "gacha_ticket", 5), ("character", "character_017", 1)]


def reward(item, code, count):
    return {"ItemId": item, "ItemCode": code, "ItemCount": count}


def quests():
    return [{"QuestId": f"quest_{kind + 1:03}", "Type": kind, "GoalValue": goal, "Reward": reward(item, item, count)}
            for kind, (goal, item, count) in enumerate(QUESTS)]


def summon_levels():
    """Every hero drawn is 10 experience. The charge speed is a bonus in percent, battles wait seconds, shops minutes."""
    shop_minutes = [60 * (12 - level // 2) for level in SUMMON_LEVELS]
    return {
        "RequiredExp": [0, *(50 * level * (level + 1) for level in SUMMON_LEVELS)],
        "DailySkipTicket": [2 * max(level - 3, 0) for level in SUMMON_LEVELS],
        "FeatherChargeSpeed": [5 * (level - 1) for level in SUMMON_LEVELS],
        "ArenaCooltime": [195 - 15 * level for level in SUMMON_LEVELS],
        "MineBattleCooltime": [320 - 20 * level for level in SUMMON_LEVELS],
        "ArenaTokenChopCooltime": shop_minutes, "HeroTokenChopCooltime": shop_minutes,
        "GuildTokenShopCooltime": shop_minutes,
    }


def summon_table(favoured=None):
    return [{"CharacterId": hero, "Weight": weight} for hero, weight in summon_rates.weights(favoured).items()]


def temple_balance():
    """Chances are in ten thousandths, by the level that a prayer would reach."""
    chances = [min(10000, 50 * round(200 * 0.88 ** (level - 1))) for level in range(TEMPLE_MAX_LEVEL + 2)]
    return {"TempleMaxLevel": TEMPLE_MAX_LEVEL, "RequireGem": 30, "ProbabilityTable": chances,
            "ProbabilityBonusTable": [chance // 5 for chance in chances],
            "BuffValueTable": list(range(TEMPLE_MAX_LEVEL + 2))}


def trade_region(tier):
    hours = 1 + (tier + 1) // 2
    return {"RegionId": f"trade_{tier:02}", "UnlockLevel": 15 + 5 * tier, "MaxIngredientCount": 20 + 5 * tier,
            "IngredientTier": tier, "TradeTime": hours * HOUR, "GoldReward": 3000 * tier,
            "IngredientPerToken": 1 + tier, "FinishGemPrice": 15 * hours}


ENTRIES = {
    "daily_quest_data": quests(),
    "attendance_event_data": {"AttendanceEventRewardList": [reward(*day) for day in ATTENDANCE]},
    "balance_gacha_bonus_json": summon_levels(),
    "summon_rates_json": {"Normal": summon_table(), "Special": summon_table(summon_rates.PICK_UP)},
    "balance_adventure_group_json": {"MasterCharacterGemReward": 300, "UnlockExpReward": 50, "RankUpExpReward": 20,
                                     "LevelUpExpReward": 2},
    "balance_temple_json": temple_balance(),
    "default_temple_data": {"TempleList": [
        {"IsLocked": False, "TempleId": f"temple_{kind + 1:02}", "TempleTypeIndex": kind, "Level": 0, "TryCount": 0}
        for kind in range(TEMPLES)]},
    "balance_trade_json": {"TradeRegionInfoList": [trade_region(tier) for tier in range(1, 10)]},
}
