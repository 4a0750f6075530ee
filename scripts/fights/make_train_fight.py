#!/usr/bin/env python3
"""Writes the training fight "TrainFight" (assets/scenes/TrainFight.json), its spike template and the flower
figure's animator: the fights' two cameras, the flower monster on the right with its training script, its
animator ("Stop" flag, "Shot" squash), collider, spike point and hidden vine, one hero (SuperGorva) on the
left, the aura button (hidden until the aura hint), the pools of spikes, "SlimeCloud" and "SpikyExplosion",
the ground, the city backdrop and the home button. The spike's mass and gravity are checked so that each of
the script's three throws lands on the hero at 0.02 s steps. Run from anywhere, after
scripts/fights/make_fight_monsters.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "scenes"))
import make_fight_frame as frame  # noqa: E402
import make_fight_meteor as meteor  # noqa: E402
import make_fight_monsters as monsters  # noqa: E402
import placeholders  # noqa: E402

MONSTER = "FlowerMonster"
PLACE = monsters.NEAR
START = [0.5, 0.0]  # the spikes' start, in the world
SPIKE = ("TrainSpike", "Spike", 1, 5.0, 0.5, None)
# The script's throws as (side x, up + side y): up 100 then left 1200; up 700 then left 900; up 50 then
# 900 x (-1, -0.3).
THROWS = [(-1200, 100), (-900, 700), (-900, 50 - 270)]
HERO = "SuperGorva"  # the training names no costume


def check_throws():
    name, kind, scale, mass, gravity, _ = SPIKE
    radius = frame.SHOTS[kind][2] * scale
    for k, force in enumerate(THROWS):
        where, at = monsters.land(START, force, mass, gravity, radius)
        if where != "hero":
            sys.exit(f"TrainFight: {name} throw {k} misses the hero ({where} at {at:.2f})")


def animator():
    """The flower figure's animator: idle, and a short squash of the figure on each "Shot"."""
    s = 1.2
    clip = lambda name, keys: {"name": name, "length": keys[-1][0], "loop": name == "Idle", "tracks": [
        {"path": "Figure", "property": "localScale", "keys": [{"time": t, "value": v} for t, v in keys]}]}
    return {"controller": {
        "parameters": [{"name": "Stop", "type": "Bool"}, {"name": "Shot", "type": "Trigger"}],
        "clips": [clip("Idle", [(0, [s, s, 1]), (1, [s, s, 1])]),
                  clip("Shot", [(0, [s, s, 1]), (0.12, [s * 1.12, s * 0.9, 1]), (0.3, [s, s, 1])])],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Shot", "clip": "Shot"}],
        "defaultState": "Idle",
        "transitions": [{"from": "AnyState", "to": "Shot", "conditions": [{"parameter": "Shot"}]},
                        {"from": "Shot", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}}


def flower():
    name = MONSTER
    training = {"type": "FlowerSceneTraining", "auraButton": {"ref": "Canvas/AuraButton"},
                "strip": {"ref": "Vine"}, "spikeTemplate": {"template": "Fights/Shots/" + SPIKE[0]},
                "BossAnim": {"ref": name, "component": "Animator"},
                "start_pos": {"ref": name + "/start_pos", "component": "Transform"}}
    return {"name": name, "transform": {"position": PLACE}, "components": [
        training, {"type": "Animator", "controller": "Animators/FlowerTraining"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [3.6, 4.2], "offset": [0, 2.1]}], "children": [
        {"name": "Figure", "transform": {"scale": [1.2, 1.2, 1]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + name, "animationName": "idel",
             "loop": True, "sortingOrder": 5}]},
        meteor.point("start_pos", monsters.relative(START, PLACE))]}


def canvas():
    """The aura button alone, in the frame's place for it, hidden until the aura hint."""
    path = "Canvas/AuraButton"
    calls = lambda method: {"calls": [{"target": {"ref": path, "component": "AuraButton"}, "method": method}]}
    button = {"name": "AuraButton", "layer": 5, "active": False,
              "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-30, -30],
                       "sizeDelta": [150, 150]},
              "components": [{"type": "Image", "sprite": "Sprites/Fights/button_aura"}, {"type": "Button"},
                             {"type": "AuraButton"},
                             {"type": "PressReleaseTrigger", "onPointerDown": calls("AuraOnO"),
                              "onPointerUp": calls("AuraOffO")}]}
    c = placeholders.corner_canvas("Canvas", button)
    return c


def scene():
    check_throws()
    parts = {o.get("name"): o for o in frame.frame()["children"]}
    pools = [{"name": SPIKE[0], "prefab": {"template": "Fights/Shots/" + SPIKE[0]}, "count": 3}] + [
        {"name": n, "prefab": {"template": "Fights/Effects/" + n}, "count": 2} for n in ("SlimeCloud", "SpikyExplosion")]
    tiles = []
    for sprite, y, order in placeholders.LAYERS:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(placeholders.sprite_object(f"{sprite}_{i}", "Sprites/City/" + sprite, x, y, "Backdrop",
                                                    order))
    hero = {"template": "Fights/Heroes/" + HERO, "name": HERO, "active": True}
    return {"objects": [
        placeholders.GAME_STATE, parts["Main Camera"], parts["Camera2"],
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": pools}]},
        parts["Ground"], parts["EventSystem"], {"name": "Backdrop", "children": tiles}, hero, flower(),
        monsters.vine([PLACE[0] - 2.0, monsters.GROUND + 0.65]),
        meteor.point("VineEnd", [-9.5, monsters.GROUND + 0.65, 0]), canvas(),
        placeholders.home_button("TrainFight"), {"template": "UI/PausePanel"}]}


def main():
    meteor.write("Resources/Fights/Shots/" + SPIKE[0], meteor.shot(*SPIKE))
    meteor.write("Resources/Animators/FlowerTraining", animator(), ".controller.json")
    meteor.write("scenes/TrainFight", scene())


if __name__ == "__main__":
    main()
