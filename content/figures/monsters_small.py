"""The monsters that share the heroes' skeleton."""

from figures.arms import *
from figures.clothes import *
from figures.faces import *
from figures.hair import *


def paw(colour):
    claws = "".join(band(f"{x},0,5 {x + 5},14,4 {x + 2},23,0", CREAM) for x in (-9, 0, 9))
    return claws + hand(colour, 14)


def bare_leg(colour, r=10, marks=""):
    toes = line("M12 58v8M21 58v8", dark(colour, 0.6), 2)
    return band(f"0,0,{r + 2} -2,28,{r} 0,54,{r}", colour, marks) + cel(
        "M-13 66Q-17 48 2 48Q30 48 30 66Z", colour, toes, depth=4
    )


def goblin(skin, eyes):
    ear = cel("M-66-14Q-100-40-132-42Q-136 36-68 46Z", skin, flat("M-74 2L-120-24Q-116 24-74 32Z", "#e89a8a"))
    nose = band("21,38,7 27,42,7 35,45,3", light(skin, 0.15))
    return dict(
        face("#ffd030", eyes, "jagged", dark(skin), slit=True, thick=6, blush=0.15, over=nose),
        head=at(6, 0, ear, flip=True, size=0.92)
        + ear
        + head(skin, dots("-46,-44 -30,-56 -54,-26", 5, dark(skin, 0.2)), ears=None),
        arm=arm(skin, LEATHER),
        hand=hand(skin),
        leg=bare_leg(skin),
    )


def wick_goblin():
    wax = cel("M-46-70Q0-100 48-70Q48-52 36-58Q30-26 18-56Q4-48-6-58Q-18-36-28-58Q-48-50-46-70Z", CREAM, depth=4)
    return dict(
        goblin("#84c44c", "sharp"),
        front=wax + line(oval(-112, 26, 9), GOLD, 4),
        plume=at(0, -80, candle(0, 0, 30), size=1.7),
        torso=torso("rags", WOOD, flat(box(-26, -10, 20, 18), "#d9b070")) + belt(CREAM, None),
        cape=cel(
            "M-30-84Q-96-84-108-30Q-104 12-56 6Q-20-10-30-84Z", "#d9b070", line("M-84-40l16 14M-68-42l-14 18", LEATHER)
        ),
        weapon=at(0, 0, dagger("#b8a8a0", IRON), size=1.3),
    )


def goblin_slinger():
    scales = "".join(
        line(f"M{x} {y}q12 18 24 0", dark(WOOD), 2.5)
        for y in (-104, -86, -68, -50)
        for x in range(-100 + y % 4 * 6, 100, 24)
    )
    return dict(
        goblin("#b0c450", "sly"),
        front=cap(WOOD, scales) + headband(LEATHER, -36, 9),
        plume=band("0,-112,9 2,-134,7 16,-150,6", LEATHER) + leaf(-4, -126, -66, 1.2),
        cape=quiver(WOOD, RED),
        torso=torso("rags", "#56804a", line("M30-84L-34-30", LEATHER, 9)) + belt(),
        weapon=bow(LEATHER, 70),
        offhand=arrow("#b0c450", RED),
    )


def puffcap():
    stalk, red = "#f8e8cc", "#e84858"
    spots = "".join(
        flat(oval(*spot), CREAM)
        for spot in (
            (-72, -84, 24, 19),
            (10, -126, 28, 17),
            (80, -84, 19, 22),
            (4, -70, 15, 11),
            (-122, -38, 13, 14),
            (-56, -138, 16, 10),
        )
    )
    gills = cel("M-128-22Q0-70 130-30Q112-4 82-6Q10-46-78 4Q-114 2-128-22Z", "#d9b098", depth=3)
    top = cel("M-136-26Q-130-150 0-156Q130-150 138-34Q130-18 100-28Q0-58-100-18Q-132-10-136-26Z", red, spots, depth=13)
    sprout = band("0,84,5 2,-40,6 0,-146,8", stalk) + cel(
        "M-38-140Q-34-192 0-192Q34-192 38-140Q0-128-38-140Z", "#b070e8", dots("-16,-160 14,-172 20,-150", 6, CREAM)
    )
    return dict(
        face("#8a5038", "sleepy", "open", stalk, blush=0.7),
        head=head(stalk, ears=None),
        front=gills + top,
        torso=torso("stout", stalk) + fur(2, -70, 50, 12),
        arm=arm(stalk),
        hand=hand(stalk),
        leg=bare_leg(stalk, 13),
        weapon=glow(0, -166, 54, "#d8a0ff") + sprout + dots("44,-188 -34,-204 22,-212", 4, "#e8c8ff"),
    )


def gourd_jack():
    orange, straw, lit = "#f5862a", "#f0cc68", "#ffe45c"
    ribs = line("M-30-80Q-92 0-36 78M0-80Q-44 0-6 80M30-80Q104 0 44 78", dark(orange, 0.35), 3)
    grin = "M-30 46L-12 54L-6 48L4 58L22 52L32 60L44 50L52 54L72 44Q58 76 38 72L30 66L22 74Q-14 76-30 46Z"
    mouth = flat(grin, lit) + line(grin, "#7a2818", 2.5)
    sockets = flat("M-40 42L-20-6L12 42ZM32 42L56-6L76 42Z", "#6a2018")
    hat = cel(
        "M-56-70L-40-138Q0-128 30-150L62-76Z",
        "#7a5a78",
        line("M-56-82L62-88", straw, 10),
        flat(box(0, -124, 22, 20), WOOD),
    ) + cel("M-124-44L-96-74Q0-94 96-82L126-62L92-60L84-68L70-58Q-30-66-124-44Z", "#7a5a78", depth=4)
    tuft = cel(star(0, 0, 23, 8, 0.55), straw, depth=4)
    return dict(
        glowing_face(lit, "M-14 12L-4-16L16 12Z", under=sockets, mouths=(mouth, mouth)),
        front=hat,
        head=cel(puffy("-60,-66 0,-74 60,-66 94,4 62,66 0,72 -60,66 -94,4", 0.2), orange, ribs, depth=12),
        plume=band("-30,-130,3 -56,-152,3 -74,-138,3 -62,-126,2", "#62b84e") + leaf(-44, -144, 10, 0.8),
        torso=torso("rags", "#5a78a8", flat(box(8, -8, 22, 20), RED))
        + belt(straw, None)
        + cel(puffy(ring(2, -74, 52, 20, 12), -0.5), straw),
        arm=arm("#5a78a8"),
        hand=tuft,
        leg=bare_leg(WOOD, 6),
        weapon=scythe("#b8b0b0"),
    )


def bog_croaker():
    green, belly = "#4cb890", "#e8f0b0"
    skull_shape = "M-98 24Q-100-30-50-40Q-20-66 14-38Q56-62 82-28Q108 0 104 30Q98 78 6 78Q-94 78-98 24Z"
    pad = cel(
        "M-130-50Q-70-112 10-108Q90-108 132-62L70-66L92-48Q0-78-130-50Z",
        "#6cc048",
        line("M6-106L-70-60M6-106L0-64M6-106L70-66", "#3f8438", 2.5),
    )
    lotus = "".join(leaf(0, -102, turn, 1.15, "#ffb3d0") for turn in (-66, 66, -32, 32, 0))
    return dict(
        face("#f0b020", "sleepy", None, green, slit=True),
        front=at(0, 20, lotus, pad),
        head=cel(
            skull_shape,
            green,
            flat("M-100 40Q10 70 108 40V90H-100Z", belly),
            dots("-70,-8 -80,12 -58,-24", 6, dark(green, 0.25)),
        )
        + line("M-62 50Q20 72 98 46", INK, 3.5),
        torso=torso("stout", green, flat(oval(12, -22, 34, 50), belly)) + belt(WOOD, CREAM, 55, -8),
        arm=arm(green, WOOD),
        hand=hand(green),
        leg=bare_leg(green, 13),
        weapon=spear(CREAM, "#a8b060") + leaf(0, -140, 110, 0.8),
        offhand=buckler("#7a8a48", WOOD),
    )


def tunnel_kobold():
    rust, belly = "#d0603c", "#f5cf98"
    snout = cel(
        "M4 48Q60 50 92 38Q118 36 118 58Q112 86 30 84Q0 82-14 66",
        rust,
        flat("M-20 64Q60 72 130 58V90H-20Z", belly),
        depth=5,
    )
    teeth = (
        line("M-12 62Q60 72 120 60", INK, 3)
        + inked("M24 67l6 11l6-10ZM74 67l6 10l6-11Z", WHITE)
        + dots("96,46 110,45", 3, INK)
    )
    frill = cel(
        "M-70-30L-128-44L-112-10L-130 12L-106 24L-116 56L-66 50Z",
        "#f0a048",
        line("M-76 8L-122-34M-76 10L-124 12M-76 14L-108 48", rust, 3),
    )
    return dict(
        face("#ffe040", "bold", None, rust, slit=True, thick=5, blush=0),
        head=frill + head(rust, ears=None),
        front=snout
        + teeth
        + horn("-70,-56,13 -104,-82,9 -116,-116,0")
        + cap("#b09048", top=-104)
        + headband(LEATHER, -38, 7),
        plume=lantern(14, -146, 0.95, frame=IRON),
        cape=band("-24,-6,20 -76,22,16 -122,12,10 -146,-28,0", rust),
        torso=torso("tunic", "#586888", flat("M-18-92H30V-56H-18Z", belly), dots("-14,-50 28,-50", 4, GOLD))
        + belt()
        + pouch(-24, -6),
        arm=arm(rust, LEATHER),
        hand=paw(rust),
        leg=bare_leg(rust, 12),
        weapon=at(0, 0, pick(), turn=12, size=1.05),
    )


def rattlebones():
    bone = "#f2ead8"
    cranium = cel(
        "M-80-6C-80-100 86-100 86-6Q90 44 66 54L62 78H-18L-24 56Q-80 50-80-6Z",
        bone,
        line("M-20 64H64M-2 56v22M14 56v22M30 56v22M46 56v22M-56-4l-8 14l10 8l-6 12", INK, 2.4),
        flat("M22 36L14 50H30Z", INK),
    )
    sockets = flat(oval(-15, 23, 25, 24) + oval(54, 22, 20, 23), INK)
    helm = at(
        -4,
        -2,
        cap("#8a8ca0", line("M-30-112l12 24l-14 12", INK, 2.5), dots("-60,-66 -48,-58 56,-78", 9, "#b0704c")),
        headband(IRON, -36),
        turn=-8,
    )
    ribs = "".join(
        band(f"{-r},{y - 4},4 4,{y + 3},5 {r},{y - 4},4", bone) for y, r in ((-38, 24), (-54, 32), (-70, 33))
    )
    loincloth = cel("M-32-18H34L42 18L22 8L10 28L-6 10L-24 24L-40 12Z", "#78405c")
    return dict(
        glowing_face("#6ae8ff", oval(0, 0, 8, 9), under=sockets),
        head=cranium,
        front=helm,
        plume=band("-16,-114,5 -32,-144,13 -66,-142,12 -88,-112,0", "#a83850"),
        cape=cape("#78405c", tattered=True),
        torso=inked(oval(2, -54, 27, 30), "#40304c")
        + band("4,-90,6 4,-10,6", bone)
        + ribs
        + loincloth
        + belt(half=32, y=-16),
        arm=band("0,0,10 0,12,5 0,24,8 0,34,5 0,48,6", bone),
        hand=hand(bone, 11),
        leg=bare_leg(bone, 6),
        weapon=sword(146, 15, "#b0a8a8", IRON, IRON, dots("8,-70 -8,-104 4,-60", 7, "#b0704c")),
        offhand=buckler(LEATHER),
    )


def dune_mummy():
    linen = "#e8d8b0"

    def wraps(top, bottom, step):
        return "".join(
            line(f"M-99 {y}L99 {y + (22 if i % 2 else -16)}", dark(linen, 0.45), 2.2)
            for i, y in enumerate(range(top, bottom, step))
        )

    gap = (
        flat("M-66 10L86-2V36L-56 52Z", "#382838")
        + inked("M22-8L90-14V50L34 44Z", linen)
        + line("M26 10L88 30M30 30L88 8", dark(linen, 0.45), 2.2)
    )
    collar = mantle("#2fa8b0") + gem(8, -58, 8, RED)
    return dict(
        glowing_face("#6affc8", oval(0, 2, 14, 15), single=True),
        head=head(linen, wraps(-76, 90, 17), gap, ears=None),
        front=headband(GOLD, -46, 6) + band("24,-52,7 18,-74,8 28,-94,12 40,-92,6", GOLD) + dots("30,-96", 2.5, RED),
        tail=band("-72,-48,7 -110,-44,9 -126,0,9 -156,24,7", linen)
        + band("-72,-44,7 -96,-6,8 -100,44,8 -122,72,6", linen),
        cape=at(0, 50, streamers(linen), size=0.85),
        torso=torso("slim", linen, wraps(-84, 20, 12)) + collar,
        arm=arm(linen, GOLD, marks=wraps(-10, 50, 10)),
        hand=paw(linen),
        leg=bare_leg(linen, 12, wraps(0, 60, 10)),
    )


def reef_raider():
    blue, belly = "#5890c0", "#eef4f8"
    shark = cel(
        "M-86 10C-90-60-40-84 10-80Q90-72 128 8Q124 36 100 48Q84 82 10 80C-50 80-84 56-86 10Z",
        blue,
        flat("M-90 56Q20 36 132 20V90H-90Z", belly),
        line("M-68 14q-5 12 0 24M-57 14q-5 12 0 24", dark(blue, 0.5), 2.5),
        dots("108,6", 3, INK),
    )
    bandana = cel("M-88-6Q-96-82 0-86Q70-84 104-32Q10-52-88-6Z", RED, dots("-54,-48 -16,-66 28,-60 66,-54", 6, WHITE))
    stripes = "".join(line(f"M-60 {y}Q0 {y + 10} 60 {y}", "#30407c", 8) for y in range(-72, -10, 17))
    return dict(
        face("#304058", "stern", None, blue, thick=6, blush=0, over=at(34, 53, MOUTHS["jagged"], size=1.4, turn=-6)),
        head=shark,
        front=cel("M-46-74Q-44-130-72-156Q10-150 30-80Z", blue) + bandana,
        tail=band("-84,-14,6 -112,-18,12 -142,0,0", RED) + band("-84,-12,6 -104,14,11 -112,46,0", RED),
        cape=cel("M-30-30Q-70 4-104-12Q-112-50-146-62Q-138-30-130-6Q-140 16-146 40Q-116 34-104 14Q-64 32-26 10Z", blue),
        torso=torso("stout", WHITE, stripes, flat(box(-60, -8, 120, 50), LEATHER))
        + belt(dark(LEATHER), half=55, y=-10),
        arm=arm(blue, GOLD),
        hand=hand(blue),
        leg=leg(LEATHER, "#38304c"),
        weapon=at(12, 0, gun(96, 17, IRON), turn=8),
    )


def frost_sprite():
    ice, skin = "#8fd4ff", "#dcf2ff"
    crown = "".join(
        shard(x, y, turn, size, ice)
        for x, y, turn, size in (
            (-72, -58, -48, 0.9),
            (76, -60, 46, 0.8),
            (-38, -82, -22, 1.05),
            (44, -82, 22, 1.0),
            (4, -86, 0, 1.1),
        )
    )
    spokes = [at(0, 0, line("M0 0V-46M-9-36L0-26L9-36", "#58a8f0", 3), turn=turn) for turn in range(0, 360, 60)]
    flake = cel(star(0, 0, 60, 6, 0.52), skin, *spokes, depth=4) + flat(poly(ring(0, 0, 11, 11, 6)), "#ffffff")
    return dict(
        face("#3a78f0", "sly", "cat", ice, lashes=True, blush=0.25),
        head=head(skin, ears="long"),
        **hairdo(WHITE, "tousled", "nape", under=crown, to=ice),
        cape=at(-100, -34, flake, turn=12) + at(-66, 18, flake, size=0.55),
        torso=torso("rags", ice, sparkle(8, -30, 16), sparkle(-22, 4, 8)) + fur(2, -76, 36, 10),
        arm=arm(skin, ice),
        hand=hand(skin, 11),
        leg=band("0,0,11 0,34,9 6,62,2", skin),
        weapon=glow(0, -140, 50, ice) + shaft(-110, 50, ice, 4, None) + at(0, -140, flake, size=0.62),
    )


def cinder_imp():
    red, black = "#ec5048", "#4a3550"
    tail = band("-24,-4,6 -66,30,5 -104,34,4 -124,20,4", red) + flame(-128, 26, 0.62)
    return dict(
        face("#ffe040", "sharp", "jagged", black, slit=True, thick=6, blush=0),
        head=head(red, ears="long"),
        front=paired(4, horn("-46,-58,19 -78,-92,16 -74,-128,9 -52,-150,0", black, FLAME)),
        plume=flame(4, -90, 0.85),
        cape=tail + bat_wing(-26, -44, FLAME, black, 0.9),
        torso=torso("slim", red, flat(oval(8, -44, 19, 28), "#ffb080"))
        + cel("M-35-16H35" + locks("42,20 20,8 6,26 -12,8 -42,20") + "Z", black),
        arm=arm(red, GOLD),
        hand=paw(red),
        leg=leg(black, dark(black), top=48),
        weapon=fork(),
    )


def tin_sentinel():
    tin, red, navy = "#c0cad8", "#d84848", "#34407c"
    can = cel(
        box(-76, -70, 158, 146, 34),
        tin,
        line("M-50-70V76", dark(tin), 2),
        dots("-62,-10 -62,20 -62,50", 3, IRON),
        flat(oval(-30, 52, 11) + oval(70, 50, 9), "#f08080"),
        depth=10,
    )
    jaw = inked(box(-2, 52, 48, 18), WHITE) + line("M10 52v18M22 52v18M34 52v18", INK, 2)
    lenses = inked(oval(-15, 24, 22), navy) + inked(oval(53, 23, 18, 21), navy)
    shako = (
        cel("M-74-36L-84-146Q2-166 86-146L80-40Z", navy, line("M-84-138Q2-158 86-138M-76-104Q10-44 84-106", GOLD, 7))
        + cel("M-78-42Q10-58 84-46L112-22Q10-36-78-26Z", "#302840", depth=3)
        + inked(star(20, -112, 20, 8, 0.6), GOLD)
    )
    key = band("-30,-44,6 -88,-44,6", GOLD) + "".join(
        ball(-100, y, 22, GOLD) + inked(oval(-100, y, 9), dark(GOLD, 0.6)) for y in (-66, -24)
    )
    return dict(
        glowing_face("#ffd850", oval(0, 0, 10), under=lenses, mouths=(jaw, at(0, 3, jaw))),
        head=can,
        front=shako,
        plume=fur(20, -176, 15, 24, red, 8),
        cape=key,
        torso=torso("tunic", red, line("M-30-84L36-28M34-84L-32-28", WHITE, 9), trim=GOLD) + belt(navy),
        **limbs(arm(red, WHITE, GOLD), tin, leg(WHITE, "#302840")),
        weapon=at(12, 0, band("-26,-130,4 -26,-186,0", STEEL), gun(146, 10), turn=5),
    )


def gloom_wraith():
    shroud, violet = "#54428a", "#d080ff"
    smoke = band("0,0,16 -4,26,13 -12,46,7 -4,60,0", dark(shroud, 0.25))
    chain = "".join(
        line(oval(x, y, 7, 5), "#a8b0c8", 3) for x, y in points("-30,-44 -19,-37 -7,-33 6,-32 19,-35 30,-42")
    )
    eye = flat("M-16 0Q0-16 16 0Q0 16-16 0Z", violet) + flat(oval(0, 0, 3, 8), INK)
    return dict(
        glowing_face(violet),
        head=inked(SKULL, "#180f28"),
        front=hood(shroud, line("M-96 10l18 8l-12 12", INK, 2)),
        back=back(shroud, "wild"),
        plume=cel("M-58-92Q-74-120-98-112Q-86-160-30-148Q20-138 44-104Q-10-116-58-92Z", shroud, depth=5),
        cape=cape(dark(shroud), violet, tattered=True),
        torso=torso("rags", shroud) + chain,
        arm=arm(shroud, dark(shroud), kind="wide"),
        hand=paw("#b8a8d8"),
        leg=smoke,
        weapon=flame(20, -74, 0.9, "#9a50e8", "#e8b8ff") + tome("#302448", eye),
    )


MONSTERS = {
    look.__name__: look
    for look in (
        wick_goblin,
        goblin_slinger,
        puffcap,
        gourd_jack,
        bog_croaker,
        tunnel_kobold,
        rattlebones,
        dune_mummy,
        reef_raider,
        frost_sprite,
        cinder_imp,
        tin_sentinel,
        gloom_wraith,
    )
}
