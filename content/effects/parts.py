"""The vocabulary of effects: layout elements, and the emitters that many effects share.

Lengths are units of the battlefield (a hero is about 2.4 tall), and +x leads from the user to the target.
"""

FIRE, ICE, POISON, DARK, HOLY = "#ff8a30", "#8fdcff", "#9be84a", "#b060ff", "#ffe08a"
STORM, LEAF, BLOOD, ROSE, STEEL = "#7fc8ff", "#78e070", "#ff4060", "#ff8ac8", "#bcd8ff"
SAND, LIFE, GOLD, WHITE = "#e8c48a", "#7dffa0", "#ffc840", "#ffffff"

UNDER = -1  # The drawing order of what lies on the ground.


class Element:
    def __init__(self, tag, *children, **attributes):
        self.tag, self.attributes = tag, attributes
        self.children = list(flatten(children))

    def seconds(self):
        """How long it has something to show."""
        own = self.attributes.get
        life = own("life", 0)
        return max(
            [
                own("delay", 0) + own("duration", 0) + (max(life) if isinstance(life, tuple) else life),
                *(child.seconds() for child in self.children),
            ]
        )

    def xml(self, indent=""):
        attributes = "".join(f' {name.rstrip("_")}="{_text(value)}"' for name, value in self.attributes.items())
        if not self.children:
            return f"{indent}<{self.tag}{attributes}/>\n"
        inner = "".join(child.xml(indent + "  ") for child in self.children)
        return f"{indent}<{self.tag}{attributes}>\n{inner}{indent}</{self.tag}>\n"


def _text(value):
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    return str(value).lower() if isinstance(value, bool) else f"{value:g}" if isinstance(value, float) else str(value)


def flatten(items):
    for item in items:
        yield from flatten(item) if isinstance(item, (list, tuple)) else [item]


def pooled(*parts, **attributes):
    """An effect that returns to the pool when all of it has played."""
    root = Element("Pooled", parts, **attributes)
    root.attributes.setdefault("lifetime", root.seconds() + 0.05)
    return root


def later(seconds, *parts):
    parts = list(flatten(parts))
    for part in parts:
        if part.tag == "Particles":
            part.attributes["delay"] = part.attributes.get("delay", 0) + seconds
    return parts


def light(picture, color, *children, **attributes):
    """Particles that add their light to what is behind them."""
    return Element("Particles", children, **{"src": f"Fx/{picture}", "color": color, "life": 0.5, **attributes})


def solid(picture, color=WHITE, *children, **attributes):
    return light(picture, color, *children, **{"blend": "normal", "fade": (0, 0.3), **attributes})


def decal(picture, size, color=WHITE, *children, **attributes):
    return Element("Decal", children, src=f"Fx/{picture}", size=size, color=color, **attributes)


def at(x=0, y=0, z=0):
    return {"position": (x, y, z)}


def sound(name):
    return Element("AudioSource", clip=f"Sounds/{name}", autoplay=True, volume=0.7)


def glow(color, size=2.6, **more):
    return light("glow", color, **{"size": size, "life": 0.35, "from_": 0.6, "fade": (0, 0.8), "layer": "Glow", **more})


def flash(color, size=2.2, **more):
    """The spiky star of a blow."""
    common = {"life": 0.2, "rotation": (0, 360), "from_": 0.35, "fade": (0, 0.45), **more}
    return [solid("burst", color, size=size, **common), solid("burst", size=size * 0.6, **common)]


def sparks(color, count=7, **more):
    return light(
        "streak",
        color,
        **{
            "count": count,
            "spread": 360,
            "radius": 0.3,
            "speed": (7, 12),
            "drag": 6,
            "align": True,
            "size": (0.6, 1.0),
            "to": (0.3, 0.6),
            "life": (0.22, 0.36),
            **more,
        },
    )


def ring(color, size=3, **more):
    return light("ring", color, **{"size": size, "from_": 0.15, "life": 0.36, "fade": (0, 0.7), **more})


def ground_ring(color, size=3.4, **more):
    return ring(color, size, **{"squash": 0.3, "order": UNDER, "life": 0.55, **more})


def rune(color, size=2.8, **more):
    return light(
        "rune",
        color,
        **{
            "size": size,
            "squash": 0.32,
            "spin": 90,
            "from_": 0.4,
            "life": 0.95,
            "fade": (0.1, 0.35),
            "order": UNDER,
            **more,
        },
    )


def pillar(color, size=1.9, **more):
    return light(
        "pillar",
        color,
        **{
            "size": size,
            "pivot": (0.5, 0.93),
            "from_": (1, 0.2),
            "to": (0.8, 1),
            "life": 0.7,
            "fade": (0.1, 0.7),
            **more,
        },
    )


def scatter(picture, color=WHITE, count=6, size=(0.3, 0.5), **more):
    """Bits that are thrown up and fall."""
    return solid(
        picture,
        color,
        **{
            "count": count,
            "size": size,
            "spread": 170,
            "speed": (3.5, 7),
            "gravity": 18,
            "rotation": (0, 360),
            "spin": (-400, 400),
            "life": (0.4, 0.6),
            **more,
        },
    )


def rising(picture, color=WHITE, count=6, size=(0.35, 0.55), **more):
    return solid(
        picture,
        color,
        **{
            "count": count,
            "size": size,
            "duration": 0.4,
            "area": (0.75, 0.5, 0),
            "speed": (1.6, 2.8),
            "from_": 0.4,
            "life": (0.45, 0.65),
            "fade": (0.15, 0.4),
            **more,
        },
    )


def twinkles(color, count=7, **more):
    return light(
        "sparkle",
        color,
        **{
            "count": count,
            "size": (0.35, 0.75),
            "spread": 360,
            "speed": (2.5, 6),
            "drag": 4,
            "to": 0.3,
            "spin": (-120, 120),
            "life": (0.4, 0.65),
            **more,
        },
    )


def smoke(color, count=5, size=(0.8, 1.3), **more):
    return solid(
        "smoke",
        color,
        **{
            "count": count,
            "size": size,
            "spread": 360,
            "speed": (2, 4),
            "drag": 4,
            "gravity": -1.5,
            "from_": 0.4,
            "rotation": (-40, 40),
            "life": (0.45, 0.7),
            "fade": (0, 0.7),
            **more,
        },
    )


def flames(count=6, size=(0.6, 1.0), picture="flame", **more):
    return rising(
        picture,
        **{
            "count": count,
            "size": size,
            "duration": 0.2,
            "area": (0.55, 0.4, 0),
            "from_": 1.1,
            "to": 0.5,
            "life": (0.3, 0.5),
            **more,
        },
    )


def bolt(color, size=1.7, **more):
    """Lightning from the sky down to the emitter."""
    common = {"pivot": (0.5, 0.98), "life": 0.24, **more}
    return [
        solid("bolt", color, size=size, from_=(1.5, 1), **common),
        light("bolt", WHITE, size=size, to=(0.5, 1), **common),
    ]


def impact(color, size=2.2):
    return [glow(color, size * 1.3), flash(color, size), sparks(color)]


def explosion(size=1.0):
    return [
        smoke("#584858", 4, (size, size * 1.5)),
        glow(FIRE, 3.6 * size),
        smoke("#ffd860", 4, (0.7 * size, size), life=(0.3, 0.4), endTint="#ff5030"),
        flash(GOLD, 2.7 * size),
        sparks(GOLD, 5),
    ]


def endless(*parts):
    parts = list(flatten(parts))
    for part in parts:
        part.attributes["loop"] = True
    return parts
