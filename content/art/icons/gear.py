"""Gear in five tiers, ingredients in nine, and potions."""

from collections import namedtuple

from brush import (BARK, BLUE, BRONZE, CREAM, GOLD, GREEN, INK, LIGHT, PAPER, PINK, RED, STEEL, STONE, TEAL,
                   WHITE, WOOD, at, box, dark, fill, glow, inked, light, line, mirrored, mix, oval, rays, rod, solid,
                   sparkle, star)
from icons.things import (DROP, arrow, book, cluster, crystal, cup, feather, fist, flame, flask, gem, gold_star, helm,
                          jewel, lantern, orb, shield, sword, wing)

Tier = namedtuple("Tier", "level metal trim cloth stone")
TIERS = [
    Tier(1, "#9a8f8c", BARK, "#9c7a58", None),
    Tier(2, STEEL, BRONZE, "#55a35c", None),
    Tier(3, "#d5ecff", STEEL, "#3f78e0", TEAL),
    Tier(4, "#b79bff", GOLD, "#7a3fd0", PINK),
    Tier(5, "#ffe07a", GOLD, "#d8344a", RED),
]


def _stone(tier, x, y, radius=7):
    return jewel(x, y, radius, tier.stone) if tier.stone else ""


def _since(level, tier, *parts):
    return "".join(parts) if tier.level >= level else ""


def _wings(tier, x, y, scale=0.6):
    return _since(4, tier, mirrored(at(x, y, wing(WHITE if tier.level == 5 else GOLD), scale=scale)))


def _slanted(*parts):
    return at(0, 0, *parts, turn=45)


def _sword(t):
    return _slanted(_wings(t, 8, 26), sword(t.metal, t.trim, t.stone, 8 + t.level * 1.5),
                    _since(3, t, line("M0-44V10", t.cloth, 4)))


def _axe(t):
    blade = solid("M4-40Q20-40 28-56C54-36 54-4 28 12Q20-8 4-10Z", t.metal, line("M30-44Q48-22 30 2", WHITE, 4, 0.6))
    return at(0, 4, _since(4, t, solid("M-8-44 0-68 8-44Z", t.trim, edge=4)),
              rod("M0-46V58", WOOD if t.level < 3 else t.cloth, 9),
              mirrored(blade) if t.level > 2 else blade, solid(box(-9, -42, 18, 34, 4), t.trim, edge=4),
              _stone(t, 0, -25), turn=32)


def _spear(t):
    return _slanted(_since(2, t, solid("M0-20Q26-12 30 18L18 10 14 22Q12 0 0-6Z", t.cloth, edge=4)),
                    rod("M0-20V70", WOOD, 7),
                    _wings(t, 4, -22, 0.62),
                    solid("M0-78Q8-56 17-40L0-18-17-40Q-8-56 0-78Z", t.metal, line("M0-66V-24", INK, 2, 0.4)),
                    solid(box(-11, -24, 22, 11, 4), t.trim, edge=4), _stone(t, 0, -20))


def _dagger(t):
    return _slanted(rod("M0 22V48", t.cloth, 11), _wings(t, 6, 16, 0.5),
                    solid("M-12 14C-22-14-8-44 14-62C8-36 22-12 12 14Z", t.metal,
                          line("M0 10Q-4-22 8-46", INK, 2, 0.4)),
                    rod("M-21 12Q0 24 21 12", t.trim, 7), solid(oval(0, 53, 9), t.trim, edge=4), _stone(t, 0, 17))


def _gauntlet(t):
    spikes = (solid(f"M{x - 7}-38 {x}-60 {x + 7}-38Z", t.trim, edge=4) for x in (-28, -9, 10, 29))
    return at(0, 3, _since(4, t, *spikes), fist(t.metal if t.level > 1 else t.cloth, t.cloth), _stone(t, 0, 40, 9),
              scale=0.92, turn=12)


def _bow(t):
    limbs = "M-60 16Q-48 16-42 2C-28-30-10-20 0-20S28-30 42 2Q48 16 60 16"
    return _slanted(line("M-52 16H52", INK, 6), line("M-52 16H52", CREAM, 2), _wings(t, 18, -18, 0.62),
                    rod(limbs, WOOD if t.level < 3 else t.metal, 9), rod("M-10-20H10", t.cloth, 12),
                    _since(2, t, at(0, -6, arrow(t.metal, t.cloth), scale=0.82)), _stone(t, 0, -20))


def _gun(t):
    muzzle = 8 + t.level * 2.5
    return at(0, 2, rod("M-22 4Q-14 28 4 6", t.trim, 3), solid("M-24-16-36-32-24-34-12-16Z", t.trim, edge=4),
              solid(f"M-20-19H30L56 {-10 - muzzle}V{muzzle - 10}L30-1H-20Z", t.metal),
              solid("M22-6V6H-16Q-30 12-30 38H-54Q-58-6-22-16L-8-6Z", WOOD if t.level < 3 else t.cloth),
              _since(2, t, solid(box(16, -23, 10, 32, 3), t.trim, edge=4),
                     solid(box(-57, 32, 30, 11, 5), t.trim, edge=4)),
              _stone(t, -26, -1), turn=-20, scale=0.95)


def _staff(t):
    if t.level == 1:
        return _slanted(rod("M0 68V-22C30-26 26-62 0-60S-20-34-2-40", WOOD, 10))
    return _slanted(rod("M0-20V68", WOOD if t.level < 3 else t.cloth, 8), _wings(t, 8, -22, 0.7),
                    at(0, -44, orb(t.stone or GREEN, 19)), rod("M-23-50C-26-12 26-12 23-50", t.trim, 6))


def _tome(t):
    emblem = line("M-14-16H14M-14-4H14", INK, 4, 0.5) if t.level == 1 else gold_star(0, 0, 15 + 2.5 * t.level, t.trim)
    return at(0, 0, _wings(t, 26, 0, 0.72), book(t.cloth, t.trim, emblem + _stone(t, 0, 0, 8)), turn=-10, scale=0.92)


def _shield(t):
    if t.level == 1:
        return (solid(oval(0, 0, 48), WOOD, line("M-24-50V50M0-50V50M24-50V50", INK, 3, 0.4))
                + solid(oval(0, 0, 14), t.metal))
    return _wings(t, 24, -4, 0.78) + at(0, 0, shield(t.cloth, t.metal, gold_star(0, -2, 12 + 3.5 * t.level, t.trim)),
                                        _stone(t, 0, -2, 8), scale=0.92)


def _quiver(t):
    arrows = (at(x, -22, arrow(flight=t.stone or CREAM), turn=180 + x, scale=0.66)
              for x in (-12, 12, 0)[:min(3, t.level)])
    return at(0, 2, *arrows, rod("M16-12Q52 14 14 40", BARK, 5), solid("M-21-20H21L17 48Q0 62-17 48Z", t.cloth),
              solid(box(-25, -24, 50, 13, 4), t.trim, edge=4), _since(4, t, gold_star(0, 16, 19)), _stone(t, 0, 16),
              turn=28)


def _knife(t):
    knife = (rod("M0 10V40", t.cloth, 7) + rod(oval(0, 50, 8), t.trim, 4, 3.5) + _stone(t, 0, 16, 6)
             + solid("M0-60 16-8 0 12-16-8Z", t.metal, fill(box(0, -60, 20, 80), INK, 0.2)))
    spread = ((0,), (0,), (-16, 16), (-26, 26, 0), (-28, 28, 0))[t.level - 1]
    return at(0, 0, *(at(angle * 0.7, abs(angle) * 0.1, knife, turn=angle, scale=0.9) for angle in spread), turn=30)


def _orb(t):
    return (_wings(t, 20, 14, 0.85) + at(0, -10, orb(t.stone or (GREEN if t.level > 1 else STONE), 28 + t.level * 2),
                                         _since(3, t, sparkle(2, 4, 20)))
            + solid("M-26 16Q0 34 26 16L18 38 32 52H-32L-18 38Z", t.trim))


def _plate(t):
    return (_wings(t, 22, -22, 0.7) + solid("M-16-42Q0-28 16-42L36-36 33 4 26 24 34 50H-34L-26 24-33 4-36-36Z", t.metal,
            line("M0-30V20M-30 0Q0 14 30 0", INK, 3, 0.4), inked(box(-40, 22, 80, 12), t.cloth, 3))
            + _since(2, t, mirrored(solid("M24-40C46-48 58-28 56-8Q34-8 24-40Z", t.trim))) + _stone(t, 0, -8, 10))


def _leather(t):
    fur = mirrored(solid("M8-44 30-52 50-38 42-32 48-22 30-22 24-14Z", CREAM if t.level < 5 else GOLD, edge=4))
    return (solid("M-16-46 0-22 16-46 38-40Q28-14 38-4L32 24 40 50H-40L-32 24-38-4Q-28-14-38-40Z", t.cloth,
                  line("M0-22V22M-8-12 8 0M8-12-8 0M-8 4 8 16M8 4-8 16", PAPER, 3),
                  inked(box(-40, 22, 80, 13), BARK, 3))
            + _since(2, t, solid(box(-10, 19, 20, 19, 3), t.trim, edge=4)) + _since(4, t, fur) + _stone(t, 0, 28))


def _robe(t):
    hem = _since(2, t, line("M-40 44H40M0-24V44M-56-2-38 12M56-2 38 12", t.trim, 7))
    return (solid("M-16-46H16L34-36 57 4 38 18 25-6 38 53H-38L-25-6-38 18-57 4-34-36Z", t.cloth, hem)
            + solid("M-26-44Q0-58 26-44L0-18Z", t.trim if t.level > 2 else dark(t.cloth)) + _stone(t, 0, -20)
            + _since(4, t, mirrored(gold_star(18, 26, 10))))


def _helm(t):
    return at(0, 2, _wings(t, 26, -2, 0.75), helm(t.metal, t.cloth if t.level > 1 else None), _stone(t, 0, -14, 8),
              scale=0.94)


def _hood(t):
    return (_since(4, t, at(34, -26, feather(t.metal), scale=0.5))
            + solid("M6-55C34-36 46-6 38 20L52 42Q0 64-52 42L-38 20C-46-14-26-44 6-55Z", t.cloth)
            + inked("M0-28C30-12 34 16 0 32C-34 16-30-12 0-28Z", INK, 6, t.trim) + _stone(t, 0, 38, 9))


def _hat(t):
    return (solid(oval(0, 30, 57, 19), t.cloth)
            + solid("M-32 26C-22-10-14-56 16-54Q38-52 46-26Q30-38 20-30L32 26Q0 40-32 26Z",
            t.cloth, _since(2, t, inked("M-40 6Q0 22 40 6V22Q0 38-40 22Z", t.trim, 3))) + _stone(t, 0, 21, 9)
            + _since(4, t, gold_star(46, -18, 12), gold_star(0, -12, 11)))


def _ring(t):
    return (rod(oval(0, 15, 32), t.trim if t.level > 1 else t.metal, 11) + _wings(t, 12, -16, 0.7)
            + _since(2, t, at(0, -25, gem(t.stone or GREEN), scale=0.25 + 0.07 * t.level)))


def _amulet(t):
    pendant = solid("M-14-6H14Q18 30-6 52Q0 20-14-6Z", CREAM) if t.level == 1 else (
        solid(star(0, 20, 35, 2 * t.level, 0.74), t.trim) + jewel(0, 20, 16, t.stone or GREEN))
    return rod("M0 0C-66-40-24-52 0-52S66-40 0 0", t.trim, 4, 3.5) + _wings(t, 16, 24, 0.85) + pendant


def _lantern(t):
    return (_wings(t, 18, 10, 0.85) + lantern(t.trim if t.level > 1 else t.metal, light(t.stone, 0.4)
                                              if t.level in (3, 4) else LIGHT) + _stone(t, 0, -28, 6))


def _chalice(t):
    return at(0, 2, _wings(t, 22, -8, 0.85), cup(t.metal if t.level > 1 else WOOD, _stone(t, 0, 0, 11)
              + _since(2, t, line("M-30-17H30", t.cloth, 5))), scale=0.9)


_GEAR = {draw.__name__[1:]: draw for draw in (
    _sword, _axe, _spear, _dagger, _gauntlet, _bow, _gun, _staff, _tome, _shield, _quiver, _knife, _orb, _plate,
    _leather, _robe, _helm, _hood, _hat, _ring, _amulet, _lantern, _chalice)}


def gear(kind, tier):
    return _GEAR[kind](tier)


def gear_icon(kind, tier):
    return (_since(4, tier, glow(0, 0, 64, tier.metal, 0.8)) + _since(5, tier, rays(64, CREAM, opacity=0.9))
            + at(0, 0, gear(kind, tier), scale=0.94) + _since(3, tier, sparkle(-44, -42, 11))
            + _since(5, tier, sparkle(46, 40, 14), sparkle(-28, -54, 6)))


# An ingredient's tier shows twice: in its colour, and in its form, which is refined after every third tier.
INGREDIENT_COLOURS = ("#ff9440", "#d4e6ff", "#62c45e", "#3fd0cf", "#4a7cf0", "#a262f2", "#ff7fc0", "#f04a3c", "#ffcf45")


def _ore(colour, grade):
    if grade == 0:
        facet = fill("M-38-24-4-44 34-32 6-10Z", WHITE, 0.25)
        nuggets = inked("M-36 0-14-22 4-2-12 20ZM6 12 32-2 40 22 14 36ZM8-34 28-28 24-8Z", colour, 3)
        glints = fill("M-31-1-14-17-12 0ZM11 13 30 3 24 17Z", light(colour, 0.65))
        return solid("M-50 20-38-24-4-44 34-32 52 10 34 42-26 44Z", "#8494cc", facet, nuggets, glints)
    ingot = solid("M-54 8-42-12 22-30 44-20 54 6-22 32Z", colour,
                  fill("M-42-12 22-30 44-20-22 2Z", light(colour, 0.55)),
                  line("M-42-12-22 2 44-20M-22 2V32", INK, 2.5, 0.5))
    return ingot if grade == 1 else at(0, 20, ingot) + at(0, -12, ingot, scale=0.92)


def _timber(colour, grade):
    log = (solid("M-34-4 28-34C48-38 58-8 44 0L-18 34Z", mix(colour, BARK, 0.25),
                 line("M-4 0 34-20M6 10 40-8", INK, 2.5, 0.4))
           + solid(oval(-28, 15, 21), light(colour, 0.6), line(oval(-28, 15, 10), dark(colour), 3)))
    places = (((0, 0),), ((-10, -12), (12, 14)), ((-16, 10), (20, 20), (0, -18)))[grade]
    return "".join(at(x, y, log, scale=1 - 0.12 * grade) for x, y in places)


def _cloth(colour, grade):
    if grade == 0:
        return (solid(box(-28, -40, 56, 80), colour, line("M-30-20 30-30M-30-4 30-14M-30 12 30 2M-30 28 30 18", INK, 3,
                                                          0.4))
                + solid(box(-40, -50, 80, 15, 6), PAPER) + solid(box(-40, 35, 80, 15, 6), PAPER))
    pattern = (line("M-50 34H50", GOLD, 6) + gold_star(4, 10, 15) if grade == 2
               else line("M-50 34H50", WHITE, 3, 0.6, "6 8"))
    return at(0, 0, solid("M-38-24H44Q36 10 48 46H-34Q-46 10-38-24Z", colour, pattern),
              solid(box(-50, -44, 98, 34, 16), colour),
              solid(oval(-36, -27, 14, 17), light(colour)), line("M-36-27q6 2 0 9", INK, 3), turn=-12)


def _hide(colour, grade):
    pelt = "M0-52 14-40 42-48 48-30Q28-8 36 12L52 36 36 48 14 40 0 55-14 40-36 48-52 36-36 12Q-28-8-48-30L-42-48-14-40Z"
    stripes = mirrored(fill("M40-24 8-16 40-10ZM40-2 6 6 40 12ZM40 20 10 26 40 32Z", dark(colour, 0.5)))
    scales = "".join(line(f"M{-50 - 10 * (row % 2)} {row * 15 - 38}" + "q10 18 20 0" * 6, dark(colour, 0.5), 3)
                     for row in range(6))
    return solid(pelt, colour, (fill(oval(0, 0, 17, 30), light(colour, 0.5)), stripes, scales)[grade])


def _crystal(colour, grade):
    return (at(0, 0, crystal(colour), turn=25), cluster(colour), gem(colour))[grade]


def _essence(colour, grade):
    return (solid(DROP, colour, glow(0, 20, 30, WHITE)), flame(colour),
            orb(colour, 42) + rod("M-40 2C-84 40 20 34 50-8Q60-26 36-22", CREAM, 4, 3) + sparkle(0, -4, 22))[grade]


_INGREDIENTS = {draw.__name__[1:]: draw for draw in (_ore, _timber, _cloth, _hide, _crystal, _essence)}


def ingredient_icon(kind, tier):
    colour, grade = INGREDIENT_COLOURS[tier - 1], (tier - 1) // 3
    shine = (sparkle(-44, -42, 13), sparkle(46, 42, 11))[:grade]
    return (glow(0, 0, 64, colour, 0.45 * grade) + at(0, 0, _INGREDIENTS[kind](colour, grade), scale=0.94)
            + "".join(shine))


def potion_icons():
    return {
        "potion_small": at(0, 4, flask(GREEN, "M-12-42H12V-26Q27-22 27-8V40Q27 52 14 52H-14Q-27 52-27 40V-8Q-27-22-12-26Z"),
                           scale=0.86, turn=12),
        "potion_normal": flask(BLUE),
        "potion_big": glow(0, 0, 64, PINK) + mirrored(rod("M14-32Q52-46 44-4", GOLD, 5))
                      + flask("#f0489a", "M-12-42H12V-26L50-6 44 32 20 55H-20L-44 32-50-6-12-26Z", -12, GOLD)
            + gold_star(2, 20, 19),
    }
