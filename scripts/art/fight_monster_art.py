#!/usr/bin/env python3
"""Writes the fight monsters' attack pictures under assets/Resources/Sprites/Fights/Monsters: the stream of each
monster (a jet pointing left), the cloud monster's small storm cloud and its lightning, the storm front that
stands for the cloud fight's weather, the spider's web and the flower's vine.
Run from anywhere: scripts/art/fight_monster_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import WHITE, blob, circle, ellipse, eye, flat, light, line, path, poly, write  # noqa: E402

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites")


def sprite(rel, w, h, body):
    write(SPRITES, "Fights/Monsters/" + rel, w, h, body)


def jet(col, core, drops):
    """A wide jet pointing left, 200 x 80, with a lighter core and a few drops along it."""
    tongue = path("M196,40 C150,6 70,10 6,40 C70,70 150,74 196,40 Z")
    s = blob(tongue, col, (100, 40), (190, 60)) + flat(ellipse(120, 40, 56, 12), core, outline=False)
    for x, y, r in drops:
        s += flat(circle(x, y, r), core, outline=False)
    return s


def smoke():
    """A rolling grey smoke cloud pointing left, 200 x 80."""
    s = ""
    for x, y, r in ((170, 40, 28), (130, 36, 30), (92, 44, 28), (56, 38, 24), (24, 42, 18)):
        s += blob(circle(x, y, r), "#90A4AE", (x, y), (2 * r, 2 * r), hi=False)
    return s + flat(circle(120, 30, 10), "#CFD8DC", outline=False)


def sand_storm():
    """A leaning column of sand, 200 x 200, wider at the top."""
    s = ""
    for i, (y, w) in enumerate(((30, 170), (70, 130), (110, 96), (150, 64), (184, 36))):
        col = "#D7B377" if i % 2 == 0 else "#C9A063"
        s += blob(ellipse(100 - i * 6, y, w / 2, 20), col, (100 - i * 6, y), (w, 40), hi=False)
    for x, y in ((40, 60), (150, 100), (70, 140), (130, 40)):
        s += flat(circle(x, y, 5), "#8D6E63", outline=False)
    return s


def small_cloud():
    """A small dark storm cloud with a cross face, 220 x 140."""
    s = ""
    for x, y, r in ((60, 84, 40), (108, 58, 50), (158, 82, 42), (110, 100, 38)):
        s += blob(circle(x, y, r), "#6F7E96", (x, y), (2 * r, 2 * r), hi=False)
    s += eye(90, 80, 12) + eye(130, 80, 12)
    return s + line([(96, 110), (110, 104), (124, 110)], 5)


def lightning():
    """A tall bolt, 90 x 300, striking down."""
    bolt = poly([(52, 4), (86, 4), (60, 120), (86, 120), (26, 296), (42, 160), (10, 160)])
    return flat(bolt, "#FFE066") + flat(poly([(58, 20), (72, 20), (52, 130), (64, 130), (38, 240), (44, 150),
                                              (30, 150)]), WHITE, outline=False)


def storm_front():
    """A long bank of storm clouds, 600 x 200; its left end is rounded and dark."""
    s = ""
    for i, x in enumerate(range(50, 600, 70)):
        y, r = (96, 62) if i % 2 == 0 else (80, 70)
        s += blob(circle(x, y, r), "#5E6B82", (x, y), (2 * r, 2 * r), hi=False)
    for x in range(60, 600, 90):
        s += line([(x, 170), (x - 10, 194)], 5, "#81D4FA")
    return s


def web():
    """A round web, 200 x 200: spokes and rings."""
    s = circle(100, 100, 90)('fill="#FFFFFF" fill-opacity="0.25"')
    for a in range(0, 360, 45):
        s += line([(100, 100), (100 + 92 * _cos(a), 100 + 92 * _sin(a))], 4, "#ECEFF1")
    for r in (30, 56, 82):
        pts = [(100 + r * _cos(a), 100 + r * _sin(a)) for a in range(0, 361, 45)]
        s += line(pts, 4, "#ECEFF1")
    return s


def thread():
    """The web's thread back to the spider, 400 x 20."""
    return line([(4, 10), (396, 10)], 4, "#ECEFF1")


def vine():
    """A thorny vine creeping left, 300 x 80: a wavy stem with leaves and a pointed tip."""
    stem = path("M296,52 C250,30 220,66 170,48 C120,30 90,66 40,46 L6,40 L40,34 C90,52 120,18 170,34 "
                "C220,52 250,16 296,40 Z")
    s = blob(stem, "#43A047", (150, 44), (290, 40))
    for x, up in ((80, True), (150, False), (220, True)):
        y = 30 if up else 58
        s += blob(ellipse(x, y, 18, 9), "#7CB342", (x, y), (36, 18), hi=False)
    for x in (60, 130, 200, 260):
        s += flat(poly([(x, 40), (x + 8, 24), (x + 14, 40)]), light("#43A047"))
    return s


def _cos(a):
    return math.cos(math.radians(a))


def _sin(a):
    return math.sin(math.radians(a))


# stream picture: (colour, core, drops)
JETS = {
    "water_stream": ("#29B6F6", "#E1F5FE", ((40, 30, 6), (70, 52, 5), (24, 46, 4))),
    "slime_stream": ("#66BB6A", "#C5E1A5", ((44, 52, 7), (80, 28, 5))),
    "slug_stream": ("#A5C95A", "#F0F4C3", ((36, 30, 6), (72, 54, 6))),
    "osa_stream": ("#FDD835", "#FFF9C4", ((30, 28, 5), (56, 54, 5), (84, 24, 4))),
    "orange_stream": ("#FFA726", "#FFE0B2", ((40, 50, 7), (76, 26, 5))),
}


def main():
    for name, (col, core, drops) in JETS.items():
        sprite(name, 200, 80, jet(col, core, drops))
    sprite("smoke_stream", 200, 80, smoke())
    sprite("sand_storm", 200, 200, sand_storm())
    sprite("small_cloud", 220, 140, small_cloud())
    sprite("lightning", 90, 300, lightning())
    sprite("storm_front", 600, 200, storm_front())
    sprite("web", 200, 200, web())
    sprite("thread", 400, 20, thread())
    sprite("vine", 300, 80, vine())


if __name__ == "__main__":
    main()
