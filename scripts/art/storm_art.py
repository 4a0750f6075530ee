#!/usr/bin/env python3
"""Writes the pictures of the slime and tornado city levels (see assets/ART.md): slime balls and their
splash, the lamp post with its light and its slime, the box and its crash, the small and the big tornado and
the small one's puff. Pictures go to Sprites/Storm/. Run from anywhere: scripts/art/storm_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import SPRITES
from svg import WHITE, blob, circle, ellipse, flat, line, poly, rect, shade, star_points, write

SLIME = "#8BC34A"


def slime_ball(r):
    w = h = 2 * r + 8
    c = r + 4
    s = blob(circle(c, c, r), SLIME, (c, c), (2 * r, 2 * r))
    return w, h, s + flat(circle(c - r * 0.35, c - r * 0.3, r * 0.18), WHITE, outline=False)


def splash_blob():
    w, h = 200, 80
    s = blob(ellipse(100, 52, 92, 24), SLIME, (100, 52), (184, 48), hi=False)
    for x, y, r in ((40, 26, 12), (150, 20, 10), (100, 14, 8)):
        s += blob(circle(x, y, r), SLIME, (x, y), (2 * r, 2 * r), hi=False)
    return w, h, s


def lamp_post():
    w, h = 120, 520
    s = flat(rect(52, 80, 16, 420, 6), "#546E7A") + flat(rect(34, 490, 52, 24, 8), "#455A64")
    return w, h, s + flat(rect(22, 40, 76, 46, 16), "#37474F")


def lamp_light():
    w = h = 140
    return w, h, flat(circle(70, 70, 64), "#FFF59D", outline=False) + flat(circle(70, 70, 34), "#FFEE58")


def lamp_slime():
    w, h = 130, 110
    s = blob(poly([(8, 40), (40, 8), (92, 12), (124, 44), (110, 96), (84, 70), (64, 104), (40, 72), (16, 90)]),
             SLIME, (64, 54), (116, 96))
    return w, h, s


def box():
    w = h = 128
    s = blob(rect(6, 6, 116, 116, 8), "#C8A165", (64, 64), (116, 116))
    return w, h, s + line([(14, 14), (114, 114)], 8, shade("#C8A165")) + line([(114, 14), (14, 114)], 8,
                                                                              shade("#C8A165"))


def box_crash():
    w = h = 160
    s = flat(poly(star_points(80, 80, 74, 30, 9)), "#FFB74D")
    for x, y in ((30, 40), (124, 34), (120, 120), (36, 126)):
        s += flat(rect(x - 12, y - 8, 24, 16, 3), "#C8A165")
    return w, h, s


def tornado(col, w, h):
    s = ""
    rows = 6
    for i in range(rows):
        y = 12 + i * (h - 24) / rows
        rw = (w - 16) * (1 - i / (rows + 1))
        s += blob(ellipse(w / 2 + (i % 2) * 6 - 3, y + 10, rw / 2, 14), col, (w / 2, y + 10), (rw, 28), hi=False)
    return w, h, s


def tornado_crash():
    w, h = 180, 120
    s = ""
    for x, y, r in ((50, 70, 36), (92, 48, 44), (134, 72, 38)):
        s += blob(circle(x, y, r), "#CFD8DC", (x, y), (2 * r, 2 * r), hi=False)
    return w, h, s


PICTURES = {
    "SlimeBall": lambda: slime_ball(40), "SlimeBallBig": lambda: slime_ball(70), "SlimeSplashBlob": splash_blob,
    "lamp_post": lamp_post, "lamp_light": lamp_light, "lamp_slime": lamp_slime, "box": box,
    "BoxCrash": box_crash, "tornado_small": lambda: tornado("#B0BEC5", 160, 260),
    "tornado_big": lambda: tornado("#90A4AE", 320, 620), "TornadoCrash": tornado_crash,
}


def main():
    for name, fn in PICTURES.items():
        write(SPRITES, "Storm/" + name, *fn())


if __name__ == "__main__":
    main()
