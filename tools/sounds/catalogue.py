"""Every sound id of the game: what makes it, and how loud and how long it must be."""

from dataclasses import dataclass
from functools import partial
from pathlib import Path

import appliances
import feedback
import liquids
import score
import tunes
import utensils

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"


# Where the loudness of each must lie, as mastering.measure reads it: every effect within 3 dB of every
# other, and the tunes within 1 dB of each other, a little below the effects.
EFFECTS = (-22.5, -19.5)
TUNES = (-23.5, -22.5)


@dataclass(frozen=True)
class Kind:
    loudness: float  # What mastering aims at, inside the band.
    band: tuple
    shortest: float
    longest: float
    loops: bool = False


FREQUENT = Kind(-22, EFFECTS, 0.05, 0.3)  # Heard hundreds of times, so shorter and softer.
BRIEF = Kind(-20.5, EFFECTS, 0.05, 2)
LASTING = Kind(-21, EFFECTS, 3, 6)  # No effect loops, so these last for a whole hold or cooking step.
MUSIC = Kind(-23, TUNES, 30, 90, loops=True)  # The game plays music at 0.6, which is 4.4 dB down.

_MAKERS = {
    MUSIC: {
        "bg1": partial(score.render, tunes.MARKET_STROLL),
        "bg2": partial(score.render, tunes.APRONS_ON),
        "bg3": partial(score.render, tunes.PASTRY_WALTZ),
        "bg4": partial(score.render, tunes.MANGO_CALYPSO),
    },
    FREQUENT: {
        "objpick": feedback.pick_up,
        "objectPut": feedback.put_down,
        "objectPut1": feedback.put_in_bowl,
        "objsound": feedback.place_topping,
        "click": feedback.button,
    },
    BRIEF: {
        "yesobj": feedback.right_choice,
        "noobj": feedback.wrong_choice,
        "peel": feedback.till_beep,
        "dsound": feedback.whoosh,
        "eat1": feedback.first_bite,
        "eat2": feedback.second_bite,
        "eat3": feedback.last_bite,
        "cut1": utensils.chop,
        "cut": utensils.slice_through,
        "scratch": utensils.scratch,
        "powder": utensils.shake_salt,
        "powder2": utensils.pour_powder,
        "egg": utensils.crack_egg,
        "eggc": utensils.tap_egg,
        "bottleopen": utensils.pull_cork,
        "bottleOpen1": utensils.unscrew_cap,
        "oilPouring": liquids.pour_oil,
        "waterput": liquids.pour_water,
        "Milk": liquids.pour_milk,
        "creamsound": liquids.squirt_cream,
        "takeBatter": liquids.scoop_batter,
        "OvenOpen": appliances.open_oven,
        "OvenClose": appliances.close_oven,
        "trayInsertOven": appliances.slide_tray,
        "microwaveButton": appliances.oven_button,
    },
    LASTING: {
        "audi": feedback.applause,
        "birds": feedback.birdsong,
        "gratingsound": utensils.grate,
        "peelingpotato": utensils.peel,
        "stir3": utensils.stir_bowl,
        "stir4": utensils.stir_pan,
        "whisk": utensils.whisk,
        "SpreadingPan": utensils.spread,
        "cleaningTable": utensils.wipe,
        "rollDough1": utensils.knead,
        "rollDough2": utensils.roll_pin,
        "lemon3": liquids.squeeze_lemon,
        "fireburing": appliances.light_burner,
        "FryingSound": appliances.fry,
        "runprocess": appliances.deep_fry,
        "boiling": appliances.boil,
        "Mixer": appliances.run_mixer,
        "ovanrun": appliances.run_oven,
    },
}

# Sound id -> (its kind, a function that makes it from a random generator).
SOUNDS = {name: (kind, make) for kind, group in _MAKERS.items() for name, make in group.items()}


def path_of(name):
    return FOLDER / f"{name}.ogg"
