"""The shop's goods, by catalog id. The dearer a bundle, the grander its container."""

from brush import (BARK, BLUE, BRONZE, GOLD, GREEN, INK, LIGHT, NAVY, RED, STEEL, VIOLET, WOOD, at, box, glow, line,
                   mirrored, rod, solid, sparkle)
from icons.gear import potion_icons
from icons.interface import gift, interface_icons
from icons.things import chest, coin, cup, feather, gem, jewel, scroll


def _heap(unit, rows, x=0, y=30, scale=0.3):
    """A pyramid whose lowest row lies at `y`."""
    step = scale * 76
    return "".join(at(x + (i - (count - 1) / 2) * step, y - (rows - count) * step * 0.62, unit, scale=scale,
                      turn=(i * 37 + count * 53) % 50 - 25)
                   for count in range(1, rows + 1) for i in range(count))


def _spill(unit):
    return "".join(at(x, y, unit, scale=0.26, turn=turn) for x, y, turn in ((-44, 44, -20), (44, 43, 24), (27, 49, -8)))


def _in_sack(unit, colour):
    pouch = (solid("M-26-14C-62 14-56 52-22 52H22C56 52 62 14 26-14L36-28Q0-14-36-28Z", colour)
             + rod("M-27-11Q0-3 27-11", GOLD, 4, 3))
    return _heap(unit, 3, y=-26, scale=0.27) + pouch + at(0, 22, unit, scale=0.3) + _spill(unit)


def _in_chest(treasure, wood=WOOD, metal=GOLD):
    return at(0, -2, chest(wood, metal, treasure), scale=0.88)


def _crate(*contents):
    return ("".join(contents) + solid(box(-46, -4, 92, 56, 3), WOOD, line("M-46 14H46M-46 33H46", INK, 2, 0.3),
                                      line("M-38 2V50M38 2V50M-38 46 38 2", BARK, 7)))


def _pair(drawing):
    return at(-18, -20, drawing, scale=0.6, turn=-30) + at(18, -16, drawing, scale=0.6, turn=-4)


def _fan(count):
    return "".join(at(0, 44, at(0, -46, feather(), turn=-38, scale=0.76),
                      turn=(i - (count - 1) / 2) * 76 / max(3, count - 1)) for i in range(count))


def _currencies():
    stone, gold = gem(), coin()
    return {
        "bundle_gem_01": at(-16, 2, stone, scale=0.55, turn=-14) + at(24, 18, stone, scale=0.4, turn=16),
        "bundle_gem_02": _heap(stone, 3, scale=0.42),
        "bundle_gem_03": _in_sack(stone, VIOLET),
        "bundle_gem_04": _crate(_heap(stone, 4, y=-6, scale=0.29)) + _spill(stone),
        "bundle_gem_05": _in_chest(_heap(stone, 4, y=-8)) + _spill(stone),
        "bundle_gem_06": at(0, -10, _in_chest(_heap(stone, 4, y=-8), RED), scale=0.98)
            + mirrored(_heap(stone, 2, 32, 44))
                         + at(0, 34, stone, scale=0.5),
        "bundle_gold_01": _heap(gold, 3, scale=0.42),
        "bundle_gold_02": _in_sack(gold, BRONZE),
        "bundle_gold_03": _in_chest(_heap(gold, 4, y=-8)) + _spill(gold),
        "bundle_feather_01": _fan(2),
        "bundle_feather_02": _fan(4) + solid(box(-14, 26, 28, 13, 5), RED, edge=3),
        "bundle_feather_03": at(0, -16, _fan(7), scale=0.95) + at(0, 28, cup(), scale=0.8, squash=0.65),
    }


def _packages(small):
    stone, summon_stone = gem(), small["gacha_point"]
    wrapped = {
        "daily_30": at(0, -4, small["attendance"], scale=0.85) + at(30, 32, stone, scale=0.45),
        "first_purchase": _in_sack(stone, GREEN),
        "first_purchase_2": _crate(_pair(small["gacha"])) + _spill(stone),
        "first_purchase_3": _crate(_pair(small["booster"])) + _spill(stone),
        "first_purchase_4": _in_chest(_pair(feather()) + _heap(stone, 3, y=-6), BLUE) + _spill(stone),
        "monthly_hero": at(0, 0, scroll(line("M-20-22H20M-20-8H20M-20 6H0", WOOD, 4)), jewel(16, 20, 13, RED),
                           scale=0.85) + _spill(stone),
        "starter": _pair(small["skip"]) + at(0, 16, gift(GREEN), scale=0.7) + _spill(stone),
        "summon_stone_1": _in_sack(summon_stone, NAVY),
        "summon_stone_2": _in_chest(_heap(summon_stone, 4, y=-8), VIOLET, STEEL) + _spill(summon_stone),
        "special_1": at(0, 0, gift(), scale=0.85) + _spill(coin()),
        "special_2": at(0, 0, gift(VIOLET), scale=0.9) + _spill(stone),
        "growth_1": at(0, -10, small["growth"], scale=0.85) + _heap(stone, 2, y=42, scale=0.4),
        "growth_2": at(0, -10, small["growth"], scale=0.85) + at(0, 28, potion_icons()["potion_big"], scale=0.5)
            + _spill(coin()),
    }
    return {f"bundle_package_{kind}": drawing for kind, drawing in wrapped.items()}


def goods_icons():
    small = interface_icons()
    potions = {f"bundle_exp_potion_{n:02}": _crate(at(-22, -20, potion, scale=0.58), at(22, -20, potion, scale=0.58))
               + at(0, 22, potion, scale=0.62)
               for n, potion in enumerate(potion_icons().values(), 1)}
    free = {"free_gem_ad": at(-4, -6, small["ad"], scale=0.82) + at(30, 32, gem(), scale=0.45)}
    shine = sparkle(-46, -38, 8) + sparkle(48, -22, 6)
    return {name: glow(0, 0, 64, LIGHT, 0.55) + shine + at(0, 3, drawing, scale=0.92)
            for name, drawing in (_currencies() | _packages(small) | potions | free).items()}
