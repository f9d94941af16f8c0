"""The raid bosses: each has a skeleton of its own, moved by the shared score in boss_moves.py."""

from collections import namedtuple

from figures.boss_moves import Joint
from figures.faces import *
from figures.ornaments import *
from figures.rig import Part, Rig

# `portrait` is the centre and side of the square that the portrait shows.
Boss = namedtuple("Boss", "rig look joints portrait hover fall topple", defaults=(0, 20, -14))


def enlarged(faces, x, y, size):
    return {name: at(x, y, drawing, size=size) for name, drawing in faces.items()}


def _dragon_head(red, ash, belly):
    skull_shape = (
        "M-104 0Q-108-96 0-100Q84-100 112-26Q150-30 186-14Q214 10 200 52Q120 70 20 62Q-10 96-56 84Q-104 60-104 0Z"
    )
    frill = cel(
        "M-80-50L-166-56L-134-16L-176 14L-128 32L-146 80L-66 66Z",
        FLAME,
        line("M-90 0L-156-48M-90 8L-164 14M-90 20L-138 72", dark(red), 4),
    )
    teeth = "".join(
        inked(f"M{x - 10} 54L{x} {y}L{x + 10} 54Z", WHITE) for x, y in ((56, 84), (92, 80), (128, 80), (172, 88))
    )
    marks = (
        flat("M-40-104L10-56L30-74L58-48L70-96Z", belly)
        + line("M158 2q10-8 18 4", INK, 7)
        + dots("-70,20 -54,40 -76,46", 7, dark(red, 0.25))
    )
    return (
        horn("44,-80,20 40,-134,15 4,-178,0", ash, belly)
        + frill
        + teeth
        + band("160,-14,15 170,-44,9 164,-66,0", belly)
        + cel(skull_shape, red, marks, depth=14)
        + horn("-48,-68,27 -88,-124,21 -134,-150,12 -170,-146,0", ash, belly)
    )


def ashwing():
    red, ash, belly = "#625070", "#3a2c48", "#ff9a3c"
    rig = Rig(
        1024,
        [
            ("root", None),
            ("top", "root", 0, 660),
            ("body", "root", -10, 110),
            ("tail", "body", -100, -30),
            ("wing_far", "body", 70, 210, 16),
            ("wing_near", "body", -60, 190, -14),
            ("leg_far", "root", 70, 110),
            ("leg_near", "root", -70, 110),
            ("arm_far", "body", 100, 160, 20),
            ("arm_near", "body", -6, 146),
            ("head", "body", 44, 310),
            ("jaw", "head", 0, -6),
        ],
        {
            "body": Part((-176, -326, 160, 112)),
            "head": Part((-184, -186, 214, 98), (0, 40)),
            "jaw": Part((-40, -22, 196, 84)),
            "face": Part((-52, -62, 112, 44), (0, 40)),
            "wing": Part((-340, -194, 26, 104)),
            "tail": Part((-274, -190, 56, 84)),
            "leg": Part((-84, -78, 116, 118)),
            "arm": Part((-36, -36, 116, 94)),
        },
        [
            ("wing_far", "wing_far", "wing"),
            ("wing_near", "wing_near", "wing"),
            ("tail", "tail", "tail"),
            ("leg_far", "leg_far", "leg"),
            ("arm_far", "arm_far", "arm"),
            ("body", "body", "body"),
            ("leg_near", "leg_near", "leg"),
            ("arm_near", "arm_near", "arm"),
            ("jaw", "jaw", "jaw"),
            ("head", "head", "head"),
            ("face", "head", "face"),
        ],
    )
    plates = "M60-320Q30-200 0-120Q-40 0 0 110H170V-320Z"
    scutes = within(
        plates,
        flat(plates, belly),
        *(line(f"M-40 {y}Q60 {y + 34} 170 {y}", "#c04828", 4) for y in range(-260, 100, 40)),
        glow(84, -100, 110, "#fff070"),
    )
    spines = "".join(
        band(f"{x},{y},22 {x - 46},{y - 28},0", belly) for x, y in points("-20,-250 -50,-190 -90,-120 -118,-50")
    )
    claws = "".join(band(f"{x},96,12 {x + 20},100,9 {x + 32},112,0", CREAM) for x in (76, 48, 20))
    look = dict(
        enlarged(face("#ff9020", "sharp", None, ash, slit=True, thick=8, blush=0), 8, -38, 1.25),
        head=_dragon_head(red, ash, belly),
        body=spines
        + cel(
            "M-10-316H100Q104-220 128-140Q180 0 110 84Q0 122-108 80Q-170 0-84-150Q-26-230-10-316Z",
            red,
            scutes,
            depth=18,
        ),
        jaw=inked("M-10-14H170L160 34H0Z", "#701828")
        + glow(110, 14, 36, "#ffd040")
        + inked("M136 34l10-24l10 22ZM96 38l9-20l9 20Z", WHITE)
        + cel("M-30 0Q60 44 184 24Q186 62 120 72Q0 86-30 0Z", belly),
        wing=bat_wing(0, 0, "#e8482c", ash, 2.5),
        tail=shard(-212, -84, -56, 0.95, belly)
        + shard(-214, -84, 48, 0.95, belly)
        + shard(-214, -74, -6, 1.5, belly)
        + band("0,0,48 -90,34,40 -180,14,26 -216,-74,11", red, line("M0 44Q-200 110-236-60", belly, 22)),
        leg=cel(oval(0, 6, 74, 76), red, line("M-60-30L-24-16L-14 14L20 26M-24-16L0-44", belly, 5), depth=14)
        + cel("M-44 112Q-54 62 10 66Q88 68 88 112Z", red)
        + claws,
        arm="".join(band(f"70,{y},9 94,{y + 8},7 102,{y + 26},0", CREAM) for y in (26, 42, 58))
        + band("0,0,28 22,46,22 66,44,23", red),
    )
    joints = {
        "wing_near": Joint(9, 0, -24, 22, 70),
        "wing_far": Joint(-9, 0, 24, -22, 130, mirrored=True),
        "tail": Joint(7, 0.3, -10, 4, 66),
        "head": Joint(2.5, 0.15, 20, 8, 58),
        "jaw": Joint(2, 0.3, -6, -28, -12),
        "arm_near": Joint(6, 0.2, 50, -16, 50),
        "arm_far": Joint(6, 0.3, 56, -10, 60),
    }
    return Boss(rig, look, joints, (62, 470, 410), fall=10, topple=-72)


def mother_moth():
    dusk, down, lit = "#6a4cb0", "#f4e8f8", "#ffd868"
    rig = Rig(
        1024,
        [
            ("root", None),
            ("top", "root", 0, 680),
            ("body", "root", 0, 330),
            ("abdomen", "body", -8, -50, -12),
            ("hind_far", "body", 30, -20),
            ("hind_near", "body", -30, -20),
            ("wing_far", "body", 30, 20),
            ("wing_near", "body", -30, 20),
            ("arm_far", "body", 52, -10, 10),
            ("arm_near", "body", -30, -20),
            ("lantern", "arm_far", 56, -56),
            ("head", "body", 10, 50),
            ("feeler_far", "head", 40, 134),
            ("feeler_near", "head", -24, 136),
        ],
        {
            "wing": Part((-344, -272, 16, 70)),
            "hind": Part((-250, -30, 16, 272)),
            "abdomen": Part((-92, -30, 92, 222)),
            "body": Part((-128, -92, 128, 84)),
            "head": Part((-116, -112, 116, 96), (0, 60)),
            "face": Part((-56, -30, 96, 80), (0, 60)),
            "feeler": Part((-130, -150, 20, 14)),
            "arm": Part((-18, -18, 76, 84)),
            "lantern": Part((-76, -20, 76, 136)),
        },
        [
            ("hind_far", "hind_far", "hind"),
            ("hind_near", "hind_near", "hind"),
            ("wing_far", "wing_far", "wing"),
            ("wing_near", "wing_near", "wing"),
            ("abdomen", "abdomen", "abdomen"),
            ("arm_far", "arm_far", "arm"),
            ("body", "body", "body"),
            ("lantern", "lantern", "lantern"),
            ("arm_near", "arm_near", "arm"),
            ("feeler_far", "feeler_far", "feeler"),
            ("feeler_near", "feeler_near", "feeler"),
            ("head", "head", "head"),
            ("face", "head", "face"),
        ],
    )

    def wing(path, x, y, r, veins):
        spot = (
            glow(x, y, r * 2, lit)
            + inked(oval(x, y, r), lit)
            + flat(oval(x, y, r * 0.72), "#f07850")
            + flat(oval(x, y, r * 0.3, r * 0.6), INK)
            + gleam(x + r * 0.3, y - r * 0.3, r * 0.14)
        )
        return cel(
            path,
            dusk,
            line(path, "#302458", 64),
            line(path, "#e8b8e8", 22),
            line(veins, light(dusk), 3, 0.7),
            spot,
            sparkle(x * 0.5, y * 0.3, 12, lit),
            sparkle(x * 1.25, y * 0.55, 9, lit),
            depth=10,
            to="#b060b8",
        )

    plume = "".join(
        leaf(x, y, turn + side, size, lit)
        for x, y, turn, size in (
            (-8, -30, -20, 0.7),
            (-22, -58, -34, 0.95),
            (-44, -84, -48, 1.0),
            (-70, -102, -62, 0.85),
        )
        for side in (-56, 56)
    )
    rings = "".join(line(f"M-90 {y}Q0 {y + 40} 90 {y}", lit, 13) for y in (40, 84, 128))
    tiara = inked("M-14-72A34 34 0 1 0 46-72A31 24 0 0 1-14-72Z", lit)
    look = dict(
        enlarged(face("#ff70b0", "sly", "fang", dusk, lashes=True, blush=0.3), 0, -8, 1.12),
        wing=wing(
            "M0 0Q-90-230-326-262Q-346-190-306-136Q-318-76-268-44Q-258 16-196 26Q-110 76 0 30Z",
            -204,
            -122,
            50,
            "M0 10L-300-236M0 10L-280-70M0 10L-190 6",
        ),
        hind=wing(
            "M0 0Q-130-40-226 30Q-256 110-190 150Q-176 210-214 260Q-130 236-112 176Q-20 140 0 0Z",
            -140,
            76,
            34,
            "M0 0L-210 50M0 0L-150 190",
        ),
        abdomen=cel("M-60-20H60Q116 110 0 214Q-116 110-60-20Z", "#48387c", rings, glow(0, 150, 80, lit), depth=14),
        body=fur(0, 14, 84, 54, "#d0b8e8") + fur(0, -28, 112, 48, down, 14) + gem(14, 12, 15, "#ff70b0"),
        head=fur(0, -8, 100, 88, down, 13)
        + cel("M-62 10Q-60-44-16-36L18-14L48-38Q92-40 90 14Q90 78 16 80Q-62 76-62 10Z", "#c8b0ec")
        + at(0, 4, tiara),
        feeler=plume + leaf(-86, -108, -70, 0.8, lit) + band("0,0,5 -22,-58,4 -56,-94,4 -90,-110,2", "#48387c"),
        arm=band("0,0,12 10,50,9 56,56,8 66,72,0", "#48387c") + fur(4, 22, 14, 12, down, 7),
        lantern=lantern(0, 0, 1.65),
    )
    joints = {
        "wing_near": Joint(11, 0, -26, 24, 40, cycles=2),
        "wing_far": Joint(-11, 0, 26, -24, -22, True, 2),
        "hind_near": Joint(8, 0.15, -20, 14, -40, cycles=2),
        "hind_far": Joint(-8, 0.15, 20, -14, 58, True, 2),
        "abdomen": Joint(5, 0.3, 16, -20, -56),
        "head": Joint(3, 0.1, 12, -6, -22),
        "arm_far": Joint(5, 0.2, 56, 30, 10),
        "arm_near": Joint(6, 0.4, -40, 40, -20),
        "lantern": Joint(9, 0.45, -66, -10, 70),
        "feeler_near": Joint(6, 0.3, -12, 20, 50),
        "feeler_far": Joint(-6, 0.4, 12, -20, -50, mirrored=True),
    }
    return Boss(rig, look, joints, (14, 470, 340), hover=18, fall=230, topple=-10)


def the_drowned_bell():
    skin, bronze, patina = "#8858b8", "#c89850", "#4cb8a0"
    # Name, where it starts, its angle, and whether it curls the other way; the first two are behind the body.
    tentacles = [
        ("back_left", -130, 110, 24, False),
        ("back_right", 130, 110, -24, True),
        ("left", -120, 56, 72, False),
        ("right", 120, 56, -72, True),
    ]
    limbs = [[(name, name, "tentacle"), (f"{name}_tip", f"{name}_tip", "tip")] for name, *_ in tentacles]
    rig = Rig(
        1024,
        [
            ("root", None),
            ("top", "root", 0, 640),
            ("body", "root", 0, 60),
            ("bell", "body", -8, 236, 7),
            *(
                bone
                for name, x, y, turn, _ in tentacles
                for bone in ((name, "root", x, y, turn), (f"{name}_tip", name, -30, 150))
            ),
        ],
        {
            "body": Part((-196, -284, 196, 64)),
            "bell": Part((-224, -318, 224, 66)),
            "face": Part((-88, -206, 160, -32)),
            "tentacle": Part((-84, -190, 54, 54)),
            "tip": Part((-60, -176, 110, 40)),
        },
        [
            *limbs[0],
            *limbs[1],
            *limbs[2],
            *limbs[3],
            ("body", "body", "body"),
            ("face", "body", "face"),
            ("bell", "bell", "bell"),
        ],
    )

    def suckers(places, r):
        return "".join(
            inked(oval(x, y, r), "#ffc8d8") + flat(oval(x, y, r * 0.4), "#c06890") for x, y in points(places)
        )

    shape = "M-212 26Q-150-20-140-130Q-130-250 0-254Q130-250 140-130Q150-20 212 26Q0-14-212 26Z"
    relief = (
        flat(puffy("-150,-200 -70,-230 -56,-160 -96,-110 -84,-50 -180,-20"), patina, 0.8)
        + flat(puffy("90,-90 160,-110 190,10 110,-20"), patina, 0.8)
        + line("M-140-170Q0-204 140-170M-170-46Q0-84 170-46", dark(bronze, 0.4), 7)
        + line("M70-250L56-200L78-170L60-136", INK, 4)
        + line("M10-156V-92M-10-142H30M-22-112Q10-72 42-112", light(bronze, 0.6), 8)
    )
    barnacles = "".join(
        ball(x, y, r, CREAM) + dots(f"{x},{y}", r * 0.4, INK)
        for x, y, r in ((-124, -46, 15), (-98, -32, 10), (-128, -78, 9), (134, -36, 11))
    )
    weed = band("-150,10,8 -160,34,9 -152,58,0", "#3f9458") + band("150,0,8 162,30,9 154,56,0", "#3f9458")
    skirt = "".join(
        band(f"{x * 0.7},-20,40 {x},24,30 {x + side * 34},38,18 {x + side * 56},22,4", skin)
        for x, side in ((-120, -1), (120, 1), (-44, -1), (46, 1))
    )
    look = dict(
        enlarged(face("#a0ffd0", "stern", "jagged", skin, slit=True, thick=7, blush=0), 0, -174, 1.85),
        body=skirt
        + cel(
            "M-150-270H150Q186-120 150-40Q110 4 0 4T-150-40Q-186-120-150-270Z",
            skin,
            dots("-126,-130 -108,-96 -134,-84 -104,-160", 10, light(skin)),
            depth=18,
        ),
        bell=line(oval(0, -272, 32), INK, 26)
        + line(oval(0, -272, 32), bronze, 17)
        + cel(shape, bronze, relief, depth=20)
        + band("-202,28,15 -100,6,16 0,0,16 100,6,16 202,28,15", light(bronze, 0.15))
        + barnacles
        + weed
        + cel(star(96, -196, 28), "#ff8868", depth=4),
        tentacle=band("0,0,46 -26,-70,40 -30,-150,31", skin) + suckers("16,-40 -2,-80 -10,-118", 11),
        tip=band("0,2,30 -4,-70,26 20,-136,20 70,-148,14 90,-112,9 66,-96,3", skin)
        + suckers("16,-14 14,-50 18,-84 32,-116", 8.5),
    )
    joints = {"bell": Joint(3, 0.2, 12, -16, -24)}
    for i, (name, _, _, turn, mirrored) in enumerate(tentacles):
        side = -1 if mirrored else 1
        joints[name] = Joint(7, i * 0.3, -turn * 0.4 + 10, -22 if i < 3 else -6, side * (88 - abs(turn)), mirrored)
        joints[f"{name}_tip"] = Joint(14, i * 0.3 + 0.2, -20, 30, 16)
    return Boss(rig, look, joints, (10, 310, 500))


BOSSES = {look.__name__: look for look in (ashwing, mother_moth, the_drowned_bell)}
