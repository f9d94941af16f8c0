"""The pictures of the opening, and the logo. The dialogue box covers the lowest quarter of a picture."""

from brush import (BARK, CREAM, FLAME, GOLD, GREEN, INK, LIGHT, NAVY, NIGHT, PAPER, RED, TEAL, VIOLET, WHITE, WOOD, at,
                   down, fill, glow, inked, line, mirrored, outward, oval, rod, shining, solid, sparkle, veiled)
from icons.gear import TIERS, gear
from icons.things import feather, gem, lantern, orb, sword, swords, wing
from scenery.castle import GLOOM, hanging_lantern, keep
from scenery.home import DUSK, HAZE
from scenery.land import (HEIGHT, WIDTH, band, between, clouds, hills, moon, motes, one_of, peaks, shade, spread, stars,
                          vignette)
from scenery.nature import flower, oak, pine, tuft
from scenery.venues import BATTLEFIELDS


def _gloom_cloud(x, y, radius):
    return fill("".join(oval(x + between(-1, 1) * radius, y + between(-0.35, 0.35) * radius,
                             radius * between(0.3, 0.55))
                        for _ in range(12)), "#0e0820", 0.85)


def _tendril(x, y):
    root = 960 + (x - 960) * 0.55
    side = 1 if x > 960 else -1
    return fill(f"M{root - 80} 200C{root} 380 {x + side * 130} {y - 200} {x} {y}C{x + side * 190} {y - 200} {root + 90} 360 {root + 80} 200Z",
                down("#0e0820", "#2c1458"), 0.92)


# Far to near: a ridge's height, the size of what stands on it, and its keeps as (x, dungeon number).
RIDGES = ((640, 0.19, ((520, 9), (860, 8), (1120, 7), (1520, 6))), (730, 0.28, ((150, 5), (720, 4), (1760, 3))),
          (850, 0.42, ((400, 2), (1320, 1))))


def _realm(ambient, haze, burns):
    parts = [veiled(WHITE, haze, 0.6, peaks(8, 660, NIGHT, size=0.6))]
    for rank, (y, size, keeps) in enumerate(RIDGES):
        parts += [_tendril(x, y - 600 * size) for x, number in keeps if not burns(number)]
        castles = (at(x, y + 14, keep(BATTLEFIELDS[f"Dungeon_{number:02}"].style, burns(number)), scale=size)
                   for x, number in keeps)
        pools = (glow(x, y + 30, 900 * size, GOLD, 0.5, 160 * size) for x, number in keeps if burns(number))
        parts.append(veiled(ambient, haze, 0.5 - 0.2 * rank, *castles, hills(y, 12, "#386060", bottom=HEIGHT), *pools,
                            spread(14, y + 20, y + 70, lambda: pine("#285858"), size * 0.7, size)))
    return "".join(parts)


def lanterns_burn():
    return "".join([band(0, 680, *DUSK), stars(420, 200), moon(1480, 200, 64),
                    clouds(6, 280, 500, "#7a4890", "#ffa888"),
                    _realm("#e0c8e0", "#8a5088", lambda number: True), motes(24, 300, 860), vignette(0.5)])


def lanterns_fail():
    """The Gloom reaches down to the nine keeps; only the nearest still burns."""
    parts = [band(0, 680, "#0e0820", "#341860", "#8a3878", "#e06860"),
             _realm("#9080c0", "#48246c", lambda number: number == 1)]
    eye = (glow(150, 200, 230, GLOOM, 0.8)
           + fill("M56 226Q130 150 270 140Q230 256 56 226Z", outward(WHITE, "#e0a8ff", GLOOM))
           + fill(oval(160, 198, 10, 34), "#0e0820"))
    parts += [glow(960, 240, 900, VIOLET, 0.5, 330), *(_gloom_cloud(x, 170 - abs(x - 960) / 7, 260)
                                                       for x in range(0, WIDTH + 1, 160)),
              at(960, 0, mirrored(eye)), vignette(0.7)]
    return "".join(parts)


def _traveller(cloak, head, *carried):
    """Seen from behind."""
    return (shade(oval(0, 0, 56, 10), 0.4) + rod("M-16-6V-40M16-12V-40", BARK, 15) + "".join(carried)
            + solid("M-28-124H28Q48-70 50-30Q10-16-20-28L-62-26Q-44-70-28-124Z", cloak,
                    line("M-8-100-22-30M14-100 18-26", INK, 3, 0.3)) + head)


def _hair(colour, length=0):
    hem = -118 + length
    return solid(f"M-54-160C-58-232 58-232 54-160L50 {hem}l-18-8-14 12-18-10-18 10-14-12-18 8Z", colour,
                 line("M-30-188Q0-204 30-188", WHITE, 5, 0.35))


def setting_out():
    knight = _traveller(RED, _hair(NAVY) + rod("M-53-168Q0-156 53-168", GOLD, 7), at(66, -110, sword(), turn=16))
    archer = _traveller("#3f9a58", _hair("#c05a30") + at(44, -226, feather(WHITE), scale=0.7)
                        + at(0, -70, gear("quiver", TIERS[0]), scale=0.7))
    witch = _traveller("#7a3fd0", _hair("#ece4ff", 22) + at(0, -222, gear("hat", TIERS[3]), scale=1.5),
                       rod("M-64 0V-150", WOOD, 6), at(-64, -162, orb(TEAL, 17)))
    acolyte = _traveller(CREAM, _hair("#ffd878", 14) + shining(line(oval(0, -234, 38, 9), LIGHT, 6)),
                         rod("M58 0 72-250Q78-290 116-278", WOOD, 6), at(116, -278, hanging_lantern(8), scale=1.25))
    road = "M700 900C1100 800 1500 780 1300 720S1420 650 1490 622h14C1440 660 1300 690 1420 720C1640 790 1400 860 1150 960Z"
    return "".join([
        band(0, 640, "#181c50", "#54397f", "#e0786a", "#ffd890"), stars(300), glow(1480, 620, 800, LIGHT, 0.7, 320),
        clouds(6, 200, 480, "#7a4890", "#ffb890"), veiled(WHITE, "#b06888", 0.55, peaks(7, 640, "#6858a8", WHITE, 0.8)),
        veiled("#c0a8d0", "#7a4888", 0.35, at(1500, 630, keep(BATTLEFIELDS["Dungeon_01"].style, False), scale=0.4),
               hills(632, 8, "#4a8068", bottom=HEIGHT), fill(road, PAPER),
               spread(30, 660, 800, lambda: pine("#2a6860"), 0.25, 0.45, 0, 1200),
               spread(9, 660, 860, lambda: pine("#2a6860"), 0.3, 0.55, 1600)),
        veiled("#b8a4cc", "#201c48", 0.15,
               inked("M-10 770Q600 720 1080 790Q1300 860 1420 1090H-10Z", down("#4a8a58", "#1c3040"), 4, "#284838"),
               at(90, 800, oak("#3f8a70"), scale=1.9), spread(26, 800, 1040, lambda: one_of(tuft(GREEN), flower(CREAM)),
                                                              1, 1.6, 0, 1120)),
        glow(1080, 480, 480, GOLD, 0.5),
        veiled("#e8d0dc", HAZE, 0.08, *(at(x, y, who, scale=1.25)
                                        for x, y, who in ((380, 790, witch), (565, 776, archer), (745, 790, knight),
                                                          (940, 796, acolyte)))),
        motes(16, 400, 800), vignette(0.5),
    ])


def _lettering(words, x, y, size, font):
    def text(paint, stroke="none", width=0, drop=0):
        return (f'<text x="{x}" y="{y + drop}" font-family="{font}" font-weight="900" font-size="{size}" text-anchor="middle" '
                f'fill="{paint}" stroke="{stroke}" stroke-width="{width}">{words}</text>')

    return (text(INK, INK, 26, 9) + text(INK, INK, 26) + text(BARK, "#a8501c", 9, 4)
            + text(down(WHITE, CREAM, LIGHT, GOLD, FLAME), LIGHT, 2))


def logo(first, second, font, size, cross):
    """1000 by 560: a winged lantern over two lines of lettering, the crossed swords at x = `cross`."""
    flourish = rod("M30 0H250q40 0 44-18t-22-12", GOLD, 5, 4)
    return "".join([
        glow(500, 280, 500, "#181040", 0.75, 280), glow(500, 110, 260, GOLD, 0.7, 110),
        at(500, 108, mirrored(at(34, 28, wing(GOLD), scale=2.1, turn=26)), at(0, 0, lantern(), scale=1.55)),
        _lettering(first, 500, 322, size, font), _lettering(second, 566, 470, size, font),
        at(cross, 428, swords(WHITE), scale=0.98), at(500, 535, mirrored(flourish), at(0, 0, gem(), scale=0.4)),
        sparkle(270, 150, 18, CREAM), sparkle(740, 130, 13, CREAM),
    ])
