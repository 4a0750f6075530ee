#!/usr/bin/env python3
"""Writes the fight heroes' own pictures under assets/Resources/Sprites/Fights/Weapons: the five thrown weapons
(a paper bat, a roar ring, a fire flake, a web ball, a laser beam), the super costume's glowing eyes, the aura
shield and the lava monster's fire stream. Run from anywhere: scripts/art/hero_weapon_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import WHITE, blob, circle, ellipse, flat, line, path, poly, rect, write  # noqa: E402

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")


def sprite(rel, w, h, body):
    write(SPRITES, "Fights/Weapons/" + rel, w, h, body)


def paper_bat():
    """A folded paper bat: two pointed wings round a small body."""
    wings = poly([(6, 40), (26, 20), (34, 34), (50, 16), (66, 34), (74, 20), (94, 40), (70, 48), (50, 60),
                  (30, 48)])
    return blob(wings, "#3F3A80", (50, 38), (88, 44)) + flat(ellipse(50, 40, 8, 12), "#FFD54A")


def roar_ring():
    s = ""
    for r, w in ((40, 10), (26, 8), (12, 6)):
        s += f'<circle cx="50" cy="50" r="{r}" fill="none" stroke="#8E44C9" stroke-width="{w}"/>'
    return s


def fire_flake():
    flame = path("M50,8 C66,30 84,44 76,70 C70,88 30,88 24,70 C16,46 36,34 50,8 Z")
    return blob(flame, "#F57C1F", (50, 56), (60, 76)) + flat(ellipse(50, 66, 12, 16), "#FFE066", outline=False)


def web_ball():
    s = blob(circle(50, 50, 38), "#E0F7FA", (50, 50), (76, 76))
    for a in range(0, 180, 30):
        dx, dy = 38 * math.cos(math.radians(a)), 38 * math.sin(math.radians(a))
        s += line([(50 - dx, 50 - dy), (50 + dx, 50 + dy)], 3, "#17A89A")
    for r in (12, 24):
        s += f'<circle cx="50" cy="50" r="{r}" fill="none" stroke="#17A89A" stroke-width="3"/>'
    return s


def laser():
    """A long beam, 240 wide and 30 high: a red core with a pale glow."""
    return flat(rect(4, 4, 232, 22, 11), "#FF8A80", outline=False) + flat(rect(12, 10, 216, 10, 5), WHITE,
                                                                           outline=False)


def eyes():
    return flat(circle(16, 14, 10), "#FF5252", outline=False) + flat(circle(44, 14, 10), "#FF5252", outline=False)


def aura():
    return (f'<circle cx="100" cy="100" r="94" fill="#6EC6FF" fill-opacity="0.35" stroke="#2196F3" '
            f'stroke-width="6"/>' + flat(ellipse(70, 60, 24, 14), WHITE, outline=False))


def fire_stream():
    """A wide tongue of fire pointing left."""
    tongue = path("M196,40 C150,6 70,10 6,40 C70,70 150,74 196,40 Z")
    return blob(tongue, "#FF7043", (100, 40), (190, 60)) + flat(ellipse(120, 40, 56, 12), "#FFE066", outline=False)


def main():
    sprite("mouses", 100, 70, paper_bat())
    sprite("scream", 100, 100, roar_ring())
    sprite("fire", 100, 100, fire_flake())
    sprite("web", 100, 100, web_ball())
    sprite("laser", 240, 30, laser())
    sprite("eyes", 60, 28, eyes())
    sprite("aura", 200, 200, aura())
    sprite("fire_stream", 200, 80, fire_stream())


if __name__ == "__main__":
    main()
