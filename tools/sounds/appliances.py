"""The stove, the oven and the mixer, and what cooks in them."""

from materials import (METAL, WOOD, beep, blip, bubbles, burst, bursting_bubble, crackles, grains, knock,
                       scrape)
from synth import curve, decay, fade, mix, noise, repeat, room, scatter, swell, tone, wander


def light_burner(rng):
    """The igniter ticks, the gas catches and the flame burns on."""
    ticks = repeat(rng, 3, 0.09, lambda _: knock(rng, METAL, 1500, 0.025))
    catch = noise(rng, 0.7, 90, 650) * decay(0.7, 0.05)
    flame = (noise(rng, 4, 120, 800) * wander(rng, 4, 14, 0.4) + 0.22 * noise(rng, 4, 1500, 4500)
             + 0.12 * grains(rng, 4, 12, 900, 3500))
    return mix((0, 3 * ticks), (0.24, 2 * catch), (0.26, fade(0.6 * flame, 0.15, 0.9)))


def fry(rng):
    """Fat sizzles in the pan, now louder, now softer, and drops in it crackle and spit."""
    sizzle = grains(rng, 4.5, 1600, 3000, 8000) * wander(rng, 4.5, 2, 0.5) * wander(rng, 4.5, 15, 0.3)
    sputter = grains(rng, 4.5, 120, 700, 2500) * wander(rng, 4.5, 3, 0.8)
    spits = crackles(rng, 4.5, 30, 1200, 5500)
    return fade((0.3 * sizzle + 0.25 * sputter + spits) * curve(4.5, 1.2, 1, 0.9, 0.9), 0.05, 0.9)


def deep_fry(rng):
    """Food plunges into oil, which seethes around it."""
    seethe = (bubbles(rng, 4.5, 500, 700, 3600) + 0.8 * grains(rng, 4.5, 1500, 1800, 6500)
              + 0.4 * bubbles(rng, 4.5, 25, 220, 600))
    return mix((0, 3 * blip(0.14, 240, 480)),
               (0.03, fade(seethe * curve(4.5, 1.3, 1, 0.9, 0.8), 0.12, 0.9)))


def boil(rng):
    """Water at a rolling boil: bubbles of every size rise and burst in surges, over a churning pot."""
    large = scatter(rng, 4.5, 12, lambda: bursting_bubble(rng, rng.uniform(300, 600)), swing=0.7)
    small = scatter(rng, 4.5, 45, lambda: bursting_bubble(rng, rng.uniform(700, 1800)), swing=0.8)
    fizz = bubbles(rng, 4.5, 200, 1800, 4000, swing=0.5)
    churn = noise(rng, 4.5, 120, 700) * wander(rng, 4.5, 4, 0.6)
    return fade(large + 0.6 * small + 0.15 * fizz + 0.12 * churn, 0.1, 0.8)


def run_mixer(rng):
    speed = (0.35 + 0.65 * fade(curve(4, 1, 1), 0.3, 0.6)) * wander(rng, 4, 7, 0.015)
    motor = tone(165 * speed, (0.7, 1, 0.6, 0.6, 0.3, 0.3, 0.15, 0.1)) + 0.15 * tone(1870 * speed)
    beaters = noise(rng, 4, 600, 3500) * (1 + 0.7 * tone(24 * speed))
    return fade(motor + 0.45 * beaters, 0.06, 0.5)


def run_oven(rng):
    """A hum, a fan and the timer's tick, for six seconds."""
    hum = tone(curve(6, 100, 100), (0.7, 1, 0.5, 0.3, 0.1, 0.08))
    fan = noise(rng, 6, 250, 1300) * (1 + 0.15 * tone(curve(6, 9, 9)))
    ticks = [(0.25 + i / 2, 3.5 * knock(rng, WOOD, 1500 - 250 * (i % 2), 0.035)) for i in range(11)]
    return fade(mix((0, 0.6 * hum + 0.5 * fan), *ticks), 0.2, 0.5)


def open_oven(rng):
    hinge = tone(curve(0.4, 310, 430, 520) * wander(rng, 0.4, 60, 0.04), (0.4, 0.8, 1, 0.5, 0.3, 0.2))
    air = noise(rng, 0.4, 300, 1800)
    door = mix((0, knock(rng, METAL, 620, 0.08)), (0.06, 0.12 * (hinge + air) * swell(0.4)),
               (0.45, 0.6 * knock(rng, METAL, 240, 0.22)))
    return room(rng, door, 0.2, 0.2)


def close_oven(rng):
    door = mix((0, 0.12 * noise(rng, 0.14, 250, 1400) * swell(0.14, 0.8)),
               (0.11, knock(rng, METAL, 155, 0.3)), (0.11, 0.6 * burst(rng, 0.12, 90, 600)),
               (0.17, 0.5 * knock(rng, METAL, 800, 0.06)))
    return room(rng, door, 0.25, 0.25)


def slide_tray(rng):
    slide = scrape(rng, 0.55, (690, 1180, 1930, 3050), 40) * swell(0.55, 0.6)
    tray = mix((0, 0.5 * knock(rng, METAL, 520, 0.15)), (0.03, 0.3 * slide),
               (0.52, 0.8 * knock(rng, METAL, 390, 0.35)))
    return room(rng, tray, 0.2, 0.2)


def oven_button(rng):
    return mix((0, 0.6 * knock(rng, WOOD, 700, 0.03)), (0.03, beep(1047, 0.09)), (0.16, beep(1319, 0.14)))
