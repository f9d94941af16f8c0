"""Skeletons, skins and portraits for everyone in the roster."""

import roster
from figures import heroes_common
from figures.bipeds import SMALL
from figures.moves import animations


def products():
    yield "Figures/small.json", SMALL.skeleton(animations(SMALL))
    for hero in roster.HEROES[:4]:
        look = heroes_common.HEROES[hero.name.lower()]()
        yield f"Skins/{hero.id}.svg", SMALL.skin(look)
        yield f"Faces/face_{hero.id}.svg", SMALL.portrait(look, 4, 236, 256)
