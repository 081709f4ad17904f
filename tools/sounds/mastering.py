"""Measuring and evening out loudness, and Ogg files. A sound here has one column a channel."""

import io
import re
import subprocess
import wave
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from synth import RATE, band, fade, samples

CEILING = 10 ** (-4 / 20)  # Leaves room for the codec's overshoot and for sounds that overlap.


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


@dataclass(frozen=True)
class Measure:
    loudness: float  # integrated, in LUFS; a mono sound counts as heard from both speakers
    peak: float  # the true peak, in dB of full scale


def measure(sound):
    """The sound as ffmpeg's EBU R128 meter reads it. A sound shorter than the meter's 400 ms block is
    read as one block, silent after the sound, so a brief sound counts as softer than a long one as loud."""
    sound = np.pad(sound, ((0, max(samples(0.4) - len(sound), 0)), (0, 0)))
    meter = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-f", "f32le", "-ar", str(RATE),
                            "-ac", str(sound.shape[1]), "-i", "-", "-af", "ebur128=peak=true:dualmono=true",
                            "-f", "null", "-"],
                           input=sound.astype("<f4").tobytes(), capture_output=True, check=True)
    summary = meter.stderr.decode().rpartition("Summary:")[2]
    found = re.search(r"I:\s*(\S+) LUFS.*Peak:\s*(\S+) dBFS", summary, re.DOTALL)
    if not found:
        raise RuntimeError(f"ffmpeg gave no loudness: {summary.strip()}")
    return Measure(float(found[1]), float(found[2]))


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
    """The sound within a tenth of a decibel of the target loudness. Limiting takes some away, hence
    the several passes."""
    for _ in range(6):
        sound = _limit(sound * 10 ** ((target - measure(sound).loudness) / 20))
        if abs(target - measure(sound).loudness) < 0.1:
            break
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
