"""The one-star heroes."""

from figures.arms import *
from figures.clothes import *
from figures.faces import *
from figures.hair import *


def rowan():
    navy = "#3d52a3"
    spikes = (
        "M-90 10L-108-14L-96-26L-110-58L-84-64Q-70-96-40-98L-44-114Q-14-104 0-104Q60-106 82-68L106-58L94-40L104-14L94 4"
    )
    return dict(
        face("#3f9bff", "bold", "smile", navy),
        head=head(),
        back=back(navy, "nape"),
        plume=cowlick(navy),
        front=fringe(navy, "tousled", spikes) + headband(GOLD, -48, 6) + gem(22, -54, 10, RED),
        cape=cape(RED, GOLD),
        torso=torso("tunic", "#4664b8", trim=GOLD)
        + tassets(STEEL)
        + breastplate(STEEL)
        + belt()
        + scarf(RED)
        + ball(16, -68, 7, GOLD),
        **limbs(arm("#9aa8c8", STEEL, STEEL), LEATHER, leg("#3a3558", STEEL, GOLD)),
        weapon=sword(),
        offhand=shield(RED, lantern(0, -24, 0.7), GOLD)
    )


def wren():
    russet, green = "#cf6430", "#4aa653"
    hat = cel("M-96-44Q-84-104-34-132Q36-122 70-76L112-58Q10-78-96-44Z", green)
    brim = cel("M-102-40L-92-84Q-20-84 112-58Q10-62-102-40Z", dark(green, 0.25), depth=4)
    freckles = dots("-34,47 -26,50 -20,46 62,46 69,47", 1.4, "#c9784a")
    return dict(
        face("#5fc840", "round", "open", russet, lashes=True, over=freckles),
        head=head(),
        **hairdo(russet, "swept", "nape", hat, brim),
        plume=feather(-46, -84, -28, 1.25, tip=RED) + ball(-46, -86, 7, GOLD),
        tail=tress("-74,20,10 -108,34,22 -122,72,17 -108,108,0", russet) + ball(-88, 26, 9, GOLD),
        cape=quiver(),
        torso=torso("tunic", green, line("M30-84L-34-30", LEATHER, 10), trim=CREAM)
        + belt()
        + pouch(30, -10)
        + mantle(dark(green, 0.25), "#b8dd7a"),
        **limbs(arm(CREAM, LEATHER), FAIR, leg("#5b4a44", WOOD, CREAM, 24)),
        weapon=bow(ornament=leaf(-4, -44, 40, 0.5)),
        offhand=arrow(glove=FAIR)
    )


def mirabel():
    white, violet = "#f1ebff", "#7445cf"
    brim = cel("M-138-26Q-110-78 0-82Q104-86 138-48Q110-34 60-46Q-30-56-138-26Z", violet)
    crown = cel(
        "M-72-62Q-58-112-42-146L34-146Q54-112 70-70Q0-84-72-62Z", violet, line("M-72-72Q0-96 70-80", "#ff8fb8", 18)
    )
    tip = cel("M-47-132Q-44-160-54-168Q-70-168-84-150Q-84-204-32-202Q14-196 40-134Q0-146-47-132Z", violet, depth=5)
    stars = "".join(sparkle(x, y, 6, "#ffe9a0") for x, y in points("-34,14 -22,-6 42,16"))
    return dict(
        face("#d158f0", "round", "cat", "#b0a0d8", lashes=True),
        head=head(),
        **hairdo(white, "wispy", "long", brim, crown, cel(star(26, -96, 23), GOLD, depth=4), to="#c3a8f5"),
        plume=tip + cel(star(-86, -138, 14), GOLD, depth=3),
        cape=cape(dark(violet), GOLD),
        torso=torso("dress", violet, panel(white, half=9), stars, trim=GOLD)
        + belt(dark(violet, 0.5), half=30, y=-34)
        + ribbon(8, -66, "#ff8fb8", 0.65),
        **limbs(arm(violet, GOLD, kind="wide"), FAIR, leg(white, dark(violet), GOLD, 42)),
        weapon=orb_staff("#52dcea")
    )


def lumi():
    blond, teal = "#ffd770", "#5ccfc4"
    halo = (
        glow(0, -134, 58, "#ffe9a0")
        + line(oval(0, -134, 50, 13), "#d98f24", 11)
        + line(oval(0, -134, 50, 13), "#fff6c0", 6)
    )
    return dict(
        face("#2fc4b2", "gentle", "smile", "#d9a040", lashes=True),
        head=head(),
        plume=halo,
        **hairdo(blond, "blunt", "bob", bird_wing(-66, -40, WHITE, 0.5, 14), gem(-66, -42, 7, teal)),
        cape=bird_wing(-44, -42, WHITE, 1.0, -22),
        torso=torso("robe", WHITE, panel(teal), sparkle(10, 10, 14, CREAM), trim=GOLD)
        + mantle(WHITE)
        + bell(8, -60, 8),
        **limbs(arm(WHITE, GOLD, kind="wide"), FAIR, leg(WHITE, "#d9a860")),
        weapon=crook(),
        offhand=candle(0, -8, 24)
    )


def borin():
    ginger, blue = "#e8792e", "#3f6f9c"
    beard = cel(
        "M-72 22Q-56 56-14 52L20 44L54 52Q78 48 86 26Q96 70 72 98"
        + locks("52,92 38,116 22,100 4,118 -12,96 -34,104")
        + "Q-76 82-72 22Z",
        ginger,
        line("M-44 62Q-40 82-28 92M64 62Q62 80 54 90M20 76V98", dark(ginger), 2),
    )
    plaits = braid("-34,70,12 -38,84,10", ginger, GOLD) + braid("66,70,11 68,84,9", ginger, GOLD)
    moustache = paired(22, band("20,50,7 -2,56,11 -22,60,7 -36,50,0", light(ginger, 0.15))) + ball(
        23, 42, 11, "#f5a384"
    )
    horns = paired(2, horn("-78,-62,19 -111,-80,16 -121,-116,10 -110,-146,0"))
    helm = (
        cap("#9aa5c2", line("M16-120Q26-84 22-40", GOLD, 18))
        + headband(GOLD, -36, 10)
        + dots("-66,-28 -24,-38 20,-41 62,-36", 3.5, LEATHER)
    )
    return dict(
        face("#58a8d8", "stern", None, ginger, thick=9),
        head=head(),
        back=back(ginger, "nape"),
        front=beard + plaits + moustache + horns + helm,
        torso=torso("stout", blue, panel(LEATHER, WOOD, 24), trim=STEEL) + belt(dark(LEATHER), half=56, y=-12),
        **limbs(arm(blue, GOLD, "#9aa5c2"), LEATHER, leg("#4a3a48", IRON, CREAM, 36)),
        weapon=hammer(),
        offhand=buckler(blue, GOLD)
    )


def pip():
    grey, hair = "#7d84a3", "#f0dba8"
    plaster = at(-32, 50, flat(box(-11, -5, 22, 10, 3), WHITE), flat(box(-4, -5, 8, 10, 1), "#e8c0a0"), turn=-16)
    stitches = line("M-6-112Q6-86 8-62M-8-100l14-4M-3-86l14-3M0-74l14-2", dark(grey, 0.5), 2)
    return dict(
        face("#ffb92e", "sly", "fang", "#a08050", slit=True, over=plaster),
        head=head(ears=None),
        front=fringe(hair, "tousled") + beast_ears(grey, "#ffb0c0", 150) + hood(grey, stitches),
        back=back(grey, "bob"),
        cape=band("-24,-4,6 -66,14,7 -104,6,8 -112,-22,8", grey) + streamers(RED),
        torso=torso("slim", "#4a4668", line("M-30-80L34-30", LEATHER, 9))
        + belt(half=34, y=-16)
        + pouch(-22, 2, GOLD)
        + at(0, 6, scarf(RED)),
        **limbs(arm(grey, WHITE), FAIR, leg("#5f5a80", LEATHER, WHITE, 40, baggy=True)),
        weapon=at(0, 0, dagger(), size=1.2),
        offhand=at(0, 0, dagger(), hand(FAIR), turn=-150, size=0.9)
    )


def tansy():
    green, brass = "#6cc98a", "#e0a040"
    buns = paired(2, fur(-84, -88, 36, 34, green, 7), line("M-98-88q2-18 20-12t-4 22", dark(green), 2.5))
    lenses = "".join(
        cel(oval(x, -62, r), brass, depth=4) + ball(x, -62, r - 8, "#8fe8ff") for x, r in ((54, 24), (0, 28))
    )
    apron = cel(
        "M-16-72H28L30-34Q44-8 46 20Q6 32-34 20Q-30-10-18-34Z", CREAM, dots("-14,10 -6,16 30,-2", 5, "#b98af0"), depth=4
    )
    vials = "".join(inked(box(x, -22, 9, 20), colour) for x, colour in ((-4, "#ff7aa8"), (10, "#7fe06a")))
    kettle = (
        line("M-18 22Q0-14 18 22", INK, 5)
        + band("-20,42,6 -36,36,5 -42,22,4", brass)
        + cel("M-26 56Q-34 16 0 16Q34 16 26 56Z", brass, gleam(12, 30, 4))
        + hand(WOOD)
    )
    return dict(
        face("#f08a3c", "round", "grin", green, lashes=True),
        head=head(),
        **hairdo(green, "swept", "nape", headband(LEATHER, -56), lenses, under=buns),
        plume=cowlick(green),
        torso=torso("dress", "#c9604a", trim=WHITE) + apron + vials + inked(box(-10, -10, 36, 18), LEATHER),
        cape=ribbon(-44, -30, CREAM, 1.1, 40),
        **limbs(arm(FAIR, WOOD, CREAM, "puffed"), WOOD, leg("#f2c850", LEATHER, WOOD, 38)),
        weapon=flask("#c06af5"),
        offhand=kettle
    )


def garrick():
    brown, blue = "#7a5038", "#3a76d0"
    brim = cel("M-132-14Q-112-58 0-64Q108-64 132-26Q20-48-132-14Z", STEEL, depth=4)
    dome = cel(
        "M-84-46Q-84-122 0-124Q84-122 86-54Q0-72-84-46Z",
        STEEL,
        line("M14-126Q26-96 22-60", IRON, 3),
        line("M-86-54Q0-80 88-62", blue, 16),
        gleam(50, -96, 7, 10),
    ) + ball(4, -128, 9, GOLD)
    moustache = paired(22, band("21,52,5 2,58,9 -18,56,6 -26,44,3 -18,40,0", brown))
    keep = flat("M-6-16V-50H-10V-64H-2V-58H4V-64H12V-58H18V-64H26V-50H22V-16Z", CREAM) + flat(box(4, -46, 8, 12), blue)
    return dict(
        face("#8a6a48", "sleepy", None, brown, thick=7, blush=0.25, over=at(22, 68, line("M-5 0h10"))),
        head=head(TAN),
        **hairdo(brown, "short", "nape", brim, dome, moustache),
        torso=torso("tunic", "#9aa8c8", panel(blue, CREAM, 24), keep) + belt(y=-16, half=40) + scarf("#9aa8c8"),
        **limbs(arm("#9aa8c8", LEATHER, STEEL), TAN, leg("#d9c8a0", LEATHER, STEEL, 26)),
        weapon=pennant(RED) + spear()
    )


HEROES = {look.__name__: look for look in (rowan, wren, mirabel, lumi, borin, pip, tansy, garrick)}
