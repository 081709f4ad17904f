"""Building blocks for effects.

A signal is a mono numpy array at RATE. Times are in seconds and pitches in hertz. Whatever is
random draws from the generator `rng` that it is given, so a sound is the same every time.
"""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def wander(rng, seconds, per_second, depth):
    """A gain that drifts at random between 1 - depth and 1 + depth."""
    return curve(seconds, *rng.uniform(1 - depth, 1 + depth, int(seconds * per_second) + 2))


def swell(seconds, peak_at=0.5):
    """A smooth rise and fall, highest at the fraction `peak_at` of its length."""
    turn = np.interp(clock(seconds), [0, peak_at * seconds, seconds], [0, np.pi / 2, np.pi])
    return np.sin(turn) ** 2


def fade(sound, fade_in, fade_out):
    time = np.arange(len(sound)) / RATE
    ramps = np.minimum(time / fade_in, 1) * np.minimum(time[::-1] / fade_out, 1)
    return sound * np.sin(ramps * np.pi / 2) ** 2


def decay(seconds, attack=0.002):
    """The envelope of something struck."""
    return fade(np.exp(-5 * clock(seconds) / seconds), attack, seconds / 4)


def unit(sound):
    """The sound with a mean power of one, so that gains in a mix are comparable."""
    return sound / np.sqrt(np.mean(sound**2))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def resonate(sound, pitches, sharpness):
    """The sound as it rings in a body with the given resonances."""
    return sum(signal.lfilter(*signal.iirpeak(p, sharpness, fs=RATE), sound) for p in pitches)


def noise(rng, seconds, low, high):
    return unit(band(rng.standard_normal(samples(seconds)), low, high))


def swept_noise(rng, centre, octaves):
    """Noise in a band about `octaves` wide that follows the pitch curve `centre`."""
    pitches, times, frames = signal.stft(rng.standard_normal(len(centre)), RATE, nperseg=512)
    centres = np.interp(times * RATE, np.arange(len(centre)), centre)
    distance = np.log2((pitches[:, None] + 1) / centres) / octaves
    return unit(signal.istft(frames * np.exp(-2 * distance**2), RATE)[1][: len(centre)])


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows the curve `pitch`, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1))


def mix(*parts):
    """The sum of (start time, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[samples(start) :][: len(sound)] += sound
    return total


def flurries(rng, seconds, per_second, swing):
    """Random times, on average `per_second`, whose rate drifts as `wander` does: with a large swing
    they come in flurries with lulls between."""
    rate = wander(rng, seconds, 3, swing) ** 2
    candidates = np.sort(rng.uniform(0, seconds, round(seconds * per_second * rate.max() / rate.mean())))
    return candidates[rng.random(len(candidates)) * rate.max() < rate[(candidates * RATE).astype(int)]]


def scatter(rng, seconds, per_second, make, swing=0):
    """Sounds from `make()` at random times and strengths, `seconds` long in all."""
    if swing:
        starts = flurries(rng, seconds, per_second, swing)
    else:
        starts = rng.uniform(0, seconds, round(seconds * per_second))
    events = [(start, make() * rng.uniform(0.4, 1) ** 2) for start in starts]
    return unit(mix((seconds, np.zeros(0)), *events)[: samples(seconds)])


def repeat(rng, count, period, make):
    """Strokes from `make(index)`, as regular as a hand makes them."""
    starts = period * (np.arange(count) + rng.uniform(0, 0.06, count))
    starts -= starts[0]
    return mix(*[(start, make(i) * rng.uniform(0.8, 1)) for i, start in enumerate(starts)])


def room(rng, sound, seconds, wetness):
    """The sound with reverberation."""
    echo = noise(rng, seconds, 200, 5000) * decay(seconds, 0.01)
    return mix((0, sound), (0.012, wetness * signal.fftconvolve(sound, echo / np.linalg.norm(echo))))
