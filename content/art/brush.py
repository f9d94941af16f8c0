"""Drawing in SVG. Outlines are path data, painting turns them into fragments, and `picture` wraps fragments up."""

import colorsys
import hashlib
import math
import re
from functools import cache

INK, WHITE, CREAM, PAPER = "#241634", "#ffffff", "#fff3d6", "#f3dcab"
GOLD, BRONZE, STEEL, IRON, STONE = "#ffbe3d", "#d4874a", "#c3cfe8", "#7f88a3", "#a3a2c2"
WOOD, BARK, SKIN, FLAME, LIGHT = "#b0713c", "#6f4630", "#ffd9b8", "#ff8a2e", "#ffd98a"
RED, PINK, GREEN, TEAL, ICE = "#e2444f", "#ff86b8", "#5cc45a", "#3fd0cf", "#aee6ff"
BLUE, NAVY, VIOLET, NIGHT = "#4a8cf0", "#35418a", "#9a5ff0", "#3a2c5c"

_SHINE = "<!--*-->"
_definitions = {}


# Colours

def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02x}" for c in channels)


@cache
def mix(first, second, share):
    return _hex(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def _drift(colour, hue, lightness, amount, saturation):
    h, l, s = colorsys.rgb_to_hls(*_channels(colour))
    turn = max(-0.1, min(0.1, (hue - h + 0.5) % 1 - 0.5))
    return _hex(colorsys.hls_to_rgb((h + turn * amount) % 1, l + (lightness - l) * amount, s * saturation))


@cache
def light(colour, amount=0.3):
    """Lit surfaces lean to lantern yellow and shaded ones to violet, which keeps both from turning grey."""
    return _drift(colour, 0.14, 1, amount, 1)


@cache
def dark(colour, amount=0.3):
    return _drift(colour, 0.72, 0, amount, 1 - amount * 0.7)


# Outlines

def _points(points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polyline(points):
    return "M" + _points(points)


def polygon(points):
    return polyline(points) + "Z"


def oval(x, y, rx, ry=None):
    arc = f"a{rx:.1f} {ry or rx:.1f} 0 1 1"
    width = 2 * round(rx, 1)
    return f"M{x - rx:.1f} {y:.1f}{arc} {width} 0{arc} {-width} 0Z"


def box(x, y, width, height, radius=0):
    if not radius:
        return f"M{x:.1f} {y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}Z"
    r, w, h = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r:.1f} {y:.1f}h{w:.1f}{arc} {r} {r}v{h:.1f}{arc} {-r} {r}h{-w:.1f}{arc} {-r} {-r}"
            f"v{-h:.1f}{arc} {r} {-r}Z")


def arch(x, foot, width, height):
    r = width / 2
    return f"M{x - r:.1f} {foot:.1f}v{r - height:.1f}a{r:.1f} {r:.1f} 0 0 1 {width:.1f} 0V{foot:.1f}Z"


def polar(radius, degrees, x=0, y=0):
    """Degrees run clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, tips=5, waist=0.5):
    return polygon(polar(radius * (waist if i % 2 else 1), 180 * i / tips, x, y) for i in range(2 * tips))


def cog(radius, teeth=8):
    tooth = ((-0.3, 0.76), (-0.18, 1), (0.18, 1), (0.3, 0.76))
    return polygon(polar(radius * r, (i + part) * 360 / teeth) for i in range(teeth) for part, r in tooth)


# Paints

def _define(tag, attributes, content):
    name = "d" + hashlib.md5(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    _definitions[name] = tag, attributes, content
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour or (colour, opacity); they are spaced evenly."""
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):.3f}" stop-color="{colour}" stop-opacity="{alpha:.2f}"/>'
                   for i, (colour, alpha) in enumerate(pairs))


@cache
def down(*stops):
    return _define("linearGradient", 'x2="0" y2="1"', _stops(stops))


@cache
def across(*stops):
    return _define("linearGradient", "", _stops(stops))


@cache
def outward(*stops):
    return _define("radialGradient", "", _stops(stops))


# Painting

def fill(outline, paint, opacity=1):
    return f'<path d="{outline}" fill="{paint}"' + (f' fill-opacity="{opacity:.2f}"/>' if opacity < 1 else "/>")


def line(outline, colour=INK, width=4, opacity=1, dashes=None):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.1f}"'
            + (f' stroke-opacity="{opacity:.2f}"' if opacity < 1 else "")
            + (f' stroke-dasharray="{dashes}"/>' if dashes else "/>"))


def inked(outline, paint, edge=4, ink=INK):
    return f'<path d="{outline}" fill="{paint}" stroke="{ink}" stroke-width="{edge}"/>'


def clip(outline, *parts):
    window = _define("clipPath", "", f'<path d="{outline}"/>')
    return f'<g clip-path="{window}">{"".join(parts)}</g>'


def solid(outline, colour, *markings, edge=5):
    """An inked shape, bevelled as if lit from the top left. The markings are kept inside it."""
    bevel = (at(-2.5, -3.5, line(outline, dark(colour, 0.45), edge + 1, 0.5))
             + at(2, 2.5, line(outline, light(colour, 0.8), edge, 0.7)))
    return (fill(outline, down(light(colour, 0.3), colour, dark(colour, 0.2))) + clip(outline, bevel, *markings)
            + line(outline, INK, edge))


def rod(outline, colour, width=8, edge=4.5):
    """An inked, rounded stroke."""
    return (line(outline, INK, width + 2 * edge) + line(outline, dark(colour, 0.15), width)
            + at(-width * 0.08, -width * 0.14, line(outline, light(colour, 0.25), width * 0.58)))


def glow(x, y, radius, colour=LIGHT, strength=0.7, height=None):
    paint = outward(*((colour, share) for share in (1, 0.6, 0.28, 0.09, 0)))
    return shining(fill(oval(x, y, radius, height), paint, strength))


def sparkle(x, y, size, colour=WHITE):
    return at(x, y, fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour), scale=size / 10)


def rays(radius, colour, count=12, opacity=0.5):
    return fill(star(0, 0, radius, count, 0.25), outward(colour, (colour, 0.7), (colour, 0.2), (colour, 0)), opacity)


def at(x, y, *parts, scale=1, turn=0, flip=False, squash=1):
    size = f" scale({-scale if flip else scale:.3f} {scale * squash:.3f})" if (scale, flip, squash) != (1, 0, 1) else ""
    angle = f" rotate({turn:.1f})" if turn else ""
    return f'<g transform="translate({x:.1f} {y:.1f}){angle}{size}">{"".join(parts)}</g>'


def mirrored(*parts):
    return "".join(parts) + at(0, 0, *parts, flip=True)


def around(count, *parts):
    return "".join(at(0, 0, *parts, turn=360 * i / count) for i in range(count))


def faded(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def shining(*parts):
    """Marks a source of light, which `veiled` leaves as it is."""
    return _SHINE + "".join(parts).replace(_SHINE, "") + _SHINE


def veiled(ambient, haze, depth, *parts):
    """The parts as seen under a coloured light and through `depth` (0 to 1) of haze."""
    @cache
    def recolour(token):
        if token.startswith("#"):
            return mix(_hex(a * b for a, b in zip(_channels(token), _channels(ambient))), haze, depth)
        tag, attributes, content = _definitions[token[5:-1]]
        return _define(tag, attributes, repaint(content))

    def repaint(text):
        return re.sub(r"url\(#\w+\)|#[0-9a-f]{6}", lambda found: recolour(found[0]), text)

    runs = "".join(parts).split(_SHINE)
    return _SHINE.join(run if i % 2 else repaint(run) for i, run in enumerate(runs))


def _definition(name):
    tag, attributes, content = _definitions[name]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>'


def picture(width, height, *parts, view=None):
    """`view` is the rectangle of the drawing that is shown, by default one unit to a pixel from the origin."""
    body = "".join(parts)
    used = "".join(_definition(name) for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    window = " ".join(map(str, view or (0, 0, width, height)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{window}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{used}</defs>{body}</svg>')


def icon(*parts, size=128):
    """Icons are drawn around the origin, 64 units each way."""
    return picture(size, size, *parts, view=(-64, -64, 128, 128))
