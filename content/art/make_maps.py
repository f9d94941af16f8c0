"""The battle maps, and a postcard of each place."""

import json

from brush import picture
from roster import PLACES
from scenery.land import WIDTH
from scenery.layers import layers_of, panorama
from scenery.venues import BATTLEFIELDS


def _layer_picture(layer):
    height = layer.bottom - layer.top
    return picture(WIDTH // layer.scale, height // layer.scale, layer.drawing, view=(0, layer.top, WIDTH, height))


def _maps(name, place):
    pictures = {}
    for depth in place.depths:
        entries = []
        for layer in layers_of(place, depth):
            path = f"Maps/{name.lower()}_{layer.name}"
            pictures[path] = layer
            entry = {"picture": path, "y": layer.top, "scale": layer.scale, "parallax": layer.parallax}
            entries.append(entry | {"front": True} if layer.front else entry)
        description = {"sky": place.heavens[0], "layers": entries, "motes": place.glimmer}
        yield f"Maps/{name}_{depth:02}.json", json.dumps(description)
    for path, layer in pictures.items():
        yield f"{path}.svg", _layer_picture(layer)


def products():
    for name in PLACES:
        place = BATTLEFIELDS[name]
        yield from _maps(name, place)
        heart = min(2, place.depths[-1])
        yield f"Places/{name}.svg", picture(1280, 720, panorama(place, heart), view=(280, 0, 1360, 765))
