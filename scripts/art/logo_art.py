#!/usr/bin/env python3
"""Writes the three cover logos Sprites/Logos/logo_0..2 (a star, a mask and a bolt on a round badge).
Run: scripts/art/logo_art.py"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sprites", "Logos")
INK = "#2B2340"
LINE = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
SIZE = 360


def shade(colour, k):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    f = (lambda c: int(c * k)) if k < 1 else (lambda c: int(c + (255 - c) * (k - 1)))
    return "#%02X%02X%02X" % tuple(min(255, f(c)) for c in (r, g, b))


def badge(fill):
    c = SIZE / 2
    return (f'<circle cx="{c}" cy="{c}" r="170" fill="{shade(fill, 0.78)}"/>'
            f'<circle cx="{c - 8}" cy="{c - 8}" r="158" fill="{fill}"/>'
            f'<ellipse cx="{c - 70}" cy="{c - 95}" rx="42" ry="22" fill="{shade(fill, 1.45)}"/>'
            f'<circle cx="{c}" cy="{c}" r="170" fill="none" {LINE}/>')


def shape(points, fill):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + " Z"
    return (f'<path d="{d}" fill="{shade(fill, 0.8)}" transform="translate(5,5)"/>'
            f'<path d="{d}" fill="{fill}" {LINE}/>')


def star():
    c = SIZE / 2
    pts = [(c + (110 if i % 2 == 0 else 48) * math.sin(i * math.pi / 5),
            c + 8 - (110 if i % 2 == 0 else 48) * math.cos(i * math.pi / 5)) for i in range(10)]
    return badge("#8E5CC9") + shape(pts, "#FFC93C")


def mask():
    c = SIZE / 2
    band = [(c - 130, c - 30), (c - 40, c - 52), (c, c - 30), (c + 40, c - 52), (c + 130, c - 30),
            (c + 110, c + 40), (c + 30, c + 50), (c, c + 20), (c - 30, c + 50), (c - 110, c + 40)]
    eyes = "".join(f'<ellipse cx="{c + dx}" cy="{c + 2}" rx="30" ry="22" fill="#FFFFFF" {LINE}/>'
                   f'<circle cx="{c + dx + 6}" cy="{c + 4}" r="11" fill="{INK}"/>' for dx in (-62, 62))
    return badge("#3C9CE6") + shape(band, "#FF5252") + eyes


def bolt():
    c = SIZE / 2
    pts = [(c + 30, c - 130), (c - 70, c + 15), (c - 5, c + 15), (c - 35, c + 130), (c + 75, c - 25),
           (c + 10, c - 25)]
    return badge("#43C35A") + shape(pts, "#F6C23A")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, body in enumerate((star(), mask(), bolt())):
        with open(os.path.join(OUT, f"logo_{i}.svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                    f'viewBox="0 0 {SIZE} {SIZE}">{body}</svg>\n')


if __name__ == "__main__":
    main()
