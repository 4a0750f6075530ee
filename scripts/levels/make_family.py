#!/usr/bin/env python3
"""Writes the family city levels: the pooled missile and burst templates (assets/Resources/City/Missiles and
Bursts) and the scenes Playground_Flower, Playground_Brown, PlayGround_Cloud, Playground_Orange,
Playground_Osa and Playground_Slug, each on the shared city templates of make_city.py with its generator,
its monster figure, its pools and a home control that leaves the level. Run from anywhere."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_city import ref, write

STREET = "CityLevel/Backdrop/street/Obstacles"  # placed obstacles scroll with the street
POOLS_3D = ["box3D", "barrel3D", "trash3D", "wood_barrel3D", "gray_box3D"]

# missile: controller, tag, collider radius, gravity scale, mass
MISSILES = {
    "Spike": ("Spike_controller", "Untagged", 0.3, 1, 1),
    "SpikeBall": ("Spike_controller", "SpikeBall", 0.5, 1, 1),
    "Perecotipole": ("Spike_controller", "Untagged", 0.75, 1, 2),
    "OrangeSpike": ("Orange_bomb_controller", "Untagged", 0.3, 1, 1),
    "OrangeBomb": ("Orange_bomb_controller", "Untagged", 0.5, 1, 1),
    "SlugSpike": ("Slug_bomb_controller", "Untagged", 0.3, 1, 1),
    "SlugBomb": ("Slug_bomb_controller", "Untagged", 0.5, 1, 1),
    "SpikeBrown": ("BrownBomb_controller", "Untagged", 0.3, 1, 1),
    "BombBrown": ("BrownBomb_controller", "Untagged", 0.5, 1, 1),
    "Strike": ("Strike_ball_controller", "Strike", 0.4, 0, 5),
    "StrikeBall": ("Strike_ball_controller", "StrikeBall", 0.5, 0.3, 20),
}
BURSTS = ["SlimeCloud", "BrownCloud", "CloudBrown", "OrangeCloud", "SlugCloud", "Hit_Electric",
          "Hit_Electric_Ground", "SparksExplosionBigger"]

# scene: monster, figure class, the figure's object name, generator, generator fields, pools
LEVELS = {
    "Playground_Flower": ("FlowerMonster", "Flower_monster_controller", "flower_monster_sity",
                          "Playground_sity_flower",
                          {"spikePosSky": (-2, 7.5), "spikePosMonster": (3.6, -1.6), "polePosStart": (13, -3.4),
                           "polePosEnd": (-15, -3.4)},
                          ["Spike", "SpikeBall", "Perecotipole", "SlimeCloud", "BrownCloud"]),
    "Playground_Brown": ("BrownMonster", "Brown_monster_controller", "slime_monster", "Playground_sity_brown",
                         {"bombPosSky": (-2, 7.5), "bombPosMonster": (3.6, -1.6)},
                         ["SpikeBrown", "BombBrown", "CloudBrown"]),
    # The first lightning point and the strike balls' stop lie over the hero's place.
    "PlayGround_Cloud": ("CloudMonster", "CloudMonster_controller", "cloud_monster", "Playground_sity_cloud",
                         {"strikePoses": [(-7.8, 7.5), (-4, 7.5), (-1, 7.5), (13, 3)], "strikeBallStopPos": (-9, -3.2)},
                         ["Strike", "StrikeBall", "Hit_Electric", "Hit_Electric_Ground"]),
    "Playground_Orange": ("OrangeMonster", "Orange_monster_controller", "tornado_monster",
                          "Playground_sity_orange", {"spikePosSky": (-2, 7.5), "spikePosMonster": (3.6, -1.6)},
                          ["OrangeSpike", "OrangeBomb", "OrangeCloud"]),
    "Playground_Osa": ("OsaMonster", "Osa_monster_controller", "WaterMonster", "Playground_sity_osa",
                       {"smallOsaPoses": [(10, -2.6), (12, -3.2), (11, -2.9)]}, ["LittleOsa", "SlimeCloud"]),
    "Playground_Slug": ("SlugMonster", "Slug_monster_controller", "slime_monster", "Playground_sity_slug",
                        {"spikePosSky": (-2, 7.5), "spikePosMonster": (3.6, -1.6)},
                        ["SlugSpike", "SlugBomb", "SlugCloud"]),
}


def sprite(path, order=5, layer="Figures"):
    return {"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}


def missile(name):
    controller, tag, radius, gravity, mass = MISSILES[name]
    components = [{"type": "PoolObject"}, {"type": controller},
                  {"type": "Rigidbody2D", "gravityScale": gravity, "mass": mass},
                  {"type": "CircleCollider2D", "radius": radius}, sprite("Sprites/Missiles/" + name)]
    if name == "StrikeBall":
        components[1].update({"maxVal": 1.1, "minVal": 0.9})
    if name == "Perecotipole":
        components.append({"type": "AudioSource", "clip": "Sounds/NonLanguage/shyx 2", "loop": True,
                           "playOnAwake": False})
    return {"name": name, "tag": tag, "components": components}


def little_osa():
    points = [(-0.6, 0.3), (0.6, 0.5), (0, -0.4)]
    return {"name": "LittleOsa", "tag": "LittleOsa", "components": [
        {"type": "PoolObject"},
        {"type": "LittleOsa_controller", "body": ref("LittleOsa/Body"),
         "poses": [ref(f"LittleOsa/P{i}", "Transform") for i in range(len(points))]},
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1},
        {"type": "CircleCollider2D", "radius": 0.9}],
        "children": [{"name": "Body", "components": [sprite("Sprites/Missiles/LittleOsa")]}]
        + [{"name": f"P{i}", "transform": {"position": [x, y, 0]}} for i, (x, y) in enumerate(points)]}


def burst(name):
    return {"name": name, "components": [{"type": "PoolObject"}, sprite("Sprites/Bursts/" + name, 6, "Effects")]}


def point(name, xy):
    return {"name": name, "transform": {"position": [xy[0], xy[1], 0]}}


def generator(cls, fields):
    points, values = [], {}
    for field, v in fields.items():
        if isinstance(v, list):
            names = [f"{field}_{i}" for i in range(len(v))]
            points += [point(n, xy) for n, xy in zip(names, v)]
            values[field] = [ref("Generator/" + n, "Transform") for n in names]
        else:
            points.append(point(field, v))
            values[field] = ref("Generator/" + field, "Transform")
    points.append(point("box_3D_pos", (13, -3.4)))
    values["box_3D_pos"] = ref("Generator/box_3D_pos", "Transform")
    values["parent"] = ref(STREET, "Transform")
    return {"name": "Generator", "components": [dict({"type": cls}, **values)], "children": points}


def figure(monster, cls, name):
    return {"name": name, "layer": 18, "transform": {"position": [5.6, -4.3, 0], "scale": [1.2, 1.2, 1]},
            "components": [
                {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + monster, "loop": True,
                 "sortingOrder": 4},
                {"type": cls, "animator": ref(name, "SkeletonAnimation")},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [2.6, 3.4], "offset": [0, 1.8]}]}


def pools(names):
    parts = [{"name": n, "prefab": {"template": "City/Obstacles/" + n}, "count": 2} for n in POOLS_3D]
    for n in names + ["SparksExplosionBigger"]:
        folder = "Bursts" if n in BURSTS else "Missiles"
        parts.append({"name": n, "prefab": {"template": f"City/{folder}/{n}"}, "count": 2})
    return {"name": "Pools", "components": [{"type": "PoolSetup", "pools": parts}]}


def home_control():
    button = {"name": "HomeButton", "layer": 5,
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -20],
                       "sizeDelta": [120, 120]},
              "components": [{"type": "Image", "sprite": "Sprites/UI/button_home"},
                             {"type": "Button", "onClick": {"calls": [
                                 {"target": ref("Generator", None), "method": "ExitLevel"}]}},
                             {"type": "GoToSceneButtonExtended", "target": "Intro"}]}
    return {"name": "HomeCanvas", "layer": 5,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 11},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                           {"type": "GraphicRaycaster"}],
            "children": [button]}


def scene(name):
    monster, cls, hit_name, gen, fields, names = LEVELS[name]
    home = home_control()
    home["children"][0]["components"][1]["onClick"]["calls"][0]["target"] = ref("Generator", gen)
    objects = [{"template": "GameState/C_Game_Controller"}, {"template": "City/CityCamera"},
               {"template": "City/CityData"}, pools(names), {"template": "City/CityStreet"},
               {"template": "City/CityLevel"}, generator(gen, fields), figure(monster, cls, hit_name), home]
    if name == "Playground_Osa":
        objects.append({"name": "Player", "tag": "Player", "transform": {"position": [-9, -3, 0]}})
    return {"objects": objects}


def main():
    for name in MISSILES:
        write(f"Resources/City/Missiles/{name}.json", missile(name))
    write("Resources/City/Missiles/LittleOsa.json", little_osa())
    for name in BURSTS:
        write(f"Resources/City/Bursts/{name}.json", burst(name))
    for name in LEVELS:
        write(f"scenes/{name}.json", scene(name))


if __name__ == "__main__":
    main()
