"""The tunes. The lantern theme is heard at the login, in the lobby, and in the minor in the last keep."""

import arranger as a
from arranger import Drum, Part, Passage, Piece, Turn

LANTERN = Passage("A2 d3 e | f4 ed | B2 d3 B | A6 | G2 B3 d | A2 d2 f2 | g2 f2 d2 | e6", "D Bm G D Em D G A")
LANTERN_HOME = Passage("A2 d3 e | f4 ga | b3 a g2 | a4 f2 | g3 f e2 | f2 d2 B2 | A2 c2 e2 | d6", "D Bm G D Em Bm A D")
DUSK = Passage("f3 e d2 | c4 A2 | B2 d2 g2 | f6 | e3 f g2 | f2 d2 B2 | d3 c B2 | c2 e2 c2", "Bm F#m G D Em Bm G A")

LOGIN = Piece("D", "3/4", 80, {
    "harp": Part(a.HARP, 62, 45, "023432", 44), "pad": Part(a.SLOW_STRINGS, 44, 55, "c-----", 80),
    "bass": Part(a.CELLO, 46, 38, "0-----"),
}, [Turn(LANTERN, a.MUSIC_BOX, "harp pad"), Turn(LANTERN_HOME, a.CELESTA, "harp pad bass")])

LOBBY = Piece("D", "3/4", 108, {
    "guitar": Part(a.GUITAR, 68, 45, "023432", 40), "bass": Part(a.BASS, 84, 36, "0---2-"),
    "waltz": Part(a.PIZZICATO, 52, 57, ".-c-c-", 88), "pad": Part(a.SLOW_STRINGS, 46, 55, "c-----", 76),
    "bells": Part(a.CELESTA, 50, 69, ".--2-3", 96), "shaker": Drum(a.SHAKER, 40, ".-x.xx"),
}, [Turn(LANTERN, a.FLUTE, "guitar bass"), Turn(LANTERN_HOME, a.FLUTE, "guitar bass pad"),
    Turn(DUSK, a.CLARINET, "guitar bass pad bells"), Turn(LANTERN, a.OBOE, "waltz bass shaker bells"),
    Turn(LANTERN_HOME, a.FLUTE, "guitar waltz bass pad shaker")])

TRAIL = Passage("E2B B2A | Bde d2B | c2e g2e | f2d A3 | E2B B2A | Bde g2f | ecA Bcd | B3 B2z", "Em G C D Em G Am B")
TRAIL_HOME = Passage("e2e efg | d2B G2B | c2e g2a | f2d def | g2e e2B | c2e a2g | f2B ^d2f | e3 e2z",
                     "Em G C D Em Am B Em")
CLEARING = Passage("g3 gfe | d3 B2d | e2c A2c | B3 G2B | c2e g3 | f2a f2d | e2g e2c | B2^d f3", "C G Am Em C D C B")

WOODS = Piece("Em", "6/8", 168, {
    "bass": Part(a.BASS, 96, 33, "0-.2-0"), "strum": Part(a.GUITAR, 60, 52, "c-cc-c", 40),
    "strings": Part(a.STRINGS, 56, 55, "c-----", 86), "run": Part(a.HARP, 62, 52, "012321", 92),
    "drum": Drum(a.LOW_TOM, 78, "x..x.x"), "jingle": Drum(a.TAMBOURINE, 48, "...x.."),
}, [Turn(TRAIL, a.FLUTE, "bass strum drum"), Turn(TRAIL_HOME, a.FLUTE, "bass strum drum jingle strings"),
    Turn(CLEARING, a.OBOE, "bass run strings jingle"), Turn(TRAIL, a.ACCORDION, "bass strum drum jingle"),
    Turn(TRAIL_HOME, a.VIOLIN, "bass strum run drum jingle strings")])

CARAVAN = Passage("A2 B^c d2 ^cB | A3 G A4 | B2 d2 f2 ed | e3 ^c A4 | d2 ef g2 fe | f2 d2 B3 d | G2 B2 d2 ^cB | A6 z2",
                  "A A Bb A Gm Bb Gm A")
MIRAGE = Passage("a3 g f2 ed | g3 f d4 | f3 e d2 B2 | ^c2 e2 a4 | a2 fa d2 fa | b3 a g2 d2 | f2 ed B2 d2 | e2 ^c2 A4",
                 "Dm Gm Bb A Dm Gm Bb A")

SANDS = Piece("Dm", "4/4", 128, {
    "bass": Part(a.BASS, 98, 33, "0--0--2-"), "lute": Part(a.DULCIMER, 58, 50, "02320232", 40),
    "strings": Part(a.STRINGS, 54, 55, "c-------", 86), "low": Drum(a.LOW_CONGA, 80, "x..x..x."),
    "high": Drum(a.HIGH_CONGA, 60, "..x..x.x"), "jingle": Drum(a.TAMBOURINE, 46, "..x...x."),
}, [Turn(CARAVAN, a.OBOE, "bass lute low high"), Turn(MIRAGE, a.PAN_FLUTE, "bass lute strings low jingle"),
    Turn(CARAVAN, a.CLARINET, "bass strings low high jingle"),
    Turn(MIRAGE, a.VIOLIN, "bass lute strings low high jingle")])

ICICLE = Passage("e2 a2 e2 cd | c3 A F2 A2 | G2 c2 e2 g2 | d6 B2 | e2 a2 b2 c'2 | a3 f c2 f2 | d2 f2 a2 f2 | e4 ^G2 B2",
                 "Am F C G Am F Dm E")
AURORA = Passage("a6 g2 | g4 d4 | e3 g b2 g2 | a6 e2 | f3 e d2 f2 | e3 d c2 e2 | c2 A2 c2 f2 | e6 z2",
                 "F G Em Am Dm Am F E")

CRYSTALS = Piece("Am", "4/4", 136, {
    "bass": Part(a.BASS, 96, 33, "0-.00-2-"), "drops": Part(a.MARIMBA, 66, 52, "03230324", 38),
    "strings": Part(a.STRINGS, 54, 55, "c-------", 84), "bells": Part(a.GLOCKENSPIEL, 42, 72, "2--1--0-", 98),
    "kick": Drum(a.KICK, 80, "x..xx..."), "shaker": Drum(a.SHAKER, 52, "xxxxxxxx"),
    "snare": Drum(a.SNARE, 52, "..x...x."),
}, [Turn(ICICLE, a.CELESTA, "bass drops kick shaker"), Turn(ICICLE, a.FLUTE, "bass drops strings kick shaker snare"),
    Turn(AURORA, a.VIOLIN, "bass drops strings bells kick"),
    Turn(ICICLE, a.OBOE, "bass drops strings bells kick shaker snare")])

UNLIT = Passage("A,2 D4 E2 | F6 ED | B,2 D4 B,2 | A,8 | G,2 B,4 D2 | A,2 D2 F2 A2 | B3 A F2 D2 | E8",
                "Dm Bb Gm Dm Gm Dm Bb A")
LAST_STAND = Passage("d3 d f2 d2 | c3 c e2 g2 | a4 f2 c2 | d6 fg | b3 a g2 d2 | a3 g f2 d2 | f2 d2 B2 d2 | ^c4 e2 A2",
                     "Bb C F Dm Gm Dm Bb A")

KEEP = Piece("Dm", "4/4", 144, {
    "drive": Part(a.STRINGS, 78, 38, "00200232", 50), "choir": Part(a.CHOIR, 58, 57, "c-------", 80),
    "timpani": Part(a.TIMPANI, 88, 38, "0-----00"), "stabs": Part(a.BRASS, 54, 53, "c..c..c.", 90),
    "snare": Drum(a.SNARE, 54, "..x..xxx"), "kick": Drum(a.KICK, 80, "x...x..."),
}, [Turn(UNLIT, a.HORN, "drive timpani kick"), Turn(UNLIT, a.TROMBONE, "drive choir timpani snare kick"),
    Turn(LAST_STAND, a.STRINGS, "drive choir timpani kick"),
    Turn(LAST_STAND, a.TRUMPET, "drive choir stabs timpani snare kick")])

PARADE = Passage("F2 B>B B2 d2 | c2 F>F F2 A2 | G2 B2 e2 g2 | f6 d2 | e2 c>c c2 e2 | d2 B>B G2 B2 | G2 c2 e2 d2 | c6 z2",
                 "Bb F Eb Bb Cm Gm Cm F")
LAURELS = Passage("g3 f e2 B2 | f3 e d2 B2 | e3 d c2 G2 | A2 c2 f4 | g3 a b2 g2 | f2 d2 B2 d2 | c2 f2 e2 c2 | B6 z2",
                  "Eb Bb Cm F Eb Bb F Bb")

ARENA = Piece("Bb", "4/4", 132, {
    "bass": Part(a.BASS, 98, 34, "0-2-0-2-"), "offbeat": Part(a.HORN, 58, 53, ".c.c.c.c", 42),
    "strings": Part(a.STRINGS, 58, 58, "c---c---", 86), "bells": Part(a.GLOCKENSPIEL, 44, 70, "0-1-2-3-", 96),
    "snare": Drum(a.SNARE, 58, "x.xxx.x."), "kick": Drum(a.KICK, 80, "x...x..."),
}, [Turn(PARADE, a.TRUMPET, "bass offbeat snare kick"), Turn(LAURELS, a.TRUMPET, "bass offbeat strings snare kick"),
    Turn(PARADE, a.FLUTE, "bass strings bells kick"), Turn(LAURELS, a.BRASS, "bass offbeat strings bells snare kick")])

LOOMING = Passage("C3 G3 F2 | E3 D3 C2 | C3 A3 G2 | F3 _D3 F2 | C3 G3 c2 | e3 c3 A2 | F3 A3 c2 | =B4 G2 D2",
                  "Cm Cm Ab Db Cm Ab Fm G")
FURY = Passage("c2 cd e2 c2 | d2 de f2 d2 | g3 f e2 d2 | c4 G4 | A2 c2 f2 a2 | g3 e c2 e2 | f2 _d2 A2 _d2 | d2 =B2 G2 z2",
               "Ab Bb Cm Cm Fm Cm Db G")

BOSS = Piece("Cm", "4/4", 160, {
    "drive": Part(a.STRINGS, 82, 36, "00300320", 50), "stabs": Part(a.BRASS, 58, 52, "c..c..c.", 88),
    "choir": Part(a.CHOIR, 60, 58, "c-------", 76), "timpani": Part(a.TIMPANI, 92, 36, "0--0--2-"),
    "toms": Drum(a.TOM, 70, "x.xx.xxx"), "snare": Drum(a.SNARE, 58, "..x...x."),
}, [Turn(LOOMING, a.TROMBONE, "drive timpani toms"), Turn(FURY, a.STRINGS, "drive stabs timpani snare"),
    Turn(LOOMING, a.HORN, "drive choir timpani toms snare"),
    Turn(FURY, a.TRUMPET, "drive stabs choir timpani toms snare")])

VICTORY = Piece("D", "2/4", 132, {
    "brass": Part(a.HORN, 72, 54, "c---", 44), "harp": Part(a.HARP, 76, 57, "0123", 90),
    "timpani": Part(a.TIMPANI, 90, 38, "0---"), "strings": Part(a.STRINGS, 66, 62, "c---", 80),
}, [Turn(Passage("A d>e f | g>f e/f/g | a>g f e", "D G A"), a.TRUMPET, "brass harp timpani"),
    Turn(Passage("f/e/d3", "D"), a.TRUMPET, "brass strings harp timpani")], loops=False)

DEFEAT = Piece("Dm", "3/4", 100, {
    "harp": Part(a.HARP, 62, 45, "0-2-4-", 44), "pad": Part(a.SLOW_STRINGS, 50, 53, "c-----", 80),
}, [Turn(Passage("d2 B3 G | A2 G2 E2 | D6", "Gm A Dm"), a.CLARINET, "harp pad")], loops=False)

PIECES = {"Login": LOGIN, "Lobby": LOBBY, "Battle_01": WOODS, "Battle_02": SANDS, "Battle_03": CRYSTALS,
          "Battle_04": KEEP, "Arena": ARENA, "Boss": BOSS, "Victory": VICTORY, "Defeat": DEFEAT}


def products():
    for name, piece in PIECES.items():
        yield f"Music/{name}.abc", a.score(piece)
