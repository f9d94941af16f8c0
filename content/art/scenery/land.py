"""Skies, horizons and floors. What spans a scene repeats every WIDTH units, so that it can be tiled."""

import math
import random

from brush import (CREAM, INK, LIGHT, NIGHT, WHITE, across, at, box, clip, dark, down, fill, glow, inked, light, line,
                   outward, oval, polygon, polyline, shining, sparkle)

WIDTH, HEIGHT = 1920, 1080
_chance = random.Random()


def reseed(name):
    """Called before each picture, so that a change to one leaves the others as they were."""
    _chance.seed(name)


def between(low, high):
    return low + (high - low) * _chance.random()


def one_of(*choices):
    return choices[int(between(0, len(choices)))]


def form(outline, colour, *markings, edge=3):
    """Scenery is outlined in its own shade, which leaves the black ink to the figures in front of it."""
    body = fill(outline, across(light(colour, 0.14), colour, dark(colour, 0.28)))
    return body + (clip(outline, *markings) if markings else "") + line(outline, dark(colour, 0.62), edge)


def beam(outline, colour, width):
    return line(outline, dark(colour, 0.62), width + 5) + line(outline, colour, width)


def shade(outline, opacity=0.25):
    return fill(outline, INK, opacity)


def spread(count, top, bottom, draw, small=0.8, large=1.2, left=0, right=WIDTH):
    """Props at loosely even steps, with their feet between two heights; the nearer ones cover the farther."""
    step = (right - left) / count
    feet = sorted((between(top, bottom), left + step * (i + between(0.15, 0.85))) for i in range(count))
    return "".join(at(x, y, draw(), scale=between(small, large)) for y, x in feet)


def row(count, y, drawing, scale=1, start=0.5):
    return "".join(at(WIDTH * (i + start) / count, y, drawing, scale=scale) for i in range(count))


def band(top, bottom, *stops):
    return fill(box(0, top, WIDTH, bottom - top), down(*stops))


def mist(y, height, colour, strength=0.6):
    return shining(band(y - height, y + height, (colour, 0), (colour, strength), (colour, 0)))


def stars(bottom, count=130):
    dots = (fill(oval(between(0, WIDTH), bottom * between(0, 1) ** 1.5, between(1, 2.6)), WHITE, between(0.3, 0.9))
            for _ in range(count))
    return "".join(dots) + spread(9, 20, bottom * 0.7, lambda: sparkle(0, 0, 9, CREAM), 0.6, 1.3)


def moon(x, y, radius, colour=CREAM):
    craters = fill(oval(-35, -25, 20) + oval(30, 30, 26) + oval(25, -50, 11) + oval(-40, 42, 10), dark(colour, 0.3),
                   0.22)
    return glow(x, y, radius * 3.6, colour, 0.5) + at(x, y, fill(oval(0, 0, 100), colour), craters, scale=radius / 100)


def sun(x, y, radius, colour=LIGHT):
    return glow(x, y, radius * 6, colour, 0.8) + fill(oval(x, y, radius), down(CREAM, colour))


def cloud(top, underside):
    puffs, x = "M-260 0", -260
    for step in (60, 70, 90, 110, 80, 60, 50):
        x += step
        puffs += f"A{step * 0.62:.0f} {step * 0.42:.0f} 0 0 1 {x} {-(1 - abs(x) / 260) * between(35, 75):.0f}"
    return fill(puffs + "Q340 8 200 12H-220Q-350 6-260 0Z", down(top, underside), 0.7)


def clouds(count, top, bottom, colour, underside):
    return spread(count, top, bottom, lambda: cloud(colour, underside), 0.55, 1.15)


def _swell(height, waves=(2, 3, 7)):
    phases = [between(0, math.tau) for _ in waves]
    return lambda x: height * sum(math.sin(math.tau * n * x / WIDTH + p) / (i + 1.6)
                                  for i, (n, p) in enumerate(zip(waves, phases)))


def aurora(y, colour):
    wave, reach = _swell(70), _swell(60, (5, 9, 17))
    return "".join(fill(box(x, y + wave(x) - 170 - reach(x), 8, 200 + reach(x)),
                        down((colour, 0), (colour, 0.08), (colour, 0.18), (colour, 0.32), (colour, 0.6), (colour, 0)))
                   for x in range(0, WIDTH, 8))


def hills(y, height, colour, foot=None, bottom=None, waves=(2, 3, 7)):
    wave = _swell(height, waves)
    crest = [(x, y + wave(x)) for x in range(0, WIDTH + 1, 16)]
    bottom = bottom or y + 260
    return (fill(polygon([*crest, (WIDTH, bottom), (0, bottom)]), down(colour, foot or dark(colour, 0.2)))
            + line(polyline(crest), light(colour, 0.15), 3))


def peak(colour, cap=None, height=300):
    def slope(end):
        return ([(end * t + between(-16, 16), -height * (1 - t) + between(-14, 14)) for t in (0.2, 0.4, 0.6, 0.8)]
                + [(end, 0)])

    top, left, right = (0, -height), slope(-height * 1.1), slope(height * 1.1)
    spine = [(between(-35, 45) * i ** 0.5, -height * (1 - i / 5)) for i in range(1, 6)]
    outline = polygon([*reversed(left), top, *right])
    snow = polygon([(-300, -height - 20), *((x, -height * (0.56 + 0.12 * (x // 40 % 2)) + between(-12, 12))
                                            for x in range(-200, 201, 40)), (300, -height - 20)])
    return (fill(outline, colour) + (clip(outline, fill(snow, cap)) if cap else "")
            + fill(polygon([top, *spine, *reversed(right)]), NIGHT, 0.32))


def peaks(count, y, colour, cap=None, size=1):
    return spread(count, y, y + 20, lambda: peak(colour, cap), 0.65 * size, 1.15 * size)


def treeline(y, colour, height=70, pointed=False):
    def crown_at(x, tall):
        return polygon([(x - tall * 0.3, y), (x, y - tall * 1.3), (x + tall * 0.3, y)]) if pointed else oval(
            x, y - tall * 0.25, tall * 0.6)

    crowns = "".join(crown_at(x, height * between(0.55, 1.1)) for x in range(0, WIDTH, int(height * 0.42)))
    return fill(crowns + box(-2, y - 2, WIDTH + 4, 120), colour)


def ripples(top, bottom, glint, count=70):
    return shining(*(line(f"M{between(0, WIDTH):.0f} {between(top + 4, bottom):.0f}h{between(20, 90):.0f}", glint, 3,
                          between(0.15, 0.6)) for _ in range(count)))


def water(top, bottom, colour, glint):
    return band(top, bottom, light(colour, 0.25), dark(colour, 0.2)) + ripples(top, bottom, glint)


def shafts(count, bottom, colour, strength=0.2):
    shaft = fill(f"M0 0h70l-130 {bottom}h-170Z", down((colour, strength), (colour, strength * 0.6), (colour, 0)))
    return shining(spread(count, -4, 0, lambda: shaft, 0.8, 1))


def motes(count, top, bottom, colour=LIGHT):
    return spread(count, top, bottom, lambda: glow(0, 0, 18, colour) + shining(fill(oval(0, 0, 2.6), CREAM)), 0.5, 1.3)


def masonry(x, y, width, height, course=26):
    """Joints and a few odd stones, to be laid over a wall."""
    joints, pale, deep = "", "", ""
    for i in range(int(height / course) + 1):
        top = y + i * course
        joints += f"M{x:.0f} {top:.0f}h{width:.0f}"
        for j in range(int(width / course / 2) + 1):
            left = x + (j * 2 - i % 2) * course
            joints += f"M{left:.0f} {top:.0f}v{course}"
            luck = between(0, 1)
            pale += box(left, top, course * 2, course) if luck < 0.13 else ""
            deep += box(left, top, course * 2, course) if luck > 0.85 else ""
    return fill(pale, WHITE, 0.1) + shade(deep, 0.12) + line(joints, INK, 2, 0.17)


def paving(top, bottom, colour, length=120):
    """Courses of flagstones that deepen towards the viewer."""
    stones, y, depth = [], top, 14
    while y < bottom:
        count = round(WIDTH / (length * (0.6 + depth / 50)))
        shift, lean = between(-0.5, 0.5), depth * 0.45
        edges = [WIDTH * (i + shift + between(-0.2, 0.2)) / count for i in range(count)]
        for left, right in zip(edges, [*edges[1:], edges[0] + WIDTH]):
            tone = one_of(colour, colour, light(colour, 0.06), dark(colour, 0.06), dark(colour, 0.11))
            stones.append(inked(polygon([(left + lean, y + 4), (right + lean - 14, y + 4),
                                         (right - lean - 14, y + depth - 4),
                                         (left - lean, y + depth - 4)]), tone, 6, tone))
        y, depth = y + depth, depth + 3
    return "".join(stones)


def trail(top, bottom, colour):
    upper, lower = _swell(13, (3, 7, 19)), _swell(16, (2, 9, 17))
    xs = range(0, WIDTH + 1, 12)
    edge = [(x, top + upper(x)) for x in xs]
    return (fill(polygon(edge + [(x, bottom + lower(x)) for x in reversed(xs)]),
                 down(light(colour, 0.1), dark(colour, 0.1)))
            + line(polyline(edge), dark(colour, 0.35), 5, 0.5))


def patches(count, top, bottom, colour, opacity=0.25):
    def patch():
        return fill(oval(0, 0, 70, 8) + oval(between(-50, 50), 8, 50, 7), colour, opacity)

    return spread(count, top, bottom, patch, 0.4, 1.4)


def vignette(strength=0.6):
    return fill(box(-400, -300, WIDTH + 800, HEIGHT + 600),
                outward((INK, 0), (INK, 0), (INK, 0), (INK, strength * 0.45), (INK, strength)))
