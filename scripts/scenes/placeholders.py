#!/usr/bin/env python3
"""Writes a placeholder for every scene of the build list that has no scene file yet, or whose file is still a
placeholder: the game state first, the main camera, the tiling city backdrop, in a city level or fight its
monster's badge (a fight also the fights' frame), a home button in the lower-left corner (to DressOff in a fight, else to Intro) and, in a
travel or city level, a next button in the lower-right corner (to the monster's city level from a travel
level, to its fight from a city level), so a whole pass of play walks through the placeholders.
Real scenes (files without the placeholder mark) are never touched. Run: scripts/scenes/placeholders.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MARK = "placeholder scene: camera, city backdrop and the monster's badge"

# The monster of each city level and fight.
MONSTER = {
    "PlayGround_Meteor": "LavaMonster", "PlayGround_Water": "WaterMonster", "PlayGround_Spiders": "SpiderMonster",
    "PlayGround_Tornado": "TornadoMonster", "PlayGround_Cloud": "CloudMonster", "Playground_Slime": "SlimeMonster",
    "Playground_Flower": "FlowerMonster", "Fight_Meteor": "LavaMonster", "Fight_Tornado": "TornadoMonster",
    "Fight_Water": "WaterMonster", "Fight_Spider": "SpiderMonster", "Fight_Cloud": "CloudMonster",
    "Fight_Slime": "SlimeMonster", "Fight_Flower": "FlowerMonster", "TrainFight": "FlowerMonster",
    "Fight_Osa": "OsaMonster", "Fight_Clesh": "CleshMonster", "Playground_Osa": "OsaMonster",
    "Playground_Clesh": "CleshMonster", "Playground_Brown": "BrownMonster", "Playground_Slug": "SlugMonster",
    "PlayGround_Stone": "StoneMonster", "Fight_Brown": "BrownMonster", "Fight_Slug": "SlugMonster",
    "Fight_Stone": "StoneMonster", "PlayGround_Robot": "RobotMonster", "Fight_Robot": "RobotMonster",
    "Playground_Orange": "OrangeMonster", "Fight_Orange": "OrangeMonster",
}

# The game state, first in every game scene, so a scene also runs alone.
GAME_STATE = {"template": "GameState/C_Game_Controller"}

# Scenes that are not part of the game: no game state, no home button.
DEMOS = {"InitScene", "FingerDemo", "ToolkitDemo", "CardsDemo"}

# Travel levels lead on to the current monster's city level.
TRAVEL = {"PlaygroundRoad", "PlaygroundSky", "PlayGroundSpace"}

# Backdrop layers: sprite, centre height, order. Each is laid twice side by side (10.24 units a tile).
LAYERS = [("sky", 0.0, 0), ("city_far", 0.0, 1), ("city_near", -0.9, 2), ("street", -4.0, 3)]


def sprite_object(name, sprite, x, y, layer, order):
    return {"name": name, "transform": {"position": [x, y, 0]},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": layer,
                            "sortingOrder": order}]}


def corner_canvas(name, button):
    """A canvas over the scene holding one corner button."""
    return {"name": name, "layer": 5,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                           {"type": "GraphicRaycaster"}],
            "children": [button]}


def home_button(name):
    """A canvas over the scene with the home button filling the lower-left 160 x 160 reference pixels."""
    target = "DressOff" if "Fight" in name else "Intro"
    button = {"name": "HomeButton", "layer": 5,
              "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0],
                       "sizeDelta": [160, 160]},
              "components": [{"type": "Image", "sprite": "Sprites/UI/button_home"},
                             {"type": "GoToSceneButtonExtended", "target": target}]}
    return corner_canvas("HomeCanvas", button)


def next_button(name):
    """The lower-right next button: the result panel's routing by the current monster."""
    method = "GoToNextSceneSpace" if name in TRAVEL else "GoToNextScene"
    path = "NextCanvas/NextButton"
    button = {"name": "NextButton", "layer": 5,
              "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [0, 0],
                       "sizeDelta": [160, 160]},
              "components": [{"type": "Image", "sprite": "Sprites/UI/button_next"},
                             {"type": "ResultPanelController"},
                             {"type": "Button", "onClick": {"calls": [
                                 {"target": {"ref": path, "component": "ResultPanelController"},
                                  "method": method}]}}]}
    return corner_canvas("NextCanvas", button)


def scene(name):
    camera = {"//": MARK, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                              "backgroundColor": [0.36, 0.72, 0.95, 1]}]}
    tiles = []
    for sprite, y, order in LAYERS:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(sprite_object(f"{sprite}_{i}", "Sprites/City/" + sprite, x, y, "Backdrop", order))
    objects = [camera, {"name": "Backdrop", "children": tiles}]
    if name in MONSTER and name.startswith("Fight_"):
        # A fight scene holds the fights' frame (its own two cameras) in place of the camera.
        objects = [{"template": "Fights/FightFrame"}, {"//": MARK, "name": "Backdrop", "children": tiles}]
    if name in MONSTER:
        objects.append(sprite_object("Badge", "Sprites/Badges/" + MONSTER[name], 0, 0.6, "Figures", 0))
    if name not in DEMOS:
        objects.insert(0, GAME_STATE)
        objects.append(home_button(name))
    if name in TRAVEL or (name in MONSTER and "Fight" not in name):
        objects.append(next_button(name))
    return {"objects": objects}


def main():
    with open(os.path.join(ROOT, "project.json")) as f:
        names = json.load(f)["scenes"]
    for name in names:
        p = os.path.join(ROOT, "scenes", name + ".json")
        if os.path.exists(p):
            with open(p) as f:
                if MARK not in f.read():
                    continue
        with open(p, "w") as out:
            json.dump(scene(name), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
