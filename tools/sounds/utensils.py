"""Work done by hand: cutting, sprinkling, stirring, rolling, wiping and opening."""

import numpy as np

from materials import (CHINA, METAL, WOOD, blip, bubble, bubbles, burst, crunch, grains, knock,
                       scrape, squelch, strike)
from synth import clock, curve, decay, mix, noise, repeat, swell, swept_noise, tone, wander


def chop(rng):
    return mix((0, 0.5 * crunch(rng, 0.09, 1200, 5500)), (0.045, knock(rng, WOOD, 340, 0.13)))


def slice_through(rng):
    blade = swept_noise(rng, curve(0.2, 4500, 1900), 0.7) * wander(rng, 0.2, 120, 0.7)
    return mix((0, 0.3 * blade * swell(0.2, 0.6)), (0.17, 0.7 * knock(rng, WOOD, 270, 0.11)))


def scratch(rng):
    def stroke(index):
        return scrape(rng, 0.17, np.array([1100, 2300, 3400]) * (1 + 0.2 * index), 5) * swell(0.17, 0.3)

    return repeat(rng, 2, 0.18, stroke)


def grate(rng):
    def stroke(index):
        down = index % 2 == 0
        teeth = 1 + 0.8 * tone(curve(0.24, 45, 95, 55))
        rasp = scrape(rng, 0.24, (1250, 2150, 3300, 4700) if down else (1500, 2700), 14)
        return rasp * teeth * swell(0.24, 0.35) * (1 if down else 0.4)

    return repeat(rng, 18, 0.22, stroke)


def peel(rng):
    def stroke(_):
        skin = swept_noise(rng, curve(0.28, 1500, 3600), 0.7) + grains(rng, 0.28, 500, 900, 4000)
        return mix((0, skin * swell(0.28, 0.65)), (0.25, 1.2 * strike(METAL, 1400, 0.04)))

    return repeat(rng, 9, 0.43, stroke)


def shake_salt(rng):
    return repeat(rng, 3, 0.13, lambda _: grains(rng, 0.13, 2500, 3200, 7500) * swell(0.13, 0.2))


def pour_powder(rng):
    """A soft rush of flour or spice with a patter of grains."""
    rush = swept_noise(rng, curve(0.8, 2600, 1700, 1300), 1.3) * wander(rng, 0.8, 18, 0.3)
    return (rush + 0.7 * grains(rng, 0.8, 500, 1800, 6000)) * swell(0.8, 0.18)


def stir_bowl(rng):
    """A spoon going round china, through something thin."""
    def turn(_):
        return mix((0, squelch(rng, 0.5, 500, 1100, 600) * swell(0.5)),
                   (0.22, 1.5 * strike(CHINA, rng.uniform(1380, 1420), 0.2)))

    return repeat(rng, 10, 0.4, turn)


def stir_pan(rng):
    """A wooden spoon going round a pan, through something thick."""
    def turn(_):
        drag = squelch(rng, 0.7, 280, 650, 330) + 0.6 * scrape(rng, 0.7, (620, 1370, 2250), 12)
        return mix((0, drag * swell(0.7, 0.4)), (0.42, 1.4 * knock(rng, WOOD, 410, 0.08)))

    return repeat(rng, 7, 0.56, turn)


def whisk(rng):
    def beat(index):
        wires = scrape(rng, 0.13, (2400, 3350, 4600), 35) + 0.8 * squelch(rng, 0.13, 900, 1700)
        return mix((0, wires * swell(0.13, 0.25)),
                   (0.02, strike(METAL, 1050 + 90 * (index % 2), 0.07)))

    return repeat(rng, 28, 0.14, beat)


def spread(rng):
    def sweep(_):
        smear = swept_noise(rng, curve(0.95, 700, 1500, 800), 1) + 0.4 * grains(rng, 0.95, 90, 900, 3500)
        return (smear + 0.5 * scrape(rng, 0.95, (480, 1130), 25)) * swell(0.95)

    return repeat(rng, 6, 0.62, sweep)


def wipe(rng):
    """A cloth going to and fro, with a squeak now and then."""
    def stroke(index):
        colours = (1100, 2300) if index % 2 else (2000, 950)
        cloth = swept_noise(rng, curve(0.3, *colours), 1.2) * swell(0.3)
        squeak = tone(curve(0.13, 1050, 1500, 1420) * wander(rng, 0.13, 90, 0.02), (1, 0.3, 0.1))
        return mix((0, cloth), (0.1, squeak * swell(0.13) * (index % 3 == 1)))

    return repeat(rng, 13, 0.27, stroke)


def knead(rng):
    def press(_):
        return mix((0, 2 * blip(0.16, rng.uniform(180, 220), 110)), (0, burst(rng, 0.07, 250, 1400)),
                   (0.05, 0.5 * squelch(rng, 0.36, 520, 240) * swell(0.36, 0.3)))

    return repeat(rng, 8, 0.5, press)


def roll_pin(rng):
    def roll(index):
        turning = 1 + 0.5 * np.sin(2 * np.pi * 13 * clock(0.75))
        rumble = scrape(rng, 0.75, np.array([210, 370, 640]) * (1 + 0.15 * (index % 2)), 9)
        return mix((0, (rumble * turning + 0.1 * noise(rng, 0.75, 900, 3000)) * swell(0.75)),
                   (0, 1.5 * knock(rng, WOOD, 290, 0.09)))

    return repeat(rng, 5, 0.68, roll)


def crack_egg(rng):
    """The shell breaks and the egg drops out."""
    return mix((0, 0.7 * knock(rng, WOOD, 1150, 0.04)), (0.01, crunch(rng, 0.15, 1500, 6000)),
               (0.2, 0.3 * squelch(rng, 0.25, 1000, 450) * swell(0.25)), (0.4, 1.1 * bubble(290)))


def tap_egg(rng):
    """Two taps on a rim, then the shell splits."""
    taps = repeat(rng, 2, 0.15, lambda _: mix((0, knock(rng, WOOD, 1250, 0.04)),
                                              (0, 0.3 * strike(CHINA, 1650, 0.15))))
    return mix((0, taps), (0.3, 0.8 * crunch(rng, 0.24, 1100, 5000)))


def pull_cork(rng):
    neck = swept_noise(rng, curve(0.16, 620, 680), 0.15) * decay(0.16)
    return mix((0, 0.15 * tone(curve(0.09, 750, 1150), (1, 0.5, 0.3)) * swell(0.09)),
               (0.1, blip(0.09, 280, 640, 700)), (0.1, 0.3 * neck),
               (0.1, 0.3 * burst(rng, 0.02, 800, 4000)))


def unscrew_cap(rng):
    thread = repeat(rng, 6, 0.04, lambda i: knock(rng, WOOD, 1100 + 60 * i, 0.025))
    fizz = burst(rng, 0.45, 3000, 7500) + 0.3 * bubbles(rng, 0.45, 120, 2000, 4500) * decay(0.45)
    return mix((0, 0.6 * thread), (0.27, blip(0.06, 500, 900)), (0.28, 0.35 * fizz))
