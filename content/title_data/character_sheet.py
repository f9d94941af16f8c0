"""Base stats and animations of heroes and monsters.

Defence divides damage and grows with everything else, so its bases are small: otherwise late fights would drag.
"""

import roster
import skills
from growth_sheet import stat_columns

COLUMNS = ("HP", "ATK", "PDEF", "MDEF", "SPRE", "CRI", "FLEE", "HIT")
ROLES = {
    "guard": (1500, 90, 16, 12, 70, 30, 35, 55),
    "fighter": (1200, 120, 11, 8, 75, 55, 50, 60),
    "striker": (880, 135, 7, 7, 80, 75, 60, 70),
    "mage": (820, 135, 5, 11, 85, 50, 45, 60),
    "hexer": (900, 122, 6, 11, 90, 45, 55, 65),
    "healer": (920, 105, 6, 13, 90, 30, 50, 55),
    "support": (960, 108, 8, 10, 100, 35, 60, 55),
}
MONSTER_LINES = {
    "FRONT": (640, 92, 6, 2, 30, 30, 40, 55),
    "CENTER": (520, 102, 3, 4, 40, 35, 45, 55),
    "REAR": (430, 110, 1, 5, 40, 40, 50, 60),
}
LARGE_MONSTER = (1750, 135, 7, 6, 70, 40, 20, 65)

# Where a fighter stands out from its role.
QUIRKS = {
    "Borin": {"PDEF": 1.2, "FLEE": 0.7}, "Pip": {"FLEE": 1.5, "HP": 0.95}, "Garrick": {"HP": 1.1, "ATK": 0.92},
    "Mei": {"CRI": 1.3, "SPRE": 1.2}, "Brunna": {"ATK": 1.1, "HIT": 0.8}, "Kael": {"ATK": 1.08, "MDEF": 0.7},
    "Nyx": {"CRI": 1.4, "HP": 0.9}, "Zahir": {"FLEE": 1.4, "HP": 0.92}, "Aurelia": {"MDEF": 1.3},
    "Ignis": {"ATK": 1.08, "HP": 0.92}, "Sylvane": {"HIT": 1.4}, "Marina": {"SPRE": 1.4}, "Thorne": {"SPRE": 1.3},
    "Morrow": {"HP": 1.15, "SPRE": 1.3}, "Wick Goblin": {"HP": 0.9}, "Rattlebones": {"PDEF": 1.6},
    "Tin Sentinel": {"PDEF": 3}, "Gloom Wraith": {"FLEE": 1.5}, "Crystal Golem": {"PDEF": 1.6, "ATK": 0.9},
    "Elder Treant": {"HP": 1.1, "ATK": 0.9}, "Magma Minotaur": {"ATK": 1.1}, "Hollow King": {"HP": 1.25, "ATK": 1.1},
}


def stat_row(fighter, base, rarity=1.0):
    quirks = QUIRKS.get(fighter.name, {})
    stats = {name: value * quirks.get(name, 1) for name, value in zip(COLUMNS, base)}
    stats["MATK" if fighter.magical else "PATK"] = stats["ATK"] * rarity
    stats["HP"] *= rarity
    stats["HPRE"] = stats["HP"] * 0.15
    return {"CharacterId": fighter.id, "Position": fighter.line, **stat_columns(stats),
            **{f"Skill{skill.slot}": skill.id for skill in skills.kit(fighter)}}


def visual_row(fighter, large=False):
    dwarf = fighter.look.startswith("dwarf")
    return {"CharacterId": fighter.id, "DisplayAnimation": "display", "WaitAnimation": "wait",
            "MoveAnimation": "move_dwarf" if dwarf else "move", "ClearAnimation": "clear", "HitAnimation": "hit",
            "StunAnimation": "stun", "DieAnimation": "die", "BodyType": 2 if large else int(dwarf),
            "Scale": 0.92 if dwarf else 1.0, "KeyVoice": 2}


def sheet():
    return {
        "CharacterVisualInfo": [visual_row(hero) for hero in roster.HEROES]
        + [visual_row(monster, monster.large) for monster in roster.MONSTERS],
        "CharacterStatInfo": [stat_row(hero, ROLES[hero.role], 0.96 + 0.04 * hero.star) for hero in roster.HEROES]
        + [stat_row(m, LARGE_MONSTER if m.large else MONSTER_LINES[m.line]) for m in roster.MONSTERS],
    }
