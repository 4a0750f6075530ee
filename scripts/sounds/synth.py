#!/usr/bin/env python3
"""Synthesizes the game's effects and music loops as mono 22.05 kHz WAV files (sox then makes OGG of them).

Usage: synth.py OUT_DIR. Every sound is a row of the tables below; music loops end exactly on a bar line and
their notes' tails wrap round to the start, so they repeat without a seam."""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def note_hz(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((n + (int(rest) - 4) * 12) / 12)


def tone(buf, start, dur, hz, amp=0.4, kind="sine", attack=0.01, release=None, wrap=False, bend=0.0):
    """Adds a tone with an attack and an exponential decay; `bend` slides the pitch by that factor."""
    n = int(dur * RATE)
    s0 = int(start * RATE)
    release = release or dur
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz * (1 + bend * t / dur)
        phase += 2 * math.pi * f / RATE
        if kind == "sine":
            v = math.sin(phase)
        elif kind == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft organ: a few harmonics
            v = math.sin(phase) + 0.4 * math.sin(2 * phase) + 0.2 * math.sin(3 * phase)
            v *= 0.6
        env = min(1.0, t / attack) * math.exp(-3.0 * t / release)
        j = s0 + i
        if wrap:
            j %= len(buf)
        if 0 <= j < len(buf):
            buf[j] += amp * env * v


def noise(buf, start, dur, amp=0.4, cutoff=0.2, sweep=0.0, attack=0.02, decay=3.0, seed=1, wrap=False):
    """Adds filtered noise; `cutoff` (0..1) is a one-pole low-pass factor that `sweep` moves over time."""
    rnd = random.Random(seed)
    n = int(dur * RATE)
    s0 = int(start * RATE)
    y = 0.0
    for i in range(n):
        t = i / RATE
        a = max(0.01, min(1.0, cutoff + sweep * t / dur))
        y += a * (rnd.uniform(-1, 1) - y)
        env = min(1.0, t / attack) * math.exp(-decay * t / dur)
        j = s0 + i
        if wrap:
            j %= len(buf)
        if 0 <= j < len(buf):
            buf[j] += amp * env * y * 2


def empty(seconds):
    return [0.0] * int(seconds * RATE)


# ---------------------------------------------------------------- effects: name -> builder


def fx_show_hero():
    b = empty(1.3)
    for i, n in enumerate(("C5", "E5", "G5", "C6", "E6")):
        tone(b, i * 0.12, 0.7, note_hz(n), 0.3, "tri")
    noise(b, 0, 1.2, 0.08, 0.9, decay=4)
    return b


def fx_message():
    b = empty(0.9)
    tone(b, 0, 0.5, note_hz("A5"), 0.4)
    tone(b, 0.25, 0.6, note_hz("E6"), 0.4)
    return b


def fx_whoosh():
    b = empty(0.6)
    noise(b, 0, 0.6, 0.6, 0.03, sweep=0.4, attack=0.25, decay=4)
    return b


def fx_flipcard():
    b = empty(0.15)
    noise(b, 0, 0.15, 0.7, 0.6, attack=0.002, decay=8)
    tone(b, 0, 0.1, 300, 0.3, bend=0.8)
    return b


def fx_thunder():
    b = empty(4.5)
    noise(b, 0, 0.3, 0.8, 0.5, attack=0.005, decay=5, seed=2)
    noise(b, 0.1, 4.4, 0.9, 0.03, attack=0.05, decay=3.5, seed=3)
    noise(b, 1.2, 2.5, 0.5, 0.02, attack=0.2, decay=3, seed=4)
    return b


def fx_flash():
    b = empty(0.4)
    tone(b, 0, 0.4, 1800, 0.3, "square", attack=0.002, bend=-0.7)
    noise(b, 0, 0.3, 0.3, 0.9, attack=0.002, decay=6)
    return b


def fx_super_whooh():
    b = empty(1.0)
    noise(b, 0, 1.0, 0.5, 0.05, sweep=0.6, attack=0.3, decay=3)
    tone(b, 0, 1.0, 300, 0.25, "tri", attack=0.3, bend=2.0)
    return b


def fx_boom():
    b = empty(1.8)
    tone(b, 0, 1.6, 70, 0.7, attack=0.005, bend=-0.5)
    noise(b, 0, 1.8, 0.8, 0.04, attack=0.005, decay=4, seed=5)
    return b


def fx_fireworks():
    b = empty(2.6)
    rnd = random.Random(7)
    for k in range(7):
        t = 0.1 + k * 0.33 + rnd.uniform(-0.05, 0.05)
        noise(b, t, 0.5, 0.6, 0.4, attack=0.002, decay=7, seed=10 + k)
        for c in range(6):
            noise(b, t + 0.12 + c * 0.05, 0.05, 0.2, 0.9, attack=0.001, decay=6, seed=40 + k * 7 + c)
    return b


def beeps(seconds, count, step, notes, attack):
    """`count` repeats, `step` apart, of square-wave notes (name, offset, duration, release)."""
    b = empty(seconds)
    for i in range(count):
        for name, at, dur, release in notes:
            tone(b, i * step + at, dur, note_hz(name), 0.3, "square", attack=attack, release=release)
    return b


def fx_coins():
    return beeps(1.5, 6, 0.16, (("B5", 0, 0.5, 0.3), ("E6", 0.06, 0.6, 0.4)), 0.002)


def fx_departure():
    b = empty(1.2)
    noise(b, 0, 1.2, 0.6, 0.02, sweep=0.3, attack=0.4, decay=2.5)
    tone(b, 0, 1.2, 180, 0.2, "tri", attack=0.3, bend=-0.4)
    return b


def fx_alarm():
    return beeps(2.0, 4, 0.5, (("A5", 0, 0.25, 2), ("E5", 0.25, 0.25, 2)), 0.01)


def fx_win():
    b = empty(2.6)
    seq = (("C5", 0, 0.3), ("E5", 0.15, 0.3), ("G5", 0.3, 0.3), ("C6", 0.45, 1.6))
    for n, t, d in seq:
        tone(b, t, d, note_hz(n), 0.3, "organ", release=d * 1.5)
        tone(b, t, d, note_hz(n) / 2, 0.15, "tri", release=d * 1.5)
    noise(b, 0.45, 1.8, 0.05, 0.9, decay=3)
    return b


def fx_punch(pitch):
    """A close punch: a thump under a short slap."""
    b = empty(0.35)
    tone(b, 0, 0.3, pitch, 0.6, attack=0.002, bend=-0.6)
    noise(b, 0, 0.15, 0.7, 0.5, attack=0.001, decay=9, seed=int(pitch))
    return b


def fx_shot(pitch, kind):
    """A far shot of a costume: a falling zap in its own voice."""
    b = empty(0.45)
    tone(b, 0, 0.4, pitch, 0.35, kind, attack=0.003, bend=-0.75)
    noise(b, 0, 0.2, 0.2, 0.7, attack=0.002, decay=8, seed=int(pitch) + 1)
    return b


def fx_fall():
    b = empty(0.7)
    tone(b, 0, 0.5, 420, 0.35, "tri", attack=0.005, bend=-0.7)
    tone(b, 0.45, 0.25, 80, 0.6, attack=0.002, bend=-0.4)
    noise(b, 0.45, 0.25, 0.5, 0.1, attack=0.002, decay=8, seed=21)
    return b


def fx_electric_short():
    b = empty(1.2)
    for k in range(10):
        noise(b, k * 0.11, 0.09, 0.6, 0.95, attack=0.001, decay=10, seed=30 + k)
        tone(b, k * 0.11, 0.08, 110 * (2 + k % 3), 0.2, "square", attack=0.001)
    return b


COSTUME_SOUNDS = {"su": (180, 1400, "square"), "sp": (200, 900, "tri"), "bt": (150, 700, "square"),
                  "hk": (110, 500, "organ"), "im": (170, 1800, "sine")}
CITY_EFFECTS = {"padaet 1": fx_fall, "throu_electric-short": fx_electric_short}
for _key, (_thump, _zap, _kind) in COSTUME_SOUNDS.items():
    CITY_EFFECTS[_key + "_1"] = (lambda t: lambda: fx_punch(t))(_thump)
    CITY_EFFECTS[_key + "_2"] = (lambda z, k: lambda: fx_shot(z, k))(_zap, _kind)


def fx_splat(pitch, seed):
    """A soft wet splat: a low plop under a short smear of noise."""
    b = empty(0.5)
    tone(b, 0, 0.35, pitch, 0.45, "sine", attack=0.003, bend=-0.5)
    noise(b, 0, 0.4, 0.5, 0.12, sweep=-0.5, attack=0.003, decay=6, seed=seed)
    return b


def fx_crash():
    """A shot breaking up: a bright rattle of small pieces."""
    b = empty(0.6)
    for k in range(6):
        noise(b, k * 0.05, 0.15, 0.5 - k * 0.06, 0.7, attack=0.001, decay=9, seed=60 + k)
    tone(b, 0, 0.2, 260, 0.2, "square", attack=0.002, bend=-0.6)
    return b


def fx_thud():
    """A heavy thud."""
    b = empty(0.5)
    tone(b, 0, 0.45, 90, 0.7, attack=0.002, bend=-0.5)
    noise(b, 0, 0.2, 0.5, 0.2, attack=0.001, decay=10, seed=71)
    return b


def fx_zap_impulse():
    b = empty(0.7)
    for k in range(5):
        tone(b, k * 0.08, 0.12, 900 + 300 * (k % 2), 0.2, "square", attack=0.001, bend=-0.3)
        noise(b, k * 0.08, 0.08, 0.4, 0.95, attack=0.001, decay=10, seed=80 + k)
    return b


def fx_explosion():
    b = empty(1.3)
    tone(b, 0, 1.1, 90, 0.6, attack=0.004, bend=-0.6)
    noise(b, 0, 1.3, 0.8, 0.1, sweep=-0.6, attack=0.003, decay=4, seed=91)
    return b


FIGHT_EFFECTS = {"shot": lambda: fx_shot(1100, "square"), "explosion": fx_explosion,
                 "slime": lambda: fx_splat(160, 51), "Space-shap-trash": fx_crash, "ydar": fx_thud,
                 "electric-impulse-remade": fx_zap_impulse, "mt_fight": lambda: fx_splat(120, 52)}



def fx_hum(hz, seconds, amp, kind):
    """A steady hum that loops: whole cycles, no attack or release."""
    b = empty(seconds)
    tone(b, 0, seconds, hz, amp, kind, attack=0.001, release=1e6, wrap=True)
    tone(b, 0, seconds, hz * 2, amp / 3, "sine", attack=0.001, release=1e6, wrap=True)
    return b


def fx_fire_loop(seconds=2.0):
    b = empty(seconds)
    noise(b, 0, seconds, 0.5, 0.12, attack=0.001, decay=0.0, seed=41, wrap=True)
    return b


# The fight heroes' aura and lightning, the lava monster's throw and fire stream.
HERO_FIGHT_EFFECTS = {"aura": lambda: fx_hum(220, 1.0, 0.3, "tri"),
                      "hit-electric-remade": lambda: fx_hum(110, 1.0, 0.25, "square"),
                      "mt_fly": fx_whoosh,
                      "FireShoot-remade": fx_fire_loop}


def fx_laugh_boss():
    """The big monster's deep laugh: falling "ha" pulses."""
    b = empty(1.6)
    for k in range(5):
        tone(b, 0.05 + k * 0.3, 0.22, 110 - k * 6, 0.5, kind="square", attack=0.02, bend=-0.2)
    return b


def fx_stomp(length, hz, amp):
    b = empty(length)
    tone(b, 0, length * 0.9, hz, amp, attack=0.003, bend=-0.4)
    noise(b, 0, length, amp * 0.6, 0.05, attack=0.003, decay=8, seed=3)
    return b


def fx_growl(hz, seed):
    """A small monster's greeting: a short rising growl."""
    b = empty(0.7)
    tone(b, 0, 0.6, hz, 0.35, kind="square", attack=0.03, bend=0.3)
    noise(b, 0, 0.6, 0.15, 0.3, attack=0.03, decay=4, seed=seed)
    return b


def fx_rattle():
    b = empty(0.8)
    for k in range(8):
        noise(b, k * 0.08, 0.06, 0.4, 0.7, attack=0.001, decay=9, seed=60 + k)
    return b


FINAL_FIGHT_EFFECTS = {
    "laughBoss": fx_laugh_boss, "standBoss": lambda: fx_stomp(0.9, 55, 0.7),
    "stepBoss": lambda: fx_stomp(0.5, 70, 0.5), "golos 1": lambda: fx_growl(140, 71),
    "golos 2": lambda: fx_growl(190, 72), "golos 3": lambda: fx_growl(240, 73), "golos 4": lambda: fx_growl(110, 74),
    "kolyska": fx_rattle, "vzriv 2": lambda: fx_stomp(1.2, 60, 0.7),
}


def fx_engine():
    """The car's engine idling: a low rumble that loops without a seam."""
    b = empty(2.0)
    for k in range(16):
        tone(b, k * 0.125, 0.25, 55 + 6 * (k % 2), 0.35, "square", attack=0.01, release=0.2, wrap=True)
    noise(b, 0, 2.0, 0.15, 0.03, attack=0.05, decay=0.1, seed=21, wrap=True)
    return b


def fx_boost():
    b = empty(0.7)
    tone(b, 0, 0.7, 300, 0.4, "tri", attack=0.01, bend=2.0)
    noise(b, 0, 0.7, 0.3, 0.3, sweep=0.5, attack=0.05, decay=3, seed=22)
    return b


def fx_pickup():
    return beeps(0.6, 1, 0.2, (("C6", 0, 0.15, 0.1), ("E6", 0.08, 0.15, 0.1), ("G6", 0.16, 0.3, 0.2)), 0.002)


def fx_puddle():
    b = empty(0.8)
    noise(b, 0, 0.8, 0.6, 0.25, sweep=-0.2, attack=0.005, decay=5, seed=23)
    for k in range(4):
        tone(b, 0.1 + k * 0.12, 0.12, 700 - k * 90, 0.2, attack=0.002, bend=0.6)
    return b


def fx_car_hole():
    b = empty(0.7)
    tone(b, 0, 0.5, 90, 0.7, attack=0.003, bend=-0.6)
    noise(b, 0.05, 0.6, 0.4, 0.08, attack=0.005, decay=5, seed=24)
    return b


def fx_car_crash():
    b = empty(1.0)
    noise(b, 0, 1.0, 0.8, 0.5, sweep=-0.4, attack=0.002, decay=4, seed=25)
    tone(b, 0, 0.6, 120, 0.5, attack=0.002, bend=-0.5)
    return b


def fx_crow():
    b = empty(0.9)
    for at in (0, 0.4):
        tone(b, at, 0.3, 620, 0.4, "square", attack=0.01, bend=-0.3)
        noise(b, at, 0.3, 0.2, 0.5, attack=0.01, decay=6, seed=26)
    return b


def fx_fly_away():
    b = empty(1.4)
    tone(b, 0, 1.4, 500, 0.4, "tri", attack=0.02, bend=-0.7)
    noise(b, 0, 1.4, 0.25, 0.1, sweep=0.2, attack=0.3, decay=2, seed=27)
    return b


ROAD_EFFECTS = {"Mashina": fx_engine, "Strelka": fx_boost, "Batareiki": fx_pickup, "Puddle": fx_puddle,
                "car-hole": fx_car_hole, "vzriv": fx_car_crash, "VoronaCollision": fx_crow, "yletel": fx_fly_away}


def fx_propeller():
    """A small plane's propeller hum that loops without a seam."""
    b = empty(2.0)
    for k in range(32):
        tone(b, k * 0.0625, 0.09, 140 + 10 * (k % 2), 0.3, "square", attack=0.005, release=0.06, wrap=True)
    noise(b, 0, 2.0, 0.12, 0.05, attack=0.05, decay=0.1, seed=31, wrap=True)
    return b


def fx_thrusters():
    """The shuttle's engines: a soft rushing loop."""
    b = empty(2.0)
    noise(b, 0, 2.0, 0.5, 0.08, attack=0.001, decay=0.0, seed=32, wrap=True)
    tone(b, 0, 2.0, 70, 0.2, "tri", attack=0.01, release=0.5, wrap=True)
    return b


def fx_laser():
    b = empty(0.35)
    tone(b, 0, 0.3, 1600, 0.5, "square", attack=0.002, bend=-0.7)
    return b


def fx_star_rocket():
    """A little rocket whizzing up and popping: one star of the panel."""
    b = empty(0.9)
    tone(b, 0, 0.5, 500, 0.35, "tri", attack=0.01, bend=1.5)
    noise(b, 0.5, 0.4, 0.6, 0.6, attack=0.002, decay=6, seed=33)
    return b


SPACE_EFFECTS = {"samolet": fx_propeller, "landing": fx_thrusters, "Laser": fx_laser,
                 "ракетки за пройденый уровень": fx_star_rocket}


def fx_balloon_pop(hz, seed):
    """A balloon's pop: a sharp burst of bright noise and a short squeak."""
    b = empty(0.35)
    noise(b, 0, 0.3, 0.8, 0.9, sweep=-0.6, attack=0.001, decay=14, seed=seed)
    tone(b, 0, 0.12, hz, 0.3, "tri", attack=0.001, bend=-0.5)
    return b


CELEBRATION_EFFECTS = {"BalloonPop1": lambda: fx_balloon_pop(900, 81), "BalloonPop2": lambda: fx_balloon_pop(1100, 82),
                       "BalloonPop3": lambda: fx_balloon_pop(750, 83)}


EFFECTS = {
    "show_hero": fx_show_hero, "message": fx_message, "WHOOSH": fx_whoosh, "flipcard": fx_flipcard,
    "THUNDER": fx_thunder, "flash": fx_flash, "super_whooh": fx_super_whooh, "mt_boom_big": fx_boom,
    "fireworks": fx_fireworks, "coins_passing_level": fx_coins, "Departure_side_windows": fx_departure,
    "alarm": fx_alarm, "win": fx_win, **CITY_EFFECTS, **FIGHT_EFFECTS, **ROAD_EFFECTS,
    **SPACE_EFFECTS, **HERO_FIGHT_EFFECTS, **FINAL_FIGHT_EFFECTS, **CELEBRATION_EFFECTS,
}

# ---------------------------------------------------------------- music loops
# name -> (beats per minute, bars, chords, melody voice, bass voice, drums); four beats a bar.

LOOPS = {
    "Loop 1 song": (120, 8, ["C", "G", "A", "F"], "tri", True),
    "Loop 2 song": (132, 8, ["F", "C", "G", "C"], "square", True),
    "Loop 3 song": (112, 8, ["A", "F", "C", "G"], "tri", True),
    "Loop 4 song": (100, 8, ["C", "A", "F", "G"], "organ", False),
    "Menu_loop": (96, 6, ["F", "G", "C", "C"], "tri", False),
}

TRIADS = {"C": ("C", "E", "G"), "G": ("G", "B", "D"), "A": ("A", "C", "E"), "F": ("F", "A", "C"),
          "D": ("D", "F#", "A"), "E": ("E", "G#", "B")}


def music(bpm, bars, chords, voice, drums, seed):
    beat = 60.0 / bpm
    b = empty(bars * 4 * beat)
    rnd = random.Random(seed)
    for bar in range(bars):
        root = chords[bar % len(chords)]
        triad = TRIADS[root]
        t0 = bar * 4 * beat
        tone(b, t0, 4 * beat, note_hz(root + "2"), 0.22, "tri", release=3 * beat, wrap=True)
        for k in range(4):  # soft chord on every beat
            for n in triad:
                tone(b, t0 + k * beat, beat, note_hz(n + "4"), 0.05, "sine", release=beat, wrap=True)
        for k in range(8):  # melody on eighths, drawn from the chord, with rests
            if rnd.random() < 0.3:
                continue
            n = rnd.choice(triad)
            tone(b, t0 + k * beat / 2, beat / 2, note_hz(n + "5"), 0.12, voice, attack=0.01, release=beat / 2,
                 wrap=True)
        if drums:
            for k in range(4):
                tone(b, t0 + k * beat, 0.15, 90 if k % 2 == 0 else 180, 0.35 if k % 2 == 0 else 0.1,
                     attack=0.002, bend=-0.5, wrap=True)
                noise(b, t0 + (k + 0.5) * beat, 0.06, 0.08, 0.9, attack=0.001, decay=6, seed=seed * 97 + bar * 4 + k,
                      wrap=True)
    return b


def rain_loop(seconds=12.0, fade=0.5):
    b = empty(seconds)
    # the noise bed runs `fade` seconds longer; that overhang is faded into the start, so the end flows on
    # into the first sample
    bed = empty(seconds + fade)
    noise(bed, 0, seconds + fade, 0.35, 0.15, attack=0.001, decay=0.0, seed=11)
    n, f = len(b), int(fade * RATE)
    for i in range(n):
        b[i] = bed[i] if i >= f else bed[i] * (i / f) + bed[n + i] * (1 - i / f)
    rnd = random.Random(12)
    for k in range(int(seconds * 25)):
        t = rnd.uniform(0, seconds)
        noise(b, t, 0.03, 0.15, 0.8, attack=0.001, decay=6, seed=100 + k, wrap=True)
    return b


def save(path, buf):
    peak = max(1e-6, max(abs(v) for v in buf))
    scale = 0.89 / peak
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in buf))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, fn in EFFECTS.items():
        save(os.path.join(out, name + ".wav"), fn())
    for i, (name, (bpm, bars, chords, voice, drums)) in enumerate(LOOPS.items()):
        save(os.path.join(out, name + ".wav"), music(bpm, bars, chords, voice, drums, seed=i + 1))
    save(os.path.join(out, "wt_rain_loop.wav"), rain_loop())


if __name__ == "__main__":
    main()
