#!/usr/bin/env python3
"""Writes the one-monster fights' shared data under assets/Resources/Fights: the frame every fight scene holds
(FightFrame: two cameras, the controller with its bar and buttons, the display's panels, the hero figures,
the monster's place, the game data with the winning and family figures, the pools, the ground, the top edge,
an event system and the victory balloons), the monster shot templates, their splashes, the super-attack projectiles and the hit
effects. Run from anywhere; then scripts/scenes/placeholders.py puts the frame into the fight scenes."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "assets", "Resources")
F = "FightFrame"
HEROES = ["SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"]
POWERS = ["super", "bat", "spider", "iron", "hulk"]
EFFECT_LAYER = 1  # drawn by the second camera, over the figures
TAP_LAYER = "MonsterTap"  # figures pressed through the main camera
BANNER_LAYER = 12  # "Banner" in project.json: it meets no other layer

# Shot template name: (kind component, sprite, radius)
SHOTS = {
    "SlimeBall": ("C_SlimeBall_fight", "slime_ball", 0.4), "SlugSpike": ("C_SlugSpike_fight", "slug_spike", 0.4),
    "SmallOsa": ("C_SmallOsa_fight", "small_osa", 0.4), "Sosulka": ("C_Sosulka_fight", "icicle", 0.35),
    "SpiderBullet": ("C_Spider_bullet_fight", "spider_bullet", 0.3), "Spike": ("C_Spike_fight", "spike", 0.4),
    "Strike": ("C_Strike_fight", "strike", 0.35), "Box": ("C_Box_fight", "box", 0.45),
    "BrownSpike": ("C_BrownSpike_fight", "brown_spike", 0.4), "Meteor": ("C_Meteor_fight", "meteor", 0.45),
    "OrangeSpike": ("C_OrangeSpike_fight", "orange_spike", 0.4),
}
# Splash pool: (sprite, colour, size, lifetime). A lifetime is at least the longest delay of the shots using it.
SPLASHES = {
    "SlimeCloud": ("puff", [0.55, 0.8, 0.3, 1], 0.8, 1.4), "SlugCloud": ("puff", [0.7, 0.85, 0.45, 1], 0.8, 1.4),
    "Smoke": ("puff", [0.85, 0.9, 0.95, 1], 0.8, 1.2), "Smoke_dark": ("puff", [0.35, 0.3, 0.45, 1], 0.8, 1.2),
    "Hit_Electric": ("spark", [1, 0.95, 0.3, 1], 0.5, 2), "BoxCrash": ("spark", [0.8, 0.55, 0.3, 1], 0.5, 1.4),
    "CloudBrown": ("puff", [0.55, 0.43, 0.39, 1], 0.8, 1.4), "OrangeCloud": ("puff", [1, 0.55, 0.3, 1], 0.8, 1.4),
    "meteor_blast_big": ("puff", [1, 0.5, 0.2, 1], 1.2, 1.2), "meteor_blast_small": ("puff", [1, 0.6, 0.3, 1], 0.7, 1.2),
}
# The heroes' super-attack effects (scripts/fights/make_fight_heroes.py writes them).
HERO_EFFECTS = ["SpikyExplosion", "TornadoBat", "AuraHitBat", "AuraHit2", "BlueInfluence", "Rings", "HitWave"]
# The monster's hit effects.
HITS = {"SparksExplosionBigger": [1, 0.85, 0.3, 1], "HitFireBallBig": [1, 0.5, 0.15, 1],
        "BlueExplosion": [0.4, 0.85, 1, 1], "HitFireBallSmall": [1, 0.65, 0.2, 1]}


def write(rel, data):
    p = os.path.join(RES, rel + ".json")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def ref(path, component=None):
    r = {"ref": F + "/" + path}
    if component:
        r["component"] = component
    return r


def call(path, component, method):
    return {"target": ref(path, component), "method": method}


def rect(anchor, pivot, pos, size):
    return {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}


def ui(name, r, components, children=None, active=True):
    o = {"name": name, "layer": 5, "rect": r, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def burst(sprite, colour, size, count=14, speed=2.5):
    return {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.3, "burstCount": count,
            "emissionRate": 0, "startLifetime": 0.6, "startSpeed": speed, "startSize": size, "startColor": colour,
            "sprite": "Sprites/" + sprite, "sortingLayerName": "Effects"}


def effect(name, sprite, colour, size, lifetime):
    return {"name": name, "layer": EFFECT_LAYER, "components": [
        {"type": "PoolObject"}, {"type": "EffectLifetime", "lifetime": lifetime}, burst(sprite, colour, size)]}


def shot(name, kind, sprite, radius):
    return {"name": name, "layer": EFFECT_LAYER, "components": [
        {"type": "PoolObject"}, {"type": kind},
        {"type": "SpriteRenderer", "sprite": "Sprites/Fights/Shots/" + sprite, "sortingLayerName": "Effects"},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "mass": 1},
        {"type": "CircleCollider2D", "radius": radius}]}


def projectile(name, kind, sprite):
    return {"name": name, "tag": name, "layer": EFFECT_LAYER, "components": [
        {"type": "PoolObject"}, {"type": kind},
        {"type": "SpriteRenderer", "sprite": "Sprites/Fights/" + sprite, "sortingLayerName": "Effects"},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 1},
        {"type": "CircleCollider2D", "radius": 0.35}]}


def button(name, pos, sprite, component, down, up, image_field=True):
    """An attack button at the top right, clear of the hero and the monster standing on the street."""
    path = "Canvas/" + name
    return ui(name, rect([1, 1], [1, 1], pos, [150, 150]), [
        {"type": "Image", "sprite": sprite},
        {"type": "Button"},
        {"type": component},
        {"type": "PressReleaseTrigger", "onPointerDown": {"calls": [call(path, component, down)]},
         "onPointerUp": {"calls": [call(path, component, up)]}}])


def panel(name, y, controller, buttons):
    """A result panel: its navigation button in the middle, its replay button (through the empty scene, after a
    rewarded ad while ads are on) smaller at its right; the replay button's look tells whether an ad comes first.
    The panels slide in while the child may still be tapping at balloons, so the replay keeps clear of them."""
    path = "Canvas/" + name
    replay = ui("ReplayButton", rect([0.5, 0.5], [0.5, 0.5], [147, -60], [120, 120]), [
        {"type": "Image", "sprite": "Sprites/UI/button_replay"},
        {"type": "Button", "onClick": {"calls": [call(path, controller, "Action")]}}])
    fields = {"type": controller, "restartButton": ref(path + "/ReplayButton", "Image"),
              "buttonRestartSprites": ["Sprites/UI/button_replay_ad", "Sprites/UI/button_replay"]}
    if controller == "PanelFailController":
        # The home button is the skip button; it stays at full size, so the panel never lacks a way on.
        fields["skipBtn"] = ref(path + "/" + buttons[0]["name"], "RectTransform")
    look = "Sprites/UI/panel_win" if controller == "PanelWinController" else "Sprites/UI/panel_fail"
    return ui(name, rect([0.5, 0.5], [0.5, 0.5], [0, y], [600, 400]),
              [{"type": "Image", "sprite": look}, fields], buttons + [replay], active=False)


def home(name, sprite, target):
    return ui(name, rect([0.5, 0.5], [0.5, 0.5], [0, -60], [170, 170]), [
        {"type": "Image", "sprite": sprite}, {"type": "GoToSceneButtonExtended", "target": target},
        {"type": "PressReleaseTrigger"}])


def canvas():
    # Drawn in the effects camera's pass on the sorting layer "UI", so the victory balloons rise over the panels.
    return ui("Canvas", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": ref("Camera2", "Camera"),
         "sortingLayerName": "UI", "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], [
        ui("BarBack", rect([0.5, 1], [0.5, 1], [0, -24], [560, 48]),
           [{"type": "Image", "sprite": "Sprites/UI/timer_back"}], [
            ui("Bar", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               [{"type": "Image", "sprite": "Sprites/UI/timer_fill", "imageType": "Filled",
                 "fillMethod": "Horizontal", "fillAmount": 0.5}])]),
        button("AuraButton", [-30, -30], "Sprites/Fights/button_aura", "AuraButton", "AuraOnO", "AuraOffO"),
        button("SuperButton", [-30, -190], "Sprites/Fights/button_super1", "SuperAttackButton", "SuperOn",
               "SuperOff"),
        button("SuperButton2", [-190, -30], "Sprites/Fights/HeroesImages/SuperGorva", "SuperAttack2Button",
               "SuperOn", "SuperOff"),
        panel("Winscreen", 900, "PanelWinController", [home("NextButton", "Sprites/UI/button_next", "DressOff")]),
        panel("FallScreen", -900, "PanelFailController",
              [home("HomeButton", "Sprites/UI/button_home", "DressOff")]),
    ])


# The scene's own balloons beside the win panel, shown with it: (colour, x, y).
OWN_BALLOONS = [("red", -4.6, 1.6), ("yellow", -3.9, 2.6), ("blue", 4.6, 1.6), ("green", 3.9, 2.6)]


def own_balloons():
    """Each balloon sways around its spot (the controller puts it at the spot's origin)."""
    spots = [{"name": f"Spot{i}", "layer": EFFECT_LAYER, "transform": {"position": [x, y, -1]}, "children": [
        {"name": "Balloon", "layer": EFFECT_LAYER, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Fights/Balloons/balloon_" + colour,
             "sortingLayerName": "UI", "sortingOrder": 20}]}]} for i, (colour, x, y) in enumerate(OWN_BALLOONS)]
    return {"name": "Ballons", "active": False, "layer": EFFECT_LAYER, "children": spots}


def balloons():
    own = [ref(f"Ballons/Spot{i}/Balloon", "Transform") for i in range(len(OWN_BALLOONS))]
    return {"template": "Fights/Celebration/BalloonController", "name": "BalloonController",
            "overrides": {"BalloonController": {"Balloons": own}}}


def frame():
    pools = ([{"name": n, "prefab": {"template": "Fights/Shots/" + n}, "count": 3} for n in SHOTS]
             + [{"name": n, "prefab": {"template": "Fights/Effects/" + n}, "count": 2} for n in SPLASHES]
             + [{"name": n, "prefab": {"template": "Fights/Effects/" + n}, "count": 2} for n in HITS]
             + [{"name": n, "prefab": {"template": "Fights/Effects/" + n}, "count": 1} for n in HERO_EFFECTS]
             + [{"name": "FireBall", "prefab": {"template": "Fights/Effects/FireBall"}, "count": 6},
                {"name": "BlueCore", "prefab": {"template": "Fights/Effects/BlueCore"}, "count": 1}])
    controller = {
        "type": "Fight_Controller", "Camera1": ref("Main Camera"), "Camera2": ref("Camera2"),
        "UIManager": ref("Display", "UIController"), "Health": ref("Canvas/BarBack/Bar", "Image"),
        "SuperAtackBtn": ref("Canvas/SuperButton", "Button"), "SuperAtackBtn2": ref("Canvas/SuperButton2", "Button"),
        "Boss": ref("Boss"), "Heroes": [ref("Heroes/" + h) for h in HEROES],
        "HeroesImages": ["Sprites/Fights/HeroesImages/" + h for h in HEROES]}
    playground = [ref("Canvas/BarBack"), ref("Canvas/AuraButton"), ref("Canvas/SuperButton"),
                  ref("Canvas/SuperButton2")]
    return {"name": F, "children": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": 0,
             "cullingMask": 0xFFFFFFFF & ~(1 << EFFECT_LAYER), "backgroundColor": [0.36, 0.72, 0.95, 1]},
            # Presses reach the figures that take them (the cloud monster's small cloud) on this layer alone.
            {"type": "Physics2DRaycaster", "eventMask": [TAP_LAYER]}]},
        {"name": "Camera2", "transform": {"position": [0, 0, -10]}, "components": [
            {"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": 1, "clearFlags": "Depth",
             "cullingMask": 1 << EFFECT_LAYER}]},
        {"name": "Controller", "components": [controller]},
        {"name": "Display", "components": [
            {"type": "UIController", "Winscreen": ref("Canvas/Winscreen"), "FallScreen": ref("Canvas/FallScreen"),
             "Ballons": ref("Ballons"), "PlaygroundObjects": playground}]},
        {"template": "Fights/FightHeroes", "name": "Heroes"},
        {"name": "Boss", "active": False, "transform": {"position": [6, -2.4, 0]}, "components": [
            {"type": "ABossFight"},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [3, 4], "offset": [0, 0.5]}]},
        {"name": "GD", "components": [
            {"type": "GD",
             "AllUIHeroes": [{"type": p, "Object": {"template": "Fights/WinHeroes/" + h}}
                             for h, p in zip(HEROES, POWERS)],
             "AllPersonages": [{"type": a, "Object": {"template": "Fights/Family/" + a}}
                               for a in ("giraf", "racoon", "gorvo")]}]},
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": pools}]},
        {"name": "Ground", "tag": "Ground", "layer": 8, "transform": {"position": [0, -5.4, 0]}, "components": [
            {"type": "BoxCollider2D", "size": [80, 2.4]}]},
        {"name": "Top", "tag": "Finish", "transform": {"position": [0, 5.5, 0]}, "components": [
            {"type": "EdgeCollider2D", "points": [[-30, 0], [30, 0]]}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        canvas(),
        own_balloons(),
        balloons(),
        {"name": "Rewarded", "components": [{"type": "RewardedShowController"}]},
        # The banner's area takes taps there away from the bullets under it; its layer meets no body.
        {"name": "BannerArea", "layer": BANNER_LAYER, "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.01, 0.01]},
            {"type": "BannerPannelCollider", "margin": 0.2}]},
        {"template": "UI/PausePanel"},
    ]}


def win_hero(name):
    return {"name": name, "transform": {"scale": [0.9, 0.9, 1]}, "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/" + name, "animationName": "heroic_idle",
         "loop": True, "sortingOrder": 20}]}


def family():
    gorva = lambda scale, anim: {"transform": {"scale": [scale, scale, 1]}, "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Gorva", "animationName": anim,
         "loop": True, "sortingOrder": 20}]}
    return {
        "giraf": {"transform": {"position": [0, 1.3, 0]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Fights/giraffe", "sortingLayerName": "Figures",
             "sortingOrder": 20}]},
        "racoon": gorva(0.65, "idle"),
        "gorvo": gorva(0.9, "heroic_idle"),
    }


def main():
    write("Fights/" + F, frame())
    for name, (kind, sprite, radius) in SHOTS.items():
        write("Fights/Shots/" + name, shot(name, kind, sprite, radius))
    for name, (sprite, colour, size, lifetime) in SPLASHES.items():
        write("Fights/Effects/" + name, effect(name, "Effects/" + sprite if sprite == "spark" else "Fights/" + sprite,
                                               colour, size, lifetime))
    for name, colour in HITS.items():
        write("Fights/Effects/" + name, effect(name, "Effects/spark", colour, 0.5, 1.5))
    write("Fights/Effects/FireBall", projectile("FireBall", "C_Fire_Ball_fight", "fire_ball"))
    write("Fights/Effects/BlueCore", projectile("BlueCore", "C_Blue_Core_fight", "blue_core"))
    for h in HEROES:
        write("Fights/WinHeroes/" + h, win_hero(h))
    for name, data in family().items():
        write("Fights/Family/" + name, dict(name=name, **data))


if __name__ == "__main__":
    main()
