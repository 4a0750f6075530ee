#!/usr/bin/env python3
"""Writes the drifting clouds of the city sky (Sprites/City/cloud_<n>), white so the backdrop tints them.
Run from anywhere: scripts/art/weather_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import SPRITES
from svg import WHITE, circle, flat, write

# cloud: puffs (x, y, r) in a 320 x 160 picture
CLOUDS = {
    "cloud_0": ((80, 100, 48), (150, 72, 62), (228, 100, 50), (150, 112, 44)),
    "cloud_1": ((70, 108, 40), (130, 84, 52), (196, 80, 58), (256, 108, 40), (160, 116, 40)),
}


def main():
    for name, puffs in CLOUDS.items():
        write(SPRITES, "City/" + name, 320, 160, "".join(flat(circle(x, y, r), WHITE, outline=False)
                                                          for x, y, r in puffs))


if __name__ == "__main__":
    main()
