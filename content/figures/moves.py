"""The animations of the two body templates, as key poses.

A pose may give: x, y (the whole figure), squash (below 0 stretches), spin (about the hips), flip (about the middle),
lean and nod (below 0 is
forwards), arm and off (the arms, from hanging down), reach and jab (how far their shoulders push forwards), weapon and
item (what the hands hold, from upright), near and far (the legs). What it leaves out is at rest.
"""

from figures.bipeds import ARM, OFF_ARM, WEAPON
from figures.motion import blinking, tracks, trail

BLOW = 0.5
# Bone: how far it swings (below 0 if it stands up rather than hangs) and how stiff it is.
LOOSE = {"cape": (17, 90), "hair": (6, 130), "tail": (17, 110), "plume": (-8, 190)}


def _channels(
    x=0,
    y=0,
    squash=0,
    spin=0,
    flip=0,
    lean=0,
    nod=0,
    arm=ARM,
    off=OFF_ARM,
    reach=0,
    jab=0,
    weapon=WEAPON,
    item=0,
    near=0,
    far=0,
    sink=0,
    breath=0,
):
    return {
        ("root", "x"): x,
        ("root", "y"): y,
        ("root", "scaleX"): 1 + squash * 0.7,
        ("root", "scaleY"): 1 - squash,
        ("middle", "rotation"): flip,
        ("hips", "rotation"): spin,
        ("hips", "y"): -sink,
        ("body", "rotation"): lean,
        ("body", "y"): -breath,
        ("head", "rotation"): nod,
        ("head", "y"): -breath * 0.5,
        ("arm_far", "rotation"): arm - ARM,
        ("arm_far", "x"): reach,
        ("hand_far", "rotation"): weapon - WEAPON - (arm - ARM) - lean,
        ("arm_near", "rotation"): off - OFF_ARM,
        ("arm_near", "x"): jab,
        ("hand_near", "rotation"): item - (off - OFF_ARM) - lean,
        ("leg_near", "rotation"): near,
        ("leg_far", "rotation"): far,
    }


def key(time, *poses, ease="smooth", **changes):
    merged = {name: value for pose in (*poses, changes) for name, value in pose.items()}
    return time, merged, ease


COIL = dict(x=-14, squash=0.07, lean=10, nod=4, near=-12, far=16)
LUNGE = dict(x=40, lean=-16, nod=6, near=-36, far=28, sink=7)
CROUCH = dict(squash=0.15, lean=-8, nod=-6, near=-14, far=14)
AIR = dict(y=84, squash=-0.07, lean=9, near=-30, far=36)
PROUD = dict(squash=-0.05, lean=6, nod=7, near=-8, far=8)

RAISED = dict(arm=128, weapon=10, off=20, reach=26)
CUT = dict(arm=66, weapon=-108, off=-62, reach=12, item=-10)
LOW = dict(arm=34, weapon=-112, off=14)
HIGH = dict(arm=118, weapon=-26, off=-64, reach=22)
DRAWN_BACK = dict(arm=-10, weapon=-84, off=-50, reach=-14)
THRUST = dict(arm=104, weapon=-90, off=-70, reach=30)
OFF_THRUST = dict(arm=10, weapon=-30, off=110, jab=74, item=-90)
GUARD = dict(arm=84, weapon=-10, off=-60, jab=-6, item=-40)
AIM_BOW = dict(arm=88, weapon=4, reach=36, off=80, jab=34, item=-90, near=-14, far=14)
AIM_GUN = dict(arm=88, weapon=-90, reach=10, off=-40, near=-14, far=14)
GATHER = dict(arm=66, weapon=-14, off=44, nod=-9, squash=0.06)
CAST = dict(arm=104, weapon=-58, off=-70, reach=18, x=18, lean=-11, nod=6, near=-22, far=16)


def _recover(pose, hold=0.68, end=1.0):
    """The blow, a little overshoot, and the way back to rest."""
    beyond = dict(
        pose,
        x=pose.get("x", 0) * 1.12,
        lean=pose.get("lean", 0) * 1.2,
        squash=0.02,
        weapon=pose.get("weapon", WEAPON) - 5,
    )
    return [key(BLOW, pose, ease="out"), key(hold, beyond), key(end)]


def _strike(ready, blow, end=1.0):
    wound = dict(ready, lean=ready.get("lean", 0) * 1.4, x=ready.get("x", 0) * 1.3)
    return [key(0), key(0.27, ready), key(0.4, wound, ease="in"), *_recover(blow, end=end)]


def _combo(first, second, ready, blow):
    return [
        key(0),
        key(0.11, COIL, first, ease="in"),
        key(0.21, LUNGE, second, x=22, ease="out"),
        key(0.39, COIL, ready, ease="in"),
        *_recover({**LUNGE, **blow, "x": 56}, 0.72, 1.1),
    ]


def _leap(ready, blow, height=96):
    return [
        key(0),
        key(0.14, CROUCH, arm=36, weapon=-50, ease="out"),
        key(0.37, AIR, ready, y=height, ease="in"),
        *_recover({**LUNGE, **blow, "x": 52, "squash": 0.14}, 0.8, 1.2),
    ]


def _somersault(ready, blow):
    landed = {**LUNGE, **blow, "x": 56}
    return [
        key(0),
        key(0.12, CROUCH, ease="linear"),
        key(0.3, AIR, ready, y=110, flip=-170, ease="linear"),
        key(0.43, AIR, ready, x=36, flip=-310, ease="linear"),
        key(BLOW - 0.005, landed, flip=-360, ease="step"),
        key(BLOW, landed, squash=0.14, ease="out"),
        key(0.8, landed),
        key(1.2),
    ]


def _shot(aim, drawn, kick, rise=0, end=1.0):
    start = key(0.12, CROUCH, ease="out") if rise else key(0.1, squash=0.04, arm=48)
    return [
        key(0),
        start,
        key(0.27, aim, y=rise * 0.85),
        key(0.47, aim, drawn, y=rise, ease="linear"),
        key(BLOW, aim, drawn, y=rise, ease="out"),
        key(0.58, aim, kick, y=rise * 0.9, ease="in"),
        key(0.78, aim, x=kick["x"], squash=0.1 if rise else 0.02),
        key(end),
    ]


def _invoke(pose, rise):
    return [
        key(0),
        key(0.22, GATHER, squash=0.12),
        key(0.38, GATHER, y=rise * 0.5, squash=0, ease="in"),
        key(BLOW, PROUD, pose, y=rise, near=-20, ease="out"),
        key(0.85, PROUD, pose, y=rise * 1.2, ease="in"),
        key(1.05, squash=0.08),
        key(1.25),
    ]


def _weapon_moves():
    """For each weapon its attack, skill and special."""
    pull, loose = dict(jab=2, lean=7, x=-6), dict(off=-60, jab=-4, x=-14, lean=3, reach=38, weapon=-6)
    skyward = dict(AIM_BOW, weapon=32, arm=100, item=-56, lean=14, nod=8)
    kick = dict(x=-26, lean=13, nod=6, weapon=-48, arm=104, reach=2)
    smash = dict(LUNGE, **CUT, squash=0.11)
    kick_high = dict(GUARD, far=96, near=-10, lean=22, y=24, sink=0)
    rake = dict(arm=78, weapon=40, off=-70, reach=26)
    return {
        "sword": (_strike({**COIL, **RAISED}, {**LUNGE, **CUT}), _combo(RAISED, CUT, LOW, HIGH), _leap(RAISED, CUT)),
        "heavy": (
            _strike({**COIL, **RAISED, "weapon": 22, "lean": 14}, smash, 1.1),
            _leap(RAISED, CUT, 70),
            _somersault(CUT, CUT),
        ),
        "spear": (
            _strike({**COIL, **DRAWN_BACK}, {**LUNGE, **THRUST}),
            _combo(DRAWN_BACK, THRUST, DRAWN_BACK, THRUST),
            _leap(dict(DRAWN_BACK, arm=60, weapon=-112), dict(THRUST, weapon=-104), 140),
        ),
        "dagger": (
            _strike({**CROUCH, **DRAWN_BACK}, {**LUNGE, **THRUST, "x": 54}, 0.9),
            _combo(GUARD, OFF_THRUST, RAISED, CUT),
            _somersault(THRUST, CUT),
        ),
        "fist": (
            _strike({**COIL, **GUARD}, {**LUNGE, **OFF_THRUST}, 0.9),
            _combo(DRAWN_BACK, THRUST, GUARD, kick_high),
            _leap(HIGH, dict(THRUST, arm=70, lean=-24)),
        ),
        "claw": (
            _strike({**COIL, **HIGH}, {**LUNGE, **rake}),
            _combo(GUARD, OFF_THRUST, HIGH, rake),
            _leap(dict(HIGH, off=-120), dict(rake, off=70, jab=30)),
        ),
        "bow": (
            _shot(AIM_BOW, pull, loose),
            _shot(AIM_BOW, pull, dict(loose, x=-34), 70, 1.1),
            _shot(skyward, dict(pull, lean=20, squash=0.07), dict(loose, weapon=22, lean=12), end=1.2),
        ),
        "gun": (
            _shot(AIM_GUN, dict(nod=-5), kick),
            _shot(AIM_GUN, dict(lean=-8, squash=0.08), dict(kick, x=-52), end=1.1),
            _shot(AIM_GUN, dict(weapon=-100, lean=-8), dict(kick, x=-56, spin=16), 84, 1.3),
        ),
        "staff": (
            _strike({**COIL, "arm": 100, "weapon": -4, "off": 30}, CAST),
            _invoke(HIGH, 14),
            _invoke(dict(HIGH, off=-105, weapon=-30), 70),
        ),
        "book": (
            _strike(GATHER, dict(CAST, weapon=-30, off=84, jab=26)),
            _invoke(dict(HIGH, arm=104), 18),
            _invoke(dict(HIGH, off=-105), 66),
        ),
    }


def _walk(length, stride, hop, roll):
    def step(time, side):
        return [
            key(
                time,
                near=stride * side,
                far=-stride * side,
                off=OFF_ARM - 34 * side,
                arm=ARM + 12 * side,
                sink=5,
                lean=-9,
                nod=3,
                spin=roll * side,
                weapon=-34,
                squash=0.04,
                ease="out",
            ),
            key(time + length / 4, y=hop, lean=-7, nod=6, weapon=-28, squash=-0.03, ease="in"),
        ]

    return [*step(0, 1), *step(length / 2, -1), step(length, 1)[0]]


def _states(lying):
    exhale = dict(breath=4, nod=-1.5, arm=ARM - 5, off=OFF_ARM + 5, weapon=WEAPON - 3, squash=0.012)
    cheer = dict(HIGH, off=-100, nod=8)
    reel = dict(arm=26, weapon=-76, off=-8, squash=0.04, breath=4)
    flung = dict(arm=110, off=-80, near=24, far=44, weapon=-10)
    down = dict(x=-10, spin=lying, sink=16, arm=24, off=4, weapon=-168, near=8, far=24, nod=-14)
    return {
        "wait": [key(0), key(0.8, exhale), key(1.6), key(2.4, exhale), key(3.2)],
        "display": [
            key(0),
            key(0.6, exhale, lean=-2),
            key(1.2, lean=2, nod=4),
            key(1.8, exhale, nod=-4),
            key(2.3, lean=1, nod=2),
            key(2.55, CROUCH, squash=0.08, arm=42, weapon=-40, ease="out"),
            key(2.8, PROUD, cheer, y=22, ease="in"),
            key(3.0, cheer, squash=0.05),
            key(3.5, PROUD, cheer, squash=-0.01, weapon=-34),
            key(4.1, exhale),
            key(4.8),
        ],
        "move": _walk(0.5, 36, 14, 0),
        "move_dwarf": _walk(0.4, 24, 7, 5),
        "clear": [
            key(0, CROUCH, ease="out"),
            key(0.3, AIR, cheer, y=56, ease="in"),
            key(0.56, cheer, squash=0.1),
            key(0.8, PROUD, cheer, weapon=-30),
            key(1.1, CROUCH),
        ],
        "hit": [
            key(0, ease="out"),
            key(0.07, x=-24, lean=15, nod=11, squash=0.08, arm=90, off=-60, weapon=-8, far=22),
            key(0.26, x=-12, lean=-5, nod=-6),
            key(0.5),
        ],
        "stun": [
            key(0, reel, lean=8, nod=7, x=-6),
            key(0.35, reel, nod=9, squash=0.08),
            key(0.7, reel, lean=-10, nod=-8, x=6),
            key(1.05, reel, nod=-11, squash=0.08),
            key(1.4, reel, lean=8, nod=7, x=-6),
        ],
        "die": [
            key(0, ease="out"),
            key(0.1, flung, x=-12, lean=14, nod=10, ease="out"),
            key(0.34, flung, x=-12, y=56, spin=44, ease="in"),
            key(0.56, down, squash=0.1, ease="out"),
            key(0.68, down, y=16, far=56, near=34, arm=50, ease="in"),
            key(0.82, down),
            key(1.0, down),
        ],
    }


LOOPS = {"wait", "display", "move", "move_dwarf", "clear", "stun"}
FACE_TRACKS = {
    "wait": blinking(2.0),
    "display": [*blinking(1.0), [2.6, "laugh"], [3.7, "default"]],
    "clear": [[0, "laugh"]],
    "hit": [[0, "painful"]],
    "die": [[0, "painful"]],
    "stun": [[0, "dizzy"]],
}


def animations(rig, large=False):
    moves = _states(lying=84 if large else 76)
    for weapon, three in _weapon_moves().items():
        moves.update(zip((f"attack_{weapon}", f"skill_{weapon}", f"special_{weapon}"), three))
    if large:
        del moves["move_dwarf"]
        moves["special_heavy"] = _leap(RAISED, CUT, 130)
        moves["move"] = _walk(0.7, 26, 12, 2)
    return {name: _animation(rig, name, keys) for name, keys in moves.items()}


def _animation(rig, name, keys):
    length = keys[-1][0]
    bones = tracks([(time, _channels(**pose), ease) for time, pose, ease in keys])
    wind = 0.7 if name.startswith("move") else 0
    for bone, (reach, stiffness) in LOOSE.items():
        if bone in rig.bones:
            bones[bone] = {"rotation": trail(bones, length, name in LOOPS, reach, stiffness, wind)}
    if name == "die":
        bones["top"] = {"y": [[0, 0], [0.56, -rig.bones["top"].y / 2]]}
        bones["cape"].update(scaleX=[[0.3, 1], [0.56, 0.45]])
    offhand = [[0, "default"], *([[BLOW, ""], [0.9, "default"]] if name.endswith("_bow") else [])]
    return {
        "length": length,
        "bones": bones,
        "slots": {"face": FACE_TRACKS.get(name, [[0, "default"]]), "offhand": offhand},
    }
