"""The home keep at dusk, for the lobby and the title, and the quiet rooms behind the full screens."""

from brush import (BARK, BLUE, BRONZE, CREAM, FLAME, GOLD, GREEN, ICE, INK, LIGHT, PINK, RED, STONE, TEAL, VIOLET,
                   WOOD, at, box, clip, dark, down, fill, glow, inked, light, line, mix, oval, polar,
                   polygon, star, veiled)
from icons.things import cup, shield, swords
from scenery.castle import (HOME, balustrade, banner, brazier, bunting, column, gate, keep, lamp_post, paper_lanterns,
                            statue, wall, window)
from scenery.land import (HEIGHT, WIDTH, aurora, band, beam, between, clouds, form, hills, masonry, moon, motes, one_of,
                          paving, peaks, ripples, shafts, spread, stars, treeline, vignette)
from scenery.layers import panorama, tiled
from scenery.nature import bush, crystals, flower, oak, pine, rock, tuft
from scenery.props import barrel, bottles, candles, coffer, cottage, crate, hoard, rune_circle, shelves, stall
from scenery.venues import BATTLEFIELDS

DUSK = ("#12143c", "#2c2868", "#6a3f88", "#d06c78", "#ffc078")
AMBIENT, HAZE = "#d8bcd8", "#7a4888"


def _dusk_sky(horizon):
    return (band(0, horizon, *DUSK) + band(horizon - 1, HEIGHT, DUSK[-1], DUSK[-2]) + stars(horizon * 0.6, 170)
            + glow(960, horizon, 1000, LIGHT, 0.6, 300)
            + clouds(6, horizon * 0.42, horizon * 0.78, "#7a4890", "#ffa888"))


def _sky_lanterns(count, top, bottom):
    paper = glow(0, 0, 46, GOLD, 0.6) + fill("M-11-12Q0-20 11-12L7 12H-7Z", down(FLAME, LIGHT, CREAM))
    return spread(count, top, bottom, lambda: paper, 0.35, 1)


def _plaza(y, stone):
    """Rings of flagstones around an inlaid star, seen at a low angle."""
    stones = []
    for inner in range(250, 1500, 90):
        count, offset = inner // 22, between(0, 10)
        for i in range(count):
            start, end = (offset + (i + part) * 360 / count for part in (0.05, 0.95))
            corners = [polar(inner + 8, start), polar(inner + 8, end), polar(inner + 80, end), polar(inner + 80, start)]
            tone = (one_of(stone, stone, light(stone, 0.08), dark(stone, 0.09)) if inner != 610
                    else mix(stone, BRONZE, 0.6))
            stones.append(inked(polygon(corners), tone, 6, tone))
    inlay = (inked(oval(0, 0, 240), dark(stone, 0.12), 12, mix(stone, GOLD, 0.6))
             + fill(star(0, 0, 228, 8, 0.42), mix(stone, GOLD, 0.55)))
    return clip(box(0, y, WIDTH, HEIGHT - y), band(y, HEIGHT, dark(stone, 0.3), dark(stone, 0.3)),
                at(940, 845, *stones, inlay, squash=0.27))


def lobby():
    houses = ((110, RED, 0.95), (330, TEAL, 0.72), (1590, VIOLET, 0.72), (1810, RED, 0.95))
    return "".join([
        _dusk_sky(640), moon(1400, 190, 46), _sky_lanterns(20, 130, 430),
        veiled(AMBIENT, "#a85c88", 0.55, peaks(7, 640, "#6858a8", "#ffd8e0", 0.95)),
        veiled(AMBIENT, HAZE, 0.4, hills(610, 24, "#405878"), treeline(650, "#284860", 56, True)),
        veiled("#b8a4d4", HAZE, 0.24, at(940, 668, keep(HOME), scale=0.87)),
        veiled(AMBIENT, HAZE, 0.2, at(470, 680, oak("#3f8a70"), scale=0.62), at(1420, 680, oak("#3f8a70"), scale=0.66),
               *(at(x, 684, cottage(roof), scale=size) for x, roof, size in houses)),
        veiled(AMBIENT, HAZE, 0.08, _plaza(680, "#8c84a8"), band(680, 760, (INK, 0.4), (INK, 0)),
               balustrade(700, HOME.stone, 0, 720), balustrade(700, HOME.stone, 1160),
               *(at(x, 704, column(HOME.stone, 90), at(0, -96, brazier(), scale=0.6), scale=0.7) for x in (730, 1150)),
               *(at(x, 716, bush("#3f8a70"), spread(5, -44, -4, lambda: flower(PINK), left=-56, right=56))
                 for x in (40, 200, 500, 1390, 1700, 1880)),
               at(300, 800, lamp_post(), scale=1.4), at(1590, 800, lamp_post(), scale=1.4, flip=True)),
        glow(940, 830, 720, LIGHT, 0.42, 190),
        paper_lanterns((-40, 330), (312, 452), 46, 5), paper_lanterns((1578, 452), (1960, 330), 46, 5),
        motes(16, 480, 860), band(860, HEIGHT, (DUSK[0], 0), (DUSK[0], 0.7)), vignette(0.5),
    ])


def title():
    """The sky is left open at the top for the logo."""
    isle = (form("M-400 0Q-370-50-330-64H330Q380-50 410 0Q0 24-400 0Z", "#3f7a68")
            + spread(13, 4, 16, lambda: rock("#7870a0"), 0.5, 1, -420, 420))
    return "".join([
        _dusk_sky(800), moon(250, 200, 64),
        veiled(AMBIENT, "#a85c88", 0.5, peaks(7, 800, "#6858a8", "#ffd8e0")),
        veiled(AMBIENT, HAZE, 0.4, treeline(800, "#284860", 50, True)),
        band(800, HEIGHT, "#e89080", "#54397f", "#1c1c50"), ripples(800, HEIGHT, LIGHT),
        glow(1500, 970, 200, GOLD, 0.7, 130),
        veiled("#b8a4d4", HAZE, 0.16, at(1500, 880, isle), at(1500, 834, keep(HOME), scale=0.74),
               *(at(x, 850, pine("#2a6860"), scale=size) for x, size in ((1170, 0.42), (1220, 0.3), (1830, 0.46)))),
        _sky_lanterns(34, 120, 740),
        veiled("#8878b8", DUSK[0], 0.4, fill("M0 860Q300 840 520 960T1000 1080H0Z", "#3f6a68"),
               at(60, 920, pine("#2a6860"), scale=1.9),
               at(230, 900, pine("#2a6860"), scale=1.1), at(400, 960, lamp_post(), scale=1.1),
               at(560, 1020, bush(GREEN)),
               spread(16, 980, 1070, lambda: tuft(GREEN), 1, 1.8, 0, 620)),
        motes(12, 760, 1040), vignette(0.5),
    ])


def _room(stone, floor, *furniture):
    return "".join([band(0, 760, dark(stone, 0.5), dark(stone, 0.25)), masonry(0, 0, WIDTH, 760, 38),
                    band(760, HEIGHT, dark(floor, 0.3), dark(floor, 0.4)), tiled([paving(760, HEIGHT, floor)]),
                    band(760, 880, (INK, 0.5), (INK, 0)), *furniture])


def _pillars(stone, cloth):
    return "".join(at(x, 790, column(stone, 600), at(0, -520, banner(cloth)), scale=1.35)
                   for x in (60, 640, 1280, 1860))


def _hall():
    return _room(HOME.stone, STONE, *(window(x, 600, 170, "#7898e8") for x in (350, 960, 1570)),
                 _pillars(HOME.stone, BLUE),
                 shafts(3, 900, ICE, 0.14), *(at(x, 830, brazier(), scale=1.3) for x in (200, 1720)))


def _shop():
    counter = form(box(560, 690, 800, 170), WOOD,
                   line(box(590, 730, 220, 100) + box(850, 730, 220, 100) + box(1110, 730, 220, 100), BARK, 6))
    return _room("#b08c78", WOOD, *(at(x, 780, shelves(bottles), scale=1.4) for x in (200, 1720)),
                 *(at(x, 780, shelves(), scale=1.2) for x in (600, 1320)), window(960, 520, 150, "#7898e8"), counter,
                 beam("M540 690H1380", WOOD, 20), at(1180, 680, hoard(), scale=0.7), at(720, 680, coffer(), scale=1.3),
                 at(440, 880, barrel(), scale=1.8), at(1490, 880, crate(), scale=1.8),
                 paper_lanterns((0, 40), (WIDTH, 40), 110, 16))


def _summon():
    return "".join([band(0, 760, "#0c0c34", "#3c2478", "#9050b8"), stars(700, 260), aurora(300, PINK),
                    glow(960, 420, 560, VIOLET), at(960, 420, rune_circle(330, "#e0c0ff")), _plaza(740, "#6c6498"),
                    at(940, 845, rune_circle(600, PINK), squash=0.27), glow(940, 840, 600, VIOLET, 0.7, 170),
                    *(at(x, y, column(STONE, 330), at(0, -336, crystals(VIOLET), scale=0.7), scale=size)
                      for x, y, size in ((420, 770, 0.9), (1500, 770, 0.9), (130, 880, 1.3), (1790, 880, 1.3))),
                    motes(30, 200, 900, PINK)])


def _guild():
    hearth = (wall(420, 420, STONE) + gate(220, 240, STONE, FLAME)
              + at(0, -340, swords(), at(0, 0, shield(RED, GOLD), scale=0.7), scale=1.1))
    table = (beam("M-170 0V-90M170 0V-90", BARK, 20) + beam("M-220-96H220", WOOD, 24) + at(0, -108, candles())
             + at(120, -130, cup(), scale=0.42))
    return _room("#b08c78", WOOD, *(window(x, 520, 130, "#7898e8") for x in (350, 1570)), _pillars("#b08c78", RED),
                 at(960, 780, hearth, scale=1.15), bunting((0, 20), (WIDTH, 20), 90, 30), *(at(x, 930, table, scale=1.2)
                                                                                            for x in (360, 1560)))


def _trade():
    return "".join([_dusk_sky(700), veiled(AMBIENT, HAZE, 0.35,
                                           spread(7, 720, 730, lambda: cottage(one_of(RED, TEAL, BLUE)), 1.1, 1.7)),
                    _plaza(720, "#a08c90"), *(at(x, 800, stall(colour), scale=1.45)
                                              for x, colour in ((280, RED), (960, TEAL), (1640, VIOLET))),
                    at(600, 830, barrel(), scale=1.5), at(1320, 830, crate(), scale=1.5),
                    paper_lanterns((0, 160), (WIDTH, 160), 120, 18)])


def _temple():
    return _room("#c8c0d8", "#b0a8c8", *(window(x, 600, 150, TEAL) for x in (350, 1570)),
                 glow(960, 340, 460, GOLD, 0.6),
                 at(960, 340, rune_circle(250, LIGHT)), _pillars(CREAM, TEAL), at(960, 800, statue(CREAM), scale=2),
                 shafts(4, 900, LIGHT),
                 spread(8, 810, 880, candles, 1.2, 1.7))


def _battlefield(name, depth):
    return at(-190, 0, panorama(BATTLEFIELDS[name], depth), scale=1.2)


ROOMS = {"hall": _hall, "shop": _shop, "summon": _summon, "guild": _guild, "trade": _trade, "temple": _temple,
         "arena": lambda: _battlefield("Arena_01", 1), "mine": lambda: _battlefield("Dungeon_04", 1)}


def quiet(scene):
    """Dimmed, so that panels and text stand out against it."""
    return veiled("#c8bce0", "#201c48", 0.25, scene) + fill(box(0, 0, WIDTH, HEIGHT), "#181840", 0.2) + vignette(0.75)
