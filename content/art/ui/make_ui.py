"""Panels, buttons, frames and bars: the parts that layouts stretch and stack."""

import math

INK = "#1c1430"
GOLD = ("#ffeaa8", "#e8b04a", "#b87a26")
BUTTONS = {
    "gold": ("#ffeaa6", "#ffbe3c", "#e8861c", "#8a4512"),
    "teal": ("#9af0e4", "#46bcc4", "#2488ac", "#14506e"),
    "red": ("#ffb0a4", "#ee5c62", "#be3450", "#6c1c38"),
    "navy": ("#7080c0", "#45528f", "#323c74", "#1c2248"),
}
# Deep enough for cream numbers to be read on them.
BARS = {
    "teal": ("#34c4c8", "#14708f"), "gold": ("#f8b030", "#b85c0c"), "green": ("#68d04c", "#1c8434"),
    "red": ("#f45858", "#a81830"), "violet": ("#b06cf4", "#6428b4"),
}
# A portrait's ground and edge for each gear tier, from the first rank of that tier on.
RANK_TIERS = {
    0: (("#8894b4", "#46506e"), ("#d8dff0", "#8892ac")),
    1: (("#86dc9c", "#2a7c5c"), ("#f4c494", "#a8643c")),
    3: (("#7cd0f4", "#2c5cb4"), ("#ffffff", "#9cb0d4")),
    6: (("#cc94f8", "#5c30a8"), GOLD),
    10: (("#ffd878", "#e0562c"), ("#fffbe0", "#ffc84c", "#f08c28")),
}
RANKS = 15


def svg(w, h, body, slices=None):
    borders = f' data-slice="{" ".join(map(str, slices))}"' if slices else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"{borders}>{body}</svg>'


def stops(colors):
    """A colour may carry its opacity after a slash."""
    parts = [(color + "/1").split("/") for color in colors]
    return "".join(f'<stop offset="{i / (len(parts) - 1):.3f}" stop-color="{part[0]}" stop-opacity="{part[1]}"/>'
                   for i, part in enumerate(parts))


def down(name, *colors):
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops(colors)}</linearGradient>'


def across(name, *colors, y2=0):
    return f'<linearGradient id="{name}" y2="{y2}">{stops(colors)}</linearGradient>'


def outward(name, *colors):
    return f'<radialGradient id="{name}">{stops(colors)}</radialGradient>'


def rect(x, y, w, h, radius, fill="none", stroke="none", width=0, opacity=1):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" opacity="{opacity}"/>')


def inset(w, h, by, radius, *look, **more):
    return rect(by, by, w - 2 * by, h - 2 * by, max(radius - by, 2), *look, **more)


def path(d, fill="none", stroke="none", width=0, more=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round" {more}/>')


def circle(x, y, r, fill="none", stroke="none", width=0):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def mirrored(body, w, h=None):
    both = body + f'<g transform="translate({w}) scale(-1 1)">{body}</g>'
    return both + f'<g transform="translate(0 {h}) scale(1 -1)">{both}</g>' if h else both


def plate(w, h, radius, fill, edge, edge_width=3, rim=INK):
    """A rounded surface with a coloured edge inside a dark rim."""
    body = down("f", *fill) + down("e", *edge) + inset(w, h, 1, radius, "none", rim, 2)
    body += inset(w, h, 2 + edge_width / 2, radius, "url(#f)", "url(#e)", edge_width)
    return body


def surface(w, h, radius, fill, edge, edge_width=3, extra=""):
    return svg(w, h, plate(w, h, radius, fill, edge, edge_width) + extra, [radius + 2] * 4)


def panel():
    corner = path("M17 50V34Q17 17 34 17H50", "none", "#e8b04a", 2.5) + path("M29 22l7 7-7 7-7-7z", "#ffd070")
    body = plate(160, 288, 32, ("#343f7c", "#262e60", "#1b2048"), GOLD, 5)
    body += inset(160, 288, 12, 32, "none", "#8c9ce0", 1.5, 0.22) + f'<g opacity=".7">{mirrored(corner, 160, 288)}</g>'
    return svg(160, 288, body, [56] * 4)


def button(light, middle, dark, lip):
    body = down("f", light, middle, dark) + down("g", "#fff/.55", "#fff/.12")
    body += rect(2, 6, 124, 88, 24, lip, INK, 4) + rect(2, 2, 124, 83, 24, "url(#f)", INK, 4)
    body += rect(11, 9, 106, 28, 14, "url(#g)") + rect(5.5, 5.5, 117, 76, 20, "none", light, 2, 0.5)
    return svg(128, 96, body, (32, 40, 32, 36))


def banner():
    tail = path("M62 26H6l22 34L6 94h62z", "#3c2470", INK, 4) + path("M44 82l24 12V80z", INK)
    body = down("f", "#7a4cc4", "#54309a", "#40247c") + down("e", *GOLD) + mirrored(tail, 256)
    body += rect(42, 3, 172, 82, 16, "url(#f)", INK, 5) + rect(46, 7, 164, 74, 12, "none", "url(#e)", 4)
    body += rect(54, 13, 148, 24, 8, "#fff", opacity=0.1) + mirrored(path("M72 34l8 10-8 10-8-10z", "#ffd070", INK, 2), 256)
    return svg(256, 104, body, (96, 44, 96, 52))


def star(light, dark):
    points = [(32 + math.sin(i * math.pi / 5) * (14 if i % 2 else 28),
               34 - math.cos(i * math.pi / 5) * (14 if i % 2 else 28)) for i in range(10)]
    outline = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"
    body = down("f", light, dark) + path(outline, INK, INK, 7) + path(outline, "url(#f)")
    body += path("M32 12l-6 13-13 2 19 6z", "#fff", more='opacity=".45"')
    return svg(128, 128, f'<g transform="scale(2)">{body}</g>')


def rays():
    wedges = "".join(path("M192 192L170 0h44z", "url(#r)", more=f'transform="rotate({i * 30} 192 192)"') for i in range(12))
    fade = ('<radialGradient id="r" gradientUnits="userSpaceOnUse" cx="192" cy="192" r="190">'
            f'{stops(("#fff/.9", "#fff/.4", "#fff/0"))}</radialGradient>')
    return svg(384, 384, fade + wedges)


def rank_ground(rank):
    first = max(start for start in RANK_TIERS if start <= rank)
    ground, edge = RANK_TIERS[first]
    body = plate(176, 176, 26, ground, edge, 7) + outward("l", "#fff/.4", "#fff/0") + circle(88, 76, 76, "url(#l)")
    return svg(176, 176, body)


def rank_frame(rank):
    """Lies over the face; a stud for each rank within the tier."""
    first = max(start for start in RANK_TIERS if start <= rank)
    body = plate(176, 176, 26, ("#000/0", "#000/0", "#000/0", INK + "/.55"), RANK_TIERS[first][1], 7)
    body += inset(176, 176, 9.5, 26, "none", INK, 1.5, 0.7)
    for stud in range(rank - first):
        body += path(f"M168 {46 + stud * 20}l7 9-7 9-7-9z", "#fff6e0", INK, 2.5)
    return svg(176, 176, body)


def shapes():
    yield "panel", panel()
    yield "banner", banner()
    yield "card", surface(96, 128, 20, ("#414e92", "#2e3872"), ("#7484cc", "#454f90"), 2)
    yield "card_bright", surface(96, 128, 20, ("#6a52a8", "#40347c"), GOLD)
    yield "well", svg(64, 64, inset(64, 64, 1, 20, "#0e1130", "#5864a8", 2, 0.72), [22] * 4)
    yield "veil", svg(64, 64, inset(64, 64, 0, 20, "#0a0820", opacity=0.72), [22] * 4)
    yield "round", svg(64, 64, inset(64, 64, 0, 20, "#fff"), [22] * 4)
    yield "pill", surface(96, 68, 31, ("#28305e", "#171b3e"), GOLD, 2.5)
    yield "field", surface(64, 64, 18, ("#0c0f2a", "#161b40"), ("#5864a8", "#8c9ce0"), 2)
    yield "button_square", surface(88, 88, 22, ("#414e92", "#232a58"), GOLD)
    yield "tab_off", surface(88, 88, 20, ("#2c3468", "#20264e"), ("#5864a8", "#3c4680"), 2)
    yield "tab_on", surface(88, 88, 20, ("#5ccccc", "#2a8cb0", "#226c9c"), ("#e8fffa", "#7fe8e0"))
    yield "selected", svg(96, 96, inset(96, 96, 6, 30, "none", "#ffd070", 12, 0.35)
                          + inset(96, 96, 6, 30, "none", "#fff0b8", 5), [34] * 4)
    yield "item_frame", surface(140, 140, 22, ("#505ea8", "#2a3268"), ("#c8d2f8", "#6c78b8"), 3,
                                outward("l", "#bcd0ff/.35", "#bcd0ff/0") + circle(70, 66, 58, "url(#l)"))
    yield "bar_track", svg(48, 34, inset(48, 34, 1, 17, "#0c0e24", "#4c5694", 2), (17, 16, 17, 16))
    for name, colors in BARS.items():
        body = down("f", *colors) + inset(40, 26, 0, 13, "url(#f)") + rect(8, 2, 24, 4, 2, "#fff", opacity=0.4)
        yield f"bar_{name}", svg(40, 26, body, (13, 12, 13, 12))
    for name, colors in BUTTONS.items():
        yield f"button_{name}", button(*colors)
    for rank in range(RANKS):
        yield f"rank_{rank}", rank_ground(rank)
        yield f"rank_frame_{rank}", rank_frame(rank)


def marks():
    yield "star", star("#fff2a8", "#f59a1c")
    yield "star_empty", star("#566094", "#333b68")
    yield "rays", rays()
    yield "glow", svg(256, 256, outward("g", "#fff", "#fff/.45", "#fff/.13", "#fff/0") + circle(128, 128, 128, "url(#g)"))
    yield "disc", svg(128, 128, circle(64, 64, 63, "#fff"))
    yield "sparkle", svg(64, 64, path("M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2z", "#fff"))
    yield "top_shade", svg(16, 128, down("f", "#0a0820/.8", "#0a0820/.5", "#0a0820/0") + rect(0, 0, 16, 128, 0, "url(#f)"))
    yield "divider", svg(512, 12, across("f", "#e8b04a/0", "#e8b04a", "#e8b04a/0") + rect(0, 5, 512, 2, 0, "url(#f)")
                         + path("M256 1l6 5-6 5-6-5z", "#ffd070"))
    yield "holographic", svg(176, 176, across("f", "#ff9cf0/0", "#ff9cf0/.7", "#9cf8ff/0", "#fff/.9", "#9cf8ff/.5",
                                              "#fff29c/0", "#fff29c/.7", y2=1) + inset(176, 176, 9, 26, "url(#f)"))
    yield "red_dot", svg(48, 48, down("f", "#ff8890", "#f03450") + circle(24, 24, 22, INK)
                         + circle(24, 24, 18, "url(#f)", "#fff6e0", 4))
    yield "knob", svg(64, 64, down("f", *BUTTONS["gold"][:3]) + circle(32, 32, 28, "url(#f)", INK, 4)
                      + circle(32, 32, 13, "#fff6e0", "#b87a26", 3))
    yield "checkbox", svg(64, 64, plate(64, 64, 16, ("#0c0f2a", "#20264e"), GOLD))
    yield "tick", svg(64, 64, "".join(path("M13 34l13 14 26-33", "none", *pen) for pen in ((INK, 17), ("#8cf08a", 9))))
    yield "chevron", svg(32, 32, path("M5 9h22L16 25z", "#ffd070", INK, 3))
    cross = "".join(path("M32 32l28 28M60 32L32 60", "none", *pen) for pen in ((INK, 16), ("#fff6e0", 9)))
    yield "close", svg(92, 92, down("f", *BUTTONS["red"][:3]) + down("e", *GOLD) + circle(46, 46, 42, INK)
                       + circle(46, 46, 37, "url(#f)", "url(#e)", 5) + cross)
    dots = "".join(f'<g opacity="{0.15 + i * 0.085:.2f}" transform="rotate({i * 36} 80 80)">'
                   f'{circle(80, 14, 5 + i * 0.6, "#ffd070", INK, 2)}</g>' for i in range(10))
    yield "spinner", svg(160, 160, dots)


def products():
    for name, picture in (*shapes(), *marks()):
        yield f"UI/{name}.svg", picture
