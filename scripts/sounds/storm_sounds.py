#!/usr/bin/env python3
"""Synthesizes the sounds of the slime and tornado city levels (assets/Resources/Sounds/NonLanguage): the
wind loop, the small tornado's whoosh and a wet slurp, with synth.py's tone and noise makers; sox turns them
into mono 22.05 kHz OGG. Run from anywhere: scripts/sounds/storm_sounds.py (needs sox)."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from synth import empty, noise, save, tone

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sounds", "NonLanguage")


def fx_wind():
    """A steady wind that swells and wraps, for looping."""
    b = empty(4.0)
    for k in range(4):
        noise(b, k * 1.0, 1.6, 0.22, 0.05, sweep=0.08, attack=0.6, decay=1.2, seed=120 + k, wrap=True)
    return b


def fx_whirl():
    """A small tornado: a whoosh that rises."""
    b = empty(1.2)
    noise(b, 0, 1.1, 0.45, 0.06, sweep=0.25, attack=0.3, decay=2.5, seed=131)
    tone(b, 0.1, 0.9, 180, 0.12, "tri", attack=0.3, bend=0.8)
    return b


def fx_slurp():
    """A wet slurp that falls."""
    b = empty(0.5)
    tone(b, 0, 0.4, 320, 0.4, "tri", attack=0.01, bend=-0.6)
    noise(b, 0, 0.35, 0.3, 0.3, attack=0.01, decay=5, seed=141)
    return b


EFFECTS = {"tornado 2": fx_wind, "tornado 4": fx_whirl, "sliz 2": fx_slurp}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, fn in EFFECTS.items():
            wav = os.path.join(tmp, name + ".wav")
            save(wav, fn())
            subprocess.run(["sox", wav, "-r", "22050", "-c", "1", "-C", "2", os.path.join(OUT, name + ".ogg")],
                           check=True)


if __name__ == "__main__":
    main()
