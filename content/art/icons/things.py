"""Objects that many pictures share. Each is drawn around the origin and about fills an icon."""

from brush import (BARK, BLUE, BRONZE, CREAM, FLAME, GOLD, ICE, INK, LIGHT, PAPER, RED, STEEL, TEAL, VIOLET, WHITE,
                   WOOD, around, at, box, clip, dark, down, fill, glow, inked, light, line, mirrored, outward, oval,
                   rod, solid, sparkle, star)

HEART = "M0 50C-72 4-56-46-25-46Q-7-46 0-27Q7-46 25-46C56-46 72 4 0 50Z"
SHIELD = "M0-55Q22-42 45-43C49 8 34 38 0 56C-34 38-49 8-45-43Q-22-42 0-55Z"
DROP = "M0-54C14-26 38-6 38 16A38 38 0 0 1-38 16C-38-6-14-26 0-54Z"
FIRE = "M2-57C8-34 22-30 24-14Q33-20 33-31C58 10 40 54 0 54S-54 16-33-19Q-30-8-23-5C-26-28-12-44 2-57Z"
BOLT = "M4-56H32L13-14H38L-18 57-4 8H-33Z"
CROSS = "M-15-46H15V-15H46V15H15V46H-15V15H-46V-15H-15Z"
ARROW = "M0-52 42-4H18V48H-18V-4H-42Z"
MOON = "M14-50A52 52 0 1 0 50 18A40 40 0 0 1 14-50Z"
LEAF = "M0-56C40-26 42 26 0 50C-42 26-40-26 0-56Z"


def jewel(x, y, radius, colour):
    return inked(oval(x, y, radius), down(dark(colour, 0.2), light(colour, 0.3)), 3) + fill(
        oval(x - radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.9)


def gold_star(x, y, radius, colour=GOLD):
    return inked(star(x, y, radius), down(light(colour, 0.6), colour, dark(colour, 0.15)), min(4.5, radius / 4))


def flame(colour=FLAME):
    return solid(FIRE, colour, at(0, 20, fill(FIRE, light(colour, 0.45)), scale=0.62, flip=True),
                 at(0, 34, fill(DROP, CREAM), scale=0.34))


def coin(colour=GOLD, stamp=None):
    stamp = stamp or at(0, -1, fill(FIRE, light(colour, 0.7)), line(FIRE, dark(colour, 0.4), 7), scale=0.44)
    return solid(oval(0, 0, 52), colour, inked(oval(0, 0, 37), down(dark(colour, 0.2), colour), 4, dark(colour, 0.4)),
                 stamp)


def gem(colour=TEAL):
    outline = "M-30-42H30L55-12 0 52-55-12Z"
    return (fill(outline, colour) + fill("M-30-42-20-12H-55ZM0-42 20-12H-20Z", light(colour, 0.7))
            + fill("M-30-42H0L-20-12ZM30-42 55-12H20ZM-20-12H20L0 52Z", light(colour, 0.35))
            + fill("M20-12H55L0 52Z", dark(colour, 0.3)) + line(outline) + line(outline, INK, 5)
            + sparkle(-22, -22, 15))


def crystal(colour):
    outline = "M0-56 22-30 17 38 0 54-17 38-22-30Z"
    return (fill(outline, down(light(colour, 0.5), colour)) + fill("M0-56 22-30 17 38 0 54 4-24Z", dark(colour, 0.25))
            + fill("M0-56 4-24-22-30Z", light(colour, 0.8)) + line(outline, INK, 5))


def cluster(colour):
    return (at(-27, 16, crystal(colour), scale=0.72, turn=-28) + at(28, 19, crystal(colour), scale=0.66, turn=30)
            + crystal(colour))


def orb(colour, radius=40):
    return (inked(oval(0, 0, radius), down(dark(colour, 0.4), colour, light(colour, 0.4)), 5)
            + glow(0, radius * 0.2, radius * 0.8, WHITE, 0.7)
            + at(-radius * 0.36, -radius * 0.48, fill(oval(0, 0, radius * 0.3, radius * 0.16), WHITE, 0.85), turn=-35))


def feather(colour="#e6f3ff"):
    vane = "M0-64C30-40 30-8 23 6L12 8 20 16Q14 36 0 42Q-20 30-23 4L-13 2-24-8Q-22-42 0-64Z"
    return at(3, -2, solid(vane, colour, fill("M0-64H40V50H0Z", BLUE, 0.3), glow(0, -60, 50, TEAL, 0.9)),
              line("M0-34V40", INK, 3), rod("M0 40V62", CREAM, 4, 3.5), turn=38)


def wing(colour=WHITE):
    """Grows up and to the right of the origin."""
    return solid("M0 8C-4-20 22-30 46-44Q50-24 36-16L44-15Q42 0 27 1L32 5Q20 18 0 8Z", colour, edge=4)


def ticket(colour, emblem):
    outline = "M-54-33H54V-11A11 11 0 0 0 54 11V33H-54V11A11 11 0 0 0-54-11Z"
    return at(0, 0, solid(outline, colour, line(box(-36, -23, 72, 46, 6), light(colour, 0.7), 3)), emblem, turn=-18)


def lantern(metal=GOLD, glass=LIGHT):
    return (rod(oval(0, -47, 9), metal, 4, 3.5)
            + inked("M-27-20H27L21 38H-21Z", outward(WHITE, glass, dark(glass, 0.2)), 5)
            + at(0, 12, fill(FIRE, dark(glass, 0.3)), at(0, 18, fill(DROP, WHITE), scale=0.55), scale=0.3)
            + line("M-16-20-13 38M16-20 13 38", INK, 2.5, 0.6)
            + solid("M-35-17Q-30-26-11-40H11Q30-26 35-17Z", metal) + solid("M-24 37H24L29 52H-29Z", metal))


def sword(metal=STEEL, hilt=GOLD, stone=None, broad=11):
    blade = f"M0-72 {broad + 1}-54 {broad - 1} 26H{1 - broad}L{-broad - 1}-54Z"
    return (rod("M0 30V56", BARK, 8) + solid(blade, metal, fill("M0-72H30V30H0Z", dark(metal, 0.4), 0.4))
            + solid("M-28 18Q0 27 28 18L25 33Q0 38-25 33Z", hilt) + solid(oval(0, 60, 8), hilt, edge=4)
            + (jewel(0, 29, 7, stone) if stone else ""))


def swords(metal=STEEL):
    return mirrored(at(0, 0, sword(metal), turn=42, scale=0.95))


def shield(colour=BLUE, rim=STEEL, emblem=""):
    return solid(SHIELD, rim) + at(0, 0, inked(SHIELD, down(light(colour, 0.15), dark(colour, 0.2))),
                                   clip(SHIELD, fill(box(0, -60, 60, 120), INK, 0.15)), scale=0.76) + emblem


def arrow(head=STEEL, flight=RED):
    return (solid("M0 30 14 42V62L0 52-14 62V42Z", flight, edge=4) + rod("M0-40V52", WOOD, 5, 3.5)
            + solid("M0-68 16-34 0-40-16-34Z", head, edge=4))


def pick(metal=STEEL):
    return rod("M0-44V58", WOOD, 9) + solid("M-52-20Q0-84 52-20Q0-44-52-20Z", metal)


def fist(colour, cuff=GOLD):
    fingers = "".join(solid(box(-38 + 19 * i, -46 + abs(i - 1.4) * 4, 19, 38, 9), colour, edge=4) for i in range(4))
    return (solid("M-38-20H38Q42 14 24 30H-24Q-42 14-38-20Z", colour) + fingers
            + solid(box(-44, -14, 46, 20, 10), colour, edge=4) + solid("M-27 26H27L33 54H-33Z", cuff))


def book(cover, trim=GOLD, emblem=""):
    return (solid(box(-38, -40, 80, 92, 8), CREAM, line("M-30 44H40", WOOD, 2))
            + solid(box(-42, -52, 82, 90, 7), cover, fill(box(-42, -52, 14, 90), INK, 0.3),
                    inked("M20-54 42-32V-54ZM20 40 42 18V40Z", trim, 3)) + at(5, -7, emblem))


def scroll(*marks):
    return (solid(box(-36, -44, 72, 88), PAPER, *marks) + solid(box(-46, -55, 92, 19, 9), PAPER)
            + solid(box(-46, 36, 92, 19, 9), PAPER))


def chest(wood=WOOD, metal=GOLD, treasure=None):
    """With treasure, even an empty string of it, the lid stands open."""
    bands = inked(box(-39, -60, 13, 120) + box(26, -60, 13, 120), metal, 3)
    body = solid("M-52-2H52L48 47H-48Z", wood, line("M-50 16H50M-50 31H50", INK, 2, 0.3), bands)
    lock = solid(box(-12, -8, 24, 28, 6), metal, edge=4) + line("M0 2V10", INK, 6)
    rim = solid(box(-55, -6, 110, 12, 4), metal, edge=4)
    if treasure is None:
        return body + solid("M-52-2C-54-34-42-44-30-44H30C42-44 54-34 52-2Z", wood, bands) + rim + lock
    lid = (solid("M-46-4-53-40Q-52-54-34-54H34Q52-54 53-40L46-4Z", metal)
           + inked("M-38-4-43-43H43L38-4Z", dark(wood, 0.5), 3))
    return at(0, 6, lid, glow(0, -12, 56, LIGHT, 1), treasure, body, rim, lock)


def sack(colour=BRONZE, emblem=""):
    return (solid("M-14-26-28-50Q-12-44 0-52Q12-44 28-50L14-26Z", colour)
            + solid("M-15-28C-58 0-62 52-24 53H24C62 52 58 0 15-28Z", colour) + rod("M-17-27H17", RED, 6, 3.5)
            + at(0, 17, emblem, scale=0.42))


def crown(metal=GOLD):
    return (solid("M-42 30-51-24-24-2 0-38 24-2 51-24 42 30Z", metal) + solid(box(-45, 26, 90, 18, 6), metal)
            + mirrored(jewel(50, -27, 7, metal), jewel(27, 14, 5, TEAL)) + jewel(0, -41, 8, metal)
            + jewel(0, 9, 10, RED))


def cup(metal=GOLD, emblem=""):
    return (solid("M-7 6H7V32L28 42V53H-28V42L-7 32Z", metal) + solid("M-35-46H35C37-4 20 16 0 16S-37-4-35-46Z", metal)
            + solid(box(-39, -53, 78, 12, 5), metal, edge=4) + at(0, -16, emblem))


def skull(bone=CREAM, eyes=INK):
    return (solid("M-24 48V30C-62 14-52-48 0-48S62 14 24 30V48Z", bone) + mirrored(inked(oval(19, -1, 12, 13), eyes))
            + fill("M0 13 7 26H-7Z", INK) + line("M-9 37V47M9 37V47"))


def flask(liquid, outline=None, level=-2, cork=WOOD):
    outline = outline or "M-12-42H12V-22C56-4 46 54 0 54S-56-4-12-22Z"
    contents = fill(f"M-60 {level}q30-9 60 0t60 0V60H-60Z", down(light(liquid, 0.3), dark(liquid, 0.2)))
    bubbles = fill(oval(10, 22, 5) + oval(-4, 36, 3.5) + oval(16, 38, 2.5), WHITE, 0.6)
    return (solid(box(-10, -57, 20, 18, 4), cork, edge=4) + solid(outline, "#cfe6f5", contents, bubbles)
            + solid(box(-17, -45, 34, 10, 5), "#cfe6f5", edge=4) + line("M-17 6Q-23 16-20 28", WHITE, 5, 0.75))


def note(colour=GOLD):
    return solid("M-20-38 44-52V24A19 16 0 1 1 32 8V-26L-8-17V36A19 16 0 1 1-20 20Z", colour)


def target(colour=RED):
    return solid(oval(0, 0, 50), colour) + inked(oval(0, 0, 33), CREAM, 3) + inked(oval(0, 0, 16), colour, 3)


def boot(colour=WOOD):
    return (solid("M-26-40H14L12 6C34 12 48 22 48 44H-28Z", colour, fill(box(-30, 34, 90, 12), INK, 0.45))
            + solid(box(-32, -50, 52, 19, 5), light(colour, 0.4)))


def snowflake(colour=ICE):
    arm = "M0 0V-50M-14-42 0-29 14-42"
    return around(6, line(arm, INK, 16)) + around(6, line(arm, colour, 7)) + fill(star(0, 0, 17, 6), WHITE)


def bust(colour):
    return solid("M-44 52C-46 18-24 8 0 8S46 18 44 52Z", colour) + solid(oval(0, -22, 28), colour)


def helm(metal=STEEL, plume=RED):
    crest = solid("M-6-30C-14-62 34-66 50-34Q34-42 26-34 18-44 6-30Z", plume) if plume else ""
    return crest + solid("M-40 44V2C-40-48 40-48 40 2V44L12 54H-12Z", metal, line("M0-34V-4", INK, 3, 0.4),
                         fill("M-30 0 0 6 30 0V15L8 21V56H-8V21L-30 15Z", INK))


def magic_star(colour=VIOLET):
    return solid(star(0, 0, 56, 4, 0.36), colour) + sparkle(0, 0, 22)


def renewal(colour):
    return around(2, rod("M-37-8A38 38 0 0 1 22-31", colour, 14), solid("M8-15 46-9 39-49Z", colour, edge=4.5))
