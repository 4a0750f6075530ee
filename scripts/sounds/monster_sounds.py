#!/usr/bin/env python3
"""Synthesizes the monsters' roars and the sounds of their missiles (assets/Resources/Sounds/NonLanguage),
with synth.py's tone and noise makers; sox turns them into mono 22.05 kHz OGG.
Run from anywhere: scripts/sounds/monster_sounds.py (needs sox)."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from synth import empty, noise, save, tone

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Sounds", "NonLanguage")


def roar(base, wobble, growl, seed):
    """A monster's roar: a low voice that rises and falls under a rough growl."""
    b = empty(1.6)
    tone(b, 0, 1.4, base, 0.5, "organ", attack=0.08, release=1.6, bend=wobble)
    tone(b, 0.05, 1.3, base * 1.5, 0.25, "square", attack=0.1, release=1.2, bend=wobble * 0.8)
    noise(b, 0, 1.4, growl, 0.15, attack=0.1, decay=2.5, seed=seed)
    return b


# roar name: base pitch, pitch bend over the roar, growl strength
ROARS = {
    "big monster1": (95, 0.3, 0.5), "big monster2": (120, -0.35, 0.45), "big monster3": (80, -0.2, 0.6),
    "big monster4": (140, 0.2, 0.3), "big monster5": (160, -0.4, 0.35), "big monster6": (70, 0.45, 0.7),
    "big monster7": (110, -0.25, 0.4),
}


def fx_sliz():
    """A wet throw: a short slurp that rises."""
    b = empty(0.45)
    tone(b, 0, 0.35, 220, 0.4, "tri", attack=0.01, bend=1.2)
    noise(b, 0, 0.3, 0.35, 0.3, attack=0.01, decay=6, seed=41)
    return b


def fx_throw_electric():
    """A bolt thrown: a crackle that falls."""
    b = empty(0.9)
    for k in range(6):
        noise(b, k * 0.12, 0.1, 0.55, 0.95, attack=0.001, decay=9, seed=50 + k)
    tone(b, 0, 0.8, 900, 0.3, "square", attack=0.002, bend=-0.8)
    return b


def fx_shyx():
    """The pole rolling: a rumble that repeats."""
    b = empty(1.0)
    for k in range(5):
        noise(b, k * 0.2, 0.2, 0.4, 0.08, attack=0.02, decay=4, seed=80 + k)
        tone(b, k * 0.2, 0.18, 70, 0.3, attack=0.01)
    return b


# ("shot", "Space-shap-trash" and "electric-impulse-remade" come from synth.py's table.)
EFFECTS = {"sliz 3": fx_sliz, "throu_electric-remade": fx_throw_electric, "shyx 2": fx_shyx}
for _name, (_base, _bend, _growl) in ROARS.items():
    EFFECTS[_name] = (lambda a, b, c, s: lambda: roar(a, b, c, s))(_base, _bend, _growl, len(EFFECTS))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, fn in EFFECTS.items():
            wav = os.path.join(tmp, name + ".wav")
            save(wav, fn())
            subprocess.run(["sox", wav, "-r", "22050", "-c", "1", "-C", "2", os.path.join(OUT, name + ".ogg")],
                           check=True)


if __name__ == "__main__":
    main()
