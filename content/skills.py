"""What each fighter's three skills do and look like. Their numbers follow by rule in title_data/skill_sheet.py."""

from collections import namedtuple

import roster

SELF, ONE, ALL = 0, 1, 4

# `kind` is the skill's Type, `effect` its asset from effect_names.py and `cost` its skill points (0: a basic attack).
# `traits` may hold "rearmost", "jump", "charm", "reset_sp" and "reset_buff".
Skill = namedtuple("Skill", "id owner slot name kind effect targets cost mood traits")


def _skill(name, kind, effect, targets, cost, mood="", traits=""):
    return name, kind, effect, targets, cost, mood, frozenset(traits.split())


# By fighter number: the effect of the basic attack, then the two active skills.
_KITS = {
    1: ("Slash", _skill("Over Here!", "Taunt", "Taunt", SELF, 1),
        _skill("Shield Bash", "AttackStun", "StunBlow", ONE, 2, traits="jump")),
    2: ("Arrow", _skill("Long Shot", "Attack", "ArrowPower", ONE, 1, traits="rearmost"),
        _skill("Arrow Rain", "Attack", "ArrowRain", ALL, 2, "MoodNature")),
    3: ("StarBolt", _skill("Hat Trick", "AttackFire", "Fireball", ONE, 1),
        _skill("Starfall", "Attack", "Starfall", ALL, 2, "MoodStars")),
    4: ("LightBolt", _skill("Dazzle", "AttackDebuffATK", "LightBolt", ONE, 1),
        _skill("Warm Glow", "Heal", "HealGroup", ALL, 2, "MoodHoly")),
    5: ("Smash", _skill("Dent Maker", "AttackDebuffPDEF", "ArmorBreak", ONE, 1, traits="jump"),
        _skill("Tempered Steel", "BuffPDEF", "BuffDefence", ALL, 2, "MoodFire")),
    6: ("Slash", _skill("Nettle Prick", "AttackPoison", "PoisonStab", ONE, 1),
        _skill("Pickpocket", "Attack", "SlashCross", ONE, 2, traits="rearmost jump reset_sp")),
    7: ("Flask", _skill("Sour Brew", "AttackDebuffMDEF", "Flask", ONE, 1),
        _skill("Boil Over", "AttackPoison", "PoisonCloud", ALL, 2, "MoodNature")),
    8: ("Thrust", _skill("Halt!", "AttackDebuffFLEE", "Thrust", ONE, 1),
        _skill("Raise the Pennant", "BuffPATK", "BuffAttack", ALL, 2, "MoodFire")),
    9: ("Punch", _skill("Still Breath", "BuffCRI", "BuffCritical", SELF, 1),
        _skill("Five Petal Fist", "AttackStun", "Punch", ONE, 2, traits="jump")),
    10: ("Note", _skill("Quickstep", "BuffSPRE", "BuffSpeed", ALL, 1, "MoodStars"),
         _skill("Ballad of Heroes", "BuffATK", "Anthem", ALL, 2, "MoodHoly")),
    11: ("IceShard", _skill("Cold Logic", "AttackDebuffSPRE", "IceShard", ONE, 1),
         _skill("Whiteout", "AttackIce", "Blizzard", ALL, 2, "MoodIce")),
    12: ("Bullet", _skill("Big Bore", "Attack", "Cannonball", ONE, 1, traits="reset_buff"),
         _skill("Fire in the Hole", "AttackDebuffPDEF", "Earthquake", ALL, 2, "MoodFire")),
    13: ("SlashHeavy", _skill("War Howl", "Fearless", "Fearless", SELF, 1),
         _skill("Call the Pack", "Attack", "WolfPack", ALL, 2, "MoodIce")),
    14: ("LeafBolt", _skill("Bitter Thorn", "AttackPoison", "LeafBolt", ONE, 1),
         _skill("Bark and Blossom", "HealBuffPDEF", "Regrowth", ALL, 2, "MoodNature")),
    15: ("SlashCross", _skill("Fade", "BuffFLEE", "BuffSpeed", SELF, 1),
         _skill("New Moon", "AttackMust", "ShadowSlash", ONE, 2, traits="rearmost jump")),
    16: ("Slash", _skill("Noon Blade", "AttackFire", "FlameSlash", ONE, 1),
         _skill("Sand Waltz", "AttackDebuffHIT", "Whirlwind", ALL, 2, "MoodStorm")),
    17: ("HolySlash", _skill("Mirror Guard", "Reflect", "Reflect", SELF, 1),
         _skill("Aegis of Dawn", "Shield", "Shield", ALL, 2, "MoodHoly")),
    18: ("Fireball", _skill("Royal Kindling", "BuffMATK", "BuffMagic", ALL, 1, "MoodFire"),
         _skill("Inferno", "AttackFire", "Inferno", ALL, 2, "MoodFire")),
    19: ("Arrow", _skill("Nightshade Arrow", "AttackPoison", "ArrowPoison", ONE, 1, traits="rearmost"),
         _skill("Silver Rain", "AttackMust", "ArrowRain", ALL, 2, "MoodStars")),
    20: ("ShadowBolt", _skill("Blown Kiss", "Attack", "Charm", ONE, 1, traits="charm"),
         _skill("Midnight Banquet", "AttackSuck", "BatSwarm", ALL, 2, "MoodDark")),
    21: ("Foxfire", _skill("Unmasking Flame", "Attack", "Foxfire", ONE, 1, traits="reset_buff"),
         _skill("Dance of Bells", "HealBuffFearless", "Cleanse", ALL, 2, "MoodHoly")),
    22: ("Thrust", _skill("Skyfall Lance", "AttackStun", "ThunderThrust", ONE, 1, traits="jump"),
         _skill("Dragon's Tempest", "Attack", "Thunderstorm", ALL, 3, "MoodStorm", "reset_sp")),
    32: ("Bullet", _skill("Warning Shot", "AttackDebuffCRI", "Cannonball", ONE, 1),
         _skill("Broadside!", "Attack", "Broadside", ALL, 3, "MoodStorm")),
    48: ("ShadowSlash", _skill("Snuff Out", "AttackCurse", "Curse", ONE, 1),
         _skill("Lantern Procession", "Attack", "GhostMarch", ALL, 3, "MoodDark", "reset_buff")),

    101: ("Slash", _skill("Hot Wax", "AttackFire", "FlameSlash", ONE, 2),
          _skill("Sneaky Stab", "Attack", "SlashCross", ONE, 3, traits="jump")),
    102: ("Arrow", _skill("Squint", "BuffHIT", "BuffCritical", SELF, 2),
          _skill("Acorn Shot", "Attack", "ArrowPower", ONE, 3, traits="rearmost")),
    103: ("LeafBolt", _skill("Soothing Spores", "HealBuffMDEF", "Regrowth", ONE, 2),
          _skill("Spore Cloud", "AttackPoison", "PoisonCloud", ALL, 3)),
    104: ("SlashHeavy", _skill("Scare", "AttackDebuffATK", "ShadowSlash", ONE, 2),
          _skill("Harvest Time", "Attack", "Whirlwind", ALL, 3)),
    105: ("Thrust", _skill("Slimy Jab", "AttackPoison", "PoisonStab", ONE, 2),
          _skill("Leapfrog", "AttackStun", "StunBlow", ONE, 3, traits="jump")),
    106: ("Smash", _skill("Chip Away", "AttackDebuffPDEF", "ArmorBreak", ONE, 2),
          _skill("Cave-In", "Attack", "Earthquake", ALL, 3)),
    107: ("Slash", _skill("Rattle", "Taunt", "Taunt", SELF, 2),
          _skill("Bone Cutter", "Attack", "SlashCross", ONE, 3)),
    108: ("Claw", _skill("Dry Grasp", "AttackSuck", "Drain", ONE, 2),
          _skill("Old Grudge", "AttackCurse", "Hex", ALL, 3)),
    109: ("Bullet", _skill("Blood in the Water", "BuffCRI", "BuffCritical", SELF, 2),
          _skill("Deck Gun", "Attack", "Cannonball", ONE, 3)),
    110: ("IceShard", _skill("Frost Veil", "BuffMDEF", "BuffDefence", ALL, 2),
          _skill("Flurry", "AttackIce", "Blizzard", ALL, 3)),
    111: ("Fireball", _skill("Hotfoot", "AttackFire", "Fireball", ONE, 2),
          _skill("Wildfire", "AttackFire", "Inferno", ALL, 3)),
    112: ("Bullet", _skill("Wind Up", "HealBuffSPRE", "BuffSpeed", SELF, 2),
          _skill("Spark Shot", "AttackStun", "Lightning", ONE, 3)),
    113: ("ShadowBolt", _skill("Lullaby", "Attack", "Charm", ONE, 2, traits="charm"),
          _skill("Creeping Gloom", "AttackCurse", "Hex", ALL, 3)),
    114: ("Smash", _skill("Clobber", "AttackStun", "StunBlow", ONE, 2),
          _skill("Tantrum", "Attack", "Earthquake", ALL, 3)),
    115: ("Claw", _skill("Take Root", "Heal", "Regrowth", SELF, 2),
          _skill("Leaf Storm", "AttackDebuffHIT", "Whirlwind", ALL, 3)),
    116: ("Punch", _skill("Facets", "Reflect", "Reflect", SELF, 2),
          _skill("Rockslide", "Attack", "Earthquake", ALL, 3)),
    117: ("Thrust", _skill("Weigh the Heart", "AttackMust", "HolySlash", ONE, 2),
          _skill("Desert Sun", "Attack", "Sunburst", ALL, 3, traits="reset_buff")),
    118: ("Claw", _skill("Chest Thump", "Fearless", "Fearless", SELF, 2),
          _skill("Avalanche", "AttackIce", "Blizzard", ALL, 3)),
    119: ("SlashHeavy", _skill("Molten Axe", "AttackFire", "FlameSlash", ONE, 2, traits="jump"),
          _skill("Eruption", "Attack", "Inferno", ALL, 3)),
    120: ("ShadowSlash", _skill("Hollow Crown", "Shield", "Shield", SELF, 2),
          _skill("Lights Out", "Attack", "Hex", ALL, 3, traits="reset_sp")),
}


def kit(fighter):
    """The three skills of a hero or monster of the roster."""
    number = fighter.id[-3:]
    effect, *actives = _KITS[int(number)]
    rows = [_skill("Attack", "Attack", effect, ONE, 0), *actives]
    return [Skill(f"skill_{number}_{slot}", fighter, slot, *row) for slot, row in enumerate(rows, 1)]


SKILLS = [skill for fighter in (*roster.HEROES, *roster.MONSTERS) for skill in kit(fighter)]
