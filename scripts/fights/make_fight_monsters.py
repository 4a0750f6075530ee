#!/usr/bin/env python3
"""Writes the thirteen fight scenes beside "Fight_Meteor" (assets/scenes/Fight_<name>.json) and their own
templates: each monster from one row of FIGHTS, on the fights' frame with its shot templates, stream pools,
points, the panel buttons bound to its analytics and, but for the flower, an animator whose "GoEnd" trigger
raises dust as it walks off; the spider's web, the flower's vine, the cloud's small cloud and weather figure
and the tornado's help source. Every throw is checked before writing: at 0.02 s steps each flight kind of
each shot template lands on the hero (land() follows the physics step). Run from anywhere, after
scripts/fights/make_fight_meteor.py."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_fight_frame as frame  # noqa: E402
import make_fight_heroes as heroes  # noqa: E402
import make_fight_meteor as meteor  # noqa: E402

MONSTERS_SPRITES = "Sprites/Fights/Monsters/"
GROUND = -4.2  # top of the frame's ground
STEP = 0.02
GRAVITY = -9.81

# Flight kinds of each throw family: (up, side x, side y) for kinds 0, 1 and 2.
THROWS = {
    "lava": [(900, -1200, 0), (0, -1600, 0), (500, -1200, -120)],
    "robot": [(1000, -1500, 0), (1000, -1200, 0), (1000, -1300, -130)],
    "tornado": [(900, -1000, 0), (500, -1100, 0), (600, -1100, -110)],
    "cloud": [(900, -400, 0), (1100, -700, -560), (700, -700, -210)],
    "spider": [(1000, -1000, 0), (700, -1500, 0), (1000, -1500, -450)],
    "water": [(500, -700, 0), (500, -900, -270), (500, -900, -90)],
    "spit": [(100, -900, 0), (700, -900, 0), (700, -700, -210)],
}

# Where the monsters stand: the strong throwers far right, those with weak throws nearer the hero.
FAR, NEAR = [5.5, GROUND, 0], [3.0, GROUND, 0]

# Scene: monster, component, place, figure scale, idle, throw family, shots, points (world positions),
# stream (pool, template) or None. A shot is (template name, frame shot kind, scale, mass, gravity, tint);
# with one shot both template fields name it.
FIGHTS = {
    "Fight_Water": ("WaterMonster", "WaterMonst_fight_controller", FAR, 1.3, "idel", "water",
                    [("WaterIcicle", "Sosulka", 1, 2.6, 0.95, None)],
                    {"start_pos": [1.0, -2.2], "posForBullet": [2.5, -1.2]}, "WaterStream"),
    "Fight_Spider": ("SpiderMonster", "SpiderMonster_fight_controller", FAR, 1.3, "idel", "spider",
                     [("SpiderShot", "SpiderBullet", 1, 3.9, 1.0, None),
                      ("SpiderShotSmall", "SpiderBullet", 0.7, 2.7, 2.05, None)],
                     {"start_pos": [3.0, -1.7]}, None),
    "Fight_Tornado": ("TornadoMonster", "TornadoMonster_fight_controller", FAR, 1.3, "idel", "tornado",
                      [("TornadoBox", "Box", 1, 3.8, 1.3, None), ("TornadoBoxSmall", "Box", 0.7, 6.4, 0.45, None)],
                      {"start_pos": [2.5, 0.5], "startPosStream": [-0.5, -2.0]}, "StandStormCollision"),
    "Fight_Cloud": ("CloudMonster", "CloudMonster_fight_controller", FAR, 1.3, "idel", "cloud",
                    [("CloudStrike", "Strike", 1, 2.2, 1.15, None),
                     ("CloudStrikeSmall", "Strike", 0.7, 1.6, 2.15, None)],
                    {"start_pos": [2.5, -1.7], "startPosStream": [-4.0, 0.4], "startCloudSmallPos": [-4.0, 2.7],
                     "stopCloudSmallPos": [-12.0, 3.5]}, "Lighting"),
    "Fight_Slime": ("SlimeMonster", "SlimeMonster_fight_controller", FAR, 1.3, "idel", "spider",
                    [("SlimeShot", "SlimeBall", 1, 3.5, 1.25, None)],
                    {"start_pos": [3.0, -1.7], "startPosStream": [1.0, -2.2]}, "SlimeStream"),
    "Fight_Flower": ("FlowerMonster", "FlowerMonster_fight_controller", NEAR, 1.2, "idel", "spit",
                     [("FlowerSpike", "Spike", 1, 5.0, 0.5, None)], {"start_pos": [0.5, -1.5]}, None),
    "Fight_Osa": ("OsaMonster", "OsaMonster_fight_controller", NEAR, 1.2, "idel", "spit",
                  [("OsaShot", "SmallOsa", 1, 5.0, 0.5, None)],
                  {"start_pos": [0.5, -1.5], "startPosStream": [0.0, -2.0]}, "OsaStream"),
    "Fight_Clesh": ("CleshMonster", "CleshMonster_fight_controller", NEAR, 1.2, "Idle_2", "spit",
                    [("CleshShot", "Spike", 1, 5.0, 0.5, [1, 0.62, 0.55, 1])],
                    {"start_pos": [0.5, -1.5], "startPosStream": [0.0, -2.0]}, "OsaStream"),
    "Fight_Brown": ("BrownMonster", "BrownMonster_fight_controller", NEAR, 1.2, "Idle", "spit",
                    [("BrownShot", "BrownSpike", 1, 5.0, 0.5, None)],
                    {"start_pos": [0.5, -1.5], "startPosStream": [0.0, -2.0]}, "OsaStream"),
    "Fight_Slug": ("SlugMonster", "SlugMonster_fight_controller", NEAR, 1.2, "idle", "spit",
                   [("SlugShot", "SlugSpike", 1, 5.0, 0.5, None)],
                   {"start_pos": [0.5, -1.5], "startPosStream": [0.0, -2.0]}, "SlugStream"),
    "Fight_Stone": ("StoneMonster", "StoneMonster_fight_controller", FAR, 1.3, "idle", "lava",
                    [("StoneRock", "Meteor", 1, 3.8, 1.2, [0.8, 0.8, 0.85, 1]),
                     ("StoneRockSmall", "Meteor", 0.6, 5.3, 0.6, [0.8, 0.8, 0.85, 1])],
                    {"start_pos": [2.5, -0.7], "startPosStream": [1.0, -2.2]}, "FireStream"),
    "Fight_Robot": ("RobotMonster", "RobotMonster_fight_controller", FAR, 1.3, "idle", "robot",
                    [("RobotRock", "Meteor", 1, 4.8, 0.95, [0.7, 0.85, 1, 1]),
                     ("RobotRockSmall", "Meteor", 0.6, 3.2, 2.05, [0.7, 0.85, 1, 1])],
                    {"start_pos": [2.5, -1.7], "startPosStream": [1.0, -2.2]}, "SmokeStream"),
    "Fight_Orange": ("OrangeMonster", "OrangeMonster_fight_controller", NEAR, 1.2, "idle", "spit",
                     [("OrangeShot", "OrangeSpike", 1, 5.0, 0.5, None)],
                     {"start_pos": [0.5, -1.5], "startPosStream": [0.0, -2.0]}, "OrangeStream"),
}

# Stream template: (picture, scale, particle colour, particle picture).
STREAMS = {
    "WaterStream": ("water_stream", [4, 2, 1], [0.8, 0.95, 1, 1], "Sprites/Fights/puff"),
    "SlimeStream": ("slime_stream", [4, 2, 1], [0.6, 0.85, 0.35, 1], "Sprites/Fights/puff"),
    "SlugStream": ("slug_stream", [4, 2, 1], [0.85, 0.9, 0.5, 1], "Sprites/Fights/puff"),
    "OsaStream": ("osa_stream", [4, 2, 1], [1, 0.9, 0.3, 1], "Sprites/Effects/spark"),
    "OrangeStream": ("orange_stream", [4, 2, 1], [1, 0.7, 0.3, 1], "Sprites/Fights/puff"),
    "SmokeStream": ("smoke_stream", [4, 2, 1], [0.7, 0.75, 0.8, 1], "Sprites/Fights/puff"),
    "StandStormCollision": ("sand_storm", [4.5, 2.2, 1], [0.85, 0.72, 0.5, 1], "Sprites/Fights/puff"),
    "Lighting": ("lightning", [1, 1.25, 1], [1, 0.95, 0.4, 1], "Sprites/Effects/spark"),
}

# The hero's collider, from the hero figures' script.
HERO_X = heroes.POSITION[0]
HERO_BOX = (HERO_X - 0.55, HERO_X + 0.55, heroes.POSITION[1], heroes.POSITION[1] + 3.0)


def land(start, force, mass, gravity, radius):
    """Where a shot pushed once by `force` from `start` ends: ("hero", y), ("ground", x) or ("away", x).
    Follows the physics step: the force acts over the first step, then gravity alone."""
    x, y = start
    vx, vy = STEP * force[0] / mass, STEP * (force[1] / mass + GRAVITY * gravity)
    for _ in range(500):
        x, y = x + STEP * vx, y + STEP * vy
        cx, cy = min(max(x, HERO_BOX[0]), HERO_BOX[1]), min(max(y, HERO_BOX[2]), HERO_BOX[3])
        if (cx - x) ** 2 + (cy - y) ** 2 <= radius * radius:
            return "hero", y
        if y - radius <= GROUND or y + radius >= 5.0:
            return "ground", x
        vy += STEP * GRAVITY * gravity
    return "away", x


def check_throws(scene, family, shots, start):
    for name, kind, scale, mass, gravity, _ in shots:
        radius = frame.SHOTS[kind][2] * scale
        for k, (up, sx, sy) in enumerate(THROWS[family]):
            where, at = land(start, (sx, up + sy), mass, gravity, radius)
            if where != "hero":
                sys.exit(f"{scene}: {name} of kind {k} misses the hero ({where} at {at:.2f})")


def relative(at, place):
    return [round(at[0] - place[0], 3), round(at[1] - place[1], 3), 0]


def exit_dust(name):
    """The dust the monster raises as it walks off (shown by its animator's "GoEnd" state)."""
    return {"name": "Dust", "active": False, "transform": {"position": [-0.5, 0.2, 0]}, "components": [
        {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "emissionRate": 14, "startLifetime": 0.8,
         "startSpeed": 1, "startSize": 0.6, "startColor": [0.8, 0.72, 0.6, 0.8], "sprite": "Sprites/Fights/puff",
         "sortingLayerName": "Figures"}]}


def exit_controller():
    """Stands still until "GoEnd", then shows the dust."""
    return {"controller": {
        "parameters": [{"name": "GoEnd", "type": "Trigger"}],
        "clips": [{"name": "stand", "length": 1, "loop": True, "tracks": []},
                  {"name": "go_end", "length": 2.5, "loop": False, "tracks": [
                      {"path": "Dust", "property": "active", "keys": [{"time": 0, "value": True}]}]}],
        "states": [{"name": "Stand", "clip": "stand"}, {"name": "GoEnd", "clip": "go_end"}],
        "defaultState": "Stand",
        "transitions": [{"from": "Stand", "to": "GoEnd", "conditions": [{"parameter": "GoEnd", "mode": "If"}],
                         "hasExitTime": False}]}}


def web_place():
    """The web starts at the spider's mouth, a little above its throws."""
    at = FIGHTS["Fight_Spider"][7]["start_pos"]
    return [at[0] - 0.4, at[1] + 0.1]


def web(at):
    """The spider's web: hidden; shown, its animator sweeps the net from the spider to the hero."""
    return {"name": "Web", "active": False, "transform": {"position": [at[0], at[1], 0]}, "components": [
        {"type": "Web"}, {"type": "Animator", "controller": "Animators/SpiderWeb"}], "children": [
        {"name": "webMoved", "transform": {"scale": [0.3, 0.3, 1]}, "components": [
            {"type": "webMoved"},
            {"type": "SpriteRenderer", "sprite": MONSTERS_SPRITES + "web", "sortingLayerName": "Effects"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.8, "isTrigger": True}]},
        {"name": "thread", "components": [
            {"type": "SpriteRenderer", "sprite": MONSTERS_SPRITES + "thread", "sortingLayerName": "Effects"}]}]}


def web_controller(start):
    """Sweeps the net from the web's place to the hero's middle in 1.2 s, growing as it goes."""
    to = [round(HERO_X - start[0], 3), round(HERO_BOX[2] + 1.5 - start[1], 3), 0]
    # The thread (4 units long) runs from the web's place to the net, stretching as the net goes.
    turn = round(math.degrees(math.atan2(to[1], to[0])), 2)
    reach = round(math.hypot(to[0], to[1]) / 4, 3)
    return {"controller": {
        "clips": [{"name": "sweep", "length": 1.2, "loop": False, "tracks": [
            {"path": "thread", "property": "localPosition",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.2, "value": [to[0] / 2, to[1] / 2, 0]}]},
            {"path": "thread", "property": "localRotation",
             "keys": [{"time": 0, "value": [0, 0, turn]}, {"time": 1.2, "value": [0, 0, turn]}]},
            {"path": "thread", "property": "localScale",
             "keys": [{"time": 0, "value": [0.01, 1, 1]}, {"time": 1.2, "value": [reach, 1, 1]}]},
            {"path": "webMoved", "property": "localPosition",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.2, "value": to}]},
            {"path": "webMoved", "property": "localScale",
             "keys": [{"time": 0, "value": [0.3, 0.3, 1]}, {"time": 1.2, "value": [1, 1, 1]}]}]}],
        "states": [{"name": "Sweep", "clip": "sweep"}], "defaultState": "Sweep"}}


def vine(at):
    """The flower's vine: hidden where it starts; the monster makes a copy of it for each attack."""
    return {"name": "Vine", "active": False, "transform": {"position": [at[0], at[1], 0]}, "components": [
        {"type": "C_StripMove", "endPos": {"ref": "VineEnd", "component": "Transform"}},
        {"type": "SpriteRenderer", "sprite": MONSTERS_SPRITES + "vine", "sortingLayerName": "Figures",
         "sortingOrder": 12},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [2.6, 0.5], "isTrigger": True}]}


def small_cloud(at):
    """The cloud's small storm cloud: hidden; the monster makes a copy that the child can tap away."""
    return {"name": "SmallCloud", "active": False, "layer": frame.TAP_LAYER,
            "transform": {"position": [at[0], at[1], 0]}, "components": [
                {"type": "C_SmallCloud"},
                {"type": "SpriteRenderer", "sprite": MONSTERS_SPRITES + "small_cloud", "sortingLayerName": "Figures",
                 "sortingOrder": 14},
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "CircleCollider2D", "radius": 0.8}]}


def weather():
    """The cloud fight's weather: a storm front whose x stands for the bar (0 lost, 30 won); its left end is
    15 units left of its x, so at the start (15) it covers the monster's half of the sky."""
    banks = [{"name": f"front_{i}", "transform": {"position": [dx, 0, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": MONSTERS_SPRITES + "storm_front", "sortingLayerName": "Backdrop",
         "sortingOrder": 5}]} for i, dx in enumerate((-12, -6, 0, 6, 12))]
    return {"name": "Weather", "transform": {"position": [15, 3.4, 0]}, "children": banks}


def stream_template(name):
    picture, scale, colour, particle = STREAMS[name]
    return meteor.stream(name, MONSTERS_SPRITES + picture, scale, colour, particle, speed=2, size=0.4)


def pools(shots, stream):
    out = [{"name": s[0], "prefab": {"template": "Fights/Shots/" + s[0]}, "count": 3} for s in shots]
    if stream:
        out.append({"name": stream, "prefab": {"template": "Fights/Effects/" + stream}, "count": 2})
    return out


def scene(name):
    monster, component, place, scale, idle, family, shots, points, stream = FIGHTS[name]
    check_throws(name, family, shots, points.get("posForBullet", points["start_pos"]))
    fields = {"TemplateBulletName1": {"template": "Fights/Shots/" + shots[0][0]},
              "TemplateBulletName2": {"template": "Fights/Shots/" + shots[-1][0]}}
    objects, controller, children, components = [], {}, [], []
    if monster != "FlowerMonster":
        children.append(exit_dust(monster))
        components.append({"type": "Animator", "controller": "Animators/FightMonsterExit"})
    if monster == "SpiderMonster":
        objects.append(web(web_place()))
        fields["web"] = {"ref": "Web"}
    elif monster == "FlowerMonster":
        objects += [vine([place[0] - 2.0, GROUND + 0.65]), meteor.point("VineEnd", [-9.5, GROUND + 0.65, 0])]
        fields["strip"] = {"ref": "Vine"}
    elif monster == "CloudMonster":
        objects += [small_cloud(points["start_pos"]), weather()]
        fields["cloud"] = {"ref": "SmallCloud"}
        controller["weather"] = {"ref": "Weather"}
    elif monster == "TornadoMonster":
        children.append({"name": "helpSource", "components": [{"type": "AudioSource", "playOnAwake": False}]})
        fields["helpSource"] = {"ref": monster + "/helpSource", "component": "AudioSource"}
    obj = meteor.monster_object(monster, component, place, fields,
                                {p: relative(at, place) for p, at in points.items()}, scale, idle,
                                (4, 4.4) if place is FAR else (3.6, 4.2), children, components)
    out = meteor.fight_scene(name, obj, component, pools(shots, stream), objects, controller)
    if monster == "CloudMonster":
        # The weather figure stands for the bar in this fight: the frame's bar, which never moves here, is hidden.
        frame_overrides = next(o for o in out["objects"] if o.get("template") == "Fights/" + frame.F)["overrides"]
        frame_overrides.update({"Canvas/BarBack:Image": {"enabled": False},
                                "Canvas/BarBack/Bar:Image": {"enabled": False}})
    return out


def main():
    for name, (_, _, _, _, _, _, shots, _, _) in FIGHTS.items():
        for shot, kind, scale, mass, gravity, tint in shots:
            meteor.write("Resources/Fights/Shots/" + shot, meteor.shot(shot, kind, scale, mass, gravity, tint))
    for name in STREAMS:
        meteor.write("Resources/Fights/Effects/" + name, stream_template(name))
    meteor.write("Resources/Animators/FightMonsterExit", exit_controller(), ".controller.json")
    meteor.write("Resources/Animators/SpiderWeb", web_controller(web_place()), ".controller.json")
    for name in FIGHTS:
        meteor.write("scenes/" + name, scene(name))


if __name__ == "__main__":
    main()
