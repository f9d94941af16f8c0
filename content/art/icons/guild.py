"""The guilds' banners and the raid's chests."""

from brush import (BLUE, BRONZE, CREAM, FLAME, GOLD, GREEN, NAVY, PINK, RED, STEEL, TEAL, VIOLET, WOOD, at, line,
                   mirrored, rod, solid, sparkle)
from icons.things import chest, coin, crown, feather, flame, gem, gold_star, helm, jewel, shield, skull, swords, wing

CRESTS = 47
CLOTHS = ["M-39-50H39V58L0 38-39 58Z", "M-39-50H39V34L0 61-39 34Z", "M-39-50H39V24Q39 50 0 60Q-39 50-39 24Z"]
HEMS = ["M-31-50V44L0 28 31 44V-50", "M-31-50V30L0 51 31 30V-50", "M-31-50V24Q-31 43 0 52Q31 43 31 24V-50"]


def _crest(cut, colour, metal, emblem):
    cloth = solid(CLOTHS[cut], colour, line(HEMS[cut], metal, 2.5), edge=3.5)
    pole = rod("M-48-52H48", metal, 6) + mirrored(jewel(51, -52, 6, metal))
    return cloth + pole + at(0, -6, emblem, scale=0.44)


def _crests():
    colours = [BLUE, RED, VIOLET, GREEN, FLAME, TEAL, PINK]
    emblems = [flame(GOLD), swords(), gold_star(0, 2, 58), crown(), skull(), feather(), shield(NAVY, GOLD), gem(CREAM),
               helm(), wing(), coin()]
    return {f"crest_{n}": _crest(n % len(CLOTHS), colours[n % len(colours)], STEEL if n % 4 == 2 else GOLD,
                                 emblems[n % len(emblems)]) for n in range(CRESTS)}


def _chests():
    treasure = (at(-18, -14, coin(), scale=0.34) + at(18, -14, coin(), scale=0.34) + at(0, -20, coin(), scale=0.38)
                + sparkle(-34, -34, 12) + sparkle(36, -28, 9))
    for share, (wood, metal) in enumerate([(WOOD, BRONZE), (BLUE, STEEL), (RED, GOLD)]):
        yield f"chest_{share}", chest(wood, metal)
        yield f"chest_open_{share}", chest(wood, metal, treasure)


def guild_icons():
    return _crests() | dict(_chests())
