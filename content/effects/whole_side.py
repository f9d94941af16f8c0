"""Special skills that sweep a whole side, the bosses' final attacks, and the moods behind them."""

import effect_names
from assets import CHEST, FEET, Asset
from parts import BLOOD, DARK, FIRE, GOLD, HOLY, ICE, LEAF, POISON, SAND, STORM, WHITE, Element
from parts import at, bolt, decal, explosion, flames, flash, glow, ground_ring, impact, later, light, pillar, pooled
from parts import ring, rising, rune, scatter, smoke, solid, sound, sparks, twinkles

# The box that a team stands in, and the time from a skill's firing to its damage.
TEAM = (3.1, 0, 1.3)
LANDING = 0.25 + effect_names.WHOLE_SIDE_DELAY
FRONT = {"order": 1}


def sweep(sound_name, attack, *hit, dark=1.5, **more):
    settings = {
        "isXFixed": True,
        "attackEffectYPosition": FEET,
        "hitEffectYPosition": CHEST,
        "DarkLength": dark,
        "xOffset": 0.4,
        **more,
    }
    return Asset(sound_name, attack=attack, hit=later(LANDING, hit), **settings)


def circle(color):
    return rune(color, 8.5, squash=0.2, spin=40, life=1.4)


def blast(color):
    return later(LANDING, glow(color + "a0", 9, squash=0.6, life=0.5, **at(y=1)), ground_ring(color, 10, squash=0.2))


def gale(picture, color, count, size, **more):
    """Things that are blown across the team from the user's side."""
    return solid(
        picture,
        color,
        **{
            "count": count,
            "size": size,
            "duration": 0.9,
            "direction": -8,
            "spread": 14,
            "speed": (11, 16),
            "area": (1, 1.5, 1),
            "life": 0.6,
            "fade": (0.2, 0.3),
            **at(-4.5, 2.2),
            **FRONT,
            **more,
        },
    )


def falling(picture, color, size, landing, **more):
    """One missile from the sky; it lands where it was spawned."""
    fall = {"direction": -90, "speed": 25, "fade": (0.1, 0), **at(y=6.5)}
    spawner = Element("ParticleCollisionSpawner", EffectsOnCollision=landing)
    return [
        light("streak", color + "70", size=3.4, pivot=(1, 0.5), align=True, life=0.26, **fall),
        solid(picture, color, spawner, size=size, life=0.4, **fall, **more),
    ]


def shower(item):
    return pooled(Element("SpawnField", spawnItem=item, spawnFieldSize=TEAM), lifetime=2.5)


def marchers(skin, tint, *company, followers=()):
    """Figures that rush from the user's side through the targets."""

    def figure(*behaviours, **attributes):
        aura = light("glow", tint, size=4.2, life=1.4, fade=0.2, **at(0, 1.2, 0.1))
        return Element(
            "SkeletonAnimation",
            Element("SkinChange"),
            behaviours,
            aura,
            skeleton="small",
            animation="move",
            color=tint,
            scale=1.1,
            **attributes,
        )

    others = [
        figure(
            Element(
                "SpecialObjectSkeletonSub",
                name="skeletonSubs",
                skinSprite=f"Skins/{follower}",
                startOffset=(0, 0, z),
                endOffset=(x, 0, z),
            )
        )
        for follower, x, z in followers
    ]
    script = Element(
        "SpecialObjectSkeleton",
        AdjustPosition=True,
        skinSprite=f"Skins/{skin}",
        allyPosition=(-10, 0, 0),
        enemyPosition=(10, 0, 0),
        allyEndPosition=(4, 0, 0),
        enemyEndPosition=(-4, 0, 0),
        enemyDirection=(0, 180, 0),
    )
    dust = light(
        "sparkle", tint, count=24, duration=1.2, trail=True, size=(0.3, 0.7), area=(2, 0.8, 1.2), speed=1, **at(-1, 1)
    )
    drift = Element("Drift", velocity=(8, 0, 0), seconds=1.4)
    return pooled(
        script, Element("Node", drift, figure(name="leader", **at(z=-1.4)), others, company, dust), lifetime=1.4
    )


def wolf(x, z, phase):
    return decal("wolf", 3.3, WHITE, Element("Motion", kind="sway", amount=12, period=0.4, phase=phase), **at(x, 1, z))


def skyship():
    guns = [
        Element("Node", bind="allyMuzzleList, enemyMuzzleList", **at(x / 150, -176 / 150, -0.1)) for x in (-90, 30, 150)
    ]
    script = Element(
        "SpecialObjectShip",
        AdjustPosition=True,
        allyPosition=(-2.8, 3.75, 0),
        enemyPosition=(2.8, 3.75, 0),
        enemyDirection=(0, 180, 0),
        muzzleEffectPrefab="FxShipGun",
        zDestinationStart=1.6,
        zDestinationEnd=70,
    )
    return pooled(script, Element("Node", Element("Drift", seconds=1.9), decal("ship", 800 / 150)), guns, lifetime=1.9)


SHIP_GUN = [
    smoke("#d8d0e0c0", 2, direction=0, spread=60),
    glow(FIRE),
    flash(GOLD, 1.6),
    sound("Gun"),
    solid(
        "ball",
        WHITE,
        Element("ParticleCollisionSpawner", EffectsOnCollision="FxShellBurst", Offset=0.6),
        size=0.5,
        direction=-10,
        spread=12,
        speed=(16, 24),
        gravity=20,
        area=(0, 0, 1.2),
        life=0.7,
        fade=0,
        **at(z=-1.4),
    ),
]


def fire_field():
    return [
        circle(FIRE),
        flames(14, (0.6, 1), area=TEAM, duration=0.5),
        later(LANDING - 0.15, flames(16, (1.4, 2.3), area=TEAM, duration=0.6, speed=(3, 6), **at(y=1))),
        light(
            "dot", GOLD, count=20, duration=1, size=(0.12, 0.25), area=TEAM, speed=(3, 7), spread=40, life=0.7, **FRONT
        ),
        blast(FIRE),
    ]


def tornado(color):
    """Hoops that widen upwards and travel through the team."""
    return [
        solid(
            "swirl",
            color,
            count=2,
            duration=0.1,
            size=1.5 + level * 0.55,
            direction=0,
            speed=5.2,
            orbit=(0.22, 3.5),
            from_=0.3,
            life=1.25,
            fade=(0.1, 0.25),
            **at(-3.3, 0.3 + level * 0.62),
            **FRONT,
        )
        for level in range(6)
    ]


WHOLE_SIDE = {
    "Broadside": sweep(
        "Cannon",
        None,
        impact(FIRE),
        special=skyship(),
        dark=1.8,
        zOffset=12,
        attackEffectYPosition=[4] * 4,
        extras={"FxShipGun": SHIP_GUN, "FxShellBurst": explosion(1.1)},
    ),
    "GhostMarch": sweep(
        "Dark",
        circle("#60f0d0"),
        impact("#60f0d0"),
        flames(4, picture="flame_blue"),
        special=marchers(
            "character_113",
            "#a0ffe8",
            followers=[
                ("character_107", -1.6, 0.9),
                ("character_113", 1.2, 0.2),
                ("character_107", -2.6, -0.9),
                ("character_113", -3.8, 0.5),
            ],
        ),
    ),
    "WolfPack": sweep(
        "Roar",
        gale("streak", ICE, 12, (2, 3), direction=0, spread=0),
        impact(ICE),
        special=marchers("character_013", "#c8ecff", wolf(2.2, -0.6, 0), wolf(0.4, 1.2, 0.3), wolf(-2.4, -1.2, 0.6)),
    ),
    "Starfall": sweep(
        "Magic",
        shower("FxFallingStar"),
        impact("#d8a0ff"),
        dark=1.6,
        extras={
            "FxFallingStar": falling("star", GOLD, (0.8, 1.2), "FxStarBurst", spin=500),
            "FxStarBurst": [ground_ring("#d8a0ff"), flash(GOLD, 1.8, **at(y=0.3)), scatter("star", HOLY, 3)],
        },
    ),
    "ArrowRain": sweep(
        "Arrow",
        shower("FxFallingArrow"),
        impact(HOLY, 1.8),
        dark=1.6,
        extras={
            "FxFallingArrow": falling("arrow", "#e8ffd8", 1.8, "FxStuckArrow", align=True),
            "FxStuckArrow": [
                solid("arrow", size=1.6, pivot=(0.85, 0.5), rotation=(-98, -82)),
                ground_ring(LEAF, 2),
                sparks(HOLY, 3, spread=120),
            ],
        },
    ),
    "Inferno": sweep("Fire", fire_field(), explosion(0.9)),
    "Blizzard": sweep(
        "Ice",
        [
            circle(ICE),
            gale("smoke", "#d8f0ff50", 7, (2, 3)),
            gale("snow", WHITE, 26, (0.25, 0.7), spin=300),
            gale("shard", WHITE, 9, (0.9, 1.4), align=True),
            blast(ICE),
        ],
        solid(
            "shard",
            count=5,
            size=(1.5, 2.4),
            spread=90,
            pivot=(0.1, 0.5),
            speed=1e-6,
            align=True,
            from_=0.2,
            life=0.7,
            **at(y=-1.1),
        ),
        impact(ICE, 1.8),
    ),
    "Thunderstorm": sweep(
        "Thunder",
        [
            circle(STORM),
            bolt(STORM, 1.3, count=6, duration=1.1, area=TEAM),
            blast(STORM),
            smoke(
                "#3c4470",
                12,
                (2.2, 3),
                area=(3.4, 0.3, 0),
                speed=0.5,
                gravity=0,
                life=1.4,
                fade=(0.15, 0.3),
                **at(y=4.9),
                **FRONT,
            ),
        ],
        bolt("#d8f0ff", 1.5, **at(y=-1.1)),
        impact(STORM, 2.6),
    ),
    "Earthquake": sweep(
        "Quake",
        [
            [
                later(
                    0.15 + i * 0.1,
                    solid("spire", size=1.3 + i * 0.17, pivot=(0.5, 0.97), from_=(0.8, 0), life=0.75, **at(x, 0, z)),
                    smoke(SAND + "c0", 3, spread=180, **at(x, 0.1, z - 0.1)),
                    scatter("rock", count=3, speed=(6, 10), life=0.8, **at(x, 0.3, z - 0.1)),
                )
                for i, (x, z) in enumerate([(-3.6, 0.4), (-2.2, -1.5), (-1, 1.6), (0.2, -1.6), (1.6, 1.5), (2.9, -1.4)])
            ],
            blast(SAND),
        ],
        impact(SAND, 2.6),
    ),
    "Whirlwind": sweep(
        "Wind",
        [tornado("#d8f8e8a0"), gale("leaf", SAND, 16, (0.3, 0.5), spin=500, direction=10, spread=40, speed=(6, 10))],
        impact("#b8f0d8", 1.8),
        solid("swirl", size=2.8, from_=0.4),
    ),
    "PoisonCloud": sweep(
        "Poison",
        [
            circle(POISON),
            smoke(
                "#78c040a0",
                12,
                (2, 3),
                duration=0.7,
                area=TEAM,
                speed=1,
                life=0.8,
                fade=(0.3, 0.5),
                **at(y=0.7),
                **FRONT,
            ),
            rising("bubble", POISON, 16, (0.3, 0.8), duration=1, area=TEAM, **at(y=1), **FRONT),
        ],
        glow(POISON),
        rising("skull", POISON, 1, 1, area=(0, 0, 0), order=2),
    ),
    "BatSwarm": sweep(
        "Dark",
        [
            solid("dot", "#ff506890", size=5, from_=0.6, life=1.4, fade=(0.2, 0.3), order=-2, **at(0, 3.6)),
            gale(
                "bat",
                WHITE,
                26,
                (1, 1.8),
                direction=0,
                spread=26,
                speed=(9, 13),
                orbit=(0.3, 4),
                from_=(1, 0.5),
                life=0.7,
                **at(-4.5, 1.6),
            ),
        ],
        impact(BLOOD, 1.9),
        scatter("drop", BLOOD, 5, (0.2, 0.32)),
    ),
    "Hex": sweep(
        "Dark",
        [
            circle(DARK),
            solid("skull", "#c890ffd0", size=3.4, from_=0.3, life=1.2, fade=(0.3, 0.3), **at(y=3.4, z=2)),
            rising("smoke", "#502880b0", 12, (1, 1.8), duration=0.9, area=TEAM),
            blast(DARK),
        ],
        pillar(DARK, **at(y=-1.1)),
        ring(DARK, from_=1.3, to=0.1),
        flash(DARK, 1.8),
    ),
    "Sunburst": sweep(
        "Holy",
        [
            light("rays", GOLD, size=8, from_=0.2, spin=50, life=1.3, fade=(0.2, 0.3), **at(y=3.9, z=1)),
            solid("dot", "#fff4c0", size=3.4, from_=0.2, life=1.3, **at(y=3.9, z=1)),
            blast(GOLD),
        ],
        pillar(HOLY, 2.2, **at(y=-1.1)),
        impact(GOLD),
    ),
}

BOSS = {
    "BossFire": sweep(
        "Roar",
        [
            fire_field(),
            gale(
                "flame", WHITE, 26, (1.2, 2), rotation=80, from_=0.4, area=(0.3, 0.4, 0.6), direction=-12, **at(-6, 2.6)
            ),
        ],
        explosion(1.2),
        dark=1.8,
    ),
    "BossDust": sweep(
        "Wind",
        [gale("smoke", "#d8b0ff80", 14, (2, 3.2)), gale("sparkle", HOLY, 34, (0.3, 0.8), spin=200), blast(DARK)],
        impact("#d8b0ff", 2.6),
        twinkles(HOLY),
        dark=1.8,
    ),
    "BossTide": sweep(
        "Quake",
        [
            solid(
                "wave",
                count=3,
                duration=0.6,
                size=(4.6, 5.6),
                pivot=(0.5, 0.9),
                direction=0,
                speed=10,
                from_=(0.8, 0.3),
                life=1,
                fade=(0.15, 0.25),
                **at(-5.5, 0, -1.6),
            ),
            blast(STORM),
        ],
        impact(STORM),
        scatter("drop", ICE, 8),
        dark=1.8,
    ),
}


def mood(color, picture, tint=WHITE, **more):
    """It is spawned far back; the drifting things are brought forward to just behind the fighters."""
    band = Element(
        "MapLayer", Element("BackgroundAnimation", speed=0.9), src="Fx/mood", top=0, enlarge=3, color=color, order=-150
    )
    drift = solid(
        picture,
        tint,
        **{
            "count": 16,
            "duration": 1.2,
            "loop": True,
            "prewarm": True,
            "area": (11, 2.5, 0),
            "size": (0.3, 0.8),
            "speed": (1.5, 3.5),
            "life": 1.2,
            "fade": (0.3, 0.4),
            "order": -140,
            **at(0, 1.5, -11),
            **more,
        },
    )
    return pooled(band, drift, lifetime=0)


MOODS = {
    "MoodFire": mood("#e04818", "flame", "#ffffffa0"),
    "MoodIce": mood("#3890e0", "snow", "#ffffffc0", direction=-60, spin=90),
    "MoodStorm": mood("#3858b8", "streak", "#c0e0ffa0", direction=-60, align=True, speed=(6, 9), size=(1.2, 2.2)),
    "MoodHoly": mood("#d89830", "sparkle", HOLY),
    "MoodDark": mood("#7024b0", "bat", "#ffffff90", direction=30),
    "MoodNature": mood("#249858", "leaf", LEAF + "c0", direction=-20, spin=(-200, 200)),
    "MoodStars": mood("#5040d0", "star", HOLY + "c0", direction=-120, spin=120),
}
