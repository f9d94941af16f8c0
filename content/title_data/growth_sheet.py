"""How heroes grow: levels, stars, ranks and gear.

A stat is its base times the sum of the level, star and rank multipliers, plus gear. Dungeon N drops the ingredients of
rank N and takes a team about seven levels further.
"""

import items
import roster

MAX_LEVEL = 70
MAX_RANK = 10
LEVEL_ROWS = 131  # Hard dungeons double their monsters' levels, up to 129.
STATS = ("HP", "HPRE", "SPRE", "PATK", "PDEF", "MATK", "MDEF", "CRI", "FLEE", "HIT")

# Ore drops only at tier 1, so every upgrade takes some of it, beside the two materials named here.
ORE = "ore"
GEAR = {
    "sword": ({"PATK": 24, "HIT": 4}, "hide", "crystal"),
    "axe": ({"PATK": 27}, "timber", "hide"),
    "spear": ({"PATK": 24, "CRI": 5}, "timber", "cloth"),
    "dagger": ({"PATK": 22, "CRI": 12}, "hide", "essence"),
    "gauntlet": ({"PATK": 23, "SPRE": 8}, "hide", "cloth"),
    "bow": ({"PATK": 24, "HIT": 8}, "timber", "hide"),
    "gun": ({"PATK": 25, "CRI": 8}, "timber", "crystal"),
    "staff": ({"MATK": 31}, "timber", "crystal"),
    "tome": ({"MATK": 28, "SPRE": 10}, "essence", "hide"),
    "shield": ({"HP": 70, "PDEF": 2}, "timber", "hide"),
    "quiver": ({"PATK": 10, "HIT": 5}, "hide", "timber"),
    "knife": ({"PATK": 10, "FLEE": 5}, "crystal", "timber"),
    "orb": ({"MATK": 11, "MDEF": 1}, "crystal", "essence"),
    "plate": ({"HP": 130, "PDEF": 3}, "hide", "cloth"),
    "leather": ({"HP": 100, "FLEE": 6}, "cloth", "hide"),
    "robe": ({"HP": 115, "MDEF": 3}, "cloth", "essence"),
    "helm": ({"PDEF": 2, "MDEF": 2}, "crystal", "cloth"),
    "hood": ({"PDEF": 2, "CRI": 6}, "cloth", "timber"),
    "hat": ({"PDEF": 2, "SPRE": 6}, "cloth", "crystal"),
    "ring": ({"CRI": 10, "HIT": 5}, "crystal", "essence"),
    "amulet": ({"HP": 50, "HPRE": 20}, "essence", "cloth"),
    "lantern": ({"SPRE": 12, "MDEF": 1}, "essence", "timber"),
    "chalice": ({"HPRE": 30, "MDEF": 2}, "essence", "crystal"),
}
WEAPON_GEAR = {"heavy": "axe", "fist": "gauntlet", "book": "tome"}

# How many of its first material a gear takes to reach each rank. It levels off, as late ranks add least.
MAIN_MATERIAL = [1, 1, 2, 3, 7, 10, 12, 12, 12, 12, 17, 19]

# Memory pieces, gold and stat multiplier of each star.
STARS = [(12, 1000, 0.0), (20, 5000, 0.25), (40, 20000, 0.6), (80, 80000, 1.1), (120, 200000, 1.8)]


def suffix(fighter):
    return fighter.id.removeprefix("character_")


def ingredient_code(kind):
    return f"{items.INGREDIENTS.index(kind) + 1:02}"


def stat_columns(values):
    return {stat: round(values.get(stat, 0)) for stat in STATS}


def exp_to_reach(level):
    """Heroes and accounts share this curve, so the party that fights keeps pace with its player."""
    return 0 if level == 1 else round(20 * level + 0.9 * level ** 2 + 0.035 * level ** 3)


def level_multiplier(level):
    """Only monsters pass the top level, where a gentler slope keeps the hard floors within reach."""
    return 1 + 0.07 * (min(level, MAX_LEVEL) - 1) + 0.04 * max(level - MAX_LEVEL, 0)


def rank_multiplier(rank):
    return 0.25 * rank


def level_row(level):
    return {"C": exp_to_reach(level), "S": 10 * round(level + 0.03 * level ** 2), "CM": round(level_multiplier(level), 3)}


def star_rows():
    for (pieces, gold, multiplier), (_, _, following) in zip(STARS, [*STARS[1:], STARS[-1]]):
        yield {"MP": pieces, "GP": gold, "CM": multiplier, "SCM": round((following - multiplier) / 5, 3)}


def upgrade_row(rank):
    def tier(value):
        return min(max(value, 1), items.INGREDIENT_TIERS)

    return {"T1": 1, "C1": 1 + rank ** 2 // 9, "T2": tier(rank), "C2": MAIN_MATERIAL[rank],
            "T3": tier(rank - 1), "C3": max(0, rank - 1), "CM": rank_multiplier(rank), "GM": 1.0 + rank,
            "GP": 100 + 60 * rank ** 2}


def gear_of(hero):
    if hero.magical:
        weapon = "tome" if hero.weapon == "book" else "staff"
        gentle = hero.role in ("healer", "support")
        return weapon, "orb", "robe", "hat", "amulet" if gentle else "ring", "chalice" if gentle else "lantern"
    weapon = WEAPON_GEAR.get(hero.weapon, hero.weapon)
    if hero.role == "guard":
        return weapon, "shield", "plate", "helm", "amulet", "chalice"
    second = "quiver" if weapon in ("bow", "gun") else "knife"
    armour = ("plate", "helm") if hero.line == "FRONT" else ("leather", "hood")
    return weapon, second, *armour, "ring", "lantern"


def monster_star(monster):
    return 2 if monster.large else 1


def growth_row(fighter, star, gear):
    return {"Id": suffix(fighter), "SS": star, **{f"S{slot}": kind for slot, kind in enumerate(gear, 1)}}


def sheet():
    return {
        "CharacterGrowthInfo": [growth_row(hero, hero.star, gear_of(hero)) for hero in roster.HEROES]
        + [growth_row(monster, monster_star(monster), [""] * 6) for monster in roster.MONSTERS],
        "GearStatInfo": [{"Id": kind, **stat_columns(stats)} for kind, (stats, *_) in GEAR.items()],
        "GearIngredientInfo": [{"Id": kind, **{f"I{n}": ingredient_code(k) for n, k in enumerate((ORE, *rest), 1)}}
                               for kind, (_, *rest) in GEAR.items()],
        "LevelUpInfo": [level_row(level) for level in range(1, LEVEL_ROWS + 1)],
        "StarUpInfo": list(star_rows()),
        "UpgradeInfo": [upgrade_row(rank) for rank in range(MAX_RANK + 2)],
    }
