"""The four background tunes, in the notation of score.py."""

from score import Accompaniment, Tune, Voice

# General MIDI instruments.
PIANO, ELECTRIC_PIANO, CELESTA, VIBRAPHONE, MARIMBA, ACCORDION = 0, 4, 8, 11, 12, 21
NYLON_GUITAR, JAZZ_GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 26, 32, 45, 46, 49
CLARINET, FLUTE, OCARINA, STEEL_DRUMS = 71, 73, 79, 114
# General MIDI drum keys.
KICK, PEDAL_HAT, RIDE, HIGH_CONGA, LOW_CONGA = 36, 44, 51, 62, 64
MARACAS, CLAVES, HIGH_BLOCK, LOW_BLOCK, TRIANGLE, SHAKER = 70, 75, 76, 77, 81, 82

# A swung stroll in F.
MARKET_STROLL = Tune(
    tempo=120, steps_per_bar=8, swing=0.3,
    melody="""
        A4 C5 . D5 - - C5 .    | F5 - D5 A4 - - . .    | Bb4 D5 . F5 - - D5 .  | E5 - C5 G4 - - . .   |
        A4 C5 . E5 - - G5 .    | F#5 - D5 C5 - - A4 .  | Bb4 - D5 . G5 F5 D5 Eb5 | E5 - - - . C5 D5 E5 |
        F5 - - Eb5 - C5 A4 C5  | D5 - - F5 - - . .     | Db5 - F5 . G5 F5 Db5 . | C5 - - A4 - - . .   |
        D5 F#5 . A5 - F#5 D5 . | G5 - D5 Bb4 - - A4 Bb4 | C5 - E5 . G5 - E5 .  | F5 - - - . . . .""",
    chords="F6 Dm7 Gm7 C7  Am7 D7 Gm7 C7  F7 Bb Bbm F  D7 Gm7 C7 F6",
    leads=(Voice(CLARINET, 80), Voice(VIBRAPHONE, 118)),
    accompaniments=(Accompaniment(Voice(BASS, 66), "F1", "1 - 2 - 3 - 2 -"),
                    Accompaniment(Voice(PIANO, 68, 44), "F3", "234 - . 234 . . . ."),
                    Accompaniment(Voice(JAZZ_GUITAR, 60, 88), "A3", ". . 123 . . . 123 .")),
    drums=((RIDE, 76, "X . X x X . X x"), (PEDAL_HAT, 82, ". . X . . . X .")))

# A skipping two-step in C, the first tune that a player hears.
APRONS_ON = Tune(
    tempo=112, steps_per_bar=8,
    melody="""
        E5 G5 G5 . E5 . C5 D5 | E5 . A5 . E5 - . .   | F5 A5 A5 . F5 . C5 E5 | D5 . G5 . D5 - . .    |
        E5 G5 G5 . C6 . B5 A5 | G5 . E5 . B4 - E5 G5 | F5 . D5 E5 F5 . B4 .  | C5 - - . . C5 D5 E5   |
        F5 - - A5 C6 - A5 .   | B5 - - G5 D5 - . F5  | E5 - - G5 B5 - G5 .   | A5 - - E5 C5 - . E5   |
        D5 E5 F5 . A5 . F5 .  | D5 E5 F5 . G5 . B5 . | C6 . G5 . E5 . C5 .   | D5 - - . G4 A4 B4 D5""",
    chords="C Am F G  C Em G7 C  F G Em Am  Dm G7 C G",
    leads=(Voice(MARIMBA, 102), Voice(OCARINA, 84)),
    accompaniments=(Accompaniment(Voice(BASS, 72), "G1", "1 - . . 3 - . 3"),
                    Accompaniment(Voice(NYLON_GUITAR, 57, 42), "G3", ". . 123 123 . 123 123 ."),
                    Accompaniment(Voice(PIZZICATO, 52, 88), "C3", "1 . 3 . 2 . 3 .")),
    drums=((KICK, 54, "X . . . x . . ."), (SHAKER, 66, "X x X x X x X x"),
           (HIGH_BLOCK, 60, ". . X . . . . ."), (LOW_BLOCK, 60, ". . . . . . X .")))

# A cafe waltz in G.
PASTRY_WALTZ = Tune(
    tempo=150, steps_per_bar=6,
    melody="""
        D5 - G5 - B5 -     | A5 - G5 F#5 G5 - | E5 - - - G5 -    | D5 - - - . .      |
        C5 - E5 - A5 -     | F#5 - E5 D5 C5 - | B4 - D5 - G5 -   | A4 - - - . .      |
        D5 - G5 - B5 -     | D6 - B5 G5 F5 -  | E5 - G5 - C6 -   | Eb5 - - - G5 -    |
        D5 - B4 D5 G5 -    | E5 - C5 E5 A5 -  | F#5 - A5 - F#5 - | G5 - - - . .      |
        B5 - - A5 G5 -     | F#5 - - E5 D#5 - | E5 F#5 G5 - B4 - | E5 - - - . .      |
        A5 - - G5 E5 -     | C#5 - E5 - G5 -  | F#5 - A5 - D5 -  | C5 - A4 B4 C5 C#5""",
    chords="G G C G  Am D7 G D  G G7 C Cm  G Am D7 G  Em B7 Em Em  A7 A7 D D7",
    leads=(Voice(ACCORDION, 98), Voice(CELESTA, 96)),
    accompaniments=(Accompaniment(Voice(BASS, 72), "G1", "1 - - . . ."),
                    Accompaniment(Voice(HARP, 54, 42), "G3", ". . 123 . 123 ."),
                    Accompaniment(Voice(STRINGS, 35, 86), "D3", "23 - - - - -")),
    drums=((TRIANGLE, 50, "X . . . . ."), (SHAKER, 68, ". . X . X x")))

# A calypso in D.
MANGO_CALYPSO = Tune(
    tempo=132, steps_per_bar=8,
    melody="""
        A4 . D5 F#5 . A5 . F#5 | G5 - . D5 . B4 D5 .  | C#5 . E5 A5 . G5 . E5 | F#5 - . D5 - . . .    |
        A4 . D5 F#5 . A5 . A5  | B5 - . G5 . E5 G5 .  | A5 . G5 E5 . C#5 . E5 | D5 - . D5 D5 . . .    |
        B5 B5 . B5 . A5 G5 .   | A5 A5 . A5 . G5 F#5 . | G5 G5 . G5 . F#5 E5 . | F#5 - . A5 - . C5 .  |
        B4 . D5 G5 . B5 . G5   | F#5 - . D5 . B4 D5 . | E5 . G5 E5 . C#5 A4 . | D5 - . F#5 D5 . . .""",
    chords="D G A7 D  D Em A7 D  G D A7 D7  G Bm A7 D",
    leads=(Voice(STEEL_DRUMS, 116), Voice(FLUTE, 86)),
    accompaniments=(Accompaniment(Voice(BASS, 72), "G1", "1 - . 2 - . 3 ."),
                    Accompaniment(Voice(ELECTRIC_PIANO, 54, 42), "A3", ". 123 . 123 . 123 . 123"),
                    Accompaniment(Voice(MARIMBA, 52, 88), "F#3", "1 . 3 2 . 3 1 .")),
    drums=((MARACAS, 58, "X x x X x x X x"), (CLAVES, 44, "X . . X . . X ."),
           (HIGH_CONGA, 58, ". . X . . x . ."), (LOW_CONGA, 56, ". . . . . . X x")))
