"""Skill icons: the effect gives the motif, the kind gives the colour and the mark in the corner."""

from brush import (BLUE, CREAM, FLAME, GOLD, GREEN, ICE, INK, IRON, LIGHT, NIGHT, PAPER, PINK, RED, SKIN, STEEL, VIOLET,
                   WHITE, WOOD, around, at, box, clip, dark, down, faded, fill, inked, light, line, mirrored, outward,
                   oval, rod, solid, sparkle, star)
from icons.gear import TIERS, gear
from icons.things import (ARROW, BOLT, CROSS, DROP, HEART, LEAF, MOON, arrow, book, boot, coin, crown, crystal, fist,
                          flame, flask, gold_star, jewel, lantern, magic_star, note, orb, sack, shield, skull,
                          snowflake, target, wing)

POISON = "#a8e040"


def _arc(colour=WHITE):
    return fill("M-52 44C-50-20-4-56 54-48C8-40-30-8-52 44Z", down(WHITE, colour))


def _slash(weapon, colour=WHITE):
    return at(-2, -2, _arc(colour)) + at(6, 6, weapon, scale=0.82)


def _burst(x, y, radius, colour=GOLD):
    return inked(star(x, y, radius, 9, 0.55), outward(WHITE, light(colour, 0.5), colour), 3)


def _flying(missile, colour, scale=0.6):
    """On its way to the upper right."""
    tail = fill("M-26-14Q-30 30-16 74L-8 44 0 96 8 44 16 74Q30 30 26-14Z", down(WHITE, (colour, 0.8), (colour, 0.1)))
    return at(13, -13, at(0, 0, tail, turn=45), at(0, 0, missile, scale=scale))


def _volley(draw, scale):
    trail = line("M0-30V-130", WHITE, 9, 0.35)
    return "".join(at(x, y, trail, draw, scale=scale * size, turn=22)
                   for x, y, size in ((-30, -8, 0.8), (34, -4, 0.8), (-2, 16, 1)))


def _trio(drawing):
    return (at(-30, -18, drawing, scale=0.45, turn=-14) + at(31, -22, drawing, scale=0.42, turn=14)
            + at(0, 13, drawing, scale=0.72))


def _bat():
    half = solid("M6-8Q30-44 62-22Q48-12 52 6Q36-4 30 16Q18 4 6 20Z", NIGHT)
    return (mirrored(half) + solid("M-16-30-6-18H6L16-30Q24 20 0 26Q-24 20-16-30Z", NIGHT)
            + mirrored(fill(oval(7, -5, 4), PINK)))


def _wolf():
    return (solid("M-44-54-16-30H16L44-54 46-6 56 14 30 26 12 54H-12L-30 26-56 14-46-6Z", STEEL,
                  fill("M-50 14-14 8 0-14 14 8 50 14 0 70Z", WHITE))
            + mirrored(inked("M10 2 34-12Q30 6 10 2Z", GOLD, 3)) + inked("M-9 30H9L0 41Z", INK))


def _ghost():
    return (solid("M-38 50V-10C-38-62 38-62 38-10V50L19 36 0 52-19 36Z", "#c8fff0")
            + mirrored(fill(oval(14, -12, 7, 11), INK)) + fill(oval(0, 13, 6, 8), INK))


def _cloud(colour):
    return solid("M-32 22C-62 22-60-16-34-16C-34-50 14-56 22-26C58-34 66 22 32 22Z", colour)


def _whirl(colour):
    return "".join(solid(oval(x, y, r, r * 0.3), colour, line(oval(x, y - 3, r * 0.6, r * 0.12), dark(colour), 3),
                         edge=4)
                   for x, y, r in ((6, 44, 12), (-4, 28, 22), (3, 10, 32), (-3, -11, 41), (0, -33, 50)))


def _bell():
    return (rod("M0-30V-52", RED, 8) + solid(oval(0, 4, 40), GOLD, line("M-44-6H44", INK, 4), line("M0 20V44", INK, 6),
                                             fill(oval(0, 20, 8), INK)))


def _blossom(colour=PINK):
    return around(5, solid("M0 0C-34-26-16-58 0-46C16-58 34-26 0 0Z", colour, edge=4)) + jewel(0, 0, 10, GOLD)


def _eye(colour):
    return solid("M-56 0Q0-58 56 0Q0 58-56 0Z", WHITE, inked(oval(0, 0, 23), colour), fill(oval(0, 0, 10), INK),
                 fill(oval(-8, -9, 5), WHITE))


def _skyship():
    return (solid(oval(0, -24, 52, 27), CREAM, line(oval(0, -24, 52, 11), RED, 8))
            + line("M-26-2-20 16M26-2 20 16", INK, 4)
            + solid("M-44 10H48Q36 44 12 44H-32Z", WOOD, line("M-20 26H24", INK, 9, dashes="0.1 19"))
            + _burst(-38, 38, 19, FLAME))


def _motifs():
    plain, fine = TIERS[1], TIERS[2]
    shot = at(0, 0, arrow(), turn=45, scale=1.7)
    ball = orb("#4a4868", 46)
    crack = line("M6-52-8-20 12-2-8 18 4 52", INK, 7)
    return {
        "Slash": _slash(gear("sword", plain)),
        "SlashHeavy": _slash(gear("axe", fine)),
        "SlashCross": mirrored(at(6, 4, _arc())) + at(0, 8, gear("dagger", fine), scale=0.8),
        "FlameSlash": at(-8, -2, flame(), scale=0.92) + at(4, 6, gear("sword", plain), scale=0.88),
        "HolySlash": _slash(gear("sword", TIERS[4]), GOLD),
        "ShadowSlash": at(-4, 0, solid(MOON, "#d8c0ff"), scale=0.92) + sparkle(22, -16, 22),
        "Claw": "".join(at(x, 0, solid("M14-46Q16 10-18 46Q-2 0 14-46Z", CREAM, edge=4)) for x in (-26, 0, 26)),
        "Drain": at(0, -2, solid(DROP, RED), scale=0.85),
        "Sunburst": around(12, solid("M-9-34 0-58 9-34Z", FLAME, edge=4)) + orb(GOLD, 32),
        "Lightning": at(0, 0, solid(BOLT, "#fff07a"), scale=0.92),
        "Hex": solid(star(0, 2, 54), VIOLET) + at(0, 4, _eye(RED), scale=0.5),
        "Thrust": _burst(32, -32, 24) + at(-2, 2, gear("spear", plain), scale=0.92),
        "ThunderThrust": at(-12, -4, solid(BOLT, "#fff07a"), scale=0.88) + at(4, 2, gear("spear", fine), scale=0.92),
        "PoisonStab": at(2, -4, gear("dagger", plain._replace(metal=POISON)))
            + at(-30, -26, solid(DROP, POISON, edge=9), scale=0.32),
        "Punch": _burst(0, -8, 54) + at(0, 6, fist(SKIN, RED), scale=0.74, turn=20),
        "Smash": _burst(24, -22, 36) + at(-4, 4, rod("M0-20V56", WOOD, 9), solid(box(-34, -46, 68, 40, 7), STEEL),
                                          turn=40, scale=0.9),
        "StunBlow": _burst(10, -8, 52) + at(-4, 4, shield(BLUE), scale=0.74, turn=16),
        "ArmorBreak": at(0, 0, gear("plate", plain), crack, scale=0.86),
        "Arrow": at(0, 0, gear("bow", plain), scale=0.95),
        "ArrowPower": at(22, -22, target(), scale=0.58) + at(-10, 10, shot, scale=0.44),
        "ArrowPoison": _flying("", POISON) + at(0, 0, arrow(POISON, VIOLET), turn=45),
        "ArrowRain": _volley(at(0, 0, arrow(), turn=180), 0.66),
        "Bullet": _burst(38, -24, 24, FLAME) + at(-6, 6, gear("gun", plain), scale=0.85),
        "Cannonball": _flying(ball, FLAME, 0.68),
        "StarBolt": _flying(gold_star(0, 0, 58), PINK),
        "Starfall": _volley(gold_star(0, 0, 52), 0.56),
        "LightBolt": _flying(magic_star(LIGHT), GOLD, 0.76),
        "Fireball": at(2, -2, flame(), turn=-135, scale=0.92),
        "Inferno": at(-30, 16, flame(RED), scale=0.6) + at(30, 16, flame(RED), scale=0.6)
            + at(0, 0, flame(), scale=0.92),
        "Foxfire": _trio(flame("#58b8ff")),
        "IceShard": _flying(at(0, 0, crystal(ICE), turn=45), ICE, 0.82),
        "Blizzard": at(0, 0, snowflake(), scale=0.88),
        "LeafBolt": _flying(at(0, 0, solid(LEAF, GREEN, line("M0-30V50M0 0 16-14M0 18-18 2", INK, 3, 0.5)), turn=45),
                            POISON, 0.72),
        "ShadowBolt": _flying(orb(VIOLET, 46), PINK),
        "Flask": at(0, 0, flask(POISON), turn=24, scale=0.84),
        "PoisonCloud": at(0, 4, _cloud(POISON)) + at(0, 4, skull(), scale=0.48),
        "Note": at(0, 0, note(), scale=0.78),
        "Anthem": _trio(note()),
        "Charm": _flying(solid(HEART, PINK, edge=6), PINK, 0.72) + sparkle(-34, -32, 14),
        "Curse": at(0, -4, flame(VIOLET), scale=0.98) + at(0, 14, skull(), scale=0.56),
        "Broadside": at(0, 0, _skyship(), scale=0.95),
        "GhostMarch": _trio(_ghost()) + at(30, 28, lantern(), scale=0.42),
        "WolfPack": at(0, 0, _wolf(), scale=0.86),
        "BatSwarm": at(8, -6, fill(oval(0, 0, 38), "#ffd0d8")) + _trio(_bat()),
        "Thunderstorm": at(0, 16, solid(BOLT, "#fff07a"), scale=0.72) + at(0, -18, _cloud(IRON), scale=0.84),
        "Earthquake": _burst(0, -4, 56, FLAME) + at(0, 8, rod("M14-30Q20-52 38-48", PAPER, 4), orb("#4a4868", 34),
                                                    sparkle(40, -48, 16)),
        "Whirlwind": at(0, 0, _whirl(PAPER), scale=0.92),
        "HealGroup": _trio(solid(CROSS, "#e8ffd8", edge=6)),
        "Regrowth": mirrored(at(24, 22, solid(LEAF, GREEN), turn=56, scale=0.55)) + at(0, -8, _blossom(), scale=0.78),
        "Cleanse": rod("M-26 0Q-20-40 0-42Q24-40 26-14", RED, 6) + at(-22, 18, _bell(), scale=0.62, turn=16)
            + at(26, 2, _bell(), scale=0.5, turn=-18) + sparkle(-36, -34, 13),
        "BuffAttack": at(0, 0, solid("M-30-46C0-60 14-28 52-40L36-14 50 10C14 24-4-8-30 6Z", BLUE),
                         rod("M-33-48V56", WOOD, 7), gold_star(0, -20, 15), scale=0.86),
        "BuffMagic": at(0, -16, flame(), scale=0.7) + at(0, 20, crown(), scale=0.66),
        "BuffDefence": at(0, 0, shield(IRON, STEEL, gold_star(0, -2, 22)), scale=0.85),
        "BuffSpeed": line("M-52 14H-26M-46 32H-26", WHITE, 6, 0.8) + at(-8, 0, wing(), flip=True, scale=0.85)
            + at(8, 0, boot(), scale=0.8),
        "BuffCritical": at(0, 0, _eye(RED), scale=0.9),
        "Shield": mirrored(at(18, 4, wing(), scale=0.85))
            + at(0, 2, shield(CREAM, GOLD, sparkle(0, -2, 26, FLAME)), scale=0.76),
        "Reflect": at(-10, 0, shield(ICE, STEEL, line("M-18 6 14-26M-10 20 20-10", WHITE, 6)), scale=0.78)
            + rod("M48-44 14-10 44 8", GOLD, 6),
        "Taunt": _burst(0, 0, 56, RED) + rod("M0-26V6M0 28v.1", WHITE, 13),
        "Fearless": at(0, -2, flame(RED), scale=0.98) + at(0, 14, fist(SKIN), scale=0.58),
    }


def _own_motifs():
    """By name, for skills whose effect would mislead or would repeat their owner's basic attack."""
    return {
        "Five Petal Fist": _blossom() + at(0, 2, fist(SKIN, RED), scale=0.52),
        "Dazzle": around(10, solid("M-10-32 0-56 10-32Z", LIGHT, edge=4)) + orb(GOLD, 32),
        "Sour Brew": line("M-20-22q-10-10 0-18t0-14M4-22q-10-10 0-18t0-14M26-22q-10-10 0-18", POISON, 6)
                     + solid("M-34-10C-62 56 62 56 34-10Z", IRON) + solid(oval(0, -10, 40, 11), POISON),
        "Halt!": mirrored(at(0, 0, gear("spear", TIERS[1]), scale=0.88)),
        "Cold Logic": at(0, 0, book(BLUE, ICE, at(0, 0, snowflake(), scale=0.44)), scale=0.8, turn=-10),
        "Bitter Thorn": "".join(at(x, y, solid("M-9 0 0-28 9 0Z", CREAM, edge=4), turn=turn) for x, y,
                                turn in ((-30, 16, -60), (-4, -2, -20), (-14, 6, 150), (26, -20, 120), (32, -32, -60)))
                        + rod("M-42 46C-30-20 20 14 38-46", GREEN, 12),
        "Unmasking Flame": at(0, -4, flame("#58b8ff")) + at(0, 18, _eye(GOLD), scale=0.56),
        "Pickpocket": at(-6, 4, sack(emblem=coin()), scale=0.8) + at(24, -14, gear("dagger", TIERS[1]), scale=0.6),
        "Fade": "".join(faded(alpha, at(x, 0, gear("hood", TIERS[3]._replace(level=1)), scale=0.72))
                        for x, alpha in ((-22, 0.25), (-6, 0.5), (12, 1))),
    }


def _kind_look(kind):
    """The ground's colour and the corner mark."""
    up = solid(ARROW, GREEN, edge=10)
    looks = (
        ("HealBuff", "#38b070", up), ("Heal", "#38b070", ""), ("Buff", "#e0a030", up),
        ("Debuff", "#7858c8", at(0, 0, solid(ARROW, RED, edge=10), turn=180)),
        ("Fire", "#e8642a", ""), ("Ice", "#48a8e8", ""), ("Poison", "#688c30", solid(DROP, POISON, edge=10)),
        ("Stun", "#d87838", solid(star(0, 4, 58), "#fff07a", edge=10)), ("Must", "#4850c0", target()),
        ("Suck", "#b02860", solid(DROP, RED, edge=10)), ("Curse", "#583088", ""), ("Attack", "#cc4458", ""),
    )
    return next(((colour, mark) for word, colour, mark in looks if word in kind), ("#28a0b8", ""))


def skill_icons(skills):
    motifs, own = _motifs(), _own_motifs()
    tile = box(-62, -62, 124, 124, 20)
    for skill in skills:
        colour, mark = _kind_look(skill.kind) if skill.cost else ("#566ca0", "")
        ground = fill(box(-84, -84, 168, 168), outward(light(colour, 0.5), colour, dark(colour, 0.6)))
        splendour = fill(star(0, 0, 130, 14, 0.12), WHITE, 0.24) if skill.slot == 3 else ""
        motif = own.get(skill.name) or motifs[skill.effect]
        yield skill.id, (clip(tile, ground, splendour, line(tile, light(colour, 0.5), 10, 0.6), motif,
                              at(36, 35, mark, scale=0.34))
                         + line(tile, INK, 4))
