"""The two-star heroes."""

from figures.arms import *
from figures.clothes import *
from figures.faces import *
from figures.hair import *


def mei():
    black, silk = "#3d3556", "#e83c50"
    ties = band("-92,-66,5 -118,-40,8 -116,-6,8 -134,24,1", silk)
    buns = paired(
        2,
        ties,
        band("-62,-74,27 -88,-104,25 -96,-140,2", black, line("M-106-104Q-84-98-70-122", vivid(black), 4)),
        band("-94,-70,7 -72,-84,8 -54,-104,7", GOLD),
    )
    gauntlet = cel(
        box(-22, -20, 45, 41, 14), GOLD, line("M-24-9H24", silk, 8), line("M-8 6v14M3 6v14M13 6v14", INK, 2)
    ) + gem(0, -8, 6, "#7fe6c0")
    frogs = line("M4-74Q24-66 20-24", GOLD, 3) + line("M10-62h18M12-50h18", GOLD, 4) + blossom(-22, -2, 9, WHITE)
    return dict(
        face("#f0506a", "bold", "open", black, lashes=True),
        head=head(),
        **hairdo(black, "blunt", "nape", blossom(-58, -58, 16), blossom(-76, -38, 11, WHITE), under=buns),
        cape=at(0, 48, streamers(GOLD)),
        torso=torso("tunic", silk, frogs, trim=GOLD) + belt(GOLD, None),
        arm=arm(FAIR, GOLD, silk, "puffed"),
        hand=gauntlet,
        leg=leg(WHITE, black, silk, 44, baggy=True),
    )


def finch():
    sand, teal = "#e8be78", "#22a5a8"
    beret = cel(
        "M-84-50Q-140-54-122-92Q-90-138 6-134Q92-130 100-92Q102-70 84-58Z",
        teal,
        line("M-70-60Q-84-100-40-130M-10-66Q-14-104 6-134M48-66Q58-100 40-130", dark(teal), 2.5),
        depth=10,
    )
    ringlets = curls(sand, "-92,44 -94,12 92,20 -84,-18 86,-12 -54,-32 60,-36 -18,-38 22,-38", 21)
    stripes = line("M-8-10V50M6-10V50", "#f08a48", 6)
    return dict(
        face("#3cb890", "gentle", "open", "#b98a48"),
        head=head(),
        back=back(sand, "nape"),
        front=ringlets + beret + headband("#8a3c78", -58, 8),
        plume=feather(-20, -92, -48, 1.1, "#ff8fb0") + feather(-20, -92, -14, 1.25, tip=GOLD) + gem(-20, -90, 9, GOLD),
        cape=at(0, -18, cape("#8a3c78", GOLD), size=0.8),
        torso=torso("tunic", teal, dots("10,-58 10,-44", 4, GOLD), trim="#f08a48") + belt() + fur(2, -76, 36, 10),
        **limbs(arm(CREAM, WHITE, CREAM, "puffed", stripes), FAIR, leg("#8a3c78", WOOD, GOLD, 42, baggy=True)),
        weapon=lute(),
    )


def isolde():
    ice, blue = "#a8dcff", "#3558b8"
    glasses = flat(oval(-15, 26, 26, 24) + oval(54, 25, 21, 23), "#ffffff", 0.16) + line(
        oval(-15, 26, 26, 24) + oval(54, 25, 21, 23) + "M11 22Q22 15 33 22", "#8a5a28", 3
    )
    hat = cel("M-78-70L-70-140Q4-164 74-142L82-72Z", blue, line("M-72-132Q4-154 76-134", STEEL, 4)) + fur(
        2, -70, 100, 28, count=16
    )
    flake = line("M0-14V14M-12-7L12 7M12-7L-12 7", "#ffffff", 3)
    return dict(
        face("#5a8cff", "sleepy", "flat", "#6a9ad0", lashes=True, over=glasses),
        head=head(PALE),
        **hairdo(ice, "parted", "long", hat, at(22, -120, flake), to="#7f9cf0"),
        torso=torso("robe", blue, panel("#dff2ff", STEEL, 8), at(-28, 8, flake, size=0.7))
        + fur(0, 37, 58, 8, count=16)
        + fur(2, -74, 42, 13)
        + gem(10, -56, 7, ice),
        **limbs(arm(blue, WHITE, kind="wide"), WHITE, leg(blue, WHITE)),
        weapon=glow(20, -100, 50, ice)
        + shard(6, -84, -30, 0.5, ice)
        + shard(26, -86, 24, 0.5, ice)
        + shard(16, -88, -4, 0.8, ice)
        + tome("#58b4e8", flake),
    )


def brunna():
    blond, rust = "#f7cf62", "#c8602c"
    lamp = glow(34, -84, 52, "#fff0a0") + cel(oval(32, -82, 24), IRON, depth=4) + ball(34, -82, 16, "#fff3a0")
    hat = cap(rust, line("M-100-52Q10-90 100-58", LEATHER, 14), brow=-44) + cel(
        "M-20-50Q60-72 124-38Q70-30-20-50Z", dark(rust), depth=3
    )
    soot = flat(oval(-30, 52, 11, 4), "#504058", 0.35)
    bomb = (
        line("M-8-34Q-12-50-26-48", CREAM, 4)
        + sparkle(-30, -50, 13, "#ffd040")
        + ball(-4, -12, 24, "#4a4668")
        + at(0, 8, hand(WOOD))
    )
    return dict(
        face("#3c9ad8", "bold", "grin", "#c89838", lashes=True, thick=5, blush=0.7, over=soot),
        head=head(),
        **hairdo(
            blond,
            "short",
            "nape",
            braid("-80,20,20 -100,52,20 -110,84,14", blond),
            hat,
            lamp,
            under=braid("88,20,16 100,54,17 100,82,13", blond),
        ),
        torso=torso(
            "stout",
            "#4f8a78",
            panel(LEATHER, WOOD, 26),
            line("M-50-70L54-8", dark(LEATHER), 14),
            dots("-14,-48 2,-39 18,-29 34,-20", 5.5, GOLD),
        )
        + pouch(-30, 8),
        **limbs(arm(FAIR, WOOD, "#4f8a78", "puffed"), WOOD, leg("#4a3a48", LEATHER, STEEL, 36)),
        weapon=at(10, 0, gun(112, 25, "#e8b060"), size=1.2, turn=8),
        offhand=bomb,
    )


def kael():
    pelt, hair = "#98a2bd", "#4a3a48"
    paint = line("M-42 46L-10 52M-38 56L-14 60M54 51L78 45M56 59L72 55", "#2f7fe0", 4.5)
    teeth = "".join(
        inked(f"M{x - 7} {y}L{x} {y + 20}L{x + 7} {y}Z", WHITE) for x, y in points("-8,-42 22,-42 80,-46 104,-48")
    )
    muzzle = cel("M-22-44Q-6-84 44-88Q96-84 120-66Q122-46 100-42Q40-32-22-44Z", light(pelt, 0.5), depth=5) + ball(
        112, -68, 11, "#352c48"
    )
    eyes = inked("M-44-92L-8-84Q-26-68-44-92Z", GOLD) + inked("M42-94L70-104Q66-86 42-94Z", GOLD)
    flap = cel("M-60-50L-98-46L-116-6L-104-4L-120 36L-102 32L-104 76L-84 58L-72 80Q-62 20-60-50Z", pelt)
    chest = line("M8-62V-34M-18-52Q-4-44 8-52Q20-44 30-52", dark(TAN), 2) + line("M-34-80L36-34", LEATHER, 9)
    return dict(
        face("#f0b030", "sharp", "fang", hair, thick=6, blush=0, over=paint),
        head=head(TAN, ears=None),
        back=back(pelt, "wild"),
        front=fringe(hair, "tousled")
        + beast_ears(pelt, "#4a4668")
        + flap
        + cap(pelt, brow=-42)
        + teeth
        + muzzle
        + eyes,
        cape=tress("-26,-20,10 -70,4,22 -112,4,20 -146,-24,0", pelt, WHITE),
        torso=torso("slim", TAN, chest)
        + cel("M-36-22H36" + locks("48,22 26,8 14,30 0,10 -18,28 -28,8 -50,20") + "Z", LEATHER)
        + belt(hair, STEEL)
        + fur(-2, -78, 42, 11, pelt),
        **limbs(arm(TAN, LEATHER, marks=line("M-14 12l7 5l7-5l7 5l7-5", "#2f7fe0", 4)), TAN, leg(hair, LEATHER, pelt)),
        weapon=at(0, 0, axe(), turn=7),
    )


def sorrel():
    moss, bark = "#7fb854", "#c9a070"
    antlers = paired(
        4,
        band("-74,-112,6 -108,-112,5 -128,-132,1", bark),
        band("-70,-112,6 -54,-134,5 -54,-156,1", bark),
        band("-48,-80,9 -74,-112,8 -94,-136,6 -96,-158,1", bark),
    )
    wreath = (
        leaf(-64, -50, -70, 0.7)
        + leaf(-30, -70, 60, 0.6, "#3f9458")
        + leaf(64, -62, 70, 0.6)
        + blossom(-60, -54, 19)
        + blossom(-28, -74, 14, WHITE)
        + blossom(62, -62, 15, "#ffe08a")
    )
    cloak = "".join(
        leaf(x, y, turn, 1.4, colour)
        for x, y, turn, colour in (
            (-58, -22, 232, "#e0a040"),
            (-40, -12, 204, "#3f9458"),
            (-14, -14, 186, "#e0a040"),
            (-36, -56, 228, moss),
            (-24, -80, 236, "#3f9458"),
        )
    )
    collar = "".join(leaf(x, -86, turn, 0.9, "#3f9458") for x, turn in ((-16, 222), (20, 142), (-4, 196), (10, 166)))
    return dict(
        face("#d89a30", "gentle", "smile", moss, lashes=True, over=dots("-36,46 -28,52 -22,46", 2.2, WHITE)),
        head=head(TAN, ears="long"),
        front=antlers + fringe(moss, "swept") + wreath,
        back=cel(
            puffy("-70,-48 70,-48 98,10 102,70 76,118 -40,122 -92,120 -108,66 -100,0", 0.25),
            dark(moss, 0.15),
            to="#3f9478",
        )
        + blossom(-92, 92, 11)
        + blossom(-70, 116, 8, WHITE),
        cape=cloak,
        torso=torso("robe", CREAM, trim=moss) + belt(WOOD, None, 32) + blossom(12, -24, 11) + collar,
        **limbs(arm(TAN, moss), TAN, leg(TAN, bark, moss, 40)),
        weapon=branch(),
    )


def nyx():
    violet, garb = "#9a5ce0", "#38324f"
    mask = within(
        SKULL,
        cel("M-84 34Q-30 54 4 46L24 38L44 46Q70 48 90 38V90H-84Z", garb, line("M-20 62Q20 68 60 58", vivid(garb), 2.5)),
    )
    moon = inked("M-48-72A19 19 0 1 0-30-46A15 15 0 0 1-48-72Z", STEEL)
    return dict(
        face("#ff5c8a", "sharp", None, violet, lashes=True, blush=0),
        head=head(PALE, mask) + line(SKULL, INK),
        **hairdo(violet, "wispy", "nape", moon, under=ball(-68, -84, 15, "#ff5c8a")),
        tail=tress("-72,-80,10 -112,-30,14 -118,30,12 -104,80,0", dark(violet, 0.2))
        + tress("-70,-82,10 -106,-94,21 -138,-50,28 -138,30,21 -160,104,0", violet, "#5a3cb0"),
        cape=at(0, 44, streamers("#ff5c8a"), size=0.9),
        torso=torso("slim", garb, line("M-18-88L16-44L30-84", violet, 5))
        + tassets(garb)
        + belt(violet, None, 33)
        + scarf(garb),
        **limbs(arm(PALE, STEEL, garb), garb, leg(garb, garb, violet, 36, baggy=True)),
        weapon=sickle(),
        offhand=cel(star(-4, 14, 28, 4, 0.34), STEEL, depth=3) + hand(garb),
    )


def zahir():
    hair, teal = "#352c48", "#20b0a8"
    wraps = line(
        "M-100-46Q-30-60 24-66Q60-120 40-140M-96-84Q-20-96 24-66Q70-56 104-60M-60-124Q0-116 24-66Q80-84 92-104",
        "#b9a8c8",
        2.5,
    )
    turban = cel(
        "M-94-10Q-126-56-98-100Q-66-148 8-146Q80-144 104-96Q118-56 94-22Q56-30 24-50Q-30-24-94-10Z",
        WHITE,
        line("M-104-28Q-30-42 24-60Q60-42 102-38", teal, 9),
        wraps,
        depth=10,
    )
    vest = paired(
        6, cel("M-28-88L-6-86Q-4-52-16-36L-36-40Q-42-70-28-88Z", teal, line("M-6-86Q-4-52-16-36", GOLD, 7), depth=4)
    )
    return dict(
        face("#f0c040", "sly", "smirk", hair, thick=5, blush=0.2),
        head=head(BROWN) + line(oval(-80, 54, 10), GOLD, 4.5),
        **hairdo(hair, "tousled", "nape", turban),
        tail=tress("-88,-20,12 -118,14,16 -122,60,18 -146,104,2", WHITE),
        plume=feather(24, -92, 4, 1.15, "#4fd8d0", "#3558b8") + ball(24, -92, 15, GOLD) + gem(24, -92, 9, RED),
        cape=at(0, 52, streamers(RED)),
        torso=torso("slim", BROWN, flat(box(-40, -20, 80, 40), WHITE))
        + vest
        + belt(RED, None, 35, -24)
        + dots("-22,-8 -8,-5 6,-5 20,-7", 4.5, GOLD),
        **limbs(arm(BROWN, GOLD), BROWN, leg(WHITE, RED, GOLD, 44, baggy=True) + band("24,58,5 30,52,3 27,45,1", GOLD)),
        weapon=at(0, 0, scimitar(), turn=8),
    )


HEROES = {look.__name__: look for look in (mei, finch, isolde, brunna, kael, sorrel, nyx, zahir)}
