#!/usr/bin/env python3
"""Writes the victory balloons under assets/Resources/Sprites/Fights/Balloons: one round balloon with its knot
and a wavy string in each bright colour. The puff of a pop is Fights/puff.
Run from anywhere: scripts/art/balloon_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import INK, blob, ellipse, flat, line, poly, write  # noqa: E402

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")
COLOURS = {"red": "#FF5252", "yellow": "#F6C23A", "green": "#43C35A", "blue": "#3C9CE6", "purple": "#8E5CC9",
           "orange": "#FF9F2E"}


def balloon(col):
    """A 80 x 120 px balloon: the body above, the knot and the string below."""
    s = line([(40, 86), (46, 96), (36, 106), (42, 116)], 3, INK)
    s += flat(poly([(34, 90), (46, 90), (40, 80)]), col)
    s += blob(ellipse(40, 44, 32, 38), col, (40, 44), (64, 76))
    return s


def main():
    for name, col in COLOURS.items():
        write(SPRITES, "Fights/Balloons/balloon_" + name, 80, 120, balloon(col))


if __name__ == "__main__":
    main()
