#!/usr/bin/env python3
"""Writes the road level: its templates under assets/Resources/Road (the pooled obstacles, pick-ups and
bursts, the fourteen road monsters over the monsters' skeletons, the alarm light's animator) and the scene
PlaygroundRoad. Run from anywhere: scripts/levels/make_road.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_city import rect, ref, ui, write  # noqa: E402

BOSSES = ["LavaMonster", "WaterMonster", "SpiderMonster", "TornadoMonster", "CloudMonster", "SlimeMonster",
          "FlowerMonster", "CleshMonster", "OsaMonster", "StoneMonster", "BrownMonster", "SlugMonster",
          "RobotMonster", "OrangeMonster"]
# The road figure's class by monster; the others use the family's base.
MONSTER_CLASS = {"LavaMonster": "LavaRoadController", "StoneMonster": "StoneRoadController",
                 "SlugMonster": "SlugRoadController", "CleshMonster": "CleshRoadController",
                 "RobotMonster": "RobotRoadController", "SpiderMonster": "SpiderRoadController",
                 "BrownMonster": "BrownRoadController", "OrangeMonster": "OrandeRoadController",
                 "OsaMonster": "OsaRoadController"}
HEROES = ["SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"]
# The lanes' heights in the level. The level and its camera stand LEVEL_Y up, so that the cars' lane sorting
# (by world height: -25 from -0.12 up, -15 below it) turns as the car's middle passes the third lane's: the car
# is drawn behind the lanes above it and before those below.
LANES = [0.6, -0.9, -2.4, -3.9]
LEVEL_Y = 2.3

# pool: (tag, class, sprite, scale, collider, own sorting order)
OBSTACLES = {
    "Arow": ("Arrow", "ArrowController", "arrow", 1, "poly", -50),
    "Fuel": ("Battary", "BattaryController", "battery", 0.8, "box", -3),
    "Meat": ("Battary", "BattaryController", "meat", 0.8, "box", -3),
    "Hole": ("Hole", "StaticObstacleController", "hole", 1, "poly", -50),
    "Water": ("Water", "WaterController", "puddle", 1, "poly", -50),
    "Wheel": ("Wheel", "BucklerController", "tyre", 0.8, "circle", 0),
    "Car": ("Buckler", "BucklerController", "car0", 0.8, "box", 0),
    "Car1": ("Buckler", "BucklerController", "car1", 0.8, "box", 0),
    "Car2": ("Buckler", "BucklerController", "car2", 0.8, "box", 0),
    "Car3": ("Buckler", "BucklerController", "car3", 0.8, "box", 0),
}
BURSTS = {"ComicExplosion": "comic_explosion", "ExplosionText": "explosion_text", "WaterSplash": "water_splash"}


def spr(sprite, layer="Default", order=0, colour=None):
    c = {"type": "SpriteRenderer", "sprite": "Sprites/Road/" + sprite, "sortingLayerName": layer,
         "sortingOrder": order}
    if colour:
        c["color"] = colour
    return c


def obstacle(name, tag, cls, sprite, scale, collider, order):
    if collider == "poly":
        col = {"type": "PolygonCollider2D", "isTrigger": True,
               "points": [[-0.8, -0.3], [0.8, -0.3], [0.8, 0.3], [-0.8, 0.3]]}
    elif collider == "circle":
        col = {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5}
    else:
        col = {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 0.8] if "car" in sprite else [0.7, 0.9]}
    return {"name": name, "tag": tag, "transform": {"scale": [scale, scale, 1]},
            "components": [col, {"type": cls}, {"type": "PoolObject"}, spr(sprite, order=order)]}


def burst(name, sprite):
    return {"name": name, "components": [
        {"type": "PoolObject"},
        {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.5, "burstCount": 1,
         "emissionRate": 0, "startLifetime": 0.5, "startSpeed": 0, "startSize": 1.6,
         "sprite": "Sprites/Road/" + sprite, "sortingLayerName": "Effects"}]}


def monster(name):
    cls = MONSTER_CLASS.get(name, "ABossRoadController")
    return {"name": name, "active": False, "transform": {"scale": [0.8, 0.8, 1]}, "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + name, "sortingOrder": -35},
        {"type": cls, "animator": ref(name, "SkeletonAnimation")}]}


def light_controller():
    glow = lambda a: [a[0], a[1], a[2], a[3]]
    return {"controller": {
        "clips": [{"name": "blink", "length": 0.6, "loop": True, "tracks": [
            {"path": "Glow", "property": "color", "keys": [
                {"time": 0, "value": glow([1, 0.3, 0.3, 0.9])}, {"time": 0.3, "value": glow([1, 0.3, 0.3, 0.1])},
                {"time": 0.6, "value": glow([1, 0.3, 0.3, 0.9])}]},
            {"path": "", "property": "localScale", "keys": [
                {"time": 0, "value": [-1, 3.5, 1]}, {"time": 0.3, "value": [-1.3, 3.8, 1]},
                {"time": 0.6, "value": [-1, 3.5, 1]}]}]}],
        "states": [{"name": "Blink", "clip": "blink"}], "defaultState": "Blink", "transitions": []}}


def image(sprite, **extra):
    c = {"type": "Image", "sprite": sprite}
    c.update(extra)
    return c


def canvas():
    L = "Level"
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    filled = dict(imageType="Filled", fillMethod="Horizontal")
    return ui("Canvas", full, [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], [
        ui("Burn", full, [{"type": "Image", "color": [0, 170, 255, 0], "raycastTarget": False}]),
        ui("PlayDisplay", full, [], [
            # The marker travels from local x -170 to 340, the two ends of the time gauge.
            ui("Time", rect([0.5, 1], [0.5, 0.5], [40, -52], [0, 0]), [], [
                ui("Gauge", rect([0.5, 0.5], [0.5, 0.5], [85, 0], [530, 56]), [image("Sprites/Road/gauge_back")], [
                    ui("Fill", rect([0.5, 0.5], [0.5, 0.5], [0, 0], [516, 44]),
                       [image("Sprites/Road/time_fill", fillAmount=0, **filled)])]),
                ui("Marker", rect([0.5, 0.5], [0.5, 0.5], [-170, -44], [72, 72]),
                   [image("Sprites/Road/Portraits/GorvaBetman")])]),
            ui("FuelGauge", rect([0, 1], [0, 1], [70, -24], [300, 56]), [image("Sprites/Road/gauge_back")], [
                ui("Fill", rect([0.5, 0.5], [0.5, 0.5], [0, 0], [288, 44]),
                   [image("Sprites/Road/fuel_high", fillAmount=1, **filled)]),
                ui("Kind", rect([0, 0.5], [0.5, 0.5], [0, 0], [64, 80]), [image("Sprites/Road/battery")])])]),
        ui("Continue", rect([1, 0], [1, 0], [-40, 40], [180, 180]), [
            image("Sprites/UI/button_next"),
            {"type": "Button", "onClick": {"calls": [
                {"target": ref(L + "/Controller", "RoadController"), "method": "GoToBoss"}]}}], active=False),
    ])


START_ORDER = -25  # the lane sorting's order at the cars' start, in the second lane


def vehicle(hero, car, cls, y):
    path = "Level/" + hero
    return {"name": hero, "active": False, "transform": {"position": [-5, y, 0]}, "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [2.8, 0.6], "offset": [0, 0.3]},
        {"type": cls, "skeletonAnimator": ref(path + "/Car", "SkeletonAnimation"),
         "skeletonAnimatorPlane": ref(path + "/Car", "SkeletonAnimation"),
         "skeletonAnimatorHero": ref(path + "/Hero", "SkeletonAnimation"),
         "plane": ref(path + "/Car", "SkeletonAnimation"), "hero": ref(path + "/Hero", "SkeletonAnimation")}],
        "children": [
            {"name": "Car", "components": [
                {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Road/" + car, "sortingOrder": START_ORDER}]},
            {"name": "Hero", "active": False, "transform": {"scale": [0.55, 0.55, 1]}, "components": [
                {"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/Road/{hero}Runner",
                 "sortingOrder": START_ORDER}]}]}


# Backdrop layers: name, sprite, factor, height, scale, order, tiles. The layers start left of the view and
# recycle a tile only once it is far left of the start point, so each holds enough tiles to reach past the
# right edge of a wide screen. The road layer carries the obstacles' parent: what stands on the road travels
# with it.
LAYERS = [("sky", "Sprites/City/sky", 0.05, 0, 1, 0, 6), ("city_far", "Sprites/City/city_far", 0.15, 3.55, 0.6, 1, 8),
          ("city_near", "Sprites/City/city_near", 0.4, 2.9, 0.6, 2, 8), ("road", "Sprites/Road/road", 1, -1.65, 1, 3, 6)]
FOLLOW_X = -8.5  # the point the layers start from, left of the view


def backdrop(c="Level/Backdrop", rows=LAYERS, speed=10, carrier="road"):
    """The layers of `rows` under the object at path `c`; the `carrier` layer holds the obstacles."""
    layers = []
    for name, sprite, factor, y, scale, order, count in rows:
        tiles = [{"name": f"{name}_{i}", "transform": {"scale": [scale, scale, 1]}, "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Backdrop", "sortingOrder": order}]}
            for i in range(count)]
        children = tiles + ([{"name": "Obstacles"}] if name == carrier else [])
        layers.append({"name": name, "components": [
            {"type": "ParalaxPlan", "secondPlanParalax": factor, "y_max_shift": 0, "Offset": [0, y],
             "BackgroundGroup": ref(f"{c}/{name}", "Transform"), "Sprites": [sprite],
             "BacksT": [ref(f"{c}/{name}/{name}_{i}", "Transform") for i in range(count)],
             "BacksSR": [ref(f"{c}/{name}/{name}_{i}", "SpriteRenderer") for i in range(count)]}],
            "children": children})
    return {"name": "Backdrop", "components": [
        {"type": "ParalaxBackground", "ActionCamT": ref(c + "/Follow", "Transform"), "Movespeed": speed,
         "Paralaxers": [ref(f"{c}/{name}", "ParalaxPlan") for name, *_ in rows]}],
        "children": [{"name": "Follow", "transform": {"position": [FOLLOW_X, 0, 0]}}] + layers}


def level():
    L = "Level"
    hide = [ref(L + "/Canvas/PlayDisplay")]
    return {"name": L, "transform": {"position": [0, LEVEL_Y, 0]}, "children": [
        {"name": "Controller", "components": [
            {"type": "RoadController",
             "fuelColours": ["Sprites/Road/fuel_middle", "Sprites/Road/fuel_alarm", "Sprites/Road/fuel_high"],
             "Bosses": [{"template": "Road/Monsters/" + b} for b in BOSSES],
             "Trash": ref(L + "/Trash"), "Light": ref(L + "/Light"),
             "lightSprites": [ref(L + "/Light/Glow", "SpriteRenderer")],
             "objectsToHide": hide,
             "Timer": ref(L + "/Canvas/PlayDisplay/Time/Gauge/Fill", "Image"),
             "Fuel": ref(L + "/Canvas/PlayDisplay/FuelGauge/Fill", "Image"),
             "box_poses": [[12, y + LEVEL_Y, 0] for y in LANES],
             "parent": ref(L + "/Backdrop/road/Obstacles", "Transform"),
             "panelBurn": ref(L + "/Canvas/Burn", "Image"),
             "Heroes": [ref(L + "/GorvaBetman"), ref(L + "/GorvaHulk")],
             "bossStartParent": ref(L + "/BossStart", "Transform"),
             "bossParent": ref(L + "/BossEnd", "Transform"),
             "heroesImage": ["Sprites/Road/Portraits/" + h for h in HEROES],
             "HeroImage": ref(L + "/Canvas/PlayDisplay/Time/Marker", "Image"),
             "fuelIndicator": ref(L + "/Canvas/PlayDisplay/FuelGauge/Kind", "Image"),
             "indicators": ["Sprites/Road/battery", "Sprites/Road/meat"],
             "continue_button": ref(L + "/Canvas/Continue")}]},
        {"name": "LevelController", "components": [
            {"type": "PlaygroundController", "ParalaxBack": ref(L + "/Backdrop", "ParalaxBackground"),
             "normalSpeedForRoad": 10}]},
        backdrop(),
        {"name": "RoadEdges", "components": [
            {"type": "EdgeCollider2D", "points": [[-30, 1.2], [30, 1.2]]},
            {"type": "EdgeCollider2D", "points": [[-30, -4.7], [30, -4.7]]}]},
        vehicle("GorvaBetman", "Batmobile", "BatmobileController", -0.9),
        vehicle("GorvaHulk", "HulkMobile", "HulkMobileController", -0.9),
        {"name": "BossStart", "transform": {"position": [-11, 0.8, 0]}},
        {"name": "BossEnd"},
        {"name": "Trash", "active": False, "transform": {"position": [8, 0.4, 0]},
         "components": [spr("trash", order=-36)]},
        {"name": "Light", "transform": {"position": [-8.2, 3.9, 0], "scale": [-1, 3.5, 1]}, "components": [
            {"type": "Animator", "controller": "Animators/RoadAlarm", "enabled": False}], "children": [
            {"name": "Glow", "transform": {"scale": [0.5, 0.5, 1]},
             "components": [spr("alarm_glow", "UI", 0, [1, 0.3, 0.3, 0])]}]},
        canvas(),
    ]}


def main():
    for name, row in OBSTACLES.items():
        write(f"Resources/Road/Obstacles/{name}.json", obstacle(name, *row))
    for name, sprite in BURSTS.items():
        write(f"Resources/Road/Obstacles/{name}.json", burst(name, sprite))
    for b in BOSSES:
        write(f"Resources/Road/Monsters/{b}.json", monster(b))
    write("Resources/Animators/RoadAlarm.controller.json", light_controller())
    pools = [{"name": n, "prefab": {"template": "Road/Obstacles/" + n}, "count": 3}
             for n in list(OBSTACLES) + list(BURSTS)]
    write("scenes/PlaygroundRoad.json", {"objects": [
        {"template": "GameState/C_Game_Controller"},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, LEVEL_Y, -10]}, "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 5,
             "backgroundColor": [0.36, 0.72, 0.95, 1]}]},
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": pools}]},
        level(),
        {"template": "UI/PausePanel"},
    ]})


if __name__ == "__main__":
    main()
