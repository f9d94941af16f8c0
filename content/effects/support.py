"""Skills for the user's own side, and the marks that lasting effects leave on a fighter. All stand at the feet."""

from assets import FEET, Asset
from parts import BLOOD, FIRE, GOLD, HOLY, ICE, LEAF, LIFE, POISON, ROSE, UNDER, WHITE, Element
from parts import at, decal, endless, flames, ground_ring, later, light, pillar, ring, rising, rune, solid, twinkles

MIDDLE, OVERHEAD = at(y=1.1, z=-0.05), at(y=2.3, z=-0.05)


def emblem(picture, color, size=1.1, **more):
    """Says at a glance what was gained."""
    return solid(
        picture,
        color,
        **{"size": size, "from_": 0.2, "speed": 5, "drag": 4, "life": 0.95, "order": 1, **at(y=1.9), **more}
    )


def blessing(sound_name, color, *parts):
    return Asset(sound_name, hit=[rune(color), pillar(color + "80"), *parts], hitEffectYPosition=FEET, DarkLength=1.0)


def buff(color, picture, size=1.1):
    return blessing(
        "Buff", color, rising("chevron", color, 5, (0.4, 0.55), speed=(3, 4), **at(y=0.6)), emblem(picture, color, size)
    )


def wings(color):
    return [
        Element(
            "Node",
            solid(
                "wing", color, size=1.7, pivot=(0, 0.9), from_=0.2, rotation=-10, spin=35, life=0.9, **at(0.3, 1, 0.4)
            ),
            scale=(side, 1),
        )
        for side in (-1, 1)
    ]


def roar(color):
    return [later(beat, ring(color, 4.6, life=0.45, **MIDDLE)) for beat in (0, 0.15, 0.3)]


OWN_SIDE = {
    "BuffHeal": blessing("Heal", LIFE, rising("plus", LIFE, **MIDDLE)),
    "HealGroup": blessing("Heal", HOLY, rising("plus", LIFE, 7, **MIDDLE), twinkles(HOLY, **MIDDLE)),
    "Regrowth": blessing(
        "Heal",
        LEAF,
        rising("leaf", LEAF, 9, orbit=(0.9, 1.2), area=(0, 0, 0), speed=(3, 4), spin=(-300, 300), life=0.7),
        rising("plus", ROSE, 4, **MIDDLE),
    ),
    "BuffAttack": buff("#ff7a50", "sword", 0.75),
    "BuffMagic": buff("#d090ff", "star"),
    "BuffDefence": buff("#80b8ff", "shield"),
    "BuffSpeed": buff("#70f0e0", "wing", 1.3),
    "BuffCritical": buff(GOLD, "crosshair", 1.2),
    "Shield": blessing(
        "Shield", HOLY, light("bubble", GOLD, size=3.3, from_=0.2, life=0.8, **MIDDLE), emblem("shield", GOLD)
    ),
    "Reflect": blessing(
        "Shield",
        ICE,
        light("hexagon", ICE, count=6, size=1, spread=360, speed=7, drag=5, from_=0.2, life=0.8, **MIDDLE),
        twinkles(WHITE, **MIDDLE),
    ),
    "Taunt": Asset("Roar", hit=[roar(BLOOD), ground_ring(BLOOD, 5), emblem("anger", BLOOD)], hitEffectYPosition=FEET),
    "Fearless": Asset(
        "Roar",
        hit=[roar(FIRE), pillar(FIRE + "a0"), flames(10, duration=0.5, area=(0.9, 0.2, 0), speed=(3, 5), **at(y=0.4))],
        hitEffectYPosition=FEET,
    ),
    "Cleanse": blessing(
        "Holy", ICE, wings(WHITE), rising("bubble", WHITE, **MIDDLE), emblem("bell", GOLD, 0.9, rotation=-25, spin=55)
    ),
    "Anthem": blessing(
        "Buff",
        GOLD,
        rising("note", GOLD, 7, (0.45, 0.65), orbit=(0.9, 0.8), area=(0, 0.3, 0), life=0.8, **at(y=0.6)),
        emblem("sword", "#ff7a50", 0.75),
    ),
}


def circling(picture, color, size, count=3, radius=0.7, **more):
    """They live for ever, so one burst is enough."""
    return solid(
        picture, color, **{"count": count, "size": size, "orbit": (radius, 0.8), "life": 1e4, "fade": 0, **more}
    )


def lingering(picture, color=WHITE, count=4, **more):
    return endless(
        rising(
            picture,
            color,
            count,
            **{"duration": 0.8, "speed": (0.8, 1.5), "area": (0.55, 0.6, 0), "life": 0.7, **at(y=0.9, z=-0.05), **more}
        )
    )


STATUSES = {
    "Stun": [circling("star", GOLD, 0.45, spin=200, **OVERHEAD)],
    "Charm": [circling("heart", "#ff6aa8", 0.45, **OVERHEAD)],
    "Shield": [decal("bubble", 2.75, GOLD + "80", blend="add", **MIDDLE)],
    "Reflect": [circling("hexagon", ICE + "d0", 0.7, radius=1.1, **MIDDLE)],
    "Fearless": [
        decal("ring", 2.6, FIRE, blend="add", scale=(1, 0.3), order=UNDER),
        lingering("chevron", FIRE, 3, area=(0.9, 0.4, 0)),
    ],
    "Taunt": [
        endless(
            solid("anger", BLOOD, size=0.6, from_=1.4, duration=0.5, life=0.5, fade=0, **at(-0.7, 2.1, -0.05)),
            ground_ring(BLOOD, 3, duration=0.7),
        )
    ],
    "Fire": [lingering("flame", count=6, size=(0.4, 0.65), from_=1, to=0.5, **at(y=0.6, z=-0.05))],
    "Ice": [
        lingering("snow", "#d0f4ff", direction=-90, spin=90, **at(y=1.6, z=-0.05)),
        solid(
            "shard",
            "#ffffffd0",
            count=5,
            size=(0.6, 0.9),
            spread=120,
            radius=0.35,
            speed=1e-6,
            align=True,
            life=1e4,
            **at(z=-0.05)
        ),
    ],
    "Poison": [lingering("bubble", POISON, 5, size=(0.3, 0.5)), lingering("drop", POISON, 2, size=0.22, direction=-90)],
    "Curse": [lingering("skull", "#c890ff", 2, size=0.45), lingering("smoke", "#40206890", 3, size=0.7)],
}
