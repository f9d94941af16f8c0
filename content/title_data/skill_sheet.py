"""The numbers of each skill, worked out from its kind, its targets and its cost."""

import math

import effect_names
import roster
import skills

# What a plain blow on one target is worth, in attacks, by cost. Monsters get less for their points.
HERO_WORTH = {0: 1.0, 1: 1.9, 2: 3.7, 3: 5.7}
MONSTER_WORTH = {0: 1.0, 2: 1.6, 3: 2.35}
SHARE_OF_EACH_TARGET = 0.36
PRICE_OF_A_SIDE_EFFECT = 0.85
# What each trait leaves of a skill's worth. A blow at the rearmost foe is wasted on one whom nobody else is hitting.
PRICE_OF_A_TRAIT = {"jump": 1.0, "rearmost": 1.1, "charm": 0.95, "reset_buff": 0.95, "reset_sp": 0.75}
LEVEL_FACTOR = 2.5

OVER_TIME = ("AttackFire", "AttackIce", "AttackPoison", "AttackCurse")
# Stat points that one point of worth buys, for each point of the user's attack. They are set so that a buff adds
# about as much as its receiver has of that stat, and no debuff wipes a defence out.
STAT_YIELD = {"ATK": 0.24, "PATK": 0.34, "MATK": 0.34, "PDEF": 0.07, "MDEF": 0.09, "SPRE": 0.5, "CRI": 0.6, "FLEE": 0.4,
              "HIT": 0.35}
DEBUFF_SHARE = 0.42  # of that yield, for a debuff that comes with a blow
# By slot and cost. The first active skill rests long enough for the points of the second to gather.
COOLDOWNS = {(1, 0): 1.5, (2, 1): 12.0, (2, 2): 16.0, (3, 2): 9.0, (3, 3): 12.0}
# Seconds that an effect on a whole side takes to reach its targets.
WHOLE_SIDE_DELAY = 0.35


def worth_of(skill):
    worth = (HERO_WORTH if skill.owner in roster.HEROES else MONSTER_WORTH)[skill.cost]
    worth *= math.prod(PRICE_OF_A_TRAIT[trait] for trait in sorted(skill.traits))
    return worth * SHARE_OF_EACH_TARGET if skill.targets == skills.ALL else worth


def attack_numbers(skill, worth):
    kind = skill.kind
    if kind in OVER_TIME:
        seconds = 5 if kind in ("AttackPoison", "AttackCurse") else 4
        return 1.25 * worth / seconds, 0, seconds
    if kind.startswith("AttackDebuff"):
        return worth * PRICE_OF_A_SIDE_EFFECT, DEBUFF_SHARE * STAT_YIELD[kind.removeprefix("AttackDebuff")], 8
    if kind == "Attack":
        return worth, 0, 3 if "charm" in skill.traits else 0
    additional, seconds = {"AttackStun": (0, 1.0 + 0.75 * min(skill.cost, 2)), "AttackSuck": (0.4, 0),
                           "AttackMust": (0, 0)}[kind]
    return worth * (0.95 if kind == "AttackMust" else PRICE_OF_A_SIDE_EFFECT), additional, seconds


def numbers(skill):
    """The attack factor, the additional factor and the duration."""
    kind, worth = skill.kind, worth_of(skill)
    if kind.startswith("Attack"):
        return attack_numbers(skill, worth)
    if kind.startswith("HealBuff"):
        return 1.25 * worth, 0.5 * STAT_YIELD.get(kind.removeprefix("HealBuff"), 0), 8
    if kind.startswith("Buff"):
        return worth * STAT_YIELD[kind.removeprefix("Buff")], 0, 10
    # The power of Fearless and Reflect is added to their seconds, so it has to stay tiny.
    return {"Heal": (1.55 * worth, 0, 0), "Shield": (0.9 * worth, 0, 10), "Taunt": (0.09 * worth, 0, 6),
            "Fearless": (0.002, 0, 8), "Reflect": (0.001, 0.4, 6)}[kind]


def skill_row(skill):
    factor, additional, duration = numbers(skill)
    level_factor = 0.05 if skill.kind in ("Fearless", "Reflect") else factor * LEVEL_FACTOR
    motion = ("attack", "skill", "special")[skill.slot - 1]
    return {
        "SkillId": skill.id, "SP": skill.cost, "Cooldown": COOLDOWNS[skill.slot, skill.cost],
        "Range": skill.targets, "ATKFactor": round(factor, 3), "LevelFactor": round(level_factor, 2),
        "AdditionalFactor": round(additional, 3), "Type": skill.kind, "Duration": float(duration),
        "IsResetSP": "reset_sp" in skill.traits, "IsResetBuff": "reset_buff" in skill.traits,
        "IsCharm": "charm" in skill.traits, "IsMelee": skill.effect in effect_names.MELEE,
        "Target": "Rearmost" if "rearmost" in skill.traits else "", "EffectPrefab": skill.effect,
        "MoodPrefab": skill.mood, "SkillAnimation": f"{motion}_{skill.owner.weapon}",
        "IsJumping": "jump" in skill.traits, "FireDelay": 0.0,
        "ApplyDelay": WHOLE_SIDE_DELAY if skill.effect in effect_names.WHOLE_SIDE else 0.0,
    }


def sheet():
    return {"SkillInfo": [skill_row(skill) for skill in skills.SKILLS]}
