#!/usr/bin/env python3
"""Writes the one-monster fights' own pictures under assets/Resources/Sprites/Fights: the aura and super-attack
buttons, the super-attack-2 picture of each costume (HeroesImages/<hero>), the monster shots, the two
super-attack projectiles, the puff that splashes are made of and the giraffe of the family figures.
Run from anywhere: scripts/art/fight_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import COSTUMES, emblem  # noqa: E402
from svg import WHITE, blob, circle, ellipse, flat, light, line, path, poly, rect, star_points, write  # noqa: E402

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")
GOLD = "#FFC93C"
BLUE = "#3C9CE6"
ORANGE = "#FF9F2E"


def sprite(rel, w, h, body):
    write(SPRITES, "Fights/" + rel, w, h, body)


def round_button(col):
    return blob(circle(80, 80, 72), col, (80, 80), (144, 144))


def aura_button():
    """A blue button with a shield."""
    shield = path("M80,34 L116,46 C116,86 102,110 80,124 C58,110 44,86 44,46 Z")
    return round_button(BLUE) + flat(shield, WHITE) + flat(circle(80, 74, 12), BLUE, outline=False)


def super_button():
    """An orange button with a gold star and two speed streaks."""
    s = round_button(ORANGE) + flat(poly(star_points(88, 80, 40, 18)), GOLD)
    return s + line([(30, 66), (50, 66)], 8, WHITE) + line([(26, 92), (46, 92)], 8, WHITE)


def hero_picture(c):
    """The super-attack-2 button of a costume: its colour, its emblem."""
    return round_button(c["colour"]) + emblem(c["emblem"], 80, 80, 40, c["accent"], c["colour"])


def spike(col):
    """A spiky seed ball."""
    pts = star_points(50, 50, 44, 26, 8)
    return blob(poly(pts), col, (50, 50), (88, 88)) + flat(circle(50, 50, 9), light(col), outline=False)


def ball(col, size=80):
    c = size / 2 + 10
    return blob(circle(c, c, size / 2), col, (c, c), (size, size))


def small_osa():
    """A round striped wasp ball with little wings."""
    s = flat(ellipse(34, 22, 16, 12), "#E1F5FE") + flat(ellipse(66, 22, 16, 12), "#E1F5FE")
    s += blob(ellipse(50, 56, 36, 30), "#FFD54A", (50, 56), (72, 60))
    for x in (38, 58):
        s += flat(rect(x, 30, 8, 52, 4), "#3E2723", outline=False)
    return s + flat(ellipse(50, 56, 36, 30), "none")


def icicle():
    return blob(poly([(20, 14), (80, 14), (50, 96)]), "#B3E5FC", (50, 40), (60, 70))


def strike():
    """A ball of lightning."""
    s = ball("#7C4DFF", 70)
    return s + flat(poly([(46, 18), (62, 18), (52, 44), (66, 44), (38, 84), (46, 52), (34, 52)]), "#FFEB3B")


def crate():
    s = blob(rect(10, 10, 80, 80, 8), "#C68642", (50, 50), (80, 80))
    return s + line([(18, 18), (82, 82)], 8, "#8D5524") + line([(82, 18), (18, 82)], 8, "#8D5524")


def meteor():
    pts = [(50 + r * math.cos(math.radians(a)), 50 + r * math.sin(math.radians(a)))
           for a, r in zip(range(0, 360, 30), (42, 36, 44, 38, 41, 35, 43, 37, 40, 36, 44, 39))]
    s = blob(poly(pts), "#8D6E63", (50, 50), (84, 84))
    return s + flat(circle(38, 58, 8), "#5D4037", outline=False) + flat(circle(62, 40, 6), "#5D4037", outline=False)


def fire_ball():
    s = blob(circle(50, 50, 32), ORANGE, (50, 50), (64, 64))
    return s + flat(circle(46, 46, 16), "#FFE066", outline=False)


def blue_core():
    s = blob(circle(50, 50, 34), "#4DD0E1", (50, 50), (68, 68))
    return s + flat(circle(50, 50, 18), WHITE, outline=False) + flat(circle(50, 50, 8), "#4DD0E1", outline=False)


def puff():
    """A round cloud puff, white so particles tint it."""
    s = ""
    for cx, cy, r in ((40, 56, 24), (64, 50, 26), (52, 36, 22)):
        s += flat(circle(cx, cy, r), WHITE, outline=False)
    return s


def giraffe():
    """The family's giraffe: a long neck, ossicones, patches."""
    col, patch = "#FFC857", "#D98E04"
    s = blob(rect(60, 150, 90, 60, 28), col, (105, 180), (90, 60))
    for x in (66, 88, 118, 138):
        s += blob(rect(x, 196, 16, 56, 8), col, (x + 8, 224), (16, 56), hi=False)
    s += blob(rect(112, 40, 30, 130, 14), col, (127, 105), (30, 130))
    s += blob(ellipse(132, 44, 34, 24), col, (132, 44), (68, 48))
    for x in (120, 138):
        s += line([(x, 26), (x - 2, 8)], 6) + flat(circle(x - 2, 8, 6), "#8D5524")
    for cx, cy in ((90, 172), (120, 186), (126, 80), (128, 120), (74, 190)):
        s += flat(circle(cx, cy, 8), patch, outline=False)
    s += flat(circle(142, 40, 8), WHITE) + flat(circle(144, 41, 4), "#2B2340", outline=False)
    return s


def main():
    sprite("button_aura", 160, 160, aura_button())
    sprite("button_super1", 160, 160, super_button())
    for name, c in COSTUMES.items():
        sprite("HeroesImages/" + name, 160, 160, hero_picture(c))
    for name, col in (("spike", "#43A047"), ("slug_spike", "#9CCC65"), ("brown_spike", "#8D6E63"),
                      ("orange_spike", "#FF7043")):
        sprite("Shots/" + name, 100, 100, spike(col))
    sprite("Shots/slime_ball", 100, 100, ball("#7CB342"))
    sprite("Shots/spider_bullet", 100, 100, ball("#5E35B1", 60))
    sprite("Shots/small_osa", 100, 100, small_osa())
    sprite("Shots/icicle", 100, 100, icicle())
    sprite("Shots/strike", 100, 100, strike())
    sprite("Shots/box", 100, 100, crate())
    sprite("Shots/meteor", 100, 100, meteor())
    sprite("fire_ball", 100, 100, fire_ball())
    sprite("blue_core", 100, 100, blue_core())
    sprite("puff", 100, 100, puff())
    sprite("giraffe", 200, 260, giraffe())


if __name__ == "__main__":
    main()
