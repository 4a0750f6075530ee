#!/usr/bin/env python3
"""Writes the title sequence "KWB_Splash", its clip "Animators/Title" and the main menu "MainMenu".
The menu keeps the objects other writers put into it (any root object this script does not write).
Run: scripts/scenes/menus.py"""
import json
import os

import pause_panel

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MINE = {"GameState/C_Game_Controller", "Main Camera", "Backdrop", "Menu", "SaveManager", "MenuMusic", "Settings",
        "Languages", "Notification", "Gorva"}
LANGUAGES = ["English", "Russian"]
MORE_GAMES_BUNDLE = "com.kwb.colors"  # the maker's other game behind the settings panel's link
NOTIFY_AT_MINUTES = 17 * 60  # the next day's reminder comes at 17:00 local time

# The title clip: the logo falls, thunder and a flash, the title appears; SetTitleSound hands over a second later.
EVENTS = [(0.2, "SetThunder"), (0.35, "SetFlash"), (0.6, "SetWhooh"), (1.0, "SetLogoFallSound"),
          (1.2, "StopPlayRain"), (1.4, "SetTitleSound")]


def sprite(name, path, x, y, layer, order, scale=1.0):
    return {"name": name, "transform": {"position": [x, y, 0], "scale": [scale, scale, 1]},
            "components": [{"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer,
                            "sortingOrder": order}]}


def camera(colour, y=0.0, extra=()):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, y, -10]},
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                            "backgroundColor": colour}] + list(extra)}


def backdrop():
    tiles = []
    for name, y, order in [("sky", 2.0, 0), ("city_far", 0.0, 1), ("city_near", -0.9, 2), ("street", -4.0, 3)]:
        for i, x in enumerate((-5.12, 5.12)):
            tiles.append(sprite(f"{name}_{i}", "Sprites/City/" + name, x, y, "Backdrop", order))
            if name == "sky":
                # Stretched up over the camera's start 3 units above the menu (the view reaches y 8).
                tiles[-1]["transform"]["scale"] = [1, 1.5, 1]
    return {"name": "Backdrop", "children": tiles}


def rect(a_min, a_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(a_min), "anchorMax": list(a_max), "sizeDelta": list(size),
            "anchoredPosition": list(pos), "pivot": list(pivot)}


def canvas(name, order, children, active=True):
    o = {"name": name, "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)),
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
                        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                         "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                        {"type": "GraphicRaycaster"}],
         "children": children}
    if not active:
        o["active"] = False
    return o


INK = [0.169, 0.137, 0.251, 1]


def text(name, value, size, pos, colour, box=(900, 160), outline=0):
    """A centred text; with an outline of that width in ink, it stands out on the busy backdrop."""
    components = [{"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": colour}]
    if outline:
        components.append({"type": "Outline", "effectColor": INK, "effectDistance": [outline, -outline]})
    return {"name": name, "layer": 5, "rect": rect((0.5, 0.5), (0.5, 0.5), box, pos), "components": components}


def title_clip():
    v3 = lambda t, v: {"time": t, "value": v}
    tracks = [
        {"path": "Logo", "property": "localPosition", "keys": [v3(0, [0, 7, 0]), v3(1.0, [0, 0.6, 0])]},
        {"path": "Flash", "property": "active", "keys": [v3(0, False), v3(0.35, True), v3(0.5, False)]},
        {"path": "TitleCanvas", "property": "active", "keys": [v3(0, False), v3(1.4, True)]},
    ]
    return {"controller": {
        "parameters": [],
        "clips": [{"name": "title", "length": 2.4, "loop": False, "tracks": tracks,
                   "events": [{"time": t, "function": f} for t, f in EVENTS]}],
        "states": [{"name": "Title", "clip": "title", "speed": 1}],
        "defaultState": "Title", "transitions": []}}


def splash():
    flash = sprite("Flash", "Sprites/Effects/spark", 0, 1.5, "Effects", 0, 6.0)
    title = {"name": "Title", "components": [
        {"type": "Animator", "controller": "Animators/Title"},
        {"type": "MainMenuController", "camera": {"ref": "Main Camera", "component": "Camera"},
         "anim": {"ref": "Title", "component": "Animator"}, "BackMusic": "Menu_loop"}],
        "children": [sprite("Logo", "Sprites/Gorva/head_open", 0, 7, "Figures", 0, 1.4), flash,
                     canvas("TitleCanvas", 5, [text("TitleText", "Gorva", 120, (0, -180), [1, 0.85, 0.2, 1], outline=6)],
                            active=False)]}
    return {"objects": [{"template": "GameState/C_Game_Controller"},
                        camera([0.12, 0.14, 0.3, 1]), backdrop(), title]}


def languages(root):
    """The language list at `root` inside the settings panel, one flag toggle per language; the chosen one wears
    a gold frame. The panel stops game time while shown, so the list rests in view rather than sliding."""
    toggles = []
    for i, lang in enumerate(LANGUAGES):
        path = root + "/View/Content/" + lang
        toggles.append({"name": lang, "layer": 5,
                        "rect": rect((0.5, 1), (0.5, 1), (180, 124), (0, -75 - 135 * i)),
                        "components": [{"type": "Image", "sprite": "Sprites/Flags/" + lang},
                                       {"type": "Toggle", "group": {"ref": root + "/View/Content",
                                                                    "component": "ToggleGroup"},
                                        "graphic": {"ref": path + "/Chosen", "component": "Image"}},
                                       {"type": "LangToggle", "lang": lang}],
                        "children": [{"name": "Chosen", "layer": 5, "rect": rect((0, 0), (1, 1), (16, 16)),
                                      "components": [{"type": "Image", "sprite": "Sprites/UI/lang_chosen",
                                                      "raycastTarget": False}]}]})
    content = {"name": "Content", "layer": 5, "rect": rect((0, 1), (1, 1), (0, 135 * len(LANGUAGES) + 10),
                                                           pivot=(0.5, 1)),
               "components": [{"type": "ToggleGroup", "allowSwitchOff": False}], "children": toggles}
    view = {"name": "View", "layer": 5, "rect": rect((0, 0), (1, 1), (-20, -20)),
            "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}, {"type": "Mask"},
                           {"type": "ScrollRect", "content": {"ref": root + "/View/Content",
                                                              "component": "RectTransform"},
                            "horizontal": False, "vertical": True}],
            "children": [content]}
    panel = {"name": "LangPanel", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)),
             "components": [{"type": "Image", "color": [0.55, 0.15, 0.65, 0.15]},
                            {"type": "SlidingPannel", "slide_direction": [0, 0],
                             "scroller": {"ref": root + "/View", "component": "ScrollRect"}}],
             "children": [view]}
    # The panel rests at its window's pivot, so the window's pivot is its centre.
    return {"name": "LangWindow", "layer": 5, "rect": rect((1, 0.5), (1, 0.5), (220, 300), (-150, 0)),
            "children": [panel]}


def more_games(root):
    """Bottom left of the settings panel: a strip with the button to the maker's other games, which an arrow
    slides out of view and back into its masked window (it starts out). The panel stops game time, so the
    arrow first sets the time running again; otherwise the slide would stand still."""
    ui = pause_panel.ui
    r = pause_panel.rect
    strip_path = root + "/Window/Strip"
    link = ui("MoreGames", r((0.5, 0.5), (0.5, 0.5), (100, 100)), [
        {"type": "Image", "sprite": "Sprites/UI/button_more_games"},
        {"type": "ButtonGoToGame", "BundleID": MORE_GAMES_BUNDLE},
        {"type": "Button", "onClick": {"calls": [
            {"target": {"ref": strip_path + "/MoreGames", "component": "ButtonGoToGame"},
             "method": "ContinueButton"}]}}])
    # At local x 0 the strip's right edge meets the window's left edge, out of view; one width on, it fills it.
    strip = ui("Strip", r((0, 0.5), (0, 0.5), (170, 120), pivot=(1, 0.5)), [
        {"type": "Image", "color": [0.55, 0.15, 0.65, 0.15]},
        {"type": "GoToGameScript", "Slider": {"ref": strip_path, "component": "RectTransform"},
         "Rotator": {"ref": root + "/Arrow"}}], [link])
    window = ui("Window", r((0, 0), (0, 0), (170, 120), (130, 80), (0, 0.5)), [
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": False}, {"type": "Mask"}], [strip])
    arrow = ui("Arrow", r((0, 0), (0, 0), (90, 90), (75, 80)), [
        {"type": "Image", "sprite": "Sprites/UI/arrow_right"},
        {"type": "Button", "onClick": {"calls": [
            {"target": {"ref": "MenuMusic", "component": "MenuTimeFix"}, "method": "FixTime"},
            {"target": {"ref": strip_path, "component": "GoToGameScript"}, "method": "ShowMenu"}]}}])
    return ui("GoToGame", r((0, 0), (1, 1), (0, 0)), [], [window, arrow])


def update_button():
    """Top left: shown only while the store offers a newer version; opens the store page."""
    return {"name": "UpdateButton", "layer": 5, "rect": rect((0, 1), (0, 1), (130, 130), (30, -30), (0, 1)),
            "components": [{"type": "Image", "sprite": "Sprites/UI/button_update"}, {"type": "UpdateAppButton"}]}


def notification():
    """Next day's reminder, scheduled each time the menu opens (Android only)."""
    texts = [("English", "Gorva misses you!", "The city needs a hero again. Come and play!"),
             ("Russian", "Горва скучает!", "Городу снова нужен герой. Приходи играть!")]
    return {"name": "Notification", "components": [{
        "type": "NotificationBuilder", "awakeBuild": True, "info": {"targetTime": NOTIFY_AT_MINUTES},
        "localizedText": [{"lang": lang, "title": title, "message": message} for lang, title, message in texts]}]}


def menu(old):
    play = {"name": "PlayButton", "layer": 5, "rect": rect((0.5, 0.5), (0.5, 0.5), (220, 220), (0, -120)),
            "components": [{"type": "Image", "sprite": "Sprites/UI/button_play"},
                           {"type": "GoToSceneButtonExtended", "target": "Intro"}]}
    ui = canvas("Menu", 0, [
        {"name": "Background", "layer": 5, "rect": rect((0, 0), (1, 1), (0, 0)),
         "components": [{"type": "Image", "color": [0.98, 0.83, 0.3, 0.35]}]},
        text("Title", "Gorva", 96, (0, 160), [0.55, 0.15, 0.65, 1]), play, update_button()])
    settings_button = {"name": "SettingsButton", "layer": 5,
                       "rect": rect((1, 1), (1, 1), (140, 140), (-30, -30), (1, 1)),
                       "components": [{"type": "Image", "sprite": "Sprites/UI/button_settings"},
                                      {"type": "Button", "onClick": {"calls": [
                                          {"target": {"ref": "Settings", "component": "MySettingPanel"},
                                           "method": "OpenSettingsPannel"}]}}]}
    blocker = {"name": "Blocker", "layer": 5, "active": False, "rect": rect((0, 0), (1, 1), (0, 0)),
               "components": [{"type": "Image", "color": [0, 0, 0, 0.45]}, {"type": "CanvasBlocker"}]}
    # The settings a parent looks for: sound and vibration on the left, the language list on the right, the
    # maker's other games below.
    pannel = {"name": "Pannel", "layer": 5, "active": False, "rect": rect((0.5, 0.5), (0.5, 0.5), (620, 420)),
              "components": [{"type": "Image", "color": [1, 0.97, 0.88, 1]}],
              "children": [pause_panel.audio_toggle("Settings/Pannel/Sound", "Sounds", "sound", (-200, 40)),
                           pause_panel.audio_toggle("Settings/Pannel/Vibro", "Vibro", "vibro", (-40, 40)),
                           languages("Settings/Pannel/LangWindow/LangPanel"), more_games("Settings/Pannel/GoToGame")]}
    settings = canvas("Settings", 20, [settings_button, blocker, pannel])
    settings["components"].append({"type": "MySettingPanel", "pannel": {"ref": "Settings/Pannel"},
                                   "blocker": {"ref": "Settings/Blocker"}})
    cam = camera([0.36, 0.72, 0.95, 1], 3.0, [{"type": "MenuMainCamera"}])
    gorva = {"name": "Gorva", "transform": {"position": [-5.4, -1.7, 0], "scale": [1.4, 1.4, 1]},
             "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Gorva",
                             "animationName": "idle", "loop": True, "sortingOrder": 10}]}
    objects = [{"template": "GameState/C_Game_Controller"}, cam, backdrop(), gorva, ui, settings,
               {"name": "MenuMusic", "components": [{"type": "MenuController", "BackMusic": "Menu_loop"},
                                                    {"type": "MenuTimeFix"}]},
               {"name": "SaveManager", "components": [{"type": "SaveManager"}]}, notification()]
    kept = [o for o in old.get("objects", []) if o.get("name", o.get("template")) not in MINE]
    return {"objects": objects + kept}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    scenes = os.path.join(ROOT, "scenes")
    write(os.path.join(scenes, "KWB_Splash.json"), splash())
    write(os.path.join(ROOT, "Resources", "Animators", "Title.controller.json"), title_clip())
    path = os.path.join(scenes, "MainMenu.json")
    with open(path) as f:
        old = json.load(f)
    write(path, menu(old))


if __name__ == "__main__":
    main()
