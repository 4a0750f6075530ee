#!/usr/bin/env python3
"""Writes the fourteen monsters' figures, their missiles and their bursts (see assets/ART.md).

Every monster is one row of MONSTERS: its colour, body, eyes, feature, limbs and the animation names its
levels and fights play. Each figure's parts go to Sprites/Monsters/<monster>/ and its skeleton to
Skeletons/<monster>.skeleton.json; missiles to Sprites/Missiles/, bursts to Sprites/Bursts/.
Run from anywhere: scripts/art/monster_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import FLOWER_BONES, SPRITES, badge_body, badge_eyes, badge_feature, write_skeleton
from svg import INK, WHITE, blob, circle, ellipse, eye, flat, line, path, poly, rect, shade, star_points, write

# ---------------------------------------------------------------- the table

# Motions: how an animation moves the figure's bones (see MOTIONS below).
WALK, IDLE, TALK, HIT, SUPERHIT, ATTACK, REACT, LAND = (
    "walk", "idle", "talk", "hit", "superhit", "attack", "react", "land")

# monster: colour, body, eyes, feature, limbs ("legs", "float" or "wings"), {animation name: motion}.
# The names are those the city figures, the road figures and the fights play (the road figures of the
# monsters without a road class of their own play "idle" and "idle_talk").
MONSTERS = {
    "LavaMonster": ("#F4511E", "rock", 2, "flame", "legs", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel2": IDLE, "hit_back": HIT, "hit": HIT,
        "huk_superhit": SUPERHIT, "reaction": REACT, "attack": ATTACK}),
    "WaterMonster": ("#29B6F6", "drop", 2, "bubbles", "float", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel2": IDLE, "hit": HIT, "huk_superhit": SUPERHIT,
        "reaction": REACT, "attack": ATTACK, "idle": IDLE, "idle_talk": TALK}),
    "SpiderMonster": ("#7E57C2", "round", 4, "legs", "legs", {
        "poxodka": WALK, "idle": IDLE, "idle_talk": TALK, "walk": WALK, "talk": TALK, "idel": IDLE,
        "hit": HIT}),
    "TornadoMonster": ("#78909C", "swirl", 2, "gusts", "float", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel2": IDLE, "hit_back": HIT, "hit": HIT,
        "huk_superhit": SUPERHIT, "reaction": REACT, "attack": ATTACK, "idle": IDLE, "idle_talk": TALK}),
    "CloudMonster": ("#9FB3C8", "cloud", 2, "bolt", "float", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel3": IDLE, "hit_back": HIT, "hit": HIT,
        "huk_superhit": SUPERHIT, "reaction": REACT, "idle": IDLE, "idle_talk": TALK}),
    "SlimeMonster": ("#66BB6A", "blob", 3, "drips", "float", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel2": IDLE, "hit": HIT, "huk_superhit": SUPERHIT,
        "reaction": REACT, "attack": ATTACK, "idle": IDLE, "idle_talk": TALK}),
    "FlowerMonster": ("#EC407A", "petals", 2, "leaves", "flower", {
        "walk": WALK, "talk": TALK, "idel": IDLE, "idel2": IDLE, "idel3": IDLE, "hit_back": HIT, "hit": HIT,
        "huk_superhit": SUPERHIT, "reaction": REACT, "idle": IDLE, "idle_talk": TALK}),
    "CleshMonster": ("#B5483A", "bean", 2, "pincers", "legs", {
        "Klesh_Run_Forw": WALK, "Idle_1": IDLE, "Idle_2": TALK, "hit_back": HIT, "hit": HIT,
        "hit_superhuk": SUPERHIT, "Klesh_Agr": ATTACK, "attack": ATTACK}),
    "OsaMonster": ("#FDD835", "round", 2, "wings", "wings", {
        "muha beg k": WALK, "idel": IDLE, "M_muha prezemlrnie": LAND, "hit_back": HIT, "hit": HIT,
        "hit_superhuk": SUPERHIT, "attack": ATTACK, "M_muha plyuet5": ATTACK}),
    "StoneMonster": ("#9E9E9E", "block", 2, "cracks", "legs", {
        "poxodka": WALK, "idle": IDLE, "idle_talk": TALK, "hit_1": HIT, "hit_2": SUPERHIT, "ataka2": ATTACK,
        "ataka3": ATTACK}),
    "BrownMonster": ("#8D6E63", "blob", 1, "horns", "legs", {
        "Poxodka": WALK, "Idle": IDLE, "Idle_talk": TALK, "hit_1": HIT, "hit": SUPERHIT, "Ataka_1": ATTACK,
        "Ataka_2.2": ATTACK}),
    "SlugMonster": ("#A5C95A", "slug", 2, "stalks", "float", {
        "poxodka": WALK, "idle": IDLE, "idle_talk": TALK, "hit": HIT, "hit_2": SUPERHIT, "ataka": ATTACK,
        "ataka2": ATTACK}),
    "RobotMonster": ("#607D8B", "block", 1, "antenna", "legs", {
        "poxodka": WALK, "idle": IDLE, "idle_talk": TALK, "hit": HIT, "hit_2": SUPERHIT, "ataka": ATTACK,
        "ataka2": ATTACK}),
    "OrangeMonster": ("#FFA726", "round", 2, "spots", "legs", {
        "welk": WALK, "idle": IDLE, "idle_talk": TALK, "hit": HIT, "hit2": SUPERHIT, "ataka": ATTACK,
        "ataka1": ATTACK}),
}

# The first of these a figure has is the pose it shows before its level drives it.
DEFAULT_ORDER = ("idel", "idle", "Idle", "Idle_1")

# ---------------------------------------------------------------- parts


def body_part(col, kind, eyes, feature):
    """The monster's body with its face and feature: the badge's bust without its ring."""
    w = h = 300
    s = ""
    if feature == "stalks":
        s += line([(124, 160), (116, 110)], 7) + line([(176, 160), (184, 110)], 7)
    s += badge_body(kind, col)
    if feature == "stalks":
        s += eye(116, 104, 18) + eye(184, 104, 18)
    else:
        s += badge_feature(feature, col) + badge_eyes(eyes, kind)
    mouth_y = 212 if kind == "slug" else 190
    s += line([(130, mouth_y), (140, mouth_y + 8), (150, mouth_y + 2), (160, mouth_y + 8), (170, mouth_y)], 5)
    return w, h, s


def arm_part(col):
    w, h = 60, 120
    return w, h, blob(rect(10, 6, 40, 96, 20), col, (30, 54), (40, 96)) + blob(
        circle(30, 100, 16), shade(col), (30, 100), (32, 32), hi=False)


def leg_part(col):
    w, h = 80, 80
    return w, h, blob(rect(20, 4, 40, 46, 18), col, (40, 28), (40, 46)) + blob(
        ellipse(40, 58, 34, 16), shade(col), (40, 58), (68, 32), hi=False)


def base_part(col):
    """A soft skirt the floating monsters glide on."""
    w, h = 240, 80
    return w, h, blob(path("M14,40 Q60,6 120,10 Q180,6 226,40 Q200,74 120,70 Q40,74 14,40 Z"), shade(col),
                      (120, 40), (212, 64), hi=False)


def wing_part():
    w, h = 140, 90
    return w, h, ellipse(70, 45, 62, 36)(f'fill="#E3F2FD" stroke="{INK}" stroke-width="6"') + \
        line([(18, 45), (120, 40)], 4, "#90CAF9")


# Bones of a figure by its limbs: name, parent, x, y, part, order.
def figure_bones(name, limbs):
    part = lambda p: f"Sprites/Monsters/{name}/{p}"
    bones = []
    if limbs == "legs":
        bones += [("leg_l", "root", -0.4, 0.4, part("leg"), 0), ("leg_r", "root", 0.4, 0.4, part("leg"), 0)]
    elif limbs == "wings":
        bones += [("wing_l", "root", -0.85, 2.3, part("wing"), 0), ("wing_r", "root", 0.85, 2.3, part("wing"), 0)]
    else:
        bones += [("base", "root", 0, 0.6, part("base"), 0)]
    bones += [("body", "root", 0, 1.6, part("body"), 2),
              ("arm_l", "body", -0.85, -0.05, part("arm"), 1), ("arm_r", "body", 0.85, -0.05, part("arm"), 3)]
    return bones


# ---------------------------------------------------------------- motions

def keys(kind, frames):
    return [{"time": round(t, 3), "angle": v} if kind == "rotate" else {"time": round(t, 3), "x": v[0], "y": v[1]}
            for t, v in frames]


def wave(d, a, b, n=1):
    """a -> b -> a, n times over d seconds."""
    out = []
    for i in range(n):
        t0 = d * i / n
        out += [(t0, a), (t0 + d / (2 * n), b)]
    return out + [(d, a)]


def motion(kind, bones, d):
    """{bone: {kind: frames}} for one motion on the bones a figure has."""
    has = {b[0] for b in bones}
    body = "head" if "head" in has else "body"
    m = {}

    def put(bone, k, frames):
        if bone in has:
            m.setdefault(bone, {})[k] = frames

    if kind == WALK:
        put("leg_l", "rotate", [(0, 25), (d / 2, -25), (d, 25)])
        put("leg_r", "rotate", [(0, -25), (d / 2, 25), (d, -25)])
        put("wing_l", "rotate", wave(d, 0, 30, 4))
        put("wing_r", "rotate", wave(d, 0, -30, 4))
        put("base", "scale", wave(d, (1, 1), (1.08, 0.9), 2))
        put("roots", "rotate", wave(d, -8, 8))
        put("body", "translate", wave(d, (0, 0), (0, 0.1), 2))
        put("stem", "rotate", wave(d, -4, 4))
        put("arm_l", "rotate", [(0, -20), (d / 2, 20), (d, -20)])
        put("arm_r", "rotate", [(0, 20), (d / 2, -20), (d, 20)])
    elif kind == IDLE:
        put(body, "scale", wave(d, (1, 1), (1.03, 1.05)))
        put("stem", "rotate", wave(d, -3, 3))
        put("arm_l", "rotate", wave(d, -5, 5))
        put("arm_r", "rotate", wave(d, 5, -5))
        put("leaf_l", "rotate", wave(d, 10, -10))
        put("leaf_r", "rotate", wave(d, -10, 10))
        put("wing_l", "rotate", wave(d, 0, 20, 8))
        put("wing_r", "rotate", wave(d, 0, -20, 8))
    elif kind == TALK:
        put(body, "scale", wave(d, (1, 1), (1.05, 0.94), 4))
        put(body, "rotate", wave(d, -4, 4, 2))
        put("arm_l", "rotate", wave(d, 0, -40, 2))
        put("arm_r", "rotate", wave(d, 0, 30, 3))
        put("leaf_l", "rotate", wave(d, 0, -30, 2))
        put("wing_l", "rotate", wave(d, 0, 20, 6))
        put("wing_r", "rotate", wave(d, 0, -20, 6))
    elif kind in (HIT, SUPERHIT):
        lean, drop = (18, 0.1) if kind == HIT else (32, 0.35)
        put(body, "rotate", [(0, 0), (d * 0.2, lean), (d * 0.7, lean), (d, 0)])
        put(body, "translate", [(0, (0, 0)), (d * 0.2, (-0.15, -drop)), (d * 0.7, (-0.15, -drop)), (d, (0, 0))])
        put("stem", "rotate", [(0, 0), (d * 0.2, lean / 2), (d, 0)])
        put("arm_l", "rotate", [(0, 0), (d * 0.2, -70), (d, 0)])
        put("arm_r", "rotate", [(0, 0), (d * 0.2, 70), (d, 0)])
    elif kind == ATTACK:
        put(body, "rotate", [(0, 0), (d * 0.3, 8), (d * 0.55, -16), (d, 0)])
        put(body, "translate", [(0, (0, 0)), (d * 0.3, (-0.1, 0)), (d * 0.55, (0.3, 0)), (d, (0, 0))])
        put("arm_r", "rotate", [(0, 0), (d * 0.3, 150), (d * 0.55, 60), (d, 0)])
        put("arm_l", "rotate", [(0, 0), (d * 0.3, -40), (d, 0)])
        put("leaf_r", "rotate", [(0, 0), (d * 0.3, 40), (d * 0.55, -40), (d, 0)])
    elif kind == REACT:
        put(body, "rotate", wave(d, 0, 8, 3))
        put(body, "scale", [(0, (1, 1)), (d * 0.3, (1.08, 1.08)), (d, (1, 1))])
        put("arm_l", "rotate", [(0, 0), (d * 0.3, -120), (d, 0)])
        put("arm_r", "rotate", [(0, 0), (d * 0.3, 120), (d, 0)])
    elif kind == LAND:
        put("body", "translate", [(0, (0, 0.6)), (d * 0.6, (0, -0.1)), (d, (0, 0))])
        put("wing_l", "rotate", wave(d, 0, 30, 6))
        put("wing_r", "rotate", wave(d, 0, -30, 6))
    return m


# Seconds of each motion.
DURATIONS = {WALK: 0.8, IDLE: 2.0, TALK: 1.6, HIT: 0.8, SUPERHIT: 1.4, ATTACK: 1.0, REACT: 0.6, LAND: 1.0}


def animation(name, kind, bones):
    d = DURATIONS[kind]
    tracks = motion(kind, bones, d)
    return {"name": name, "duration": d,
            "bones": [dict({"bone": b}, **{k: keys(k, f) for k, f in kinds.items()}) for b, kinds in tracks.items()]}


def default_animation(names):
    return next((n for n in DEFAULT_ORDER if n in names), names[0])


# ---------------------------------------------------------------- missiles and bursts

def thorn(col):
    w, h = 100, 60
    return w, h, blob(poly([(6, 30), (70, 6), (94, 30), (70, 54)]), col, (60, 30), (88, 48))


def spiked_ball(col, spikes=10):
    w = h = 120
    pts = star_points(60, 60, 56, 38, spikes)
    return w, h, blob(poly(pts), shade(col), (60, 60), (100, 100), hi=False) + blob(
        circle(60, 60, 36), col, (60, 60), (72, 72))


def bomb(col, fuse=True):
    w = h = 120
    s = blob(circle(58, 66, 46), col, (58, 66), (92, 92))
    if fuse:
        s += flat(rect(50, 12, 20, 14, 4), "#5D567A") + line([(60, 12), (70, 4), (82, 8)], 5)
        s += flat(poly(star_points(86, 8, 9, 4, 5)), "#FFC93C", outline=False)
    return w, h, s


def pole():
    """The rolling log, seen end on: rings of wood."""
    w = h = 160
    s = blob(circle(80, 80, 72), "#A1744F", (80, 80), (144, 144), hi=False)
    for r in (50, 30):
        s += circle(80, 80, r)(f'fill="none" stroke="{shade("#A1744F")}" stroke-width="6"')
    return w, h, s + flat(circle(80, 80, 10), "#7B5E3B")


def little_osa():
    w, h = 120, 100
    s = ellipse(48, 26, 30, 18)(f'fill="#E3F2FD" stroke="{INK}" stroke-width="5"')
    s += ellipse(78, 22, 26, 16)(f'fill="#E3F2FD" stroke="{INK}" stroke-width="5"')
    s += blob(ellipse(60, 62, 46, 30), "#FDD835", (60, 62), (92, 60))
    s += flat(rect(44, 36, 10, 52, 4), INK, outline=False) + flat(rect(66, 36, 10, 52, 4), INK, outline=False)
    return w, h, s + eye(96, 56, 11)


def bolt():
    w, h = 90, 200
    return w, h, flat(poly([(50, 4), (84, 4), (58, 82), (86, 82), (24, 196), (40, 110), (8, 110)]), "#FFE066")


def strike_ball():
    w = h = 120
    s = blob(circle(60, 60, 48), "#5CE1FF", (60, 60), (96, 96))
    return w, h, s + line([(40, 40), (62, 58), (50, 66), (78, 84)], 7, WHITE)


def puff(col):
    w, h = 200, 140
    s = ""
    for x, y, r in ((60, 86, 42), (100, 60, 50), (144, 84, 44), (100, 98, 40)):
        s += blob(circle(x, y, r), col, (x, y), (2 * r, 2 * r), hi=False)
    return w, h, s


def zap(col):
    w = h = 160
    return w, h, flat(poly(star_points(80, 80, 74, 26, 8)), col) + flat(
        poly(star_points(80, 80, 40, 16, 8)), WHITE, outline=False)


# missile picture: drawer
MISSILES = {
    "Spike": lambda: thorn("#EC407A"), "SpikeBall": lambda: spiked_ball("#43A047"), "Perecotipole": pole,
    "OrangeSpike": lambda: thorn("#FB8C00"), "OrangeBomb": lambda: bomb("#FFA726"),
    "SlugSpike": lambda: thorn("#9CCC65"), "SlugBomb": lambda: bomb("#7CB342"),
    "SpikeBrown": lambda: thorn("#8D6E63"), "BombBrown": lambda: spiked_ball("#6D4C41", 8),
    "LittleOsa": little_osa, "Strike": bolt, "StrikeBall": strike_ball,
}
# burst picture: drawer
BURSTS = {
    "SlimeCloud": lambda: puff("#9CCC65"), "BrownCloud": lambda: puff("#A1887F"),
    "CloudBrown": lambda: puff("#8D6E63"), "OrangeCloud": lambda: puff("#FFB74D"),
    "SlugCloud": lambda: puff("#C5E1A5"), "Hit_Electric": lambda: zap("#5CE1FF"),
    "Hit_Electric_Ground": lambda: zap("#FFE066"), "SparksExplosionBigger": lambda: zap("#FFC93C"),
}


# ---------------------------------------------------------------- main

def main():
    for name, (col, kind, eyes, feature, limbs, anims) in MONSTERS.items():
        folder = f"Monsters/{name}/"
        if limbs == "flower":
            bones = FLOWER_BONES  # its parts are drawn by make_art.py
        else:
            write(SPRITES, folder + "body", *body_part(col, kind, eyes, feature))
            write(SPRITES, folder + "arm", *arm_part(col))
            if limbs == "legs":
                write(SPRITES, folder + "leg", *leg_part(col))
            elif limbs == "wings":
                write(SPRITES, folder + "wing", *wing_part())
            else:
                write(SPRITES, folder + "base", *base_part(col))
            bones = figure_bones(name, limbs)
        names = list(anims)
        write_skeleton(name, bones, [animation(n, anims[n], bones) for n in names], default_animation(names))
    for name, fn in MISSILES.items():
        write(SPRITES, "Missiles/" + name, *fn())
    for name, fn in BURSTS.items():
        write(SPRITES, "Bursts/" + name, *fn())


if __name__ == "__main__":
    main()
