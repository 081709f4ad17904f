"""A small notation for tunes, and its rendering into a seamless stereo loop.

Time is counted in steps of half a beat, and "|" ends a bar. A melody is written as notes such as
"F#5", with "-" to hold the last for one more step and "." to rest. An accompaniment is one bar in
the same form, played under every chord, in which digits name the chord's notes: 1 is its root,
2 its third, 3 its fifth and 4 its seventh or octave. In a drum's bar "X" is loud and "x" is soft.
"""

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from synth import RATE, samples

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_BEAT = 480
TAIL_BEATS = 12  # Time for the last notes to ring out.
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, REVERB = 10, 91
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9)}


@dataclass(frozen=True)
class Voice:
    program: int  # General MIDI instrument, counted from 0.
    velocity: int
    pan: int = 64


@dataclass(frozen=True)
class Accompaniment:
    voice: Voice
    lowest: str  # Its notes are folded into the octave that starts here.
    bar: str


@dataclass(frozen=True)
class Tune:
    tempo: int  # Beats a minute.
    steps_per_bar: int
    melody: str
    chords: str  # One a bar.
    leads: tuple  # The tune is played through once by each of these voices.
    accompaniments: tuple
    drums: tuple  # (General MIDI drum key, velocity, bar)
    swing: float = 0  # How late each off-beat comes, in steps.

    @property
    def steps(self):
        """The length of one time through."""
        return len(self.chords.split()) * self.steps_per_bar


def _split_pitch(name):
    """"Bbm7" gives the semitone of B flat, and "m7"."""
    accidental = {"#": 1, "b": -1}.get(name[1:2], 0)
    return SEMITONES[name[0]] + accidental, name[1 + abs(accidental) :]


def _key(note):
    semitone, octave = _split_pitch(note)
    return 12 * (int(octave) + 1) + semitone


def _chord_keys(chord, digits, lowest):
    root, shape = _split_pitch(chord)
    return sorted({lowest + (root + CHORD_SHAPES[shape][int(d) - 1] - lowest) % 12 for d in digits})


def _read(text, steps_per_bar):
    """The (step, length, symbol) of each note in the text."""
    for bar in text.split("|"):
        if len(bar.split()) != steps_per_bar:
            raise ValueError(f"the bar '{bar.strip()}' does not have {steps_per_bar} steps")
    notes = []
    for step, symbol in enumerate(text.replace("|", " ").split()):
        if symbol == "-":
            notes[-1][1] += 1
        else:
            notes.append([step, 1, symbol])
    return [note for note in notes if note[2] != "."]


def _notes(tune):
    """The (channel, step, length, key, velocity) of every note; leads take the first channels."""
    if len(tune.melody.split("|")) != len(tune.chords.split()):
        raise ValueError("the melody and the chords differ in their number of bars")
    for channel, lead in enumerate(tune.leads):
        for step, length, note in _read(tune.melody, tune.steps_per_bar):
            yield channel, channel * tune.steps + step, length, _key(note), lead.velocity
    for bar, chord in enumerate(tune.chords.split() * len(tune.leads)):
        start = bar * tune.steps_per_bar
        for channel, part in enumerate(tune.accompaniments, len(tune.leads)):
            for step, length, digits in _read(part.bar, tune.steps_per_bar):
                for key in _chord_keys(chord, digits, _key(part.lowest)):
                    yield channel, start + step, length, key, part.voice.velocity
        for key, velocity, pattern in tune.drums:
            for step, length, hit in _read(pattern, tune.steps_per_bar):
                yield DRUM_CHANNEL, start + step, length, key, velocity * (1 if hit == "X" else 0.75)


def _events(tune, rng):
    """The (tick, MIDI message) pairs of the whole tune."""
    def tick(step):
        return round((step + tune.swing * (step % 2)) * TICKS_PER_BEAT / 2)

    yield 0, b"\xff\x51\x03" + round(60e6 / tune.tempo).to_bytes(3, "big")
    for channel, voice in enumerate([*tune.leads, *(part.voice for part in tune.accompaniments)]):
        yield 0, bytes([PROGRAM | channel, voice.program])
        yield 0, bytes([CONTROL | channel, PAN, voice.pan])
        yield 0, bytes([CONTROL | channel, REVERB, 45])
    for channel, step, length, key, velocity in _notes(tune):
        touch = (4 if step % tune.steps_per_bar == 0 else -3 * (step % 2)) + rng.uniform(-3, 3)
        yield tick(step), bytes([NOTE_ON | channel, key, round(velocity + touch)])
        yield tick(step + length) - TICKS_PER_BEAT // 12, bytes([NOTE_OFF | channel, key, 0])
    yield tick(tune.steps * len(tune.leads) + 2 * TAIL_BEATS), b"\xff\x2f\x00"


def _variable_length(number):
    """MIDI's form of a number: seven bits a byte, with the top bit set in all but the last."""
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, 0x80 | number & 0x7F)
    return bytes(encoded)


def _midi_file(events):
    track, now = bytearray(), 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def render(tune, rng):
    """The tune as rows of (left, right). What rings on past its end is laid over its start."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        midi.write_bytes(_midi_file(_events(tune, rng)))
        subprocess.run(["fluidsynth", "-niq", "--chorus=0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-F", raw, SOUND_FONT, midi], check=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    loop, tail = np.split(sound, [samples(tune.steps * len(tune.leads) * 30 / tune.tempo)])
    loop[: len(tail)] += tail
    return loop
