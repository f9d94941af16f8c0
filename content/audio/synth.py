"""A small synthesiser. A sound is a list of samples."""

import array
import io
import math
import random
import wave

RATE = 32000
TAU = 2 * math.pi


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def shaped(samples, attack=0.002, decay=5.0):
    """Rises for `attack` seconds, then dies away; `decay` is how steeply. It always ends in silence."""
    count, rise = len(samples), max(1, int(attack * RATE))
    fall = max(1, count - rise)
    return [sample * (i / rise if i < rise else math.exp(-decay * (i - rise) / fall) * min(1, 8 * (count - i) / fall))
            for i, sample in enumerate(samples)]


def glide(start, end, seconds):
    count = int(seconds * RATE)
    return [start * (end / start) ** (i / count) for i in range(count)]


def tone(start, end, seconds, attack=0.002, decay=5.0, bite=0.0, ratio=1.0):
    """A gliding sine. `bite` adds overtones by modulating its phase at `ratio` times the pitch."""
    samples, phase = [], 0.0
    for frequency in glide(start, end, seconds):
        phase += TAU * frequency / RATE
        samples.append(math.sin(phase + bite * math.sin(ratio * phase)))
    return shaped(samples, attack, decay)


def noise(start, end, seconds, attack=0.002, decay=5.0, width=0.8):
    """Noise around a gliding pitch; a small `width` makes it whistle."""
    chance = random.Random(round(start + end))
    samples, low, band = [], 0.0, 0.0
    for frequency in glide(start, end, seconds):
        step = 2 * math.sin(math.pi * min(frequency, RATE / 6) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - width * band)
        samples.append(band)
    return shaped(scaled(samples, 1.0), attack, decay)


def bell(note, seconds=0.5):
    pitch = hertz(note)
    partials = [(1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.35), (4.2, 0.06, 0.15)]
    return mix(*((0, gain, tone(pitch * ratio, pitch * ratio, seconds * share))
                 for ratio, gain, share in partials if pitch * ratio < RATE / 2))


def chime(notes, gap, seconds=0.5):
    return mix(*((i * gap, 1, bell(note, seconds)) for i, note in enumerate(notes)))


def mix(*layers):
    """Each layer is (start in seconds, gain, sound)."""
    mixed = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, sample in enumerate(sound, int(start * RATE)):
            mixed[i] += gain * sample
    return mixed


def echo(sound, delay=0.09, gain=0.25):
    return mix((0, 1, sound), (delay, gain, sound), (2.1 * delay, gain * gain, sound))


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def wav(sound, peak):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", map(int, scaled(sound, 32767 * peak))).tobytes())
    return data.getvalue()
