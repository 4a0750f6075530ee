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


def write(rel, data, suffix=".json"):
    p = os.path.join(ASSETS, rel + suffix)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def shot(name, kind, scale, mass, gravity, colour=None):
    """A shot template of one of the frame's shot kinds, at its own scale, mass and gravity."""
    component, sprite, radius = frame.SHOTS[kind]
    t = frame.shot(name, component, sprite, radius)
    t["transform"] = {"scale": [scale, scale, 1]}
    for c in t["components"]:
        if c["type"] == "Rigidbody2D":
            c.update({"mass": mass, "gravityScale": gravity})
        if c["type"] == "SpriteRenderer" and colour:
            c["color"] = colour
    return t


def meteor(name, scale, mass, gravity):
    return shot(name, "Meteor", scale, mass, gravity)


def stream(name, sprite, scale, colour, particle="Sprites/Effects/ember", speed=3, size=0.3):
    """A pooled stream object: its picture and a loop of particles."""
    return {"name": name, "layer": frame.EFFECT_LAYER, "transform": {"scale": scale}, "components": [
        {"type": "PoolObject"},
        {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Effects"},
        {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "emissionRate": 30, "startLifetime": 0.5,
         "startSpeed": speed, "startSize": size, "startColor": colour, "sprite": particle,
         "sortingLayerName": "Effects"}]}


def fire_stream():
    return stream("FireStream", "Sprites/Fights/Weapons/fire_stream", [4, 2, 1], [1, 0.6, 0.2, 1])


def point(name, position):
    return {"name": name, "transform": {"position": position}}


def monster_object(name, component, position, fields, points, scale=1.3, idle="idel", size=(4, 4.4),
                   children=(), components=()):
    """The monster: its fight component (fields, plus its figure and its points by name), a kinematic body,
    the collider, the figure and the points (positions relative to the monster)."""
    c = dict({"type": component}, **fields)
    c["animator"] = {"ref": name + "/Figure", "component": "SkeletonAnimation"}
    for p in points:
        c[p] = {"ref": name + "/" + p, "component": "Transform"}
    return {"name": name, "transform": {"position": position}, "components": [
        c, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": list(size), "offset": [0, size[1] / 2]}] + list(components),
            "children": [
        {"name": "Figure", "transform": {"scale": [scale, scale, 1]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + name, "animationName": idle,
             "loop": True, "sortingOrder": 5}]}] + [point(p, at) for p, at in points.items()] + list(children)}


def monster():
    return monster_object(MONSTER, COMPONENT, [5.5, -4.2, 0], {
        "TemplateBulletName1": {"template": "Fights/Shots/LavaMeteor"},
        "TemplateBulletName2": {"template": "Fights/Shots/LavaMeteorSmall"}},
        {"start_pos": [-2.5, 4.7, 0], "startPosStream": [-4.5, 2.0, 0]})


def calls(method, monster_name=MONSTER, component=COMPONENT):
    return {"onPointerDown": {"calls": [{"target": {"ref": monster_name, "component": component},
                                         "method": method}]}}


def fight_scene(scene_name, monster_obj, component, pools, objects=(), controller=None):
    """The fight scene: the game state, the frame (its pools and these, its panel buttons bound to the
    monster's analytics), the city backdrop, the monster, more objects and the home button."""
    name = monster_obj["name"]
    frame_pools = frame.frame()["children"]
    frame_pools = next(o for o in frame_pools if o.get("name") == "Pools")["components"][0]["pools"]
    fight = {"template": "Fights/" + frame.F, "overrides": {
        "Controller:Fight_Controller": dict({"Boss": {"ref": name}}, **(controller or {})),
        "Pools:PoolSetup": {"pools": frame_pools + pools},
        "Canvas/Winscreen/NextButton:PressReleaseTrigger": calls("FinishSceneWin", name, component),
        "Canvas/FallScreen/HomeButton:PressReleaseTrigger": calls("FinishSceneFail", name, component)}}
    tiles = []
    for sprite, y, order in placeholders.LAYERS:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(placeholders.sprite_object(f"{sprite}_{i}", "Sprites/City/" + sprite, x, y, "Backdrop",
                                                    order))
    home = placeholders.home_button(scene_name)
    home["children"][0]["components"].append(dict({"type": "PressReleaseTrigger"}, **calls("ExitLevel", name,
                                                                                             component)))
    return {"objects": [placeholders.GAME_STATE, fight, {"name": "Backdrop", "children": tiles}, monster_obj]
            + list(objects) + [home]}


def scene():
    pools = [{"name": n, "prefab": {"template": "Fights/Shots/" + n}, "count": 3} for n in METEORS]
    pools.append({"name": "FireStream", "prefab": {"template": "Fights/Effects/FireStream"}, "count": 2})
    return fight_scene("Fight_Meteor", monster(), COMPONENT, pools)


def main():
    for name, (scale, mass, gravity) in METEORS.items():
        write("Resources/Fights/Shots/" + name, meteor(name, scale, mass, gravity))
    write("Resources/Fights/Effects/FireStream", fire_stream())
    write("scenes/Fight_Meteor", scene())


if __name__ == "__main__":
    main()
