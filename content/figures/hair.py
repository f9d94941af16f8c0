"""Hair in layers: a fringe before the face, a mass behind the body, and tails that swing."""

from figures.faces import SKULL
from figures.pen import *

DOME = "M-90 10C-104-60-62-102 0-102C62-102 102-64 94 4"
# Tips and notches from the far temple to the near one.
FRINGES = {
    "tousled": "88,34 78,-22 64,-4 50,-42 24,6 10,-42 -12,-6 -28,-40 -48,0 -54,-20 -62,44 -74,4 -86,22",
    "swept": "90,40 78,-26 70,-12 54,-56 14,0 18,-32 -26,-2 -20,-26 -52,8 -54,-8 -60,56 -74,6 -86,22",
    "blunt": "86,72 76,-10 56,-7 52,-30 48,-6 10,-5 6,-32 2,-5 -30,-6 -33,-28 -38,-6 -52,-8 -56,80 -78,76 -80,20",
    "parted": "86,78 76,4 24,-60 -44,6 -52,-4 -56,88 -74,14 -86,26",
    "wispy": "84,74 76,-18 66,-4 48,-44 34,-6 28,-24 16,4 0,-44 -20,-6 -34,-36 -46,0 -52,-14 -58,84 -76,20 -86,40",
    "short": "88,16 78,-32 58,-22 48,-46 24,-20 12,-46 -14,-22 -26,-44 -52,-16 -58,-24 -64,28 -72,2 -86,16",
    "veiled": "86,62 78,34 58,52 20,-52 -6,-2 -16,-40 -44,0 -52,-18 -60,62 -74,6 -86,22",
}
BACKS = {
    "nape": ("M-86-30L86-30", "84,50 70,40 56,72 -40,60 -62,76 -68,54 -92,62 -88,36 -104,32"),
    "bob": ("M-104 30Q-106-60-60-70H60Q106-60 104 30", "92,82 82,66 66,88 -40,70 -62,92 -72,72 -92,84"),
    "long": (
        "M-112 80Q-106-60-60-70H60Q104-60 102 70",
        "96,132 80,104 62,140 0,100 -56,144 -70,110 -88,142 -96,104 -120,124",
    ),
    "wild": (
        "M-120 6L-98-6L-112-40L-60-70H60L108-36L98-6L116 16",
        "98,26 106,68 80,54 60,90 -40,60 -66,100 -76,64 -112,78 -98,30",
    ),
}


def shine(colour):
    streaks = "M-62-52Q-40-78 6-78Q52-78 72-52L60-56L56-48L46-62L36-56L26-66L8-58L-4-68L-18-58L-30-64L-42-50L-48-58Z"
    strands = line("M10-42Q10-72-2-94M-30-40Q-36-66-18-92M52-44Q48-74 22-94M-64-14Q-74-52-46-84", dark(colour), 2, 0.45)
    return strands + flat(streaks, vivid(colour), 0.85)


def cast_shadow(path):
    return within(SKULL, at(-2, 8, flat(path, "#a83a58", 0.16)))


def fringe(colour, style, dome=DOME, to=None):
    path = dome + locks(FRINGES[style]) + "Z"
    return cast_shadow(path) + cel(path, colour, shine(colour), depth=6, to=to)


def back(colour, style, to=None):
    start, tips = BACKS[style]
    strands = line("M-88 10Q-96 60-86 110M-68 50Q-72 80-68 112M86 30Q88 70 80 106", dark(colour, 0.5), 2, 0.6)
    return cel(
        start + locks(tips) + "Z", dark(colour, 0.18), strands, flat(oval(4, 70, 56, 80), dark(colour, 0.5)), to=to
    )


def hairdo(colour, front, behind, *worn, to=None, under=""):
    """The parts "front" and "back", with whatever is worn over the fringe or shows from `under` it."""
    return {"front": under + fringe(colour, front) + "".join(worn), "back": back(colour, behind, to)}


def tress(knots, colour, to=None):
    spine = list(spline(points(knots)))[3:-3]

    def strand(side):
        return "M" + "L".join(f"{x + r * side:.0f} {y:.0f}" for x, y, r in spine)

    return band(
        knots, colour, line(strand(0.3), light(colour), 4, 0.7), line(strand(-0.3), dark(colour), 2, 0.6), to=to
    )


def cowlick(colour):
    return band("4,-98,5 2,-122,7 -18,-136,5 -38,-128,0", colour)


def curls(colour, places, r=20):
    return "".join(
        cel(oval(x, y, r), colour, line(f"M{x - 8} {y + 2}a8 8 0 1 1 9 7", dark(colour), 2.2), depth=5)
        for x, y in points(places)
    )


def drill(x, y, colour):
    coils = [
        at(
            i * -2,
            i * 25,
            cel(box(-r, -16, r * 2, 32, 14), colour, line(f"M{-r + 8}-4H{r - 12}", light(colour), 4), depth=6),
            turn=-14,
        )
        for i, r in enumerate((24, 29, 26, 21, 15))
    ]
    return at(x, y, band("-8,108,8 -4,128,6 -14,144,0", colour), *reversed(coils))


def beast_ears(colour, inside, height=160):
    ear = cel(
        f"M-84-54Q-98-110-76{-height}Q-34-130-18-92Z",
        colour,
        flat(f"M-74-66Q-84-104-72{-height + 24}Q-46-116-36-90Z", inside),
    )
    return paired(4, ear)


def hood(colour, *details):
    """Frames the face; goes over the fringe."""
    outside = "M-100 30C-114-60-66-112 0-112C66-112 110-64 102 26Q96 76 62 86L60 74"
    opening = "Q90 52 86 4Q80-52 16-54Q-60-52-66 12Q-66 58-30 76L-34 92Q-92 84-100 30Z"
    hem = line("M60 74" + opening.split("L")[0], light(colour, 0.3), 14)
    return cast_shadow(outside + opening) + cel(outside + opening, colour, hem, *details, depth=9)


def cap(colour, *details, top=-116, brow=-38):
    """The dome of a helmet or hat."""
    path = f"M-96{brow + 16:+}C-104-86-58{top} 0{top}C60{top} 104-86 98{brow + 10:+}Q20{brow - 22:+}-96{brow + 16:+}Z"
    return cast_shadow(path) + cel(
        path, colour, *details, line(f"M30{top + 18}Q58{top + 24} 72{top + 46}", "#ffffff", 6, 0.4), depth=10
    )


def headband(colour, y=-44, r=8):
    return band(f"-93,{y + 18},{r} -46,{y + 1},{r} 16,{y - 5},{r} 64,{y},{r} 93,{y + 12},{r}", colour)
