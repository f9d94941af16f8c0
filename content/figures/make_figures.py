"""Skeletons, skins and portraits for everyone in the roster. A look is the function named after its figure."""

import roster
from figures import (
    boss_moves,
    crystal,
    heroes_common,
    heroes_legendary,
    heroes_rare,
    monsters_large,
    monsters_small,
    moves,
)
from figures.bipeds import LARGE, SMALL
from figures.bosses import BOSSES

LOOKS = {
    **heroes_common.HEROES,
    **heroes_rare.HEROES,
    **heroes_legendary.HEROES,
    **monsters_small.MONSTERS,
    **monsters_large.MONSTERS,
    **BOSSES,
}
PORTRAITS = {SMALL: (4, 240, 262), LARGE: (34, 380, 320)}


def design_of(figure):
    name = figure.name.lower().replace(" ", "_")
    if name not in LOOKS:
        raise SystemExit(f"content/figures: {figure.id} has no look called {name}")
    return LOOKS[name]()


def pictures(figure, rig, look, portrait):
    yield f"Skins/{figure.id}.svg", rig.skin(look)
    yield f"Faces/face_{figure.id}.svg", rig.portrait(look, *portrait)


def products():
    yield "Figures/small.json", SMALL.skeleton(moves.animations(SMALL))
    yield "Figures/large.json", LARGE.skeleton(moves.animations(LARGE, large=True))
    for figure in (*roster.HEROES, *roster.MONSTERS):
        rig = LARGE if getattr(figure, "large", False) else SMALL
        yield from pictures(figure, rig, design_of(figure), PORTRAITS[rig])
    for figure in roster.BOSSES:
        boss = design_of(figure)
        yield f"Figures/{figure.id}.json", boss.rig.skeleton(boss_moves.animations(boss))
        mirrored = [name for name, joint in boss.joints.items() if joint.mirrored]
        yield from pictures(figure, boss.rig, boss.look, (*boss.portrait, mirrored))
    yield "Figures/crystal.json", crystal.RIG.skeleton(crystal.animations())
    yield "Skins/crystal.svg", crystal.RIG.skin(crystal.look())
