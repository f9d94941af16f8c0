"""Small things that turn up on hats, clothes and weapons alike."""

from figures.pen import *


def gem(x, y, r, colour):
    facets = flat(poly([(x, y - r * 1.3), (x + r, y), (x, y)]), "#ffffff", 0.6)
    return cel(poly(ring(x, y, r, r * 1.3, 4)), colour, facets, depth=r * 0.3)


def sparkle(x, y, r, colour="#ffffff"):
    return flat(star(x, y, r, 4, 0.28), colour)


def flame(x, y, size=1, colour=FLAME, core="#ffe873"):
    tongue = "M0 0C-22 0-25-22-14-38Q-12-30-7-29C-10-46-2-56 7-64C5-48 21-40 21-20Q20 0 0 0Z"
    inside = at(0, -2, flat(tongue, core), size=0.66) + at(0, -3, flat(tongue, "#ffffff"), size=0.3)
    body = f'<path d="{tongue}" fill="{colour}" stroke="{dark(colour, 0.45)}" stroke-width="{3 / size:.1f}"/>'
    return at(x, y, glow(0, -26, 46, colour), body, inside, size=size)


def candle(x, y, height=30, lit=True):
    drips = flat(f"M-10 {-height}h20v8q-3 9-6 0q-4 16-8 1q-3 4-6 0Z", "#ffffff")
    top = (
        flame(0, -height - 2, 0.48)
        if lit
        else line(f"M0 {-height}v-7") + line(f"M0 {-height - 11}q-7-7 0-13t0-13", "#b9a8e0", 3, 0.7)
    )
    return at(x, y, cel(box(-10, -height, 20, height), CREAM, drips, depth=4), top)


def lantern(x, y, size=1, colour="#ffd75e", frame=GOLD):
    glass = "M-15 16H15L20 32L14 54H-14L-20 32Z"
    return at(
        x,
        y,
        glow(0, 35, 44, colour),
        line(oval(0, 2, 6), INK, 4),
        inked(glass, colour),
        flat("M0 22Q15 42 0 49Q-13 42 0 22Z", "#ffffff"),
        line("M-8 17L-11 32L-8 53M8 17L11 32L8 53", INK, 1.6),
        cel("M-20 19Q-12 7 0 5Q12 7 20 19Z", frame, depth=3),
        cel(box(-16, 52, 32, 8, 3), frame, depth=3),
        size=size,
    )


def leaf(x, y, turn, size=1, colour="#62b84e"):
    return at(
        x,
        y,
        cel("M0 0Q-20-20 0-44Q20-20 0 0Z", colour, line("M0 0V-32", dark(colour), 2), depth=4),
        turn=turn,
        size=size,
    )


def feather(x, y, turn, size=1, colour=WHITE, tip=None):
    vane = "M0 0C-20-16-22-36-18-46L-10-42L-17-54Q-12-74 6-88Q20-64 18-46L11-42L17-36Q14-14 0 0Z"
    marks = (flat(oval(4, -88, 30, 28), tip) if tip else "") + line("M0 0Q-3-40 4-72", dark(colour), 2)
    return at(x, y, cel(vane, colour, marks, depth=5), turn=turn, size=size)


def blossom(x, y, r=14, colour="#ffb3d0"):
    return inked(puffy(ring(x, y, r * 0.62, r * 0.62, 5), 1.05), colour) + flat(oval(x, y, r * 0.28), "#ffe66e")


def ribbon(x, y, colour, size=1, turn=0):
    loop = band("0,0,2 9,14,5 13,28,5", colour) + cel("M0 0Q18-22 28-14Q33 0 27 12Q16 16 0 0Z", colour, depth=4)
    return at(x, y, paired(0, loop), inked(oval(0, 0, 6), colour), size=size, turn=turn)


def bell(x, y, r=10):
    return ball(x, y, r, GOLD) + line(f"M{x - r + 1} {y}h{2 * r - 2}M{x} {y + r * 0.4}v{r * 0.5}", INK, 2)


def skull(x, y, size=1):
    return at(
        x,
        y,
        flat(oval(0, -2, 12, 10), CREAM),
        flat(box(-7, 4, 14, 9, 2), CREAM),
        dots("-5,-1 5,-1", 3.2, INK),
        line("M-2 9v4M2 9v4", INK, 1.4),
        size=size,
    )


def shard(x, y, turn, size=1, colour="#6fe6e0"):
    facets = flat("M0-70L16-48L11 0H2L3-46Z", "#ffffff", 0.5) + flat("M-16-46L-6-44L-4 0H-11Z", dark(colour), 0.5)
    return at(
        x,
        y,
        cel("M-11 0L-16-46L0-70L16-48L11 0Z", light(colour, 0.2), facets, depth=2, to=dark(colour, 0.2)),
        turn=turn,
        size=size,
    )


def fur(x, y, rx, ry, colour=WHITE, count=12):
    return cel(puffy(ring(x, y, rx, ry, count, 10), 0.45), colour, depth=min(8, ry * 0.5))


def horn(knots, colour=CREAM, tip=None):
    spine = list(spline(points(knots), 3))
    ridges = "".join(line(oval(round(x), round(y), round(r) + 4), dark(colour), 1.5, 0.45) for x, y, r in spine[:-2:2])
    return band(knots, tip or light(colour), ridges, to=colour)


def braid(knots, colour, tie=RED):
    spine = list(spline(points(knots), 2))
    x, y, r = spine[-1]
    tuft = band(f"{x},{y},5 {x - 2},{y + 16},{r} {x + 4},{y + 36},0", colour)
    links = [
        cel(oval(u, v, w, w * 0.95), colour, line(f"M{u - w} {v - 6}q{w} 2 {w * 1.3} {w}", dark(colour), 2), depth=4)
        for u, v, w in reversed(spine[:-1])
    ]
    return tuft + "".join(links) + inked(box(x - 9, y - 4, 18, 9), tie)


def bat_wing(x, y, colour, bone, size=1, turn=0):
    web = "M0 0Q-24-52-62-62Q-112-46-132 10Q-108-6-94 26Q-72 2-56 36Q-34 10-4 26Z"
    ribs = line("M-62-60Q-90-20-94 26M-62-60Q-62-10-56 36", bone, 4)
    return at(
        x,
        y,
        cel(web, colour, ribs),
        band("0,4,6 -28,-40,5 -62,-62,6", bone),
        band("-58,-72,0 -64,-60,6 -108,-34,4 -132,10,0", bone),
        size=size,
        turn=turn,
    )


def bird_wing(x, y, colour, size=1, turn=0):
    quills = [band(f"0,0,6 {u * 0.6},{v * 0.45},12 {u},{v},2", colour) for u, v in ((-56, 2), (-70, -30), (-66, -68))]
    return at(x, y, *quills, fur(-8, -6, 15, 15, colour, 7), size=size, turn=turn)
