"""The lit niches in which the shop's goods stand, and its tags."""

NICHES = {"amber": ("#e8a23c", "#5c2a2c"), "teal": ("#39b9bd", "#17345c"), "rose": ("#e0608c", "#44204f"),
          "violet": ("#8f6be8", "#241f5c"), "green": ("#5cbf6a", "#173f45")}
TAGS = {"red": ("#ff7a6a", "#c8283c"), "green": ("#7fe08a", "#238c50"), "violet": ("#a888ff", "#5636b8")}


def svg(width, height, body, slices=""):
    sliced = f' data-slice="{slices}"' if slices else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{sliced}>{body}</svg>'


def stops(first, last):
    return f'<stop stop-color="{first}"/><stop offset="1" stop-color="{last}"/>'


def niche(light, shade):
    return svg(320, 320, f'<radialGradient id="a" r="0.72">{stops(light, shade)}</radialGradient>'
               '<rect x="2" y="2" width="316" height="316" rx="18" fill="url(#a)" stroke="#1c1430" stroke-width="4"/>'
               '<rect x="6" y="6" width="308" height="308" rx="14" fill="none" stroke="#fff" stroke-opacity="0.16" '
               'stroke-width="2"/>', "24 24 24 24")


def tag(top, bottom):
    return svg(96, 52, f'<linearGradient id="a" x2="0" y2="1">{stops(top, bottom)}</linearGradient>'
               '<path d="M3 3H93L83 26L93 49H3L13 26Z" fill="url(#a)" stroke="#1c1430" stroke-width="4" '
               'stroke-linejoin="round"/><path d="M12 9H84" stroke="#fff" stroke-opacity="0.4" stroke-width="3"/>',
               "22 0 22 0")


def products():
    for name, colours in NICHES.items():
        yield f"Shop/niche_{name}.svg", niche(*colours)
    for name, colours in TAGS.items():
        yield f"Shop/tag_{name}.svg", tag(*colours)
