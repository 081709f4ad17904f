"""The game's own voice: picks, drops, right and wrong, bites, applause and birdsong."""

import numpy as np

from materials import CHIME, CHINA, WOOD, beep, blip, burst, crunch, knock, squelch, strike
from synth import curve, fade, mix, repeat, resonate, room, scatter, swell, swept_noise, tone


def pick_up(rng):
    return room(rng, blip(0.13, 430, 800, 980), 0.12, 0.1)


def put_down(rng):
    return mix((0, knock(rng, WOOD, 230, 0.15)), (0, 0.7 * blip(0.12, 260, 150)))


def put_in_bowl(rng):
    return mix((0, blip(0.11, 480, 240)), (0.008, 0.45 * knock(rng, CHINA, 1040, 0.25)))


def place_topping(rng):
    return mix((0, blip(0.14, 820, 470, 400)), (0, 0.2 * burst(rng, 0.06, 700, 2800)))


def button(rng):
    return mix((0, knock(rng, WOOD, 950, 0.04)), (0.05, 0.6 * knock(rng, WOOD, 1300, 0.04)))


def right_choice(rng):
    notes = [(0.08 * i, strike(CHIME, pitch, 0.5)) for i, pitch in enumerate((784, 988, 1175, 1568))]
    return room(rng, mix(*notes), 0.3, 0.2)


def wrong_choice(rng):
    """A gentle, falling "uh-oh"."""
    def hum(seconds, *pitches):
        return fade(tone(curve(seconds, *pitches), (1, 0.5, 0.35, 0.12, 0.06)), 0.015, 0.08)

    return room(rng, mix((0, hum(0.14, 320, 330)), (0.17, hum(0.28, 270, 260, 235))), 0.15, 0.1)


def till_beep(rng):
    return room(rng, beep(1760, 0.15), 0.12, 0.1)


def whoosh(rng):
    return swept_noise(rng, curve(0.34, 450, 1000, 2400, 1100), 0.8) * swell(0.34, 0.4)


def _bite(rng, brightness, chews):
    def chew(index):
        crumbs = crunch(rng, 0.16, brightness / 3, brightness * 1.5)
        return (crumbs + 0.3 * squelch(rng, 0.16, 500, 280) * swell(0.16, 0.3)) * 0.55 * 0.8**index

    return mix((0, crunch(rng, 0.24, brightness / 2, brightness * 3)),
               (0, 0.8 * blip(0.08, 220, 130)), (0.25, repeat(rng, chews, 0.19, chew)))


def first_bite(rng):
    return _bite(rng, 2000, 1)


def second_bite(rng):
    return _bite(rng, 1400, 3)


def last_bite(rng):
    """A bite and a contented "mmm"."""
    hum = tone(curve(0.55, 240, 310, 330, 280, 230), (1, 0.4, 0.12, 0.08, 0.03)) * swell(0.55, 0.35)
    return mix((0, _bite(rng, 1700, 2)), (0.58, 0.4 * hum))


def applause(rng):
    def clapper():
        palm = rng.uniform(750, 2300)
        claps = repeat(rng, 20, rng.uniform(0.19, 0.29), lambda _: burst(rng, 0.03, 400, 6000))
        return resonate(claps, (palm, 1.9 * palm), 3) * rng.uniform(0.3, 1)

    crowd = mix(*[(rng.uniform(0, 0.35), clapper()) for _ in range(18)])
    envelope = curve(3.6, 0.8, 1, 1, 0.8, 0.4, 0)
    return room(rng, crowd[: len(envelope)] * envelope, 0.45, 0.6)


def birdsong(rng):
    def call(count, seconds, *pitches):
        def chirp(_):
            return tone(curve(seconds, *pitches) * rng.uniform(0.96, 1.04), (1, 0.06)) * swell(seconds)

        return repeat(rng, count, 1.45 * seconds, chirp)

    near = mix((0, call(3, 0.11, 2300, 3600, 2900)), (0.8, 0.7 * call(9, 0.04, 4100, 2900)),
               (1.7, call(2, 0.24, 2900, 3100, 2200, 2150)), (2.8, call(4, 0.09, 2200, 3500, 3200)))
    far = scatter(rng, 3.5, 2, lambda: call(2, 0.06, *np.sort(rng.uniform(2500, 4600, 2))))
    return room(rng, mix((0, near), (0, 0.05 * fade(far, 0.1, 0.3))), 0.5, 0.25)
