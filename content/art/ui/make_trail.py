"""The medallions of the world map's floors, the tower's storeys, and the frames of rewards."""

import math

from make_ui import GOLD, INK, circle, down, inset, outward, path, plate, rect, svg

SILVER, BRONZE, IRON = ("#ffffff", "#c4d0e8", "#8494b8"), ("#f8cc9c", "#c88450", "#8c5030"), ("#b4bcdc", "#6c74a4")
# The face and the rim.
MEDALLIONS = {
    "open": (("#ffeaa6", "#ffbe3c", "#e07c18"), ("#fffbe0", "#ffd878")),
    "locked": (("#7480b4", "#485084"), IRON),
    "clear_1": (("#5c8cdc", "#2c4494"), BRONZE),
    "clear_2": (("#5cb4e4", "#2860ac"), SILVER),
    "clear_3": (("#6cdcd4", "#207c9c"), GOLD),
}
# The stone, its joints and the windows.
STOREYS = {
    "dark": (("#4a4478", "#38325e"), "#2a2448", ("#262048", "#1c1838")),
    "lit": (("#8478b8", "#645896"), "#483e78", ("#fff2b8", "#ffb03c")),
}
REWARD_FRAMES = {
    "item": (("#5a6cbc", "#2a3270"), ("#c4d0f4", "#7080b8")),
    "gold": (("#b0783c", "#5c3424"), GOLD),
    "gem": (("#9c5cdc", "#46247c"), ("#f4dcff", "#b080e8")),
}


def medallion(face, rim):
    lobes = [(80 + 58 * math.sin(i * math.pi / 6), 78 - 58 * math.cos(i * math.pi / 6)) for i in range(12)]
    body = down("f", *face) + down("g", "#fff/.45", "#fff/0")
    body += down("e", *rim).replace('y2="1"', 'y2="160" gradientUnits="userSpaceOnUse"')
    body += "".join(circle(f"{x:.1f}", f"{y + 2:.1f}", 20, INK) for x, y in lobes)
    body += "".join(circle(f"{x:.1f}", f"{y:.1f}", 15, "url(#e)") for x, y in lobes) + circle(80, 78, 62, "url(#e)")
    body += circle(80, 78, 57, "url(#f)", INK, 4) + '<ellipse cx="80" cy="52" rx="40" ry="25" fill="url(#g)"/>'
    return svg(160, 160, body)


def storey(stone, joints, window):
    body = down("f", *stone) + down("w", *window) + rect(16, 0, 448, 150, 0, "url(#f)")
    for course in range(4):
        y = 22 + 32 * course
        bricks = "".join(f"M{x} {y}v32" for x in range(48 + course % 2 * 32, 464, 64))
        body += path(f"M16 {y}h448{bricks}", "none", joints, 3)
    body += rect(16, 0, 44, 150, 0, "#fff", opacity=0.08) + rect(400, 0, 64, 150, 0, INK, opacity=0.22)
    for x in (62, 366):
        body += path(f"M{x} 126V74a26 28 0 0 1 52 0v52z", "url(#w)", INK, 5) + path(f"M{x + 26} 48v78m-26-38h52", "none", INK, 4)
    body += path("M16 0v150M464 0v150", "none", INK, 5) + rect(3, 2, 474, 20, 6, stone[0], INK, 4)
    return svg(480, 150, body)


def reward_frame(fill, edge):
    shine = outward("s", "#fff/.3", "#fff/0") + inset(140, 140, 8, 24, "url(#s)")
    return svg(140, 140, plate(140, 140, 24, fill, edge, 4) + shine)


def products():
    for name, colors in MEDALLIONS.items():
        yield f"UI/floor_{name}.svg", medallion(*colors)
    for name, colors in STOREYS.items():
        yield f"UI/storey_{name}.svg", storey(*colors)
    for name, colors in REWARD_FRAMES.items():
        yield f"UI/reward_{name}.svg", reward_frame(*colors)
    yield "UI/trail_dot.svg", svg(32, 32, circle(16, 16, 12, "#fff", INK, 5))
