#!/usr/bin/env python3
"""Synthesizes the fight monsters' own sounds (assets/Resources/Sounds/NonLanguage): the spider's spit and
web, the flower's crawling vine and the tornado's sand storm, with synth.py's tone and noise makers; sox turns
them into mono 22.05 kHz OGG. Run from anywhere: scripts/sounds/fight_monster_sounds.py (needs sox)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from monster_sounds import write_oggs  # noqa: E402
from synth import empty, noise, tone  # noqa: E402


def fx_spit():
    """The spider spits: a short wet pop."""
    b = empty(0.35)
    tone(b, 0, 0.12, 520, 0.45, "tri", attack=0.003, bend=-0.7)
    noise(b, 0.01, 0.2, 0.35, 0.5, attack=0.002, decay=10, seed=201)
    return b


def fx_web_out():
    """A web shot out: a stretchy whistle that rises over a hiss."""
    b = empty(0.9)
    tone(b, 0, 0.7, 300, 0.3, "sine", attack=0.02, bend=2.2)
    tone(b, 0.02, 0.6, 610, 0.12, "tri", attack=0.02, bend=1.8)
    noise(b, 0, 0.8, 0.2, 0.6, sweep=-0.4, attack=0.05, decay=3, seed=211)
    return b


def fx_web_stick():
    """The web sticks on the hero: a soft thick splat."""
    b = empty(0.5)
    noise(b, 0, 0.4, 0.5, 0.25, sweep=-0.15, attack=0.003, decay=7, seed=221)
    tone(b, 0, 0.3, 160, 0.35, "sine", attack=0.005, bend=-0.5)
    return b


def fx_crawl():
    """A vine crawling: soft rustles, two a second, wrapping round for a loop."""
    b = empty(2.0)
    for k in range(8):
        noise(b, k * 0.25, 0.22, 0.22, 0.35 if k % 2 else 0.2, attack=0.04, decay=5, seed=231 + k, wrap=True)
    for k in range(4):
        tone(b, k * 0.5 + 0.1, 0.3, 90, 0.12, "tri", attack=0.05, wrap=True)
    return b


def fx_sand_storm():
    """A sand storm: a heavy gust with grit in it, wrapping round for a loop."""
    b = empty(3.0)
    for k in range(3):
        noise(b, k * 1.0, 1.8, 0.3, 0.04, sweep=0.1, attack=0.5, decay=1.4, seed=241 + k, wrap=True)
    for k in range(24):
        noise(b, k * 0.125, 0.05, 0.08, 0.8, attack=0.002, decay=12, seed=251 + k, wrap=True)
    return b


EFFECTS = {"payk": fx_spit, "pautina": fx_web_out, "pautina 2": fx_web_stick, "polzet": fx_crawl,
           "tornado 5": fx_sand_storm}


def main():
    write_oggs(EFFECTS)


if __name__ == "__main__":
    main()
