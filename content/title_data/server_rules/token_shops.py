"""What each token buys. A shop shows `Count` offers of each of its shelves, drawn from those of the player's level."""

import roster
from growth_sheet import MAX_LEVEL
from items import INGREDIENT_TIERS, INGREDIENTS

LEVELS_PER_TIER = 7.5
TOKENS_PER_PIECE = {1: 20, 2: 40, 3: 80}  # by the hero's first star
STONES_PER_PIECE = {1: 2, 2: 3, 3: 5}


def offer(item_id, price, min_level=1, max_level=MAX_LEVEL):
    return {"Id": item_id, "Price": price, "MinLevel": min_level, "MaxLevel": max_level}


def pieces(count, heroes, prices=TOKENS_PER_PIECE):
    return {"Count": count, "Offers": [offer(hero.id, prices[hero.star]) for hero in heroes]}


def ingredients(count):
    """A tier is sold from a little before its dungeon until a little after the next. Ore has only one."""
    offers = [offer("ingredient_01_01", 10)]
    for tier in range(1, INGREDIENT_TIERS + 1):
        levels = int(LEVELS_PER_TIER * (tier - 2)), int(LEVELS_PER_TIER * (tier + 1))
        offers += [offer(f"ingredient_{kind:02}_{tier:02}", 5 + 5 * tier, *levels)
                   for kind in range(2, len(INGREDIENTS) + 1)]
    return {"Count": count, "Offers": offers}


RULES = {
    "Arena": [pieces(4, roster.HEROES[0::2]), ingredients(4)],
    "Guild": [pieces(4, roster.HEROES[1::2]), ingredients(4)],
    "Trade": [pieces(2, roster.HEROES), ingredients(6)],
    "Gacha": [pieces(len(roster.HEROES) // 2, reversed(roster.HEROES), STONES_PER_PIECE)],
}
