#!/usr/bin/env python3
"""Writes the game's first art sheet as SVG under assets/Resources/Sprites and the figures' skeleton data
under assets/Resources/Skeletons. Run from anywhere: scripts/art/make_art.py"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import (INK, WHITE, blob, circle, ellipse, eye, f, flat, light, line, mix, path, poly, rect, shade,
                 star_points, stroke, write)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources")
SPRITES = os.path.join(ROOT, "Sprites")

# The fixed palette (assets/ART.md).
FUR = "#9C94BC"
FUR_DARK = "#5D567A"
CREAM = "#F6EBDC"
PINK = "#F59AB5"
MOUTH = "#B8324F"
GOLD = "#FFC93C"

# Costumes: colour, accent, emblem, silhouette piece.
COSTUMES = {
    "SuperGorva": dict(colour="#E63B3B", accent=GOLD, emblem="star", piece="cape"),
    "GorvaBetman": dict(colour="#3F3A80", accent="#FFD54A", emblem="moon", piece="ears"),
    "SpiderGorva": dict(colour="#17A89A", accent="#FF5C8A", emblem="knot", piece="antennae"),
    "IronGorva": dict(colour="#F57C1F", accent="#FFE066", emblem="core", piece="plates"),
    "GorvaHulk": dict(colour="#76BF3F", accent="#8E44C9", emblem="bolt", piece="spikes"),
}


def sprite(rel, w, h, body, defs=""):
    write(SPRITES, rel, w, h, body, defs)


# ---------------------------------------------------------------- Gorva


def head(mouth_open):
    w, h = 180, 160
    s = []
    for x in (42, 138):  # ears
        s.append(blob(circle(x, 38, 26), FUR, (x, 38), (52, 52), hi=False))
        s.append(flat(circle(x, 40, 13), PINK, outline=False))
    s.append(blob(ellipse(90, 88, 80, 64), FUR, (90, 88), (160, 128)))
    # the eye band, wide and wavy
    s.append(flat(path("M22,84 C30,58 60,60 90,72 C120,60 150,58 158,84 C150,104 122,104 90,94 "
                       "C58,104 30,104 22,84 Z"), FUR_DARK, outline=False))
    s.append(blob(ellipse(90, 122, 42, 28), CREAM, (90, 122), (84, 56), hi=False))
    s.append(eye(62, 82, 19))
    s.append(eye(118, 82, 19))
    s.append(flat(ellipse(90, 108, 11, 8), INK, outline=False))
    s.append(flat(ellipse(87, 105, 4, 2.5), "#7A7196", outline=False))
    if mouth_open:
        s.append(flat(path("M72,120 Q90,116 108,120 Q106,144 90,145 Q74,144 72,120 Z"), MOUTH))
        s.append(flat(ellipse(90, 138, 10, 5), PINK, outline=False))
    else:
        s.append(line([(74, 122), (82, 128), (90, 124), (98, 128), (106, 122)], 5))
    s.append(flat(ellipse(40, 118, 9, 6), "#F2A7C0", outline=False))
    s.append(flat(ellipse(140, 118, 9, 6), "#F2A7C0", outline=False))
    return w, h, "".join(s)


def body():
    w, h = 130, 130
    return w, h, blob(ellipse(65, 66, 56, 58), FUR, (65, 66), (112, 116)) + blob(
        ellipse(65, 76, 34, 38), CREAM, (65, 76), (68, 76), hi=False)


def tail():
    w, h = 80, 160
    cx, cy, rx, ry = 40, 80, 30, 72
    s = [blob(ellipse(cx, cy, rx, ry), FUR, (cx, cy), (2 * rx, 2 * ry))]

    def half(y):
        t = (y - cy) / ry
        return rx * math.sqrt(max(0.0, 1 - t * t)) - 2

    for y0 in (24, 62, 100, 136):  # dark rings across the tail
        y1 = y0 + 18
        ys = [y0 + (y1 - y0) * i / 6 for i in range(7)]
        pts = [(cx - half(y), y) for y in ys] + [(cx + half(y), y) for y in reversed(ys)]
        s.append(flat(poly(pts), FUR_DARK, outline=False))
    s.append(ellipse(cx, cy, rx, ry)(f'fill="none" {stroke()}'))
    return w, h, "".join(s)


def arm():
    w, h = 46, 96
    return w, h, blob(rect(5, 5, 36, 78, 18), FUR, (23, 44), (36, 78)) + blob(
        circle(23, 78, 15), FUR_DARK, (23, 78), (30, 30), hi=False)


def leg():
    w, h = 60, 76
    return w, h, blob(rect(12, 4, 36, 52, 16), FUR, (30, 30), (36, 52)) + blob(
        ellipse(30, 58, 26, 14), FUR_DARK, (30, 58), (52, 28), hi=False)


# ---------------------------------------------------------------- costumes


def emblem(kind, cx, cy, r, accent, colour):
    if kind == "star":
        return flat(poly(star_points(cx, cy, r, r * 0.45)), accent)
    if kind == "moon":
        return flat(path(f"M{f(cx + r * 0.2)},{f(cy - r)} A{f(r)},{f(r)} 0 1 0 {f(cx + r * 0.2)},{f(cy + r)} "
                         f"A{f(r * 0.75)},{f(r * 0.75)} 0 1 1 {f(cx + r * 0.2)},{f(cy - r)} Z"), accent)
    if kind == "knot":
        s = flat(circle(cx, cy, r * 0.5), accent)
        for i in range(6):
            a = math.radians(i * 60 - 90)
            s += flat(circle(cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a), r * 0.22), WHITE)
        return s
    if kind == "core":
        return (flat(circle(cx, cy, r), "#C9D3DE") + flat(circle(cx, cy, r * 0.68), "#5CE1FF")
                + flat(circle(cx - r * 0.2, cy - r * 0.2, r * 0.22), WHITE, outline=False))
    if kind == "bolt":
        return flat(poly([(cx - r * 0.3, cy - r), (cx + r * 0.6, cy - r), (cx + r * 0.05, cy - r * 0.1),
                          (cx + r * 0.6, cy - r * 0.1), (cx - r * 0.5, cy + r), (cx - r * 0.05, cy + r * 0.05),
                          (cx - r * 0.55, cy + r * 0.05)]), accent)
    raise ValueError(kind)


def suit(c):
    """The costume as worn: a tunic over the body, with the emblem on the chest."""
    w, h = 130, 130
    s = blob(path("M14,52 C14,22 40,10 65,10 C90,10 116,22 116,52 L120,96 C120,116 100,124 65,124 "
                  "C30,124 10,116 10,96 Z"), c["colour"], (65, 66), (110, 114))
    s += flat(rect(14, 98, 102, 14, 7), c["accent"])
    s += emblem(c["emblem"], 65, 56, 22, c["accent"], c["colour"])
    return w, h, s


def glove(c):
    """The costume's sleeve and glove, drawn over Gorva's arm (same size)."""
    w, h = 46, 96
    return w, h, blob(rect(5, 5, 36, 78, 18), c["colour"], (23, 44), (36, 78)) + blob(
        circle(23, 78, 16), c["accent"], (23, 78), (32, 32), hi=False)


def boot(c):
    """The costume's leg and boot, drawn over Gorva's leg (same size)."""
    w, h = 60, 76
    return w, h, blob(rect(12, 4, 36, 52, 16), c["colour"], (30, 30), (36, 52)) + blob(
        ellipse(30, 58, 27, 15), c["accent"], (30, 58), (54, 30), hi=False)


def costume(c):
    """The costume lying loose: the tunic laid out flat with its sleeves."""
    w, h = 200, 170
    col = c["colour"]
    s = blob(poly([(30, 40), (70, 18), (130, 18), (170, 40), (192, 92), (160, 104), (150, 78), (150, 150),
                   (50, 150), (50, 78), (40, 104), (8, 92)]), col, (100, 84), (180, 130))
    s += flat(path("M78,20 Q100,40 122,20"), shade(col))
    s += flat(rect(50, 128, 100, 16, 8), c["accent"])
    s += emblem(c["emblem"], 100, 78, 26, c["accent"], col)
    return w, h, s


def hood(c, loose):
    """The mask: a band over the eyes that covers the top of the head, with the eye holes open.

    Worn, it lies exactly on the head picture (same size); loose, it is the same shape on its own."""
    w, h = 180, 160
    col = c["colour"]
    d = ("M20,92 C12,40 50,18 90,18 C130,18 168,40 160,92 C150,108 124,106 90,98 C56,106 30,108 20,92 Z")
    # eye holes cut out of the band (even-odd fill), a little larger than the eyes
    holes = "".join(f" M{x - 24},82 a24,25 0 1,0 48,0 a24,25 0 1,0 -48,0 Z" for x in (62, 118))
    band = path(d + holes)
    s = blob(lambda attrs: band(attrs + ' fill-rule="evenodd"'), col, (90, 60), (150, 88))
    if loose:
        for x in (62, 118):
            s += ellipse(x, 82, 24, 25)(f'fill="{mix(col, "#FFFFFF", 0.75)}" {stroke()}')
    s += emblem(c["emblem"], 90, 42, 12, c["accent"], col)
    return w, h, s


def piece(c):
    """The costume's silhouette piece; each sits on its own bone of the figure."""
    col, acc = c["colour"], c["accent"]
    kind = c["piece"]
    if kind == "cape":
        w, h = 190, 210
        return w, h, blob(path("M60,8 L130,8 C150,60 178,140 184,200 Q142,186 120,204 Q96,186 70,204 "
                               "Q48,186 6,200 C12,140 40,60 60,8 Z"), shade(col), (95, 110), (170, 190))
    if kind == "ears":
        w, h = 180, 90
        return w, h, (blob(poly([(22, 86), (34, 6), (70, 70)]), col, (42, 54), (48, 80), hi=False)
                      + blob(poly([(158, 86), (146, 6), (110, 70)]), col, (138, 54), (48, 80), hi=False))
    if kind == "antennae":
        w, h = 160, 100
        s = line([(58, 96), (46, 50), (30, 24)], 8) + line([(102, 96), (114, 50), (130, 24)], 8)
        s += blob(circle(30, 22, 16), acc, (30, 22), (32, 32)) + blob(circle(130, 22, 16), acc, (130, 22), (32, 32))
        return w, h, s
    if kind == "plates":
        w, h = 210, 70
        return w, h, (blob(rect(6, 10, 62, 52, 16), "#C9D3DE", (37, 36), (62, 52))
                      + blob(rect(142, 10, 62, 52, 16), "#C9D3DE", (173, 36), (62, 52))
                      + flat(rect(18, 26, 38, 10, 5), acc) + flat(rect(154, 26, 38, 10, 5), acc))
    if kind == "spikes":
        w, h = 170, 80
        pts = [(10, 76)]
        for i, x in enumerate((30, 58, 85, 112, 140)):
            pts += [(x, 8 if i == 2 else 20), (x + 14, 60)]
        pts += [(160, 76)]
        return w, h, blob(poly(pts), acc, (85, 50), (150, 60))
    raise ValueError(kind)


# ---------------------------------------------------------------- skeletons

BONES_GORVA = [
    # name, parent, x, y, sprite, order
    ("tail", "root", 0.48, 0.8, "Sprites/Gorva/tail", 0),
    ("leg_l", "root", -0.24, 0.36, "Sprites/Gorva/leg", 1),
    ("leg_r", "root", 0.24, 0.36, "Sprites/Gorva/leg", 1),
    ("body", "root", 0, 0.98, "Sprites/Gorva/body", 3),
    ("shoulder_l", "body", -0.52, 0.22, "", 0),
    ("arm_l", "shoulder_l", 0, -0.3, "Sprites/Gorva/arm", 5),
    ("shoulder_r", "body", 0.52, 0.22, "", 0),
    ("arm_r", "shoulder_r", 0, -0.3, "Sprites/Gorva/arm", 5),
    ("head", "body", 0, 0.85, "Sprites/Gorva/head_shut", 6),
]

PIECE_BONE = {
    "cape": ("piece", "body", 0, -0.2, -1),
    "ears": ("piece", "head", 0, 0.78, 5),
    "antennae": ("piece", "head", 0, 0.92, 5),
    "plates": ("piece", "body", 0, 0.32, 6),
    "spikes": ("piece", "head", 0, 0.78, 5),
}


def bone_json(name, parent, x, y, spr, order):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    b.update({"x": x, "y": y})
    if spr:
        b["sprite"] = spr
    b["order"] = order
    return b


def heroic_idle():
    """A proud breathing pose: chest up and down, fists on the hips swaying, head nodding, tail waving."""
    t = [0, 0.8, 1.6]
    return {
        "name": "heroic_idle",
        "duration": 1.6,
        "bones": [
            {"bone": "body", "scale": [{"time": t[0], "x": 1, "y": 1}, {"time": t[1], "x": 1.03, "y": 1.05},
                                       {"time": t[2], "x": 1, "y": 1}],
             "translate": [{"time": t[0], "x": 0, "y": 0}, {"time": t[1], "x": 0, "y": 0.03},
                           {"time": t[2], "x": 0, "y": 0}]},
            {"bone": "shoulder_l", "rotate": [{"time": t[0], "angle": -25}, {"time": t[1], "angle": -32},
                                              {"time": t[2], "angle": -25}]},
            {"bone": "shoulder_r", "rotate": [{"time": t[0], "angle": 25}, {"time": t[1], "angle": 32},
                                              {"time": t[2], "angle": 25}]},
            {"bone": "head", "rotate": [{"time": t[0], "angle": 0}, {"time": t[1], "angle": 4},
                                        {"time": t[2], "angle": 0}]},
            {"bone": "tail", "rotate": [{"time": t[0], "angle": -8}, {"time": t[1], "angle": 10},
                                        {"time": t[2], "angle": -8}]},
        ],
    }


def idle():
    return {"name": "idle", "duration": 2.0, "bones": [
        {"bone": "body", "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.02, "y": 1.03},
                                   {"time": 2, "x": 1, "y": 1}]},
        {"bone": "tail", "rotate": [{"time": 0, "angle": -6}, {"time": 1, "angle": 6}, {"time": 2, "angle": -6}]},
    ]}


def keys(kind, frames):
    """Keyframes of one kind: rotate takes angles, translate and scale take (x, y) pairs."""
    out = []
    for t, v in frames:
        out.append({"time": t, "angle": v} if kind == "rotate" else {"time": t, "x": v[0], "y": v[1]})
    return out


def anim(name, duration, bones):
    """An animation from {bone: {kind: [(time, value), ...]}}."""
    return {"name": name, "duration": duration,
            "bones": [dict({"bone": b}, **{k: keys(k, f) for k, f in kinds.items()}) for b, kinds in bones.items()]}


def city_animations():
    """The running hero's two tracks: the upper body (body, arms, head) and the legs (legs, tail)."""
    d = 0.5
    legs_run = {"leg_l": {"rotate": [(0, 30), (d / 2, -30), (d, 30)]},
                "leg_r": {"rotate": [(0, -30), (d / 2, 30), (d, -30)]},
                "tail": {"rotate": [(0, -12), (d / 2, 12), (d, -12)]}}
    top_run = {"body": {"translate": [(0, (0, 0)), (d / 4, (0, 0.06)), (d / 2, (0, 0)), (3 * d / 4, (0, 0.06)),
                                      (d, (0, 0))]},
               "shoulder_l": {"rotate": [(0, -40), (d / 2, 40), (d, -40)]},
               "shoulder_r": {"rotate": [(0, 40), (d / 2, -40), (d, 40)]}}
    still = {"leg_l": {"rotate": [(0, 0), (1, 0)]}, "leg_r": {"rotate": [(0, 0), (1, 0)]},
             "tail": {"rotate": [(0, -6), (0.5, 6), (1, -6)]}}
    idle_top = {"body": {"scale": [(0, (1, 1)), (0.5, (1.02, 1.03)), (1, (1, 1))]},
                "shoulder_l": {"rotate": [(0, -10), (1, -10)]}, "shoulder_r": {"rotate": [(0, 10), (1, 10)]}}

    def punch(t):
        return {"shoulder_r": {"rotate": [(0, 10), (t * 0.4, 100), (t * 0.7, 95), (t, 10)]},
                "body": {"rotate": [(0, 0), (t * 0.4, -8), (t, 0)]}}

    def shot(t, arm):
        return {"shoulder_r": {"rotate": [(0, 10), (t * 0.2, arm), (t * 0.8, arm), (t, 10)]},
                "shoulder_l": {"rotate": [(0, -40), (t, -40)]}}

    return [
        anim("run_top", d, top_run), anim("run_bottom", d, legs_run),
        anim("Idle_top", 1, idle_top), anim("Idle_bottom", 1, still),
        anim("close_punch", 0.8, punch(0.8)),
        anim("hit_superman_run", 0.4, shot(0.4, 90)), anim("hit_spiderman_run", 0.6, shot(0.6, 80)),
        anim("hit_batman_run", 0.6, shot(0.6, 85)), anim("hit_hulk_run", 0.6, shot(0.6, 120)),
        anim("hit_ironman_run", 0.4, shot(0.4, 90)),
        anim("jamp_top", 1, {"shoulder_l": {"rotate": [(0, -40), (0.5, -150), (1, -40)]},
                             "shoulder_r": {"rotate": [(0, 40), (0.5, 150), (1, 40)]}}),
        anim("jamp_bottom_2", 1, {"leg_l": {"rotate": [(0, 0), (0.5, 45), (1, 0)]},
                                  "leg_r": {"rotate": [(0, 0), (0.5, -20), (1, 0)]}}),
        anim("weight_hit", 1.2, {"body": {"rotate": [(0, 0), (0.3, 70), (0.9, 70), (1.2, 0)],
                                          "translate": [(0, (0, 0)), (0.3, (0, -0.4)), (0.9, (0, -0.4)),
                                                        (1.2, (0, 0))]}}),
        anim("fly_in_tornado", 2, {"body": {"rotate": [(0, 0), (0.5, 180), (1, 360), (1.5, 540), (2, 720)]}}),
        anim("shut_lighting", 0.2, {"body": {"translate": [(0, (0, 0)), (0.05, (0.05, 0)), (0.1, (-0.05, 0)),
                                                           (0.15, (0.05, 0)), (0.2, (0, 0))]},
                                    "head": {"rotate": [(0, -6), (0.1, 6), (0.2, -6)]}}),
    ]


def write_skeleton(rel, bones, animations, default):
    p = os.path.join(ROOT, "Skeletons", rel + ".skeleton.json")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    data = {"skeleton": {"bones": [{"name": "root"}] + [bone_json(*b) for b in bones],
                         "animations": animations, "defaultAnimation": default}}
    with open(p, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


# ---------------------------------------------------------------- FlowerMonster

PETAL = "#EC407A"
STEM = "#43A047"


def flower_head():
    w, h = 240, 240
    s = []
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 120 + 76 * math.cos(a), 120 + 76 * math.sin(a)
        s.append(blob(circle(x, y, 36), PETAL, (x, y), (72, 72), hi=False))
    s.append(blob(circle(120, 120, 66), "#FFD23F", (120, 120), (132, 132)))
    s.append(eye(96, 106, 20) + eye(144, 106, 20))
    s.append(line([(78, 82), (104, 90)], 7) + line([(162, 82), (136, 90)], 7))
    s.append(flat(path("M88,140 Q120,128 152,140 Q146,172 120,174 Q94,172 88,140 Z"), MOUTH))
    s.append(flat(poly([(98, 140), (106, 152), (114, 138), (126, 138), (134, 152), (142, 140)]), WHITE))
    return w, h, "".join(s)


def flower_stem():
    w, h = 90, 200
    return w, h, blob(path("M30,6 L60,6 C66,70 74,140 80,194 L10,194 C16,140 24,70 30,6 Z"), STEM, (45, 100),
                      (70, 188))


def flower_leaf():
    w, h = 130, 70
    return w, h, blob(path("M6,40 C30,2 100,0 124,30 C100,66 30,70 6,40 Z"), "#66BB6A", (64, 36), (118, 62)) + \
        line([(14, 40), (110, 30)], 4, shade("#66BB6A"))


def flower_roots():
    w, h = 200, 70
    s = "".join(line(p, 12, "#7B5E3B") for p in ([(100, 6), (60, 40), (14, 60)], [(100, 6), (100, 60)],
                                                 [(100, 6), (140, 40), (186, 60)]))
    s += blob(ellipse(100, 16, 50, 14), "#8D6E4A", (100, 16), (100, 28), hi=False)
    return w, h, s


FLOWER_BONES = [
    ("roots", "root", 0, 0.35, "Sprites/Monsters/FlowerMonster/roots", 0),
    ("stem", "root", 0, 1.3, "Sprites/Monsters/FlowerMonster/stem", 1),
    ("leaf_l", "stem", -0.6, 0.1, "Sprites/Monsters/FlowerMonster/leaf_left", 2),
    ("leaf_r", "stem", 0.6, 0.3, "Sprites/Monsters/FlowerMonster/leaf_right", 2),
    ("head", "stem", 0, 1.6, "Sprites/Monsters/FlowerMonster/head", 3),
]


# ---------------------------------------------------------------- badges

# One badge per monster: colour, body, eyes, feature.
BADGES = [
    ("LavaMonster", "#F4511E", "rock", 2, "flame"),
    ("WaterMonster", "#29B6F6", "drop", 2, "bubbles"),
    ("SpiderMonster", "#7E57C2", "round", 4, "legs"),
    ("TornadoMonster", "#78909C", "swirl", 2, "gusts"),
    ("CloudMonster", "#9FB3C8", "cloud", 2, "bolt"),
    ("SlimeMonster", "#66BB6A", "blob", 3, "drips"),
    ("FlowerMonster", "#EC407A", "petals", 2, "leaves"),
    ("CleshMonster", "#B5483A", "bean", 2, "pincers"),
    ("OsaMonster", "#FDD835", "round", 2, "wings"),
    ("StoneMonster", "#9E9E9E", "block", 2, "cracks"),
    ("BrownMonster", "#8D6E63", "blob", 1, "horns"),
    ("SlugMonster", "#A5C95A", "slug", 2, "stalks"),
    ("RobotMonster", "#607D8B", "block", 1, "antenna"),
    ("OrangeMonster", "#FFA726", "round", 2, "spots"),
]


def badge_body(kind, col):
    c = (150, 160)
    if kind == "rock":
        return blob(poly([(80, 220), (70, 150), (96, 100), (140, 88), (196, 102), (226, 150), (220, 222)]), col,
                    c, (156, 134))
    if kind == "drop":
        return blob(path("M150,70 C190,130 222,160 222,196 C222,236 186,240 150,240 C114,240 78,236 78,196 "
                         "C78,160 110,130 150,70 Z"), col, (150, 170), (144, 170))
    if kind in ("round", "petals"):
        s = ""
        if kind == "petals":
            for i in range(8):
                a = math.radians(i * 45)
                x, y = 150 + 62 * math.cos(a), 160 + 62 * math.sin(a)
                s += blob(circle(x, y, 26), col, (x, y), (52, 52), hi=False)
            col = "#FFD23F"
        return s + blob(circle(150, 160, 62), col, c, (124, 124))
    if kind == "swirl":
        return "".join(blob(ellipse(150 + dx, y, rx, 18), col, (150 + dx, y), (2 * rx, 36), hi=False)
                       for y, rx, dx in ((230, 22, 10), (200, 42, -6), (168, 62, 8), (132, 78, -4), (98, 86, 0)))
    if kind == "cloud":
        s = ""
        for x, y, r in ((100, 170, 40), (150, 140, 52), (200, 170, 40), (150, 190, 48)):
            s += blob(circle(x, y, r), col, (x, y), (2 * r, 2 * r), hi=False)
        return s
    if kind == "blob":
        return blob(path("M82,220 C70,160 96,92 150,92 C204,92 230,160 218,220 Q184,236 150,226 "
                         "Q116,236 82,220 Z"), col, (150, 166), (144, 144))
    if kind == "bean":
        return blob(ellipse(150, 166, 74, 56), col, (150, 166), (148, 112))
    if kind == "block":
        return blob(rect(86, 100, 128, 124, 22), col, (150, 162), (128, 124))
    if kind == "slug":
        return blob(path("M60,226 C60,170 110,140 160,140 C214,140 236,180 236,226 Z"), col, (150, 190),
                    (176, 86))
    raise ValueError(kind)


def badge_eyes(n, kind):
    y = 190 if kind == "slug" else 150
    if n == 1:
        return eye(150, y, 26)
    if n == 2:
        return eye(124, y, 20) + eye(176, y, 20)
    if n == 3:
        return eye(116, y + 4, 16) + eye(150, y - 12, 18) + eye(184, y + 4, 16)
    return "".join(eye(x, yy, 12) for x, yy in ((118, y - 6), (140, y - 14), (160, y - 14), (182, y - 6)))


def badge_feature(kind, col):
    dark = shade(col)
    if kind == "flame":
        return blob(path("M150,30 C176,60 170,80 186,96 L114,96 C128,80 120,60 150,30 Z"), GOLD, (150, 70),
                    (70, 66), hi=False)
    if kind == "bubbles":
        return "".join(circle(x, y, r)(f'fill="{light(col)}" {stroke(4)}')
                       for x, y, r in ((92, 90, 12), (212, 80, 16), (196, 116, 8)))
    if kind == "legs":
        s = ""
        for side in (-1, 1):
            for i in range(4):
                y = 140 + i * 20
                s += line([(150 + side * 58, y), (150 + side * 92, y - 18), (150 + side * 104, y + 14)], 7)
        return s
    if kind == "gusts":
        return line([(70, 110), (100, 104)], 5) + line([(200, 86), (236, 80)], 5) + line([(214, 214), (244, 208)], 5)
    if kind == "bolt":
        return flat(poly([(140, 214), (174, 214), (156, 240), (176, 240), (130, 280), (146, 248), (126, 248)]), GOLD)
    if kind == "drips":
        return "".join(blob(ellipse(x, 236, 9, 14), col, (x, 236), (18, 28), hi=False) for x in (104, 150, 194))
    if kind == "leaves":
        return (blob(path("M150,236 C110,250 84,236 74,216 C104,206 132,216 150,236 Z"), STEM, (112, 226),
                     (76, 30), hi=False)
                + blob(path("M150,236 C190,250 216,236 226,216 C196,206 168,216 150,236 Z"), STEM, (188, 226),
                       (76, 30), hi=False))
    if kind == "pincers":
        return (blob(path("M76,150 C40,140 40,90 70,80 C64,104 76,112 92,114 Z"), col, (66, 114), (52, 70))
                + blob(path("M224,150 C260,140 260,90 230,80 C236,104 224,112 208,114 Z"), col, (234, 114),
                       (52, 70)))
    if kind == "wings":
        return (ellipse(92, 110, 36, 22)(f'fill="#E3F2FD" {stroke()}')
                + ellipse(208, 110, 36, 22)(f'fill="#E3F2FD" {stroke()}')
                + flat(rect(100, 196, 100, 14, 7), INK, outline=False))
    if kind == "cracks":
        return line([(100, 120), (118, 136), (108, 152)], 4, dark) + line([(196, 196), (180, 210), (190, 222)], 4,
                                                                          dark)
    if kind == "horns":
        return (blob(path("M104,110 C90,90 86,70 96,56 C108,74 120,88 128,98 Z"), CREAM, (108, 84), (40, 56),
                     hi=False)
                + blob(path("M196,110 C210,90 214,70 204,56 C192,74 180,88 172,98 Z"), CREAM, (192, 84),
                       (40, 56), hi=False))
    if kind == "stalks":
        return ""
    if kind == "antenna":
        return line([(150, 100), (150, 64)], 7) + blob(circle(150, 58, 12), "#FF5252", (150, 58), (24, 24),
                                                     hi=False)
    if kind == "spots":
        return "".join(flat(circle(x, y, r), light(col), outline=False)
                       for x, y, r in ((112, 196, 9), (186, 200, 7), (196, 128, 6))) + blob(
            path("M150,100 C150,80 170,66 190,70 C182,88 168,98 150,100 Z"), STEM, (170, 86), (40, 34), hi=False)
    raise ValueError(kind)


def badge(name, col, body_kind, eyes, feature):
    w = h = 300
    s = blob(circle(150, 150, 140), GOLD, (150, 150), (280, 280), hi=False)
    s += circle(150, 150, 118)(f'fill="{mix(col, "#FFFFFF", 0.72)}" {stroke()}')
    if feature == "stalks":  # eye stalks stand behind the body
        s += line([(124, 160), (116, 110)], 7) + line([(176, 160), (184, 110)], 7)
    s += badge_body(body_kind, col)
    s += badge_feature(feature, col) if feature != "stalks" else ""
    if feature == "stalks":
        s += eye(116, 104, 18) + eye(184, 104, 18)
    else:
        s += badge_eyes(eyes, body_kind)
    mouth_y = 212 if body_kind == "slug" else 190
    if body_kind not in ("slug",) or True:
        s += line([(130, mouth_y), (140, mouth_y + 8), (150, mouth_y + 2), (160, mouth_y + 8), (170, mouth_y)], 5)
    return w, h, s


# ---------------------------------------------------------------- interface


def round_button(col, glyph):
    w = h = 160
    return w, h, blob(circle(80, 80, 72), col, (80, 80), (144, 144)) + glyph


def glyph_play(cx=84, cy=80, r=34):
    return flat(poly([(cx - r * 0.6, cy - r), (cx + r, cy), (cx - r * 0.6, cy + r)]), WHITE)


def gear(cx, cy, r):
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        rr = r if (i // 2) % 2 == 0 else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return flat(poly(pts), WHITE) + flat(circle(cx, cy, r * 0.34), "#8E5CC9")


def panel_win():
    """The result panel of a won fight: a warm gold card with confetti, a red ribbon across its top holding three
    gold stars, the middle one raised. Its lower half stays plain for the panel's buttons."""
    w, h = 600, 400
    s = blob(rect(14, 70, 572, 316, 48), "#FFE9A8", (300, 228), (572, 316))
    # Confetti along the ribbon and down the sides, clear of the buttons' places.
    confetti = [(60, 160, "#E63B3B"), (48, 240, "#3C9CE6"), (72, 320, "#43C35A"), (540, 160, "#8E5CC9"),
                (552, 240, "#FF9F2E"), (528, 320, "#E63B3B"), (150, 150, "#43C35A"), (250, 152, "#FF9F2E"),
                (350, 152, "#3C9CE6"), (450, 150, "#8E5CC9")]
    for i, (x, y, c) in enumerate(confetti):
        s += flat(circle(x, y, 12), c, outline=False) if i % 2 else flat(rect(x - 11, y - 11, 22, 22, 4), c,
                                                                         outline=False)
    s += blob(poly([(10, 40), (80, 40), (64, 76), (80, 112), (10, 112), (30, 76)]), "#B72E2E", (45, 76), (70, 72),
              hi=False)
    s += blob(poly([(590, 40), (520, 40), (536, 76), (520, 112), (590, 112), (570, 76)]), "#B72E2E", (555, 76),
              (70, 72), hi=False)
    s += blob(rect(56, 30, 488, 92, 20), "#E63B3B", (300, 76), (488, 92))
    for cx, cy, r in ((180, 78, 40), (300, 62, 54), (420, 78, 40)):
        s += blob(poly(star_points(cx, cy, r, r * 0.46)), GOLD, (cx, cy), (2 * r, 2 * r))
    return w, h, s


def panel_fail():
    """The result panel of a lost fight: a cool grey-blue card under a sad rain cloud whose drops fall at the
    sides. Its lower half stays plain for the panel's buttons."""
    w, h = 600, 400
    s = blob(rect(14, 70, 572, 316, 48), "#C9D3E6", (300, 228), (572, 316))
    for x, y in ((60, 180), (110, 150), (78, 260), (540, 180), (490, 150), (522, 260)):
        s += flat(path(f"M{x},{y - 30} C{x + 17},{y - 6} {x + 17},{y + 14} {x},{y + 14} "
                       f"C{x - 17},{y + 14} {x - 17},{y - 6} {x},{y - 30} Z"), "#3C9CE6")
    cloud = path("M170,130 C120,130 112,70 160,64 C160,22 214,10 240,38 C262,4 338,4 360,38 C386,10 440,22 440,64 "
                 "C488,70 480,130 430,130 Z")
    s += blob(cloud, "#8E9CB8", (300, 76), (360, 124))
    s += eye(262, 80, 16) + eye(338, 80, 16)
    s += path("M276,120 C290,104 310,104 324,120")(f'fill="none" {stroke(7)}')
    return w, h, s


def interface():
    sprite("UI/button_play", *round_button("#43C35A", glyph_play()))
    sprite("UI/button_home", *round_button("#3C9CE6", flat(poly([(80, 36), (124, 76), (112, 76), (112, 120),
                                                                 (48, 120), (48, 76), (36, 76)]), WHITE)
                                           + flat(rect(70, 94, 20, 26, 4), "#3C9CE6")))
    sprite("UI/button_pause", *round_button("#FF9F2E", flat(rect(52, 44, 20, 72, 8), WHITE)
                                            + flat(rect(88, 44, 20, 72, 8), WHITE)))
    sprite("UI/button_settings", *round_button("#8E5CC9", gear(80, 80, 42)))
    sprite("UI/button_replay", *round_button(
        "#F6C23A", path("M112,62 A36,36 0 1 0 116,92")(f'fill="none" stroke="{WHITE}" stroke-width="16" '
                                                     'stroke-linecap="round"')
        + flat(poly([(96, 54), (128, 40), (126, 76)]), WHITE)))
    sprite("UI/button_next", *round_button("#43C35A", glyph_play(66, 80, 28) + glyph_play(104, 80, 28)))
    sprite("UI/panel_win", *panel_win())
    sprite("UI/panel_fail", *panel_fail())
    for name, d in (("arrow_left", -1), ("arrow_right", 1)):
        w = h = 120
        sprite("UI/" + name, w, h, blob(circle(60, 60, 52), "#3C9CE6", (60, 60), (104, 104))
               + line([(60 - d * 12, 34), (60 + d * 14, 60), (60 - d * 12, 86)], 16, WHITE))
    w, h = 240, 100
    pill = blob(rect(8, 8, 224, 84, 42), "#43C35A", (120, 50), (224, 84)) + glyph_play(120, 50, 26)
    sprite("UI/card_play", w, h, pill)
    mark = (blob(circle(206, 28, 24), "#FF5252", (206, 28), (48, 48), hi=False)
            + flat(rect(190, 18, 22, 20, 4), WHITE, outline=False)
            + flat(poly([(212, 28), (224, 20), (224, 36)]), WHITE, outline=False))
    sprite("UI/card_play_ad", w, h, pill + mark)
    w = h = 130
    pts = star_points(65, 70, 60, 28)
    sprite("UI/star_full", w, h, blob(poly(pts), GOLD, (65, 70), (110, 110)))
    sprite("UI/star_empty", w, h, flat(poly(pts), "#6E6887"))
    # The rate-me dialog: its panel, the rate button (a heart on green) and the close button (a cross on red).
    sprite("UI/rateme_panel", 900, 560, blob(rect(10, 10, 880, 540, 60), "#FFF6E0", (450, 280), (880, 540)))
    heart = flat(path("M120,86 C96,66 74,52 74,34 C74,22 84,14 95,14 C106,14 114,20 120,30 C126,20 134,14 145,14 "
                      "C156,14 166,22 166,34 C166,52 144,66 120,86 Z"), WHITE)
    sprite("UI/button_rate", 240, 100, blob(rect(8, 8, 224, 84, 42), "#43C35A", (120, 50), (224, 84)) + heart)
    sprite("UI/button_close", 120, 120, blob(circle(60, 60, 52), "#FF5252", (60, 60), (104, 104))
           + line([(40, 40), (80, 80)], 14, WHITE) + line([(80, 40), (40, 80)], 14, WHITE))
    # The hint hand points up with its index finger; its tip is at the top centre.
    w, h = 140, 180
    glove = mix(WHITE, "#F0E6FF", 0.5)
    hand = blob(rect(56, 8, 32, 96, 16), glove, (72, 56), (32, 96), hi=False)
    hand += blob(path("M30,90 C30,72 48,68 56,76 L112,76 C130,76 134,96 128,116 L118,156 C114,170 100,174 86,174 "
                      "L62,174 C44,174 34,162 32,146 Z"), glove, (80, 124), (100, 98))
    hand += line([(90, 96), (90, 112)], 4) + line([(108, 98), (108, 114)], 4)
    hand += flat(rect(48, 150, 76, 22, 8), "#3C9CE6")
    sprite("UI/hint_hand", w, h, hand)


# ---------------------------------------------------------------- city backdrop (tiles 1024 wide)


def buildings(seed, height, base_y, colours, tallest, window_col, width_total=1024):
    import random
    rnd = random.Random(seed)
    s, x = "", 0
    while x < width_total:
        bw = rnd.choice((96, 112, 128, 144))
        if width_total - x - bw < 96:
            bw = width_total - x
        bh = rnd.randint(int(tallest * 0.45), tallest)
        col = rnd.choice(colours)
        top = base_y - bh
        s += flat(rect(x, top, bw, bh + 12, 0), col)
        s += flat(rect(x + 3, top + 3, 10, bh, 0), light(col), outline=False)
        s += flat(rect(x + bw - 14, top + 3, 11, bh, 0), shade(col), outline=False)
        for wy in range(int(top) + 22, int(base_y) - 30, 44):
            for wx in range(x + 20, x + bw - 28, 32):
                s += flat(rect(wx, wy, 16, 22, 4), window_col, outline=False)
        x += bw
    return s


def backdrop():
    grad = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4FC0F0"/><stop offset="1" stop-color="#CDEFFF"/></linearGradient>')
    sky = '<rect x="0" y="0" width="1024" height="1040" fill="url(#sky)"/>'
    for cx, cy, k in ((220, 200, 1.0), (700, 140, 0.8), (900, 320, 0.6)):
        for dx, dy, r in ((-50, 10, 36), (0, -10, 50), (50, 10, 36), (0, 20, 40)):
            sky += flat(circle(cx + dx * k, cy + dy * k, r * k), WHITE, outline=False)
    sprite("City/sky", 1024, 1040, sky, grad)
    sprite("City/city_far", 1024, 600, buildings(3, 600, 600, ["#8FA3D9", "#9AB0E0", "#A3A0D6"], 470, "#C9D6F5"))
    sprite("City/city_near", 1024, 420, buildings(7, 420, 420, ["#F28B82", "#FDD663", "#81C995", "#FFB870",
                                                                "#A7C7FA"], 400, "#FFF6C8"))
    st = flat(rect(-6, 0, 1036, 70, 0), "#C9C2D6") + flat(rect(-6, 70, 1036, 136, 0), "#5A566B")
    st += "".join(flat(rect(x, 130, 80, 14, 7), "#FFE066", outline=False) for x in range(24, 1024, 128))
    st += "".join(flat(rect(x, 8, 4, 56, 0), "#A8A0BA", outline=False) for x in range(0, 1024, 128))
    sprite("City/street", 1024, 200, st)


def effects():
    """Sparks of the fireworks effect: a four-pointed glint and a round ember, white so particles tint them."""
    w = h = 64
    sprite("Effects/spark", w, h, flat(poly(star_points(32, 32, 30, 9, 4)), WHITE, outline=False)
           + flat(circle(32, 32, 8), WHITE, outline=False))
    sprite("Effects/ember", w, h, flat(circle(32, 32, 26), mix(GOLD, WHITE, 0.6), outline=False)
           + flat(circle(32, 32, 14), WHITE, outline=False))


def city_props():
    """The city level's own pieces: the jump button (an upward chevron), a crate for the street obstacles,
    the hero's laser shot and the timer bar."""
    sprite("UI/button_jump", *round_button("#FF7043", line([(48, 96), (80, 60), (112, 96)], 18, WHITE)
                                           + line([(48, 124), (80, 88), (112, 124)], 12, WHITE)))
    w = h = 128
    crate = (flat(rect(8, 8, 112, 112, 10), "#C8893F") + flat(rect(20, 20, 88, 88, 6), "#E0A458")
             + line([(22, 22), (106, 106)], 14, "#A86B2C") + line([(106, 22), (22, 106)], 14, "#A86B2C"))
    sprite("City/crate", w, h, crate)
    w, h = 96, 32
    sprite("Effects/laser_shot", w, h, flat(rect(4, 8, 88, 16, 8), "#FF5252", outline=False)
           + flat(rect(14, 12, 68, 8, 4), WHITE, outline=False))
    w, h = 400, 40
    sprite("UI/timer_back", w, h, flat(rect(2, 2, 396, 36, 18), "#5D567A"))
    sprite("UI/timer_fill", w, h, flat(rect(2, 2, 396, 36, 18), GOLD, outline=False))


def main():
    for name, fn in (("head_open", lambda: head(True)), ("head_shut", lambda: head(False)), ("body", body),
                     ("tail", tail), ("arm", arm), ("leg", leg)):
        sprite("Gorva/" + name, *fn())
    write_skeleton("Gorva", BONES_GORVA, [idle(), heroic_idle()], "idle")
    for hero, c in COSTUMES.items():
        sprite(f"Costumes/{hero}/costume", *costume(c))
        sprite(f"Costumes/{hero}/mask", *hood(c, True))
        sprite(f"Costumes/{hero}/suit", *suit(c))
        sprite(f"Costumes/{hero}/hood", *hood(c, False))
        sprite(f"Costumes/{hero}/piece", *piece(c))
        sprite(f"Costumes/{hero}/glove", *glove(c))
        sprite(f"Costumes/{hero}/boot", *boot(c))
        worn = {"Sprites/Gorva/arm": f"Sprites/Costumes/{hero}/glove", "Sprites/Gorva/leg": f"Sprites/Costumes/{hero}/boot"}
        bones = [(n, p, x, y, worn.get(spr, spr), o) for n, p, x, y, spr, o in BONES_GORVA]
        bones.append(("suit", "body", 0, 0, f"Sprites/Costumes/{hero}/suit", 4))
        bones.append(("hood", "head", 0, 0, f"Sprites/Costumes/{hero}/hood", 7))
        pn, pp, px, py, po = PIECE_BONE[c["piece"]]
        bones.append((pn, pp, px, py, f"Sprites/Costumes/{hero}/piece", po))
        write_skeleton(hero, bones, [heroic_idle()] + city_animations(), "heroic_idle")
    for name, fn in (("head", flower_head), ("stem", flower_stem), ("leaf_left", flower_leaf),
                     ("roots", flower_roots)):
        sprite("Monsters/FlowerMonster/" + name, *fn())
    w, h, s = flower_leaf()
    sprite("Monsters/FlowerMonster/leaf_right", w, h, f'<g transform="translate({w},0) scale(-1,1)">{s}</g>')
    for row in BADGES:
        sprite("Badges/" + row[0], *badge(*row))
    interface()
    backdrop()
    effects()
    city_props()


if __name__ == "__main__":
    main()
