"""Torsos, limbs and capes of the small template."""

from figures.ornaments import *

CUTS = {
    "tunic": "M-26-88Q0-94 26-88Q40-76 37-50L35-26Q44-6 47 14Q0 28-48 14Q-45-6-36-26L-38-50Q-40-76-26-88Z",
    "robe": "M-24-88Q0-94 24-88Q37-76 34-50L32-34Q50 0 58 36Q0 54-60 36Q-52 0-33-34L-35-50Q-38-76-24-88Z",
    "dress": "M-24-88Q0-94 24-88Q36-76 33-52L28-32Q58-16 66 16Q0 38-68 16Q-58-16-29-32L-34-52Q-37-76-24-88Z",
    "stout": "M-32-88Q0-96 32-88Q56-60 54-20Q56 4 52 22Q0 36-54 22Q-58 4-56-20Q-56-60-32-88Z",
    "slim": "M-25-88Q0-94 25-88Q37-76 34-50L31-26Q37-10 36 6Q0 18-37 6Q-38-10-32-26L-35-50Q-38-76-25-88Z",
    "rags": "M-26-88Q0-94 26-88Q42-70 36-30L54 30L34 18L26 40L10 20L-4 42L-18 20L-36 38L-40 16L-58 26L-38-30Q-42-70-26-88Z",
}
HEMS = {
    "tunic": "M-48 10Q0 24 47 10",
    "robe": "M-60 31Q0 49 58 31",
    "dress": "M-68 12Q0 34 66 12",
    "stout": "M-54 18Q0 32 52 18",
    "slim": "M-37 3Q0 15 36 3",
}


def torso(cut, colour, *details, trim=None):
    hem = line(HEMS[cut], trim, 10) if trim else ""
    folds = line("M-20-18Q-26 0-28 30M24-18Q30 0 32 30", dark(colour), 2, 0.5)
    return cel(CUTS[cut], colour, folds, hem, *details, flat(oval(4, -86, 44, 16), "#35186a", 0.25), depth=8)


def belt(colour=LEATHER, buckle=GOLD, half=36, y=-28):
    strap = cel(f"M{-half} {y - 6}Q0 {y + 2} {half} {y - 6}v13Q0 {y + 15} {-half} {y + 7}Z", colour, depth=3)
    return strap + (inked(box(0, y - 4, 17, 17), buckle) + flat(box(5, y + 1, 7, 7, 1), dark(colour)) if buckle else "")


def panel(colour, edge=GOLD, half=14):
    """The strip down the front: a tabard, a stole or the shirt under an open coat."""
    path = poly([(8 - half, -92), (8 + half, -92), (14 + half, 56), (4 - half, 56)])
    return flat(path, colour) + line(path, edge, 4)


def breastplate(colour, emblem=""):
    return (
        cel(
            "M-32-84Q0-92 32-84Q44-56 32-34Q6-24-33-34Q-42-56-32-84Z",
            colour,
            line("M10-84Q16-56 9-28", dark(colour), 2),
            gleam(24, -60, 4, 9, 0.7),
        )
        + emblem
    )


def tassets(colour):
    return paired(2, cel("M-38-22L-8-18L-14 14Q-36 16-52 4Z", colour, line("M-46-8L-10 0", dark(colour), 2), depth=4))


def scarf(colour):
    return band("-34,-82,9 -14,-72,11 16,-71,11 36,-82,8", colour, line("M-26-76Q4-64 30-76", dark(colour), 2))


def mantle(colour, edge=GOLD):
    path = "M-28-90H28Q46-76 48-56Q26-44 8-64Q-16-40-50-54Q-46-76-28-90Z"
    return cel(path, colour, line("M48-58Q26-46 8-66Q-16-42-50-56", edge, 7), depth=4)


def pouch(x, y, colour=LEATHER):
    return at(
        x, y, cel(box(-11, -10, 22, 24, 7), colour, line("M-11 0Q0 7 11 0", INK, 2), depth=4), dots("0,4", 2.5, GOLD)
    )


def arm(colour, cuff=None, plate=None, kind="plain", marks=""):
    if kind == "wide":
        hem = line("M-26 42Q0 52 24 42", cuff or colour, 12)
        return cel("M-12-6Q0-18 12-6Q16 20 23 44Q0 56-25 44Q-17 20-12-6Z", colour, hem, marks, depth=5)
    drawing = band("0,0,13 0,22,12 0,42,11", colour, marks)
    if cuff:
        drawing += cel(box(-14, 29, 28, 14), cuff, depth=3)
    if kind == "puffed":
        drawing += cel(oval(0, 4, 19, 18), plate or colour, line("M-8-10Q-12 4-8 18M6-10Q10 4 6 18", cuff, 4), depth=5)
    elif plate:
        drawing += cel("M-19 8H19L17 24Q0 19-17 24Z", plate, depth=3)
        drawing += cel("M-23 14Q-24-17 0-17Q24-17 23 14Q0 6-23 14Z", plate, gleam(8, -6, 4), depth=5)
    return drawing


def hand(colour, r=13):
    return cel(oval(0, 0, r + 1, r), colour, line(f"M{r - 6}-4h7M{r - 6} 3h7", dark(colour, 0.5), 1.8), depth=4)


def leg(colour, boot, cuff=None, top=30, baggy=False):
    thigh = band("0,4,14 -1,24,20 0,38,14" if baggy else "0,2,14 0,24,13 0,48,11", colour)
    shoe = cel(
        f"M-13 {top}H13V46Q29 48 29 60Q29 66 22 66H-10Q-15 66-15 58Z",
        boot,
        line("M-16 64H30", dark(boot, 0.5), 6),
        gleam(19, 53, 4, 2, 0.5),
        depth=4,
    )
    return thigh + shoe + (cel(box(-16, top - 4, 32, 11), cuff, depth=3) if cuff else "")


def limbs(sleeve, glove, legs):
    return {"arm": sleeve, "hand": hand(glove), "leg": legs}


def cape(colour, edge=None, tattered=False):
    hem = (
        "L34 30L14 46L0 26L-22 52L-36 28L-64 50L-68 24L-104 36L-96 14L-122 8"
        if tattered
        else "L38 38Q10 54-18 44Q-44 56-66 40Q-94 44-114 20"
    )
    folds = flat("M-20-70Q-52-10-66 44L-44 50Q-36-10-20-70ZM0-60L-18 50H40V-60Z", dark(colour), 0.6)
    trim = line("M" + hem[1:], edge, 13) if edge else ""
    return cel(f"M-28-88H22{hem}Q-70-16-28-88Z", colour, folds, trim)


def streamers(colour):
    """The loose ends of a scarf."""
    return band("-20,-76,7 -58,-54,10 -88,-50,11 -122,-24,2", dark(colour, 0.15)) + band(
        "-20,-80,7 -62,-74,11 -104,-80,12 -148,-62,2", colour
    )


def quiver(colour=LEATHER, fletching=WHITE):
    arrows = [line(f"M{x} -40V-62", WOOD, 4) + leaf(x, -52, x * 1.5, 0.62, fletching) for x in (-9, 9, 0)]
    return at(-58, -34, *arrows, cel(box(-16, -42, 32, 82, 9), colour, line("M-16-30H16M-16 22H16", GOLD, 6)), turn=-48)
