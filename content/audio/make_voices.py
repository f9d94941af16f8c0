"""Short sung calls in place of spoken lines: numbers 0 to 2 go with a hero's three skills, and 3 with the fall."""

import functools
import math
import random

import roster
from synth import RATE, TAU, hertz, mix, noise, shaped, wav

# The first three formants of each sound that carries a pitch.
FORMANTS = {"a": (780, 1250, 2700), "e": (500, 1900, 2600), "i": (310, 2300, 3000), "o": (480, 850, 2700),
            "u": (340, 900, 2400), "y": (290, 2250, 3000), "w": (320, 700, 2400), "r": (360, 1400, 2300),
            "n": (260, 1100, 2500), "g": (260, 1800, 2400), "d": (280, 1650, 2600), "b": (260, 800, 2300)}
# The pitch and the seconds of each sound that is only breath.
BREATHS = {"h": (1500, 0.045), "k": (2200, 0.025), "t": (3800, 0.018), "s": (5200, 0.06)}

# By folder, the words that each of the four calls may use.
WORDS = {
    "Voices": (("ha", "ya", "ho", "hya"), ("ga ra", "ba da", "ya ha", "ei ya"),
               ("ba da ra", "gan da ya", "i ya ha", "ga bo ha"), ("a au", "u wa", "a ya")),
    "Voices Japan": (("ei", "ta", "sei", "to"), ("so re", "i ke", "te ya", "ho ra"),
                     ("i ku yo", "ku ra e", "so ko da", "se no ha"), ("kya u", "u u", "a re")),
}
# By call, the tunes: for each syllable its first and last pitch in semitones, and its seconds.
TUNES = (
    ([(3, 0, 0.14)], [(0, 4, 0.13)]),
    ([(0, 0, 0.11), (5, 7, 0.22)], [(4, 4, 0.11), (7, 2, 0.24)]),
    ([(0, 0, 0.12), (4, 4, 0.12), (7, 9, 0.36)], [(2, 2, 0.12), (0, 0, 0.12), (9, 5, 0.38)]),
    ([(7, 5, 0.14), (4, -5, 0.42)],),
)
# The note around which each hero calls.
PITCHES = {"Rowan": 54, "Wren": 63, "Mirabel": 66, "Lumi": 68, "Borin": 45, "Pip": 65, "Tansy": 67, "Garrick": 48,
           "Mei": 66, "Finch": 57, "Isolde": 62, "Brunna": 59, "Kael": 47, "Sorrel": 63, "Nyx": 60, "Zahir": 52,
           "Aurelia": 61, "Ignis": 55, "Sylvane": 62, "Vesper": 64, "Koharu": 69, "Thorne": 49, "Marina": 60,
           "Morrow": 46}
CYCLE = 256


@functools.cache
def cycle(letter, note):
    """One period of a vowel: the overtones of the note, each as loud as the formants let it be."""
    pitch, throat = hertz(note), 1.05 + (note - 50) * 0.011
    overtones = []
    for n in range(1, int(3600 / pitch) + 1):
        resonance = sum(gain / (1 + ((n * pitch - formant * throat) / width) ** 2)
                        for formant, gain, width in zip(FORMANTS[letter], (1, 0.5, 0.14), (130, 170, 220)))
        overtones.append((n, (resonance + 0.35 * (n == 1)) / n ** 0.35))
    samples = [sum(gain * math.sin(TAU * n * i / CYCLE + 0.3 * n * n) for n, gain in overtones) for i in range(CYCLE)]
    gain = (1 if letter in "aeiou" else 0.5) / math.sqrt(sum(sample * sample for sample in samples) / CYCLE)
    return [sample * gain for sample in samples + samples[:1]]


def sing(letters, note, start, end, seconds):
    """Slides through the letters, briefly touching a leading consonant, with a vibrato that grows."""
    first, last = (cycle(letter, note + (start + end) // 2) for letter in (letters[0], letters[1:2] or letters[0]))
    count = int(seconds * RATE)
    slide = count if letters[0] in "aeiou" else 0.05 * RATE
    samples, phase = [], 0.0
    for i in range(count):
        vibrato = 1.2 * i / RATE * math.sin(TAU * 6.5 * i / RATE)
        phase = (phase + hertz(note + start + (end - start) * i / count + vibrato) * CYCLE / RATE) % CYCLE
        at, between, blend = int(phase), phase % 1, min(1, i / slide)
        before, after = (first[n] + (last[n] - first[n]) * blend for n in (at, at + 1))
        samples.append(before + (after - before) * between)
    return shaped(samples, 0.018, 1.0)


def call(word, tune, note):
    layers, time = [], 0.0
    for syllable, (start, end, seconds) in zip(word.split(), tune):
        if syllable[0] in BREATHS:
            pitch, length = BREATHS[syllable[0]]
            layers.append((time, 0.6, noise(pitch, pitch, length * 1.6, length / 3, 2)))
            syllable, time = syllable[1:], time + length
        layers.append((time, 1, sing(syllable, note, start, end, seconds)))
        time += seconds * 0.95
    return mix(*layers)


def products():
    for folder, words in WORDS.items():
        for hero in roster.HEROES:
            chance = random.Random(folder + hero.id)
            for number, (choices, tunes) in enumerate(zip(words, TUNES)):
                sound = call(chance.choice(choices), chance.choice(tunes), PITCHES[hero.name])
                yield f"{folder}/{hero.id}_{number}.wav", wav(sound, 0.3 if number else 0.2)
