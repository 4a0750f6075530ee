#!/usr/bin/env python3
"""Writes the demonstration scene "CardsDemo", its clip "Animators/CardsDeal" and the card skeleton
"Skeletons/Card": five cards dealt from above and flipped (BossesChoseController, started by the clip), and a
strip of the fourteen monster badges moved by held arrows (NewScrollController). Run: scripts/scenes/cards_demo.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MONSTERS = ["LavaMonster", "WaterMonster", "SpiderMonster", "TornadoMonster", "CloudMonster", "SlimeMonster",
            "FlowerMonster", "CleshMonster", "OsaMonster", "StoneMonster", "BrownMonster", "SlugMonster",
            "RobotMonster", "OrangeMonster"]
DEALT = MONSTERS[:5]
STEP = 360


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def obj(name, x=0.0, y=0.0, components=None, children=None, scale=None):
    o = {"name": name, "transform": {"position": [x, y, 0]}}
    if scale is not None:
        o["transform"]["scale"] = [scale, scale, 1]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(anchor, pos, size):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def ui(name, r, components=None, children=None):
    o = {"name": name, "layer": 5, "rect": r}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def calls(target, component, method):
    return {"calls": [{"target": ref(target, component), "method": method}]}


def deal():
    cards, places, buttons = [], [], []
    for i, m in enumerate(DEALT):
        x = -6.0 + 3.0 * i
        play = obj("Play", 0, -1.6, [{"type": "SpriteRenderer", "sprite": "Sprites/UI/card_play",
                                      "sortingLayerName": "UI", "sortingOrder": 3}], scale=0)
        badge = obj("Badge", 0, 0.2, [{"type": "SpriteRenderer", "sprite": "Sprites/Badges/" + m,
                                       "sortingLayerName": "Figures", "sortingOrder": 2}], scale=0.7)
        cards.append(obj(f"Card{i}", 0, 0, [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Card",
                                             "animationName": "idle", "loop": True, "sortingOrder": 1}],
                         [badge, play]))
        places.append(obj(f"Place{i}", x, -0.5))
        buttons.append(ref(f"Deal/Holder/Card{i}/Play"))
    holder = obj("Holder", 0, 9, children=cards)
    controller = {"type": "BossesChoseController", "bossHolder": ref("Deal/Holder"),
                  "bosses": [ref(f"Deal/Holder/Card{i}") for i in range(len(DEALT))], "buttons": buttons,
                  "posses": [ref(f"Deal/Places/Place{i}", "Transform") for i in range(len(DEALT))]}
    return obj("Deal", 0, 0, [{"type": "Animator", "controller": "Animators/CardsDeal"}, controller],
               [holder, obj("Places", children=places)])


def strip():
    badges = [ui(m, rect((0, 0.5), (160 + STEP * i, 0), (200, 200)),
                 [{"type": "Image", "sprite": "Sprites/Badges/" + m}]) for i, m in enumerate(MONSTERS)]
    panel = ui("Panel", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                         "sizeDelta": [STEP * len(MONSTERS), 0]}, children=badges)
    path = "Strip/View"
    view = ui("View", {"anchorMin": [0.1, 0.68], "anchorMax": [0.9, 0.98], "sizeDelta": [0, 0]}, [
        {"type": "Image", "color": [1, 1, 1, 0.35]}, {"type": "Mask"},
        {"type": "ScrollRect", "content": ref(path + "/Panel", "RectTransform"), "horizontal": True,
         "vertical": False, "movementType": "Clamped", "inertia": False},
        {"type": "NewScrollController", "panel": ref(path + "/Panel", "RectTransform"),
         "scrollRect": ref(path, "ScrollRect"), "leftButton": ref("Strip/Left"), "rightButton": ref("Strip/Right")},
        {"type": "EventTrigger", "triggers": [
            {"eventID": "BeginDrag", "callback": calls(path, "NewScrollController", "OnStartScroll")}]}],
        [panel])

    def arrow(name, anchor, x, sprite, press, release):
        return ui(name, rect(anchor, (x, 200), (110, 110)), [
            {"type": "Image", "sprite": "Sprites/UI/" + sprite},
            {"type": "EventTrigger", "triggers": [
                {"eventID": "PointerDown", "callback": calls(path, "NewScrollController", press)},
                {"eventID": "PointerUp", "callback": calls(path, "NewScrollController", release)}]}])

    return {"name": "Strip", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                           {"type": "GraphicRaycaster"}],
            "children": [view, arrow("Left", (0, 0.5), 60, "arrow_left", "ToLeftScrollTap", "ToLeftScrollUp"),
                         arrow("Right", (1, 0.5), -60, "arrow_right", "ToRightScrollTap", "ToRightScrollUp")]}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                              "backgroundColor": [0.36, 0.72, 0.95, 1]}]}
    return {"objects": [camera, deal(), strip()]}


def clip():
    return {"controller": {"parameters": [], "clips": [
        {"name": "deal", "length": 1, "loop": False, "tracks": [],
         "events": [{"time": 0.5, "function": "SetBossesInPos"}]}],
        "states": [{"name": "Deal", "clip": "deal", "speed": 1}], "defaultState": "Deal", "transitions": []}}


def skeleton():
    turn = {"bone": "face", "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 0, "y": 1},
                                      {"time": 0.4, "x": 1, "y": 1}]}
    return {"skeleton": {"bones": [{"name": "root"},
                                   {"name": "face", "parent": "root", "x": 0, "y": 0,
                                    "sprite": "Sprites/UI/card_back", "order": 0}],
                         "animations": [{"name": "idle", "duration": 1, "bones": []},
                                        {"name": "turn", "duration": 0.4, "bones": [turn]}]}}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write(os.path.join(ROOT, "scenes", "CardsDemo.json"), scene())
    write(os.path.join(ROOT, "Resources", "Animators", "CardsDeal.controller.json"), clip())
    write(os.path.join(ROOT, "Resources", "Skeletons", "Card.skeleton.json"), skeleton())


if __name__ == "__main__":
    main()
