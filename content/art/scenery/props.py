"""Buildings, landmarks and furniture. Each stands on the origin."""

from brush import (BARK, BLUE, BRONZE, CREAM, FLAME, GOLD, GREEN, INK, IRON, LIGHT, NIGHT, PAPER, PINK, RED, SKIN,
                   STEEL, STONE, TEAL, VIOLET, WOOD, across, arch, around, at, box, cog, dark, down, fill, glow, inked,
                   light, line, mirrored, oval, shining, sparkle, star)
from icons.things import DROP, chest, flask, gem, jewel
from scenery.castle import banner, gate, hanging_lantern, pennant, window
from scenery.land import band, beam, between, form, masonry, one_of, shade, spread
from scenery.nature import crystals, pumpkin


def cottage(roof):
    frame = line("M-90-60H90M-30 0V-130M34 0V-130M-90-60-30-120M90-60 34-120", BARK, 7)
    shingles = "".join(f"M-130 {y}" + "q11 12 22 0" * 12 for y in range(-196, -110, 19))
    return (form(box(42, -236, 28, 70), STONE)
            + form(box(-90, -124, 180, 124), PAPER, frame, shade(box(-90, -124, 180, 26)))
            + form("M-116-112Q-86-150-70-208H70Q86-150 116-112Z", roof, line(shingles, INK, 2, 0.25))
            + form(arch(2, 0, 40, 72), WOOD) + window(-60, -16, 20) + window(62, -16, 20)
            + form("M-26-136V-166L0-190 26-166V-136Z", PAPER) + window(0, -140, 16))


def windmill():
    sail = (beam("M0 0V-190", BARK, 6)
            + form(box(4, -188, 46, 140), CREAM, line("M27-188V-48M4-160H50M4-132H50M4-104H50M4-76H50", BARK, 2.5)))
    return (form("M-78 0-48-250H48L78 0Z", PAPER, masonry(-80, -250, 160, 250, 20))
            + form("M-62-246Q-40-310 0-324Q40-310 62-246Z", RED)
            + form(arch(0, 0, 44, 70), WOOD) + window(0, -110)
            + at(0, -256, around(4, sail), form(oval(0, 0, 14), BARK), turn=between(20, 60)))


def scarecrow():
    return (beam("M0 0V-150M-70-126H70", WOOD, 7)
            + form("M-56-140H56L52-112 26-114 30-56 12-66 0-52-14-66-30-56-26-114-52-112Z", BLUE)
            + at(0, -138, pumpkin(True), scale=0.6) + form("M-46-168-20-178-4-216 20-178 46-170Q0-160-46-168Z", BARK))


def fence(colour=WOOD):
    return beam("M-90-46 90-50M-90-22 90-20", colour, 7) + "".join(
        at(x, 0, form("M-7 0V-62L0-72 7-62V0Z", colour), turn=between(-5, 5)) for x in (-70, 0, 70))


def stilt_hut():
    planks = line("".join(f"M{x}-220V-100" for x in range(-60, 70, 20)), INK, 2, 0.3)
    thatch = line("".join(f"M{x / 4}-310 {x}-190" for x in range(-100, 110, 18)), INK, 2, 0.25)
    return (beam("M-70 0-60-100M70 0 60-100M0 0V-100M-66-20 60-90M66-20-60-90", BARK, 8)
            + form(box(-74, -210, 148, 110), WOOD, planks)
            + form("M-112-192Q-40-240 0-314Q40-240 112-192Q0-176-112-192Z", "#a0a050", thatch)
            + beam("M-104-100H104", WOOD, 9)
            + window(-30, -128, 22) + form(arch(30, -104, 36, 68), NIGHT)
            + at(100, -190, hanging_lantern(14, "#c8ff9a"), scale=0.7))


def barrel():
    return form("M-28 0Q-42-40-28-80H28Q42-40 28 0Q0 6-28 0Z", WOOD,
                line("M-12 0Q-18-40-12-80M12 0Q18-40 12-80", INK, 2, 0.3), line("M-40-20H40M-40-60H40", IRON, 7))


def crate():
    return form(box(-38, -72, 76, 72), WOOD, line(box(-30, -64, 60, 56) + "M-30-64 30-8M30-64-30-8", BARK, 6))


def pit_frame():
    return (beam("M-150 0-140-300M150 0 140-300M-140-230-80-300M140-230 80-300", WOOD, 20)
            + beam("M-180-308H180", WOOD, 26)
            + at(0, -294, hanging_lantern(30)))


def ore_cart(colour=TEAL):
    return (at(0, -50, crystals(colour), scale=0.6)
            + form("M-74-84H74L58-18H-58Z", IRON, line("M-74-72H74M-24-72V-18M24-72V-18", INK, 3, 0.35))
            + mirrored(form(oval(36, -16, 17), "#55506a"), fill(oval(36, -16, 5), STEEL)))


def pyramid(colour):
    return (form("M-300 0 0-290 300 0Z", colour, line("".join(f"M-300 {y}H300" for y in range(-260, 0, 26)), INK, 2,
                                                      0.15), shade("M0-290 80 0H300Z"))
            + shining(fill("M0-292 42-250H-42Z", across(CREAM, GOLD, FLAME))) + glow(0, -270, 90))


def obelisk(colour):
    runes = ("M-10-250h20M0-236v24M-10-196l10-12 10 12M-10-140l20-14M-10-154l20 14M-10-116h20v16M0-84v20"
             + oval(0, -176, 8))
    return (form("M-36 0-24-280 0-320 24-280 36 0Z", colour) + shining(line(runes, TEAL, 4))
            + form(box(-48, -26, 96, 28), colour))


def buried_king(colour):
    stripes = line("".join(f"M-170 {y}H170" for y in range(-290, 0, 36)), "#3f78b0", 14, 0.7)
    return at(0, 20, form("M-160 0-150-120-96-280Q0-330 96-280L150-120 160 0Z", colour, stripes),
              form("M-78-232H78V-110Q66-34 0-26Q-66-34-78-110Z", light(colour, 0.1),
                   line("M40-232 30-200 44-186", INK, 3, 0.4)),
              form(box(-84, -250, 168, 26, 6), GOLD), line("M-4-160-16-104H14M-26-74Q0-66 26-74", dark(colour, 0.5), 5),
              mirrored(glow(38, -164, 50, TEAL), shining(inked("M16-162Q38-182 64-162Q38-150 16-162Z", TEAL, 4))),
              turn=-9)


def lighthouse():
    return (form("M-58 0-34-300H34L58 0Z", CREAM, fill("M-70-40 70-80V-130L-70-90ZM-70-160 70-200V-250L-70-210Z", RED))
            + shining(fill("M0-330 520-400V-270Z", across((LIGHT, 0.55), (LIGHT, 0)))) + window(0, -306, 36)
            + form(box(-50, -310, 100, 14), NIGHT) + form("M-42-360 0-404 42-360Z", RED)
            + form(arch(0, 0, 32, 52), BARK))


def wreck():
    planks = line("".join(f"M-300 {y - 40}Q0 {y + 40} 300 {y - 40}" for y in range(-130, 30, 22)), INK, 3, 0.3)
    sail = form("M-100-350Q0-336 110-350Q130-270 104-200L76-236 56-196 24-250-4-204-40-230-60-190-104-214Q-80-280-100-350Z", PAPER)
    return at(0, 10, line("M0-420-240-150M0-420 300-170", INK, 2.5),
              beam("M0-80V-430M-116-352H124M-150-90-160-240M240-130 350-200", BARK, 12), sail,
              at(0, -420, pennant(NIGHT)), form("M-230 0-270-170H-170L-160-120Q40-80 270-150Q240-30 170 0Z", WOOD,
                                                planks,
              fill("M20 0 0-44 30-36 48-76 70-44 100-58 96 0Z", INK)), window(-216, -116, 16, TEAL),
              window(-110, -50, 16, TEAL), turn=-9)


def anchor():
    return at(0, 0, beam("M0-8V-120M-30-100H30M-52-50Q-44-4 0-6T52-50" + oval(0, -134, 13), IRON, 10), turn=18)


def tent(colour):
    stripes = fill("M0-230-90-110-100 0H-60L-54-110ZM0-230-18-110-20 0H20L18-110ZM0-230 54-110 60 0H100L90-110Z", CREAM)
    return (at(0, -222, pennant(colour)) + form("M-130 0-120-112Q-40-150 0-230Q40-150 120-112L130 0Z", colour, stripes,
                                                shade(box(-130, -112, 260, 22)))
            + form("M-126-114H126" + "q-18 34-36 0" * 7 + "Z", colour)
            + shining(fill("M-36 0Q-8-40 0-88Q8-40 36 0Z", down(BARK, LIGHT))))


def standard(colour):
    return beam("M0 0V-300", WOOD, 7) + form("M-8-300 0-330 8-300Z", GOLD) + at(0, -280, banner(colour))


def furnace():
    smoke = fill("".join(oval(i * i * 7, -410 - i * 40, 30 + i * 12) for i in range(4)), NIGHT, 0.5)
    return (smoke + form("M-140 0-124-170-54-240-42-390H42L54-240 124-170 140 0Z", "#8a6a70",
                         masonry(-140, -390, 280, 390, 22),
                         line("M-140-170H140M-60-300H60", NIGHT, 12)) + form(box(-54, -404, 108, 24), IRON)
            + gate(110, 130, IRON, FLAME))


def gearwheel(radius, colour=BRONZE):
    return at(0, 0, form(cog(radius, 12), colour), shade(oval(0, 0, radius * 0.56), 0.6),
              around(6, beam(f"M0 0V{radius * 0.58:.0f}", colour, radius / 9)), form(oval(0, 0, radius * 0.18), IRON),
              turn=between(0, 30))


def anvil():
    return form("M-44 0-22-24V-44Q-64-50-84-78H62V-58L24-44V-24L46 0Z", IRON, fill(box(-90, -78, 160, 8), STEEL))


def chain(length):
    """Hangs from the origin."""
    return "".join(line(oval(0, y, 8, 14), "#3a3048", 5) + line(f"M0 {y + 10}v20", "#6a6078", 6)
                   for y in range(0, length, 40))


def candles(colour=LIGHT):
    def candle(x, tall):
        return (form(box(x - 7, -tall, 14, tall, 3), CREAM, edge=2)
                + shining(at(x, -tall - 12, fill(DROP, light(colour, 0.4)), scale=0.18)))

    return glow(0, -46, 90, colour, 0.55) + candle(-18, 30) + candle(0, 52) + candle(18, 22)


def gravestone():
    return at(0, 2, form(arch(0, 0, 62, 96), STONE, line("M0-74V-32M-15-60H15", INK, 5, 0.4)), turn=between(-10, 10))


def railing():
    return (line("M-100-24H100M-100-96H100", INK, 5)
            + "".join(line(f"M{x} 0V-120", INK, 5) + fill(f"M{x - 8}-116l8-26 8 26Z", INK) for x in range(-90, 91, 30)))


def _books(y):
    books, x = "", -104
    while x < 90:
        width, tall = between(11, 20), between(42, 62)
        books += (inked(box(x, y - tall, width, tall), dark(one_of(RED, BLUE, GREEN, VIOLET, BRONZE, PAPER), 0.2), 1.5)
                  + line(f"M{x + 3:.0f} {y - tall + 12:.0f}h{width - 6:.0f}", GOLD, 2))
        x += width
    return books


def shelves(goods=_books, levels=5):
    tall = levels * 80 + 20
    return (form(box(-122, -tall, 244, tall), WOOD) + fill(box(-108, 14 - tall, 216, tall - 24), dark(BARK, 0.55))
            + "".join(goods(-16 - 80 * i) + beam(f"M-110 {-10 - 80 * i}H110", WOOD, 8) for i in range(levels))
            + form(box(-134, -tall - 14, 268, 22, 5), WOOD))


def bottles(y):
    return "".join(at(x, y - 26, flask(one_of(RED, GREEN, BLUE, PINK, GOLD)), scale=0.46) for x in (-78, -26, 26, 78))


def hoard():
    coins = "".join(inked(oval(between(-140, 140), between(-100, 0), 10, 5), one_of(GOLD, LIGHT), 1.5, BRONZE)
                    for _ in range(80))
    return (glow(0, -40, 220, GOLD, 0.4) + form("M-160 0Q-90-24-50-74Q0-124 50-70Q90-24 160 0Q0 16-160 0Z", GOLD, coins)
            + at(between(-60, 60), -34, gem(one_of(RED, TEAL, VIOLET)), scale=0.26, turn=20)
            + shining(sparkle(between(-50, 50), -76, 16)))


def coffer():
    return at(0, -34, chest(), scale=0.75)


def vault_door():
    return at(0, -215, form(oval(0, 0, 236), IRON), around(16, form(oval(0, -218, 8), STEEL)),
              form(oval(0, 0, 198), GOLD),
              line(oval(0, 0, 160), BRONZE, 6), around(8, form(box(-13, -206, 26, 80, 5), STEEL)), gearwheel(104, GOLD),
              glow(0, 0, 110, TEAL), shining(jewel(0, 0, 30, TEAL)))


def stall(colour):
    awning = "M-130-250H130L160-180" + "q-20 34-40 0" * 8 + "Z"
    stripes = fill("".join(f"M{x * 0.81}-250h32L{x + 40}-180v30h-40v-30Z" for x in range(-160, 160, 80)), CREAM)
    fruit = "".join(form(oval(x, -84 - x % 7, 13), (RED, GOLD, GREEN)[(x + 110) // 76], edge=2)
                    for x in range(-104, 110, 19))
    return (shade(box(-130, -190, 260, 120), 0.5) + beam("M-132 0V-190M132 0V-190", WOOD, 9) + fruit
            + form(box(-140, -78, 280, 78), WOOD, line("M-140-52H140M-140-26H140", INK, 2, 0.3))
            + form(awning, colour, stripes)
            + at(70, -168, hanging_lantern(2), scale=0.8))


def stands(top, tiers, colour):
    """Benches full of onlookers, across the scene."""
    def onlooker():
        return (fill(arch(0, 6, 30, 30), one_of(RED, BLUE, GREEN, VIOLET, GOLD, CREAM))
                + inked(oval(0, -30, 11), one_of(SKIN, SKIN, BRONZE), 2, BARK)
                + fill("M-12-31a12 12 0 0 1 24 0q-12-7-24 0Z", one_of(BARK, INK, GOLD, FLAME)))

    return [part for y in range(top, top + tiers * 46, 46) for part in (
        band(y - 30, y + 22, dark(colour, 0.55), dark(colour, 0.4)), spread(52, y, y + 4, onlooker, 0.85, 1.05),
        band(y + 4, y + 18, light(colour, 0.1), dark(colour, 0.2)))]


def sky_isle(colour):
    return (form("M-130 0H130L96 50 60 60 20 150-20 90-50 104-84 44Z", colour, shade("M20 150 30 0H130V150Z"))
            + form(oval(0, 0, 132, 14), light(colour, 0.2)))


def rune_circle(radius, colour):
    marks = around(18, line(f"M-8 {-radius * 0.86:.0f}l8 {-radius * 0.08:.0f} 8 {radius * 0.08:.0f}", colour, 3))
    return shining(line(oval(0, 0, radius) + oval(0, 0, radius * 0.8) + star(0, 0, radius * 0.8, 8, 0.62)
                        + oval(0, 0, radius * 0.4), colour, 4, 0.8), marks)
