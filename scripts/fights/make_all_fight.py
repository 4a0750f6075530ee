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
SMALL_SCALE = 0.8
BOSS_SCALE = 2.2
FIREWORKS_X = 12
# The stage under the camera (size 12) wherever it goes: from the opening view to the big monster's spot at the
# end, shakes included. Each lane walks on a street strip of its own, the opening heroes on a wide street below;
# the city and the sky lie above the top lane.
STAGE_X = (-26, 52)
ASPHALT = [0.353, 0.337, 0.42, 1]
# Sprite, tile width and height in units at scale 1, scale, centre y, sorting order.
STAGE = [("sky", 10.24, 10.4, 2, 20.4, 0), ("city_far", 10.24, 6, 2, 16, 1), ("city_near", 10.24, 4.2, 2, 14.2, 2)]
STAGE += [("street", 10.24, 2, 2.5, y, 3) for y in LANES_Y] + [("street", 10.24, 2, 5, -10, 3)]
# The figure under its card (which has scale 2): its skeleton's scale and its collider, in the figure's units.
FIGHTER_FIGURE_SCALE = 0.6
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


def keys(path, prop, values, length):
    step = length / (len(values) - 1)
    return {"path": path, "property": prop,
            "keys": [{"time": round(i * step, 3), "value": v} for i, v in enumerate(values)]}


def tilt(path, angles, length):
    return keys(path, "localRotation", [[0, 0, a] for a in angles], length)


def boss_animator():
    triggers = ["Walk", "Laugh", "LaughLoop", "Death", "At", "At3"]
    # Beaten, the monster reels and sinks, then limps off (the code walks it away); winning, it swells as it laughs.
    clips = [
        clip("Idle", 1.2, True, tracks=[bob("Figure", 0.1, 1.2)]),
        clip("Walk", 0.8, True, [(0.4, "Step")], [bob("Figure", 0.3, 0.8)]),
        clip("Laugh", 2.4, False, [(2.3, "StopLaught")], [bob("Figure", 0.25, 0.3)]),
        clip("LaughLoop", 0.6, True, tracks=[
            bob("Figure", 0.25, 0.6), keys("Figure", "localScale", [[1, 1, 1], [1.12, 1.12, 1], [1, 1, 1]], 0.6)]),
        clip("Death", 2.1, False, tracks=[
            keys("Figure", "localPosition", [[0, 0, 0], [0, -0.4, 0], [0, -0.9, 0], [0, -0.9, 0]], 2.1),
            tilt("Figure", [0, 18, -16, 12, -8, 0], 2.1),
            keys("Figure", "localScale", [[1, 1, 1], [1.1, 0.8, 1], [1.1, 0.8, 1], [1, 0.9, 1]], 2.1)]),
        clip("Limp", 1, True, tracks=[
            keys("Figure", "localPosition", [[0, -0.9, 0], [0, -0.6, 0], [0, -0.9, 0]], 1),
            tilt("Figure", [-8, 8, -8], 1), keys("Figure", "localScale", [[1, 0.9, 1], [1, 0.9, 1]], 1)]),
        clip("At", 1.2, False, [(0.45, "CameraShake"), (0.8, "CreateMonster")], [bob("Figure", 1.2, 0.9)]),
        clip("At3", 1.2, False, [(0.45, "CameraShake"), (0.8, "CreateMonster")], [bob("Figure", 0.8, 0.9)]),
    ]
    transitions = [{"from": "AnyState", "to": t, "conditions": [{"parameter": t, "mode": "If"}],
                    "hasExitTime": False} for t in triggers]
    transitions += [{"from": s, "to": "Idle", "hasExitTime": True, "exitTime": 1} for s in ("At", "At3", "Laugh")]
    transitions.append({"from": "Death", "to": "Limp", "hasExitTime": True, "exitTime": 1})
    return {"controller": {"parameters": [{"name": t, "type": "Trigger"} for t in triggers], "clips": clips,
                           "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
                           "defaultState": "Idle", "transitions": transitions}}


def small_monster(kind, tag, figure, index):
    here = "Templates/" + tag + "Monster/"
    return {"name": tag + "Monster", "tag": tag, "transform": {"scale": [-SMALL_SCALE, SMALL_SCALE, 1]},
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


def stage():
    tiles = []
    for i, (sprite, w, h, scale, y, order) in enumerate(STAGE):
        width = w * scale
        x, j = STAGE_X[0] + width / 2, 0
        while x - width / 2 < STAGE_X[1]:
            tiles.append({"name": "%s_%d_%d" % (sprite, i, j), "transform": {
                "position": [round(x, 3), y, 0], "scale": [scale, scale, 1]}, "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/City/" + sprite, "sortingLayerName": "Backdrop",
                 "sortingOrder": order}]})
            x, j = x + width, j + 1
    return {"name": "Stage", "children": tiles}


def fireworks():
    """Bursts of three colours over the street, inside the camera's view wherever the big monster ends."""
    def burst(colour):
        return {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1, "emissionRate": 30,
                "startLifetime": 1.4, "startSpeed": 7, "startSize": 1.1, "startColor": colour,
                "sprite": "Sprites/Effects/spark", "sortingLayerName": "Effects"}
    shells = [("Pink", [-7, 1], [1, 0.45, 0.65, 1]), ("Blue", [7, 2], [0.45, 0.8, 1, 1])]
    return {"name": "Fireworks", "active": False, "transform": {"position": [FIREWORKS_X, 6, 0]},
            "components": [burst([1, 0.8, 0.3, 1]),
                           {"type": "C_ParticleSimulationSpeedCorrector", "hSliderValue": 1}],
            "children": [{"name": n, "transform": {"position": [x, y, 0]}, "components": [burst(c)]}
                         for n, (x, y), c in shells]}


def opening_hero(hero, i):
    return {"name": "Opening" + hero, "transform": {"position": [-14 + 4 * i, -9, 0], "scale": [1.3, 1.3, 1]},
            "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + hero,
                            "animationName": "heroic_idle", "loop": True, "sortingOrder": 10}]}


def panel_button(name, sprite, x, target, tag=None):
    o = ui(name, rect([0.5, 0.5], [0.5, 0.5], [x, -60], [170, 170]), [
        {"type": "Image", "sprite": sprite}, {"type": "GoToSceneButtonExtended", "target": target}])
    if tag:
        o["tag"] = tag
    return o


def panel(name, look):
    return ui(name, rect([0.5, 0.5], [0.5, 0.5], [0, 0], [600, 400]),
              [{"type": "Image", "sprite": look}], [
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
        panel("Winscreen", "Sprites/UI/panel_win"),
        panel("FallScreen", "Sprites/UI/panel_fail"),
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
             "backgroundColor": ASPHALT},
            {"type": "C_CamTransformTo3x4"}, {"type": "Physics2DRaycaster"}]},
        {"name": "CamMove", "components": [{"type": "C_CamMove"}]},
        stage(),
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
        {"name": "MainBoss", "transform": {"position": [30, 5.47, 0], "scale": [-BOSS_SCALE, BOSS_SCALE, 1]}, "components": [
            {"type": "Animator", "controller": "Animators/MainBoss"},
            {"type": "C_MainBoss", "pointDestination": ref("BossExit")}],
         "children": [{"name": "Figure", "components": [
             {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/StoneMonster", "animationName": "poxodka",
              "loop": True, "sortingOrder": 8}]}]},
        {"name": "BossExit", "transform": {"position": [45, 5.47, 0]}},
        fireworks(),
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
