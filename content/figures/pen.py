"""Outlined, cel-shaded SVG shapes. Drawings are strings, with y down and the light coming from the upper right."""

import colorsys
import math
import zlib

INK = "#26172f"
GOLD, STEEL, IRON, WOOD, LEATHER = "#ffc548", "#d5dff2", "#6d7592", "#a8703e", "#7d4c34"
WHITE, CREAM, RED, FLAME = "#fbf8ff", "#fff0d0", "#d93a4a", "#ff8a2a"


def mix(colour, other, share):
    channels = [(int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def light(colour, share=0.35):
    return mix(colour, "#fffbe8", share)


def dark(colour, share=0.3):
    return mix(colour, "#2a1650", share)


def vivid(colour):
    """Lighter without going grey."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)))
    channels = colorsys.hls_to_rgb(hue, min(1, lightness + 0.17), min(1, saturation * 1.15))
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def name_of(*content):
    return f"i{zlib.crc32(repr(content).encode()):x}"


# Outlines: these give path data.


def points(text):
    return [tuple(map(float, pair.split(","))) for pair in text.split()] if isinstance(text, str) else text


def poly(corners):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points(corners)) + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, r=4):
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}q{r} 0 {r} {r}v{h}q0 {r} {-r} {r}h{-w}q{-r} 0 {-r} {-r}v{-h}q0 {-r} {r} {-r}Z"


def ring(x, y, rx, ry, count, turn=0):
    angles = [math.radians(turn) + math.tau * i / count for i in range(count)]
    return [(x + rx * math.sin(a), y - ry * math.cos(a)) for a in angles]


def star(x, y, r, count=5, waist=0.48):
    outer, inner = ring(x, y, r, r, count), ring(x, y, r * waist, r * waist, count, 180 / count)
    return poly([p for pair in zip(outer, inner) for p in pair])


def puffy(corners, bulge=0.35):
    """Arcs between clockwise corners: a cloud, or with a negative bulge a thorny shape."""
    corners = points(corners)
    path = f"M{corners[0][0]:.1f} {corners[0][1]:.1f}"
    for (x, y), (u, v) in zip(corners, corners[1:] + corners[:1]):
        path += f"Q{(x + u) / 2 + (v - y) * bulge:.1f} {(y + v) / 2 - (u - x) * bulge:.1f} {u:.1f} {v:.1f}"
    return path + "Z"


def locks(zigzag):
    """Continues a path through alternating tips and notches, as hanging locks of hair or fur."""
    zigzag = points(zigzag)
    path = f"L{zigzag[0][0]} {zigzag[0][1]}"
    for a, b in zip(zigzag, zigzag[1:]):
        notch, tip = (a, b) if a[1] < b[1] else (b, a)
        path += (
            f"Q{notch[0] + (tip[0] - notch[0]) * 0.15:.1f} {notch[1] + (tip[1] - notch[1]) * 0.65:.1f} {b[0]} {b[1]}"
        )
    return path


def spline(knots, steps=8):
    padded = [knots[0], *knots, knots[-1]]
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / steps for i in range(steps)):
            yield tuple(
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*quad)
            )
    yield knots[-1]


def taper(knots):
    """A smooth, round-ended band through "x,y,radius" knots: horns, tails, ribbons, branches."""
    spine = list(spline(points(knots)))
    left, right = [], []
    for i, (x, y, r) in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(angle) * max(r, 0.3), -math.cos(angle) * max(r, 0.3)
        left.append(f"{x + dx:.1f} {y + dy:.1f}")
        right.append(f"{x - dx:.1f} {y - dy:.1f}")
    return f"M{'L'.join(left)}A.2 .2 0 0 1 {'L'.join(reversed(right))}A.2 .2 0 0 1 {left[0]}Z"


# Paint: these give SVG elements.


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour=INK, width=3, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def inked(path, colour):
    """The pen's width travels as the font size, which groups can scale and strokes can refer to."""
    return f'<path d="{path}" fill="{colour}" stroke="{INK}" stroke-width="1em"/>'


def within(path, *drawings):
    name = name_of(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(drawings)}</g>'


def fade(path, top, bottom):
    name = name_of(top, bottom)
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop offset=".2" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient><path d="{path}" fill="url(#{name})"/>'
    )


def _rim(path, dx, dy, colour, opacity):
    return (
        f'<path d="{path}M-999-999H999V999H-999Z" fill-rule="evenodd" fill="{colour}" fill-opacity="{opacity}" '
        f'transform="translate({dx:.1f} {dy:.1f})"/>'
    )


def cel(path, colour, *details, depth=7, to=None, shadow="#35186a"):
    """A solid with a shadow edge and a lit edge. Details are clipped to it; `to` is its colour at the bottom."""
    shading = _rim(path, depth * 0.8, -depth, shadow, 0.27) + _rim(path, -depth * 0.45, depth * 0.6, "#fffbe8", 0.33)
    return fade(path, colour, to or dark(colour, 0.1)) + within(path, *details, shading) + inked(path, "none")


def band(knots, colour, *details, **style):
    depth = min(9, max(r for _, _, r in points(knots)) * 0.55)
    return cel(taper(knots), colour, *details, depth=depth, **style)


def ball(x, y, r, colour):
    return cel(oval(x, y, r), colour, gleam(x + r * 0.3, y - r * 0.38, r * 0.26), depth=r * 0.32)


def gleam(x, y, rx, ry=None, opacity=0.9):
    return flat(oval(x, y, rx, ry), "#ffffff", opacity)


def glow(x, y, r, colour):
    name = name_of(colour)
    return (
        f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity=".6"/><stop offset="1" '
        f'stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        f'<path d="{oval(x, y, r)}" fill="url(#{name})"/>'
    )


def dots(places, r, colour):
    return "".join(flat(oval(x, y, r), colour) for x, y in points(places))


def at(x, y, *drawings, turn=0, size=1, flip=False):
    """Moves drawings; `turn` is clockwise. Enlarging them leaves their outlines as thick as they were."""
    scale = f"{-size if flip else size} {size}"
    pen = f' font-size="{100 / size:.0f}%"' if size > 1 else ""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})"{pen}>{"".join(drawings)}</g>'


def paired(x, *drawings, size=1):
    """Drawings with their mirror image about x behind them."""
    return at(x, 0, at(-x, 0, *drawings), flip=True, size=size) + "".join(drawings)


def contoured(drawing):
    """Draws twice, first with a fat pen, so that the silhouette is bolder than the lines inside it."""
    name = name_of(drawing)
    return f'<defs><g id="{name}">{drawing}</g></defs><use href="#{name}" font-size="9"/>' f'<use href="#{name}"/>'


def document(width, height, drawing):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" '
        f'stroke-linecap="round" font-size="3.2">{drawing}</svg>'
    )
