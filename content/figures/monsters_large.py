"""The monsters on the large template."""

from figures.arms import *
from figures.clothes import cape
from figures.faces import *

HULK = "M-70-218Q10-246 84-212Q122-180 108-110Q112-40 84 12Q0 48-86 12Q-116-40-112-110Q-124-186-70-218Z"
ATHLETE = "M-70-212Q10-236 84-208Q118-180 94-116Q66-70 66 8Q0 30-68 8Q-70-70-98-116Q-122-184-70-212Z"
JOWLS = "M-78-10C-80-92 82-92 86-10Q104 30 98 60Q88 100 14 100Q-74 100-86 56Q-92 24-78-10Z"


def chest(colour):
    return line("M-62-128Q-22-100 14-130Q50-104 86-130M14-170V-60M-14-84H42", dark(colour, 0.45), 3)


def thick_arm(colour, *details, cuff=None):
    drawing = band("0,0,42 -4,48,34 0,96,33", colour, *details)
    return drawing + (cel(box(-38, 58, 76, 30, 8), cuff, dots("-22,73 0,73 22,73", 4.5, CREAM)) if cuff else "")


def fist(colour, claws=None):
    talons = "".join(band(f"{x},16,10 {x + 10},42,7 {x + 6},60,0", claws) for x in (-22, 0, 22)) if claws else ""
    return talons + cel(
        box(-38, -34, 78, 70, 28), colour, line("M16-14h24M14 2h26M16 18h22", dark(colour, 0.55), 3), depth=9
    )


def thick_leg(colour, foot, *details):
    toes = line("M26 96v18M44 96v18", dark(foot, 0.6), 3)
    return band("0,8,36 -2,48,34 0,80,29", colour, *details) + cel("M-34 112Q-42 72 0 74Q62 74 62 112Z", foot, toes)


def kilt(colour, strap, buckle, half=92):
    tips = " ".join(
        f"{half * x:.0f},{y}"
        for x, y in ((1.12, 46), (0.6, 28), (0.34, 66), (0, 32), (-0.34, 62), (-0.64, 28), (-1.12, 46))
    )
    return (
        cel(f"M{-half}-22H{half}" + locks(tips) + "Z", colour)
        + band(f"{-half},-26,12 0,-14,14 {half},-26,12", strap)
        + buckle
    )


def maw(*teeth):
    return at(22, 66, MOUTHS["jagged"], size=1.7) + "".join(teeth)


def bramble_ogre():
    skin, thorn = "#a0b060", "#4c7840"
    tusks = horn("-28,76,11 -40,48,9 -34,22,0") + horn("74,72,10 90,46,8 88,22,0")
    wreath = (
        cel(puffy(ring(2, -62, 90, 26, 14), -0.45), thorn)
        + ball(-40, -62, 9, RED)
        + ball(-24, -54, 7, RED)
        + ball(52, -64, 8, RED)
    )
    club = (
        band("20,-206,14 58,-236,9", WOOD)
        + leaf(58, -236, 30)
        + band(
            "0,54,13 0,-60,18 2,-170,34 0,-250,44",
            WOOD,
            line("M-12-90Q-22-180-16-270M14-130Q22-200 16-250", dark(WOOD), 3),
            line("M-50-170L50-200M-50-230L50-250", thorn, 9),
        )
    )
    return dict(
        face("#f08830", "stern", None, thorn, thick=10, blush=0.15, over=maw(ball(22, 40, 13, light(skin, 0.1)))),
        head=paired(4, band("-76,14,18 -112,-4,12 -128,-22,0", skin))
        + cel(JOWLS, skin, depth=10)
        + tusks
        + horn("6,-70,16 8,-106,11 22,-134,0")
        + wreath,
        torso=cel(
            HULK,
            skin,
            flat(oval(18, -62, 70, 62), light(skin)),
            line("M14-48q8 8 14 0"),
            line("M-90-210L100-30", thorn, 18),
            depth=14,
        )
        + kilt(LEATHER, "#d9b070", skull(18, -16, 2)),
        arm=thick_arm(skin, dots("-14,-8 4,-18 -2,8", 6, dark(skin, 0.25)), cuff=LEATHER),
        hand=fist(skin),
        leg=thick_leg(skin, skin),
        weapon=club,
    )


def elder_treant():
    bark, green = "#96683f", "#58a848"
    grain = line("M-60-220Q-80-120-56 20M-16-200Q-34-140-14-90T-20 30M66-200Q84-120 56 20", dark(bark, 0.45), 3.5)
    crown = (
        fur(-92, -82, 58, 44, dark(green, 0.15), 9)
        + fur(96, -84, 54, 42, dark(green, 0.15), 9)
        + fur(0, -116, 96, 62, green)
        + ball(-50, -110, 11, "#ffb040")
        + ball(104, -84, 10, "#ffb040")
        + blossom(30, -138)
        + blossom(-108, -76, 11)
    )
    beard = cel("M-50 66Q20 88 84 62" + locks("74,104 54,90 38,118 20,96 0,118 -16,92 -38,106") + "Z", "#9cc878")
    hollows = flat("M-42 2L12 12Q10 48-18 46Q-44 42-42 2ZM32 12L78 0Q80 42 56 44Q32 44 32 12Z", "#34201e")
    toadstool = cel("M-22 0Q-20-28 0-28T22 0Z", RED, dots("-8,-12 9,-16", 4, CREAM))
    roots = (
        band("0,70,20 34,96,13 66,108,3", bark)
        + band("0,70,20 -26,98,13 -48,108,3", bark)
        + band("0,6,34 0,56,28 6,92,19", bark)
    )
    return dict(
        glowing_face(
            "#d8ff70",
            under=hollows,
            mouths=(line("M-8 66l14-5l14 6l14-6l14 3", INK, 5), flat(oval(22, 66, 22, 10), INK)),
        ),
        head=cel(
            "M-74-70H80Q92 20 82 84Q0 104-78 84Q-88 20-74-70Z",
            bark,
            line("M-56-60Q-68 10-56 80M-10-60V-8M40-60V-10", dark(bark, 0.45), 3),
        )
        + beard
        + band("22,24,8 30,42,10 48,48,5", light(bark, 0.15))
        + crown,
        torso=cel(
            HULK,
            bark,
            grain,
            inked(oval(26, -70, 26, 34), "#34201e"),
            glow(26, -66, 34, "#d8ff70"),
            dots("17,-68 35,-68", 4, "#fff8b0"),
            depth=14,
        ),
        arm=thick_arm(bark, line("M-14 0V110M14 30V110", dark(bark, 0.45), 3))
        + at(-24, -38, toadstool, turn=-20)
        + fur(0, -14, 44, 24, green, 9),
        hand=fist(bark, light(bark, 0.2)),
        leg=roots,
    )


def crystal_golem():
    stone, teal = "#8088a8", "#5cf0e0"

    def rock(corners, *details):
        x, y = points(corners)[0]
        return cel(
            poly(corners), stone, line(f"M{x} {y}l14 24l-8 16m8-16l22 4", dark(stone, 0.5), 2.5), *details, depth=12
        )

    runes = line("M16-120V-150M-10-96L-50-110L-64-140M42-96L76-112M16-66V-40L-10-24", teal, 5)
    return dict(
        glowing_face(teal, box(-14, -7, 28, 16), under=flat("M-46 0L22 10L82-2V42H-42Z", "#282840")),
        head=shard(-40, -50, -28, 1.2)
        + shard(46, -50, 26)
        + shard(4, -56, 0, 1.7)
        + rock("-44,-66 50,-68 90,-22 92,58 56,84 -48,84 -80,48 -78,-24")
        + rock("-30,58 0,66 20,56 44,66 92,52 88,94 -36,100 -62,70"),
        cape=shard(-84, -170, -48, 2.0) + shard(-96, -110, -78, 1.5) + shard(-56, -190, -20, 1.3),
        torso=rock("-50,-40 66,-40 80,20 0,44 -80,20")
        + rock("-70,-222 70,-226 122,-170 100,-70 56,-16 -60,-16 -108,-74 -124,-170", runes)
        + glow(16, -94, 60, teal)
        + gem(16, -94, 24, teal),
        arm=rock("-20,20 28,24 38,100 -36,104 -34,40")
        + shard(-16, -24, -26, 0.9)
        + shard(12, -30, 12, 0.7)
        + rock("-30,-40 30,-42 52,0 34,44 -36,46 -54,0"),
        hand=rock("-26,-44 34,-44 58,-10 52,40 10,56 -40,42 -50,-10", line("M22-14H60M20 14H58", INK, 3)),
        leg=rock("-24,-20 34,-16 34,66 -34,66 -38,10") + rock("-26,56 36,56 64,86 64,112 -42,112 -42,76"),
    )


def tomb_jackal():
    black, lapis = "#443c60", "#2f68c8"
    stripes = "".join(line(f"M-130 {y}H130", lapis, 11) for y in range(-64, 120, 24))
    headdress = cel("M-60-78Q0-96 66-76Q112-10 116 70L70 112H-70L-120 76Q-112-10-60-78Z", GOLD, stripes)
    ears = paired(
        6, cel("M-66-44Q-82-120-56-190Q-16-130-14-66Z", black, flat("M-56-66Q-66-120-54-160Q-30-116-30-74Z", GOLD))
    )
    muzzle = (
        cel(
            "M-64-10C-66-90 78-90 80-6L84 34L148 50Q156 78 120 86L30 92Q-62 80-64-10Z",
            black,
            line("M10 68Q70 80 140 70", INK, 3),
        )
        + inked("M60 75l6 13l7-12Z", WHITE)
        + ball(144, 54, 11, "#282038")
        + band("-62,-28,7 10,-44,8 78,-28,7", GOLD)
        + gem(18, -46, 11, RED)
    )
    collar = line("M-84-206Q10-60 100-204", GOLD, 50) + line("M-84-206Q10-60 100-204", "#2fb8b0", 18)
    skirt = cel(
        "M-68-20H68L92 56Q0 76-92 56Z",
        CREAM,
        line("M-40-10L-54 64M48-10L64 62", dark(CREAM), 2),
        flat("M-8-20H32L42 76H-16Z", lapis),
    )
    return dict(
        glowing_face("#ffd850", under=line("M-44 12L-30 18M-24 40q-4 14-14 14", GOLD, 3.5)),
        head=headdress + ears + muzzle,
        torso=cel(ATHLETE, black, chest(black), collar, depth=12)
        + skirt
        + band("-68,-22,10 0,-14,11 68,-22,10", GOLD)
        + gem(12, -14, 13, RED),
        arm=thick_arm(black, line("M-44 20H44", GOLD, 12), cuff=GOLD),
        hand=fist(black),
        leg=thick_leg(black, black, line("M-40 62H40", GOLD, 14)),
        weapon=at(
            0, 0, band("-30,-190,0 -32,-160,7 0,-142,7 32,-160,7 30,-190,0", GOLD), spear(GOLD, lapis), size=1.42
        ),
    )


def rime_yeti():
    snow, blue = "#f2f6ff", "#6aa0e0"

    def pelt(x, y, rx, ry, count, *details):
        corners = ring(x, y, rx, ry, count, 8)
        tufts = [
            p
            for (u, v), (a, b) in zip(corners, ring(x, y, rx - 11, ry - 11, count, 8 + 260 / count))
            for p in ((u, v), (a, b))
        ]
        return cel(puffy(tufts, 0.14), snow, *details, depth=12, to="#c4d4f5")

    mask = cel("M-54 10Q-50-24-10-14L22-2L50-16Q88-22 88 14Q104 96 20 98Q-66 96-54 10Z", blue)
    horns = paired(4, horn("-60,-56,22 -108,-72,19 -136,-112,12 -122,-156,0", "#4a78d0", "#b8ecff"))
    tufts = line("M-60-110l8 14l8-12M-70-50l8 14l8-12M-40-10l8 14l8-12", "#98b0e0", 3)
    return dict(
        face("#ffd850", "sharp", None, snow, thick=7, blush=0, over=maw(dots("17,42 29,42", 3, INK))),
        head=horns + pelt(4, 8, 112, 108, 15) + mask,
        torso=pelt(0, -96, 134, 144, 19, flat(oval(22, -64, 60, 70), "#b4d0f5"), tufts),
        arm=pelt(0, 72, 46, 52, 9) + shard(-14, -26, -24, 0.8, "#a8e4ff") + pelt(0, 10, 54, 60, 10),
        hand=fist(blue, snow),
        leg=thick_leg(snow, blue) + pelt(0, 32, 48, 58, 9),
    )


def magma_minotaur():
    hide = "#4a3848"

    def cracks(path):
        return line(path, "#ff5020", 10, 0.5) + line(path, "#ffc040", 3.5)

    horns = paired(6, horn("-56,-42,22 -118,-54,20 -142,-104,13 -118,-160,0", "#e8c8a0", FLAME))
    muzzle = cel(
        box(-22, 40, 128, 62, 28),
        "#8a6068",
        dots("26,62 72,62", 8, INK),
        dots("26,63 72,63", 4, FLAME),
        line("M0 84Q40 94 92 84"),
    )
    nose_ring = line("M38 74a18 20 0 1 0 24 0", INK, 11) + line("M38 74a18 20 0 1 0 24 0", GOLD, 6)
    return dict(
        glowing_face("#ffb030"),
        cape=band("-70,-10,10 -130,20,8 -170,-4,7 -180,-40,6", hide) + flame(-180, -34, 1.1),
        head=flame(-22, -62, 1.3)
        + flame(24, -62, 1.7)
        + horns
        + band("-70,6,10 -104,16,16 -132,8,0", hide)
        + cel(JOWLS, hide, cracks("M10-76L20-48L6-30L18-8M-70 30L-52 50L-58 74"), depth=10)
        + muzzle
        + nose_ring,
        torso=cel(
            HULK,
            hide,
            chest(hide),
            cracks("M-90-150L-50-110L-60-76L-30-50M-50-110L-10-100L14-70L60-84L96-60M14-70L6-36"),
            depth=14,
        )
        + kilt("#a03030", IRON, ball(16, -16, 22, GOLD)),
        arm=thick_arm(hide, cracks("M-24-28L-4-4L-16 22L6 48M-4-4L26 2"), cuff=IRON),
        hand=fist(hide),
        leg=thick_leg(hide, "#2c2438", cracks("M-16 20L4 42L-8 66")),
        weapon=at(-6, 0, axe("#685868", "#ffa030", "#382838"), size=1.32, turn=2),
    )


def hollow_king():
    plate, violet, old = "#484468", "#c878ff", "#c8a050"
    candles = "".join(
        candle(x, -76, height, lit=False) for x, height in ((-62, 44), (66, 40), (-30, 62), (36, 56), (4, 78))
    )
    crown = cel("M-80-44L-88-96L-52-74L-30-102L4-78L36-102L58-76L92-96L84-46Q0-62-80-44Z", old) + gem(
        12, -66, 10, violet
    )
    helm = cel(
        "M-76-56H82Q96 20 84 70L26 108L-70 74Q-88 20-76-56Z",
        plate,
        flat("M-50 2L22 14L86 0V40L34 46V92H12V46L-46 42Z", "#140c24"),
        line("M22-56V10", old, 6),
        line("M-40 58v16M-24 60v20M-8 62v24M52 60v22M68 56v16", INK, 3),
        depth=10,
    )
    hole = flat(star(16, -110, 44, 7, 0.6), "#140c24") + flame(16, -86, 0.85, "#9a50e8", "#e8b8ff")
    skirt = paired(
        4, cel("M-72-26L-4-14L-16 60Q-70 62-100 36Z", plate, line("M-88 8L-8 24M-100 36Q-70 62-16 60", old, 6))
    )
    pauldron = (
        band("-20,-24,13 -40,-56,8 -42,-84,0", old)
        + band("12,-30,11 12,-68,0", old)
        + cel("M-58 30Q-62-44 0-44T58 30Q0 10-58 30Z", plate, line("M-58 30Q0 10 58 30", old, 14), depth=10)
    )
    return dict(
        glowing_face(violet),
        head=candles + helm + crown,
        cape=at(-10, -10, cape("#582878", old, tattered=True), size=1.72),
        torso=cel(ATHLETE, plate, line("M-98-116Q10-30 96-116", old, 6), hole, depth=12)
        + skirt
        + fur(6, -206, 104, 26, "#b8b0d0", 16),
        arm=thick_arm(dark(plate), cuff=plate) + pauldron,
        hand=fist(plate),
        leg=thick_leg(dark(plate), plate) + gem(6, 42, 18, old),
        weapon=at(0, -14, sword(204, 21, "#7870a0", old, violet, line("M0-40V-170", violet, 5)), size=1.5),
    )


MONSTERS = {
    look.__name__: look
    for look in (bramble_ogre, elder_treant, crystal_golem, tomb_jackal, rime_yeti, magma_minotaur, hollow_king)
}
