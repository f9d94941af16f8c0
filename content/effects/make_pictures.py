"""The pictures that effects are made of. Light is drawn white, to be tinted; things have their colours and an outline."""

import math

INK = "#221838"


def svg(width, height, *body, view=None):
    """The origin is in the middle, unless a view box is given."""
    view = view or f"{-width / 2} {-height / 2} {width} {height}"
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">'
        f'{"".join(body)}</svg>'
    )


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)


def radial(name, *stops):
    return f'<radialGradient id="{name}">{_stops(stops)}</radialGradient>'


def linear(name, *stops, down=False):
    return f'<linearGradient id="{name}" x2="{int(not down)}" y2="{int(down)}">{_stops(stops)}</linearGradient>'


def white(*stops):
    return [(at, "#fff", alpha) for at, alpha in stops]


def blurred(amount, body):
    return (
        f'<filter id="b{amount}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur '
        f'stdDeviation="{amount}"/></filter><g filter="url(#b{amount})">{body}</g>'
    )


def path(data, fill="#fff", outline=0, ink=INK, extra=""):
    return (
        f'<path d="{data}" fill="{fill}" stroke="{ink}" stroke-width="{outline}" stroke-linejoin="round" '
        f'stroke-linecap="round" {extra}/>'
    )


def line(data, color, width, extra=""):
    return path(data, "none", width, color, extra)


def disc(x, y, r, fill="#fff", outline=0, ink=INK):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{ink}" stroke-width="{outline}"/>'


def oval(x, y, rx, ry, fill):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"/>'


def rect(x, y, w, h, fill, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"/>'


def around(count, body):
    return "".join(f'<g transform="rotate({360 * i / count})">{body}</g>' for i in range(count))


def spikes(radii):
    turn = 2 * math.pi / len(radii)
    return (
        "M" + " ".join(f"{r * math.sin(i * turn):.1f} {-r * math.cos(i * turn):.1f}" for i, r in enumerate(radii)) + "Z"
    )


def glowing(body, amount=5):
    return blurred(amount, body) + body


def lights():
    yield "glow", svg(96, 96, radial("g", *white((0, 1), (0.3, 0.55), (0.65, 0.14), (1, 0))), disc(0, 0, 48, "url(#g)"))
    yield "dot", svg(32, 32, radial("g", *white((0.35, 1), (0.55, 0.35), (1, 0))), disc(0, 0, 16, "url(#g)"))
    yield "sparkle", svg(80, 80, glowing(path("M0-36Q4-4 36 0Q4 4 0 36Q-4 4-36 0Q-4-4 0-36"), 3))
    yield "burst", svg(192, 192, path(spikes([92, 26, 58, 24, 84, 28, 52, 22, 90, 27, 62, 25, 76, 24, 55, 28])))
    yield "ring", svg(
        192, 192, radial("g", *white((0.62, 0), (0.88, 0.4), (0.92, 1), (0.96, 1), (1, 0))), disc(0, 0, 96, "url(#g)")
    )
    yield "streak", svg(128, 16, linear("g", *white((0, 0), (0.7, 1))), path("M-64 0L44-7L64 0L44 7Z", "url(#g)"))
    yield "cut", svg(256, 32, glowing(path("M-124 0Q0-17 124 0Q0 17-124 0"), 2))
    yield "slash", svg(
        256,
        256,
        linear("g", *white((0, 0), (0.55, 1))),
        path("M-70-118C150-128 190 100-40 120C100 70 100-80-70-118Z", "url(#g)"),
        line("M-50-84C50-56 66 30 10 78", "#fff", 4, 'opacity=".6"'),
    )
    yield "pillar", svg(
        96,
        256,
        linear("g", *white((0, 0), (0.75, 0.85), (1, 1)), down=True),
        blurred(8, path("M-28-120H28V104Q0 116-28 104Z", "url(#g)")),
    )
    yield "rays", svg(
        384,
        384,
        '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="190">',
        _stops(white((0, 1), (0.4, 0.5), (1, 0))),
        "</radialGradient>",
        around(12, path("M0 0L-22-190H22Z", "url(#g)")),
    )
    marks = line("M-8-109L0-95L8-109M22-106L20-94M30-103L38-93", "#fff", 3)
    yield "rune", svg(
        256,
        256,
        glowing(
            disc(0, 0, 117, "none", 5, "#fff")
            + disc(0, 0, 86, "none", 3, "#fff")
            + around(10, marks)
            + line(spikes([86] * 4), "#fff", 3)
            + line(spikes([86] * 4), "#fff", 3, 'transform="rotate(45)"')
            + disc(0, 0, 34, "none", 3, "#fff"),
            3,
        ),
    )
    zigzag = "M6-250L-22-170L18-140L-26-50L20-24L-14 70L22 100L-10 180L0 246"
    yield "bolt", svg(
        128,
        512,
        blurred(9, line(zigzag, "#fff", 20)),
        line(zigzag, "#fff", 10),
        line("M18-140L46-100L36-60M-14 70L-44 110L-36 150", "#fff", 4),
    )
    yield "bubble", svg(
        192,
        192,
        radial("g", *white((0.5, 0.04), (0.86, 0.3), (0.95, 0.9), (1, 0))),
        disc(0, 0, 96, "url(#g)"),
        line("M-66-30Q-56-58-28-68", "#fff", 8, 'opacity=".8"'),
    )
    yield "hexagon", svg(
        128, 128, path(spikes([58] * 6), "#ffffff48", 6, "#fff"), line("M-24 4L6-28M-12 22L26-18", "#fff", 5)
    )
    yield "swirl", svg(
        256,
        96,
        linear("g", *white((0, 0.1), (0.6, 1))),
        path("M-60-34C-170-10-120 44 10 42C140 38 160-20 60-38C120-14 96 18 4 22C-90 22-130-8-60-34", "url(#g)"),
    )
    yield "snow", svg(64, 64, around(6, line("M0 0V-28M-8-23L0-15L8-23", "#fff", 4)))
    yield "crosshair", svg(
        128, 128, disc(0, 0, 42, "none", 7, "#fff"), around(4, line("M0-58V-26", "#fff", 8)), disc(0, 0, 7)
    )
    puffs = [(-24, 10, 30), (22, 14, 30), (-6, -18, 34), (28, -14, 22), (0, 28, 26)]
    yield "smoke", svg(
        128, 128, *(disc(x, y, r, "#c4c4d0") for x, y, r in puffs), *(disc(x - 2, y - 5, r - 5) for x, y, r in puffs)
    )
    yield "confetti", svg(24, 16, rect(-11, -7, 22, 14, "#fff", 3))


def flame(outer, middle, core):
    body = "M4-76C10-40 46-24 46 22C46 52 24 70 0 70C-28 70-46 50-46 22C-46 0-34-12-30-32C-22-22-18-18-16-12C-18-40-8-58 4-76Z"
    return svg(
        100,
        156,
        path(body, outer),
        path(body, middle, extra='transform="translate(0 20) scale(.7)"'),
        path(body, core, extra='transform="translate(0 38) scale(.38)"'),
    )


def badges():
    """White things with an outline, which take a tint well."""
    yield "star", svg(96, 96, path(spikes([42, 21] * 5), outline=5))
    yield "plus", svg(64, 64, path("M-9-26H9V-9H26V9H9V26H-9V9H-26V-9H-9Z", outline=4))
    yield "chevron", svg(80, 64, path("M0-26L34 6V26L0-4L-34 26V6Z", outline=4))
    yield "note", svg(80, 96, path("M-14-28L32-42V20A14 12 0 1 1 23 8V-20L-5-12V30A14 12 0 1 1-14 18Z", outline=4))
    yield "heart", svg(96, 96, path("M0 38C-70-10-26-62 0-22C26-62 70-10 0 38Z", outline=5))
    yield "drop", svg(48, 64, path("M0-28C10-8 19 0 19 10A19 18 0 0 1-19 10C-19 0-10-8 0-28Z", outline=3))
    yield "anger", svg(96, 96, *(around(4, line("M10-38Q12-12 38-10", c, w)) for c, w in ((INK, 18), ("#fff", 10))))
    yield "leaf", svg(72, 48, path("M-32 4Q-6-34 32-4Q6 32-32 4Z", outline=3), line("M-26 4Q0-4 20-3", "#0005", 3))
    yield "skull", svg(
        96,
        96,
        path("M-36-6C-36-52 36-52 36-6Q36 12 22 18V38H-22V18Q-36 12-36-6Z", outline=5),
        disc(-15, -3, 10, INK),
        disc(15, -3, 10, INK),
        line("M-8 26V38M8 26V38M0 12V15", INK, 5),
    )
    yield "sword", svg(
        80,
        160,
        path("M0-74L15-52V30H-15V-52Z", outline=5),
        path("M0-66L11-50V28H0Z", "#0002"),
        path("M-32 28H32V42H7V62A10 10 0 1 1-7 62V42H-32Z", "#d8d8d8", 5),
    )
    yield "shield", svg(
        128,
        144,
        path("M0-64Q28-48 56-50C60 10 40 46 0 66C-40 46-60 10-56-50Q-28-48 0-64Z", outline=6),
        path("M0-46Q20-36 40-35C40 6 28 32 0 48Z", "#0003"),
    )
    yield "wing", svg(
        144, 112, path("M-64 46C-60-20 0-28 66-48Q62-18 34-8L50-6Q36 18 8 18L20 24Q0 42-24 36Q-40 50-64 46Z", outline=5)
    )
    yield "bell", svg(
        96,
        96,
        disc(0, 32, 9, "#ddd", 4),
        path("M0-42Q7-42 7-34C34-26 20 10 38 28H-38C-20 10-34-26-7-34Q-7-42 0-42Z", outline=5),
    )


def things():
    yield "flame", flame("#f0451c", "#ffa02a", "#fff3b0")
    yield "flame_blue", flame("#2a7cf0", "#5fe0ff", "#f0ffff")
    yield "arrow", svg(
        176,
        40,
        path("M-76-3H52V3H-76Z", "#c89058", 3),
        path("M48-13L84 0L48 13L54 0Z", "#eef4ff", 3),
        path("M-84-15H-60L-44 0L-60 15H-84L-72 0Z", "#fff0d0", 3),
    )
    yield "shard", svg(
        144, 56, path("M-68 0L-30-22L68 0L-30 22Z", "#7fd4ff", 4, "#1d3f7a"), path("M-62 0L-29-18L58 0Z", "#e8fbff")
    )
    yield "rock", svg(
        96,
        96,
        path("M-40-8L-18-36L22-32L42 0L26 34L-24 36Z", "#8a7468", 5),
        path("M-35-8L-16-31L20-28L10-2Z", "#bba493"),
    )
    yield "spire", svg(
        128,
        192,
        path("M-58 92L-40 10L-24 22L4-90L34-6L44-14L58 92Z", "#7a6258", 5),
        path("M-52 90L-38 18L-22 30L3-76L0 20L-14 90Z", "#b59a84"),
    )
    yield "ball", svg(64, 64, disc(0, 0, 27, "#454a66", 5), disc(-8, -9, 8, "#aab2d8"))
    yield "flask", svg(
        80,
        96,
        path("M-10-34H10V-14A29 29 0 1 1-10-14Z", "#dff8f4", 5),
        path("M-24 8H24A24.5 24.5 0 1 1-24 8Z", "#7be04a"),
        path("M-12-44H12V-32H-12Z", "#c89058", 4),
        disc(-8, 22, 4),
    )
    yield "bat", svg(
        144,
        80,
        path(
            "M0-12L9-28L13-10Q40-38 68-14Q52-8 52 10Q36 2 28 20Q14 12 0 32Q-14 12-28 20Q-36 2-52 10"
            "Q-52-8-68-14Q-40-38-13-10L-9-28Z",
            "#1c0c2c",
            3,
            "#ff7ac0",
        ),
        disc(-6, 0, 3.5, "#ffe070"),
        disc(6, 0, 3.5, "#ffe070"),
    )
    yield "wave", svg(
        320,
        320,
        linear("g", (0, "#59dcec", 1), (0.7, "#2070c8", 0.95), (1, "#1a4a9c", 0), down=True),
        path(
            "M-156 158C-90 110-100-130 50-140C130-142 160-80 140-40C110-76 50-60 52 10C54 90 100 140 150 158Z",
            "url(#g)",
        ),
        path(
            "M-52-70C-30-150 90-176 140-108Q166-66 140-30Q134-62 118-56Q114-86 90-76Q80-106 54-92Q36-120 12-98Q-20-108-52-70Z",
            "#f0ffff",
        ),
        line("M-70 90Q-44 20-30-34M-14 110Q-14 20 10-40", "#b8f4ff", 6, 'opacity=".6"'),
    )
    wolf = (
        "M-186-34Q-140-52-104-26C-60-52 10-44 52-58L62-98L84-68L100-94L110-58Q130-50 138-36L178-24L170-8L136-6L158 8"
        "L146 16Q116 10 100 16L124 40L166 50L162 64L112 60L66 34Q10 40-44 22L-88 54L-140 76L-148 62L-108 36L-106 0Q-160 4-186-34Z"
    )
    yield "wolf", svg(
        400,
        220,
        linear("g", (0, "#4aa0ff", 0.35), (0.5, "#9fdcff", 1), (1, "#f0fcff", 1)),
        blurred(6, line(wolf, "#58b8ff", 10)),
        path(wolf, "url(#g)", 4, "#2a5cb0"),
        path("M108-42L128-33L110-30Z", "#1c2c70"),
        disc(174, -21, 6, "#1c2c70"),
        line("M62-40L44-22L62-16L50 4L72 4", "#4a90e0", 4),
    )
    yield "ship", ship()


def ship():
    """The guns' mouths are at (-90, 176), (30, 176) and (150, 176)."""
    gores = "".join(line(f"M-300-130Q0 {bulge} 310-130", "#8e2438", 5) for bulge in (-290, -130, 30))
    ropes = "".join(
        line(f"M{top} -50L{foot} 110", "#e8cf9a", 4)
        for top, foot in ((-220, -230), (-110, -150), (-110, -40), (110, 60), (110, 170), (220, 240))
    )
    guns = "".join(
        disc(x, 172, 25, "#ffc850", 5)
        + line(f"M{x} 172l24 9", INK, 32)
        + line(f"M{x} 172l24 9", "#5a6088", 21)
        + oval(x + 28, 182, 7, 10, INK)
        for x in (-118, 2, 122)
    )
    lanterns = "".join(
        disc(x, y, 46, "url(#l)") + path(f"M{x - 11} {y - 15}h22v30h-22Z", "#ffe9a0", 4)
        for x, y in ((-318, 70), (340, 104))
    )
    return svg(
        800,
        540,
        linear("s", (0, "#f0606a", 1), (1, "#a82440", 1), down=True),
        linear("h", (0, "#b8763c", 1), (1, "#5e3424", 1), down=True),
        radial("l", (0, "#ffd070", 0.9), (1, "#ffd070", 0)),
        ropes,
        path("M-250-150L-370-236L-340-130L-370-24L-250-110Z", "#ffc850", 7),
        path("M-320-130C-270-290 300-290 330-130C300 30-270 30-320-130Z", "url(#s)", 8),
        gores,
        line("M-170-206Q-20-246 150-216", "#ffffff70", 12),
        disc(10, -130, 54, "#fff0d0", 6),
        path(spikes([42, 19] * 5), "#ffb030", 4, extra='transform="translate(10 -128)"'),
        line("M250 120L372 72", INK, 18),
        line("M250 120L372 72", "#c89058", 8),
        path(
            "M-296 56H-180L-164 116H210L236 96H300C280 200 200 250 110 250H-190C-260 240-290 160-296 56Z", "url(#h)", 8
        ),
        line("M-284 92H-184M-274 134H280", "#ffc850", 9),
        line("M-246 210H216", "#40221c", 4),
        disc(-232, 170, 14, "#ffe9a0", 5),
        guns,
        lanterns,
    )


def screen():
    yield "shadow", svg(192, 56, radial("g", (0.55, "#0a0620", 0.5), (1, "#0a0620", 0)), oval(0, 0, 96, 28, "url(#g)"))
    yield "vignette", svg(
        60,
        270,
        linear("g", (0, "#080418", 0.5), (0.45, "#080418", 0.16), (1, "#080418", 0)),
        rect(-30, -135, 60, 270, "url(#g)"),
    )
    yield "darkness", svg(
        480,
        270,
        radial("g", (0, "#38306a", 1), (1, "#38306a", 0)),
        rect(-240, -135, 480, 270, "#0a081c"),
        oval(0, 50, 300, 64, "url(#g)"),
    )
    streaks = "".join(
        oval(x + turn, y, 50 + i * 37 % 90, 1.2 + i % 3, "#ffffff70")
        for turn in (-640, 0, 640)
        for i, (x, y) in enumerate((i * 271 % 640 - 320, i * 53 % 190 - 110) for i in range(26))
    )
    yield "mood", svg(
        640,
        280,
        linear("g", *white((0, 0.05), (0.55, 0.5), (1, 0)), down=True),
        rect(-320, -140, 640, 280, "url(#g)"),
        streaks,
    )
    for name, top, bottom in (
        ("ally", "#b6ff8a", "#35b84a"),
        ("enemy", "#ff9a8a", "#e0304a"),
        ("points", "#a8f0ff", "#2f9cf0"),
    ):
        yield f"bar_{name}", svg(
            120, 14, linear("g", (0, top, 1), (0.7, bottom, 1), down=True), rect(-60, -7, 120, 14, "url(#g)", 4)
        )
    yield "bar_track", svg(24, 16, rect(-12, -8, 24, 16, "#6a68a0", 7), rect(-11, -7, 22, 14, "#120e28", 6)).replace(
        "<svg", '<svg data-slice="8 7 8 7"'
    )


def products():
    for family in (lights, badges, things, screen):
        for name, picture in family():
            yield f"Fx/{name}.svg", picture
