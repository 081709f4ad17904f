#!/usr/bin/python3
"""Writes the given sound ids, or all of them, to assets/sounds."""

import sys
import zlib

import numpy as np

import mastering
from catalogue import SOUNDS, path_of


def main(names):
    if unknown := [name for name in names if name not in SOUNDS]:
        sys.exit(f"unknown sound id: {', '.join(unknown)}")
    for name in names or SOUNDS:
        kind, make = SOUNDS[name]
        sound = make(np.random.default_rng(zlib.crc32(name.encode())))
        if not kind.loops:
            sound = mastering.tidy(sound)
        mastering.write_ogg(path_of(name), mastering.level(sound, kind.loudness))


if __name__ == "__main__":
    main(sys.argv[1:])
