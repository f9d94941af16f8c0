"""The mine's five galleries, richer the further in they lie, and the timber and tokens of its screen."""

from brush import (BARK, BLUE, GOLD, GREEN, INK, TEAL, VIOLET, WHITE, WOOD, at, box, dark, down, fill, glow, light,
                   line, mix, oval, picture, solid, sparkle)
from scenery.land import between, reseed
from scenery.nature import crystals, rock

SIZE, GROUND = 400, 290
# The rock and the gems of each floor.
SEAMS = [("#8a6448", GREEN), ("#4f7480", TEAL), ("#48588f", BLUE), ("#64468c", VIOLET), ("#8f4560", GOLD)]
CLUSTERS = [(310, 335, 0.9), (70, 292, 0.55), (215, 285, 0.4), (375, 290, 0.6), (20, 370, 0.6), (140, 283, 0.3)]


def tunnel(stone, gem):
    arches = (fill(oval(200, GROUND, 250 - 45 * i, 290 - 48 * i), mix(dark(stone, 0.3 + 0.13 * i), gem, 0.04 * i))
              for i in range(4))
    return fill(box(0, 0, SIZE, SIZE), dark(stone, 0.15)) + "".join(arches) + glow(200, 240, 170, gem, 0.35)


def timbers():
    posts = (solid(box(x, 40, 26, GROUND - 30, 4), BARK, edge=3) for x in (26, 348))
    return "".join(posts) + solid(box(-10, 28, SIZE + 20, 28, 4), BARK, edge=3)


def gallery(stone, gem, richness):
    ground = fill(f"M0 {GROUND}Q200 {GROUND - 24} {SIZE} {GROUND}V{SIZE}H0Z", down(stone, dark(stone, 0.5)))
    rubble = (at(between(20, 380), between(310, 395), rock(stone), scale=between(0.1, 0.2)) for _ in range(6))
    clusters = (at(x, y, crystals(gem), scale=size) for x, y, size in sorted(CLUSTERS[:richness + 1], key=lambda c: c[1]))
    glints = (sparkle(between(60, 340), between(70, 260), between(4, 10), light(gem, 0.6)) for _ in range(3 * richness))
    return picture(SIZE, SIZE, tunnel(stone, gem), ground, timbers(), *rubble, *clusters, *glints)


def frame():
    edge = box(5, 5, 54, 54, 9)
    drawing = picture(64, 64, line(edge, INK, 10), line(edge, WOOD, 5), at(-0.7, -0.7, line(edge, light(WOOD, 0.4), 1.5)))
    return drawing.replace("<svg ", '<svg data-slice="20 20 20 20" ', 1)


def chip(colour):
    return picture(64, 64, solid(oval(32, 32, 28), colour), line(oval(32, 32, 21), WHITE, 2, 0.35))


def products():
    for floor, (stone, gem) in enumerate(SEAMS, 1):
        reseed(f"gallery {floor}")
        yield f"Mine/floor_{floor}.svg", gallery(stone, gem, floor)
    yield "UI/timber_frame.svg", frame()
    yield "Mine/chip_digging.svg", chip(dark(TEAL, 0.2))
    yield "Mine/chip_done.svg", chip(GOLD)
