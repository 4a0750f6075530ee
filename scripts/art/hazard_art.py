#!/usr/bin/env python3
"""Writes the pictures of the city hazards (see assets/ART.md): meteors (a rock for the lava level, a
boulder for the stone level, a bolt for the robot level), the crater and its kick, the explosion ring's burst,
the clesh egg with its skeleton, the hydrant with its valve, the hatch with its lid, the spider, its thread
and shadow, and the web. Pictures go to Sprites/Hazards/, the egg's skeleton to Skeletons/CleshEgg.
Run from anywhere: scripts/art/hazard_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import SPRITES, write_skeleton
from svg import INK, WHITE, blob, circle, ellipse, eye, flat, line, poly, rect, shade, star_points, write


def rock(col, spots):
    w = h = 140
    pts = [(70 + 62 * math.cos(math.radians(a)) * (1 + 0.08 * ((i * 7) % 3 - 1)),
            70 + 58 * math.sin(math.radians(a)) * (1 + 0.08 * ((i * 5) % 3 - 1))) for i, a in enumerate(range(0, 360, 40))]
    s = blob(poly(pts), col, (70, 70), (124, 116))
    for x, y, r in spots:
        s += circle(x, y, r)(f'fill="{shade(col)}"')
    return w, h, s


def flaming_rock():
    w, h, s = rock("#8D4A2F", [(52, 60, 9), (86, 84, 11), (80, 44, 6)])
    flame = flat(poly([(100, 30), (138, 6), (124, 40), (140, 52), (112, 60)]), "#FFB300", outline=False)
    return w, h, flame + s


def bolt_nut():
    """A robot part: a hex nut with a bolt through it."""
    w = h = 140
    hexagon = poly([(70 + 60 * math.cos(math.radians(a)), 70 + 60 * math.sin(math.radians(a)))
                    for a in range(30, 390, 60)])
    return w, h, blob(hexagon, "#90A4AE", (70, 70), (120, 120)) + flat(circle(70, 70, 22), "#546E7A")


def crater():
    w, h = 240, 90
    s = blob(ellipse(120, 50, 112, 34), "#5D4037", (120, 50), (224, 68), hi=False)
    s += ellipse(120, 54, 80, 20)(f'fill="{INK}" opacity="0.6"')
    for x in (28, 74, 166, 212):
        s += flat(poly([(x - 12, 40), (x, 18), (x + 12, 40)]), "#795548")
    return w, h, s


def kick():
    w = h = 200
    return w, h, flat(poly(star_points(100, 100, 94, 40, 9)), "#FFCA28") + flat(
        poly(star_points(100, 100, 52, 24, 9)), "#FF7043", outline=False)


def boom(col):
    w = h = 220
    s = ""
    for x, y, r in ((70, 120, 56), (110, 80, 66), (154, 118, 58), (110, 140, 52)):
        s += blob(circle(x, y, r), col, (x, y), (2 * r, 2 * r), hi=False)
    return w, h, s + flat(poly(star_points(110, 110, 60, 26, 8)), "#FFF176", outline=False)


def egg_shell():
    w, h = 140, 170
    s = blob(ellipse(70, 92, 60, 74), "#F3E5AB", (70, 92), (120, 148))
    for x, y, r in ((46, 70, 10), (92, 104, 13), (64, 130, 8)):
        s += circle(x, y, r)(f'fill="#B5483A"')
    return w, h, s


def egg_crack():
    w, h = 140, 60
    return w, h, line([(10, 30), (34, 10), (52, 44), (74, 14), (96, 46), (130, 22)], 7)


def hydrant():
    w, h = 140, 220
    s = blob(rect(30, 60, 80, 150, 16), "#E53935", (70, 135), (80, 150))
    s += blob(ellipse(70, 60, 46, 30), "#E53935", (70, 60), (92, 60))
    s += flat(rect(8, 100, 124, 30, 12), "#C62828")
    return w, h, s + flat(rect(18, 200, 104, 18, 6), "#B71C1C")


def valve():
    w = h = 80
    return w, h, flat(poly(star_points(40, 40, 36, 22, 5)), "#FFD54F") + flat(circle(40, 40, 10), "#8D6E63")


def hatch_hole():
    w, h = 220, 70
    return w, h, flat(ellipse(110, 35, 104, 30), "#37474F")


def hatch_lid():
    w, h = 220, 70
    s = blob(ellipse(110, 35, 104, 30), "#78909C", (110, 35), (208, 60), hi=False)
    for dx in (-50, 0, 50):
        s += line([(110 + dx - 20, 35), (110 + dx + 20, 35)], 6)
    return w, h, s


def water_drop():
    w, h = 60, 80
    return w, h, blob(poly([(30, 4), (54, 50), (30, 76), (6, 50)]), "#4FC3F7", (30, 48), (48, 70))


def spider():
    w, h = 200, 160
    s = ""
    for k in range(4):
        y = 70 + 16 * k
        s += line([(100, y), (40 - 6 * k, y - 30), (12 - 4 * k, y + 30)], 8)
        s += line([(100, y), (160 + 6 * k, y - 30), (188 + 4 * k, y + 30)], 8)
    s += blob(ellipse(100, 92, 56, 48), "#424242", (100, 92), (112, 96))
    return w, h, s + eye(80, 84, 16) + eye(120, 84, 16) + line([(84, 116), (100, 124), (116, 116)], 6, WHITE)


def thread():
    w, h = 20, 400
    return w, h, line([(10, 0), (10, 400)], 4, "#ECEFF1")


def shadow():
    w, h = 200, 40
    return w, h, ellipse(100, 20, 96, 16)(f'fill="{INK}" opacity="0.35"')


def web():
    w = h = 260
    s = ""
    cx, cy = 130, 20
    for k in range(7):
        a = math.radians(200 - k * 36 + 180 - 180)
        s += line([(cx, cy), (cx + 240 * math.cos(math.radians(20 + k * 23.3)),
                              cy + 240 * math.sin(math.radians(20 + k * 23.3)))], 3, "#ECEFF1")
    for r in (50, 100, 150, 200):
        pts = [(cx + r * math.cos(math.radians(20 + k * 23.3)), cy + r * math.sin(math.radians(20 + k * 23.3)))
               for k in range(7)]
        s += line(pts, 3, "#ECEFF1")
    return w, h, s


PICTURES = {
    "meteor": flaming_rock, "stone": lambda: rock("#9E9E9E", [(50, 58, 10), (88, 86, 12)]), "detail": bolt_nut,
    "crater": crater, "krater_kick": kick, "explosion": lambda: boom("#FF7043"),
    "egg": egg_shell, "egg_crack": egg_crack, "hydrant": hydrant, "valve": valve, "hatch_hole": hatch_hole,
    "hatch_lid": hatch_lid, "water": water_drop, "spider": spider, "thread": thread, "shadow": shadow, "web": web,
}


def egg_skeleton():
    part = lambda p: "Sprites/Hazards/" + p
    bones = [("shell", "root", 0, 0.85, part("egg"), 0), ("crack", "shell", 0, 0.2, None, 1)]
    drop = {"name": "drop_egg", "duration": 1.0, "bones": [
        {"bone": "shell", "translate": [{"time": 0, "x": 0, "y": 3}, {"time": 0.7, "x": 0, "y": 0},
                                        {"time": 0.85, "x": 0, "y": 0.3}, {"time": 1.0, "x": 0, "y": 0}]}]}
    idle = {"name": "Idle", "duration": 2.0, "bones": [
        {"bone": "shell", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 6}, {"time": 1.5, "angle": -6},
                                     {"time": 2.0, "angle": 0}]}]}
    dead = {"name": "dead_egg", "duration": 1.2, "bones": [
        {"bone": "shell", "rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 15}, {"time": 0.2, "angle": -15},
                                     {"time": 0.3, "angle": 10}, {"time": 0.4, "angle": 0}],
         "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0}, {"time": 1.2, "x": 0, "y": -2}]}]}
    write_skeleton("CleshEgg", bones, [drop, idle, dead], "Idle")


def main():
    for name, fn in PICTURES.items():
        write(SPRITES, "Hazards/" + name, *fn())
    egg_skeleton()


if __name__ == "__main__":
    main()
