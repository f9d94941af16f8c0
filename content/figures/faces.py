"""Eyes, brows and mouths, in every expression."""

from figures.pen import *

FAIR, PALE, TAN, BROWN = "#ffe0c4", "#fbeaea", "#f0bd90", "#b97a52"
SKULL = "M-80-6C-80-60-44-82 2-82C52-82 84-56 84-6C84 14 86 26 84 38C80 64 48 77 14 77C-36 77-80 56-80-6Z"

# The upper lid's height at the outer corner, in the middle and at the inner corner; then the slant of the brow.
EYES = {
    "round": (-5, -22, -8, -1),
    "bold": (-12, -19, -6, 5),
    "sharp": (-14, -13, -2, 7),
    "gentle": (1, -18, -10, -4),
    "sleepy": (-5, -8, -6, -1),
    "sly": (-12, -11, -5, 2),
    "stern": (-10, -9, -2, 8),
}
TONGUE = "#ff8496"


def _open_mouth(path, *teeth):
    return flat(path, "#8c2440") + within(path, flat(oval(0, 13, 9, 7), TONGUE), *teeth) + line(path, INK, 2.6)


MOUTHS = {
    "smile": line("M-8 0Q1 8 9-1"),
    "open": _open_mouth("M-8-1Q0 1 9-2Q8 11 0 11Q-7 10-8-1Z"),
    "cat": line("M-11 0Q-5 7 0 0Q6 7 11-1"),
    "smirk": line("M-7 3Q4 6 11-3"),
    "flat": line("M-6 3Q1 1 7 3"),
    "grin": _open_mouth("M-13-2Q0 2 14-4Q11 11 0 11Q-10 10-13-2Z", flat(box(-15, -6, 30, 11), WHITE)),
    "fang": flat("M2 3L6 11L9 0Z", WHITE) + line("M2 4L6 11L9 1", INK, 1.6) + line("M-9 0Q1 7 11-2"),
    "jagged": _open_mouth(
        "M-26-6Q0 4 24-8Q18 15 0 15Q-19 14-26-6Z", flat("M-28-8L-17 6L-11-1L-5 8L1 0L7 8L12-2L17 4L26-10Z", WHITE)
    ),
    "laugh": _open_mouth("M-13-4Q0-1 14-5Q13 15 0 15Q-12 14-13-4Z"),
    "painful": _open_mouth("M-12 9Q-12-4 0-3Q12-4 12 9Q0 5-12 9Z", flat(box(-15, -6, 30, 7, 2), WHITE)),
    "dizzy": line("M-13 4q4-6 7 0t7 0t7 0t6 0"),
}
SHUT = {
    "laugh": "M-17 6Q0-18 16 6",
    "painful": "M-15-10L13 3L-15 12",
    "blink": "M-18 4Q0 16 16 5",
    "dizzy": "M0 1q5-2 4 4q-4 7-10 0q-4-11 7-13q15 1 13 14q-4 14-19 10q-13-6-11-19",
}


def _eye(colour, style, lashes, slit):
    """The left one of a pair; the nose is to its right."""
    outer, middle, inner, _ = EYES[style]
    lid = f"M-19 {outer}C-12 {middle - 2} 9 {middle - 3} 17 {inner}"
    white = lid + "C19 10 13 20 0 20C-14 20-19 10-19 0Z"
    iris = (
        fade(oval(1, 2, 13.5, 19), dark(colour, 0.6), colour)
        + flat(oval(1, 15, 9, 6), light(colour, 0.5))
        + flat(oval(1, 1, 2.8 if slit else 6, 10), INK)
        + line(oval(1, 2, 13.5, 19), dark(colour, 0.7), 1.8)
    )
    flick = (
        flat(f"M-15 {outer - 7}L-29 {outer - 6}L-20 {outer}L-26 {outer + 4}L-17 {outer + 4}Z", INK) if lashes else ""
    )
    return (
        flat(white, "#ffffff")
        + within(white, iris, at(0, 4, line(lid, "#35186a", 7, 0.22)))
        + line(lid, INK, 5.5)
        + flick
        + line("M-9 20Q0 22 8 20", INK, 1.8, 0.6)
    )


def _both(drawing):
    return at(-15, 24, drawing) + f'<g transform="translate(53 23) scale(-.82 .97)">{drawing}</g>'


def _brows(slant, colour, width):
    return _both(line(f"M-14 {-30 - slant * 0.6}Q0 -35 13 {-29 + slant}", colour, width))


def face(
    colour, style="round", mouth="smile", brow="#5a3a3a", lashes=False, slit=False, thick=3.5, blush=0.45, over=""
):
    """The five expressions of a figure with ordinary eyes. `over` is drawn on top of each."""
    cheeks = flat(oval(-28, 51, 13, 7) + oval(66, 49, 9, 6), "#ff7d8c", blush)
    top = max(EYES[style][1] + 13, -6)
    sparks = gleam(-9, 23 + top, 5, 5.5) + gleam(-19, 34, 2.4) + gleam(57, 22 + top, 4, 5) + gleam(48, 33, 2)
    tear = flat("M-38 34q-9 11-3 15q9 1 3-15Z", "#9fe4ff")
    slants = {"painful": -6, "dizzy": -5, "laugh": -2}
    faces = {name: _both(line(path, INK, 3.2 if name == "dizzy" else 5)) for name, path in SHUT.items()}
    faces["default"] = _both(_eye(colour, style, lashes, slit)) + sparks
    faces["painful"] += tear
    return {
        name: cheeks
        + eyes
        + _brows(slants.get(name, EYES[style][3]), dark(brow, 0.45), thick)
        + (at(21, 56, MOUTHS.get(name, MOUTHS[mouth])) if mouth else "")
        + over
        for name, eyes in faces.items()
    }


def glowing_face(colour, eye="M-14-9L14 0Q10 14-2 13Q-15 9-14-9Z", single=False, under="", mouths=("", "")):
    """Lights in place of eyes. `mouths` are the calm and the wide open one."""

    def place(drawing):
        drawing = glow(0, 2, 26, colour) + drawing
        return at(-15, 24, drawing) if single else _both(drawing)

    faces = {name: place(line(path, colour, 3.5 if name == "dizzy" else 5.5)) for name, path in SHUT.items()}
    faces["default"] = place(flat(eye, colour) + at(0, 2, flat(eye, "#ffffff", 0.85), size=0.5))
    return {name: under + eyes + mouths[name in ("laugh", "painful")] for name, eyes in faces.items()}


def head(skin=FAIR, *marks, ears="round"):
    inner = mix(skin, "#e0506a", 0.35)
    ear, far = cel(oval(-78, 28, 13, 16), skin, line("M-76 21q-9 3-2 13", inner, 3), depth=3, shadow="#c04a50"), ""
    if ears == "long":
        ear = cel("M-68 14Q-96 0-132-8Q-112 42-68 44Z", skin, flat("M-74 22L-114 4Q-100 32-74 36Z", inner), depth=4)
        far = at(8, 0, ear, flip=True, size=0.9)
    skull = cel(SKULL, skin, *marks, line("M25 39l2 3", inner, 3), depth=8, to=skin, shadow="#c04a50")
    return far + skull + (ear if ears else "")
