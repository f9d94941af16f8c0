"""The settings in which heroes are shown and raised: pedestal, summon cards, temple statues, the group's crests, and the
lights of the hero screen's upgrades and rank-ups."""

from brush import (BLUE, BRONZE, CREAM, GOLD, GREEN, ICE, INK, NAVY, PINK, RED, STEEL, STONE, TEAL, VIOLET, WHITE,
                   across, arch, around, at, box, clip, dark, down, faded, fill, glow, light, line, mirrored, mix,
                   outward, oval, picture, polar, polygon, rays, solid, sparkle, star)
from icons.interface import interface_icons
from icons.things import crown, jewel, lantern, wing

CARD_WIDTH, CARD_HEIGHT = 250, 350
CARDS = [(BLUE, STEEL), (VIOLET, ICE), ("#ffb020", GOLD)]  # ground and metal, by star
SUMMON_LIGHTS = ["#4890ff", "#b058ff", "#ffb030"]  # by star
TEMPLES = {"patk": RED, "matk": VIOLET, "pdef": GOLD, "mdef": BLUE, "hp": GREEN}
CRESTS = [(STONE, STONE), (GREEN, BRONZE), (TEAL, BRONZE), (BLUE, STEEL), (VIOLET, STEEL), (PINK, GOLD), (RED, GOLD)]
RANKS = 15
RANK_TIERS = {0: "#9aa8d0", 1: "#48e090", 3: "#48a8ff", 6: "#b060ff", 10: "#ffa830"}  # by the first rank of a tier
POTION_LIGHTS = ["#80ff90", "#60c8ff", "#ff80d8"]  # small, normal, big
LIGHT_SIZE = 512


def centred(width, height, *parts, zoom=1):
    return picture(round(width * zoom), round(height * zoom), *parts, view=(-width / 2, -height / 2, width, height))


def pedestal():
    def step(y, radius, depth, colour):
        flat = radius * 0.2
        side = f"M{-radius} {y}v{depth}a{radius} {flat} 0 0 0 {2 * radius} 0v{-depth}Z"
        return (fill(side, across(dark(colour, 0.55), dark(colour, 0.15), dark(colour, 0.6))) + line(side)
                + solid(oval(0, y, radius, flat), colour) + line(oval(0, y, radius - 16, flat - 6), GOLD, 3, 0.8))

    return centred(540, 170, step(2, 260, 24, "#4a4f96"), step(-26, 220, 24, "#6a70bc"))


def circle():
    rings = "".join(line(oval(0, 0, radius), WHITE, width) for radius, width in ((440, 6), (424, 2), (360, 3), (200, 3)))
    marks = around(16, sparkle(0, -392, 20)) + at(0, 0, around(16, fill(oval(0, -392, 6), WHITE)), turn=11.25)
    return centred(900, 900, rings, marks, line(star(0, 0, 360, 8, 0.56), WHITE, 3))


def showcase():
    """Grey, so that the game can give it any colour."""
    return picture(960, 540, fill(box(0, 0, 960, 540), "#14141c"),
                   fill(oval(480, 250, 640, 440), outward("#ffffff", "#9a9aa4", "#44444e", "#14141c")))


def plate(colour="#b8b8b8", studs_count=0):
    """The name plate of the hero screen; a ranked one has the colour of its tier and a stud for each rank in it."""
    outline = "M-290 0L-256-42H256L290 0L256 42H-256Z"
    studs_drawn = mirrored(*(at(-264 + 15 * i, 0, solid(star(0, 0, 9, 4, 0.5), light(colour, 0.6), edge=2.5))
                             for i in range(studs_count)))
    return centred(600, 100, solid(outline, colour, edge=6), line("M-276 0L-250-32H250L276 0L250 32H-250Z", WHITE, 2, 0.7),
                   studs_drawn)


def ranked_plate(rank):
    first = max(start for start in RANK_TIERS if start <= rank)
    return plate(mix(rank_colour(rank), "#b8b8b8", 0.25), rank - first + (1 if rank else 0))


def card(ground, metal, *inside):
    def outline(inset):
        return box(inset - CARD_WIDTH / 2, inset - CARD_HEIGHT / 2, CARD_WIDTH - 2 * inset, CARD_HEIGHT - 2 * inset,
                   26 - inset)

    studs = "".join(solid(star(x, y, 15, 4, 0.55), metal, edge=3) for x in (-104, 104) for y in (-154, 154))
    return centred(CARD_WIDTH, CARD_HEIGHT, solid(outline(3), metal), fill(outline(14), ground),
                   clip(outline(14), *inside), line(outline(14), INK, 3), studs, zoom=1.6)


def card_back(ground, metal):
    lattice = "".join(line(f"M{x - 200} -200l400 400", WHITE, 1.5, 0.12) for x in range(-320, 321, 40))
    stars = "".join(sparkle(0, y, 18, CREAM) + mirrored(sparkle(36, y, 8, CREAM)) for y in (-132, 132))
    return card(down(light(ground, 0.15), ground, dark(ground, 0.3)), metal, mirrored(lattice), rays(190, light(ground, 0.6), 16, 0.8),
                solid(star(0, 0, 100, 8, 0.72), metal, edge=4), solid(oval(0, 0, 66), dark(ground, 0.6), edge=4),
                glow(0, 0, 80), at(0, 0, lantern(metal), scale=0.9), stars)


def card_face(ground, metal):
    return card(down(light(ground, 0.35), ground, dark(ground, 0.4)), metal,
                at(0, -36, rays(240, WHITE, 14, 0.7)), glow(0, -36, 130, CREAM, 0.6),
                fill(box(-125, 68, 250, 120), down(dark(ground, 0.6), dark(ground, 0.8))), line("M-125 68H125", metal, 4))


def statue(emblem, colour):
    stone = "#c9c4dc"
    niche = arch(0, 190, 290, 410)
    folds = mirrored(line("M22 60Q26 110 34 160M48 70Q56 120 66 160", dark(stone, 0.35), 3))
    robe = solid("M-36-78Q-66-60-64 10Q-66 90-92 162H92Q66 90 64 10Q66-60 36-78Z", stone, folds)
    hood = solid("M0-178Q54-156 52-100Q48-66 0-58Q-48-66-52-100Q-54-156 0-178Z", stone)
    face = fill(oval(0, -108, 28, 33), dark(colour, 0.75)) + mirrored(line("M7-108q7 6 14 0", light(colour, 0.7), 4))
    sleeve = solid("M44-66Q88-40 90 30Q76 70 36 66L26 40Q54 20 44-66Z", stone)
    return centred(
        320, 460, solid(niche, dark(colour, 0.7), glow(0, -70, 220, colour, 0.9), at(0, -110, rays(190, light(colour, 0.7)))),
        line(arch(0, 190, 270, 400), light(colour, 0.4), 3, 0.7), line(oval(0, -118, 72), light(colour, 0.7), 6),
        robe, mirrored(sleeve), hood, face, glow(0, 4, 110, light(colour, 0.5), 1), at(0, 4, emblem, scale=0.95),
        mirrored(solid(oval(26, 56, 17, 13), stone, edge=4)), solid(box(-112, 156, 224, 34, 6), STONE),
        solid(box(-152, 186, 304, 38, 8), dark(STONE, 0.2)), jewel(0, 204, 12, colour))


def crest(grade, colour, metal):
    shield = "M0-104Q46-82 92-86V10Q88 80 0 122Q-88 80-92 10V-86Q-46-82 0-104Z"
    wings = mirrored(at(112, -30, wing(light(metal, 0.4)), scale=1.3 + 0.08 * grade)) if grade > 1 else ""
    swallowtail = mirrored(solid(polygon([(20, 40), (140, 70), (116, 94), (128, 126), (20, 96)]), NAVY))
    return centred(440, 340, wings, swallowtail, solid(shield, metal),
                   at(0, 0, solid(shield, colour, faded(0.6, rays(170, WHITE))), scale=0.82),
                   at(0, -122, crown(metal), scale=0.75) if grade > 3 else jewel(0, -98, 16, colour))


def rank_colour(rank):
    return RANK_TIERS[max(first for first in RANK_TIERS if first <= rank)]


def studs(count, radius, size, colour, start=0, spread=360):
    """`count` small diamonds on a circle, from `start` degrees over `spread`."""
    step = spread / count if spread == 360 else spread / max(count - 1, 1)
    return "".join(at(*polar(radius, start + i * step), solid(star(0, 0, size, 4, 0.5), colour, edge=3))
                   for i in range(count))


def upgrade_light(colour, *parts):
    """Lies additively behind the hero, so that only its bright parts show."""
    half = LIGHT_SIZE / 2
    return centred(LIGHT_SIZE, LIGHT_SIZE, fill(oval(0, 0, half), outward((colour, 0.85), (colour, 0.4), (colour, 0))),
                   *parts)


def rank_light(rank):
    """A gear's way to the next rank: rays in the colour of its tier, more of them and more studs for each rank."""
    colour = rank_colour(rank)
    return upgrade_light(colour, rays(250, light(colour, 0.6), 10 + rank, 0.9), glow(0, 0, 120, WHITE, 0.8),
                         studs(rank, 190, 14, light(colour, 0.4)) if rank else "")


def potion_light(kind):
    colour = POTION_LIGHTS[kind]
    bubbles = "".join(line(oval(x, y, r), light(colour, 0.7), 5, 0.9)
                      for x, y, r in ((-120, 60, 22), (90, 110, 16), (140, -40, 26), (-60, -130, 18), (30, -200, 14),
                                      (-170, -60, 12), (180, 70, 10), (-20, 170, 20), (110, -160, 12))[:3 + 3 * kind])
    return upgrade_light(colour, rays(240, light(colour, 0.5), 8 + 4 * kind, 0.7), glow(0, 0, 110, WHITE, 0.7), bubbles)


def skill_light():
    colour = TEAL
    runes = around(12, line("M0-200v-26M-8-213h16", WHITE, 5, 0.9))
    return upgrade_light(colour, rays(240, light(colour, 0.5), 12, 0.7), line(oval(0, 0, 196), WHITE, 5, 0.8),
                         line(oval(0, 0, 150), light(colour, 0.6), 3, 0.8), runes, glow(0, 0, 110, WHITE, 0.7))


def star_light():
    colour = GOLD
    stars = "".join(at(*polar(185, i * 72), fill(star(0, 0, 34), WHITE, 0.95)) for i in range(5))
    return upgrade_light(colour, rays(250, light(colour, 0.5), 10, 0.8), glow(0, 0, 120, WHITE, 0.8), stars,
                         fill(star(0, 0, 80), light(colour, 0.7), 0.5))


def lit_backdrop(colour, ray_count, stud_count):
    """Behind a hero who has just been summoned or raised: a pool of light, with studs along its crown."""
    ground = fill(box(0, 0, 960, 540), dark(colour, 0.85))
    light_pool = fill(oval(480, 250, 640, 440), outward(light(colour, 0.6), colour, dark(colour, 0.6), dark(colour, 0.85)))
    crown = at(480, 250, rays(520, light(colour, 0.5), ray_count, 0.35),
               studs(stud_count, 250, 22, light(colour, 0.5), -80, 160) if stud_count else "",
               line(oval(0, 0, 236), light(colour, 0.4), 3, 0.5))
    return picture(960, 540, ground, light_pool, crown)


def rank_up_backdrop(rank):
    """The light of the rank's tier, with a stud for every rank reached."""
    return lit_backdrop(rank_colour(rank), 12 + 2 * rank, rank + 1 if rank else 0)


def products():
    for name, drawing in {"pedestal": pedestal(), "circle": circle(), "showcase": showcase(), "plate": plate()}.items():
        yield f"Heroes/{name}.svg", drawing
    for stars, colours in enumerate(CARDS, 1):
        yield f"Heroes/card_back_{stars}.svg", card_back(*colours)
        yield f"Heroes/card_face_{stars}.svg", card_face(*colours)
        yield f"Heroes/summon_{stars}.svg", lit_backdrop(SUMMON_LIGHTS[stars - 1], 8 + 4 * stars, 2 * stars - 1)
    icons = interface_icons()
    for kind, (stat, colour) in enumerate(TEMPLES.items()):
        yield f"Heroes/statue_{kind}.svg", statue(icons[stat], colour)
    for grade, colours in enumerate(CRESTS):
        yield f"Heroes/crest_{grade}.svg", crest(grade, *colours)
    for rank in range(RANKS):
        yield f"Heroes/plate_{rank}.svg", ranked_plate(rank)
        yield f"Heroes/upgrade_rank_{rank}.svg", rank_light(rank)
        yield f"Heroes/rank_up_{rank}.svg", rank_up_backdrop(rank)
    for kind in range(len(POTION_LIGHTS)):
        yield f"Heroes/upgrade_level_{kind}.svg", potion_light(kind)
    yield "Heroes/upgrade_skill.svg", skill_light()
    yield "Heroes/upgrade_star.svg", star_light()
