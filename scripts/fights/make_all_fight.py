#!/usr/bin/env python3
"""Writes the all-heroes final fight: the scene AllFight (spots, slots, the five opening heroes, the cards in
their row, the big monster with its animator, the small monster templates, pools, camera and panels), the big
monster's animator, and the cards' fighting figures (Fights/AllFight/<hero>: the fight hero of
make_fight_heroes.py, smaller, with a particle spray that hits the small monsters) and their bullets. Run from
anywhere."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_fight_heroes  # noqa: E402
from make_fight_frame import rect, ui  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
RES = os.path.join(ASSETS, "Resources")

# Kind index order: the small monster's kind, its tag, its figure, the card's hero.
KINDS = [
    ("LavaController", "Lava", "LavaMonster", "GorvaBetman"),
    ("FlowerController", "Flower", "FlowerMonster", "IronGorva"),
    ("SlimeController", "Slime", "SlimeMonster", "GorvaHulk"),
    ("WaterControllerAllFight", "Water", "WaterMonster", "SpiderGorva"),
    ("CloudController", "Cloud", "CloudMonster", "SuperGorva"),
]
LANES_Y = [7.5, 2.5, -2.5]
SPOT_X = 15
SLOT_X = -9
ROW_X = -17
SPLASHES = ["meteor_blast_big", "SlimeCloud", "Smoke", "Hit_Electric", "SparksExplosionBigger"]
HIT_FIGURE_LAYER = 17
# The figure under its card (which has scale 2): its skeleton's scale and its collider, in the figure's units.
FIGHTER_FIGURE_SCALE = 0.4
FIGHTER_BOX = ([1.1, 1.6], [0, 0.8])
BULLETS = {"GorvaBetman": "BulletBatman", "GorvaHulk": "BulletHulk", "IronGorva": "BulletIron",
           "SpiderGorva": "BulletSpider", "SuperGorva": "BulletSuper"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def clip(name, length, loop, events=(), tracks=()):
    return {"name": name, "length": length, "loop": loop, "tracks": list(tracks),
            "events": [{"time": t, "function": f} for t, f in events]}


def bob(path, height, length):
    return {"path": path, "property": "localPosition", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": length / 2, "value": [0, height, 0]},
        {"time": length, "value": [0, 0, 0]}]}


def boss_animator():
    triggers = ["Walk", "Laugh", "LaughLoop", "Death", "At", "At3"]
    clips = [
        clip("Idle", 1.2, True, tracks=[bob("Figure", 0.1, 1.2)]),
        clip("Walk", 0.8, True, [(0.4, "Step")], [bob("Figure", 0.3, 0.8)]),
        clip("Laugh", 2.4, False, [(2.3, "StopLaught")], [bob("Figure", 0.25, 0.3)]),
        clip("LaughLoop", 0.6, True, tracks=[bob("Figure", 0.25, 0.6)]),
        clip("Death", 2.1, False, tracks=[bob("Figure", -0.6, 2.1)]),
        clip("At", 1.2, False, [(0.45, "CameraShake"), (0.8, "CreateMonster")], [bob("Figure", 1.2, 0.9)]),
        clip("At3", 1.2, False, [(0.45, "CameraShake"), (0.8, "CreateMonster")], [bob("Figure", 0.8, 0.9)]),
    ]
    transitions = [{"from": "AnyState", "to": t, "conditions": [{"parameter": t, "mode": "If"}],
                    "hasExitTime": False} for t in triggers]
    transitions += [{"from": s, "to": "Idle", "hasExitTime": True, "exitTime": 1} for s in ("At", "At3", "Laugh")]
    return {"controller": {"parameters": [{"name": t, "type": "Trigger"} for t in triggers], "clips": clips,
                           "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
                           "defaultState": "Idle", "transitions": transitions}}


def small_monster(kind, tag, figure, index):
    here = "Templates/" + tag + "Monster/"
    return {"name": tag + "Monster", "tag": tag, "transform": {"scale": [-0.55, 0.55, 1]},
            "components": [
                {"type": kind, "index": index, "minHealth": 0, "Health": ref(here + "Bar/Fill", "Image"),
                 "anim": ref(here + "Figure", "SkeletonAnimation")},
                {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
                {"type": "BoxCollider2D", "size": [2, 3], "offset": [0, 1.5]}],
            "children": [
                {"name": "Figure", "components": [
                    {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + figure,
                     "animationName": "walk", "loop": True, "sortingOrder": 12}]},
                {"name": "Bar", "layer": 5, "transform": {"position": [0, 3.6, 0]},
                 "rect": {"sizeDelta": [2.4, 0.35]},
                 "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 14}],
                 "children": [
                     {"name": "Back", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                           "sizeDelta": [0, 0]},
                      "components": [{"type": "Image", "sprite": "Sprites/UI/timer_back"}]},
                     {"name": "Fill", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                           "sizeDelta": [0, 0]},
                      "components": [{"type": "Image", "sprite": "Sprites/UI/timer_fill", "imageType": "Filled",
                                      "fillMethod": "Horizontal", "fillAmount": 1}]}]}]}


def spray(name, colour, extra=()):
    """Particles fired right along the lane; each one touching a small monster is a hit."""
    return {"name": name, "layer": make_fight_heroes.HERO_LAYER,
            "transform": {"position": [0.6, 0.6, 0], "rotation": [0, 0, -90]}, "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "loop": True, "emissionRate": 24,
                 "startLifetime": 2.2, "startSpeed": 12, "startSize": 0.3, "spreadAngle": 6, "startColor": colour,
                 "sprite": "Sprites/Effects/spark", "sortingLayerName": "Effects", "collision": True,
                 "collidesWith": ["Default"], "collisionRadius": 0.25},
                {"type": "AllParticleScrypt"}] + list(extra)}


def fighter(hero):
    """A card's fighting figure: the fight hero, smaller (its card doubles it), shooting particles."""
    t = make_fight_heroes.hero(hero)
    colour = make_fight_heroes.COSTUME[hero][4]
    component = t["components"][0]
    for c in t["components"]:
        if c["type"] == "BoxCollider2D":
            c["size"], c["offset"] = FIGHTER_BOX
    for child in t["children"]:
        if child["name"] == "Figure":
            child["transform"]["scale"] = [FIGHTER_FIGURE_SCALE, FIGHTER_FIGURE_SCALE, 1]
        if child["name"] == "Weapon":
            # The line is drawn in the card's doubled units; the spray below makes the hits.
            child["transform"] = {"position": [0.6, 0.6, 0], "scale": [0.5, 0.5, 0.5]}
            child["components"] = [c for c in child["components"] if c["type"] != "ParticleSystem"]
            child["components"][0]["Particles"] = ref(hero + "/Spray", "ParticleSystem")
    if hero in ("IronGorva", "SpiderGorva"):
        t["children"].append(spray("AllFightWeapon", colour, [
            {"type": "ParticleWeapoonAllFight", "Particles": ref(hero + "/AllFightWeapon", "ParticleSystem")}]))
        component["weapoon"] = ref(hero + "/AllFightWeapon", "ParticleWeapoonAllFight")
        for child in t["children"]:
            if child["name"] == "Weapon":
                del child["components"][0]["Particles"]
    else:
        t["children"].append(spray("Spray", colour))
    return t


def bullet(name, colour):
    return {"name": name, "layer": "Ignore Raycast", "components": [
        {"type": "PoolObject"}, {"type": "BulletAllFight", "rb": ref(name, "Rigidbody2D")},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 4, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "SpriteRenderer", "sprite": "Sprites/Effects/spark", "color": colour, "sortingLayerName": "Effects"}]}


def card(i, tag, hero):
    return {"name": "Place" + str(i), "transform": {"position": [ROW_X, 8 - 4 * i, 0]}, "children": [
        {"name": "Card", "tag": tag, "layer": HIT_FIGURE_LAYER, "transform": {"scale": [2, 2, 0]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Fights/HeroesImages/" + hero, "sortingOrder": 10},
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": True, "enabled": False},
            {"type": "ColourController", "Lurra": {"template": "Fights/AllFight/" + hero}},
            {"type": "DragablePersAllFight"}]}]}


def opening_hero(hero, i):
    return {"name": "Opening" + hero, "transform": {"position": [-14 + 3.5 * i, -9, 0], "scale": [0.8, 0.8, 1]},
            "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + hero,
                            "animationName": "heroic_idle", "loop": True, "sortingOrder": 10}]}


def panel_button(name, sprite, x, target, tag=None):
    o = ui(name, rect([0.5, 0.5], [0.5, 0.5], [x, -60], [170, 170]), [
        {"type": "Image", "sprite": sprite}, {"type": "GoToSceneButtonExtended", "target": target}])
    if tag:
        o["tag"] = tag
    return o


def panel(name):
    return ui(name, rect([0.5, 0.5], [0.5, 0.5], [0, 0], [600, 400]),
              [{"type": "Image", "sprite": "Sprites/UI/card_play"}], [
                  panel_button("HomeButton", "Sprites/UI/button_home", -110, "Intro"),
                  panel_button("RestartButton", "Sprites/UI/button_replay", 110, "Intro", "RestartAllFight")],
              active=False)


def canvas():
    return ui("Canvas", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], [
        ui("BarBack", rect([0.5, 1], [0.5, 1], [0, -24], [560, 48]),
           [{"type": "Image", "sprite": "Sprites/UI/timer_back"}], [
               ui("Bar", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  [{"type": "Image", "sprite": "Sprites/UI/timer_fill", "imageType": "Filled",
                    "fillMethod": "Horizontal", "fillAmount": 0.5}])], active=False),
        panel("Winscreen"),
        panel("FallScreen"),
    ])


def scene():
    heroes = [k[3] for k in KINDS]
    pools = [{"name": n, "prefab": {"template": "Fights/Effects/" + n}, "count": 2} for n in SPLASHES]
    pools += [{"name": b, "prefab": {"template": "Fights/AllFight/" + b}, "count": 2} for b in BULLETS.values()]
    controller = {
        "type": "AllFightController", "UI": ref("Display", "UIController"), "fireworks": ref("Fireworks"),
        "BOSS": ref("MainBoss", "C_MainBoss"), "Health": ref("Canvas/BarBack/Bar", "Image"),
        "poses": [ref("Spots/Spot" + str(i)) for i in range(3)],
        "heroPoses": [ref("Slots/Slot" + str(i)) for i in range(3)],
        "Hand": ref("HintHand", "Hand"), "heroes": [ref("Opening/Opening" + h) for h in heroes],
        "bosses": [ref("Templates/" + k[1] + "Monster") for k in KINDS],
        "colours": [ref("Cards/Place%d/Card" % i) for i in range(5)]}
    slots = [{"name": "Slot" + str(i), "transform": {"position": [SLOT_X, y, 0]}, "components": [
        {"type": "DropPesonResiverAllFight", "IDPos": i},
        {"type": "BoxCollider2D", "size": [3, 3.5], "offset": [0, 1.2], "isTrigger": True}]}
        for i, y in enumerate(LANES_Y)]
    slot_marks = [{"name": "SlotMark" + str(i), "transform": {"position": [SLOT_X, y - 0.3, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Fights/puff", "color": [1, 1, 1, 0.5], "sortingOrder": 5}]}
        for i, y in enumerate(LANES_Y)]
    return {"objects": [
        {"template": "GameState/C_Game_Controller"},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [6, 2, -10]}, "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 12,
             "backgroundColor": [0.36, 0.72, 0.95, 1]},
            {"type": "C_CamTransformTo3x4"}, {"type": "Physics2DRaycaster"}]},
        {"name": "CamMove", "components": [{"type": "C_CamMove"}]},
        {"name": "Ground", "transform": {"position": [0, -7, 0], "scale": [5, 5, 1]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/City/street", "sortingLayerName": "Backdrop"}]},
        {"name": "Controller", "components": [controller]},
        {"name": "Display", "components": [
            {"type": "UIController", "Winscreen": ref("Canvas/Winscreen"), "FallScreen": ref("Canvas/FallScreen"),
             "PlaygroundObjects": [ref("Canvas/BarBack")]}]},
        {"name": "Spots", "children": [{"name": "Spot" + str(i), "transform": {"position": [SPOT_X, y, 0]}}
                                       for i, y in enumerate(LANES_Y)]},
        {"name": "Slots", "children": slots + slot_marks},
        {"name": "Wall", "tag": "Box", "transform": {"position": [SLOT_X - 3, 2.5, 0]}, "components": [
            {"type": "BoxCollider2D", "size": [0.5, 16]}]},
        {"name": "Cards", "children": [card(i, k[1], k[3]) for i, k in enumerate(KINDS)]},
        {"name": "Opening", "children": [opening_hero(h, i) for i, h in enumerate(heroes)]},
        {"name": "Templates", "children": [dict(small_monster(k[0], k[1], k[2], i), active=False)
                                           for i, k in enumerate(KINDS)]},
        {"name": "MainBoss", "transform": {"position": [30, 5.47, 0], "scale": [-1.6, 1.6, 1]}, "components": [
            {"type": "Animator", "controller": "Animators/MainBoss"},
            {"type": "C_MainBoss", "pointDestination": ref("BossExit")}],
         "children": [{"name": "Figure", "components": [
             {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/StoneMonster", "animationName": "poxodka",
              "loop": True, "sortingOrder": 8}]}]},
        {"name": "BossExit", "transform": {"position": [45, 5.47, 0]}},
        {"name": "Fireworks", "active": False, "transform": {"position": [0, 6, 0]}, "components": [
            {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1, "emissionRate": 30,
             "startLifetime": 1.2, "startSpeed": 5, "startSize": 0.6, "startColor": [1, 0.8, 0.3, 1],
             "sprite": "Sprites/Effects/spark", "sortingLayerName": "Effects"},
            {"type": "C_ParticleSimulationSpeedCorrector", "hSliderValue": 1}]},
        {"name": "HintHand", "active": False, "components": [{"type": "Hand"}], "children": [
            {"name": "Sprite", "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/UI/hint_hand", "sortingOrder": 30}]}]},
        {"name": "GD", "components": [
            {"type": "GD",
             "AllPersonages": [{"type": a, "Object": {"template": "Fights/Family/" + a}}
                               for a in ("giraf", "racoon", "gorvo")]}]},
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": pools}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        canvas(),
        {"template": "UI/PausePanel"},
    ]}


def main():
    write(os.path.join(RES, "Animators", "MainBoss.controller.json"), boss_animator())
    for hero, name in BULLETS.items():
        write(os.path.join(RES, "Fights", "AllFight", hero + ".json"), fighter(hero))
        write(os.path.join(RES, "Fights", "AllFight", name + ".json"),
              bullet(name, make_fight_heroes.COSTUME[hero][4]))
    write(os.path.join(ASSETS, "scenes", "AllFight.json"), scene())


if __name__ == "__main__":
    main()
