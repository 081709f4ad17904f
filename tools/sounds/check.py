#!/usr/bin/python3
"""Decodes and measures every file in assets/sounds, and fails if one is not fit to play."""

import sys

import numpy as np

from catalogue import EFFECTS, FOLDER, SOUNDS, TUNES, path_of
from mastering import measure, read_ogg
from synth import RATE, samples


def _has_seam(loop):
    """Whether the step from the end to the start is larger than the wave's own steps near by."""
    near = samples(0.005)
    own_step = max(np.abs(np.diff(part, axis=0)).max() for part in (loop[-near:], loop[:near]))
    return np.abs(loop[0] - loop[-1]).max() > 1.5 * own_step


def check(name, kind):
    """Prints the sound's measures and faults, and tells whether it has none."""
    sound = read_ogg(path_of(name))
    seconds, measured = len(sound) / RATE, measure(sound)
    low, high = kind.band
    tests = {
        "wrong length": not kind.shortest <= seconds <= kind.longest,
        "close to clipping": measured.peak > -1,
        "out of its loudness band": not low <= measured.loudness <= high,
        "seam": kind.loops and _has_seam(sound),
        "click at an edge": not kind.loops and np.abs(sound[[0, -1]]).max() > 0.02,
    }
    faults = [fault for fault, found in tests.items() if found]
    print(f"{name:16} {seconds:6.2f} s  {measured.loudness:6.1f} LUFS  {measured.peak:5.1f} dBTP  "
          f"{low:.1f}..{high:.1f}  {', '.join(faults)}")
    return measured.loudness, not faults


def _check_meter():
    """A tone of 1 kHz that peaks at -23 dB of full scale, in both speakers, reads -23 LUFS."""
    tone = 10 ** (-23 / 20) * np.sin(2 * np.pi * 1000 * np.arange(samples(3)) / RATE)
    if abs(reading := measure(tone[:, None]).loudness + 23) > 0.2:
        sys.exit(f"the loudness meter is off by {reading:.1f} dB")


def main():
    _check_meter()
    if odd := {path.stem for path in FOLDER.glob("*.ogg")} ^ SOUNDS.keys():
        sys.exit(f"missing or not in the catalogue: {', '.join(sorted(odd))}")
    print(f"{'sound':16} {'length':>8}  {'loudness':>11}  {'peak':>10}  band")
    results = {name: check(name, kind) for name, (kind, _) in SOUNDS.items()}
    for group, band in (("effects", EFFECTS), ("tunes", TUNES)):
        levels = [results[name][0] for name, (kind, _) in SOUNDS.items() if kind.band == band]
        print(f"{group}: {min(levels):.1f} to {max(levels):.1f} LUFS, {max(levels) - min(levels):.1f} dB apart")
    if failed := [name for name, (_, fine) in results.items() if not fine]:
        sys.exit(f"failed: {', '.join(failed)}")


if __name__ == "__main__":
    main()
