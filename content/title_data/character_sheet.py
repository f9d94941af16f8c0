"""Base stats and animations of heroes and monsters.

Defence divides damage and grows with everything else, so its bases are small: otherwise late fights would drag.
"""

import roster
import skills
from growth_sheet import stat_columns, suffix

COLUMNS = ("HP", "ATK", "PDEF", "MDEF", "SPRE", "CRI", "FLEE", "HIT")
ROLES = {
    "guard": (1400, 90, 15, 11, 52, 30, 35, 55),
    "fighter": (1230, 122, 11, 8, 56, 55, 50, 60),
    "striker": (930, 138, 7, 7, 60, 75, 60, 70),
    "mage": (910, 144, 6, 11, 64, 50, 45, 60),
    "hexer": (950, 126, 6, 11, 68, 45, 55, 65),
    "healer": (950, 108, 6, 13, 68, 30, 50, 55),
    "support": (960, 112, 8, 10, 75, 35, 60, 55),
}
MONSTER_LINES = {
    "FRONT": (640, 92, 6, 2, 30, 30, 40, 55),
    "CENTER": (520, 102, 3, 4, 40, 35, 45, 55),
    "REAR": (430, 110, 1, 5, 40, 40, 50, 60),
}
LARGE_MONSTER = (1750, 135, 7, 6, 70, 40, 20, 65)

# The monsters of the later dungeons are made of sterner stuff: this multiplies their HP, attack and defences. It keeps
# their levels low enough to be doubled on the hard floors.
TOUGHNESS = {101: 0.9, 102: 0.9, 103: 0.95, 104: 1.25, 105: 1.0, 106: 1.5, 107: 1.7, 108: 1.7, 109: 1.6, 110: 1.6,
             111: 1.8, 112: 1.6, 113: 1.75, 114: 1.0, 115: 1.25, 116: 1.45, 117: 1.5, 118: 1.7, 119: 1.8, 120: 1.9}

# Where a fighter stands out from its role.
QUIRKS = {
    "Borin": {"PDEF": 1.2, "FLEE": 0.7}, "Pip": {"FLEE": 1.5}, "Garrick": {"HP": 1.1, "ATK": 0.92},
    "Mei": {"CRI": 1.3, "SPRE": 1.2}, "Brunna": {"HP": 0.9, "ATK": 0.95, "HIT": 0.8}, "Kael": {"ATK": 1.12, "MDEF": 0.7},
    "Nyx": {"CRI": 1.4}, "Zahir": {"FLEE": 1.4, "HP": 0.92}, "Aurelia": {"MDEF": 1.2, "HP": 0.92},
    "Ignis": {"ATK": 1.08, "HP": 0.92}, "Sylvane": {"HIT": 1.4}, "Marina": {"SPRE": 1.6, "HP": 1.06}, "Thorne": {"ATK": 0.92, "HP": 0.92},
    "Wren": {"HP": 1.08}, "Morrow": {"HP": 1.15, "SPRE": 1.3}, "Wick Goblin": {"HP": 0.62, "ATK": 0.58},
    "Goblin Slinger": {"HP": 0.75, "ATK": 0.48}, "Bog Croaker": {"ATK": 0.75}, "Rattlebones": {"PDEF": 1.6},
    "Tin Sentinel": {"PDEF": 3}, "Gloom Wraith": {"FLEE": 1.5}, "Crystal Golem": {"PDEF": 1.6, "ATK": 0.9},
    "Elder Treant": {"HP": 1.1, "ATK": 0.9}, "Magma Minotaur": {"ATK": 1.1}, "Hollow King": {"HP": 1.25, "ATK": 1.1},
}


def stat_row(fighter, base, might):
    quirks = QUIRKS.get(fighter.name, {})
    stats = {name: value * quirks.get(name, 1) for name, value in zip(COLUMNS, base)}
    stats["MATK" if fighter.magical else "PATK"] = stats["ATK"] * might
    stats["HP"] *= might
    stats["HPRE"] = stats["HP"] * 0.15
    return {"CharacterId": fighter.id, "Position": fighter.line, **stat_columns(stats),
            **{f"Skill{skill.slot}": skill.id for skill in skills.kit(fighter)}}


def monster_row(monster):
    toughness = TOUGHNESS[int(suffix(monster))]
    hp, attack, pdef, mdef, *rest = LARGE_MONSTER if monster.large else MONSTER_LINES[monster.line]
    return stat_row(monster, (hp, attack, pdef * toughness, mdef * toughness, *rest), toughness)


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
        + [monster_row(monster) for monster in roster.MONSTERS],
    }
