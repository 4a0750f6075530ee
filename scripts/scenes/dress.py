#!/usr/bin/env python3
"""Writes the dress-up and dress-off scenes (assets/scenes/DressUp.json, DressOff.json) and their animator
controllers (assets/Resources/Animators/). Gorva is put together from her parts with every costume's worn
parts on top, each shown or hidden by its listener. Run from anywhere: scripts/scenes/dress.py"""
import json
import os

import controls

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
HEROES = ["SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"]
# Piece word of each hero in the dress-up scene, and the costume's silhouette piece: (on the head?, x, y).
WORD = {"SuperGorva": "super", "GorvaBetman": "bat", "SpiderGorva": "spider", "IronGorva": "iron",
        "GorvaHulk": "hulk"}
PIECE = {"SuperGorva": (False, 0, 0.78, -1), "GorvaBetman": (True, 0, 2.61, 10),
         "SpiderGorva": (True, 0, 2.75, 10), "IronGorva": (False, 0, 1.30, 8), "GorvaHulk": (True, 0, 2.61, 10)}
# Listener class names: costume and mask, dress-up and dress-off.
UP = {"SuperGorva": ("SuperCostume", "SuperMask"), "GorvaBetman": ("BatCostume", "BatMask"),
      "SpiderGorva": ("SpiderCostume", "SpiderMask"), "IronGorva": ("IronCostume", "IronMask"),
      "GorvaHulk": ("HulkCostume", "HulkMask")}
OFF = {h: (c + "Off", m + "Off") for h, (c, m) in UP.items()}

SCALE = 1.25           # Gorva's figure
GROUND = -3.6          # where her feet stand
CENTRE_X = -1.0        # where she is dressed
BODY_Y = GROUND + SCALE * 0.98
HEAD_Y = GROUND + SCALE * 1.83
COSTUME_AT = [5.0, -2.2]   # the loose costume (dress-up) and its place (dress-off)
MASK_AT = [5.0, 1.6]
HAND_BELOW = 0.85          # the hand's fingertip lies this far above its centre
CAMERA_BG = [0.36, 0.72, 0.95, 1]


def sprite(spr, order, enabled=True, layer="Figures", color=None):
    c = {"type": "SpriteRenderer", "sprite": spr, "sortingLayerName": layer, "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    if color:
        c["color"] = color
    return c


def obj(name, x, y, components=(), children=(), **extra):
    o = {"name": name, "transform": {"position": [round(x, 4), round(y, 4), 0]}}
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def camera():
    return obj("Main Camera", 0, 0, [
        {"type": "Camera", "orthographic": True, "orthographicSize": 5, "backgroundColor": CAMERA_BG},
        {"type": "Physics2DRaycaster"}, {"type": "C_CamTransformTo3x4"}], tag="MainCamera") | {"transform": {"position": [0, 0, -10]}}


def backdrop():
    tiles = []
    for spr, y, order in [("sky", 0.0, 0), ("city_far", 0.0, 1), ("city_near", -0.9, 2), ("street", -4.0, 3)]:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(obj(f"{spr}_{i}", x, y, [sprite("Sprites/City/" + spr, order, layer="Backdrop")]))
    return obj("Backdrop", 0, 0, children=tiles)


def figure(listeners):
    """Gorva's parts under "Figure" (animated), every costume's worn parts with their listener components.

    `listeners` names the classes: costume(hero), mask(hero), hide_body, hide_head, hide_dress."""
    kids = [obj("tail", 0.48, 0.8, [sprite("Sprites/Gorva/tail", 0)])]
    for side, x in (("l", -0.24), ("r", 0.24)):
        extra = [listeners["hide_dress"]] if listeners["hide_dress"] else []
        kids.append(obj(f"leg_{side}", x, 0.36, [sprite("Sprites/Gorva/leg", 1)] + extra))
        kids.append(obj(f"legOver_{side}", x, 0.36, [sprite("Sprites/Gorva/leg", 3)]))
    kids.append(obj("body", 0, 0.98, [sprite("Sprites/Gorva/body", 4)]))
    for side, x in (("l", -0.52), ("r", 0.52)):
        kids.append(obj(f"arm_{side}", x, 0.9, [sprite("Sprites/Gorva/arm", 6), listeners["hide_body"]]))
    kids.append(obj("head", 0, 1.83, [sprite("Sprites/Gorva/head_shut", 9), listeners["hide_head"]]))
    kids.append(obj("head_open", 0, 1.83, [sprite("Sprites/Gorva/head_open", 9, enabled=False),
                                           {"type": listeners["mask"]("SpiderGorva")},
                                           {"type": listeners["mask"]("GorvaHulk")}]))
    for hero in HEROES:
        c, m = {"type": listeners["costume"](hero)}, {"type": listeners["mask"](hero)}
        base = "Sprites/Costumes/" + hero + "/"
        parts = [obj("suit", 0, 0.98, [sprite(base + "suit", 5, False), c])]
        for side, x in (("l", -0.24), ("r", 0.24)):
            parts.append(obj(f"boot_{side}", x, 0.36, [sprite(base + "boot", 2, False), c]))
        for side, x in (("l", -0.52), ("r", 0.52)):
            parts.append(obj(f"glove_{side}", x, 0.9, [sprite(base + "glove", 7, False), c]))
        parts.append(obj("hood", 0, 1.83, [sprite(base + "hood", 11, False), m]))
        on_head, px, py, order = PIECE[hero]
        parts.append(obj("piece", px, py, [sprite(base + "piece", order, False), m if on_head else c]))
        kids.append(obj(hero, 0, 0, children=parts))
    return obj("Figure", 0, 0, children=kids)


def costume_sprites(hero, with_piece):
    """Paths of a hero's worn costume sprites on Gorva (not the mask)."""
    p = f"Gorva/Figure/{hero}/"
    out = [p + "suit", p + "boot_l", p + "boot_r", p + "glove_l", p + "glove_r"]
    if with_piece and not PIECE[hero][0]:
        out.append(p + "piece")
    return [ref(x, "SpriteRenderer") for x in out]


def hand(name, at, controller):
    return obj(name, at[0], at[1] - HAND_BELOW, [{"type": "Animator", "controller": controller}],
               [obj("Sprite", 0, 0, [sprite("Sprites/UI/hint_hand", 0, layer="Effects")])], active=False)


def piece(name, spr, at, size, handlers):
    return obj(name, at[0], at[1], [sprite(spr, 20), {"type": "BoxCollider2D", "size": size}] +
               [{"type": t} for t in handlers])


def dress_up():
    listeners = {"costume": lambda h: UP[h][0], "mask": lambda h: UP[h][1],
                 "hide_body": {"type": "HideBody"}, "hide_head": {"type": "HideHead"}, "hide_dress": None}
    wardrobes = []
    for hero in HEROES:
        w = WORD[hero]
        base = "Sprites/Costumes/" + hero + "/"
        wardrobes.append(obj(hero, 0, 0, children=[
            piece(w, base + "costume", COSTUME_AT, [2.0, 1.7], ["DragablePers", "TapablePers"]),
            piece("Mask" + w, base + "mask", MASK_AT, [1.8, 1.6], ["DragablePers", "TapablePers"])],
            active=False))
    gorva = obj("Gorva", -11, GROUND, [
        {"type": "Animator", "controller": "Animators/GorvaDressUp"},
        {"type": "C_RacconDressControl", "posDestination": ref("Destination", "Transform"),
         "legs": [ref("Gorva/Figure/legOver_l", "SpriteRenderer"), ref("Gorva/Figure/legOver_r", "SpriteRenderer")],
         "legs2": [ref("Gorva/Figure/leg_l"), ref("Gorva/Figure/leg_r")]}],
        [figure(listeners)])
    gorva["transform"]["scale"] = [SCALE, SCALE, 1]
    slot_mark = lambda order: sprite("Sprites/Dress/slot", order, color=[1, 1, 1, 0.85])
    objects = [
        {"template": "GameState/C_Game_Controller"},
        camera(),
        backdrop(),
        obj("Destination", CENTRE_X, GROUND),
        obj("Tube", 2.6, GROUND - 0.2, [sprite("Sprites/Dress/tube", 30)]),
        gorva,
        obj("BodySlot", CENTRE_X, BODY_Y, [slot_mark(12), {"type": "BoxCollider2D", "size": [1.6, 1.2]},
                                          {"type": "DropPesonResiver", "player": ref("Gorva")}], tag="Body"),
        obj("HeadSlot", CENTRE_X, HEAD_Y, [slot_mark(12), {"type": "BoxCollider2D", "size": [2.0, 1.3],
                                                          "offset": [0, 0.2]},
                                          {"type": "DropPesonResiver", "player": ref("Gorva")}], tag="Head"),
        obj("Wardrobes", 0, 0, children=wardrobes),
        obj("HandPoints", 0, 0, children=[obj("Costume", COSTUME_AT[0], COSTUME_AT[1] - HAND_BELOW),
                                          obj("Mask", MASK_AT[0], MASK_AT[1] - HAND_BELOW)]),
        hand("Hand", COSTUME_AT, "Animators/HintHand"),
        obj("LevelController", 0, 0, [{
            "type": "C_LevelController",
            "pointToHandInMask": ref("HandPoints/Mask", "Transform"),
            "pointToHandInCostume": ref("HandPoints/Costume", "Transform"),
            "hand": ref("Hand"),
            "Wardrobes": [ref("Wardrobes/" + h) for h in HEROES],
            "mainTube": ref("Tube")}]),
        controls.back_canvas("Intro"),
    ]
    return {"objects": objects}


def dress_off():
    listeners = {"costume": lambda h: OFF[h][0], "mask": lambda h: OFF[h][1],
                 "hide_body": {"type": "HideBodyOff"}, "hide_head": {"type": "HideHeadOff"},
                 "hide_dress": {"type": "HideDressOff"}}
    wardrobes = []
    for hero in HEROES:
        base = "Sprites/Costumes/" + hero + "/"
        mark = lambda at: obj("Mark", at[0], at[1], [sprite("Sprites/Dress/slot", 12, color=[1, 1, 1, 0.85])])
        wardrobes.append(obj(hero, 0, 0, children=[
            mark(COSTUME_AT), mark(MASK_AT),
            obj("BodyPlace", COSTUME_AT[0], COSTUME_AT[1], [
                sprite(base + "costume", 20, False), {"type": "BoxCollider2D", "size": [2.2, 1.9]},
                {"type": "DropPesonResiverOff"}], tag="Body"),
            obj("HeadPlace", MASK_AT[0], MASK_AT[1], [
                sprite(base + "mask", 20, False), {"type": "BoxCollider2D", "size": [2.0, 1.8]},
                {"type": "DropPesonResiverOff"}], tag="Head")], active=False))
    catalog = []
    for hero in HEROES:
        catalog.append(obj(hero, 0, 0, [sprite(f"Sprites/Costumes/{hero}/costume", 0, False)]))
        catalog.append(obj(hero + "Mask", 0, 0, [sprite(f"Sprites/Costumes/{hero}/mask", 0, False)]))
    gorva = obj("Gorva", CENTRE_X, GROUND, [
        {"type": "Animator", "controller": "Animators/GorvaDressOff"},
        {"type": "C_RacconDressControlOff", "posDestination": ref("Destination", "Transform"),
         "legs": [ref("Gorva/Figure/legOver_l", "SpriteRenderer"), ref("Gorva/Figure/legOver_r", "SpriteRenderer")],
         "legs2": [ref("Gorva/Figure/leg_l"), ref("Gorva/Figure/leg_r")]},
        {"type": "DressGorva", "ironElements": costume_sprites("IronGorva", True),
         "hulkElements": costume_sprites("GorvaHulk", True), "spiderElements": costume_sprites("SpiderGorva", True),
         "batElements": costume_sprites("GorvaBetman", True), "superElements": costume_sprites("SuperGorva", True)}],
        [figure(listeners)])
    gorva["transform"]["scale"] = [SCALE, SCALE, 1]
    off_piece = lambda name, at, size: piece(name, "Sprites/Costumes/SuperGorva/" + ("mask" if name == "mask"
                                                                                     else "costume"),
                                             at, size, ["DragablePersOff", "TapablePersOff"])
    body_piece = off_piece("body", [CENTRE_X, BODY_Y], [1.6, 1.2])
    mask_piece = off_piece("mask", [CENTRE_X, HEAD_Y + 0.2], [2.0, 1.3])
    for p in (body_piece, mask_piece):
        p["components"][0]["enabled"] = False
    objects = [
        {"template": "GameState/C_Game_Controller"},
        camera(),
        backdrop(),
        obj("Destination", -11, GROUND),
        gorva,
        body_piece,
        mask_piece,
        obj("Wardrobes", 0, 0, children=wardrobes),
        obj("Catalog", 0, 0, children=catalog, active=False),
        obj("HandPoints", 0, 0, children=[obj("Body", CENTRE_X, BODY_Y - HAND_BELOW),
                                          obj("Mask", CENTRE_X, HEAD_Y - HAND_BELOW)]),
        hand("Hand", [CENTRE_X, BODY_Y], "Animators/HintHand"),
        obj("LevelController", 0, 0, [{
            "type": "C_LevelControllerOff",
            "pointToHandInMask": ref("HandPoints/Mask", "Transform"),
            "pointToHandInBody": ref("HandPoints/Body", "Transform"),
            "hand": ref("Hand"),
            "gorva": ref("Gorva"),
            "masks": [ref(f"Catalog/{h}Mask", "SpriteRenderer") for h in HEROES],
            "bodies": [ref(f"Catalog/{h}", "SpriteRenderer") for h in HEROES],
            "mask": ref("mask"),
            "body": ref("body"),
            "Wardrobes": [ref("Wardrobes/" + h) for h in HEROES]}]),
    ]
    return {"objects": objects}


def key(t, v):
    return {"time": t, "value": v}


def clip(name, length, loop, keys, events=()):
    c = {"name": name, "length": length, "loop": loop,
         "tracks": [{"path": "Figure", "property": "localPosition", "keys": keys}]}
    if events:
        c["events"] = list(events)
    return c


def controller(clips, states, default, triggers):
    return {"controller": {
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers],
        "clips": clips,
        "states": [{"name": s, "clip": c} for s, c in states],
        "defaultState": default,
        "transitions": [{"from": "AnyState", "to": s, "conditions": [{"parameter": s, "mode": "If"}],
                         "hasExitTime": False} for s in triggers if s in dict(states)]}}


def animators():
    idle = clip("idle", 1.2, True, [key(0, [0, 0, 0]), key(0.6, [0, 0.03, 0]), key(1.2, [0, 0, 0])])
    run = clip("run", 0.3, True, [key(0, [0, 0, 0]), key(0.15, [0, 0.14, 0]), key(0.3, [0, 0, 0])])
    # The jump arcs over to the tube and sinks into it; its end calls SlideEnd.
    jump = clip("jump", 1.0, False, [key(0, [0, 0, 0]), key(0.45, [1.4, 1.6, 0]), key(0.8, [2.9, 0.3, 0]),
                                     key(1.0, [2.9, -1.3, 0])],
                [{"time": 0.98, "function": "SlideEnd"}])
    up = controller([idle, run, jump], [("Idle", "idle"), ("Run", "run"), ("Jump", "jump")], "Idle",
                    ["Run", "Idle", "Jump"])
    joy = clip("joy", 0.5, True, [key(0, [0, 0, 0]), key(0.25, [0, 0.4, 0]), key(0.5, [0, 0, 0])])
    walk = clip("walk", 0.4, True, [key(0, [0, 0, 0]), key(0.2, [0, 0.1, 0]), key(0.4, [0, 0, 0])])
    off = controller([idle, joy, walk], [("Idle", "idle"), ("Joy", "joy"), ("Walk", "walk")], "Idle",
                     ["Joy", "Walk", "Idle"])
    point = {"name": "point", "length": 0.8, "loop": True,
             "tracks": [{"path": "Sprite", "property": "localPosition",
                         "keys": [key(0, [0, 0, 0]), key(0.4, [0, -0.25, 0]), key(0.8, [0, 0, 0])]}]}
    hand_c = controller([point], [("Point", "point"), ("DressOff", "point")], "Point", ["DressOff"])
    return {"GorvaDressUp": up, "GorvaDressOff": off, "HintHand": hand_c}


def main():
    for name, data in (("DressUp", dress_up()), ("DressOff", dress_off())):
        with open(os.path.join(ROOT, "scenes", name + ".json"), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
    folder = os.path.join(ROOT, "Resources", "Animators")
    os.makedirs(folder, exist_ok=True)
    for name, data in animators().items():
        with open(os.path.join(folder, name + ".controller.json"), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
