"""Turns key poses into animation tracks, and lets loose things (hair, capes) trail behind the body."""

import math

EASES = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "step": lambda t: 0,
}
STEPS_PER_KEY = 8


def sample(track, time):
    for key, following in zip(track, track[1:]):
        if time < following[0]:
            ease = EASES[key[2] if len(key) > 2 else "smooth"]
            return key[1] + (following[1] - key[1]) * ease(max(0, time - key[0]) / (following[0] - key[0]))
    return track[-1][1]


def tracks(keys):
    """Keys are (time, {(bone, channel): value}, ease to the next key); channels left out are at rest."""
    bones = {}
    for bone, channel in sorted({target for _, values, _ in keys for target in values}):
        rest = 1 if channel.startswith("scale") else 0
        track = [
            [round(time, 3), round(values.get((bone, channel), rest), 3), *([ease] if ease != "smooth" else [])]
            for time, values, ease in keys
        ]
        if any(key[1] != rest for key in track):
            bones.setdefault(bone, {})[channel] = track
    return bones


def wave(length, size, cycles=1, phase=0, middle=0):
    count = 12 * cycles
    return [
        [round(length * i / count, 3), round(middle + size * math.sin(math.tau * (i / 12 - phase)), 3), "linear"]
        for i in range(count + 1)
    ]


def trail(bones, length, loop, reach, stiffness, wind):
    """The rotation of something that hangs on a spring from the moving body, within `reach` degrees."""

    def at(bone, channel, time):
        track = bones.get(bone, {}).get(channel)
        return sample(track, time % length if loop else time) if track else 0

    def drive(time):
        turned = at("body", "rotation", time) + at("head", "rotation", time)
        return at("root", "y", time) * 0.5 - at("root", "x", time) * 0.5 - turned

    count = round(length * 15)
    step = length / count / STEPS_PER_KEY
    angle, speed, keys = 0, 0, []
    for i in range(-count * STEPS_PER_KEY if loop else 0, count * STEPS_PER_KEY + 1):
        time = i * step
        if i >= 0 and i % STEPS_PER_KEY == 0:
            breeze = math.sin(math.tau * time / length * max(1, round(length / 1.6))) * 0.2
            settle = 1 if loop else min(1, (length - time) / 0.2)
            keys.append([round(time, 3), round(reach * (math.tanh(angle / 16) + breeze - wind) * settle, 1), "linear"])
        pull = (drive(time + step) - drive(time)) / step * 0.12
        speed += (stiffness * (pull - angle) - 7 * speed) * step
        angle += speed * step
    if loop:
        keys[-1][1] = keys[0][1]
    return keys


def blinking(*times):
    return [[0, "default"], *(key for time in times for key in ([time, "blink"], [round(time + 0.11, 2), "default"]))]
