#!/usr/bin/env python3
"""Writes the dress scenes' own pictures under assets/Resources/Sprites/Dress: the tube Gorva jumps into and
the round mark of a slot. Run from anywhere: scripts/art/dress_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import blob, circle, ellipse, flat, rect, write

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")
GREEN = "#43C35A"
GOLD = "#FFC93C"


def tube():
    """A short green pipe standing upright, its dark mouth at the top."""
    w, h = 200, 180
    s = blob(rect(26, 40, 148, 134, 14), GREEN, (100, 107), (148, 134))
    s += blob(rect(8, 12, 184, 52, 18), GREEN, (100, 38), (184, 52))
    s += flat(ellipse(100, 30, 74, 12), "#1E5A2A", outline=False)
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
