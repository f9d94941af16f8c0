"""The three-star heroes."""

from figures.arms import *
from figures.clothes import *
from figures.faces import *
from figures.hair import *


def aurelia():
    blond, azure = "#ffe9a8", "#4a8cf0"
    visor = cel("M-96-22L-92-54L-20-66L22-112L56-68L96-58L98-26Q56-44 24-28Q-30-46-96-22Z", light(GOLD), depth=5)
    helm = (
        at(88, -56, bird_wing(0, 0, WHITE, 0.95, 52), flip=True)
        + cap(GOLD, brow=-44)
        + visor
        + gem(22, -62, 12, azure)
        + bird_wing(-84, -46, WHITE, 1.05, 44)
        + ball(-86, -40, 13, GOLD)
    )
    sun = inked(star(0, 0, 27, 8, 0.58), GOLD) + ball(0, 0, 10, FLAME)
    return dict(
        face(azure, "bold", "smile", "#d9a040", lashes=True),
        head=head(),
        **hairdo(blond, "wispy", "long", helm, to="#ffb860"),
        cape=cape(azure, WHITE),
        torso=torso("dress", WHITE, panel(azure), trim=GOLD)
        + tassets(GOLD)
        + breastplate(GOLD, gem(10, -58, 8, azure)),
        **limbs(arm(WHITE, GOLD, GOLD), STEEL, leg(WHITE, GOLD, WHITE)),
        weapon=glow(0, -120, 56, "#fff0b0") + sword(190, 16, "#fff0c8", jewel=azure, marks=line("M0-36V-140", GOLD, 4)),
        offhand=shield(WHITE, sun, GOLD, tall=True)
    )


def ignis():
    coat, ember = "#3a2c48", "#f2502a"
    blaze = (
        "M-90 10Q-116-4-122-38Q-110-28-102-32Q-128-66-116-108Q-104-88-88-88Q-92-126-66-152Q-62-124-40-118"
        "L30-112Q56-118 62-146Q88-116 80-84Q96-86 104-102Q116-60 98-34L112-36Q108-10 94 4"
    )
    path = blaze + locks(FRINGES["tousled"]) + "Z"
    tongues = flat(
        "M-80-20Q-96-60-84-76Q-66-66-60-104Q-40-84-10-130Q10-90 54-108Q56-76 82-66Q86-40 70-20Z", "#ff9a30", 0.7
    )
    horns = horn("-44,-58,11 -58,-84,9 -50,-110,0", coat, "#8a5a78") + horn(
        "58,-60,9 72,-82,8 68,-106,0", coat, "#8a5a78"
    )
    flames = flat("M-62 46L-54 6L-42 24L-32-6L-20 24L-8 8L0 50L24 12L34 26L42-2L60 40Z", ember)
    collar = paired(2, cel("M-20-70L-56-66L-62-92L-26-88Z", ember, depth=3))
    return dict(
        face("#ffb020", "sharp", "smirk", ember, slit=True, blush=0.2),
        head=head(),
        back=back(ember, "nape"),
        front=cast_shadow(path) + cel(path, "#ffc838", tongues, to="#e8302a") + horns,
        plume=flame(-6, -98, 1.55, "#ffb434", "#fff0a0"),
        cape=cape(coat, ember, tattered=True),
        torso=torso("robe", coat, flames, panel("#a82838", half=8))
        + belt(dark(coat), half=33)
        + collar
        + gem(8, -66, 8, FLAME),
        **limbs(arm(coat, ember, GOLD), FAIR, leg(coat, coat, GOLD)),
        weapon=torch(),
        offhand=flame(-14, -12, 0.6)
    )


def sylvane():
    silver, teal = "#e2e8f8", "#2c8f8a"
    tiara = (
        headband(STEEL, -52, 3.5)
        + "".join(
            leaf(22, -56, turn, size, "#8fe8c0")
            for turn, size in ((-66, 0.9), (66, 0.8), (-28, 0.9), (28, 0.9), (0, 1.25))
        )
        + gem(22, -54, 8, "#6ab8ff")
    )
    moon = inked("M6-18Q50-30 40-80Q26-52-2-52Z", GOLD)
    return dict(
        face("#38c8a8", "sly", "flat", "#98a8c8", lashes=True, blush=0.3),
        head=head(ears="long") + gem(-94, 52, 6, "#6ab8ff"),
        **hairdo(silver, "parted", "nape", tiara),
        tail=braid("-76,-46,16 -112,-50,19 -142,-10,17 -140,44,15 -132,84,11", silver, teal),
        cape=cape(teal, STEEL) + quiver(STEEL, "#8fe8c0"),
        torso=torso("tunic", WHITE, panel(teal, STEEL, 12), trim=teal)
        + belt(teal, STEEL)
        + mantle(teal, STEEL)
        + gem(8, -62, 7, "#6ab8ff"),
        **limbs(arm(WHITE, teal), FAIR, leg("#3a4a68", STEEL, teal, 22)),
        weapon=glow(4, 0, 62, "#bfe8ff") + bow("#8fc4ff", 88, "#9ff4ff", moon),
        offhand=arrow(FAIR, "#8fe8c0")
    )


def vesper():
    pink, velvet, black = "#ff9ac4", "#8a2458", "#38284a"
    tiara = cel("M-18-96L-26-132L-6-118L8-144L22-118L42-130L34-94Z", GOLD, depth=4) + gem(8, -110, 6, RED)
    bows = paired(2, bat_wing(-74, -66, black, black, 0.42, 24), ball(-76, -66, 9, RED))
    lacing = line("M0-64L18-56L0-48L18-40M18-64L0-56L18-48L0-40", pink, 2)
    return dict(
        face("#f03050", "sly", "fang", "#c86090", lashes=True, slit=True, over=dots("-30,47", 1.8, INK)),
        head=head(PALE),
        **hairdo(pink, "blunt", "bob", tiara, bows, under=drill(108, -30, pink)),
        tail=drill(-116, -34, pink),
        cape=bat_wing(-26, -30, "#a83c78", black, 0.98, -8),
        torso=fur(0, 26, 62, 14, count=16)
        + torso("dress", black, panel(velvet, pink, 16), lacing, trim=velvet)
        + fur(6, -76, 22, 8, count=8)
        + gem(8, -72, 6, RED),
        **limbs(arm(PALE, WHITE, velvet, "puffed"), black, leg(black, velvet)),
        weapon=at(0, 0, parasol(black, pink), turn=4)
    )


def koharu():
    white, scarlet = "#fff6ee", "#e8403c"
    whiskers = line("M-42 46l14 2M-40 54l12-1M64 47l12-3M64 54l10 0", scarlet, 2.6)
    bells = ribbon(-72, -44, scarlet, 0.8, 14) + bell(-78, -16) + bell(-62, -22, 8)
    tails = tress("-26,-14,10 -76,-30,24 -112,-70,26 -112,-128,0", "#ffb070", white) + tress(
        "-26,-6,10 -76,16,28 -124,0,30 -158,-52,0", "#ffd0a0", white
    )
    hakama = flat("M-70-36H70V60H-70Z", scarlet) + line("M-16-30L-28 44M8-30V48M26-30L38 44", dark(scarlet), 2)
    return dict(
        face("#ffb030", "gentle", "cat", "#d8a890", lashes=True, slit=True, over=whiskers),
        head=head(ears=None),
        cape=tails,
        **hairdo(
            white,
            "wispy",
            "bob",
            flat("M20-62q7 9 0 18q-7-9 0-18Z", scarlet),
            bells,
            to="#ffc8b0",
            under=beast_ears(white, "#ff9aa0", 162),
        ),
        torso=torso("robe", WHITE, line("M-16-88L12-50L28-88", scarlet, 5), hakama) + ribbon(8, -34, WHITE, 0.8),
        **limbs(arm(WHITE, scarlet, kind="wide"), FAIR, leg(WHITE, WHITE)),
        weapon=fan(scarlet) + flame(56, -112, 0.62, "#58b8ff", "#c8f4ff")
    )


def thorne():
    plate, bolt = "#24788a", "#ffe25c"
    fins = horn("-70,-72,16 -106,-96,12 -136,-142,0", GOLD) + horn("62,-84,12 86,-112,9 88,-152,0", GOLD)
    cheek = cel(
        "M-60-40L-100-44L-134-56L-116-22L-136-12L-106 8L-112 30L-90 34L-52 72Q-68 20-60-40Z",
        plate,
        line("M-64-30Q-70 20-54 68", GOLD, 6),
    )
    snout = cel(
        "M-66-30Q-40-82 24-92Q78-82 100-32L64-38L28-8L-14-38Z",
        light(plate, 0.15),
        line("M-66-30L-14-38L28-8L64-38L100-32", GOLD, 9),
        line("M24-92L28-16", dark(plate), 2),
        depth=5,
    )
    eyes = inked("M-26-66L8-52Q-14-42-26-66Z", bolt) + inked("M72-66L44-52Q64-44 72-66Z", bolt)
    crest = cel(
        "M24-92L34-138L14-128L8-176L-14-146L-38-184L-44-144L-84-160L-62-124L-92-116L-44-96Z", "#7fe9ff", to="#3a8ce0"
    )
    return dict(
        face(
            "#58d8ff",
            "stern",
            "flat",
            "#8890b0",
            thick=5,
            blush=0,
            over=line("M-30 44L-22 60M-32 54l12-4", "#c07868", 2.4),
        ),
        head=head(ears=None),
        back=back("#c8d0e8", "wild"),
        plume=crest,
        front=fringe("#c8d0e8", "tousled") + fins + cheek + cap(plate) + snout + eyes,
        cape=cape("#2a3a78", bolt, tattered=True),
        torso=torso("slim", "#2a3048")
        + tassets(plate)
        + breastplate(plate, flat("M14-72L0-52H9L4-36L22-58H12Z", bolt))
        + belt(dark(plate), half=33),
        **limbs(
            band("-10,-2,9 -22,-12,5 -26,-20,0", GOLD) + arm("#2a3048", GOLD, plate),
            plate,
            leg("#2a3048", plate, GOLD, 24),
        ),
        weapon=lance()
    )


def marina():
    hair, navy, crimson = "#4a2c48", "#30305c", "#cf2c48"
    patch = (
        line("M-44-12L40 12L80 16", INK, 4)
        + flat("M34 8Q54 2 74 10Q76 44 54 46Q32 42 34 8Z", INK)
        + flat(star(54, 25, 9), GOLD)
    )
    rim = "M-138-50Q-104-62-84-116Q-30-96 20-140Q62-100 100-116Q112-70 138-58"
    tricorn = cel(rim + "Q70-52 26-36Q-50-56-138-50Z", navy, line(rim, GOLD, 15)) + skull(22, -84, 1.4)
    waves = cel(
        puffy("-70,-44 70,-44 96,0 104,50 88,100 -40,104 -84,122 -112,76 -106,20", 0.3),
        hair,
        line("M-92 30q-14 20 0 36t0 34", vivid(hair), 4),
    )
    epaulette = (
        inked(box(-17, -4, 34, 18), GOLD)
        + line("M-9 2v11M0 2v11M9 2v11", INK, 1.6)
        + cel(oval(0, -5, 19, 9), GOLD, depth=3)
    )
    return dict(
        face("#40d0c0", "bold", "grin", hair, lashes=True, blush=0.3, over=patch),
        head=head(BROWN) + line(oval(-80, 54, 10), GOLD, 4.5),
        front=fringe(hair, "swept") + tricorn,
        back=waves,
        plume=feather(-30, -116, -52, 0.95, "#7fe0e8") + feather(-30, -116, -22, 1.0) + ball(-30, -114, 8, RED),
        cape=cape(crimson, GOLD),
        torso=torso("tunic", crimson, panel(WHITE, half=13), dots("-16,-58 -16,-44", 3.5, GOLD), trim=GOLD)
        + belt(navy)
        + fur(8, -68, 11, 13, count=6),
        **limbs(arm(crimson, navy) + epaulette, BROWN, leg(WHITE, navy, GOLD, 24)),
        weapon=at(10, 0, gun(), turn=6)
    )


def morrow():
    coat, ash, ghost = "#3c3860", "#c8c4e0", "#7ff0d8"
    hat = cel(
        "M-62-66L-76-146Q-4-164 70-148L62-70Z",
        coat,
        line("M-66-82Q0-98 66-86", "#2fa898", 20),
        flat(box(26, -136, 26, 24, 2), vivid(coat)),
        line("M22-130h8M22-118h8M48-130h8", ash, 2),
    ) + cel("M-122-62Q-90-56-60-72Q0-86 64-76Q96-64 120-74Q112-40 50-48Q-10-58-70-38Q-112-34-122-62Z", coat, depth=4)
    wax = inked("M-34-152Q-6-162 24-154Q26-140 16-142Q12-122 4-140Q-6-136-12-142Q-20-116-26-142Q-36-140-34-152Z", CREAM)
    rings = line("M-28 47Q-15 52-2 47", "#9a88c0", 2.5, 0.7)
    return dict(
        face("#50e0c8", "sleepy", "smile", "#8884a8", blush=0.12, over=rings),
        head=head("#eee8f8"),
        **hairdo(ash, "veiled", "wild", hat),
        plume=candle(-4, -150, 22) + wax,
        cape=cape(dark(coat, 0.2), "#2fa898", tattered=True),
        torso=torso("rags", coat, panel("#6a5a90", ash, 9), dots("9,-52 10,-38 10,-24", 3, GOLD))
        + scarf("#2fa898")
        + band("-14,-72,8 -20,-46,9 -16,-24,7", "#2fa898"),
        **limbs(arm(coat, ash), WHITE, leg(dark(coat), coat, ash)),
        weapon=scythe("#b8f4e8", "#54486c") + lantern(38, -168, 0.9, ghost, STEEL)
    )


HEROES = {look.__name__: look for look in (aurelia, ignis, sylvane, vesper, koharu, thorne, marina, morrow)}
