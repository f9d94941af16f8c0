"""One score for all bosses. It says how far the boss has reared up, struck or fallen; each joint says what that means."""

import math
from collections import namedtuple

from figures.motion import blinking, sample

# Degrees of idle sway and its phase; then the angles when reared, striking and fallen.
Joint = namedtuple("Joint", "sway phase rear strike fall mirrored cycles", defaults=(False, 1))
BREATH = 2.0
KEYS_PER_SECOND = 20

SCORES = {
    "wait": dict(length=4, face=blinking(2.6)),
    "display": dict(
        length=4,
        face=blinking(0.8),
        rear=[[1.8, 0], [2.4, 0.8], [2.7, 0]],
        strike=[[2.4, 0], [2.7, 0.6], [3.2, 0.5], [4, 0]],
    ),
    "clear": dict(length=2, face=[[0, "laugh"]], rear=[[i / 4, 0.7 if i % 2 else 0.3] for i in range(9)]),
    "hit": dict(length=0.5, face=[[0, "painful"]], rear=[[0, 0, "out"], [0.08, 0.5], [0.3, -0.1], [0.5, 0]]),
    "attack": dict(
        length=2,
        face=[[0, "default"]],
        rear=[[0, 0], [0.36, 1, "in"], [0.5, 0]],
        strike=[[0.36, 0, "in"], [0.5, 1, "out"], [0.65, 1.15], [1.3, 0.9], [2, 0]],
    ),
    "special": dict(
        length=2,
        face=[[0, "default"]],
        rear=[[0, 0], [0.36, 1.3, "in"], [0.5, 0], [0.8, 0], [1.05, 0.7, "in"], [1.2, 0]],
        strike=[[0.36, 0, "in"], [0.5, 1.2], [0.75, 1], [1.05, 0, "in"], [1.2, 1.2], [2, 0]],
        jump=[[0, 0, "out"], [0.32, 80, "in"], [0.5, 0]],
    ),
    "die": dict(
        length=1.6,
        face=[[0, "painful"], [1.0, "dizzy"]],
        rear=[[0, 0, "out"], [0.2, 1.1], [0.55, 0.9, "in"], [1.0, 0]],
        fall=[[0.55, 0, "in"], [1.0, 1, "out"], [1.15, 0.88, "in"], [1.3, 1]],
    ),
}


def _pose(boss, score, time):
    rear, strike, fall, jump = (sample(score.get(name, [[0, 0]]), time) for name in ("rear", "strike", "fall", "jump"))

    def sway(phase=0.0, cycles=1):
        return math.sin(math.tau * (time * cycles / BREATH - phase)) * (1 - fall)

    yield "root", "x", 50 * strike - 26 * rear
    yield "root", "y", jump
    yield "root", "scaleY", 1 + 0.05 * rear - 0.05 * strike - 0.16 * fall
    yield "root", "scaleX", 1 - 0.02 * rear + 0.04 * strike + 0.06 * fall
    yield "body", "y", (4 + boss.hover) * sway() - boss.fall * fall
    yield "body", "rotation", 10 * rear - 13 * strike + boss.topple * fall
    for name, joint in boss.joints.items():
        yield name, "rotation", (
            joint.sway * sway(joint.phase, joint.cycles) + joint.rear * rear + joint.strike * strike + joint.fall * fall
        )
        if joint.mirrored:
            yield name, "scaleX", -1


def _animation(boss, score):
    bones = {}
    for i in range(round(score["length"] * KEYS_PER_SECOND) + 1):
        time = i / KEYS_PER_SECOND
        for bone, channel, value in _pose(boss, score, time):
            track = bones.setdefault(bone, {}).setdefault(channel, [])
            if len(track) > 1 and track[-2][1] == track[-1][1] == round(value, 3):
                track.pop()
            track.append([time, round(value, 3), "linear"])
    return {"length": score["length"], "bones": bones, "slots": {"face": score["face"]}}


def animations(boss):
    return {name: _animation(boss, score) for name, score in SCORES.items()}
