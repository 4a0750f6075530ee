#!/usr/bin/env python3
"""Writes the scene "Fight_Meteor" (assets/scenes/Fight_Meteor.json) and its own templates: the fights' frame
with the lava monster in the monster's place, its pools (the frame's and the lava monster's two meteors and
fire stream) and the panel buttons bound to the monster's analytics; the city backdrop and the home button.
The meteors' masses and gravity are tuned so that, at 0.02 s steps, each of the three flight kinds lands on
the hero. Run from anywhere, after scripts/fights/make_fight_frame.py."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "scenes"))
import make_fight_frame as frame  # noqa: E402
import placeholders  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "assets")
MONSTER = "LavaMonster"
COMPONENT = "LavaMonster_fight_controller"
# Meteor template: (scale, mass, gravity scale); both carry the frame's meteor collider.
METEORS = {"LavaMeteor": (1, 4.0, 1.15), "LavaMeteorSmall": (0.6, 4.6, 0.85)}


def write(rel, data):
    p = os.path.join(ASSETS, rel + ".json")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def meteor(name, scale, mass, gravity):
    kind, sprite, radius = frame.SHOTS["Meteor"]
    t = frame.shot(name, kind, sprite, radius)
    t["transform"] = {"scale": [scale, scale, 1]}
    for c in t["components"]:
        if c["type"] == "Rigidbody2D":
            c.update({"mass": mass, "gravityScale": gravity})
    return t


def fire_stream():
    return {"name": "FireStream", "layer": frame.EFFECT_LAYER, "transform": {"scale": [4, 2, 1]}, "components": [
        {"type": "PoolObject"},
        {"type": "SpriteRenderer", "sprite": "Sprites/Fights/Weapons/fire_stream", "sortingLayerName": "Effects"},
        {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "emissionRate": 30, "startLifetime": 0.5,
         "startSpeed": 3, "startSize": 0.3, "startColor": [1, 0.6, 0.2, 1], "sprite": "Sprites/Effects/ember",
         "sortingLayerName": "Effects"}]}


def monster():
    c = {"type": COMPONENT, "TemplateBulletName1": {"template": "Fights/Shots/LavaMeteor"},
         "TemplateBulletName2": {"template": "Fights/Shots/LavaMeteorSmall"},
         "animator": {"ref": MONSTER + "/Figure", "component": "SkeletonAnimation"},
         "start_pos": {"ref": MONSTER + "/start_pos", "component": "Transform"},
         "startPosStream": {"ref": MONSTER + "/startPosStream", "component": "Transform"}}
    return {"name": MONSTER, "transform": {"position": [5.5, -4.2, 0]}, "components": [
        c, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [4, 4.4], "offset": [0, 2.2]}], "children": [
        {"name": "Figure", "transform": {"scale": [1.3, 1.3, 1]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + MONSTER, "animationName": "idel",
             "loop": True, "sortingOrder": 5}]},
        {"name": "start_pos", "transform": {"position": [-2.5, 4.7, 0]}},
        {"name": "startPosStream", "transform": {"position": [-4.5, 2.0, 0]}}]}


def calls(method):
    return {"onPointerDown": {"calls": [{"target": {"ref": MONSTER, "component": COMPONENT}, "method": method}]}}


def scene():
    pools = frame.frame()["children"]
    pools = next(o for o in pools if o.get("name") == "Pools")["components"][0]["pools"]
    pools += [{"name": n, "prefab": {"template": "Fights/Shots/" + n}, "count": 3} for n in METEORS]
    pools.append({"name": "FireStream", "prefab": {"template": "Fights/Effects/FireStream"}, "count": 2})
    fight = {"template": "Fights/" + frame.F, "overrides": {
        "Controller:Fight_Controller": {"Boss": {"ref": MONSTER}},
        "Pools:PoolSetup": {"pools": pools},
        "Canvas/Winscreen/NextButton:PressReleaseTrigger": calls("FinishSceneWin"),
        "Canvas/FallScreen/HomeButton:PressReleaseTrigger": calls("FinishSceneFail")}}
    tiles = []
    for sprite, y, order in placeholders.LAYERS:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(placeholders.sprite_object(f"{sprite}_{i}", "Sprites/City/" + sprite, x, y, "Backdrop",
                                                    order))
    home = placeholders.home_button("Fight_Meteor")
    home["children"][0]["components"].append(dict({"type": "PressReleaseTrigger"}, **{
        "onPointerDown": {"calls": [{"target": {"ref": MONSTER, "component": COMPONENT}, "method": "ExitLevel"}]}}))
    return {"objects": [placeholders.GAME_STATE, fight, {"name": "Backdrop", "children": tiles}, monster(), home]}


def main():
    for name, (scale, mass, gravity) in METEORS.items():
        write("Resources/Fights/Shots/" + name, meteor(name, scale, mass, gravity))
    write("Resources/Fights/Effects/FireStream", fire_stream())
    write("scenes/Fight_Meteor", scene())


if __name__ == "__main__":
    main()
