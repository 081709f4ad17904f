"""Measuring and evening out loudness, and Ogg files. A sound here has one column a channel."""

import io
import subprocess
import wave

import numpy as np
from scipy import ndimage, signal

from synth import RATE, band, fade, samples

CEILING = 10 ** (-4 / 20)  # Leaves room for the codec's overshoot and for sounds that overlap.


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(sound):
    """The level of the loudest 200 ms, in dB of full scale, weighted roughly as the ear hears."""
    body = signal.lfilter(*signal.butter(2, 60, "highpass", fs=RATE), sound, axis=0)
    treble = signal.lfilter(*signal.butter(1, 1500, "highpass", fs=RATE), body, axis=0)
    power = np.mean((body + 0.58 * treble) ** 2, axis=1)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, samples(0.2), mode="constant").max()))


def tidy(effect):
    """A mono signal without rumble, hiss or a silent tail, and with edges that cannot click."""
    effect = band(effect, 50, 9000)
    audible = np.flatnonzero(np.abs(effect) > 0.001 * np.abs(effect).max())
    effect = fade(effect[: audible[-1] + 1], 0.002, 0.015)
    return np.pad(effect, samples(0.006))[:, None]  # The codec smears a sharp edge a little.


def _limit(sound):
    """Turns the sound down smoothly around each peak above the ceiling."""
    gain = CEILING / np.maximum(np.abs(sound).max(axis=1), CEILING)
    width = samples(0.005) | 1
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, width), width)[:, None]


def level(sound, target):
    """The sound at the target loudness. Limiting takes some away, hence the several passes."""
    for _ in range(3):
        sound = _limit(sound * 10 ** ((target - loudness(sound)) / 20))
    return sound


def write_ogg(path, sound):
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}",
                    "--quality=2", "--serial=1", "-o", path, "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path):
    decoded = subprocess.run(["oggdec", "--quiet", "-o", "-", path], stdout=subprocess.PIPE, check=True)
    with wave.open(io.BytesIO(decoded.stdout)) as file:
        frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return frames.reshape(-1, file.getnchannels()) / 32768
