"""A guild's crystal, afloat over its plinth."""

from figures.motion import wave
from figures.ornaments import *
from figures.rig import Part, Rig

SPLINTERS = {"splinter_left": (-128, 250, 14), "splinter_right": (130, 320, -12), "splinter_high": (-100, 400, 20)}
RIG = Rig(
    640,
    [
        ("root", None),
        ("top", "root", 0, 530),
        ("gem", "root", 0, 310),
        *((name, "root", *place) for name, place in SPLINTERS.items()),
    ],
    {"plinth": Part((-160, -176, 160, 16)), "gem": Part((-150, -196, 150, 180)), "splinter": Part((-26, -40, 26, 40))},
    [("plinth", "root", "plinth"), ("gem", "gem", "gem"), *((name, name, "splinter") for name in SPLINTERS)],
)


def look():
    teal, stone = "#58dcf0", "#8a90b4"
    facets = (
        flat("M0-186L88-80L34-56Z", "#ffffff", 0.7)
        + flat("M0-186L34-56H-34Z", "#ffffff", 0.35)
        + flat("M34-56L88-80L76 70L30 84Z", "#ffffff", 0.25)
        + flat("M-88-80L-34-56L-30 84L0 170L-76 70Z", "#3040b0", 0.35)
        + glow(0, 14, 80, "#ffffff")
        + flame(0, 50, 1.2, "#b8f4ff", "#ffffff")
        + line(
            "M0-186L-34-56L-30 84L0 170L30 84L34-56ZM-88-80L-34-56H34L88-80M-76 70L-30 84H30L76 70", "#e8fcff", 2.5, 0.8
        )
    )
    prongs = paired(0, band("-70,-84,14 -104,-118,12 -98,-166,0", GOLD))
    plinth = (
        prongs
        + cel("M-84-92H84L104-30H-104Z", stone, line("M-40-92L-48-30M40-92L48-30", dark(stone), 3))
        + cel(box(-104, -108, 208, 24, 8), GOLD)
        + cel(box(-148, -36, 296, 44, 10), stone, line("M-80-36V8M0-36V8M80-36V8", dark(stone), 3))
        + gem(0, -60, 15, teal)
    )
    return {
        "plinth": plinth,
        "splinter": gem(0, 0, 20, teal),
        "gem": glow(0, -6, 148, teal)
        + cel("M0-186L88-80L76 70L0 170L-76 70L-88-80Z", teal, facets, to="#5878f0")
        + sparkle(52, -104, 26),
    }


def animations():
    floating = {
        name: {"y": wave(3, 14, phase=0.3 * i + 0.2), "rotation": wave(3, 10, phase=0.3 * i)}
        for i, name in enumerate(SPLINTERS)
    }
    shaken = {name: {"x": [[0, 0, "out"], [0.1, x * 0.25], [0.5, 0]]} for name, (x, _, _) in SPLINTERS.items()}
    scattered = {
        name: {
            "x": [[0.4, 0, "out"], [1, x * 0.5]],
            "y": [[0.4, 0, "in"], [1, 14 - y]],
            "rotation": [[0.4, 0], [1, 90 - turn]],
        }
        for name, (x, y, turn) in SPLINTERS.items()
    }
    shiver = [[0, 0], [0.06, 9], [0.16, -7], [0.27, 4], [0.38, -2], [0.5, 0]]
    burst = [[0, 1], [0.45, 1.15, "in"], [0.65, 0.01]]
    return {
        "wait": {"length": 3, "bones": {"gem": {"y": wave(3, 10)}, **floating}},
        "hit": {
            "length": 0.5,
            "bones": {"gem": {"rotation": shiver, "scaleX": [[0, 1], [0.06, 1.1], [0.3, 1]]}, **shaken},
        },
        "die": {
            "length": 1,
            "bones": {"gem": {"rotation": shiver, "scaleX": burst, "scaleY": burst}, **scattered},
            "slots": {"gem": [[0, "default"], [0.65, ""]]},
        },
    }
