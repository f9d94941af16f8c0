"""Keeps, and the walls, towers and lights they are made of. Each stands on the origin."""

from collections import namedtuple

from brush import (BARK, BLUE, BRONZE, CREAM, FLAME, GOLD, INK, IRON, LIGHT, NIGHT, PINK, RED, arch, at, box, clip,
                   dark, down, fill, glow, inked, light, line, mirrored, outward, oval, polar, polyline, rays, shining,
                   veiled)
from icons.things import FIRE, lantern
from scenery.land import WIDTH, beam, form, masonry, shade

Style = namedtuple("Style", "stone roof shape cloth")
HOME = Style("#b9aed0", "#4a5fc0", "cone", RED)
GLOOM = "#b070ff"


def window(x, y, width=18, colour=LIGHT):
    return (glow(x, y - width, width * 2.6, colour, 0.5) + line(arch(x, y, width, width * 1.9), INK, 5, 0.6)
            + shining(fill(arch(x, y, width, width * 1.9), down(light(colour, 0.5), dark(colour, 0.15))))
            + line(f"M{x} {y}v{-width * 1.9}M{x - width / 2} {y - width}h{width}", BARK, width / 10))


def pennant(colour):
    return line("M0 0V-54", INK, 3) + form("M0-54Q20-60 30-50T58-46Q36-34 24-38T0-32Z", colour, edge=2)


def banner(colour):
    """Hangs from the origin."""
    return (form("M-32 0H32V150L0 124-32 150Z", colour, line("M-24 0V132L0 113 24 132V0", GOLD, 3))
            + at(0, 56, fill(FIRE, GOLD), fill(oval(0, 28, 16, 22), colour), scale=0.36) + beam("M-40 0H40", GOLD, 5))


def battlements(left, width, y, colour):
    count = max(2, round(width / 44))
    step = width / (count * 2 - 1)
    teeth = f"v-20h{step:.1f}v20h{step:.1f}" * (count - 1) + f"v-20h{step:.1f}"
    return shade(box(left + 8, y, width - 16, 12)) + form(f"M{left} {y}v-18{teeth}V{y}Z", light(colour, 0.08))


def _roof(width, style):
    r = width / 2 + 13
    if style.shape == "flat":
        return battlements(-r, 2 * r, 0, style.stone)
    tall = width * {"cone": 1.25, "dome": 1.05, "spire": 2}[style.shape]
    if style.shape == "dome":
        outline = f"M{8 - r} 0C{-r * 1.5} {-tall * 0.6} -8 {-tall * 0.7} 0 {-tall}C8 {-tall * 0.7} {r * 1.5} {-tall * 0.6} {r - 8} 0Z"
    else:
        outline = f"M{-r} 0Q{-r * 0.3} {-tall * 0.4} 0 {-tall}Q{r * 0.3} {-tall * 0.4} {r} 0Q0 14 {-r} 0Z"
    tiles = "".join(f"M{-r} {-y}Q0 {14 - y} {r} {-y}" for y in range(16, int(tall), 17))
    return (shade(box(-width / 2, 0, width, 20)) + at(0, 6 - tall, pennant(style.cloth), scale=0.75)
            + form(outline, style.roof, line(tiles, INK, 2, 0.22)))


def _shaft(width, height, style, lamp):
    body = form(box(-width / 2, -height, width, height), style.stone, masonry(-width / 2, -height, width, height, 18))
    return body + "".join(window(0, -y, min(22, width // 5), lamp) for y in range(height - 70, 70, -105))


def tower(width, height, style, lamp=LIGHT):
    return _shaft(width, height, style, lamp) + at(0, -height, _roof(width, style))


def wall(width, height, colour):
    return (form(box(-width / 2, -height, width, height), colour, masonry(-width / 2, -height, width, height, 22))
            + battlements(-width / 2, width, -height, colour))


def great_lantern(burning=True):
    if burning:
        return (glow(0, -70, 340, GOLD, 0.75) + shining(at(0, -70, rays(210, LIGHT, 18, 0.6), lantern(), scale=1.35))
                + glow(0, -58, 80, CREAM, 0.8))
    return glow(0, -70, 170, GLOOM, 0.45) + at(0, -70, veiled("#7a68b8", NIGHT, 0.35, lantern(IRON, IRON)), scale=1.35)


def gate(width, height, stone, lamp=LIGHT):
    opening = arch(0, 0, width, height)
    bars = "".join(f"M{x * width / 7:.0f} {-height}v{height * 0.5:.0f}" for x in range(-3, 4))
    bars += "".join(f"M{-width} {-height * y:.0f}h{2 * width}" for y in (0.58, 0.72, 0.86))
    frame = arch(0, 0, width * 1.28, height + width * 0.14)
    joints = "".join(polyline([(0, width / 2 - height), polar(width, angle, 0, width / 2 - height)])
                     for angle in range(-90, 91, 20))
    return (form(frame, light(stone, 0.18), line(joints, INK, 2, 0.3))
            + shining(fill(opening, down(INK, dark(lamp, 0.5), lamp)), clip(opening, line(bars, INK, width / 26)),
                      line(opening, INK, 4))
            + glow(0, -10, width * 1.1, lamp, 0.5, width * 0.6))


def keep(style, burning=True):
    """About 800 wide and 650 tall, with the great lantern on top."""
    lamp = LIGHT if burning else GLOOM
    hall = (form(box(-190, -250, 380, 250), dark(style.stone, 0.1), masonry(-190, -250, 380, 250, 18))
            + form("M-204-250-160-316H160L204-250Z", style.roof,
                   line("M-204-266H204M-204-283H204M-204-300H204", INK, 2, 0.22))
            + "".join(window(x, -186, 18, lamp) for x in (-140, -102, 102, 140)))
    towers = ((-290, 62, 250), (285, 66, 280), (-190, 84, 350), (185, 84, 320))
    return (hall + "".join(at(x, 0, tower(w, h, style, lamp)) for x, w, h in towers) + _shaft(128, 490, style, lamp)
            + battlements(-80, 160, -490, style.stone) + wall(720, 120, style.stone)
            + mirrored(at(360, 0, tower(80, 170, style, lamp)),
                       at(112, 0, tower(62, 150, style._replace(shape="flat"), lamp)),
                       at(235, -108, banner(style.cloth), scale=0.55))
            + gate(84, 108, style.stone, lamp) + form(box(-70, 0, 140, 9) + box(-86, 9, 172, 9), style.stone, edge=2)
            + at(0, -516, great_lantern(burning)))


def gatehouse(style):
    """A keep's gate from close by, its great lantern still dark."""
    return (wall(440, 330, style.stone) + gate(210, 270, style.stone, GLOOM)
            + at(0, -356, great_lantern(False), scale=0.95)
            + mirrored(at(280, 0, tower(150, 350, style, GLOOM), at(0, -150, banner(style.cloth), scale=0.8)),
                       at(170, 8, brazier(), scale=0.8)))


def brazier(colour=FLAME):
    fire = at(0, -128, fill(FIRE, down(light(colour, 0.2), colour)),
              at(0, 22, fill(FIRE, light(colour, 0.7)), scale=0.6, flip=True), scale=0.68)
    return (glow(0, -120, 170, colour, 0.55) + form("M-26 0-12-16-9-74H9L12-16 26 0Z", IRON) + shining(fire)
            + form("M-42-100H42Q36-68 0-68T-42-100Z", BRONZE))


def hanging_lantern(drop=40, glass=LIGHT):
    """Hangs from the origin."""
    return (line(f"M0 0V{drop}", INK, 3) + glow(0, drop + 30, 130, glass, 0.6)
            + shining(at(0, drop + 28, lantern("#6a5470", glass), scale=0.52)))


def lamp_post(glass=LIGHT):
    return (glow(40, 0, 150, glass, 0.35, 34) + beam("M0-20V-230Q0-264 30-264T56-244M-10-200H10", "#4a4060", 6)
            + form("M-17 0-9-18V-56H9V-18L17 0Z", "#4a4060") + at(56, -244, hanging_lantern(6, glass)))


def _garland(start, end, sag, count, draw):
    def point(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + sag * 4 * t * (1 - t)

    return (line(polyline(point(i / 24) for i in range(25)), INK, 3)
            + "".join(at(*point((i + 0.5) / count), draw(i)) for i in range(count)))


def paper_lanterns(start, end, sag, count):
    def paper(i):
        colour = (GOLD, "#ff7a5a", LIGHT, PINK)[i % 4]
        return glow(0, 22, 66, colour, 0.55) + shining(inked(oval(0, 22, 15, 18), outward(CREAM, colour), 2,
                                                             dark(colour, 0.5)),
                                                       line(oval(0, 22, 7, 18), dark(colour), 1.5, 0.5),
                                                       line("M-5 4H5M-5 40H5", BARK, 4))

    return _garland(start, end, sag, count, paper)


def bunting(start, end, sag, count):
    return _garland(start, end, sag, count, lambda i: form("M-16 0H16L0 40Z", (RED, GOLD, BLUE, CREAM)[i % 4], edge=2))


def column(colour, height=420, broken=False):
    top = f"L-34 {-height}l22 16 16-26 30 34" if broken else f"V{-height}H34"
    capital = ("" if broken else form(f"M-36 {34 - height}-52 {8 - height}v-16H52v16L36 {34 - height}Z",
                                      light(colour, 0.1)))
    return (form(f"M-34 0{top}V0Z", colour, line("".join(f"M{x} 0V{-height}" for x in (-19, -6, 7, 20)), INK, 3, 0.18))
            + capital + form(box(-44, -36, 88, 16, 7), colour) + form(box(-52, -22, 104, 24), colour))


def arcade(count, top, foot, colour, opening=0.62):
    """A wall across the scene, pierced by arches."""
    step = WIDTH / count
    arches = "".join(arch(step * (i + 0.5), foot, step * opening, (foot - top) * 0.8) for i in range(count))
    holes = "".join(_pier(step * i, step, top, foot, opening) for i in range(count))
    return (fill(holes, down(dark(colour, 0.2), colour)) + clip(holes, masonry(0, top, WIDTH, foot - top, 24))
            + line(arches, dark(colour, 0.55), 17) + line(arches, light(colour, 0.15), 11))


def _pier(left, step, top, foot, opening):
    r, spring = step * opening / 2, foot - (foot - top) * 0.8 + step * opening / 2
    return (f"M{left} {top}h{step}V{foot}H{left + step / 2 + r}V{spring}a{r} {r} 0 0 0 {-2 * r} 0V{foot}H{left}Z")


def balustrade(y, colour, left=0, right=WIDTH):
    post = form("M-7 0Q-17-18-5-40L-8-54H8L5-40Q17-18 7 0Z", colour, edge=2)
    return ("".join(at(x, y - 8, post) for x in range(left + 20, right, 40))
            + "".join(inked(box(left - 4, top, right - left + 8, 14), down(light(colour, 0.15), dark(colour, 0.15)), 2,
                            dark(colour, 0.55))
                      for top in (y - 74, y - 12)))


def stairs(steps, colour):
    """A flight that climbs to the right, 40 along and 24 up for each step."""
    outline = "M0 0" + "v-24h40" * steps + f"h50v44Q{steps * 22} {-steps * 14} 90 30H0Z"
    return (form(outline, colour, masonry(0, -steps * 24, steps * 40 + 50, steps * 24 + 30, 24))
            + line("".join(f"M{i * 40} {-24 * i - 22}h40" for i in range(steps)), light(colour, 0.4), 4))


def statue(colour):
    figure = (mirrored(form("M16-200Q50-300 120-310Q116-270 96-256L108-250Q96-216 72-212L78-202Q54-176 20-170Z",
                            colour))
              + form("M-44-50Q-24-130-32-200Q0-224 32-200Q24-130 44-50Z", colour,
                     line("M-14-130-20-50M14-130 20-50", INK, 3, 0.2))
              + form("M0-274Q34-250 26-208Q0-196-26-208Q-34-250 0-274Z", colour) + shade(oval(0, -228, 14, 17), 0.55))
    return (figure + form(box(-56, -52, 112, 52), colour) + form(box(-66, -16, 132, 18), colour)
            + beam("M-30-190-22-160H22L30-190", colour, 12) + at(0, -166, hanging_lantern(4)))
