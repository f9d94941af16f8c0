"""Turns a tune with its chords into a whole ABC score: lead, accompaniment and drums.

Everything is counted in eighth notes. An accompaniment figure has one sign for each eighth of a bar: a digit is a note
of the chord (0 the root, 1 the third, 2 the fifth, 3 the octave and so on), "c" the whole chord, "-" holds and
"." rests.
"""

import re
from collections import namedtuple

# A passage has one chord for each bar. A turn plays a passage on a lead instrument, above the named backing parts.
Passage = namedtuple("Passage", "tune chords")
Turn = namedtuple("Turn", "passage lead backing")
Part = namedtuple("Part", "program volume lowest figure pan", defaults=[64])
Drum = namedtuple("Drum", "note volume figure")
Piece = namedtuple("Piece", "key meter tempo parts turns loops", defaults=[True])

# General MIDI programs and drum notes.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, MARIMBA, DULCIMER, ACCORDION, GUITAR, BASS = 8, 9, 10, 12, 15, 21, 24, 32
VIOLIN, CELLO, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS, CHOIR = 40, 42, 45, 46, 47, 48, 49, 52
TRUMPET, TROMBONE, HORN, BRASS, OBOE, CLARINET, FLUTE, PAN_FLUTE = 56, 57, 60, 61, 68, 71, 73, 75
KICK, SNARE, LOW_TOM, TOM, TAMBOURINE, HIGH_CONGA, LOW_CONGA, SHAKER = 36, 38, 41, 45, 54, 63, 64, 70

NOTE_NAMES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LEAD_VOLUME = 104
PEAK_DB = -5


def note_name(number):
    name, octave = NOTE_NAMES[number % 12], number // 12 - 5
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def chord_tones(symbol, lowest):
    letter, shift, minor = re.fullmatch(r"([A-G])([#b]?)(m?)", symbol).groups()
    root = lowest + (ROOTS[letter] + {"#": 1, "b": -1, "": 0}[shift] - lowest) % 12
    return [root + 12 * octave + step for octave in range(3) for step in (0, 3 if minor else 4, 7)]


def backing_bar(part, chord):
    def sound(sign):
        if sign == ".":
            return "z"
        if isinstance(part, Drum):
            return note_name(part.note)
        tones = chord_tones(chord, part.lowest)
        if sign == "c":  # Kept within one octave, so that the voices move by small steps.
            return f"[{''.join(note_name(part.lowest + (tone - part.lowest) % 12) for tone in tones[:3])}]"
        return note_name(tones[int(sign)])

    return " ".join(f"{sound(sign[0])}{len(sign)}" for sign in re.findall(r"[^-]-*", part.figure))


def bar_length(piece):
    beats, unit = map(int, piece.meter.split("/"))
    return beats * 8 // unit


def voice(number, channel, volume, pan, lines):
    dynamics = f"%%MIDI beat {volume} {volume * 9 // 10} {volume * 8 // 10} 2"
    return [f"V:{number}", f"%%MIDI channel {channel}", dynamics, f"%%MIDI control 10 {pan}", *lines]


def voices(piece, turns):
    lead = []
    for turn in turns:
        lead += [f"%%MIDI program {turn.lead}", turn.passage.tune + " |"]
    yield from voice(1, 1, LEAD_VOLUME, 64, lead)
    for number, (name, part) in enumerate(piece.parts.items(), 2):
        lines = [" | ".join(backing_bar(part, chord) if name in turn.backing.split() else f"z{bar_length(piece)}"
                            for chord in turn.passage.chords.split()) + " |" for turn in turns]
        if isinstance(part, Drum):
            yield from voice(number, 10, part.volume, 64, lines)
        else:
            channel = number + (number >= 10)
            yield from voice(number, channel, part.volume, part.pan, [f"%%MIDI program {part.program}", *lines])


def last_bar(turn):
    return turn._replace(passage=Passage(turn.passage.tune.split("|")[-1], turn.passage.chords.split()[-1]))


def score(piece):
    """A loop is recorded with its own last bar in front, then cut: it begins with its end's echo."""
    bar_seconds = bar_length(piece) * 30 / piece.tempo
    seconds = bar_seconds * sum(len(turn.passage.chords.split()) for turn in piece.turns)
    if piece.loops:
        turns = [last_bar(piece.turns[-1]), *piece.turns]
        cut = f"trim {bar_seconds:.5f} {seconds:.5f} fade t 0.002 0 0.002"
    else:
        turns, cut = piece.turns, f"pad 0 1 trim 0 {seconds + 1:.3f} fade t 0 0 1.2"
    head = ["X:1", f"% sox: highpass 35 reverb 45 50 85 {cut} norm {PEAK_DB}", f"M:{piece.meter}", "L:1/8",
            f"Q:1/4={piece.tempo}", f"K:{piece.key}"]
    return "\n".join([*head, *voices(piece, turns), ""])
