#!/usr/bin/env python3
"""Writes the hub scene assets/scenes/Intro.json and the animator controllers of its figures: the city
backdrop, the five costumes with 3D box colliders, the hidden costumed figures, the star row with one flying
star per hero, the all-heroes choice with its light, Gorvo, the threat pictures, the glow, the panel of
fourteen monster cards and the rewarded-ad controller. Run: scripts/scenes/intro.py"""
import json
import os

import controls

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
HEROES = ["SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"]
POWERS = ["super", "bat", "spider", "iron", "hulk"]
MONSTERS = ["LavaMonster", "WaterMonster", "SpiderMonster", "TornadoMonster", "CloudMonster", "SlimeMonster",
            "FlowerMonster", "CleshMonster", "OsaMonster", "StoneMonster", "BrownMonster", "SlugMonster",
            "RobotMonster", "OrangeMonster"]
THREATS = [("MeteorMess", "LavaMonster"), ("WaterMess", "WaterMonster"), ("SpiderMess", "SpiderMonster"),
           ("TornadoMess", "TornadoMonster"), ("CloudMess", "CloudMonster"), ("SlimeMess", "SlimeMonster"),
           ("FlowerMess", "FlowerMonster")]
REWARDED = {3, 6, 9, 12}
COSTUME_X = [-6.0, -3.0, 0.0, 3.0, 6.0]
COSTUME_Y = -2.6
CHOICE = (0.0, 2.0)
SLOT_Y = 1.9
CARD_STEP = 410  # 13 steps span the panel's drag bounds 0 .. -5330
LAYERS = [("sky", 0.0, 0), ("city_far", 0.0, 1), ("city_near", -0.9, 2), ("street", -4.0, 3)]


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def sprite(path, layer="Figures", order=0, enabled=True, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    if color:
        c["color"] = color
    return c


def obj(name, x=0.0, y=0.0, components=None, children=None, active=True, scale=None):
    o = {"name": name, "transform": {"position": [x, y, 0]}}
    if scale is not None:
        o["transform"]["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, r, components=None, children=None, active=True):
    o = {"name": name, "layer": 5, "rect": r}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def click(target, component, method):
    return {"type": "Button", "onClick": {"calls": [{"target": ref(target, component), "method": method}]}}


def backdrop():
    tiles = []
    for name, y, order in LAYERS:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(obj(f"{name}_{i}", x, y, [sprite("Sprites/City/" + name, "Backdrop", order)]))
    return obj("Backdrop", components=[{"type": "Animator", "controller": "Animators/HubBackground"}],
               children=tiles)


def costumes():
    kids = []
    for i, hero in enumerate(HEROES):
        kids.append(obj(hero, COSTUME_X[i], COSTUME_Y, [
            sprite(f"Sprites/Costumes/{hero}/costume", order=2),
            {"type": "BoxCollider", "size": [2.2, 2.0, 1], "enabled": False},
            {"type": "CostumeScr", "HeroType": POWERS[i]}]))
    return obj("Costumes", children=kids)


def star_row():
    slots = []
    for i in range(5):
        slots.append(obj(f"Slot{i}", -2.4 + 1.2 * i, SLOT_Y, [
            sprite("Sprites/UI/star_empty", order=5), {"type": "StarsTaker"}],
            children=[obj("Full", components=[sprite("Sprites/UI/star_full", order=6, enabled=False)])],
            scale=0.7))
    flying = []
    for i, hero in enumerate(HEROES):
        glow = obj("Glow", components=[sprite("Sprites/UI/star_full", "Effects", 0, color=[1, 0.95, 0.5, 0.5])],
                   active=False, scale=1.5)
        flying.append(obj(hero, COSTUME_X[i] - CHOICE[0], COSTUME_Y - CHOICE[1],
                          [sprite("Sprites/UI/star_full", "Effects", 1), {"type": "StarsMove"}],
                          children=[glow], active=False, scale=0.7))
    return obj("StarRow", CHOICE[0], CHOICE[1], children=slots + flying)


def all_heroes_choice():
    return obj("AllHeroesChoice", CHOICE[0], CHOICE[1], [
        sprite("Sprites/UI/star_full", order=3, color=[1, 1, 1, 0.35]),
        {"type": "BoxCollider2D", "size": [1.3, 1.3], "enabled": False},
        {"type": "AllHeroStuffChoise"}], scale=1.6)


def figures():
    kids = []
    for hero in HEROES:
        kids.append(obj(hero, 0, -1.6, [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + hero,
                                          "animationName": "heroic_idle", "loop": True, "sortingOrder": 40}],
                        active=False, scale=1.4))
    return obj("HeroFigures", children=kids)


def all_vs_boss():
    kids = [obj(h, -3.2 + 1.6 * i, -0.6, [sprite(f"Sprites/Costumes/{h}/costume", "Effects", 10)], scale=0.8)
            for i, h in enumerate(HEROES)]
    kids.append(obj("Monster", 0, 1.6, [sprite("Sprites/Badges/FlowerMonster", "Effects", 9)], scale=0.8))
    return obj("AllHeroVSBoss", 0, 0, children=kids, active=False)


def threats():
    return obj("Threats", children=[obj(n, 5.6, 1.2, [sprite("Sprites/Badges/" + m, "Effects", 4)], active=False)
                                    for n, m in THREATS])


def cards_canvas():
    cards = []
    for i, m in enumerate(MONSTERS):
        path = f"Cards/BossesScrollPanel/Panel/Card{i}"
        play = ui("Play", rect((0.5, 0.5), (0, -150), (240, 100)),
                  [{"type": "Image", "sprite": "Sprites/UI/card_play"}])
        cards.append(ui(f"Card{i}", rect((0.5, 0.5), (CARD_STEP * i, 20), (300, 300)), [
            {"type": "Image", "sprite": "Sprites/Badges/" + m},
            click(path, "BossCardController", "Action"),
            {"type": "BossCardController", "target": m, "rewarded": i in REWARDED,
             "playButton": ref(path + "/Play", "Image"),
             "buttonPlaySprites": ["Sprites/UI/card_play_ad", "Sprites/UI/card_play"]}], [play]))
    panel = ui("Panel", rect((0.5, 0.5), (0, 0), (0, 0)), children=cards)
    center = ui("Center", rect((0.5, 0.5), (0, 0), (0, 0)))
    # The arrows stand in the bottom corners, below the cards and their play buttons: at the cards' height they
    # would cover the side cards.
    left = ui("Left", rect((0, 0), (90, 90), (120, 120)), [
        {"type": "Image", "sprite": "Sprites/UI/arrow_left"},
        click("Cards/BossesScrollPanel", "ScrollingPanel", "ToLeftScrollTap")])
    right = ui("Right", rect((1, 0), (-90, 90), (120, 120)), [
        {"type": "Image", "sprite": "Sprites/UI/arrow_right"},
        click("Cards/BossesScrollPanel", "ScrollingPanel", "ToRightScrollTap")])
    items = [ref(f"Cards/BossesScrollPanel/Panel/Card{i}") for i in range(len(MONSTERS))]
    strip = "Cards/BossesScrollPanel"
    drags = [{"eventID": e, "callback": {"calls": [{"target": ref(strip, "ScrollingPanel"), "method": m}]}}
             for e, m in (("BeginDrag", "StartDrag"), ("Drag", "OnDrag"), ("EndDrag", "EndDrag"))]
    scroll = ui("BossesScrollPanel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        # The strip drags sideways; ScrollingPanel snaps it to the nearest card once the drag ends.
        {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "ScrollRect", "content": ref(strip + "/Panel", "RectTransform"), "horizontal": True,
         "vertical": False, "movementType": "Unrestricted", "inertia": False},
        {"type": "EventTrigger", "triggers": drags},
        {"type": "ScrollingPanel", "panel": ref("Cards/BossesScrollPanel/Panel", "RectTransform"),
         "center": ref("Cards/BossesScrollPanel/Center", "RectTransform"), "items": items,
         "btnLeft": ref("Cards/BossesScrollPanel/Left"), "btnRight": ref("Cards/BossesScrollPanel/Right")},
        {"type": "BossesScrollPanelController", "fade": ref("Cards/Fade"),
         "pannel": ref("Cards/BossesScrollPanel/Panel", "RectTransform")}],
        [panel, center, left, right], active=False)
    fade = ui("Fade", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              [{"type": "Image", "color": [0.05, 0.05, 0.2, 0.55]}], active=False)
    return {"name": "Cards", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                           {"type": "GraphicRaycaster"}],
            "children": [fade, scroll]}


def hub():
    c = {"type": "IntroController",
         "stars": [ref(f"StarRow/Slot{i}") for i in range(5)],
         "light": ref("HeroesLight", "Light"),
         "AllCostumesStuff": ref("AllHeroesChoice", "BoxCollider2D"),
         "BossesScrollPanel": ref("Cards/BossesScrollPanel"),
         "BossesScrollPanelFade": ref("Cards/Fade"),
         "Stars_control": ref("Stars", "StarsController"),
         "GorvaMenuPersonage": ref("Gorva"),
         "AllHeroVSBoss": ref("AllHeroVSBoss"),
         "Costumes": [ref("Costumes/" + h, "BoxCollider") for h in HEROES],
         "CostumesTr": [ref("Costumes/" + h, "Transform") for h in HEROES] + [ref("AllHeroesChoice", "Transform")],
         "Background": ref("Backdrop", "Animator"),
         "Heroes": [{"type": p, "Object": ref("HeroFigures/" + h)} for p, h in zip(POWERS, HEROES)],
         "Shine": ref("Shine", "ParticleSystem")}
    for n, _ in THREATS:
        c[n] = ref("Threats/" + n)
    return obj("Hub", components=[c])


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                              "backgroundColor": [0.36, 0.72, 0.95, 1]}]}
    stars = obj("Stars", components=[{
        "type": "StarsController", "movedStars": [ref("StarRow/" + h) for h in HEROES],
        "staticStars": [ref(f"StarRow/Slot{i}") for i in range(5)], "parentToStar": ref("StarRow")}])
    gorva = obj("Gorva", -7.0, -0.2, [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Gorva", "animationName": "idle", "loop": True,
         "sortingOrder": 20},
        {"type": "Animator", "controller": "Animators/GorvaMenu"}, {"type": "GorvaMenu"}])
    light = obj("HeroesLight", CHOICE[0], CHOICE[1], [
        {"type": "Light", "color": [1, 0.85, 0.3, 1], "intensity": 0, "range": 2.6}])
    shine = obj("Shine", 0, -1.0, [{"type": "ParticleSystem", "loop": True, "emissionRate": 14,
                                     "startLifetime": 1.2, "startSpeed": 1.5, "startSize": 0.5,
                                     "startColor": [1, 0.9, 0.4, 0.8], "sprite": "Sprites/UI/star_full",
                                     "sortingLayerName": "Effects", "additive": True}], active=False)
    objects = [{"template": "GameState/C_Game_Controller"}, camera, backdrop(),
               obj("GameData", components=[{"type": "GD"}]), hub(), stars,
               obj("RewardedAds", components=[{"type": "RewardedShowController"}]),
               light, all_heroes_choice(), star_row(), costumes(), figures(), gorva, all_vs_boss(), threats(),
               shine, cards_canvas(), controls.sound_strip()]
    return {"objects": objects}


def clip(name, scale):
    return {"name": name, "length": 1, "loop": True,
            "tracks": [{"path": "", "property": "localScale",
                        "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": scale},
                                 {"time": 1, "value": [1, 1, 1]}]}]}


def controller(states, triggers, default):
    clips = [clip(s, sc) for s, sc in states]
    transitions = [{"from": "AnyState", "to": to, "conditions": [{"parameter": t, "mode": "If"}],
                    "hasExitTime": False} for t, to in triggers]
    return {"controller": {"parameters": [{"name": t, "type": "Trigger"} for t, _ in triggers],
                           "clips": clips, "states": [{"name": s, "clip": s} for s, _ in states],
                           "defaultState": default, "transitions": transitions}}


def main():
    with open(os.path.join(ROOT, "scenes", "Intro.json"), "w") as out:
        json.dump(scene(), out, indent=1)
        out.write("\n")
    anims = os.path.join(ROOT, "Resources", "Animators")
    os.makedirs(anims, exist_ok=True)
    gorva = controller([("Idle", [1, 1, 1]), ("Talk", [1.04, 0.97, 1]), ("Think", [0.98, 1.02, 1]),
                        ("ThinkIdle", [1, 1.01, 1])],
                       [("StartI", "Talk"), ("Think", "Think"), ("ThinkI", "ThinkIdle")], "Idle")
    back = controller([("Still", [1, 1, 1]), ("Shift", [1.01, 1.01, 1]), ("Costumes", [1.02, 1.02, 1])],
                      [("Shift", "Shift"), ("Costumes", "Costumes")], "Still")
    for name, data in (("GorvaMenu", gorva), ("HubBackground", back)):
        with open(os.path.join(anims, name + ".controller.json"), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
