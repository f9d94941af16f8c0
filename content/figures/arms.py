"""Weapons and off-hand items, pointing up from the grip."""

from figures.ornaments import *


def shaft(top, bottom=84, colour=WOOD, r=5.5, cap=GOLD):
    wraps = line("M-8-24l16 5M-8-32l16 5M-8 22l16 5M-8 30l16 5", dark(colour, 0.45), 2.5)
    return band(f"0,{top},{r} 0,{bottom},{r}", colour, wraps) + (ball(0, bottom + 2, r + 2, cap) if cap else "")


def blade(path, colour=STEEL, *details):
    return cel(path, light(colour), flat("M0-400H-99V99H0Z", dark(colour, 0.4), 0.35), *details, depth=3, to=colour)


def hilt(metal=GOLD, jewel=RED, half=28):
    return (
        band("0,-14,5 0,22,5", LEATHER)
        + ball(0, 26, 8, metal)
        + band(f"{-half},-27,5 {-half * 0.6},-20,5 0,-19,8 {half * 0.6},-20,5 {half},-27,5", metal)
        + gem(0, -20, 7, jewel)
    )


def sword(length=160, half=14, colour=STEEL, metal=GOLD, jewel=RED, marks=""):
    outline = f"M{-half + 2}-20L{-half}{-length + 28}L0{-length}L{half}{-length + 28}L{half - 2}-20Z"
    glint = line(f"M-20{-length + 66}l40-22M-20{-length + 78}l40-22", "#ffffff", 5, 0.7)
    return blade(outline, colour, glint, marks) + hilt(metal, jewel, half + 15)


def scimitar():
    return blade(
        "M-8-20Q0-90-22-128L-14-134L-30-176Q34-140 26-80Q22-46 9-20Z", STEEL, line("M2-30Q16-96-6-142", GOLD, 3)
    ) + hilt(jewel="#3fd0c8", half=22)


def dagger(colour=STEEL, metal=GOLD):
    return (
        blade("M-8-16Q-12-52 2-78Q16-48 9-16Z", colour)
        + band("0,-12,4 0,18,5", LEATHER)
        + band("-15,-16,4 15,-16,4", metal)
    )


def sickle():
    return (
        blade("M-6-66Q-6-122 40-118Q84-108 92-52Q66-92 34-90Q12-88 8-62Z", "#c9b8f5")
        + shaft(-70, 22, "#40365c", cap=STEEL)
        + gem(0, -70, 9, "#c25cff")
        + line("M0 30Q-6 62 18 62T36 40", STEEL, 4)
        + ball(38, 34, 8, IRON)
    )


def hammer():
    block = cel(box(-46, -166, 92, 60, 8), "#9aa5c2", line("M-28-168v64M28-168v64", GOLD, 8), depth=9)
    return at(
        0,
        0,
        shaft(-172, 40, r=7),
        block,
        paired(0, cel(box(-58, -172, 20, 72, 6), STEEL)),
        gem(0, -136, 12, FLAME),
        turn=10,
    )


def axe(colour=STEEL, edge="#ffffff", haft=WOOD):
    bit = cel(
        "M4-160Q34-160 52-194Q104-138 56-80Q38-116 4-118Z",
        colour,
        line("M52-194Q104-138 56-80", edge, 20),
        line("M26-148l14 9l-14 9", dark(colour, 0.5), 3),
    )
    return (
        bit
        + at(0, -48, bit, flip=True, size=0.66)
        + shaft(-176, 56, haft, 7, IRON)
        + cel(box(-11, -164, 22, 50), IRON, depth=4)
    )


def scythe(colour=STEEL, haft=WOOD):
    return (
        cel("M-6-196Q70-232 102-130Q60-180-4-166Z", colour, line("M102-130Q60-180-4-166", "#ffffff", 11), depth=4)
        + shaft(-200, 86, haft)
        + ball(0, -182, 11, IRON)
    )


def pick():
    return (
        shaft(-146, 36)
        + band("-58,-112,0 -32,-132,8 0,-138,12 38,-130,8 72,-104,0", "#aab4cc")
        + ball(0, -137, 6, GOLD)
    )


def spear(colour=STEEL, haft=WOOD):
    return shaft(-160, 90, haft) + blade("M0-156Q-26-172 0-222Q26-172 0-156Z", colour) + ball(0, -154, 8, GOLD)


def pennant(colour):
    return cel(
        "M4-146Q34-152 50-138T92-134L70-120L88-102Q60-100 44-110T4-108Z",
        colour,
        line("M4-128Q34-132 48-124T80-120", CREAM, 7),
        depth=5,
    )


def lance():
    bolt = "M-8-112L-24-152L-8-148L-16-186L-3-180L4-222L20-168L8-172L22-134L8-138L10-112Z"
    return (
        glow(0, -166, 58, "#7fe9ff")
        + shaft(-112, 90, "#27495c")
        + blade(bolt, "#a6f0ff")
        + band("-28,-124,0 -16,-108,6 0,-104,8 16,-108,6 28,-124,0", GOLD)
        + gem(0, -106, 8, "#ffe95c")
    )


def fork():
    barbs = "".join(
        inked(f"M{x - 9} {y}L{x} {y - 24}L{x + 9} {y}Z", GOLD) for x, y in ((-27, -176), (0, -192), (27, -176))
    )
    return shaft(-190, 86, "#4a3550") + band("-27,-174,4 -22,-146,5 0,-136,5 22,-146,5 27,-174,4", "#4a3550") + barbs


def bow(colour=WOOD, half=84, string=CREAM, ornament=""):
    limb = band(f"4,0,8 2,{-half * 0.4},10 -22,{-half * 0.82},7 -32,{-half},5 -24,{-half - 10},2", colour)
    limb += ornament
    return at(
        0,
        0,
        line(f"M-31{-half}V{half}", INK, 4.5),
        line(f"M-31{-half}V{half}", string, 2),
        limb,
        f'<g transform="scale(1 -1)">{limb}</g>',
        cel(box(-7, -20, 17, 40), LEATHER, depth=3),
        turn=5,
    )


def arrow(glove, fletching=WHITE):
    return (
        leaf(0, 10, 180, 0.7, fletching)
        + band("0,-54,3.5 0,16,3.5", light(WOOD))
        + blade("M-11-50L0-78L11-50Z")
        + cel(oval(0, 0, 14, 13), glove, depth=4)
    )


def gun(length=104, flare=11, metal=STEEL, stock=WOOD):
    barrel = f"M-22-14V{-length + 34}Q-22{-length + 12} {-13 - flare}{-length}H{-13 + flare}Q-4{-length + 12}-4{-length + 34}V-14Z"
    return (
        line(oval(8, -20, 9, 11), INK, 4)
        + band(f"-6,{-length * 0.6},6 -7,-14,10 2,6,9 20,18,11", stock)
        + band("-20,-12,4 -30,-6,4 -34,4,2", GOLD)
        + cel(barrel, metal, line("M-24-38h22M-24-56h22", dark(GOLD, 0.15), 5), depth=4)
        + cel(box(-16 - flare, -length - 6, flare * 2 + 6, 11), GOLD, depth=3)
    )


def orb_staff(colour):
    cradle = band("-22,-196,0 -30,-168,5 0,-142,8 30,-168,5 22,-196,0", GOLD)
    return (
        glow(0, -174, 52, colour)
        + shaft(-144)
        + ball(0, -174, 23, colour)
        + cradle
        + sparkle(-4, -170, 11)
        + sparkle(40, -204, 9, "#fff3a8")
        + ribbon(0, -130, "#ff8fb8", 0.62)
    )


def crook():
    return (
        band("0,88,5 0,-40,5 0,-150,6 14,-188,6 46,-192,6 58,-168,4", "#e0b070")
        + lantern(58, -166, 1.05)
        + ribbon(0, -120, "#5ccfc4", 0.62)
    )


def branch():
    return (
        glow(10, -172, 46, "#b6ff9a")
        + band("0,88,5 3,0,6 -4,-80,6 4,-128,7 34,-156,6 30,-196,5 0,-202,4 -14,-178,2", WOOD)
        + ball(9, -172, 13, "#9af58a")
        + leaf(36, -160, 80, 0.8)
        + leaf(0, -118, -46, 0.8)
        + leaf(30, -194, 56, 0.65)
        + blossom(8, -128, 13)
    )


def torch():
    cup = cel("M-28-166L-16-152L-10-166L0-152L10-166L16-152L28-166Q24-128 0-124Q-24-128-28-166Z", GOLD, depth=4)
    return shaft(-130, colour="#40304c") + flame(0, -144, 1.15) + cup + gem(0, -138, 6, RED)


def tome(colour, emblem):
    cover = cel(
        box(-28, -76, 62, 76, 6), colour, line("M-18-78v80", dark(colour), 3), line(box(-11, -68, 38, 60), GOLD, 2.5)
    )
    return at(14, 2, inked(box(-22, -72, 62, 76, 5), CREAM), cover, at(8, -38, emblem), turn=-12)


def flask(colour):
    glass = "M-9-78H9V-58A30 30 0 1 1-9-58Z"
    brew = flat("M-40-34Q-16-46 0-36T40-38V9H-40Z", colour) + dots("-8,-18 10,-26 4,-10", 3.5, light(colour, 0.7))
    bubbles = "".join(ball(x, y, r, colour) for x, y, r in ((4, -98, 7), (-10, -116, 5), (10, -130, 9)))
    return at(
        10,
        -2,
        glow(0, -28, 48, colour),
        cel(glass, "#e2f6ff", brew, gleam(15, -44, 4, 7), depth=4),
        inked(box(-13, -84, 26, 9), "#e2f6ff"),
        bubbles,
        turn=-8,
    )


def lute():
    body = cel(
        "M0-46C18-46 38-6 36 16C32 54-32 54-36 16C-38-6-18-46 0-46Z",
        "#eaa958",
        line(oval(0, 0, 13), GOLD, 4),
        flat(oval(0, 0, 10), INK),
        line("M-11 28h22", LEATHER, 6),
    )
    pegs = dots("-13,-112 13,-112 -13,-124 13,-124", 5, GOLD)
    return at(
        12,
        6,
        band("0,-104,6 0,-40,7", LEATHER),
        pegs,
        cel(box(-10, -132, 20, 30), WOOD, depth=3),
        body,
        line("M-3-104V27M3-104V27", CREAM, 1.2),
        turn=10,
    )


def parasol(colour, lace):
    canopy = "M-56-140Q-50-198 14-200Q80-198 86-140Q66-152 50-136Q32-150 14-134Q-4-150-22-136Q-38-152-56-140Z"
    ribs = line("M14-200Q-18-180-22-136M14-200V-134M14-200Q46-180 50-136", lace, 2.5)
    return at(
        0,
        0,
        band("14,-212,2 14,-196,4 2,-20,3.5 0,22,4 -12,30,4 -18,20,3", STEEL),
        fur(15, -138, 68, 10, lace, 16),
        cel(canopy, colour, ribs),
        ribbon(8, -96, lace, 0.55),
        turn=3,
    )


def fan(colour):
    paper = "M0 0L-50-62Q0-110 62-56Z"
    ribs = line("M0 0L-28-80M0 0L-4-88M0 0L22-84M0 0L44-72", dark(CREAM), 1.6)
    return at(
        10,
        -2,
        cel(
            paper,
            WHITE,
            line("M-50-62Q0-110 62-56", colour, 22),
            flat(oval(4, -48, 12), colour),
            ribs,
            flat(oval(0, 0, 26), GOLD),
            depth=3,
        ),
        line("M0 0Q6 16 0 30", colour, 3),
        bell(0, 34, 8),
        turn=22,
    )


def shield(colour, emblem, rim=STEEL, tall=False):
    path = (
        "M-4-62L36-48V34Q20 56-4 64Q-28 56-44 34V-48Z"
        if tall
        else "M-4-42Q14-32 32-34Q38 24-4 48Q-46 24-40-34Q-22-32-4-42Z"
    )
    return cel(
        path, colour, flat("M-4-70H50V70H-4Z", "#ffffff", 0.13), line(path, INK, 17), line(path, rim, 13), depth=4
    ) + at(-4, 0, emblem)


def buckler(colour, rim=IRON):
    disc = oval(-2, 0, 34, 37)
    return (
        cel(disc, colour, line("M-16-40v80M12-40v80", dark(colour), 2), line(disc, rim, 13), depth=5)
        + dots(ring(-2, 0, 29, 32, 8), 2, WHITE)
        + ball(0, 0, 11, rim)
    )
