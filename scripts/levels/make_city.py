#!/usr/bin/env python3
"""Writes the city levels' shared data: the five hero figures (assets/Resources/Heroes), the templates every
city scene reuses (assets/Resources/City). Run from anywhere."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
RES = os.path.join(ASSETS, "Resources")

# costume: (PersonageHero.Type, GD.Powers, shot tag, line colour)
HEROES = {
    "SuperGorva": ("super", "super", "Liser", [1, 0.3, 0.3, 1]),
    "GorvaBetman": ("bat", "bat", "Mouses", [0.4, 0.4, 0.5, 1]),
    "SpiderGorva": ("spider", "spider", "Web", [1, 1, 1, 1]),
    "IronGorva": ("iron", "iron", "Fire", [1, 0.6, 0.1, 1]),
    "GorvaHulk": ("hulk", "hulk", "Scream", [0.4, 1, 0.4, 1]),
}
POOLS_3D = [("box3D", [1, 1, 1, 1]), ("barrel3D", [0.6, 0.8, 1, 1]), ("trash3D", [0.6, 0.7, 0.6, 1]),
            ("wood_barrel3D", [0.9, 0.7, 0.5, 1]), ("gray_box3D", [0.7, 0.7, 0.7, 1])]


def write(rel, data):
    p = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def sparks(name, colour):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3, "burstCount": 12,
         "emissionRate": 0, "startLifetime": 0.4, "startSpeed": 3, "startSize": 0.3, "startColor": colour,
         "sprite": "Sprites/Effects/spark", "sortingLayerName": "Effects"}]}


def hero(name, kind, tag, colour):
    return {
        "name": name, "tag": "Personage", "layer": 2,
        "components": [
            {"type": "PersonageHero", "Type": kind, "animatorSkeleton": ref(name + "/Figure", "SkeletonAnimation"),
             "HeroParticleWeapons": ref(name + "/Weapon", "ParticleWeapon"),
             "CloseShotParticles": ref(name + "/CloseShot", "ParticleSystem")},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
            {"type": "BoxCollider2D", "size": [1.2, 2.6], "offset": [0, 1.3]},
            {"type": "ShotInBossPlayground", "fire": ref(name + "/Shot")},
        ],
        "children": [
            {"name": "Figure", "layer": 2, "components": [
                {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + name,
                 "animationName": "heroic_idle", "loop": True, "sortingOrder": 10}]},
            {"name": "Zone", "layer": 2, "transform": {"position": [2.4, 1.3, 0]}, "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [2.4, 2.6]}]},
            {"name": "Weapon", "layer": 2, "transform": {"position": [0.7, 1.6, 0]}, "components": [
                {"type": "ParticleWeapon", "Particles": ref(name + "/Weapon", "ParticleSystem")},
                {"type": "LineRenderer", "enabled": False, "positions": [[0, 0, 0], [0, 0, 0]],
                 "startWidth": 0.18, "endWidth": 0.08, "startColor": colour, "endColor": colour,
                 "useWorldSpace": False, "sortingLayerName": "Effects"},
                {"type": "ParticleSystem", "playOnAwake": False, "loop": True, "emissionRate": 30,
                 "startLifetime": 0.3, "startSpeed": 2, "startSize": 0.25, "startColor": colour,
                 "sprite": "Sprites/Effects/ember", "sortingLayerName": "Effects"}]},
            {"name": "CloseShot", "layer": 2, "transform": {"position": [1.2, 1.4, 0]}, "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.2, "burstCount": 10,
                 "emissionRate": 0, "startLifetime": 0.3, "startSpeed": 4, "startSize": 0.3,
                 "startColor": [1, 0.9, 0.4, 1], "sprite": "Sprites/Effects/spark",
                 "sortingLayerName": "Effects"}]},
            {"name": "Shot", "tag": tag, "layer": 2, "active": False, "transform": {"position": [0.9, 1.6, 0]},
             "components": [
                 {"type": "SpriteRenderer", "sprite": "Sprites/Effects/laser_shot", "color": colour,
                  "sortingLayerName": "Effects"},
                 {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3}]},
        ],
    }


# Things standing in the street ride on a dynamic body without gravity, so the hero's kinematic body meets
# them; their layer meets only the hero and the monster figures, so nothing else pushes them.
STREET_LAYER = 11


def street_body():
    return {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True}


def street_obstacle(name, colour):
    return {"name": name, "tag": "3DObject", "layer": STREET_LAYER, "components": [
        {"type": "PoolObject"}, {"type": "Box3DController"},
        {"type": "SpriteRenderer", "sprite": "Sprites/City/crate", "color": colour, "sortingLayerName": "Figures"},
        street_body(), {"type": "BoxCollider2D", "size": [1.28, 1.28]}]}


def rect(anchor, pivot, pos, size):
    return {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}


def ui(name, r, components, children=None, active=True, scale=None):
    o = {"name": name, "layer": 5, "rect": r, "components": components}
    if not active:
        o["active"] = False
    if scale:
        o["transform"] = {"scale": scale}
    if children:
        o["children"] = children
    return o


def trigger_controller(name, states):
    """An animator whose trigger of each state's name starts it; the state's clip scales the root."""
    clips, st, tr = [], [], []
    for s, keys in states:
        clips.append({"name": s, "length": keys[-1][0], "loop": False, "tracks": [
            {"path": "", "property": "localScale", "keys": [{"time": t, "value": v} for t, v in keys]}]})
        st.append({"name": s, "clip": s})
        tr.append({"from": "AnyState", "to": s, "conditions": [{"parameter": s}]})
    write(f"Resources/Animators/{name}.controller.json", {"controller": {
        "parameters": [{"name": s, "type": "Trigger"} for s, _ in states], "clips": clips, "states": st,
        "defaultState": states[0][0], "transitions": tr}})


def level_template():
    """Controller, display, panels, jump button, balloons, sheet and score texts of a city level."""
    c = "CityLevel"
    text = lambda t, size: {"type": "Text", "text": t, "fontSize": size, "alignment": "MiddleCenter",
                            "color": [1, 1, 1, 1]}
    outline = {"type": "Outline", "effectColor": [0.169, 0.137, 0.251, 1], "effectDistance": [4, -4]}
    canvas = ui("Canvas", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], [
        ui("TimerBack", rect([0.5, 1], [0.5, 1], [0, -20], [400, 40]),
           [{"type": "Image", "sprite": "Sprites/UI/timer_back"}], [
            ui("TimerFill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               [{"type": "Image", "sprite": "Sprites/UI/timer_fill", "imageType": "Filled",
                 "fillMethod": "Horizontal"}])]),
        ui("ScoreTxt", rect([1, 1], [1, 1], [-30, -14], [220, 90]), [
            text("0", 64), outline, {"type": "Animator", "controller": "Animators/ScorePunch"},
            {"type": "ScoreEfect"}]),
        # Up on the right, under the score: the monster stands in the lower right corner.
        ui("BtnJump", rect([1, 1], [1, 1], [-40, -120], [170, 170]), [
            {"type": "Image", "sprite": "Sprites/UI/button_jump"},
            {"type": "Button", "onClick": {"calls": [
                {"target": ref(c + "/Canvas/BtnJump", "JumpButtonController"), "method": "Press"}]}},
            {"type": "JumpButtonController"}], scale=[0.01, 0.01, 1]),
        ui("Winscreen", rect([0.5, 0.5], [0.5, 0.5], [0, 900], [600, 400]),
           [{"type": "Image", "sprite": "Sprites/UI/panel_win"}], [
            ui("ScoreTxtWin", rect([0.5, 0.5], [0.5, 0.5], [0, 0], [300, 120]), [text("0", 72), outline])],
           active=False),
        ui("FallScreen", rect([0.5, 0.5], [0.5, 0.5], [0, -900], [600, 400]),
           [{"type": "Image", "sprite": "Sprites/UI/panel_fail"}], active=False),
        ui("ResultPanel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                           "anchoredPosition": [0, 800]},
           [{"type": "Image", "color": [0, 0, 0, 0.45]},
            {"type": "ResultPanelUI", "starsContainer": ref(c + "/Canvas/ResultPanel/Stars", "Transform"),
             "uiToHide": [ref(c + "/Canvas/BtnJump"), ref(c + "/Canvas/TimerBack"), ref(c + "/Canvas/ScoreTxt")],
             "fireworks": [ref(f"{c}/Fireworks/Firework{i}", "ParticleSystem") for i in range(3)]}], [
            ui("Stars", rect([0.5, 0.5], [0.5, 0.5], [0, 120], [480, 150]), [], [
                # Hidden until the panel grows the earned ones.
                ui("Star" + str(i), rect([0.5, 0.5], [0.5, 0.5], [(i - 1) * 160, 0], [130, 130]),
                   [{"type": "Image", "sprite": "Sprites/UI/star_full"}], scale=[0, 0, 1]) for i in range(3)]),
            ui("FightButton", rect([0.5, 0.5], [0.5, 0.5], [0, -120], [180, 180]), [
                {"type": "Image", "sprite": "Sprites/UI/button_next"},
                {"type": "Button", "onClick": {"calls": [
                    {"target": ref(c + "/TimeEndPanel", "ResultPanelController"), "method": "GoToNextScene"}]}}])],
           active=False),
    ])
    return {
        "name": c,
        "children": [
            {"name": "Controller", "components": [
                {"type": "PlaygroundController", "ParalaxBack": ref(c + "/Backdrop", "ParalaxBackground"),
                 "UIManager": ref(c + "/Display", "UIController"),
                 "Timer": ref(c + "/Canvas/TimerBack/TimerFill", "Image"), "timeforlevel": 45,
                 "DefaultSpeed": 4.5}]},
            {"name": "Display", "components": [
                {"type": "UIController", "resultPanel": ref(c + "/TimeEndPanel", "ResultPanelController"),
                 "Winscreen": ref(c + "/Canvas/Winscreen"), "FallScreen": ref(c + "/Canvas/FallScreen"),
                 "BtnJump": ref(c + "/Canvas/BtnJump"), "Ballons": ref(c + "/Ballons"),
                 "Fade": ref(c + "/Fade", "SpriteRenderer"),
                 "ScoreTxt": ref(c + "/Canvas/ScoreTxt", "Text"),
                 "ScoreTxtWin": ref(c + "/Canvas/Winscreen/ScoreTxtWin", "Text"),
                 "PlaygroundObjects": [ref(c + "/Canvas/BtnJump"), ref(c + "/Canvas/TimerBack"),
                                       ref(c + "/Canvas/ScoreTxt")]}]},
            {"name": "TimeEndPanel", "components": [
                {"type": "ResultPanelController",
                 "resultPanel": ref(c + "/Canvas/ResultPanel", "ResultPanelUI")}]},
            {"name": "Fireworks", "children": [
                dict(sparks(f"Firework{i}", col), transform={"position": [x, 3, 0]})
                for i, (x, col) in enumerate(((-6, [1, 0.4, 0.4, 1]), (0, [1, 0.9, 0.3, 1]),
                                              (6, [0.5, 0.8, 1, 1])))]},
            {"name": "Fade", "active": False, "transform": {"position": [0, 0, -1], "scale": [40, 25, 1]},
             "components": [
                 {"type": "SpriteRenderer", "sprite": "Sprites/UI/timer_back", "color": [0, 0, 0, 0],
                  "sortingLayerName": "UI"},
                 {"type": "BoxCollider2D", "enabled": False, "size": [4, 0.4]}]},
            {"name": "Ballons", "active": False},
            backdrop(),
            canvas,
            {"template": "UI/PausePanel"},
        ],
    }


# Backdrop layers: name, sprite, parallax factor, y offset, sorting order. Tiles are drawn 1.4 times their
# size; four of them cover a wide screen while the leftmost waits to be recycled.
LAYERS = [("sky", "sky", 0.05, 0, 0), ("city_far", "city_far", 0.15, 0, 2), ("city_near", "city_near", 0.4, -1.26, 3),
          ("street", "street", 1, -5.6, 4)]
CLOUDS = ["cloud_0", "cloud_1"]  # drawn between the sky and the far city (order 1)
TILE_SCALE = 1.4
TILES = 4
FOLLOW_X = -8.5  # the point the layers start from, left of the view


def backdrop():
    c = "CityLevel/Backdrop"
    layers = []
    for name, spr, factor, y, order in LAYERS:
        tiles = [{"name": f"{name}_{i}", "transform": {"scale": [TILE_SCALE, TILE_SCALE, 1]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/City/" + spr, "sortingLayerName": "Backdrop",
             "sortingOrder": order}]} for i in range(TILES)]
        children = tiles + ([{"name": "Obstacles"}] if name == "street" else [])
        # Laid out where the backdrop's start puts them, so what a generator places before then stays put.
        layers.append({"name": name, "transform": {"position": [FOLLOW_X, y, 0]}, "components": [
            {"type": "ParalaxPlan", "secondPlanParalax": factor, "y_max_shift": 0, "Offset": [0, y],
             "BackgroundGroup": ref(f"{c}/{name}", "Transform"), "Sprites": ["Sprites/City/" + spr],
             "BacksT": [ref(f"{c}/{name}/{name}_{i}", "Transform") for i in range(TILES)],
             "BacksSR": [ref(f"{c}/{name}/{name}_{i}", "SpriteRenderer") for i in range(TILES)]}],
            "children": children})
    clouds = {"name": "Clouds", "components": [
        {"type": "CloudsControler", "ActionCamera": ref(c + "/Follow", "Transform"),
         "ParentObj": ref(c + "/Clouds", "Transform"), "CloudsCount": 5,
         "CloudTemplates": [{"template": "City/Clouds/" + n} for n in CLOUDS], "CloudsScale": [0.8, 1.4]}]}
    return {"name": "Backdrop", "components": [
        {"type": "ParalaxBackground", "ActionCamT": ref(c + "/Follow", "Transform"),
         "Clouds": ref(c + "/Clouds", "CloudsControler"),
         "Paralaxers": [ref(f"{c}/{name}", "ParalaxPlan") for name, *_ in LAYERS]}],
        "children": [{"name": "Follow", "transform": {"position": [FOLLOW_X, 0, 0]}}] + layers + [clouds]}


def cloud(name):
    return {"name": name, "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "SpriteRenderer", "sprite": "Sprites/City/" + name, "sortingLayerName": "Backdrop",
         "sortingOrder": 1}]}


def main():
    for name, (kind, _, tag, colour) in HEROES.items():
        write(f"Resources/Heroes/{name}.json", hero(name, kind, tag, colour))
    for name, colour in POOLS_3D:
        write(f"Resources/City/Obstacles/{name}.json", street_obstacle(name, colour))
    for name in CLOUDS:
        write(f"Resources/City/Clouds/{name}.json", cloud(name))
    write("Resources/City/CityLevel.json", level_template())
    # The score's punch on every point (the display's ScoreEfect sets "Punch").
    trigger_controller("ScorePunch", [("Idle", [(0, [1, 1, 1]), (0.1, [1, 1, 1])]),
                                      ("Punch", [(0, [1, 1, 1]), (0.12, [1.35, 1.35, 1]), (0.3, [1, 1, 1])])])
    write("Resources/City/CityCamera.json", {"name": "Main Camera", "tag": "MainCamera",
                                             "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 7,
         "backgroundColor": [0.36, 0.72, 0.95, 1]}, {"type": "Physics2DRaycaster"}]})
    write("Resources/City/CityData.json", {"name": "GD", "components": [
        {"type": "GD", "Spark1": ref("GD/Spark1", "ParticleSystem"), "Spark2": ref("GD/Spark2", "ParticleSystem"),
         "Spark1transform": ref("GD/Spark1", "Transform"), "Spark2transform": ref("GD/Spark2", "Transform"),
         "AllHeroes": [{"type": power, "Object": {"template": "Heroes/" + name}}
                       for name, (_, power, _, _) in HEROES.items()]}],
        "children": [sparks("Spark1", [1, 0.9, 0.3, 1]), sparks("Spark2", [1, 1, 1, 1])]})
    write("Resources/City/CityPools.json", {"name": "Pools", "components": [
        {"type": "PoolSetup", "pools": [{"name": n, "prefab": {"template": f"City/Obstacles/{n}"}, "count": 2}
                                        for n, _ in POOLS_3D]}]})
    write("Resources/City/CityStreet.json", {"name": "Street", "tag": "GroundParent", "children": [
        {"name": "Ground", "tag": "Ground", "transform": {"position": [0, -5.4, 0]}, "components": [
            {"type": "BoxCollider2D", "size": [80, 2.4]}]}]})



if __name__ == "__main__":
    main()
