"""An effect asset and the pooled layouts that it names."""

import json

from parts import Element, pooled

# By body type: small, dwarf, large, boss.
CHEST = [1.1, 1.1, 1.6, 2.4]
FEET = [0, 0, 0, 0]


class Asset:
    """`attack`, `muzzle`, `hit` and `special` are layouts or lists of parts; `extras` are further layouts by name."""

    def __init__(self, sound, attack=None, muzzle=None, hit=None, special=None, extras=None, **settings):
        self.layouts = {"attackEffect": attack, "muzzleEffect": muzzle, "hitEffect": hit, "specialObject": special}
        self.extras = extras or {}
        self.settings = {
            "attackSound": f"Sounds/{sound}",
            "attackEffectYPosition": CHEST,
            "hitEffectYPosition": CHEST,
            **settings,
        }

    def products(self, name):
        named = {field: f"Fx{name}{field[0].upper()}{field[1:]}" for field, layout in self.layouts.items() if layout}
        yield f"Effects/{name}.json", json.dumps({**self.settings, **named})
        for field, layout_name in named.items():
            layout = self.layouts[field]
            is_lone_part = isinstance(layout, Element) and layout.tag == "Particles"
            yield layout_product(layout_name, [layout] if is_lone_part else layout)
        for layout_name, layout in self.extras.items():
            yield layout_product(layout_name, layout)


def layout_product(name, layout):
    is_whole = isinstance(layout, Element) and layout.tag != "Particles"
    return f"layouts/{name}.xml", (layout if is_whole else pooled(layout)).xml()
