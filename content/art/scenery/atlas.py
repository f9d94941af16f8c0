"""The world map: nine keeps along one road."""

import math

from brush import (BARK, BRONZE, GOLD, GREEN, ICE, INK, IRON, NIGHT, PAPER, RED, TEAL, VIOLET, WHITE, WOOD, at, clip,
                   fill, inked, line, outward, oval, polygon, polyline, solid, star, veiled)
from scenery.castle import keep
from scenery.land import HEIGHT, band, between, form, one_of, patches, peak, ripples, shade, vignette
from scenery.nature import (cactus, crag, crystals, dead_tree, fissure, haystack, oak, palm, pine, pumpkin, reeds, rock,
                            spike, volcano, willow)
from scenery.props import cottage, pyramid, wreck
from scenery.venues import BATTLEFIELDS

KEEPS = ((300, 860), (700, 900), (1110, 860), (1560, 800), (1230, 580), (760, 590), (360, 440), (900, 290), (1520, 300))
COAST = ((130, 900), (150, 720), (330, 660), (560, 720), (640, 660), (540, 570), (300, 560), (140, 450), (200, 260),
         (460, 170), (760, 150),
         (1080, 130), (1240, 200), (1420, 120), (1720, 160), (1810, 340), (1660, 480), (1800, 640), (1820, 860),
         (1600, 990), (1300, 960),
         (1040, 1020), (700, 1000), (380, 1020))
LAND = ("#4a9a58", "#d0a040", "#46786a", "#6468b0", "#f0c078", "#d8c498", "#e8f4ff", "#70403c", "#3c2c60")


def _curve(points, steps=12):
    """Points of a smooth curve through all but the first and the last of those given."""
    def blend(a, b, c, d, t):
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    return [tuple(blend(*axis, i / steps) for axis in zip(*points[start:start + 4]))
            for start in range(len(points) - 3) for i in range(steps)]


def _features(region):
    """Something that grows or stands in a region, with its size on the map."""
    return one_of(*(
        lambda: ((oak("#3fa060"), 0.17), (pine("#2a7a60"), 0.2)),
        lambda: ((oak("#e8782e"), 0.15), (haystack(), 0.22), (pumpkin(), 0.3), (cottage(RED), 0.18)),
        lambda: ((willow("#62a860"), 0.16), (reeds(GREEN), 0.3), (form(oval(0, 0, 40, 12), "#48a0a0"), 1)),
        lambda: ((crystals(one_of(TEAL, VIOLET)), 0.32), (crystals(TEAL), 0.26), (crag("#8084c8"), 0.2),
                 (peak("#9094d8", ICE), 0.18)),
        lambda: ((pyramid("#e0a060"), 0.14), (cactus(), 0.25), (cactus(), 0.2), (rock(BRONZE), 0.25)),
        lambda: ((palm(), 0.17), (rock(IRON), 0.3)),
        lambda: ((peak("#7898d0", WHITE), 0.28), (pine("#2a6870", WHITE), 0.18), (pine("#2a6870", WHITE), 0.15)),
        lambda: ((volcano(), 0.14), (spike("#4c3c50"), 0.22), (fissure(), 0.5), (peak("#6a4850"), 0.2)),
        lambda: ((dead_tree(INK), 0.2), (spike("#584880"), 0.28), (crystals(VIOLET), 0.2)),
    )[region]())


def _inside(point, shore):
    x, y = point
    edges = zip(shore, [*shore[1:], shore[0]])
    return sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1) for (x1, y1), (x2, y2) in edges) % 2


def _scenery(shore, road):
    standing = [(y, at(x, y, shade(oval(0, 0, 460, 70)), keep(BATTLEFIELDS[f"Dungeon_{i + 1:02}"].style), scale=0.21))
                for i, (x, y) in enumerate(KEEPS)]
    for x0 in range(120, 1840, 50):
        for y0 in range(150, 1020, 42):
            spot = x, y = x0 + between(-24, 24), y0 + between(-16, 16)
            region = min(range(9), key=lambda i: math.dist(spot, KEEPS[i]))
            crowded = math.dist((x, y + 20), KEEPS[region]) < 100 or any(math.dist((x, y - 14), p) < 36
                                                                         for p in road + shore)
            if _inside(spot, shore) and not crowded and between(0, 1) < (0.95 if region == 0 else 0.55):
                drawing, size = _features(region)
                standing.append((y, at(x, y, drawing, scale=size * between(0.85, 1.2))))
    return "".join(drawing for _, drawing in sorted(standing))


def world_map():
    shore = [(x + between(-7, 7), y + between(-7, 7)) for x, y in _curve([*COAST, *COAST[:3]], 7)]
    stops = [(x, y + 16) for x, y in KEEPS]
    road = [*_curve([stops[0], *stops, stops[-1]], 20), stops[-1]]
    island = polygon(shore)
    regions = (fill(oval(x, y - 20, 400, 250), outward(colour, colour, colour, (colour, 0)))
               for (x, y), colour in zip(KEEPS, LAND))
    compass = at(96, 130, line(oval(0, 0, 46), GOLD, 3), at(0, 0, solid(star(0, 0, 48, 4, 0.25), BRONZE, edge=3),
                                                            turn=45), solid(star(0, 0, 72, 4, 0.2), GOLD, edge=3))
    return "".join([
        band(0, HEIGHT, "#1c2860", "#24508c"), ripples(0, HEIGHT, ICE, 130),
        at(0, 20, *(line(island, "#58b8d0", width, 0.2) for width in (130, 80, 36)), inked(island, "#584060", 4)),
        veiled("#e4d8f0", NIGHT, 0.06, fill(island, "#6a8a68"),
               clip(island, *regions, patches(90, 140, 1000, INK, 0.07), line(island, PAPER, 14, 0.6)), line(island),
               line(polyline(road), BARK, 20), line(polyline(road), PAPER, 14),
               line(polyline(road), WOOD, 3, dashes="8 14"),
               _scenery(shore, road), at(430, 640, wreck(), scale=0.2)),
        compass, vignette(0.6),
    ])
