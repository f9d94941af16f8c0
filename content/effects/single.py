"""Skills that strike one target, from close by or from afar."""

from assets import Asset
from parts import BLOOD, DARK, FIRE, GOLD, HOLY, ICE, LEAF, POISON, ROSE, SAND, STEEL, STORM, WHITE, Element
from parts import at, bolt, decal, explosion, flames, flash, glow, ground_ring, impact, later, light, pooled, ring
from parts import rising, rune, scatter, smoke, solid, sound, sparks, twinkles


def arc(color, size=3.0, tilt=0, **more):
    """The trail of a swing."""
    common = {
        "rotation": tilt + 35,
        "spin": -300,
        "squash": 0.85,
        "from_": 0.75,
        "life": 0.26,
        "fade": (0, 0.6),
        **more,
    }
    return [solid("slash", color, size=size, **common), light("slash", "#ffffff80", size=size * 0.9, **common)]


def cut(color, angle, size=3.4, **more):
    common = {"size": size, "rotation": angle, "life": 0.3, **more}
    return [
        solid("cut", color, from_=(0.4, 2.6), to=(1, 0.9), **common),
        light("cut", WHITE, from_=(0.4, 1.3), to=(1, 0.3), **common),
    ]


def stab(color, size=3.2):
    return [
        solid("streak", color, size=size, direction=0, speed=9, drag=7, from_=(0.5, 2), to=(1, 0.6), life=0.25),
        light(
            "streak", WHITE, count=4, size=(1.2, 2), area=(0.3, 0.45, 0), direction=0, speed=(8, 14), drag=6, life=0.22
        ),
        ring(color, 2, from_=(0.1, 0.3), to=(0.35, 1), **at(0.7)),
    ]


def quake(color=SAND):
    return [ground_ring(color, 4.4, **at(y=-1.1)), smoke(color, 4, spread=180, **at(y=-0.9))]


def melee(sound_name, attack, *hit):
    return Asset(
        sound_name, attack=attack, hit=list(hit), attackEffectXPosition=1.2, hitEffectXPosition=0.15, zOffset=-0.2
    )


MELEE = {
    "Slash": melee("Slash", arc(STEEL), impact(STEEL, 1.7), cut(STEEL, -35)),
    "SlashHeavy": melee("HitHeavy", arc("#ffb070", 4), impact("#ffb070", 2.6), cut("#ffb070", -70, 4.2), quake()),
    "SlashCross": melee(
        "Slash",
        [arc("#8ff0e0", tilt=25), later(0.07, arc("#8ff0e0", tilt=-45))],
        impact("#8ff0e0", 1.6),
        cut("#50e0d0", -42),
        later(0.07, cut("#50e0d0", 42)),
    ),
    "Thrust": melee("Thrust", stab(STEEL), impact(STEEL, 1.9), cut(STEEL, 0, 3.8)),
    "Punch": melee(
        "Punch", ring(GOLD, 1.8, to=(0.5, 1)), impact(GOLD, 2.4), ring(WHITE), scatter("leaf", ROSE, 5, gravity=6)
    ),
    "Claw": melee(
        "Slash", arc("#ff9080", 2.6), impact("#ff9080", 1.5), [cut(BLOOD, -60, 2.6, **at(x)) for x in (-0.4, 0, 0.4)]
    ),
    "Smash": melee("HitHeavy", arc(SAND, 3.4, -20), impact(GOLD, 2.8), scatter("rock"), quake()),
    "Drain": melee(
        "Dark",
        [
            arc(BLOOD, 2.8),
            later(
                0.1,
                solid(
                    "drop",
                    BLOOD,
                    count=7,
                    duration=0.3,
                    size=(0.25, 0.4),
                    direction=180,
                    spread=24,
                    speed=(5, 7),
                    life=0.4,
                    area=(0, 0.4, 0),
                    **at(1.3),
                ),
            ),
        ],
        impact(BLOOD, 1.8),
        ring(BLOOD, from_=1.1, to=0.1, life=0.5),
    ),
    "StunBlow": melee(
        "HitHeavy", arc(GOLD, 3.2, -20), impact(GOLD, 3), ring(GOLD, 3.8), scatter("star", GOLD, 6, (0.45, 0.7))
    ),
    "PoisonStab": melee(
        "Poison", stab(POISON, 2.6), smoke("#70b040c0", 4), impact(POISON, 1.7), scatter("drop", POISON, 7, (0.2, 0.34))
    ),
    "FlameSlash": melee("Fire", [arc(FIRE, 3.6), twinkles(FIRE)], impact(FIRE), cut(FIRE, -35, 4), flames(7)),
    "HolySlash": melee(
        "Holy", arc(HOLY, 3.4), impact(HOLY, 1.6), cut(GOLD, 90, 4.2), cut(GOLD, 0, 2.8, **at(y=0.4)), twinkles(HOLY)
    ),
    "ShadowSlash": melee("Dark", arc(DARK, 3.8), smoke("#30184cd0"), impact(DARK, 1.8), cut(DARK, 25, 4.6)),
    "ThunderThrust": melee(
        "Thunder", stab(STORM, 3.8), bolt(STORM, **at(y=-1.1)), impact(STORM, 2.6), ground_ring(STORM, **at(y=-1.1))
    ),
    "ArmorBreak": melee(
        "HitHeavy",
        arc(STEEL, 3.4, -20),
        impact("#ff9060", 2.6),
        solid("shield", STEEL, size=1.3, from_=0.6, to=1.2, life=0.22),
        later(0.14, scatter("shard", "#c8c8d8", 7, (0.4, 0.7), spread=360)),
        later(0.2, rising("chevron", BLOOD, 3, direction=-90, rotation=180)),
    ),
}


def tail(color, size=2.2, thickness=1.6):
    return decal("streak", size, color, blend="add", pivot=(0.9, 0.5), scale=(1, thickness))


def halo(color, size=1.9):
    return decal("glow", size, color, blend="add", layer="Glow")


def wake(picture, color=WHITE, size=(0.3, 0.55), **more):
    """What a projectile leaves behind."""
    return solid(
        picture,
        color,
        **{
            "count": 9,
            "duration": 0.25,
            "trail": True,
            "size": size,
            "to": 0.3,
            "spread": 360,
            "speed": (0.5, 2),
            "area": (0.2, 0.15, 0),
            "life": 0.18,
            **more,
        },
    )


def spinning(picture, size, color=WHITE):
    return decal(picture, size, color, Element("RotationPerFrame", rotPerFrame=(0, 0, -24)))


def fireball(picture, color):
    return [
        halo(color, 2.6),
        wake(picture, size=(0.4, 0.7), rotation=90),
        decal(picture, 1.0, angles=(0, 0, 90), pivot=(0.5, 0.7)),
    ]


def cast(color):
    return [glow(color, 2, **at(0.5)), ring(color, 1.9, from_=(0.1, 0.3), to=(0.4, 1), **at(0.6))]


def gunfire(size):
    return [
        smoke("#d8d0e0b0", 3, (0.4 * size, 0.7 * size), direction=10, spread=50, **at(0.7)),
        flash(GOLD, 1.3 * size, **at(0.9)),
    ]


def shot(name, sounds, muzzle, body, *burst):
    """`sounds` are those of the launch and of the impact."""
    launch, landing = sounds.split()
    burst_name = f"Fx{name}Burst"
    flight = pooled(body, Element("Projectile", hitEffect=burst_name, projectileDestroyDelay=0.25), lifetime=0)
    return name, Asset(
        launch,
        attack=flight,
        muzzle=muzzle,
        attackEffectXPosition=1.1,
        zOffset=-0.2,
        extras={burst_name: pooled(burst, sound(landing), lifetime=0.9)},
    )


RANGED = dict(
    [
        shot(
            "Arrow",
            "Arrow Hit",
            cast("#ffffff70"),
            [tail("#ffffffa0", 2.8, 0.8), decal("arrow", 1.5)],
            impact(HOLY, 1.6),
        ),
        shot(
            "ArrowPower",
            "Arrow HitHeavy",
            cast(GOLD),
            [halo(GOLD), tail(GOLD, 4.2), wake("sparkle", GOLD), decal("arrow", 2)],
            impact(GOLD, 2.8),
            ring(GOLD, 3.6),
            cut(GOLD, 0, 4.4),
        ),
        shot(
            "ArrowPoison",
            "Arrow Poison",
            cast(POISON),
            [tail(POISON, 3.2), wake("drop", POISON, (0.2, 0.3)), decal("arrow", 1.7, "#d0ffa0")],
            smoke("#70b040c0"),
            impact(POISON, 1.7),
            rising("skull", POISON, 1, 0.8),
        ),
        shot("Bullet", "Gun Hit", gunfire(1), [tail(GOLD, 2.6, 1), decal("dot", 0.45, HOLY)], impact(GOLD, 1.7)),
        shot(
            "Cannonball",
            "Cannon HitHeavy",
            gunfire(1.7),
            [wake("smoke", "#c8c0d0", (0.5, 0.8)), tail(FIRE), decal("ball", 0.75)],
            explosion(1.2),
        ),
        shot(
            "StarBolt",
            "Magic Hit",
            cast("#d8a0ff"),
            [halo(DARK), tail("#d8a0ff"), wake("sparkle", HOLY), spinning("star", 0.9, GOLD)],
            impact("#d8a0ff", 1.7),
            scatter("star", GOLD, 5),
        ),
        shot(
            "LightBolt",
            "Holy Hit",
            cast(HOLY),
            [halo(GOLD, 2.2), tail(HOLY), wake("dot", HOLY), spinning("sparkle", 1.4)],
            glow(HOLY),
            ring(HOLY),
            light("sparkle", WHITE, size=3, from_=0.3, life=0.3),
            twinkles(HOLY),
        ),
        shot("Fireball", "Fire HitHeavy", cast(FIRE), fireball("flame", FIRE), explosion(0.9), flames(4)),
        shot(
            "IceShard",
            "Ice Hit",
            cast(ICE),
            [halo(ICE), wake("snow"), decal("shard", 1.5)],
            impact(ICE, 1.8),
            scatter("shard", count=7, size=(0.4, 0.8), spread=360, spin=0, rotation=0, align=True),
        ),
        shot(
            "LeafBolt",
            "Wind Hit",
            cast(LEAF),
            [halo(LEAF), tail(LEAF), wake("leaf", LEAF, rotation=(0, 360)), spinning("leaf", 1, LEAF)],
            impact(LEAF, 1.6),
            scatter("leaf", LEAF, 7, (0.35, 0.55), gravity=5, drag=2, spread=360),
        ),
        shot(
            "ShadowBolt",
            "Dark Hit",
            cast(DARK),
            [halo(DARK, 2.4), wake("smoke", "#502880", (0.5, 0.8)), decal("ball", 0.7, DARK), decal("ring", 1, ROSE)],
            smoke("#30184cd0"),
            impact(DARK, 1.9),
            ring(DARK),
        ),
        shot(
            "Flask",
            "Wind Poison",
            None,
            [wake("bubble", POISON), spinning("flask", 0.8)],
            smoke("#90d050c0"),
            flash(POISON, 1.8),
            scatter("drop", POISON, 8, (0.2, 0.36)),
            rising("bubble", POISON, 4),
        ),
        shot(
            "Note",
            "Magic Hit",
            cast("#70f0e0"),
            [halo("#40d0c0"), wake("note", HOLY), decal("note", 0.85, "#70f0e0")],
            ring("#70f0e0"),
            later(0.1, ring(HOLY)),
            flash("#70f0e0", 1.5),
            scatter("note", HOLY, 4, (0.4, 0.55), spin=(-90, 90), rotation=0),
        ),
        shot(
            "Foxfire",
            "Fire Hit",
            cast(STORM),
            fireball("flame_blue", STORM),
            impact(STORM, 1.8),
            flames(6, picture="flame_blue"),
        ),
        shot(
            "Charm",
            "Charm Hit",
            cast(ROSE),
            [halo(ROSE), wake("heart", ROSE), decal("heart", 1, "#ff5a9c")],
            glow(ROSE),
            solid("heart", "#ff5a9c", size=2.2, from_=0.3, fade=(0, 0.8)),
            rising("heart", ROSE),
        ),
        shot(
            "Curse",
            "Dark Debuff",
            cast(DARK),
            [halo(DARK, 2.4), wake("smoke", "#502880", (0.5, 0.8)), decal("skull", 0.95, "#dcb8ff")],
            smoke("#30184cd0"),
            rune(DARK, squash=1, order=0, life=0.6),
            solid("skull", "#dcb8ff", size=1.5, from_=0.4, speed=1.5, life=0.6),
        ),
    ]
)
RANGED["Lightning"] = Asset(
    "Thunder",
    attack=[glow(STORM), sparks(STORM)],
    attackEffectXPosition=0.9,
    hit=later(0.2, bolt(STORM, **at(y=-1.1)), impact(STORM, 2.6), ground_ring(STORM, **at(y=-1.1))),
)
