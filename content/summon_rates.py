"""The odds of the two summons."""

import roster

PICK_UP = "character_048"
PICK_UP_FACTOR = 3
PERCENT_BY_STAR = {1: 72, 2: 22, 3: 6}


def weights(favoured=None):
    """Weights by hero id. Heroes of a star share its percentage; the favoured one counts several times."""
    table = {}
    for hero in roster.HEROES:
        peers = sum(other.star == hero.star for other in roster.HEROES)
        weight = PERCENT_BY_STAR[hero.star] * 1000 // peers
        table[hero.id] = weight * PICK_UP_FACTOR if hero.id == favoured else weight
    return table
