#!/usr/bin/env python3
"""Writes the pictures of the play controls (see assets/ART.md): the pause panel's sheet, the replay button
with its ad mark, the update button, the frame of the chosen language, and the sound and vibration toggles (a coloured face under the grey "off"
face that shows while the sound or vibration is off). Each is its own picture under Sprites/UI/, so a panel's look can change alone.
Run from anywhere: scripts/art/controls_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import SPRITES, round_button
from svg import WHITE, blob, circle, flat, line, path, poly, rect, write

GREY = "#9A96A8"


def sprite(rel, w, h, body):
    write(SPRITES, rel, w, h, body)


def ad_mark():
    """The small red film mark of a button that first shows an ad."""
    return (blob(circle(128, 30, 26), "#FF5252", (128, 30), (52, 52), hi=False)
            + flat(rect(112, 20, 22, 20, 4), WHITE, outline=False)
            + flat(poly([(134, 30), (146, 22), (146, 38)]), WHITE, outline=False))


def replay_arrow():
    return (path("M112,62 A36,36 0 1 0 116,92")(f'fill="none" stroke="{WHITE}" stroke-width="16" '
                                                'stroke-linecap="round"')
            + flat(poly([(96, 54), (128, 40), (126, 76)]), WHITE))


def speaker():
    return (flat(poly([(40, 66), (62, 66), (90, 42), (90, 118), (62, 94), (40, 94)]), WHITE)
            + path("M104,58 Q120,80 104,102")(f'fill="none" stroke="{WHITE}" stroke-width="10" '
                                              'stroke-linecap="round"'))


def phone():
    return (flat(rect(58, 36, 44, 88, 10), WHITE) + line([(38, 62), (30, 80), (38, 98)], 8, WHITE)
            + line([(122, 62), (130, 80), (122, 98)], 8, WHITE))


def toggle_faces(name, colour, glyph):
    sprite(f"UI/toggle_{name}_on", *round_button(colour, glyph))
    w, h, body = round_button(GREY, glyph)
    sprite(f"UI/toggle_{name}_off", w, h, body + line([(40, 40), (120, 120)], 14, "#FF5252"))


def main():
    sprite("UI/pause_panel", 320, 720, blob(rect(10, 10, 300, 700, 48), "#FFF6E0", (160, 360), (300, 700)))
    w, h, body = round_button("#F6C23A", replay_arrow())
    sprite("UI/button_replay_ad", w, h, body + ad_mark())
    sprite("UI/button_update", *round_button("#43C35A", flat(poly([(80, 36), (122, 84), (96, 84), (96, 124),
                                                                    (64, 124), (64, 84), (38, 84)]), WHITE)))
    # The gold frame over the flag of the chosen language (the flag's toggle graphic).
    sprite("UI/lang_chosen", 180, 124, rect(6, 6, 168, 112, 18)(f'fill="none" stroke="#FFC93C" stroke-width="12"')
           + rect(6, 6, 168, 112, 18)('fill="none" stroke="#2B2340" stroke-width="4"'))
    toggle_faces("sound", "#3C9CE6", speaker())
    toggle_faces("vibro", "#FF9F2E", phone())


if __name__ == "__main__":
    main()
