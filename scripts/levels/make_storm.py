#!/usr/bin/env python3
"""Writes the slime and tornado city levels: their pooled templates (assets/Resources/City/Storm) and the
scenes Playground_Slime and PlayGround_Tornado, on the shared city templates of make_city.py and the family
levels' generator, figure, pool and home-control shapes. Run from anywhere."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_city import ref, write
from make_family import POOLS_3D, STREET, figure, generator, home_control, point, sprite

PIC = "Sprites/Storm/"


def body(name, tag, controller, radius, gravity, picture, extra=None, mass=1):
    components = [{"type": "PoolObject"}, dict({"type": controller}, **(extra or {})),
                  {"type": "Rigidbody2D", "gravityScale": gravity, "mass": mass},
                  {"type": "CircleCollider2D", "radius": radius}, sprite(PIC + picture)]
    return {"name": name, "tag": tag, "components": components}


def effect(name):
    return {"name": name, "components": [{"type": "PoolObject"}, sprite(PIC + name, 6, "Effects")]}


def lamp_post(slimed):
    """A lamp post: the post (which sends it back once off screen) and the light; a slime post adds its lamp
    head, which small balls reach, and the slime a tap cleans. The root draws nothing."""
    name = "LampPostSlime" if slimed else "LampPostFree"
    children = [
        {"name": "Post", "components": [sprite(PIC + "lamp_post", 3), {"type": "WhileBecameVisible"}]},
        {"name": "Light", "transform": {"position": [0, 2.35, 0]}, "components": [sprite(PIC + "lamp_light", 2)]}]
    components = [{"type": "PoolObject"}]
    if slimed:
        children += [
            {"name": "Head", "tag": "Lamp", "transform": {"position": [0, 2.2, 0]}, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 0.6]}]},
            {"name": "Slime", "active": False, "transform": {"position": [0, 2.3, 0]}, "components": [
                sprite(PIC + "lamp_slime", 4), {"type": "SlimeLamp_controller"},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 1.2]}]}]
        components += [{"type": "LampPostSlime", "SlimeElements": [ref(name + "/Slime")],
                        "LightElements": [ref(name + "/Light")]},
                       {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 5]}]
    else:
        components.append({"type": "LampPostFree"})
    return {"name": name, "tag": "LampPost" if slimed else "Untagged", "transform": {"position": [0, 0, 0]},
            "components": components, "children": children}


def box():
    return {"name": "box", "tag": "Box", "components": [
        {"type": "PoolObject"}, {"type": "BoxId"}, {"type": "Box_controller"},
        # The sky push of 900 at this mass sends a box from the sky onto the hero.
        {"type": "Rigidbody2D", "gravityScale": 1, "mass": 2.2}, {"type": "BoxCollider2D", "size": [1.2, 1.2]},
        sprite(PIC + "box")]}


def small_tornado():
    return {"name": "TornadoSmall", "tag": "TornadoSmall", "components": [
        {"type": "PoolObject"}, {"type": "TornadoSmallController"},
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 50, "freezeRotation": True}],
        "children": [{"name": "Body", "tag": "TornadoSmall", "transform": {"position": [0, 1.3, 0]},
                      "components": [sprite(PIC + "tornado_small", 5),
                                     {"type": "BoxCollider2D", "size": [1.3, 2.5]}]}]}


TEMPLATES = {
    # At this mass the monster's three throws reach the hero.
    "SlimeBall": lambda: body("SlimeBall", "SlimeSmall", "SlimeBall_controller", 0.4, 1, "SlimeBall", mass=2.5),
    "SlimeBallBig": lambda: body("SlimeBallBig", "SlimeBig", "SlimeBall_controller", 0.7, 0, "SlimeBallBig"),
    "SlimeSplashBlob": lambda: effect("SlimeSplashBlob"), "LampPostSlime": lambda: lamp_post(True),
    "LampPostFree": lambda: lamp_post(False), "box": box, "TornadoSmall": small_tornado,
    "BoxCrash": lambda: effect("BoxCrash"), "TornadoCrash": lambda: effect("TornadoCrash"),
}


def pools(names):
    parts = [{"name": n, "prefab": {"template": "City/Obstacles/" + n}, "count": 2} for n in POOLS_3D]
    for n in names:
        folder = "Bursts/" if n == "SlimeCloud" else "Storm/"
        parts.append({"name": n, "prefab": {"template": "City/" + folder + n}, "count": 3})
    return {"name": "Pools", "components": [{"type": "PoolSetup", "pools": parts}]}


def base(names, gen):
    home = home_control()
    home["children"][0]["components"][1]["onClick"]["calls"][0]["target"] = ref("Generator", gen)
    return [{"template": "GameState/C_Game_Controller"}, {"template": "City/CityCamera"},
            {"template": "City/CityData"}, pools(names), {"template": "City/CityStreet"},
            {"template": "City/CityLevel"}], home


def slime_scene():
    objects, home = base(["SlimeBall", "SlimeBallBig", "SlimeCloud", "SlimeSplashBlob", "LampPostSlime",
                          "LampPostFree"], "Playground_sity_slime")
    gen = generator("Playground_sity_slime", {"posLamp": (14, -1.6), "posSky": (-2, 7.5),
                                              "posMonster": (3.6, -1.6)})
    fig = figure("SlimeMonster", "Slime_monster_controller", "slime_monster")
    fig["components"][1] = {"type": "Slime_monster_controller",
                            "startPosBall": ref("slime_monster/BallPos", "Transform")}
    fig["children"] = [point("BallPos", (-0.8, 2.6))]
    return {"objects": objects + [gen, fig, home]}


def tornado_scene():
    objects, home = base(["TornadoSmall", "box", "BoxCrash", "TornadoCrash"], "Playground_tornado_controller")
    g = "Generator/"
    points = {"tornadoSmallPos": (13, -4.2), "boxes_from_the_sky_pos": (3, 8), "box_3D_pos": (13, -3.4)}
    ground = [(9, -3.6), (11, -3.6), (13, -3.6)]
    gen = {"name": "Generator", "components": [dict(
        {"type": "Playground_tornado_controller", "parent": ref(STREET, "Transform"),
         "bigTornadoColl": ref("BigTornado", "BoxCollider2D"),
         "box_poses": [ref(f"{g}box_poses_{i}", "Transform") for i in range(len(ground))]},
        **{k: ref(g + k, "Transform") for k in points})],
        "children": [point(k, v) for k, v in points.items()]
        + [point(f"box_poses_{i}", xy) for i, xy in enumerate(ground)]}
    fig = figure("TornadoMonster", "TornadoConroll", "tornado_monster")
    fig["layer"] = 0
    big = {"name": "BigTornado", "tag": "Tornado", "transform": {"position": [8.2, -1.2, 0]}, "components": [
        sprite(PIC + "tornado_big", 3), {"type": "BoxCollider2D", "isTrigger": True, "size": [2.6, 5.6]}]}
    return {"objects": objects + [gen, big, fig, home]}


def main():
    for name, fn in TEMPLATES.items():
        write(f"Resources/City/Storm/{name}.json", fn())
    write("scenes/Playground_Slime.json", slime_scene())
    write("scenes/PlayGround_Tornado.json", tornado_scene())


if __name__ == "__main__":
    main()
