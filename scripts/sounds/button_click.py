#!/usr/bin/env python3
"""Synthesizes the interface click "Button - Click" (our own sound, no samples used).

A short wooden-sounding tap: two damped sine partials and a brief noise burst, 16-bit mono 44.1 kHz.
Run from the repository root: python3 scripts/sounds/button_click.py
"""
import math
import random
import struct
import wave

RATE = 44100
LENGTH = 0.07
OUT = "assets/Resources/Sounds/NonLanguage/Button - Click.wav"


def sample(i, rng):
    t = i / RATE
    body = 0.55 * math.sin(2 * math.pi * 1650 * t) * math.exp(-t * 90)
    body += 0.25 * math.sin(2 * math.pi * 2900 * t) * math.exp(-t * 140)
    noise = (rng.random() * 2 - 1) * 0.3 * math.exp(-t * 400)
    attack = min(1.0, i / 40)
    return max(-1.0, min(1.0, (body + noise) * attack))


def main():
    rng = random.Random(7)
    frames = b"".join(
        struct.pack("<h", int(sample(i, rng) * 32000)) for i in range(int(LENGTH * RATE))
    )
    with wave.open(OUT, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main()
