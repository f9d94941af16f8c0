"""The pictures of the battle's displays."""

from brush import (CREAM, GOLD, ICE, INK, LIGHT, RED, STEEL, TEAL, WHITE, across, at, box, dark, down, fill, glow, icon,
                   inked, light, line, mirrored, picture, polygon, rod, solid, star)

FRAME = box(3, 3, 122, 122, 24)


def point_cell(paint, *shine):
    """One of the five slanted cells of the skill point gauge."""
    return picture(56, 28, inked(polygon([(9, 2), (54, 2), (47, 26), (2, 26)]), paint, 3), *shine)


def cost_gem():
    gem = polygon([(14, 2), (26, 14), (14, 26), (2, 14)])
    return picture(28, 28, inked(gem, down(WHITE, ICE, TEAL), 3.5))


def chevrons(count):
    arrow = solid(polygon([(-20, -34), (26, 0), (-20, 34)]), GOLD if count > 1 else CREAM)
    return icon(*(at(32 * (i - (count - 1) / 2), 0, arrow) for i in reversed(range(count))))


def streak(colour):
    """The skill banner's ground. It starts solid at the screen's left edge and thins out to the right."""
    ground = across((dark(colour, 0.5), 0.96), (dark(colour, 0.62), 0.92), (dark(colour, 0.7), 0.8), (INK, 0))
    trim = across(light(colour, 0.5), light(colour, 0.3), (colour, 0))
    return [fill(box(0, 4, 560, 84), ground), fill(box(0, 2, 560, 4), trim), fill(box(0, 86, 560, 4), trim)]


def band():
    """A dark strip with gold hems that fades at both ends."""
    def fading(colour, opacity):
        return across((colour, 0), *[(colour, opacity)] * 3, (colour, 0))
    hems = (fill(box(0, y, 1400, 4), fading(GOLD, 1)) for y in (4, 192))
    return picture(1400, 200, fill(box(0, 6, 1400, 188), fading(INK, 0.82)), *hems)


def ribbon():
    """White, to be tinted by the outcome."""
    tail = inked("M400 62L530 84L488 134L520 196L372 170Z", down("#b8b8c8", "#84849c"), 6)
    fold = inked("M424 150L372 170L372 140Z", "#50506a", 5)
    cloth = inked("M-424 36Q0-20 424 36L424 152Q0 100-424 152Z", down(WHITE, "#e4e4ec", "#b0b0c4"), 6)
    seams = (line(f"M-410 {y}Q0 {y - 54} 410 {y}", WHITE, 3, 0.8) for y in (48, 136))
    return picture(1080, 204, at(540, 0, mirrored(tail, fold), cloth, *seams))


def large_star(colour):
    return icon(solid(star(0, 4, 58, 5, 0.54), colour, edge=4), size=256)


def laurels():
    leaf = solid("M0 0Q-17-16 0-44Q17-16 0 0Z", GOLD, edge=3.5)
    pairs = (at(0, 0, at(-150, 0, at(0, 0, leaf, turn=-42), at(0, 0, leaf, turn=34)), turn=angle)
             for angle in range(38, -75, -16))
    branch = rod("M-30 147A150 150 0 0 1-118-92", dark(GOLD, 0.2), 5, 3.5) + "".join(pairs)
    return picture(400, 340, at(200, 165, mirrored(branch)))


def lantern(lit):
    glass = down(WHITE, LIGHT, GOLD) if lit else down("#5a5f8c", "#34365c")
    metal = GOLD if lit else dark(STEEL, 0.3)
    flame = inked("M0-10Q14 8 8 18Q0 25-8 18Q-14 8 0-10Z", down(GOLD, RED), 2)
    smoke = line("M0 24V16M0 10Q-9 2 0-4Q8-10 1-17", STEEL, 3, 0.8)
    return icon(glow(0, 4, 64) if lit else "", rod("M-11-44A11 11 0 1 1 11-44", metal, 4, 3),
                inked("M-22-24H22L28 4L20 34H-20L-28 4Z", glass, 3), flame if lit else smoke,
                solid("M-30-22L-12-44H12L30-22Z", metal, edge=3), solid(box(-26, 32, 52, 13, 5), metal, edge=3), size=320)


def products():
    gloss = fill(polygon([(12, 6), (49, 6), (47.5, 12), (10, 12)]), WHITE, 0.55)
    pictures = {
        "point": point_cell(down(ICE, TEAL, dark(TEAL, 0.25)), gloss),
        "point_empty": point_cell("#0d1030"),
        "cost": cost_gem(),
        "skill_cover": picture(128, 128, fill(FRAME, WHITE)),
        "streak_ally": picture(560, 92, *streak("#3fa8e0")),
        "streak_enemy": picture(560, 92, at(560, 0, *streak(RED), flip=True)),
        "band": band(),
        "ribbon": ribbon(),
        "star": large_star(GOLD),
        "star_empty": large_star("#3a3f78"),
        "laurels": laurels(),
        "lantern_lit": lantern(True),
        "lantern_out": lantern(False),
        **{f"speed_{speed}": chevrons(speed + 1) for speed in range(3)},
    }
    for name, drawing in pictures.items():
        yield f"Battle/{name}.svg", drawing
