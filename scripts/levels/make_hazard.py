#!/usr/bin/env python3
"""Writes the hazard city levels: the templates of their meteors, crater, egg, hydrant, hatch, spider, web
and hint hand (assets/Resources/City/Hazards) and the scenes PlayGround_Meteor, PlayGround_Stone,
PlayGround_Robot, PlayGround_Water, PlayGround_Spiders and Playground_Clesh, each on the shared city
templates of make_city.py with its generator, its monster figure and a home control that leaves the level.
Run from anywhere (after make_city.py and make_family.py)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_city import STREET_LAYER, ref, street_body, write
from make_family import STREET, home_control, point, pools
from make_family import figure as family_figure
HZ = "City/Hazards/"
GROUND_Y = -4.2  # the street's top


def tpl(name):
    return {"template": HZ + name}


def sprite(name, order=5, layer="Figures", colour=None):
    s = {"type": "SpriteRenderer", "sprite": "Sprites/Hazards/" + name, "sortingLayerName": layer,
         "sortingOrder": order}
    if colour:
        s["color"] = colour
    return s


def water(name, pos, angle=0):
    return {"name": name, "transform": {"position": pos, "rotation": [0, 0, angle]}, "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "loop": True, "emissionRate": 24, "startLifetime": 0.6,
         "startSpeed": 5, "startSize": 0.4, "startColor": [0.5, 0.8, 1, 1], "sprite": "Sprites/Hazards/water",
         "sortingLayerName": "Effects"}]}


def templates():
    for name, picture in (("Meteor", "meteor"), ("Stone", "stone"), ("Detail", "detail")):
        write(f"Resources/{HZ}{name}.json", {"name": name, "tag": "Meteor", "components": [
            {"type": "Metor", "Coll": ref(name, "CircleCollider2D"), "MeteorSprite": ref(name, "SpriteRenderer")},
            {"type": "Obsticle", "Type": "Meteor"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 1},
            {"type": "CircleCollider2D", "radius": 0.6}, sprite(picture, 6)]})
    write(f"Resources/{HZ}HintHand.json", {"name": "HintHand", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/UI/hint_hand", "sortingLayerName": "Effects",
         "sortingOrder": 20}]})
    write(f"Resources/{HZ}Krater.json", {"name": "Krater", "tag": "Krater", "layer": STREET_LAYER,
                                         "transform": {"scale": [0.3, 0.3, 1]}, "components": [
        {"type": "Krater", "handTemplate": tpl("HintHand")}, {"type": "Obsticle", "Type": "Krater"},
        sprite("crater", 3, colour=[1, 1, 1, 0]), street_body(), {"type": "BoxCollider2D", "size": [2.2, 0.6]}],
        "children": [{"name": "krater_kick", "active": False, "transform": {"position": [0, 0.4, 0]},
                      "components": [sprite("krater_kick", 7, "Effects")]}]})
    write(f"Resources/{HZ}Egg.json", {"name": "Egg", "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/CleshEgg", "animationName": "Idle",
         "loop": True, "sortingOrder": 5},
        {"type": "Egg_controller", "animator": ref("Egg", "SkeletonAnimation"), "handTemplate": tpl("HintHand")},
        {"type": "Obsticle", "Type": "CleshEgg"},
        {"type": "BoxCollider2D", "size": [1.2, 1.6], "offset": [0, 0.85]}]})
    write(f"Resources/{HZ}Kran.json", {"name": "Kran", "tag": "Kran", "layer": STREET_LAYER, "components": [
        {"type": "KranScript", "handTemplate": tpl("HintHand"), "Collider": ref("Kran", "BoxCollider2D"),
         "Water": ref("Kran/Jet1", "ParticleSystem"), "Water2": ref("Kran/Jet2", "ParticleSystem"),
         "Kran": ref("Kran/Valve", "Transform")},
        {"type": "Obsticle", "Type": "Kran"}, sprite("hydrant", 5), street_body(),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 2.2]}],
        "children": [
            {"name": "Valve", "transform": {"position": [0, 0.75, 0], "rotation": [0, -90, -90]},
             "components": [sprite("valve", 6)]},
            water("Jet1", [-0.7, 0.1, 0], 150), water("Jet2", [0.7, 0.1, 0], 30)]})
    write(f"Resources/{HZ}Luk.json", {"name": "Luk", "tag": "Luk", "layer": STREET_LAYER, "components": [
        {"type": "LukScript", "handTemplate": tpl("HintHand"), "Collider": ref("Luk", "BoxCollider2D"),
         "Krushka": ref("Luk/Lid", "Transform"), "Water": ref("Luk/Gush", "ParticleSystem")},
        {"type": "Obsticle", "Type": "Luk"}, sprite("hatch_hole", 3), street_body(),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2.2, 0.7]}],
        "children": [{"name": "Lid", "components": [sprite("hatch_lid", 4)]},
                     water("Gush", [0, 0.2, 0], 90)]})
    write(f"Resources/{HZ}Spider.json", {"name": "Spider", "tag": "Spider", "components": [
        {"type": "SpiderScr", "Rope": ref("Spider/Rope"), "Farhit": ref("Spider/Farhit"),
         "ColliderFall": ref("Spider", "CircleCollider2D"), "ColliderSit": ref("Spider", "BoxCollider2D"),
         "RBSpider": ref("Spider", "Rigidbody2D"), "ten": ref("Spider/Shadow")},
        {"type": "Obsticle", "Type": "Spider"},
        # Heavy enough that the drop's push sends it onto the hero rather than past him.
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 1, "mass": 200, "freezeRotation": False},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 1.2},
        {"type": "BoxCollider2D", "size": [1.8, 1.4]}, sprite("spider", 6)],
        "children": [
            {"name": "Rope", "transform": {"position": [0, 4.6, 0]}, "components": [sprite("thread", 4)]},
            {"name": "Farhit", "transform": {"position": [0, 0.2, 0]}},
            {"name": "Shadow", "active": False, "transform": {"position": [0, -0.7, 0]},
             "components": [sprite("shadow", 4)]}]})
    write(f"Resources/{HZ}Web.json", {"name": "Web", "components": [
        {"type": "WebScr", "Tr": ref("Web/Target", "Transform")}, sprite("web", 2, "Backdrop")],
        "children": [{"name": "Target", "transform": {"position": [0, -1.2, 0]}}]})


def ring(count=3):
    return {"name": "Explosions", "children": [
        {"name": f"Boom{i}", "active": False, "components": [
            {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.4, "burstCount": 6,
             "emissionRate": 0, "startLifetime": 0.5, "startSpeed": 2, "startSize": 1.2,
             "startColor": [1, 0.6, 0.3, 1], "sprite": "Sprites/Hazards/explosion", "sortingLayerName": "Effects"}]}
        for i in range(count)]}


def generator(cls, fields, points, street, explosions=False):
    values = {"parent": ref(street, "Transform"), "box_3D_pos": ref("Generator/box_3D_pos", "Transform")}
    children = [point("box_3D_pos", (13, -3.4))]
    for field, xy in points.items():
        children.append(point(field, xy))
        values[field] = ref("Generator/" + field, "Transform")
    if explosions:
        children.append(ring())
        values["ExplosionPool"] = [ref(f"Generator/Explosions/Boom{i}") for i in range(3)]
    values.update(fields)
    return {"name": "Generator", "components": [dict({"type": cls}, **values)], "children": children}


def figure(monster, cls, name, x=5.6, extra=None, children=None):
    components = [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + monster, "loop": True,
                   "sortingOrder": 4}]
    if cls:
        components.append(dict({"type": cls, "animator": ref(name, "SkeletonAnimation"),
                                "base_holder": ref("FigureHolder", "Transform"),
                                "paralax_holder": ref("FigureHolder", "Transform")}, **(extra or {})))
    components.append({"type": "BoxCollider2D", "isTrigger": True, "size": [2.6, 3.4], "offset": [0, 1.8]})
    o = {"name": name, "layer": 18, "transform": {"position": [x, GROUND_Y, 0], "scale": [1.2, 1.2, 1]},
         "components": components}
    if children:
        o["children"] = children
    return o


def water_figure():
    f = figure("WaterMonster", None, "WaterMonster", x=7)
    f["components"] += [{"type": "WaterBoss"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"}]
    f["components"][1]["size"] = [3, 4]
    f["children"] = [{"name": "HitArea", "layer": 18, "components": [
        {"type": "Obsticle", "Type": "WaterBoss"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2.4, 3], "offset": [0, 1.6]}]}]
    return f


def levels(street):
    meteor = {"GroundPos": (0, GROUND_Y), "MeteorSpawnPosition": (4, 8)}
    return {
        "PlayGround_Meteor": (generator("MetorController", {
            "MeteorTemplate": tpl("Meteor"), "CraterTemplate": tpl("Krater")}, meteor, street, True),
            figure("LavaMonster", "Boss", "Lava Monster")),
        "PlayGround_Stone": (generator("StonesController", {
            "MeteorTemplate": tpl("Stone"), "MeteorTemplate2": tpl("Stone"), "CraterTemplate": tpl("Krater")},
            meteor, street, True), figure("StoneMonster", "BossStone", "Stone Monster")),
        "PlayGround_Robot": (generator("DetailsController", {
            "MeteorTemplate": tpl("Detail"), "MeteorTemplate2": tpl("Detail"), "CraterTemplate": tpl("Krater")},
            meteor, street, True), figure("RobotMonster", "BossRobot", "Robot Monster")),
        "PlayGround_Water": (generator("WaterObsticleController", {
            "KranTemplate": tpl("Kran"), "lukTemplate": tpl("Luk"), "Parent": ref(street, "Transform")},
            {"SpawnLukPosition": (13, GROUND_Y + 0.1), "SpawnKranPosition": (13, GROUND_Y + 1.1)}, street),
            water_figure()),
        "PlayGround_Spiders": (generator("SpiderController", {
            "SpiderTemplate": tpl("Spider"), "WebTemplate": tpl("Web")}, {"SpawnPosition": (11, -2.4)}, street,
            True), None),
        "Playground_Clesh": (generator("Playground_sity_clesh", {"EggTemplate": tpl("Egg")},
                                       {"eggPos": (9, GROUND_Y)}, street),
                             family_figure("CleshMonster", "Clesh_monster_controller", "slime_monster")),
    }


def scene(gen, fig):
    objects = [{"template": "GameState/C_Game_Controller"}, {"template": "City/CityCamera"},
               {"template": "City/CityData"}, pools([]), {"template": "City/CityStreet"},
               {"template": "City/CityLevel"}, {"name": "FigureHolder"}]
    objects.append(gen)
    if fig:
        objects.append(fig)
    if gen["components"][0]["type"] == "SpiderController":
        objects.append({"name": "Finish", "tag": "Finish", "transform": {"position": [-16, 0, 0]},
                        "components": [{"type": "BoxCollider2D", "size": [2, 20]}]})
    home = home_control()
    home["children"][0]["components"][1]["onClick"]["calls"][0]["target"] = ref("Generator",
                                                                              gen["components"][0]["type"])
    objects.append(home)
    return {"objects": objects}


def main():
    templates()
    for name, (gen, fig) in levels(STREET).items():
        write(f"scenes/{name}.json", scene(gen, fig))


if __name__ == "__main__":
    main()
