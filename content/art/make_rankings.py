"""The rows and medals of rankings, and large copies of the emblems that the arenas show off."""

from brush import BLUE, BRONZE, GOLD, GREEN, INK, RED, STEEL, at, dark, icon, inked, light, oval, solid, star
from icons.interface import interface_icons

EMBLEMS = ("arena", "champion", "trophy", "shield", "guild")
# The left and right of a row's ground, and its edge: of any row, then of the first three.
ROWS = [("#303a74", "#262e60", "#4a569a"), ("#b47a1c", "#4c3658", "#ffe08a"), ("#7884ac", "#343c70", "#e0e8ff"),
        ("#a05a34", "#42325c", "#f4b888")]


def _row(left, right, edge):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="56" data-slice="20 20 20 20">'
            f'<linearGradient id="g"><stop stop-color="{left}"/><stop offset="1" stop-color="{right}"/></linearGradient>'
            f'<rect x="1.5" y="1.5" width="397" height="53" rx="16" fill="url(#g)" stroke="{edge}" stroke-width="2.5"/>'
            '</svg>')


def _medal(metal):
    return (solid("M-38-56H-10L14-8-10 2Z", BLUE) + solid("M38-56H10L-14-8 10 2Z", RED)
            + at(0, 18, solid(oval(0, 0, 38), metal) + inked(oval(0, 0, 27), dark(metal, 0.2), 3, dark(metal, 0.45))
                 + inked(star(0, 1, 21), light(metal, 0.6), 2.5, INK)))


def products():
    icons = interface_icons()
    for name in EMBLEMS:
        yield f"Emblems/{name}.svg", icon(icons[name], size=384)
    for place, colours in enumerate(ROWS):
        yield f"Ranking/row_{place}.svg", _row(*colours)
    for place, metal in enumerate((GOLD, STEEL, BRONZE), 1):
        yield f"Ranking/medal_{place}.svg", icon(_medal(metal), size=128)
    yield "Ranking/up.svg", icon(inked("M0-46 52 42H-52Z", GREEN, 10), size=64)
    yield "Ranking/down.svg", icon(inked("M0 46 52-42H-52Z", RED, 10), size=64)
