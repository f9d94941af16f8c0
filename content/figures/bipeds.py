"""The two body templates. Head parts are drawn about the middle of the head, torso and cape about the hips, limbs
hanging down from their joint, and whatever is held pointing up from the grip."""

from figures.rig import Part, Rig

# Rest angles: of the arms from hanging straight down, and of the weapon from upright.
ARM, OFF_ARM, WEAPON = 62, -28, -25


def _bones(hip, stance, shoulder, shoulders, arm, neck, top):
    return [
        ("root", None),
        ("top", "root", 0, top),
        ("middle", "root", 0, top // 2),
        ("hips", "middle", 0, hip - top // 2),
        ("leg_far", "hips", stance, 0),
        ("leg_near", "hips", -stance, 0),
        ("body", "hips"),
        ("cape", "body", -10, shoulder),
        ("arm_far", "body", shoulders, shoulder, ARM),
        ("hand_far", "arm_far", 0, -arm, WEAPON - ARM),
        ("arm_near", "body", -shoulders - 4, shoulder, OFF_ARM),
        ("hand_near", "arm_near", 0, -arm, -OFF_ARM),
        ("head", "body", *neck),
    ]


def _slots(behind, hair):
    return [
        ("cape", "cape", "cape"),
        *behind,
        ("arm_far", "arm_far", "arm"),
        ("leg_far", "leg_far", "leg"),
        ("leg_near", "leg_near", "leg"),
        ("torso", "body", "torso"),
        ("arm_near", "arm_near", "arm"),
        ("head", "head", "head"),
        ("face", "head", "face"),
        *hair,
        ("weapon", "hand_far", "weapon"),
        ("hand_far", "hand_far", "hand"),
        ("hand_near", "hand_near", "hand"),
        ("offhand", "hand_near", "offhand"),
    ]


NECK = (0, 70)
SMALL = Rig(
    768,
    _bones(hip=66, stance=18, shoulder=68, shoulders=30, arm=52, neck=(0, 86), top=385)
    + [("hair", "head", 0, 110), ("tail", "head", -70, 120), ("plume", "head", 0, 160)],
    {
        "cape": Part((-166, -140, 50, 60), (-10, -68)),
        "tail": Part((-176, -122, -52, 128), (-70, -50)),
        "back": Part((-126, -80, 122, 150), (0, -40)),
        "head": Part((-138, -90, 134, 86), NECK),
        "face": Part((-48, -18, 84, 78), NECK),
        "front": Part((-144, -168, 146, 128), NECK),
        "plume": Part((-106, -210, 60, -72), (0, -90)),
        "torso": Part((-74, -102, 74, 56)),
        "arm": Part((-34, -26, 30, 60)),
        "hand": Part((-28, -28, 30, 30)),
        "leg": Part((-28, -20, 38, 72)),
        "weapon": Part((-64, -228, 108, 106)),
        "offhand": Part((-58, -84, 50, 70)),
    },
    _slots(
        [("tail", "tail", "tail"), ("back", "hair", "back")], [("front", "head", "front"), ("plume", "plume", "plume")]
    ),
)

LARGE = Rig(
    1024,
    _bones(hip=112, stance=48, shoulder=168, shoulders=86, arm=118, neck=(26, 196), top=540),
    {
        "cape": Part((-230, -290, 130, 104), (-10, -168)),
        "head": Part((-164, -200, 176, 124), (0, 56)),
        "face": Part((-56, -34, 100, 100), (0, 56)),
        "torso": Part((-144, -250, 144, 76)),
        "arm": Part((-74, -96, 70, 136)),
        "hand": Part((-58, -56, 76, 66)),
        "leg": Part((-56, -34, 74, 118)),
        "weapon": Part((-92, -330, 116, 150)),
        "offhand": Part((-4, -4, 4, 4)),
    },
    _slots([], []),
)
