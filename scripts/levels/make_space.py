#!/usr/bin/env python3
"""Writes the flying costumes' travel: the space level PlayGroundSpace (shuttles, gun, meteors, satellites,
repair kit, progress bar, star panel and result panel), the sky level PlaygroundSky (planes, sky pools,
gauges, continue button) and the road cut-scene RoadMylt (the five vehicles, the road monsters, trash and
the continue button), with their templates under assets/Resources/Space and Resources/Sky.
Run from anywhere: scripts/levels/make_space.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_city import rect, ref, sparks, trigger_controller, ui, write  # noqa: E402
from make_road import BOSSES, HEROES, backdrop as road_backdrop, vehicle as car  # noqa: E402

FLYERS = ["SuperGorva", "SpiderGorva", "IronGorva"]
SHUTTLE_CLASS = {"SuperGorva": "SuperManShuttleController", "SpiderGorva": "SpiderManShuttleController",
                 "IronGorva": "IronManShuttleController"}
PLANE = {"IronGorva": ("IronPlaneController", "IronPlane"), "SpiderGorva": ("SpiderPlaneController", "SpiderPlane"),
         "SuperGorva": ("SuperManPlaneController", None)}
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def spr(sprite, layer="Figures", order=0, colour=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": layer, "sortingOrder": order}
    if colour:
        c["color"] = colour
    return c


def overlay(name, children, order=10):
    return ui(name, FULL, [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], children)


def camera(colour):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 5, "backgroundColor": colour}]}


# ---------------------------------------------------------------- space

def meteor(name, sprite, tag, radius, animated=False):
    comps = [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
             {"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
             spr("Sprites/Space/" + sprite, order=5),
             {"type": "MeteorController", "pointTodestroy": ref("Space/DestroyPoint", "Transform"),
              "explosion": ref("Space/Templates/MeteorBurst", "ParticleSystem")}]
    if animated:
        comps.append({"type": "Animator", "controller": "Animators/SpaceSatellite"})
    return {"name": name, "tag": tag, "components": comps}


def burst(name, sprite, size=1.4):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.5, "burstCount": 1,
         "emissionRate": 0, "startLifetime": 0.5, "startSpeed": 0, "startSize": size, "sprite": sprite,
         "sortingLayerName": "Effects"}]}


def shuttle(hero):
    p = "Space/" + hero
    return {"name": hero, "tag": "Shuttle", "active": False, "transform": {"position": [-6.6, 0, 0]}, "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [3.2, 1.2], "offset": [0.2, 0]},
        {"type": SHUTTLE_CLASS[hero], "healthPoints": 3,
         "healthDisplayed": [ref(f"Space/StarCanvas/Health/Heart{i}") for i in range(3)],
         "sparks": [ref(p + "/Sparks", "ParticleSystem")], "flameParticles": [ref(p + "/Flame", "ParticleSystem")],
         "deathPoint": ref("Space/DeathPoint", "Transform"), "heal": ref("Space/Templates/Heal", "Heal"),
         "animator": ref(p + "/Hero", "SkeletonAnimation")}], "children": [
        {"name": "Body", "transform": {"scale": [0.9, 0.9, 1]}, "components": [spr(f"Sprites/Space/shuttle_{hero}", order=2)]},
        {"name": "Hero", "transform": {"position": [-0.15, 0.55, 0], "scale": [0.3, 0.3, 1]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Space/" + hero, "sortingOrder": 1}]},
        {"name": "Flame", "transform": {"position": [-2.1, 0, 0]}, "components": [
            {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1, "emissionRate": 12,
             "startLifetime": 0.3, "startSpeed": 2, "startSize": 0.8, "sprite": "Sprites/Space/flame",
             "sortingLayerName": "Figures"}]},
        dict(sparks("Sparks", [1, 0.7, 0.3, 1]), active=False),
        {"name": "Gun", "transform": {"position": [1.5, 0, 0]}, "components": [
            {"type": "GunController", "pointer": ref("Space/Pointer"),
             "projectile": ref("Space/Templates/Projectile", "Projectile")}]}]}


def star_canvas():
    """A world-space canvas the size of the camera's view (17.8 x 10 units): the bar and hearts of the play, the
    star panel above the view."""
    s = "Space/StarCanvas"
    stars = [ui(f"Star{i}", rect([0.5, 0.5], [0.5, 0.5], [(i - 1) * 170, 20], [150, 150]),
                [{"type": "Image", "sprite": "Sprites/Space/star"}], scale=[0, 0, 1]) for i in range(3)]
    return {"name": "StarCanvas", "layer": 5, "rect": {"sizeDelta": [1778, 1000]},
            "transform": {"scale": [0.01, 0.01, 1]}, "components": [
                {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 20}], "children": [
        ui("Bar", rect([0.5, 1], [0.5, 1], [60, -20], [520, 40]), [
            {"type": "Image", "sprite": "Sprites/Space/bar_back"},
            {"type": "Slider", "interactable": False, "value": 0, "fillRect": ref(s + "/Bar/Fill", "RectTransform"),
             "onValueChanged": {"calls": [{"target": ref("Space/Manager", "ShuttleGameManager"), "method": "Action"}]}}],
           [ui("Fill", FULL, [{"type": "Image", "sprite": "Sprites/Space/bar_fill"}]),
            ui("Portrait", rect([0, 0.5], [0.5, 0.5], [-40, 0], [80, 80]),
               [{"type": "Image", "sprite": "Sprites/Road/Portraits/SuperGorva"}])]),
        ui("Health", rect([0, 1], [0, 1], [24, -16], [220, 60]), [], [
            ui(f"Heart{i}", rect([0, 0.5], [0, 0.5], [i * 70, 0], [60, 54]),
               [{"type": "Image", "sprite": "Sprites/Space/heart"}]) for i in range(3)]),
        ui("Blocker", FULL, [{"type": "Image", "color": [0, 0, 0, 0.4]}], active=False),
        ui("Panel", rect([0.5, 0.5], [0.5, 0.5], [0, 1000], [620, 320]), [
            {"type": "Image", "sprite": "Sprites/Space/panel"},
            {"type": "LevelProgress", "blocker": ref(s + "/Blocker"),
             "objectToHide": [ref(s + "/Bar", "RectTransform"), ref(s + "/Health", "RectTransform")],
             "stars": [ref(f"{s}/Panel/Star{i}", "RectTransform") for i in range(3)],
             "fireworks": [ref(f"Space/Fireworks/Firework{i}", "ParticleSystem") for i in range(3)],
             "onComplete": {"calls": [{"target": ref("Space/ResultPanel", "ResultPanelController"),
                                       "method": "CallResultPanel"}]}}], stars)]}


def result_canvas():
    c = "Space/Canvas"
    return overlay("Canvas", [
        ui("Home", rect([0, 0], [0, 0], [0, 0], [140, 140]), [
            {"type": "Image", "sprite": "Sprites/UI/button_home"},
            {"type": "Button", "onClick": {"calls": [{"target": ref("Space/Manager", "ShuttleGameManager"),
                                                      "method": "ExitLevel"}]}},
            {"type": "GoToSceneButtonExtended", "target": "Intro"}]),
        ui("ResultPanel", dict(FULL, anchoredPosition=[0, 0]), [
            {"type": "Image", "color": [0, 0, 0, 0.45]},
            {"type": "ResultPanelUI", "starsContainer": ref(c + "/ResultPanel/Stars", "Transform"),
             "uiToHide": [ref(c + "/Home")]}], [
            ui("Stars", rect([0.5, 0.5], [0.5, 0.5], [0, 120], [480, 150]), [], [
                # Hidden until the panel grows the earned ones.
                ui("Star" + str(i), rect([0.5, 0.5], [0.5, 0.5], [(i - 1) * 160, 0], [130, 130]),
                   [{"type": "Image", "sprite": "Sprites/UI/star_full"}], scale=[0, 0, 1]) for i in range(3)]),
            ui("NextButton", rect([0.5, 0.5], [0.5, 0.5], [0, -120], [180, 180]), [
                {"type": "Image", "sprite": "Sprites/UI/button_next"},
                {"type": "Button", "onClick": {"calls": [
                    {"target": ref("Space/ResultPanel", "ResultPanelController"), "method": "GoToBoss"}]}}])],
           active=False)], order=30)


def space_backdrop():
    return road_backdrop("Space/Backdrop", [("space", "Sprites/Space/space_back", 1, 0, 1.2, 0, 4)], speed=2,
                         carrier=None)


def space_level():
    s = "Space"
    templates = {"name": "Templates", "active": False, "children": [
        meteor("Meteor0", "meteor0", "Meteor", 0.6), meteor("Meteor1", "meteor1", "Meteor", 0.6),
        meteor("Satellite", "satellite", "Sputnik", 0.55, animated=True),
        dict(burst("MeteorBurst", "Sprites/Space/fireball"), components=burst("", "Sprites/Space/fireball")["components"]),
        {"name": "Projectile", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.3]},
            spr("Sprites/Space/laser", "Effects"), {"type": "Projectile", "speed": 0.05, "multiplier": 0}]},
        {"name": "Heal", "components": [
            {"type": "BoxCollider2D", "size": [1.3, 1.2]}, spr("Sprites/Space/kit", order=8),
            {"type": "Animator", "controller": "Animators/SpaceKit"}, {"type": "Heal"}]}]}
    return {"name": s, "children": [
        {"name": "Manager", "components": [
            {"type": "ShuttleGameManager", "gameTime": 45, "slider": ref(s + "/StarCanvas/Bar", "Slider"),
             "sliderImg": ref(s + "/StarCanvas/Bar/Portrait", "Image"),
             "meteorSpawner": ref(s + "/Spawner", "MeteorSpawner"),
             "levelProgress": ref(s + "/StarCanvas/Panel", "LevelProgress"),
             "audioManager": ref(s + "/Audio", "AudioManagerLight"),
             "heroesImage": ["Sprites/Road/Portraits/" + h for h in HEROES],
             "second": [ref(s + "/Fireworks/Firework1", "ParticleSystem")],
             "third": [ref(f"{s}/Fireworks/Firework{i}", "ParticleSystem") for i in range(3)],
             "Heroes": [ref(s + "/" + h) for h in FLYERS]}]},
        {"name": "Audio", "components": [{"type": "AudioManagerLight"}]},
        {"name": "ResultPanel", "components": [
            {"type": "ResultPanelController", "resultPanel": ref(s + "/Canvas/ResultPanel", "ResultPanelUI")}]},
        space_backdrop(),
        templates,
        {"name": "Pointer"},
        {"name": "DestroyPoint", "transform": {"position": [-12, 0, 0]}},
        {"name": "DeathPoint", "transform": {"position": [-11, -6, 0]}},
        {"name": "Top", "transform": {"position": [11, 3.6, 0]}},
        {"name": "Bottom", "transform": {"position": [11, -3.8, 0]}},
        {"name": "Spawner", "components": [
            {"type": "MeteorSpawner", "topPoint": ref(s + "/Top", "Transform"),
             "bottomPoint": ref(s + "/Bottom", "Transform"), "spawnSpeed": 1.6,
             "meteorController": [ref(f"{s}/Templates/{n}", "MeteorController")
                                  for n in ("Meteor0", "Meteor1", "Satellite")]}]},
        {"name": "Fireworks", "children": [
            dict(sparks(f"Firework{i}", col), transform={"position": [x, 2.5, 0]})
            for i, (x, col) in enumerate(((-4, [1, 0.4, 0.4, 1]), (0, [1, 0.9, 0.3, 1]), (4, [0.5, 0.8, 1, 1])))]},
    ] + [shuttle(h) for h in FLYERS] + [star_canvas(), result_canvas()]}


# ---------------------------------------------------------------- sky

SKY_POOLS = {  # pool: tag, class, sprite, scale
    "Fluffy": ("Balloon", "FluffyController", "Sprites/Sky/balloon", 0.7),
    "Crow": ("Crow", "CrowController", "Sprites/Sky/crow", 0.6),
    "Eagle": ("Crow", "EagleController", "Sprites/Sky/eagle", 0.7),
    "Plane": ("Plane", "PlaneController", "Sprites/Sky/plane", 0.7),
    "Crystal": ("Battary", "BattaryController", "Sprites/Sky/crystal", 0.6),
    "Battary": ("Battary", "BattaryController", "Sprites/Road/battery", 0.7),
    "Arow": ("Arrow", "ArrowController", "Sprites/Road/arrow", 0.8),
}


def sky_obstacle(name, tag, cls, sprite, scale):
    # Arrows and crows have polygon colliders: the vehicle switches a polygon collider off on a hit.
    poly = tag in ("Arrow", "Crow")
    comps = [{"type": "PolygonCollider2D" if poly else "CircleCollider2D", "isTrigger": True}, {"type": cls},
             {"type": "PoolObject"}]
    if tag == "Arrow":
        comps[0]["points"] = [[-0.8, -0.3], [0.8, -0.3], [0.8, 0.3], [-0.8, 0.3]]
    elif poly:  # an octagon round the bird
        turns = [a * math.pi / 4 for a in range(8)]
        comps[0]["points"] = [[round(0.6 * math.cos(t), 3), round(0.6 * math.sin(t), 3)] for t in turns]
    else:
        comps[0]["radius"] = 0.6
    body = {"name": "Body", "components": [spr(sprite, "Default")]}
    if cls in ("CrowController", "FluffyController"):
        body["components"].append({"type": "Animator", "controller": "Animators/SkyBump"})
    return {"name": name, "tag": tag, "transform": {"scale": [scale, scale, 1]}, "components": comps, "children": [body]}


def plane(hero, path_root, position):
    cls, skin = PLANE[hero]
    path = f"{path_root}/{hero}"
    if skin:
        skel = ref(path + "/Plane", "SkeletonAnimation")
        hero_ref = ref(path + "/Hero", "SkeletonAnimation")
        children = [{"name": "Plane", "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Sky/" + skin, "sortingOrder": -15}]},
            {"name": "Hero", "active": False, "transform": {"scale": [0.55, 0.55, 1]}, "components": [
                {"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/Sky/{hero}Runner",
                 "sortingOrder": -15}]}]
        comp = {"type": cls, "skeletonAnimator": skel, "skeletonAnimatorPlane": skel, "skeletonAnimatorHero": hero_ref}
    else:
        hero_ref = ref(path + "/Hero", "SkeletonAnimation")
        children = [{"name": "Hero", "transform": {"scale": [0.55, 0.55, 1], "rotation": [0, 0, -70]}, "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Sky/SuperGorva", "sortingOrder": -15}]}]
        comp = {"type": cls, "skeletonAnimator": hero_ref, "skeletonAnimatorHero": hero_ref}
    return {"name": hero, "active": False, "transform": {"position": position}, "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [2.6, 0.8], "offset": [0, 0.6]}, comp], "children": children}


def sky_backdrop():
    return road_backdrop("Sky/Backdrop", [("sky", "Sprites/City/sky", 0.05, 0, 1, 0, 6),
                                          ("clouds", "Sprites/Sky/cloud", 0.3, 3.2, 1, 1, 12),
                                          ("low", "Sprites/Sky/cloud", 1, -3.6, 1.4, 2, 10)], carrier="low")


def gauges_canvas(controller, target, method):
    L = "Sky"
    filled = dict(imageType="Filled", fillMethod="Horizontal")
    return overlay("Canvas", [
        ui("Burn", FULL, [{"type": "Image", "color": [0, 170, 255, 0], "raycastTarget": False}]),
        ui("PlayDisplay", FULL, [], [
            ui("Time", rect([0.5, 1], [0.5, 0.5], [40, -52], [0, 0]), [], [
                ui("Gauge", rect([0.5, 0.5], [0.5, 0.5], [85, 0], [530, 56]),
                   [{"type": "Image", "sprite": "Sprites/Road/gauge_back"}], [
                    ui("Fill", rect([0.5, 0.5], [0.5, 0.5], [0, 0], [516, 44]),
                       [dict({"type": "Image", "sprite": "Sprites/Road/time_fill", "fillAmount": 0}, **filled)])]),
                ui("Marker", rect([0.5, 0.5], [0.5, 0.5], [-170, -44], [72, 72]),
                   [{"type": "Image", "sprite": "Sprites/Road/Portraits/SuperGorva"}]),
                ui("Boss", rect([0.5, 0.5], [0.5, 0.5], [390, -44], [72, 72]),
                   [{"type": "Image", "sprite": "Sprites/Badges/LavaMonster"}])]),
            ui("FuelGauge", rect([0, 1], [0, 1], [70, -24], [300, 56]),
               [{"type": "Image", "sprite": "Sprites/Road/gauge_back"}], [
                ui("Fill", rect([0.5, 0.5], [0.5, 0.5], [0, 0], [288, 44]),
                   [dict({"type": "Image", "sprite": "Sprites/Road/fuel_high", "fillAmount": 1}, **filled)]),
                ui("Kind", rect([0, 0.5], [0.5, 0.5], [0, 0], [64, 80]),
                   [{"type": "Image", "sprite": "Sprites/Sky/crystal"}])])]),
        ui("Continue", rect([1, 0], [1, 0], [-40, 40], [180, 180]), [
            {"type": "Image", "sprite": "Sprites/UI/button_next"},
            {"type": "Button", "onClick": {"calls": [{"target": ref(target, controller), "method": method}]}}],
           active=False)])


def sky_level():
    L = "Sky"
    return {"name": L, "children": [
        {"name": "Controller", "components": [
            {"type": "SkyController",
             "fuelColours": ["Sprites/Road/fuel_middle", "Sprites/Road/fuel_alarm", "Sprites/Road/fuel_high"],
             "Light": ref(L + "/Light"), "lightSprites": [ref(L + "/Light/Glow", "SpriteRenderer")],
             "objectsToHide": [ref(L + "/Canvas/PlayDisplay")],
             "Timer": ref(L + "/Canvas/PlayDisplay/Time/Gauge/Fill", "Image"),
             "Fuel": ref(L + "/Canvas/PlayDisplay/FuelGauge/Fill", "Image"),
             "box_poses": [[12, y, 0] for y in (3, 1, -1, -3)], "parent": ref(L + "/Backdrop/low/Obstacles", "Transform"),
             "panelBurn": ref(L + "/Canvas/Burn", "Image"), "Heroes": [ref(L + "/" + h) for h in FLYERS],
             "heroesImage": ["Sprites/Road/Portraits/" + h for h in HEROES],
             "bossesImage": ["Sprites/Badges/" + b for b in BOSSES],
             "HeroImage": ref(L + "/Canvas/PlayDisplay/Time/Marker", "Image"),
             "BossImage": ref(L + "/Canvas/PlayDisplay/Time/Boss", "Image"),
             "fuelIndicator": ref(L + "/Canvas/PlayDisplay/FuelGauge/Kind", "Image"),
             "indicators": ["Sprites/Sky/crystal", "Sprites/Road/battery"],
             "continue_button": ref(L + "/Canvas/Continue")}]},
        {"name": "LevelController", "components": [
            {"type": "PlaygroundController", "ParalaxBack": ref(L + "/Backdrop", "ParalaxBackground"),
             "normalSpeedForRoad": 10}]},
        sky_backdrop(),
        {"name": "SkyEdges", "components": [
            {"type": "EdgeCollider2D", "points": [[-30, 4.6], [30, 4.6]]},
            {"type": "EdgeCollider2D", "points": [[-30, -4.9], [30, -4.9]]}]},
    ] + [plane(h, L, [-5, 0, 0]) for h in FLYERS] + [
        {"name": "Light", "transform": {"position": [-8.2, 3.9, 0], "scale": [1, 2, 1]}, "components": [
            {"type": "Animator", "controller": "Animators/RoadAlarm", "enabled": False}], "children": [
            {"name": "Glow", "transform": {"scale": [0.5, 0.5, 1]},
             "components": [spr("Sprites/Road/alarm_glow", "UI", 0, [1, 0.3, 0.3, 0])]}]},
        gauges_canvas("SkyController", L + "/Controller", "GoToBoss")]}


# ---------------------------------------------------------------- cut-scene

def mylt_level():
    L = "Level"
    vehicles = []
    for h in HEROES:
        if h in PLANE:
            vehicles.append(plane(h, L, [-5, -0.9, 0]))
        else:
            vehicles.append(car(h, "Batmobile" if h == "GorvaBetman" else "HulkMobile",
                                "BatmobileController" if h == "GorvaBetman" else "HulkMobileController", -0.9))
    return {"name": L, "children": [
        {"name": "Controller", "components": [
            {"type": "C_RoadMyltController", "bossStartParent": ref(L + "/BossStart", "Transform"),
             "Heroes": [ref(L + "/" + h) for h in HEROES],
             "Bosses": [{"template": "Road/Monsters/" + b} for b in BOSSES],
             "Trash": ref(L + "/Trash"), "bossParent": ref(L + "/BossEnd", "Transform"),
             "continue_button": ref(L + "/Canvas/Continue")}]},
        {"name": "LevelController", "components": [
            {"type": "PlaygroundController", "ParalaxBack": ref(L + "/Backdrop", "ParalaxBackground"),
             "normalSpeedForRoad": 10}]},
        road_backdrop(),
        {"name": "BossStart", "transform": {"position": [-11, 0.8, 0]}},
        {"name": "BossEnd"},
        {"name": "Trash", "active": False, "transform": {"position": [8, 0.4, 0]},
         "components": [spr("Sprites/Road/trash", "Default", -36)]},
    ] + vehicles + [overlay("Canvas", [
        ui("Continue", rect([1, 0], [1, 0], [-40, 40], [180, 180]), [
            {"type": "Image", "sprite": "Sprites/UI/button_next"},
            {"type": "Button", "onClick": {"calls": [
                {"target": ref(L + "/Controller", "C_RoadMyltController"), "method": "LoadNextLevel"}]}}],
           active=False)])]}


def main():
    trigger_controller("SpaceSatellite", [("Idle", [(0, [1, 1, 1]), (0.1, [1, 1, 1])]),
                                          ("Explosion", [(0, [1, 1, 1]), (0.4, [1.6, 1.6, 1]), (1, [0, 0, 1])])])
    trigger_controller("SpaceKit", [("Idle", [(0, [1, 1, 1]), (0.5, [1.08, 1.08, 1]), (1, [1, 1, 1])]),
                                    ("ShowUp", [(0, [0.3, 0.3, 1]), (0.4, [1.2, 1.2, 1]), (0.5, [1, 1, 1])])])
    trigger_controller("SkyBump", [("Idle", [(0, [1, 1, 1]), (0.1, [1, 1, 1])]),
                                   ("Bump", [(0, [1, 1, 1]), (0.15, [1.3, 0.8, 1]), (0.4, [1, 1, 1])])])
    write("Resources/Space/HitFireBallSmall.json", dict(burst("HitFireBallSmall", "Sprites/Space/fireball"),
                                                        components=[{"type": "PoolObject"}] +
                                                        burst("", "Sprites/Space/fireball")["components"]))
    for name, row in SKY_POOLS.items():
        write(f"Resources/Sky/{name}.json", sky_obstacle(name, *row))
    state = {"template": "GameState/C_Game_Controller"}
    write("scenes/PlayGroundSpace.json", {"objects": [
        state, camera([0.1, 0.08, 0.25, 1]),
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": [
            {"name": "HitFireBallSmall", "prefab": {"template": "Space/HitFireBallSmall"}, "count": 4}]}]},
        space_level(), {"template": "UI/PausePanel"}]})
    pools = [{"name": n, "prefab": {"template": "Sky/" + n}, "count": 3} for n in SKY_POOLS]
    pools.append({"name": "ComicExplosion", "prefab": {"template": "Road/Obstacles/ComicExplosion"}, "count": 3})
    write("scenes/PlaygroundSky.json", {"objects": [
        state, camera([0.36, 0.72, 0.95, 1]), {"name": "Pools", "components": [{"type": "PoolSetup", "pools": pools}]},
        sky_level(), {"template": "UI/PausePanel"}]})
    write("scenes/RoadMylt.json", {"objects": [state, camera([0.36, 0.72, 0.95, 1]), mylt_level()]})


if __name__ == "__main__":
    main()
