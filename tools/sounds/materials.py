"""Small physical events that effects are composed of: knocks, bubbles, grains and streams."""

import numpy as np

from synth import (RATE, clock, curve, decay, fade, mix, noise, resonate, samples, scatter,
                   swept_noise, tone, unit, wander)

# The partials of a struck body, as (multiple of its pitch, strength).
WOOD = ((1, 1), (1.58, 0.6), (2.41, 0.45), (3.9, 0.25), (5.3, 0.12))
CHINA = ((1, 1), (1.51, 0.4), (2.32, 0.5), (3.73, 0.2))
METAL = ((1, 1), (1.34, 0.7), (2.09, 0.7), (2.87, 0.5), (4.18, 0.35), (5.62, 0.2))
CHIME = ((1, 1), (2, 0.25), (4, 0.12))


def strike(body, pitch, seconds):
    """A struck body, whose higher partials die sooner."""
    time = clock(seconds)
    partials = (gain * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-ratio * time / seconds)
                for ratio, gain in body)
    return sum(partials) * decay(seconds, 0.0015)


def burst(rng, seconds, low, high):
    """A puff of noise that dies away."""
    return noise(rng, seconds, low, high) * decay(seconds)


def knock(rng, body, pitch, seconds):
    """A strike with the noise of the contact."""
    return mix((0, strike(body, pitch, seconds)), (0, 0.3 * burst(rng, 0.025, pitch, 4500)))


def blip(seconds, *pitches):
    """A round, gliding note that dies away."""
    return tone(curve(seconds, *pitches), (1, 0.15)) * decay(seconds, 0.004)


def beep(pitch, seconds):
    return fade(tone(curve(seconds, pitch, pitch), (1, 0.05, 0.1)), 0.006, 0.025)


def bubble(pitch):
    """A bubble rises in pitch as it surfaces, and a large one rings for longer."""
    seconds = 0.012 + 32 / pitch
    return tone(curve(seconds, pitch, 1.7 * pitch)) * decay(seconds)


def bubbles(rng, seconds, per_second, low, high, swing=0):
    return scatter(rng, seconds, per_second, lambda: bubble(low * (high / low) ** rng.random()), swing)


def bursting_bubble(rng, pitch):
    """A bubble that reaches the surface of boiling water and breaks with a wet click."""
    rise = bubble(pitch)
    return mix((0, rise), (len(rise) / RATE * 0.7, 0.5 * burst(rng, 0.008, 1500, 6000)))


def pop(rng, pitch):
    """A drop of water bursting in hot fat: a sharp click that rings for a moment."""
    seconds = rng.uniform(0.004, 0.014)
    click = rng.standard_normal(samples(seconds)) * np.exp(-clock(seconds) * 6 / seconds)
    return unit(0.6 * click + resonate(click, (pitch,), 5))


def crackles(rng, seconds, per_second, low, high):
    """Spitting fat: many small pops and a few big ones, in flurries and alone. A big one sprays."""
    def spit():
        size = min(rng.pareto(2.2) + 0.2, 4)
        sound = pop(rng, low * (high / low) ** rng.random())
        if size > 1.2:
            sound = mix((0, sound), (0.002, 0.15 * burst(rng, rng.uniform(0.03, 0.08), 3000, 8000)))
        return size * sound

    return scatter(rng, seconds, per_second, spit, swing=0.9)


def grains(rng, seconds, per_second, low, high):
    """Tiny impacts: a crackle when sparse, a rustle when dense."""
    count = samples(seconds)
    hits = (rng.random(count) < seconds * per_second / count) * rng.uniform(0.3, 1, count) ** 2
    envelope = np.convolve(hits, decay(0.006, 0.0003))[:count]
    return unit(envelope * noise(rng, seconds, low, high))


def squelch(rng, seconds, *pitches):
    """Something wet and soft being moved; its colour follows the pitches."""
    body = swept_noise(rng, curve(seconds, *pitches), 0.6) * wander(rng, seconds, 70, 0.9)
    return 0.7 * body + 0.6 * bubbles(rng, seconds, 70, min(pitches), 2 * max(pitches))


def scrape(rng, seconds, pitches, sharpness):
    """Something dragged over a body with the given resonances."""
    return unit(resonate(grains(rng, seconds, 900, 300, 6000), pitches, sharpness))


def stream(rng, seconds, pitch, splash):
    """Liquid filling a vessel, whose note rises; thin liquids have more `splash`."""
    vessel = swept_noise(rng, curve(seconds, pitch, 2 * pitch), 0.25) * wander(rng, seconds, 25, 0.8)
    drops = bubbles(rng, seconds, 40 + 400 * splash, pitch, 4 * pitch)
    spray = noise(rng, seconds, 1500, 6000) * wander(rng, seconds, 30, 0.5)
    return fade(0.45 * vessel + drops + 0.5 * splash * spray, 0.06, seconds / 3)


def crunch(rng, seconds, low, high):
    """Something crisp giving way."""
    return grains(rng, seconds, 450, low, high) * decay(seconds, 0.006)
