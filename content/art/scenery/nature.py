"""Plants and rocks. Each stands on the origin."""

from brush import (BARK, CREAM, FLAME, GOLD, GREEN, INK, NAVY, PAPER, PINK, WHITE, WOOD, across, around, at, box, dark,
                   down, fill, glow, inked, light, line, mirrored, oval, polar, polyline, shining, star)
from scenery.land import beam, between, form, one_of, shade, spread


def _leafy(x, y, radius, lobes=11):
    points = [polar(radius * between(0.9, 1.08), 360 * i / lobes) for i in range(lobes)]
    lobe = f"A{radius * 0.33:.0f} {radius * 0.3:.0f} 0 0 1 "
    places = [f"{x + px:.0f} {y + py * 0.72:.0f}" for px, py in points]
    return "M" + lobe.join([*places, places[0]]) + "Z"


def foliage(x, y, radius, colour):
    dabs = "".join(oval(x + between(-0.7, 0.3) * radius, y + between(-0.6, 0) * radius, radius * 0.08, radius * 0.045)
                   for _ in range(5))
    return (inked(_leafy(x, y, radius), dark(colour, 0.25), 3, dark(colour, 0.55))
            + fill(_leafy(x - radius * 0.1, y - radius * 0.16, radius * 0.8),
                   down(light(colour, 0.16), dark(colour, 0.08)))
            + fill(dabs, light(colour, 0.35)))


def oak(leaves):
    trunk = form("M-44 0Q-16-30-20-110L-70-190-54-198-4-140 40-206 56-196 20-110Q16-30 46 0Q0 10-44 0Z", BARK,
                 line("M-6-10Q2-60-6-110M12-30V-80", INK, 3, 0.3))
    clumps = ((0, -300, 92), (-88, -240, 78), (90, -236, 80), (-10, -222, 70))
    return trunk + "".join(foliage(x + between(-12, 12), y + between(-12, 12), r, leaves) for x, y, r in clumps)


def great_trunk(colour=BARK, moss=GREEN):
    grain = "".join(f"M{x} {between(-60, 0):.0f}q{between(-26, 26):.0f}-150 0-280t0-340" for x in (-44, -16, 14, 42))
    return (form("M-140 0Q-66-30-62-170Q-56-330-80-400L-190-520-160-560-56-470-60-700H60L56-440 170-560 196-520 72-370"
                 "Q56-300 64-170Q70-30 146 0Q70 12 44-8Q0 20-46-6Q-80 12-140 0Z", colour, line(grain, INK, 4, 0.25))
            + bush(moss, -70, 0.6))


def bush(colour, x=0, size=1):
    return at(x, 0, foliage(-36, -22, 42, colour), foliage(34, -20, 40, colour), foliage(0, -36, 48, colour),
              scale=size)


def pine(colour, snow=None):
    parts = [form(box(-11, -50, 22, 52), BARK)]
    for i in range(4):
        w, y = 92 - i * 19, -36 - i * 58
        bough = (f"M0 {y - 112}Q{w * 0.4} {y - 40} {w} {y}q{-w / 3} 14 {-w * 2 / 3} 0q{-w / 3} 22 {-w * 2 / 3} 0"
                 f"q{-w / 3} 14 {-w * 2 / 3} 0Q{-w * 0.4} {y - 40} 0 {y - 112}Z")
        drift = ([fill(f"M-100 {y - 120}V{y - 26}" + "q16 22 33 0" * 6 + f"V{y - 120}Z",
                       across(snow, snow, dark(snow, 0.25)))] if snow else [])
        parts.append(form(bough, colour, *drift))
    return "".join(parts)


def willow(leaves):
    def frond(x):
        top = -330 + x * x / 300
        return (line(f"M{x * 0.5:.0f} {top:.0f}Q{x * 1.1:.0f} {top:.0f} {x * 1.1:.0f} {between(-150, -50):.0f}",
                     one_of(leaves, dark(leaves, 0.25), light(leaves, 0.12)), 11, dashes="22 10"))

    return (form("M-60 0Q-10-50-30-140T-10-300H26Q4-210 22-140T64 0Z", BARK) + foliage(0, -290, 120, leaves)
            + "".join(frond(x) for x in range(-150, 151, 11) if abs(x) > 34) + foliage(-10, -325, 76, leaves))


def palm(leaves=GREEN):
    frond = form("M0 0Q70-70 150 14L120 0 112 12 90-8 78 4 58-12 44 0Z", leaves)
    fan = "".join(at(0, 0, frond, turn=turn) for turn in (30, -10, -52))
    return (beam("M0 0Q-6-150 44-270", WOOD, 20) + line("M0 0Q-6-150 44-270", BARK, 20, 0.35, "0.1 34")
            + at(44, -272, mirrored(fan), form(oval(-8, 12, 11) + oval(12, 14, 11), BARK)))


def dead_tree(colour):
    def limbs(x, y, angle, length, width):
        end = polar(length, angle, x, y)
        bend = polar(length * 0.55, angle + between(-25, 25), x, y)
        limb = line(f"M{x:.0f} {y:.0f}Q{bend[0]:.0f} {bend[1]:.0f} {end[0]:.0f} {end[1]:.0f}", colour, width)
        return limb + "".join(limbs(*end, angle + side * between(18, 48), length * between(0.6, 0.8), width * 0.6)
                              for side in (-1, 1) if width > 5)

    return fill("M-40 2Q-12-14-12-60H12Q12-14 40 2Z", colour) + limbs(0, -10, between(-8, 8), 120, 28)


def tuft(colour):
    return fill("M-16 0Q-18-14-28-24Q-12-18-7-6Q-8-24-2-38Q4-22 4-6Q10-22 24-28Q15-14 15 0Z",
                down(light(colour, 0.2), dark(colour, 0.15)))


def flower(colour):
    return (line("M0 0Q4-12 0-24", dark(GREEN, 0.4), 3)
            + at(0, -26, around(5, fill(oval(0, -6, 4.5), colour)), fill(oval(0, 0, 3.5), GOLD)))


def toadstool(colour):
    spots = fill(oval(-24, -78, 9, 6) + oval(10, -92, 11, 6) + oval(34, -70, 7, 5), CREAM, 0.85)
    return (glow(0, -60, 120, colour, 0.45) + form("M-16 0Q-6-30-11-60H11Q10-30 18 0Q0 6-16 0Z", PAPER)
            + shining(form("M-58-58C-50-118 50-118 58-58Q0-44-58-58Z", colour, spots)))


def reeds(colour, head=BARK):
    tips = [(x + between(-14, 14), between(-130, -70), x) for x in range(-30, 31, 12)]
    return "".join(line(f"M{x * 0.6} 0Q{x * 0.6} {y / 2:.0f} {tip:.0f} {y:.0f}", colour, 4)
                   + line(f"M{tip:.0f} {y:.0f}l{(tip - x * 0.6) / 5:.0f}-20", head, 9)
                   for tip, y, x in tips) + tuft(colour)


def lily():
    return (form("M0 0 30-7A38 11 0 1 0 37 2Z", "#58b070", edge=2)
            + shining(form("M-20-2-26-18-14-12-8-26-2-12 10-18 4-2Z", PINK, edge=2)))


def cactus():
    return (beam("M0-6V-140M0-50Q-42-46-42-100M0-70Q38-68 38-116", "#58a070", 22)
            + line("M-3-10V-138", CREAM, 2, 0.4, "5 9"))


def pumpkin(carved=False):
    face = (glow(0, -30, 90, FLAME, 0.6)
            + shining(fill("M-26-34-16-48-8-34ZM26-34 16-48 8-34ZM-26-24-12-18-6-24 0-17 6-24 12-18 26-24Q0 8-26-24Z",
                           "#fff0a0")))
    return (beam("M0-58q0-14 10-18", "#5a8a3c", 7)
            + form(oval(0, -30, 48, 32), FLAME, line(oval(0, -30, 28, 32) + oval(0, -30, 9, 32), BARK, 2.5, 0.5))
            + (face if carved else ""))


def haystack():
    straw = "".join(f"M{between(-60, 60):.0f} {between(-100, -20):.0f}l{between(-5, 5):.0f} 22" for _ in range(22))
    return (beam("M0-100V-146", WOOD, 5) + form("M-76 0C-76-70-36-116 0-120S76-70 76 0Q0 12-76 0Z", "#e8b850",
                                                line(straw, BARK, 3, 0.35)))


def rock(colour, cap=None):
    a, b = between(-70, -46), between(-58, -36)
    top = fill(f"M-70-26-34 {a - 4:.0f} 32 {b - 14:.0f} 44-34 6-28-22-36Z", cap or light(colour, 0.2))
    return (shade(oval(6, 0, 74, 10)) + form(f"M-62 0-54-32-26 {a:.0f} 26 {b:.0f} 52-30 64 0Q0 8-62 0Z", colour, top,
                                             shade("M6-28 60-36 70 10H16Z", 0.18)))


def crag(colour):
    ledges = "".join(f"M-90 {y}l{between(50, 90):.0f} {between(-12, 12):.0f} 110 {between(-16, 16):.0f}"
                     for y in range(-280, 0, 52))
    return form(f"M-100 0-74-110-78-170-52-200-44-300 {between(-16, 16):.0f}-330 40-296 50-190 72-150 70-80 104 0Z",
                colour,
                line(ledges, INK, 3, 0.22), shade("M10-340 22-200 4-120 30 0H110V-340Z", 0.18))


def spike(colour):
    return form(f"M-54 0Q-24-70-18-130L{between(-8, 8):.0f}-250 20-120Q28-60 56 0Z", colour,
                shade("M0-260 8-100-4 0H60V-260Z", 0.16))


def stalactites(count, colour, size=1):
    return spread(count, -12, -2, lambda: at(0, 0, spike(colour), squash=-1), 0.35 * size, size)


def crystals(colour):
    def shard(x, turn, size):
        body = "M-16 0-24-110 0-150 24-110 16 0Z"
        return at(x, 4, fill(body, down(light(colour, 0.55), colour, dark(colour, 0.45))),
                  fill("M0-150 24-110 16 0H2L5-104Z", NAVY, 0.3),
                  fill("M0-150 5-104-24-110Z", WHITE, 0.45), line(body, dark(colour, 0.6), 2.5), turn=turn
                  + between(-6, 6), scale=size)

    return (glow(0, -60, 170, colour, 0.45) + shining(shard(-22, -26, 0.7), shard(24, 24, 0.78), shard(0, 0, 1),
                                                      shard(-34, -52, 0.4), shard(22, 44, 0.38)))


def coral(colour):
    return beam("M0 0V-40L-10-74M0-20Q-34-24-34-58M0-32Q28-36 28-70M-28-36-48-40M22-44 44-50", colour, 9)


def starfish():
    return at(0, 0, form(star(0, 0, 20, 5, 0.45), "#f07a5a", edge=2), squash=0.55)


def fissure(colour=FLAME):
    crack = polyline((x, between(-9, 9)) for x in range(-80, 81, 23)) + f"M0 0l{between(10, 30):.0f} 18 26 4"
    return (glow(0, 0, 120, colour, 0.35, 34)
            + shining(line(crack, dark(colour, 0.25), 6), line(crack, light(colour, 0.5), 2)))


def volcano():
    flows = "M-30-330Q-40-250-84-200T-130-70M14-330Q30-260 16-200T70-60M36-328Q70-250 130-180"
    return (glow(0, -340, 300, FLAME, 0.8) + form("M-480 0Q-170-110-64-336Q0-320 62-338Q170-110 480 0Z", "#5a4050")
            + shining(line(flows, "#f0502a", 13), line(flows + "M-58-334Q0-320 56-336", GOLD, 5)))


def cascade(colour, height=560):
    streaks = "".join(f"M{between(-34, 34):.0f} {-between(90, height):.0f}v{between(30, 90):.0f}" for _ in range(16))
    return glow(0, -height / 2, 170, colour, 0.5, height * 0.7) + shining(
        fill(box(-42, -height, 84, height), across(dark(colour, 0.2), light(colour, 0.35), dark(colour, 0.2))),
        line(streaks, CREAM, 4, 0.55),
        fill(oval(-40, 0, 36, 20) + oval(0, -6, 40, 26) + oval(42, 0, 34, 18), light(colour, 0.55)))
