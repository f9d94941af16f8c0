"""The pictures of the opening, and the logo. The dialogue box covers the lowest quarter of a picture."""

from brush import (BARK, BRONZE, CREAM, FLAME, GOLD, GREEN, INK, IRON, LIGHT, NAVY, NIGHT, PAPER, RED, TEAL, VIOLET,
                   WHITE, WOOD, at, down, fill, glow, inked, line, mirrored, outward, oval, rays, rod, shining, solid,
                   sparkle, veiled)
from icons.gear import TIERS, gear
from icons.things import feather, gem, lantern, orb, sword, swords, wing
from scenery.castle import GLOOM, HOME, arcade, column, hanging_lantern, keep
from scenery.home import HAZE
from scenery.land import (HEIGHT, WIDTH, band, between, clouds, hills, motes, one_of, paving, peaks, shade, spread,
                          stars, vignette)
from scenery.layers import tiled
from scenery.nature import dead_tree, flower, oak, pine, rock, tuft
from scenery.venues import BATTLEFIELDS


def _gloom_cloud(x, y, radius):
    return fill("".join(oval(x + between(-1, 1) * radius, y + between(-0.35, 0.35) * radius, radius * between(0.3, 0.55))
                        for _ in range(12)), "#0e0820", 0.85)


def _tendril(x, y):
    root = 960 + (x - 960) * 0.55
    side = 1 if x > 960 else -1
    return fill(f"M{root - 80} 200C{root} 380 {x + side * 130} {y - 200} {x} {y}C{x + side * 190} {y - 200} {root + 90} 360 {root + 80} 200Z",
                down("#0e0820", "#2c1458"), 0.92)


def lanterns_fail():
    """The Gloom reaches down to the nine keeps; only the nearest still burns."""
    ridges = ((640, 0.17, ((560, 8), (860, 7), (1120, 6), (1420, 5))), (730, 0.27, ((250, 4), (700, 3), (1720, 2))),
              (860, 0.42, ((380, 1), (1330, 0))))
    parts = [band(0, 680, "#0e0820", "#341860", "#8a3878", "#e06860"), veiled(WHITE, "#6a2c70", 0.6, peaks(8, 660, NIGHT, size=0.6))]
    for rank, (y, size, keeps) in enumerate(ridges):
        parts += [_tendril(x, y - 600 * size) for x, number in keeps if number]
        castles = (at(x, y + 14, keep(BATTLEFIELDS[f"Dungeon_{number + 1:02}"].style, not number), scale=size) for x, number in keeps)
        parts.append(veiled("#9080c0", "#48246c", 0.5 - 0.2 * rank, *castles, hills(y, 12, "#38405c", bottom=HEIGHT),
                            spread(14, y + 20, y + 70, lambda: pine("#284050"), size * 0.7, size)))
    eye = glow(150, 200, 230, GLOOM, 0.8) + fill("M56 226Q130 150 270 140Q230 256 56 226Z", outward(WHITE, "#e0a8ff", GLOOM)) + fill(oval(160, 198, 10, 34), "#0e0820")
    parts += [glow(960, 240, 900, VIOLET, 0.5, 330), *(_gloom_cloud(x, 170 - abs(x - 960) / 7, 260) for x in range(0, WIDTH + 1, 160)),
              at(960, 0, mirrored(eye)), vignette(0.7)]
    return "".join(parts)


def last_flame():
    stone = "#6c6488"
    return "".join([
        band(0, 760, "#080618", "#241448", "#48287a"), stars(500, 50),
        veiled("#8070b8", "#241448", 0.5, at(1560, 720, keep(HOME, False), scale=0.7), at(330, 740, dead_tree(INK), scale=1.6)),
        veiled("#8878b0", "#140c28", 0.35, arcade(3, 0, 740, stone, 0.76), band(730, HEIGHT, NIGHT, INK), tiled([paving(730, HEIGHT, stone)]),
               at(330, 790, lantern(IRON, NIGHT), scale=3, turn=-72), spread(6, 770, 860, lambda: rock(stone), 0.8, 1.6)),
        glow(960, 800, 620, FLAME, 0.55, 170), at(960, 830, column("#b08c88", 90), scale=2),
        glow(960, 500, 620, FLAME, 0.6), at(960, 510, rays(430, LIGHT, 16, 0.35)), at(960, 500, lantern(BRONZE), scale=2.5),
        glow(960, 535, 130, CREAM, 0.7), spread(14, 260, 700, lambda: glow(0, 0, 16) + sparkle(0, 0, 6, CREAM), left=620, right=1300), vignette(0.9),
    ])


def _traveller(cloak, head, *carried):
    """Seen from behind."""
    return (shade(oval(0, 0, 56, 10), 0.4) + rod("M-16-6V-40M16-12V-40", BARK, 15) + "".join(carried)
            + solid("M-28-124H28Q48-70 50-30Q10-16-20-28L-62-26Q-44-70-28-124Z", cloak, line("M-8-100-22-30M14-100 18-26", INK, 3, 0.3)) + head)


def _hair(colour, length=0):
    hem = -118 + length
    return solid(f"M-54-160C-58-232 58-232 54-160L50 {hem}l-18-8-14 12-18-10-18 10-14-12-18 8Z", colour,
                 line("M-30-188Q0-204 30-188", WHITE, 5, 0.35))


def setting_out():
    knight = _traveller(RED, _hair(NAVY) + rod("M-53-168Q0-156 53-168", GOLD, 7), at(66, -110, sword(), turn=16))
    archer = _traveller("#3f9a58", _hair("#c05a30") + at(-48, -222, feather(WHITE), scale=0.7, flip=True)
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
               hills(632, 8, "#4a8068", bottom=HEIGHT), fill(road, PAPER), spread(30, 660, 800, lambda: pine("#2a6860"), 0.25, 0.45, 0, 1200),
               spread(9, 660, 860, lambda: pine("#2a6860"), 0.3, 0.55, 1600)),
        veiled("#b8a4cc", "#201c48", 0.15, inked("M-10 770Q600 720 1080 790Q1300 860 1420 1090H-10Z", down("#4a8a58", "#1c3040"), 4, "#284838"),
               at(90, 800, oak("#3f8a70"), scale=1.9), spread(26, 800, 1040, lambda: one_of(tuft(GREEN), flower(CREAM)), 1, 1.6, 0, 1120)),
        glow(1080, 480, 480, GOLD, 0.5),
        veiled("#e8d0dc", HAZE, 0.08, *(at(x, y, who, scale=1.25) for x, y, who in ((400, 790, witch), (580, 776, archer), (745, 790, knight), (940, 796, acolyte)))),
        motes(16, 400, 800), vignette(0.5),
    ])


def _lettering(words, x, y, size, font):
    def text(paint, stroke="none", width=0, drop=0):
        return (f'<text x="{x}" y="{y + drop}" font-family="{font}" font-weight="900" font-size="{size}" text-anchor="middle" '
                f'fill="{paint}" stroke="{stroke}" stroke-width="{width}">{words}</text>')

    return (text(INK, INK, 26, 9) + text(INK, INK, 26) + text(BARK, "#a8501c", 9, 4)
            + text(down(WHITE, CREAM, LIGHT, GOLD, FLAME), LIGHT, 2))


def logo(first, second, font, size):
    """1000 by 560: a winged lantern over two lines of lettering."""
    flourish = rod("M30 0H250q40 0 44-18t-22-12", GOLD, 5, 4)
    return "".join([
        glow(500, 280, 500, "#181040", 0.75, 280), glow(500, 110, 260, GOLD, 0.7, 110),
        at(500, 108, mirrored(at(34, 28, wing(GOLD), scale=2.1, turn=26)), at(0, 0, lantern(), scale=1.55)),
        _lettering(first, 500, 322, size, font), _lettering(second, 566, 476, size, font),
        at(264, 424, swords(), scale=0.98), at(500, 532, mirrored(flourish), at(0, 0, gem(), scale=0.4)),
        sparkle(190, 196, 20, CREAM), sparkle(830, 350, 16, CREAM),
    ])
