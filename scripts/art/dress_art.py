#!/usr/bin/env python3
"""Writes the dress scenes' own pictures under assets/Resources/Sprites/Dress: the hero hatch Gorva jumps into and
the round mark of a slot. Run from anywhere: scripts/art/dress_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import blob, circle, ellipse, flat, poly, star_points, write

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")
GOLD = "#FFC93C"
RED = "#E63B3B"


def tube():
    """The hero hatch Gorva jumps into: a gold-rimmed hole in the street, its red lid with a gold star propped
    open behind it."""
    w, h = 200, 180
    s = blob(ellipse(100, 62, 58, 54), RED, (100, 62), (116, 108))
    s += flat(poly(star_points(100, 64, 30, 13)), GOLD)
    s += blob(ellipse(100, 138, 90, 34), GOLD, (100, 138), (180, 68), hi=False)
    s += flat(ellipse(100, 138, 64, 20), "#1E1830", outline=False)
    return w, h, s


def slot_mark():
    """A soft gold ring that marks where a piece goes."""
    w, h = 120, 120
    ring = circle(60, 60, 50)
    return w, h, ring(f'fill="none" stroke="{GOLD}" stroke-width="10"') + flat(circle(60, 60, 10), GOLD, outline=False)


def main():
    write(SPRITES, "Dress/tube", *tube())
    write(SPRITES, "Dress/slot", *slot_mark())


if __name__ == "__main__":
    main()
