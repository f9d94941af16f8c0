"""The balance sheets and the further tables of the title data."""

from content_check.built import broken, is_version

STATS = ("HP", "HPRE", "SPRE", "PATK", "PDEF", "MATK", "MDEF", "CRI", "FLEE", "HIT")
BUFFED = ("ATK", "PDEF", "MDEF", "SPRE", "CRI", "FLEE", "HIT")
OVER_TIME = {"AttackFire", "AttackIce", "AttackPoison", "AttackCurse"}
KINDS = {"Attack", "AttackStun", "AttackSuck", "AttackMust", *OVER_TIME, *(f"AttackDebuff{stat}" for stat in BUFFED),
         "Heal", *(f"HealBuff{gift}" for gift in ("PDEF", "MDEF", "SPRE", "Fearless")),
         *(f"Buff{stat}" for stat in (*BUFFED, "PATK", "MATK")), "Shield", "Fearless", "Reflect", "Taunt"}
TITLE_KEYS = """setting_json hot_time_event_info balance_growth_json balance_dungeon_normal_json
balance_dungeon_special_json balance_character_json balance_skill_json balance_dungeon_monster_json
price_unlock_arena_daily_limit price_unlock_arena_cooldown price_refresh_token_shop hidden_characters
balance_gacha_bonus_json price_exchange_pickup_character guild_reward_info guild_create_price
guild_raid_boss_trait_power guild_battle_trait_power daily_quest_data balance_adventure_group_json balance_temple_json
balance_tower_json attendance_event_data balance_trade_json default_temple_data""".split()
INT32_MAX = 2 ** 31 - 1
KNOCK_OUT = 999999
# More than guild, adventure group, temples or the tower can add together, in percent.
BONUS_CEILING = 300
# The server types that English, Korean, Japanese and Chinese players are offered.
SERVERS_BY_LANGUAGE = ({0}, {0, 1}, {0, 2}, {3})


def check_keys(built):
    present = built.json("title_data/title_data")
    yield from (f"title data: {key} is missing" for key in TITLE_KEYS if key not in present)
    for sheet, name, field in (("character", "CharacterStatInfo", "CharacterId"), ("skill", "SkillInfo", "SkillId"),
                               ("growth", "CharacterGrowthInfo", "Id"), ("growth", "GearStatInfo", "Id")):
        ids = [row[field] for row in built.table(sheet, name)]
        yield from (f"balance_{sheet}_json: {name} has {row_id} twice" for row_id in ids if ids.count(row_id) > 1)


def check_settings(built):
    settings = built.settings
    types, are_open = settings["VirtualServerTypeList"], settings["VirtualServerAvailList"]
    open_types = {kind for kind, is_open in zip(types, are_open) if is_open}
    versions = ("MinAndroidVersion", "MiniOSVersion", "ReviewingiOSVersoin")
    return broken("setting_json", {
        "MaxLevel of at least 51": settings["MaxLevel"] >= 51,
        "MaxRank from 10 to 14": 10 <= settings["MaxRank"] <= 14,
        "5 entries in MineSize": len(settings["MineSize"]) == 5,
        "7 entries in ChampionArenaRewardGemList": len(settings["ChampionArenaRewardGemList"]) == 7,
        "a pick-up hero from the catalog": settings["PickUpGachaCharacterId"] in built.heroes,
        "an open server for every language": all(offered & open_types for offered in SERVERS_BY_LANGUAGE),
        "three times the strongest boss's HP to fit 32 bits":
            3 * (settings["GuildRaidBossMaxTier"] + 1) * settings["GuildRaidBossHpIncrement"] <= INT32_MAX,
        **{f"5 pairs in {key}": [len(pair) for pair in settings[key]] == [2] * 5
           for key in ("AdMediationRatioiOS", "AdMediationRatioAndroid")},
        **{f"VirtualServerCount entries in {key}": len(settings[key]) == settings["VirtualServerCount"]
           for key in ("VirtualServerTypeList", "VirtualServerAvailList", "VirtualServerNewList")},
        **{f"a version number in {key}": is_version(settings[key]) for key in versions},
    })


def monsters_met(built):
    """Yields (place, id, level, rank) for the strongest form of every monster in a table."""
    for row in built.table("dungeon_monster", "DungeonMobInfo"):
        dungeon = row["DungeonId"]
        for slot in (f"Slot{n}" for n in range(1, 7)):
            level = max(row[f"{slot}StartLevel"], row[f"{slot}EndLevel"])
            if dungeon.startswith("dungeon"):
                level = min(2 * level, 129 if dungeon == "dungeon_09" else 99)
            rank = max(row[f"{slot}StartRank"], row[f"{slot}EndRank"])
            yield f"balance_dungeon_monster_json: {dungeon} {slot}", row[slot], level, rank
    for row in built.table("tower", "MonsterTable"):
        for slot in (f"Slot{n}" for n in range(1, 5)):
            yield f"balance_tower_json: floor {row['Floor']} {slot}", row[slot], row["Level"], row[f"{slot}Rank"]


def check_monsters(built):
    for place, monster, level, rank in monsters_met(built):
        yield from broken(place, {
            f"a stat row for {monster}": monster in built.stats,
            f"a level row past {level}": level < len(built.table("growth", "LevelUpInfo")),
            "a rank within MaxRank": 0 <= rank <= built.settings["MaxRank"],
        })


def check_growth(built):
    stars = built.table("growth", "StarUpInfo")
    top_level = max(built.settings["MaxLevel"], built.json("title_data/server")["account_levels"]["MaxLevel"])
    yield from broken("balance_growth_json", {
        "a level row past the highest hero and account level": len(built.table("growth", "LevelUpInfo")) > top_level,
        "upgrade rows from 0 to MaxRank": len(built.table("growth", "UpgradeInfo")) > built.settings["MaxRank"],
        "5 star rows with MP of at least 4": len(stars) == 5 and all(row["MP"] >= 4 for row in stars),
    })
    recipes = built.by_id("growth", "GearIngredientInfo", "Id")
    upgrades = built.table("growth", "UpgradeInfo")[1:built.settings["MaxRank"] + 1]
    for gear, row in built.gear.items():
        needed = {f"ingredient_{recipes[gear][f'I{n}']}_{upgrade[f'T{n}']:02}"
                  for upgrade in upgrades for n in (1, 2, 3) if gear in recipes and upgrade[f"C{n}"]}
        yield from broken(f"balance_growth_json: gear_{gear}", {
            "at most two stats": sum(row[stat] > 0 for stat in STATS) <= 2,
            "an ingredient row": gear in recipes,
            **{f"a floor that drops {item}": item in built.dropped_ingredients for item in sorted(needed)},
        })


def peak_stats(built, fighter, level_rows):
    """The stats at the top of every table, with the highest bonuses."""
    upgrade = built.table("growth", "UpgradeInfo")[built.settings["MaxRank"]]
    factor = max(row["CM"] for row in level_rows) + built.table("growth", "StarUpInfo")[-1]["CM"] + upgrade["CM"]
    worn = [built.gear[gear] for slot in range(1, 7) if (gear := built.growth[fighter][f"S{slot}"]) in built.gear]
    return {stat: (built.stats[fighter][stat] * factor + upgrade["GM"] * sum(row[stat] for row in worn))
            * (100 + BONUS_CEILING) / 100 for stat in STATS}


def check_fighters(built):
    for fighter in sorted({*built.heroes, *built.stats, *built.visuals, *built.growth}):
        place = f"balance_character_json: {fighter}"
        lacking = broken(place, {f"a {name} row": fighter in rows for name, rows in
                                 (("stat", built.stats), ("visual", built.visuals), ("growth", built.growth))})
        yield from lacking or fighter_faults(built, fighter, place)


def fighter_faults(built, fighter, place):
    row, growth, is_hero = built.stats[fighter], built.growth[fighter], fighter in built.heroes
    peak = peak_stats(built, fighter, built.table("growth", "LevelUpInfo"))
    shields = [skill["ATKFactor"] * max(peak["PATK"], peak["MATK"])
               for skill in built.skills_of(fighter) if skill["Type"] == "Shield"]
    return broken(place, {
        "a line": row["Position"] in ("FRONT", "CENTER", "REAR"),
        "three skill rows": len(built.skills_of(fighter)) == 3,
        "one kind of attack only, gear included": (peak["PATK"] > 0) != (peak["MATK"] > 0),
        "a base star from 1 to 3": 1 <= growth["SS"] <= 3,
        "six gears with stat rows": not is_hero or all(growth[f"S{slot}"] in built.gear for slot in range(1, 7)),
        "stats that fit 32 bits with their bonuses": 100 * max(peak.values()) <= INT32_MAX,
        f"HP and shields below {KNOCK_OUT}": not is_hero or peak["HP"] + 4 * sum(shields) < KNOCK_OUT,
        "active skills that cost 1 to 3": all(1 <= skill["SP"] <= 3 for skill in built.skills_of(fighter)[1:]),
    })


def check_skills(built):
    for skill_id, skill in built.skills.items():
        kind = skill["Type"]
        hostile = kind.startswith("Attack")
        yield from broken(f"balance_skill_json: {skill_id}", {
            "a known Type": kind in KINDS,
            "a cooldown above 0": skill["Cooldown"] > 0,
            "Range 1 or 4, or 0 on the user's own side": skill["Range"] in ((1, 4) if hostile else (0, 1, 4)),
            "damage over time to last at least 1 s": kind not in OVER_TIME or skill["Duration"] >= 1,
            "an own-side skill to have its own effect and not be melee":
                hostile or (skill["EffectPrefab"] and not skill["IsMelee"]),
        })
    rows = built.skills.values()
    yield from broken("balance_skill_json", {
        **{f"a skill of Type {kind}": any(row["Type"] == kind for row in rows) for kind in sorted(KINDS)},
        **{f"a skill with {field}": any(row[field] for row in rows)
           for field in ("IsCharm", "IsResetSP", "IsResetBuff", "Target")},
    })


def check_dungeons(built):
    tickets = built.table("dungeon_normal", "DungeonTicketRewardInfo")
    dungeons = built.by_id("dungeon_monster", "DungeonMobInfo", "DungeonId")
    wanted = [f"dungeon_{n:02}" for n in range(1, 10)] + [f"special_{n:02}" for n in range(1, 9)]
    floors = list(range(1, built.title("balance_tower_json")["MaxFloor"] + 1))
    yield from broken("balance_dungeon_normal_json", {
        "9 ticket rows": len(tickets) == 9,
        "15 reward patterns": len(built.table("dungeon_normal", "DungeonRewardPatternInfo")) == 15,
        "tiers from 1 to 9": all(1 <= row[f"R{n}T"] <= 9 for row in tickets for n in (1, 2, 3)),
        **{f"H{n}R of dungeon {row['Id']} to be a hero": f"character_{row[f'H{n}R']}" in built.heroes
           for row in tickets for n in (1, 2, 3)},
    })
    yield from broken("balance_dungeon_special_json", {
        "2 ticket rows": len(built.table("dungeon_special", "DungeonTicketRewardInfo")) == 2})
    yield from broken("balance_dungeon_monster_json", {
        "15 monster patterns": len(built.table("dungeon_monster", "MobPattern1")) == 15,
        **{f"a row for {dungeon}": dungeon in dungeons for dungeon in wanted},
    })
    yield from broken("balance_tower_json", {
        f"a row in {name} for every floor": [row["Floor"] for row in built.table("tower", name)] == floors
        for name in ("MonsterTable", "RewardTable")})


def check_side_tables(built):
    temple, benefits = built.title("balance_temple_json"), built.title("balance_gacha_bonus_json")
    days = built.title("attendance_event_data")["AttendanceEventRewardList"]
    regions = [row["RegionId"] for row in built.table("trade", "TradeRegionInfoList")]
    yield from broken("balance_temple_json", {
        "a bonus for every level": len(temple["BuffValueTable"]) > temple["TempleMaxLevel"],
        **{f"TempleMaxLevel + 2 entries in {name}": len(temple[name]) == temple["TempleMaxLevel"] + 2
           for name in ("ProbabilityTable", "ProbabilityBonusTable")},
    })
    yield from broken("default_temple_data", {"five temples in the order of their types": [0, 1, 2, 3, 4] == [
        row["TempleTypeIndex"] for row in built.title("default_temple_data")["TempleList"]]})
    for name, values in benefits.items():
        length = 11 if name == "RequiredExp" else 10
        yield from broken("balance_gacha_bonus_json", {f"{length} entries in {name}": len(values) == length})
    yield from broken("guild_reward_info", {
        "12 rewards": len(built.title("guild_reward_info")["GuildBattleRewardInfo"]) == 12})
    yield from broken("attendance_event_data", {
        "7 days": len(days) == 7,
        **{f"{day['ItemCode']} to be a hero": day["ItemCode"] in built.heroes
           for day in days if day["ItemId"] == "character"},
    })
    yield from broken("daily_quest_data", {"quest_001 to quest_007": [f"quest_{n:03}" for n in range(1, 8)] == [
        quest["QuestId"] for quest in built.title("daily_quest_data")]})
    yield from broken("balance_trade_json", {
        "trade_01 up to at most trade_09": regions and regions == [f"trade_{n:02}" for n in range(1, 10)][:len(regions)]})
