#!/usr/bin/env python3
"""Writes the home-ads box: its pictures (Sprites/HomeAds/, the store marks KWBTarget/), the chest's clips
"Animators/HomeAdsChest", the scene "HomeADSBox" (the chest, its confetti, the panel of game cards), the
promotion carousel template "Promo/PromoCarousel" and the built-in priority list "KWBPriorityGames".
Run: scripts/scenes/home_ads.py"""
import json
import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
import svg  # noqa: E402
from svg import INK, WHITE, blob, circle, ellipse, flat, line, poly, rect, star_points  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "assets")
RES = os.path.join(ROOT, "Resources")
GOLD, PURPLE, BLUE, GREEN, ORANGE, RED = "#FFC93C", "#8E5CC9", "#3C9CE6", "#43C35A", "#FF9F2E", "#FF5252"
WOOD, WOOD_DARK = "#C9803E", "#8F5226"


def art():
    w = lambda rel, wd, ht, body: svg.write(RES, rel, wd, ht, body)
    # The chest: a wooden box with gold bands and a lock, the lid apart so it can pop off.
    body = (blob(rect(20, 20, 360, 200, 28), WOOD, (200, 120), (360, 200))
            + flat(rect(20, 60, 360, 26, 6), WOOD_DARK, False)
            + blob(rect(60, 20, 40, 200, 10), GOLD, (80, 120), (40, 200))
            + blob(rect(300, 20, 40, 200, 10), GOLD, (320, 120), (40, 200))
            + blob(rect(165, 40, 70, 80, 16), GOLD, (200, 80), (70, 80))
            + flat(circle(200, 72, 10), INK, False) + flat(rect(195, 72, 10, 26, 4), INK, False))
    w("Sprites/HomeAds/chest_body", 400, 240, body)
    lid = (blob(poly([(20, 150), (40, 50), (120, 16), (280, 16), (360, 50), (380, 150)]), WOOD, (200, 90),
                (360, 140))
           + blob(rect(60, 22, 40, 128, 10), GOLD, (80, 86), (40, 128))
           + blob(rect(300, 22, 40, 128, 10), GOLD, (320, 86), (40, 128)))
    w("Sprites/HomeAds/chest_lid", 400, 170, lid)
    opened = (blob(rect(20, 20, 360, 200, 28), WOOD, (200, 120), (360, 200))
              + flat(ellipse(200, 36, 170, 30), "#FFF3B0", False)
              + "".join(flat(poly(star_points(x, y, 26, 11)), GOLD) for x, y in
                        ((110, 40), (200, 24), (290, 40)))
              + blob(rect(60, 40, 40, 180, 10), GOLD, (80, 130), (40, 180))
              + blob(rect(300, 40, 40, 180, 10), GOLD, (320, 130), (40, 180)))
    w("Sprites/HomeAds/chest_open", 400, 240, opened)
    # Card faces: the closed back (our raccoon's ringed tail mark, or a plain star for other makers' groups),
    # the open face (a frame for the game's picture) and the glass shine.
    back = blob(rect(10, 10, 220, 300, 30), PURPLE, (120, 160), (220, 300))
    rings = "".join(flat(ellipse(120, 100 + 40 * i, 46 - 4 * i, 16), c) for i, c in
                    enumerate(("#9C94BC", "#5D567A", "#9C94BC", "#5D567A", "#9C94BC")))
    w("Sprites/HomeAds/card_back_gorva", 240, 320, back + rings)
    w("Sprites/HomeAds/card_back_other", 240, 320,
      blob(rect(10, 10, 220, 300, 30), BLUE, (120, 160), (220, 300)) + flat(poly(star_points(120, 160, 70, 30)), GOLD))
    w("Sprites/HomeAds/card_face", 240, 320,
      blob(rect(10, 10, 220, 300, 30), "#FFF6E0", (120, 160), (220, 300))
      + flat(rect(30, 40, 180, 180, 24), WHITE))
    w("Sprites/HomeAds/card_glass", 240, 320, flat(poly([(30, 300), (100, 20), (150, 20), (80, 300)]), WHITE, False))
    w("Sprites/HomeAds/confetti", 24, 24, flat(rect(3, 3, 18, 18, 5), WHITE, False))
    w("Sprites/HomeAds/game_placeholder", 200, 200,
      blob(circle(100, 100, 88), ORANGE, (100, 100), (176, 176)) + svg.eye(75, 90, 22) + svg.eye(125, 90, 22)
      + line([(70, 135), (100, 150), (130, 135)]))
    # The store marks under the cards: a shopping bag with a star (iPhone) or with an arrow (Android).
    bag = lambda colour, mark: (blob(rect(20, 40, 200, 40, 18), colour, (120, 60), (200, 40))
                                + line([(90, 40), (90, 24), (150, 24), (150, 40)]) + mark)
    w("KWBTarget/appStore", 240, 100, bag(BLUE, flat(poly(star_points(120, 60, 16, 7)), WHITE, False)))
    w("KWBTarget/googleMarket", 240, 100, bag(GREEN, flat(poly([(108, 46), (136, 60), (108, 74)]), WHITE, False)))
    w("Sprites/HomeAds/promo_wheel", 120, 120, flat(poly(star_points(60, 60, 52, 24, 8)), GOLD))


def v3(t, v):
    return {"time": t, "value": v}


def chest_clips():
    one, zero, big = [1, 1, 1], [0, 0, 0], [1.15, 1.15, 1]
    pop = [v3(0, zero), v3(0.35, big), v3(0.6, one)]
    clips = [
        {"name": "idle", "length": 1.6, "loop": True, "tracks": [
            {"path": "Body", "property": "localScale", "keys": [v3(0, one), v3(0.8, [1.04, 0.97, 1]), v3(1.6, one)]},
            {"path": "Lid", "property": "localScale", "keys": [v3(0, one), v3(0.8, [1.04, 1.06, 1]), v3(1.6, one)]}]},
        {"name": "new", "length": 0.6, "loop": False, "tracks": [
            {"path": "Body", "property": "localScale", "keys": pop},
            {"path": "Lid", "property": "localScale", "keys": pop}]},
        {"name": "open", "length": 0.5, "loop": False, "tracks": [
            {"path": "Lid", "property": "localScale", "keys": [v3(0, one), v3(0.25, [1.3, 1.3, 1]), v3(0.5, zero)]},
            {"path": "Lid", "property": "active", "keys": [v3(0, True), v3(0.5, False)]},
            {"path": "Body", "property": "active", "keys": [v3(0, True), v3(0.2, False)]},
            {"path": "Open", "property": "active", "keys": [v3(0, False), v3(0.2, True)]}]},
        {"name": "close", "length": 0.4, "loop": False, "tracks": [
            {"path": "Open", "property": "localScale", "keys": [v3(0, one), v3(0.4, zero)]}]},
    ]
    states = [{"name": n, "clip": c} for n, c in
              (("Idle", "idle"), ("New", "new"), ("Open", "open"), ("Close", "close"))]
    any_to = lambda to, p: {"from": "AnyState", "to": to, "conditions": [{"parameter": p, "mode": "If"}],
                            "hasExitTime": False}
    return {"controller": {
        "parameters": [{"name": p, "type": "Trigger"} for p in ("NewChest", "OpenChest", "CloseChest")],
        "clips": clips, "states": states, "defaultState": "Idle",
        "transitions": [any_to("New", "NewChest"), any_to("Open", "OpenChest"), any_to("Close", "CloseChest"),
                        {"from": "New", "to": "Idle", "conditions": [], "hasExitTime": True, "exitTime": 1}]}}


def sprite(name, path, pos, order, scale=1.0, active=True):
    o = {"name": name, "transform": {"position": [pos[0], pos[1], 0], "scale": [scale, scale, 1]},
         "components": [{"type": "SpriteRenderer", "sprite": path, "sortingLayerName": "Figures",
                         "sortingOrder": order}]}
    if not active:
        o["active"] = False
    return o


def confetti(name, pos, count, speed):
    return {"name": name, "transform": {"position": [pos[0], pos[1], 0]},
            "components": [{"type": "ParticleSystem", "loop": False, "playOnAwake": False, "duration": 0.4,
                            "burstCount": count, "emissionRate": 0, "startLifetime": 1.6, "startSpeed": speed,
                            "startSize": 0.22, "startColor": [1, 0.85, 0.3, 1],
                            "sprite": "Sprites/HomeAds/confetti", "sortingLayerName": "Effects"}]}


def rect_of(a_min, a_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(a_min), "anchorMax": list(a_max), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, r, components, children=(), active=True):
    o = {"name": name, "layer": 5, "rect": r, "components": components, "children": list(children)}
    if not active:
        o["active"] = False
    return o


def canvas(name, order, components, children):
    return ui(name, rect_of((0, 0), (1, 1), (0, 0)),
              [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
               {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                "matchWidthOrHeight": 0.5},
               {"type": "GraphicRaycaster"}] + components, children)


def card_template():
    p = "Cards/CardTemplate"
    full = rect_of((0, 0), (1, 1), (0, 0))
    return ui("CardTemplate", rect_of((0.5, 0.5), (0.5, 0.5), (240, 320)), [
        {"type": "Image", "sprite": "Sprites/HomeAds/card_face"},
        {"type": "Button"},
        {"type": "HomeAdsChildrenElem",
         "gameIcon": {"ref": p + "/Content/Game", "component": "Image"},
         "panelIcon": {"ref": p + "/Panel", "component": "Image"},
         "glassIcon": {"ref": p + "/Glass", "component": "Image"},
         "marketIcon": {"ref": p + "/Content/Market", "component": "Image"},
         "contentGroup": {"ref": p + "/Content", "component": "CanvasGroup"},
         "lightParticle": {"ref": p + "/Light", "component": "ParticleSystem"},
         "button": {"ref": p, "component": "Button"}}],
        [ui("Panel", full, [{"type": "Image", "sprite": "Sprites/HomeAds/card_back_gorva", "raycastTarget": False}]),
         ui("Content", full, [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
             ui("Game", rect_of((0.5, 0.5), (0.5, 0.5), (180, 180), (0, 30)),
                [{"type": "Image", "sprite": "Sprites/HomeAds/game_placeholder", "raycastTarget": False}]),
             ui("Market", rect_of((0.5, 0), (0.5, 0), (168, 70), (0, 50)),
                [{"type": "Image", "raycastTarget": False}])]),
         ui("Glass", full, [{"type": "Image", "sprite": "Sprites/HomeAds/card_glass", "color": [1, 1, 1, 0],
                             "raycastTarget": False}]),
         {"name": "Light", "active": False, "components": [
             {"type": "ParticleSystem", "loop": True, "emissionRate": 8, "startLifetime": 1, "startSpeed": 0.5,
              "startSize": 0.3, "startColor": [1, 0.95, 0.6, 0.8], "sprite": "Sprites/UI/star_full",
              "sortingLayerName": "Effects"}]}],
        active=False)


def scene():
    cam = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
           "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                           "backgroundColor": [0.56, 0.42, 0.78, 1]},
                          {"type": "Physics2DRaycaster"}]}
    rays = {"name": "Rays", "components": [
        {"type": "ParticleSystem", "loop": True, "emissionRate": 6, "startLifetime": 3, "startSpeed": 0.6,
         "startSize": 0.6, "startColor": [1, 0.95, 0.6, 0.7], "sprite": "Sprites/UI/star_full",
         "sortingLayerName": "Effects", "additive": True}], "transform": {"position": [0, -0.5, 0]}}
    chest = {"name": "Chest", "transform": {"position": [0, -0.6, 0]},
             "components": [
                 {"type": "Animator", "controller": "Animators/HomeAdsChest"},
                 {"type": "AudioSource"},
                 {"type": "BoxCollider2D", "size": [4.2, 4.0], "offset": [0, 0.4]},
                 {"type": "HomeAdsBox", "animator": {"ref": "Chest", "component": "Animator"},
                  "homeChildrenBox": {"ref": "Cards", "component": "HomeChildrenBox"},
                  "confettiClickBox": {"ref": "ConfettiClick", "component": "ParticleSystem"},
                  "confettiOpenBox": {"ref": "ConfettiOpen", "component": "ParticleSystem"},
                  "musicVolume": 0.6, "musicClip": "Sounds/NonLanguage/Loop 2 song",
                  "openBoxClip": "Sounds/NonLanguage/super_whooh",
                  "fireworksClip": "Sounds/NonLanguage/fireworks"}],
             "children": [sprite("Body", "Sprites/HomeAds/chest_body", (0, -0.2), 1),
                          sprite("Lid", "Sprites/HomeAds/chest_lid", (0, 1.45), 2),
                          sprite("Open", "Sprites/HomeAds/chest_open", (0, -0.2), 1, active=False)]}
    voices = [{"lang": lang, "clip": f"Sounds/MultiLanguage/{lang}/home_cards"} for lang in ("English", "Russian")]
    cards = canvas("Cards", 10, [
        {"type": "HomeChildrenBox", "adsBox": {"ref": "Chest", "component": "HomeAdsBox"},
         "elementTemplate": {"ref": "Cards/CardTemplate", "component": "HomeAdsChildrenElem"},
         "blocker": {"ref": "Cards/Blocker"},
         "gamesContainer": {"ref": "Cards/GamesContainer", "component": "RectTransform"},
         "gorvoLogo": "Sprites/HomeAds/card_back_gorva", "otherLogo": "Sprites/HomeAds/card_back_other",
         "openSprite": "Sprites/HomeAds/card_face", "soundsOnShowIcons": voices}], [
        ui("Blocker", rect_of((0, 0), (1, 1), (0, 0)), [{"type": "Image", "color": [0.1, 0.05, 0.2, 0.55]}],
           active=False),
        ui("GamesContainer", rect_of((0.5, 0.5), (0.5, 0.5), (1120, 340)),
           [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}], active=False),
        card_template()])
    return {"objects": [{"template": "GameState/C_Game_Controller"}, cam,
                        {"name": "Sky", "transform": {"position": [0, 0, 0], "scale": [1.8, 1.8, 1]},
                         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/City/sky",
                                         "sortingLayerName": "Backdrop", "sortingOrder": 0}]},
                        rays, chest, confetti("ConfettiClick", (0, 0.8), 60, 4),
                        confetti("ConfettiOpen", (0, 0.4), 120, 6), cards]}


def carousel():
    r = "PromoCarousel"
    icon = ui("Icon", rect_of((0.5, 0.5), (0.5, 0.5), (120, 120)), [
        {"type": "Image", "sprite": "Sprites/HomeAds/game_placeholder"},
        {"type": "KWB.Linker.PromoButton", "img": {"ref": r + "/Strip/Mask/Icon", "component": "Image"}},
        {"type": "Button", "onClick": {"calls": [
            {"target": {"ref": r + "/Strip/Mask/Icon", "component": "KWB.Linker.PromoButton"},
             "method": "Action"}]}}])
    mask = ui("Mask", rect_of((0.5, 0.5), (0.5, 0.5), (900, 130), (40, 0)),
              [{"type": "Image", "color": [1, 1, 1, 0.25]}, {"type": "Mask", "showMaskGraphic": True}], [icon])
    wheel = ui("Wheel", rect_of((0, 0.5), (0, 0.5), (110, 110), (70, 0)),
               [{"type": "Image", "sprite": "Sprites/HomeAds/promo_wheel", "raycastTarget": False},
                {"type": "PromoPlugin.Linker.RotatableObject"}])
    strip = ui("Strip", rect_of((0.5, 0), (0.5, 0), (1100, 150), (0, 90)), [
        {"type": "Image", "color": [0.55, 0.36, 0.79, 0.85]},
        {"type": "KWB.Linker.MovableIcon", "direction": "Horizontal",
         "obj": {"ref": r + "/Strip/Mask/Icon", "component": "RectTransform"},
         "mask": {"ref": r + "/Strip/Mask", "component": "RectTransform"}}], [wheel, mask])
    return canvas(r, 4, [{"type": "KWB.Linker.PromoAnimatedUI", "use_swipe": True,
                          "scroller": {"ref": r + "/Strip", "component": "RectTransform"}}], [strip])


def priority_games():
    return {"version": 3, "delayUpdateDays": 1,
            "scheduleOfWeek": [{"day": [10, 18]} for _ in range(7)], "triggerTime": [10, 18],
            "rating": ["com.kwb.colors", "com.kwb.puzzles", "com.kwb.music", "com.kwb.gorva",
                       "com.kwb.animals", "com.kwb.letters"],
            "isChildrens": [3, 3, 3, 3, 3, 3],
            "adsAlias": [1, 2], "adsContent": ["", ""],
            "languages": ["English", "Russian"],
            "localTitle": ["Gorva", "Горва"],
            "localMessage": ["A new monster is in the city!", "В городе новый монстр!"]}


def write(rel, data):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    art()
    write("Resources/Animators/HomeAdsChest.controller.json", chest_clips())
    write("scenes/HomeADSBox.json", scene())
    write("Resources/Promo/PromoCarousel.json", carousel())
    write("Resources/KWBPriorityGames.json", priority_games())
    # The main menu holds the carousel (it switches itself off where additional ads are not allowed).
    menu = os.path.join(ROOT, "scenes", "MainMenu.json")
    with open(menu) as f:
        data = json.load(f)
    if not any(o.get("template") == "Promo/PromoCarousel" for o in data["objects"]):
        data["objects"].append({"template": "Promo/PromoCarousel"})
        write("scenes/MainMenu.json", data)


if __name__ == "__main__":
    main()
