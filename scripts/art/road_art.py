#!/usr/bin/env python3
"""Writes the road level's pictures under assets/Resources/Sprites/Road and its skeletons under
assets/Resources/Skeletons/Road: the four-lane road tile, the two cars, the hero runners, the obstacles and
pick-ups, the bursts, the gauges, portraits, the fuel kinds, the alarm light and the trash pile.
Run from anywhere: scripts/art/road_art.py"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_art import COSTUMES, emblem  # noqa: E402
from svg import (INK, WHITE, blob, circle, ellipse, flat, light, line, path, poly, rect, shade,  # noqa: E402
                 star_points, write)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources")
SPRITES = os.path.join(ROOT, "Sprites")
ASPHALT = "#5E5873"
KERB = "#C9C2D6"
LANE = "#F4F0FA"
GOLD = "#FFC93C"

# The cars: body colour, accent, their own animation prefix and the costume they carry.
CARS = {
    "Batmobile": dict(hero="GorvaBetman", prefix="batmobile", first="batmobile_1(1)", attack="batmobile_at(1)"),
    "HulkMobile": dict(hero="GorvaHulk", prefix="hulk_mobile", first="hulk_mobile_3", attack="hulk_mobile_at(1)"),
}


def sprite(rel, w, h, body):
    write(SPRITES, "Road/" + rel, w, h, body)


def road():
    """One road tile, seamless side to side: kerb, four lanes with dashed lines between them, kerb."""
    w, h = 1024, 680
    s = [flat(rect(-6, 0, w + 12, 40), KERB), flat(rect(-6, 40, w + 12, 600), ASPHALT),
         flat(rect(-6, 640, w + 12, 46), KERB)]
    for y in (190, 340, 490):
        for x in range(16, w, 128):
            s.append(flat(rect(x, y - 7, 72, 14, 7), LANE, outline=False))
    for x in range(0, w, 64):  # paving joints
        s.append(line([(x, 4), (x, 36)], 3, shade(KERB)))
        s.append(line([(x + 32, 646), (x + 32, 676)], 3, shade(KERB)))
    return w, h, "".join(s)


def car(colour, accent, kind):
    """A cartoon car seen from the side, facing right, without its wheels and driver."""
    w, h = 340, 150
    if kind == "bat":
        shell = path("M10,110 C10,80 30,64 70,60 L120,28 L150,50 L200,50 L230,28 L250,62 C300,66 330,84 332,110 "
                     "L332,124 L10,124 Z")
    else:
        shell = path("M10,112 C10,70 40,56 90,54 L130,30 L250,30 L280,56 C316,60 332,82 332,112 L332,126 "
                     "L10,126 Z")
    s = [blob(shell, colour, (170, 80), (320, 96))]
    s.append(flat(path("M140,58 L160,38 L230,38 L244,58 Z"), "#BDE8FF"))
    s.append(flat(rect(290, 84, 30, 14, 7), "#FFF3B0"))
    s.append(flat(rect(14, 88, 22, 12, 6), "#FF6B6B"))
    if kind == "bat":
        s.append(emblem("moon", 100, 92, 18, accent, colour))
        s.append(flat(poly([(40, 70), (20, 40), (64, 62)]), accent))
    else:
        s.append(emblem("bolt", 110, 92, 20, accent, colour))
        for x in (150, 190, 230):
            s.append(flat(poly([(x - 12, 32), (x, 8), (x + 12, 32)]), accent))
    return w, h, "".join(s)


def wheel():
    w, h = 90, 90
    return w, h, (flat(circle(45, 45, 40), "#3A3450") + flat(circle(45, 45, 20), "#C9D3DE")
                  + flat(circle(45, 45, 7), INK, outline=False))


def arrow():
    """Two speed chevrons painted on the road."""
    w, h = 200, 120
    s = ""
    for x in (30, 100):
        s += flat(poly([(x, 14), (x + 50, 60), (x, 106), (x + 22, 106), (x + 72, 60), (x + 22, 14)]), GOLD)
    return w, h, s


def battery():
    w, h = 90, 130
    return w, h, (blob(rect(10, 24, 70, 100, 14), "#43C35A", (45, 74), (70, 100))
                  + flat(rect(30, 8, 30, 18, 6), "#C9D3DE")
                  + flat(poly([(50, 40), (30, 78), (46, 78), (40, 108), (62, 66), (46, 66)]), "#FFE066"))


def meat():
    """A drumstick: the big one's pick-up."""
    w, h = 130, 110
    return w, h, (blob(ellipse(76, 50, 48, 38), "#C8553D", (76, 50), (96, 76))
                  + flat(rect(10, 64, 40, 18, 9), "#F6EBDC") + flat(circle(14, 62, 11), "#F6EBDC")
                  + flat(circle(14, 84, 11), "#F6EBDC"))


def hole():
    w, h = 220, 90
    return w, h, (flat(ellipse(110, 45, 104, 38), "#3A3450") + flat(ellipse(114, 50, 80, 24), INK, outline=False)
                  + line([(20, 40), (6, 30)], 5) + line([(200, 50), (216, 60)], 5))


def puddle():
    w, h = 240, 90
    return w, h, (blob(path("M20,50 C10,20 70,10 110,20 C150,6 232,16 226,48 C240,76 160,86 120,78 "
                            "C80,90 14,84 20,50 Z"), "#4FC0F0", (120, 46), (220, 72))
                  + flat(ellipse(80, 36, 22, 6), WHITE, outline=False))


def parked_car(colour):
    w, h, s = car(colour, GOLD, "plain")
    s += flat(circle(80, 124, 24), "#3A3450") + flat(circle(262, 124, 24), "#3A3450")
    return w, 150, s


def tyre():
    w, h = 110, 110
    return w, h, (flat(circle(55, 55, 50), "#3A3450") + flat(circle(55, 55, 24), ASPHALT)
                  + "".join(line([(55 + 38 * math.cos(a), 55 + 38 * math.sin(a)),
                                  (55 + 46 * math.cos(a), 55 + 46 * math.sin(a))], 5, "#8A84A0")
                            for a in [i * math.pi / 4 for i in range(8)]))


def burst(colour, inner, points=10):
    w, h = 200, 200
    return w, h, (flat(poly(star_points(100, 100, 94, 58, points)), colour)
                  + flat(poly(star_points(100, 100, 56, 34, points)), inner))


def bang():
    """A comic shout: a jagged bubble with three bold strokes and a dot, no letters."""
    w, h, s = burst("#FF5252", "#FFE066", 12)
    for x in (74, 100, 126):
        s += flat(rect(x - 8, 62, 16, 50, 8), INK, outline=False) + flat(circle(x, 130, 8), INK, outline=False)
    return w, h, s


def splash():
    w, h = 200, 140
    s = ""
    for i, (x, y, r) in enumerate(((40, 90, 20), (80, 50, 26), (124, 40, 22), (160, 84, 18), (100, 100, 30))):
        s += blob(circle(x, y, r), "#4FC0F0", (x, y), (2 * r, 2 * r), hi=i == 4)
    return w, h, s


def gauge_back():
    w, h = 420, 56
    return w, h, flat(rect(4, 4, w - 8, h - 8, 24), "#3A3450")


def gauge_fill(colour):
    w, h = 408, 44
    return w, h, flat(rect(4, 4, w - 8, h - 8, 18), colour) + flat(rect(20, 10, w - 60, 8, 4), light(colour),
                                                                     outline=False)


def portrait(c):
    w, h = 120, 120
    return w, h, (blob(circle(60, 60, 54), c["colour"], (60, 60), (108, 108))
                  + emblem(c["emblem"], 60, 60, 30, c["accent"], c["colour"]))


def alarm_light():
    w, h = 100, 110
    return w, h, (flat(rect(14, 80, 72, 24, 8), "#8A84A0") + blob(path("M22,82 L22,46 C22,20 78,20 78,46 L78,82 Z"),
                                                                   "#FF5252", (50, 54), (56, 60)))


def alarm_glow():
    w, h = 160, 160
    return w, h, flat(circle(80, 80, 74), "#FFB3B3", outline=False) + flat(circle(80, 80, 44), "#FFE0E0",
                                                                          outline=False)


def trash():
    w, h = 220, 160
    return w, h, (blob(path("M20,150 L34,60 L106,60 L120,150 Z"), "#81C995", (70, 104), (100, 90))
                  + flat(rect(24, 48, 92, 16, 6), shade("#81C995"))
                  + blob(ellipse(160, 124, 52, 34), "#3A3450", (160, 124), (104, 68))
                  + blob(circle(150, 78, 22), "#FFB870", (150, 78), (44, 44)))


def keys(times_values, key="angle"):
    return [{"time": t, key: v} for t, v in times_values]


def car_skeleton(name, prefix, first, attack, hero):
    bones = [{"name": "root"},
             {"name": "wheel_b", "parent": "root", "x": -0.9, "y": 0.45, "sprite": "Sprites/Road/wheel", "order": 0},
             {"name": "wheel_f", "parent": "root", "x": 0.92, "y": 0.45, "sprite": "Sprites/Road/wheel", "order": 0},
             {"name": "body", "parent": "root", "x": 0, "y": 0.95, "sprite": f"Sprites/Road/{name}", "order": 2},
             {"name": "driver", "parent": "body", "x": 0.1, "y": 0.62, "sprite": "Sprites/Gorva/head_open",
              "order": 1},
             {"name": "hood", "parent": "driver", "x": 0, "y": 0, "sprite": f"Sprites/Costumes/{hero}/hood",
              "order": 3}]
    spin = [{"bone": b, "rotate": keys([(0, 0), (0.5, -180), (1, -360)])} for b in ("wheel_b", "wheel_f")]
    bob = {"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 0.05},
                                         {"time": 0.5, "x": 0, "y": 0}]}
    driver_small = {"bone": "driver", "scale": [{"time": 0, "x": 0.55, "y": 0.55}]}
    empty = {"bone": "driver", "scale": [{"time": 0, "x": 0, "y": 0}]}
    anims = [
        {"name": f"{prefix}_idle", "duration": 1, "bones": spin + [bob, driver_small]},
        {"name": f"{prefix}_stop", "duration": 0.6, "bones": [
            {"bone": "body", "rotate": keys([(0, 0), (0.15, 6), (0.3, -3), (0.6, 0)])}, driver_small]},
        {"name": f"{prefix}_in_hole", "duration": 0.5, "bones": [
            {"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 0, "y": -0.3},
                                           {"time": 0.3, "x": 0, "y": -0.2}, {"time": 0.5, "x": 0, "y": 0}]},
            {"bone": "body", "rotate": keys([(0, 0), (0.1, -5), (0.25, 4), (0.5, 0)])}, driver_small]},
        {"name": first, "duration": 1, "bones": [
            {"bone": "driver", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0.6, "y": 1.2},
                                             {"time": 1, "x": 1, "y": 0.4}]},
            {"bone": "driver", "scale": [{"time": 0, "x": 0.55, "y": 0.55}, {"time": 0.6, "x": 0.8, "y": 0.8},
                                         {"time": 0.95, "x": 0.5, "y": 0.5}, {"time": 1, "x": 0, "y": 0}]}]},
        {"name": f"{prefix}_stop_empty", "duration": 1, "bones": [empty]},
        {"name": attack, "duration": 0.8, "bones": spin + [driver_small, {"bone": "root", "translate": [
            {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0.8, "y": 0}, {"time": 0.8, "x": 0, "y": 0}]}]},
    ]
    return {"skeleton": {"bones": bones, "animations": anims, "defaultAnimation": f"{prefix}_idle"}}


def runner_skeleton(hero):
    """The costumed figure's bones with the road's two moves: "run" and "attack_all"."""
    src = json.load(open(os.path.join(ROOT, "Skeletons", hero + ".skeleton.json")))["skeleton"]
    swing = lambda a, d: keys([(0, a), (d / 2, -a), (d, a)])
    run = [{"bone": "leg_l", "rotate": swing(30, 0.5)}, {"bone": "leg_r", "rotate": swing(-30, 0.5)},
           {"bone": "shoulder_l", "rotate": swing(-35, 0.5)}, {"bone": "shoulder_r", "rotate": swing(35, 0.5)},
           {"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.125, "x": 0, "y": 0.08},
                                          {"time": 0.25, "x": 0, "y": 0}, {"time": 0.375, "x": 0, "y": 0.08},
                                          {"time": 0.5, "x": 0, "y": 0}]}]
    attack = [{"bone": "shoulder_r", "rotate": keys([(0, 0), (0.2, 110), (0.4, 0), (0.8, 0)])},
              {"bone": "shoulder_l", "rotate": keys([(0, 0), (0.4, 0), (0.6, -110), (0.8, 0)])},
              {"bone": "body", "rotate": keys([(0, 0), (0.2, -6), (0.6, 6), (0.8, 0)])}]
    return {"skeleton": {"bones": src["bones"], "animations": [
        {"name": "run", "duration": 0.5, "bones": run}, {"name": "attack_all", "duration": 0.8, "bones": attack},
        {"name": "heroic_idle", "duration": 1.6, "bones": []}], "defaultAnimation": "heroic_idle"}}


def write_json(rel, data):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    sprite("road", *road())
    sprite("Batmobile", *car(COSTUMES["GorvaBetman"]["colour"], COSTUMES["GorvaBetman"]["accent"], "bat"))
    sprite("HulkMobile", *car(COSTUMES["GorvaHulk"]["colour"], COSTUMES["GorvaHulk"]["accent"], "hulk"))
    sprite("wheel", *wheel())
    sprite("arrow", *arrow())
    sprite("battery", *battery())
    sprite("meat", *meat())
    sprite("hole", *hole())
    sprite("puddle", *puddle())
    for i, colour in enumerate(("#F28B82", "#A7C7FA", "#FDD663", "#81C995")):
        sprite(f"car{i}", *parked_car(colour))
    sprite("tyre", *tyre())
    sprite("comic_explosion", *burst("#FF9F2E", "#FFE066"))
    sprite("explosion_text", *bang())
    sprite("water_splash", *splash())
    sprite("gauge_back", *gauge_back())
    for name, colour in (("fuel_middle", "#FF9F2E"), ("fuel_alarm", "#FF5252"), ("fuel_high", "#43C35A"),
                         ("time_fill", "#3C9CE6")):
        sprite(name, *gauge_fill(colour))
    for hero, c in COSTUMES.items():
        sprite("Portraits/" + hero, *portrait(c))
    sprite("alarm_light", *alarm_light())
    sprite("alarm_glow", *alarm_glow())
    sprite("trash", *trash())
    for name, c in CARS.items():
        write_json(f"Skeletons/Road/{name}.skeleton.json",
                   car_skeleton(name, c["prefix"], c["first"], c["attack"], c["hero"]))
        write_json(f"Skeletons/Road/{c['hero']}Runner.skeleton.json", runner_skeleton(c["hero"]))


if __name__ == "__main__":
    main()
