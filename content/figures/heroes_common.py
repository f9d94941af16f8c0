"""The one-star heroes."""

from figures.arms import *
from figures.clothes import *
from figures.faces import *
from figures.hair import *


def rowan():
    navy = "#3d52a3"
    spikes = "M-90 10L-108-14L-96-26L-110-58L-84-64Q-70-96-40-98L-44-114Q-14-104 0-104Q60-106 82-68L106-58L94-40L104-14L94 4"
    return dict(
        face("#3f9bff", "bold", "smile", navy), head=head(), back=back(navy, "nape"), plume=cowlick(navy),
        front=fringe(navy, "tousled", spikes) + headband(GOLD, -48, 6) + gem(22, -54, 10, RED), cape=cape(RED, GOLD),
        torso=torso("tunic", "#4664b8", trim=GOLD) + tassets(STEEL) + breastplate(STEEL) + belt() + scarf(RED)
        + ball(16, -68, 7, GOLD),
        **limbs(arm("#9aa8c8", STEEL, STEEL), LEATHER, leg("#3a3558", STEEL, GOLD)),
        weapon=sword(), offhand=shield(RED, lantern(0, -24, 0.7), GOLD))


def wren():
    russet, green = "#cf6430", "#4aa653"
    hat = cel("M-96-44Q-84-104-34-132Q36-122 70-76L112-58Q10-78-96-44Z", green)
    brim = cel("M-102-40L-92-84Q-20-84 112-58Q10-62-102-40Z", dark(green, 0.25), depth=4)
    freckles = dots("-34,47 -26,50 -20,46 62,46 69,47", 1.4, "#c9784a")
    return dict(
        face("#5fc840", "round", "open", russet, lashes=True, over=freckles), head=head(),
        **hairdo(russet, "swept", "nape", hat, brim), plume=feather(-46, -84, -28, 1.25, tip=RED) + ball(-46, -86, 7, GOLD),
        tail=tress("-74,20,10 -108,34,22 -122,72,17 -108,108,0", russet) + ball(-88, 26, 9, GOLD), cape=quiver(),
        torso=torso("tunic", green, line("M30-84L-34-30", LEATHER, 10), trim=CREAM) + belt() + pouch(30, -10)
        + mantle(dark(green, 0.25), "#b8dd7a"),
        **limbs(arm(CREAM, LEATHER), FAIR, leg("#5b4a44", WOOD, CREAM, 24)),
        weapon=bow(ornament=leaf(-4, -44, 40, 0.5)), offhand=arrow(glove=FAIR))


def mirabel():
    white, violet = "#f1ebff", "#7445cf"
    brim = cel("M-138-26Q-110-78 0-82Q104-86 138-48Q110-34 60-46Q-30-56-138-26Z", violet)
    crown = cel("M-72-62Q-58-112-42-146L34-146Q54-112 70-70Q0-84-72-62Z", violet, line("M-72-72Q0-96 70-80", "#ff8fb8", 18))
    tip = cel("M-47-132Q-44-160-54-168Q-70-168-84-150Q-84-204-32-202Q14-196 40-134Q0-146-47-132Z", violet, depth=5)
    stars = "".join(sparkle(x, y, 6, "#ffe9a0") for x, y in points("-34,14 -22,-6 42,16"))
    return dict(
        face("#d158f0", "round", "cat", "#b0a0d8", lashes=True), head=head(),
        **hairdo(white, "wispy", "long", brim, crown, cel(star(26, -96, 23), GOLD, depth=4), to="#c3a8f5"),
        plume=tip + cel(star(-86, -138, 14), GOLD, depth=3), cape=cape(dark(violet), GOLD),
        torso=torso("dress", violet, panel(white, half=9), stars, trim=GOLD) + belt(dark(violet, 0.5), half=30, y=-34)
        + ribbon(8, -66, "#ff8fb8", 0.65),
        **limbs(arm(violet, GOLD, kind="wide"), FAIR, leg(white, dark(violet), GOLD, 42)), weapon=orb_staff("#52dcea"))


def lumi():
    blond, teal = "#ffd770", "#5ccfc4"
    halo = glow(0, -134, 58, "#ffe9a0") + line(oval(0, -134, 50, 13), "#d98f24", 11) + line(oval(0, -134, 50, 13), "#fff6c0", 6)
    return dict(
        face("#2fc4b2", "gentle", "smile", "#d9a040", lashes=True), head=head(), plume=halo,
        **hairdo(blond, "blunt", "bob", bird_wing(-66, -40, WHITE, 0.5, 14), gem(-66, -42, 7, teal)),
        cape=bird_wing(-44, -42, WHITE, 1.0, -22),
        torso=torso("robe", WHITE, panel(teal), sparkle(10, 10, 14, CREAM), trim=GOLD) + mantle(WHITE) + bell(8, -60, 8),
        **limbs(arm(WHITE, GOLD, kind="wide"), FAIR, leg(WHITE, "#d9a860")), weapon=crook(), offhand=candle(0, -8, 24))


HEROES = {look.__name__: look for look in (rowan, wren, mirabel, lumi)}
