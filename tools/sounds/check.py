#!/usr/bin/python3
"""Decodes and measures every file in assets/sounds, and fails if one is not fit to play."""

import sys

import numpy as np

from catalogue import FOLDER, SOUNDS, path_of
from mastering import decibels, loudness, read_ogg
from synth import RATE, samples


def _has_seam(loop):
    """Whether the step from the end to the start is larger than the wave's own steps near by."""
    near = samples(0.005)
    own_step = max(np.abs(np.diff(part, axis=0)).max() for part in (loop[-near:], loop[:near]))
    return np.abs(loop[0] - loop[-1]).max() > 1.5 * own_step


def check(name, kind):
    """Prints the sound's measures and faults, and tells whether it has none."""
    sound = read_ogg(path_of(name))
    seconds, peak, level = len(sound) / RATE, decibels(np.abs(sound).max()), loudness(sound)
    tests = {
        "wrong length": not kind.shortest <= seconds <= kind.longest,
        "close to clipping": peak > -1,
        "uneven loudness": abs(level - kind.loudness) > 1.5,
        "seam": kind.loops and _has_seam(sound),
        "click at an edge": not kind.loops and np.abs(sound[[0, -1]]).max() > 0.02,
    }
    faults = [fault for fault, found in tests.items() if found]
    print(f"{name:16} {seconds:6.2f} s  peak {peak:5.1f} dB  loudness {level:5.1f} dB ", ", ".join(faults))
    return not faults


def main():
    if odd := {path.stem for path in FOLDER.glob("*.ogg")} ^ SOUNDS.keys():
        sys.exit(f"missing or not in the catalogue: {', '.join(sorted(odd))}")
    if failed := [name for name, (kind, _) in SOUNDS.items() if not check(name, kind)]:
        sys.exit(f"failed: {', '.join(failed)}")


if __name__ == "__main__":
    main()
