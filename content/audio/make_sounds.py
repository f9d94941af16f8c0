"""Interface and battle sounds. The pitched ones keep to D major, the key of the lobby."""

import random

from synth import bell, chime, echo, hertz, mix, noise, tone, wav


def thump(pitch, seconds):
    return tone(pitch, pitch / 3, seconds, bite=0.7)


def blow(pitch, seconds):
    return mix((0, 1, thump(pitch, seconds)), (0, 0.9, noise(12 * pitch, 3 * pitch, seconds * 0.6, decay=6)))


def whoosh(start, end, seconds):
    return noise(start, end, seconds, attack=seconds * 0.35, decay=3, width=0.45)


def scatter(count, seconds, make):
    """`count` small sounds at random moments, the later ones softer; `make` gets a number from 0 to 1."""
    chance = random.Random(count)
    return mix(*((seconds * (i + chance.random()) / count, 1 - 0.7 * i / count, make(chance.random()))
                 for i in range(count)))


def choir(notes, seconds, bite=0.5):
    return mix(*((0, 1, tone(hertz(note) * tune, hertz(note) * tune, seconds, seconds / 4, 2.5, bite))
                 for note in notes for tune in (0.997, 1.003)))


def crackle(count, seconds):
    return scatter(count, seconds, lambda r: noise(1500 + 3000 * r, 1200, 0.025))


def interface():
    """Yields the name, the peak level and the sound."""
    yield "Click", 0.35, mix((0, 1, tone(880, 740, 0.07, decay=6)), (0, 0.35, noise(3200, 2000, 0.015)))
    yield "Back", 0.32, mix((0, 1, tone(660, 587, 0.06)), (0.05, 0.9, tone(494, 440, 0.09)))
    yield "Upgrade", 0.55, mix((0, 0.9, tone(1175, 1175, 0.2, bite=1.4, ratio=2.76)), (0, 0.6, blow(260, 0.1)),
                               (0.09, 0.7, echo(chime((74, 78, 81, 86), 0.06))))
    yield "UpgradeFail", 0.4, mix((0, 1, tone(370, 349, 0.22, 0.01, 2, 1)), (0.2, 1, tone(311, 262, 0.5, 0.01, 3, 1)))
    yield "Reward", 0.5, echo(chime((81, 86, 90, 88, 93), 0.075, 0.6))
    yield "LevelUp", 0.55, mix((0, 1, chime((69, 74, 78, 81, 78, 81), 0.085, 0.35)),
                               (0.52, 0.8, echo(chime((86, 90, 93), 0.02, 1))), (0.35, 0.2, choir((62, 69, 78), 1.1)))
    yield "RankUp", 0.6, mix((0, 0.7, whoosh(400, 4200, 0.45)), (0.04, 1, chime((62, 66, 69, 74, 78, 81), 0.06, 0.45)),
                             (0.4, 0.6, thump(220, 0.2)), (0.42, 0.9, echo(chime((86, 90, 93, 98), 0.035, 0.9))),
                             (0.38, 0.35, choir((62, 69, 74, 78), 1.2)))
    yield "Gacha", 0.5, mix((0, 0.8, whoosh(500, 5000, 0.35)),
                            (0.04, 0.6, echo(chime((74, 76, 81, 86, 88, 93), 0.035))))
    yield "Token", 0.38, chime((86, 93), 0.05, 0.25)
    yield "Star", 0.5, mix((0, 0.5, thump(300, 0.12)), (0, 1, echo(chime((86, 93, 98), 0.03, 0.6))))


def weapons():
    yield "Hit", 0.5, blow(240, 0.14)
    yield "HitHeavy", 0.68, mix((0, 1, blow(150, 0.34)), (0.02, 0.4, crackle(4, 0.15)))
    yield "Slash", 0.5, mix((0, 1, noise(5200, 1500, 0.17, 0.025, 4, 0.5)), (0.03, 0.55, blow(280, 0.1)),
                            (0.03, 0.1, tone(2900, 2800, 0.2, bite=0.8, ratio=1.41)))
    yield "Thrust", 0.5, mix((0, 0.8, whoosh(1200, 4500, 0.1)), (0.05, 1, blow(330, 0.11)))
    yield "Punch", 0.58, mix((0, 1, blow(190, 0.15)), (0, 0.7, noise(1100, 700, 0.05)))
    yield "Arrow", 0.42, mix((0, 0.8, tone(260, 215, 0.13, bite=1.8)), (0.02, 0.8, whoosh(4200, 2000, 0.2)))
    yield "Gun", 0.55, echo(mix((0, 1, noise(3600, 500, 0.18, 0.001, 7, 1.1)), (0, 0.7, thump(210, 0.12))), 0.07, 0.18)
    yield "Cannon", 0.7, mix((0, 1, thump(120, 0.5)), (0, 1.2, noise(1500, 110, 0.8, width=1.1)))


def spells():
    yield "Magic", 0.36, echo(mix((0, 1, tone(620, 1480, 0.2, 0.015, 3, 0.8, 2)), (0.07, 0.4, bell(93, 0.25))), 0.06)
    yield "Fire", 0.55, mix((0, 1.3, noise(900, 220, 0.7, 0.08, 3, 1.1)), (0.08, 0.5, crackle(11, 0.5)))
    yield "Ice", 0.45, mix((0, 0.8, noise(5200, 3500, 0.3)),
                           (0, 0.6, scatter(8, 0.3, lambda r: bell(91 + 12 * r, 0.25))))
    yield "Thunder", 0.68, mix((0, 1, crackle(9, 0.12)), (0.03, 1, noise(3000, 400, 0.3)),
                               (0.08, 1.2, noise(260, 70, 1.1, 0.05, 3)))
    yield "Wind", 0.48, mix((0, 1, noise(400, 1500, 0.6, 0.3, 2, 0.2)),
                            (0.3, 0.9, noise(1600, 500, 0.65, 0.15, 3, 0.2)))
    yield "Quake", 0.7, mix((0, 1.2, noise(200, 60, 1.0, 0.03, 2.5)),
                            (0, 0.8, scatter(6, 0.6, lambda r: blow(90 + 60 * r, 0.25))))
    yield "Poison", 0.42, mix((0, 1, scatter(9, 0.5, lambda r: tone(200 + 250 * r, 600 + 500 * r, 0.07, 0.008, 2))),
                              (0, 0.25, whoosh(2500, 1500, 0.6)))
    yield "Dark", 0.5, mix((0, 0.4, choir((45, 51, 57), 0.8, 1.6)), (0, 1, noise(1400, 200, 0.7, 0.15, 3, 0.25)))
    yield "Holy", 0.45, mix((0, 0.35, choir((69, 74, 78, 81), 0.95)), (0.05, 0.8, chime((86, 93), 0.1, 0.8)))
    yield "Heal", 0.42, mix((0, 1, echo(chime((74, 78, 81, 83, 86), 0.07, 0.55))), (0, 0.2, choir((62, 69), 0.8)))
    yield "Buff", 0.4, mix(*((0.08 * i, 1, tone(hertz(note - 3), hertz(note), 0.28, 0.03, 3, 0.9))
                             for i, note in enumerate((62, 69, 74, 81))))
    yield "Debuff", 0.38, mix(*((0.09 * i, 1, tone(hertz(note), hertz(note - 3), 0.28, 0.02, 3, 1.2))
                                for i, note in enumerate((72, 66, 60))))
    yield "Shield", 0.45, mix((0, 0.7, tone(587, 587, 0.7, 0.004, 4, 0.9, 2.41)), (0, 0.4, choir((50, 57), 0.6)),
                              (0, 0.5, whoosh(600, 3000, 0.2)))
    yield "Charm", 0.4, mix((0, 0.8, tone(700, 1500, 0.12, 0.02, 1)),
                            (0.11, 1, echo(chime((90, 86, 90, 95), 0.08, 0.35))))
    yield "Roar", 0.65, mix((0, 0.6, tone(150, 85, 0.9, 0.12, 2, 4, 0.27)),
                            (0, 0.4, tone(230, 120, 0.85, 0.12, 2, 3, 0.51)),
                            (0, 1.1, noise(850, 350, 0.9, 0.12, 2.5, 0.5)))
    yield "Die", 0.42, mix((0, 0.6, tone(520, 130, 0.3, 0.01, 2.5, 0.6)), (0.16, 1, thump(150, 0.2)),
                           (0.16, 0.6, noise(900, 300, 0.25)))


def products():
    for family in (interface, weapons, spells):
        for name, peak, sound in family():
            yield f"Sounds/{name}.wav", wav(sound, peak)
