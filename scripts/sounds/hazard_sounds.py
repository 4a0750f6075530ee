#!/usr/bin/env python3
"""Synthesizes the sounds of the city hazards (meteors, craters, hydrants, hatches, spiders) into
assets/Resources/Sounds/NonLanguage with synth.py's tone and noise makers; sox turns them into mono 22.05 kHz
OGG. Run from anywhere: scripts/sounds/hazard_sounds.py (needs sox)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from monster_sounds import write_oggs
from synth import empty, noise, tone


def fx_fly():
    """A meteor falling: a hiss that drops in pitch."""
    b = empty(1.2)
    noise(b, 0, 1.1, 0.35, 0.5, sweep=-0.4, attack=0.2, decay=1.5, seed=3)
    tone(b, 0, 1.1, 700, 0.2, "tri", attack=0.1, bend=-0.6)
    return b


def fx_kill():
    """A crater kicked apart: a crunch and a thump."""
    b = empty(0.6)
    noise(b, 0, 0.4, 0.6, 0.6, attack=0.002, decay=8, seed=7)
    tone(b, 0, 0.35, 90, 0.5, attack=0.005, bend=-0.4)
    return b


def fx_valve():
    """A valve turned: a squeaky metal creak."""
    b = empty(0.6)
    for k in range(3):
        tone(b, k * 0.15, 0.14, 900 + 140 * k, 0.25, "square", attack=0.01, bend=0.2)
    return b


def fx_water_loop():
    """Water gushing, loopable."""
    b = empty(3.0)
    noise(b, 0, 3.0, 0.35, 0.35, attack=0.001, decay=0.0, seed=11, wrap=True)
    return b


def fx_hatch(up):
    """A hatch lid sliding open (up) or shut: a scrape and a clank."""
    b = empty(0.7)
    noise(b, 0, 0.45, 0.3, 0.25, sweep=0.3 if up else -0.3, attack=0.02, decay=3, seed=13 if up else 17)
    tone(b, 0.45, 0.2, 320 if up else 240, 0.4, "square", attack=0.002)
    return b


def fx_spider(hz, dur, seed):
    """A spider's chitter."""
    b = empty(dur + 0.1)
    for k in range(5):
        tone(b, k * dur / 5, dur / 6, hz * (1 + 0.1 * (k % 2)), 0.25, "square", attack=0.003)
    noise(b, 0, dur, 0.1, 0.8, attack=0.01, decay=4, seed=seed)
    return b


def fx_drop():
    """A big spider dropping: a falling whistle."""
    b = empty(0.8)
    tone(b, 0, 0.7, 1200, 0.3, "tri", attack=0.01, bend=-0.7)
    return b


EFFECTS = {"mt_fly": fx_fly, "mt_kill": fx_kill, "wt_valve": fx_valve, "wt_water_loop": fx_water_loop,
           "wt_hatch_open": lambda: fx_hatch(True), "wt_hatch_close": lambda: fx_hatch(False),
           "sp_big": lambda: fx_spider(260, 0.6, 21), "sp_small": lambda: fx_spider(700, 0.35, 23),
           "sp_fight_big": fx_drop}


def main():
    write_oggs(EFFECTS)


if __name__ == "__main__":
    main()
