#!/usr/bin/env python3
"""Writes the pictures of the space level (Sprites/Space: the starry backdrop, the three shuttles, meteors,
the satellite, the repair kit, health icons, stars, the laser shot and the panel) and of the sky level
(Sprites/Sky: clouds, the balloon, the crow, the eagle, the little plane, the crystal and the two planes),
with their skeletons: the costumed heroes in their shuttles (Skeletons/Space) and the sky vehicles
(Skeletons/Sky). Run from anywhere: scripts/art/space_art.py"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import COSTUMES, emblem  # noqa: E402
from road_art import runner_skeleton, write_json  # noqa: E402
from svg import INK, WHITE, blob, circle, ellipse, flat, light, line, path, poly, rect, shade, star_points, write  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources")
SPRITES = os.path.join(ROOT, "Sprites")
GOLD = "#FFC93C"
FLYERS = ["SuperGorva", "SpiderGorva", "IronGorva"]


def sprite(rel, w, h, body):
    write(SPRITES, rel, w, h, body)


def space_back():
    """A seamless starry tile with two small planets."""
    w, h = 1024, 680
    rnd = random.Random(7)
    s = [flat(rect(-4, -4, w + 8, h + 8), "#1B1640", outline=False)]
    for _ in range(90):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.choice((2, 3, 4))
        s.append(flat(circle(x, y, r), rnd.choice(("#FFFFFF", "#FFE9A8", "#BFD8FF")), outline=False))
    s.append(blob(circle(800, 160, 60), "#7E57C2", (800, 160), (120, 120)))
    s.append(flat(ellipse(800, 160, 96, 16), "#FFB870"))
    s.append(blob(circle(210, 520, 34), "#26A69A", (210, 520), (68, 68)))
    return w, h, "".join(s)


def shuttle(c):
    """A round-nosed shuttle facing right, an open cockpit left for the hero, the costume's emblem."""
    w, h = 360, 190
    body = path("M20,120 C20,84 60,70 120,68 L250,68 C310,70 350,96 350,120 C350,144 310,160 250,162 "
                "L120,162 C60,160 20,150 20,120 Z")
    s = [flat(poly([(60, 70), (20, 20), (110, 70)]), c["accent"]),
         flat(poly([(60, 160), (20, 186), (110, 160)]), c["accent"]),
         blob(body, c["colour"], (185, 115), (330, 94)),
         flat(rect(120, 44, 110, 40, 20), "#BDE8FF"),
         emblem(c["emblem"], 280, 118, 24, c["accent"], c["colour"]),
         flat(rect(6, 104, 22, 32, 8), "#8A84A0")]
    return w, h, "".join(s)


def flame():
    w, h = 120, 60
    return w, h, flat(path("M118,30 C90,2 40,12 4,30 C40,48 90,58 118,30 Z"), "#FF9F2E") + flat(
        path("M118,30 C96,16 70,20 44,30 C70,40 96,44 118,30 Z"), "#FFE066", outline=False)


def meteor(colour, seed):
    w, h = 160, 150
    rnd = random.Random(seed)
    pts = []
    for i in range(11):
        a = i / 11 * 6.2832
        r = rnd.uniform(56, 72)
        import math
        pts.append((80 + r * math.cos(a), 75 + r * math.sin(a)))
    s = blob(poly(pts), colour, (80, 75), (140, 130))
    for x, y, r in ((60, 60, 14), (104, 92, 10), (88, 48, 8)):
        s += flat(circle(x, y, r), shade(colour))
    return w, h, s


def satellite():
    w, h = 220, 120
    s = [flat(rect(4, 40, 70, 40, 4), "#3C9CE6"), flat(rect(146, 40, 70, 40, 4), "#3C9CE6"),
         line([(74, 60), (146, 60)], 6), blob(rect(84, 30, 52, 60, 12), "#C9D3DE", (110, 60), (52, 60)),
         line([(110, 30), (110, 8)], 5), flat(circle(110, 8, 7), "#FF5252")]
    for x in (20, 38, 56, 162, 180, 198):
        s.append(line([(x, 42), (x, 78)], 3, "#1F6FB0"))
    return w, h, "".join(s)


def kit():
    w, h = 130, 120
    return w, h, (blob(rect(8, 24, 114, 88, 18), WHITE, (65, 68), (114, 88))
                  + flat(rect(44, 8, 42, 22, 8), "#C9D3DE")
                  + flat(rect(55, 40, 20, 56, 4), "#FF5252", outline=False)
                  + flat(rect(37, 58, 56, 20, 4), "#FF5252", outline=False))


def heart():
    w, h = 100, 90
    return w, h, blob(path("M50,84 C10,56 4,34 8,24 C16,2 44,4 50,24 C56,4 84,2 92,24 C96,34 90,56 50,84 Z"),
                      "#FF5C8A", (50, 44), (84, 76))


def star():
    w, h = 160, 160
    return w, h, blob(poly(star_points(80, 82, 74, 32, 5)), GOLD, (80, 80), (140, 140))


def laser():
    w, h = 90, 30
    return w, h, flat(rect(4, 4, 82, 22, 11), "#FF5252") + flat(rect(16, 10, 58, 8, 4), "#FFE0E0", outline=False)


def panel():
    w, h = 620, 320
    return w, h, blob(rect(6, 6, w - 12, h - 12, 40), "#5C4DB1", (w / 2, h / 2), (w - 20, h - 20))


def bar_back():
    w, h = 520, 40
    return w, h, flat(rect(4, 4, w - 8, h - 8, 16), "#3A3450")


def bar_fill():
    w, h = 508, 30
    return w, h, flat(rect(4, 4, w - 8, h - 8, 12), "#43C35A")


def fireball():
    w, h = 160, 160
    return w, h, flat(poly(star_points(80, 80, 74, 42, 9)), "#FF9F2E") + flat(circle(80, 80, 32), "#FFE066")


def cloud():
    w, h = 300, 150
    s = ""
    for x, y, r in ((80, 96, 50), (150, 70, 64), (220, 96, 48), (150, 110, 50)):
        s += flat(circle(x, y, r), WHITE, outline=False)
    return w, h, s


def balloon():
    """A fluffy round balloon on a string."""
    w, h = 120, 200
    return w, h, (line([(60, 128), (56, 196)], 4) + blob(ellipse(60, 66, 52, 60), "#FF8AD8", (60, 66), (104, 120))
                  + flat(poly([(52, 128), (68, 128), (60, 138)]), "#FF8AD8"))


def bird(colour, beak, wing):
    w, h = 200, 130
    return w, h, (blob(ellipse(92, 74, 70, 40), colour, (92, 74), (140, 80))
                  + flat(path("M70,64 C90,10 140,10 150,24 C130,40 110,56 96,70 Z"), wing)
                  + flat(circle(146, 56, 26), colour) + flat(circle(154, 50, 6), WHITE)
                  + flat(circle(156, 50, 3), INK, outline=False) + flat(poly([(168, 52), (196, 60), (168, 68)]), beak)
                  + flat(poly([(24, 70), (2, 52), (6, 90)]), colour))


def small_plane():
    w, h = 260, 120
    return w, h, (blob(path("M10,64 C10,44 60,38 120,40 L220,44 C246,48 256,58 256,66 C256,76 240,82 220,84 "
                            "L60,84 C30,84 10,78 10,64 Z"), "#E0E6EE", (130, 62), (240, 44))
                  + flat(poly([(110, 44), (150, 4), (170, 4), (150, 46)]), "#F28B82")
                  + flat(poly([(110, 80), (150, 116), (170, 116), (150, 80)]), "#F28B82")
                  + flat(poly([(14, 60), (4, 20), (40, 44)]), "#F28B82")
                  + "".join(flat(circle(x, 58, 7), "#BDE8FF") for x in (150, 176, 202)))


def crystal():
    w, h = 100, 130
    return w, h, (blob(poly([(50, 4), (92, 44), (50, 126), (8, 44)]), "#6FE3FF", (50, 60), (84, 110))
                  + flat(poly([(50, 4), (50, 126), (8, 44)]), light("#6FE3FF"), outline=False))


def sky_plane(c, kind):
    """The flying costumes' vehicles: a small jet (iron) and a hover board (spider), facing right."""
    w, h = 340, 160
    if kind == "jet":
        shell = path("M10,96 C10,70 50,60 100,58 L250,60 C300,64 332,82 332,100 C332,116 300,124 250,124 "
                     "L100,124 C50,122 10,116 10,96 Z")
        s = [flat(poly([(60, 62), (30, 14), (120, 60)]), c["accent"]), blob(shell, c["colour"], (170, 90), (320, 64))]
    else:
        shell = path("M20,110 C20,92 60,86 170,86 C280,86 322,92 322,110 C322,128 280,134 170,134 "
                     "C60,134 20,128 20,110 Z")
        s = [blob(shell, c["colour"], (170, 110), (300, 48)), flat(circle(80, 140, 14), c["accent"]),
             flat(circle(260, 140, 14), c["accent"])]
    s.append(emblem(c["emblem"], 230, 100, 18, c["accent"], c["colour"]))
    return w, h, "".join(s)


def keys(tv, key="angle"):
    return [{"time": t, key: v} for t, v in tv]


def hero_bones(hero):
    return json.load(open(os.path.join(ROOT, "Skeletons", hero + ".skeleton.json")))["skeleton"]["bones"]


# Motions of the hero seated in the shuttle or standing on the plane.
def motion(kind, d):
    if kind == "idle":
        return [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": d / 2, "x": 0, "y": 0.06},
                                               {"time": d, "x": 0, "y": 0}]}]
    if kind == "hit":
        return [{"bone": "body", "rotate": keys([(0, 0), (d * 0.2, 14), (d * 0.6, -6), (d, 0)])},
                {"bone": "head", "rotate": keys([(0, 0), (d * 0.3, 12), (d, 0)])}]
    if kind == "shot":
        return [{"bone": "shoulder_r", "rotate": keys([(0, 0), (d * 0.3, 95), (d * 0.7, 95), (d, 0)])}]
    if kind == "hold":
        return [{"bone": "shoulder_r", "rotate": keys([(0, 90), (d, 90)])}]
    if kind == "down":
        return [{"bone": "root", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": d, "x": 0.6, "y": -3}]},
                {"bone": "root", "rotate": keys([(0, 0), (d, -25)])}]
    if kind == "attack":
        return [{"bone": "shoulder_r", "rotate": keys([(0, 0), (0.2, 110), (0.4, 0), (0.8, 0)])},
                {"bone": "shoulder_l", "rotate": keys([(0, 0), (0.4, 0), (0.6, -110), (0.8, 0)])}]
    return []


def hero_skeleton(hero, anims, default):
    return {"skeleton": {"bones": hero_bones(hero), "animations": [
        {"name": n, "duration": d, "bones": motion(k, d)} for n, (k, d) in anims.items()], "defaultAnimation": default}}


SHUTTLE_ANIMS = {
    "IronGorva": {"iron_plane_idle": ("idle", 1), "hit_asteroid_iron": ("hit", 0.6), "hit_space_iron": ("shot", 0.5)},
    "SpiderGorva": {"spider_hover_idle": ("idle", 1), "hit_asteroid_spider": ("hit", 0.6),
                    "hit_space_spider": ("shot", 0.5)},
    "SuperGorva": {"fly": ("idle", 1), "hit_asteroid_superhiro": ("hit", 0.6),
                   "hit_space_idel_superhiro": ("hold", 0.5)},
}


def plane_skeleton(hero, prefix, names):
    """A plane body with the costumed driver's head; the names are those of the vehicle table."""
    idle, down, stop, first, attack, empty = names
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "x": 0, "y": 0.8, "sprite": f"Sprites/Sky/{prefix}", "order": 2},
             {"name": "driver", "parent": "body", "x": -0.2, "y": 0.55, "sprite": "Sprites/Gorva/head_open",
              "order": 1},
             {"name": "hood", "parent": "driver", "x": 0, "y": 0, "sprite": f"Sprites/Costumes/{hero}/hood",
              "order": 3}]
    small = {"bone": "driver", "scale": [{"time": 0, "x": 0.55, "y": 0.55}]}
    gone = {"bone": "driver", "scale": [{"time": 0, "x": 0, "y": 0}]}
    bob = {"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0.1},
                                         {"time": 1, "x": 0, "y": 0}]}
    anims = [{"name": idle, "duration": 1, "bones": [bob, small]},
             {"name": down, "duration": 1.2, "bones": motion("down", 1.2) + [small]},
             {"name": stop, "duration": 0.6, "bones": [{"bone": "body", "rotate": keys([(0, 0), (0.2, 8), (0.6, 0)])},
                                                       small]},
             {"name": first, "duration": 1, "bones": [
                 {"bone": "driver", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0.6, "y": 1.2},
                                                  {"time": 1, "x": 1, "y": 0.4}]},
                 {"bone": "driver", "scale": [{"time": 0, "x": 0.55, "y": 0.55}, {"time": 0.95, "x": 0.5, "y": 0.5},
                                              {"time": 1, "x": 0, "y": 0}]}]},
             {"name": attack, "duration": 0.8, "bones": [small, {"bone": "root", "translate": [
                 {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0.8, "y": 0}, {"time": 0.8, "x": 0, "y": 0}]}]}]
    for e in empty:
        anims.append({"name": e, "duration": 1, "bones": [gone]})
    return {"skeleton": {"bones": bones, "animations": anims, "defaultAnimation": idle}}


def main():
    sprite("Space/space_back", *space_back())
    for hero in FLYERS:
        sprite(f"Space/shuttle_{hero}", *shuttle(COSTUMES[hero]))
    sprite("Space/flame", *flame())
    sprite("Space/meteor0", *meteor("#A1887F", 1))
    sprite("Space/meteor1", *meteor("#90A4AE", 2))
    sprite("Space/satellite", *satellite())
    sprite("Space/kit", *kit())
    sprite("Space/heart", *heart())
    sprite("Space/star", *star())
    sprite("Space/laser", *laser())
    sprite("Space/panel", *panel())
    sprite("Space/bar_back", *bar_back())
    sprite("Space/bar_fill", *bar_fill())
    sprite("Space/fireball", *fireball())
    sprite("Sky/cloud", *cloud())
    sprite("Sky/balloon", *balloon())
    sprite("Sky/crow", *bird("#37474F", "#FFB300", "#263238"))
    sprite("Sky/eagle", *bird("#8D6E63", "#FFD54A", "#5D4037"))
    sprite("Sky/plane", *small_plane())
    sprite("Sky/crystal", *crystal())
    sprite("Sky/IronPlane", *sky_plane(COSTUMES["IronGorva"], "jet"))
    sprite("Sky/SpiderPlane", *sky_plane(COSTUMES["SpiderGorva"], "board"))
    for hero, anims in SHUTTLE_ANIMS.items():
        write_json(f"Skeletons/Space/{hero}.skeleton.json", hero_skeleton(hero, anims, list(anims)[0]))
    write_json("Skeletons/Sky/IronPlane.skeleton.json", plane_skeleton("IronGorva", "IronPlane", (
        "iron_plane_idle", "iron_plane_fly_down", "iron_stop", "iron_1", "iron_at", ["iron_stop_emty"])))
    write_json("Skeletons/Sky/SpiderPlane.skeleton.json", plane_skeleton("SpiderGorva", "SpiderPlane", (
        "spider_hover_idle", "spider_fly_down", "spider_stop", "spider_1(1)", "spider_At2(1)",
        ["spider_stop_emty", "spider_stop_empty"])))
    for hero in ("IronGorva", "SpiderGorva"):
        write_json(f"Skeletons/Sky/{hero}Runner.skeleton.json", runner_skeleton(hero))
    write_json("Skeletons/Sky/SuperGorva.skeleton.json", hero_skeleton("SuperGorva", {
        "fly": ("idle", 1), "fly_down": ("down", 1.2), "attack_all": ("attack", 0.8), "run": ("idle", 0.5)}, "fly"))


if __name__ == "__main__":
    main()
