"""Lights a place's parts and sorts them into the layers of a battle map."""

from collections import namedtuple

from brush import INK, at, dark, glow, light, mix, shining, veiled
from scenery.land import HEIGHT, WIDTH, band, hills, mist, patches, paving, reseed, row, spread, trail

Layer = namedtuple("Layer", "name top bottom scale parallax drawing front", defaults=(False,))


def tiled(parts):
    """Each part with a copy on either side, so that what leaves at one edge comes back at the other."""
    return "".join(at(-WIDTH, 0, part) + part + at(WIDTH, 0, part) for part in parts)


def _sky(place):
    return tiled([band(0, 520, *place.heavens), band(519, 600, place.heavens[-1], place.haze), *place.sky()])


def _far(place, depth):
    return veiled(place.ambient, place.haze, 0.36, tiled([*place.far(depth), mist(545, 70, place.haze, 0.45)]))


def _middle(place, depth):
    return veiled(place.ambient, place.haze, 0.13, tiled(place.middle(depth)))


def _ground(place, paved):
    if paved:
        stone = mix(place.style.stone, place.road, 0.6)
        floor = [band(540, HEIGHT, dark(stone, 0.22), dark(stone, 0.3)), paving(540, HEIGHT, stone),
                 band(540, 680, (INK, 0.45), (INK, 0.12), (INK, 0))]
        if not place.paved:
            floor.append(trail(538, 590, dark(place.turf, 0.12)))
    else:
        floor = [hills(540, 7, place.turf, dark(place.turf, 0.3), HEIGHT),
                 patches(26, 560, 1060, dark(place.turf, 0.4)),
                 trail(605, 835, place.road), patches(22, 630, 810, dark(place.road, 0.3)),
                 patches(16, 630, 810, light(place.road, 0.4)), spread(26, 570, 612, place.litter, 0.6, 0.9)]
    parts = [*floor, spread(9, 640, 820, place.litter, 0.6, 0.9), spread(24, 835, 1060, place.litter, 1, 1.6),
             spread(9, 562, 588, place.verge, 0.7, 0.95), row(3, 700, glow(0, 0, 420, place.glimmer, 0.16, 130)),
             shining(band(760, HEIGHT, (place.heavens[0], 0), (place.heavens[0], 0.75)))]
    return veiled(place.ambient, place.haze, 0.05, tiled(parts))


def _canopy(place):
    return veiled(place.ambient, place.heavens[0], 0.72, tiled(place.canopy()))


def layers_of(place, depth):
    """Back to front. Layers of one name are the same in all of a place's variations."""
    def layer(name, top, bottom, scale, parallax, draw, *details, front=False):
        reseed(type(place).__name__ + name)
        return Layer(name, top, bottom, scale, parallax, draw(place, *details), front)

    paved = place.paved or depth == 3
    layers = [layer("sky", 0, 600, 2, 0, _sky),
              layer(f"far_{depth}", 0, 600, 2, 0.2, _far, depth),
              layer(f"middle_{depth}", 0, 570, 1, 0.6, _middle, depth),
              layer("court" if paved else "ground", 300, HEIGHT, 1, 1, _ground, paved)]
    return layers + [layer("canopy", 0, 160, 2, 1.3, _canopy, front=True)] * bool(place.canopy())


def panorama(place, depth):
    return "".join(layer.drawing for layer in layers_of(place, depth))
