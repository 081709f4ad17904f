"""Things that are poured, squeezed and scooped."""

from materials import CHINA, blip, bubble, bubbles, burst, squelch, stream, strike
from synth import curve, mix, repeat, swell, swept_noise, tone, wander


def pour_oil(rng):
    """A thick stream from a bottle that glugs."""
    glugs = repeat(rng, 8, 0.14, lambda i: bubble(230 + 22 * i))
    return mix((0, 0.25 * stream(rng, 1.35, 420, 0.08)), (0.03, glugs))


def pour_water(rng):
    return mix((0, burst(rng, 0.25, 600, 4500)), (0, stream(rng, 1.6, 680, 0.8)))


def pour_milk(rng):
    return mix((0, stream(rng, 1.3, 380, 0.3)), (1.25, 1.5 * bubble(760)), (1.42, bubble(930)))


def squirt_cream(rng):
    sputter = 1 + 0.7 * tone(curve(0.7, 65, 45, 22))
    jet = swept_noise(rng, curve(0.7, 1500, 2900, 2300), 0.9) * sputter
    return mix((0, (jet + 0.7 * squelch(rng, 0.7, 600, 1000)) * swell(0.7, 0.25)),
               (0.58, 2 * blip(0.09, 420, 230)))


def squeeze_lemon(rng):
    def squeeze(_):
        pulp = squelch(rng, 0.48, 900, 2100, 1400) * wander(rng, 0.48, 30, 0.6) * swell(0.48, 0.6)
        drips = repeat(rng, 3, 0.11, lambda _: bubble(rng.uniform(900, 1500)))
        return mix((0, pulp), (0.42, 2.2 * drips))

    return repeat(rng, 5, 0.78, squeeze)


def scoop_batter(rng):
    return mix((0, 0.6 * strike(CHINA, 880, 0.14)),
               (0.02, 0.6 * squelch(rng, 0.42, 260, 380, 850) * swell(0.42, 0.6)),
               (0.38, 1.5 * bubble(250)), (0.42, 0.15 * bubbles(rng, 0.2, 30, 400, 800) * swell(0.2)))
