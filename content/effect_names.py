"""The effect assets that skill rows may name, by how the skill reaches its targets."""

MELEE = ("Slash", "SlashHeavy", "SlashCross", "Thrust", "Punch", "Claw", "Smash", "Drain", "StunBlow", "PoisonStab",
         "FlameSlash", "HolySlash", "ShadowSlash", "ThunderThrust", "ArmorBreak")
RANGED = ("Arrow", "ArrowPower", "ArrowPoison", "Bullet", "Cannonball", "StarBolt", "LightBolt", "Fireball", "IceShard",
          "LeafBolt", "ShadowBolt", "Flask", "Note", "Foxfire", "Charm", "Curse", "Lightning")
# For skills with several targets on the other side. Broadside is the skyship, GhostMarch and WolfPack are marching
# figures, and Starfall and ArrowRain scatter over a field.
WHOLE_SIDE = ("Broadside", "GhostMarch", "WolfPack", "Starfall", "ArrowRain", "Inferno", "Blizzard", "Thunderstorm",
              "Earthquake", "Whirlwind", "PoisonCloud", "BatSwarm", "Hex", "Sunburst")
OWN_SIDE = ("BuffHeal", "HealGroup", "Regrowth", "BuffAttack", "BuffMagic", "BuffDefence", "BuffSpeed", "BuffCritical",
            "Shield", "Reflect", "Taunt", "Fearless", "Cleanse", "Anthem")
# The final attacks of the three raid bosses.
BOSS = ("BossFire", "BossDust", "BossTide")
MOODS = ("MoodFire", "MoodIce", "MoodStorm", "MoodHoly", "MoodDark", "MoodNature", "MoodStars")

# A whole-side effect builds up for this long, on top of a shot's flight, before its damage lands.
WHOLE_SIDE_DELAY = 0.35
