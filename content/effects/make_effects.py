"""The effect assets with their pooled layouts, the marks of lasting effects, and the interface's particles."""

import effect_names
import single
import support
import whole_side
from assets import layout_product
from parts import GOLD, HOLY, ICE, LIFE, ROSE, WHITE, Element, endless, glow, light, ring, solid, sparks, twinkles

FAMILIES = (
    (effect_names.MELEE, single.MELEE),
    (effect_names.RANGED, single.RANGED),
    (effect_names.OWN_SIDE, support.OWN_SIDE),
    (effect_names.WHOLE_SIDE, whole_side.WHOLE_SIDE),
    (effect_names.BOSS, whole_side.BOSS),
)

# Widgets that play each time they are switched on. One unit is 100 of the layout's; `unit` changes that.
INTERFACE = {
    "FxSparkles": endless(
        twinkles(HOLY, 9, duration=1, area=(2, 2, 0), speed=(0.1, 0.5), life=(0.7, 1.2), fade=(0.3, 0.4), prewarm=True)
    ),
    "FxBurst": [
        glow(GOLD, 7, life=0.7),
        ring(HOLY, 7, life=0.6),
        sparks(HOLY, 14, speed=(10, 18), size=(1, 1.8), life=(0.4, 0.6)),
        twinkles(WHITE, 14, speed=(5, 13), life=(0.7, 1.1)),
    ],
    "FxRays": [light("rays", GOLD, size=7, spin=14, life=1e6, fade=0)],
    "FxConfetti": [
        solid(
            "confetti",
            color,
            count=12,
            size=(0.18, 0.3),
            spread=110,
            speed=(8, 20),
            drag=2.5,
            gravity=4,
            rotation=(0, 360),
            spin=(-500, 500),
            life=(1.4, 2.2),
        )
        for color in (GOLD, ROSE, ICE, LIFE)
    ],
    "FxEmbers": endless(
        light(
            "dot",
            GOLD,
            count=6,
            duration=1,
            area=(9, 4, 0),
            size=(0.1, 0.28),
            spread=50,
            speed=(0.3, 0.9),
            life=(2.5, 4),
            fade=(0.3, 0.4),
            prewarm=True,
        )
    ),
}


def products():
    for names, assets in FAMILIES:
        for name in names:
            yield from assets[name].products(name)
    for name in effect_names.MOODS:
        yield layout_product(name, whole_side.MOODS[name])
    for name, parts in support.STATUSES.items():
        yield layout_product(f"FxStatus{name}", Element("Node", parts, active=False))
    for name, parts in INTERFACE.items():
        yield layout_product(name, Element("Stage", parts, passive=True))
