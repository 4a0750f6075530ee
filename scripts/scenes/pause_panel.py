#!/usr/bin/env python3
"""Writes the pause panel every play scene places ("UI/PausePanel"): a pause button at the top left and a
panel that slides in from the right edge with resume, home and the sound toggle (vibration on Android). Its
PauseSlider also takes the back key, and its PauseManager stops game time and sound while the panel is out.
Other writers use audio_toggle() for the same toggles elsewhere.
Run: scripts/scenes/pause_panel.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
P = "PausePanel"
PANEL_WIDTH = 320


def rect(a_min, a_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(a_min), "anchorMax": list(a_max), "sizeDelta": list(size),
            "anchoredPosition": list(pos), "pivot": list(pivot)}


def ui(name, r, components, children=None):
    o = {"name": name, "layer": 5, "rect": r, "components": components}
    if children:
        o["children"] = children
    return o


def audio_toggle(path, kind, face, pos, size=130, anchor=(0.5, 0.5)):
    """An AudioToggle of `kind` ("Sounds", "Vibro") at `path` (its full path, ending in its name): the
    coloured face, under the grey one that shows while the sound or vibration is off."""
    return ui(path.rsplit("/", 1)[-1], rect(anchor, anchor, (size, size), pos, anchor), [
        {"type": "Image", "sprite": f"Sprites/UI/toggle_{face}_on"},
        {"type": "Toggle", "isOn": False, "graphic": {"ref": path + "/Off", "component": "Image"}},
        {"type": "AudioToggle", "ToggleType": kind}], [
        ui("Off", rect((0, 0), (1, 1), (0, 0)),
           [{"type": "Image", "sprite": f"Sprites/UI/toggle_{face}_off", "raycastTarget": False}])])


def button(name, sprite, pos, components, size=150):
    return ui(name, rect((0.5, 1), (0.5, 1), (size, size), pos), [{"type": "Image", "sprite": sprite}] + components)


def show_menu():
    return {"type": "Button", "onClick": {"calls": [
        {"target": {"ref": P, "component": "PauseSlider"}, "method": "ShowMenu"}]}}


def panel():
    slider = P + "/Holder/Slider"
    slider_obj = ui("Slider", rect((0, 0), (0, 1), (PANEL_WIDTH, 0), pivot=(0, 0.5)),
                    [{"type": "Image", "sprite": "Sprites/UI/pause_panel"}], [
        button("Resume", "Sprites/UI/button_play", (0, -60), [show_menu()], 170),
        button("Home", "Sprites/UI/button_home", (0, -260), [{"type": "GoToSceneButtonExtended",
                                                               "target": "DressOff"}]),
        audio_toggle(slider + "/Sound", "Sounds", "sound", (-70, -470), anchor=(0.5, 1)),
        audio_toggle(slider + "/Vibro", "Vibro", "vibro", (70, -470), anchor=(0.5, 1)),
    ])
    # The holder is a zero-width strip on the right edge: at rest the slider lies just beyond it.
    holder = ui("Holder", rect((1, 0), (1, 1), (0, 0), pivot=(1, 0.5)), [], [slider_obj])
    fade = ui("Fade", rect((0, 0), (1, 1), (0, 0)), [
        {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False},
        {"type": "BoxCollider", "size": [1280, 720, 1], "enabled": False}])
    # Top left, below the levels' gauges and beside the final fight's hero pictures.
    pause = ui("PauseButton", rect((0, 1), (0, 1), (100, 100), (20, -92), (0, 1)),
               [{"type": "Image", "sprite": "Sprites/UI/button_pause"}, show_menu()])
    root = ui(P, rect((0, 0), (1, 1), (0, 0)), [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 40},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"},
        {"type": "PauseManager"},
        {"type": "PauseSlider", "Fade": {"ref": P + "/Fade", "component": "Image"},
         "FadeColl": {"ref": P + "/Fade", "component": "BoxCollider"},
         "Slider": {"ref": slider, "component": "RectTransform"}}], [fade, pause, holder])
    return root


def main():
    path = os.path.join(ROOT, "Resources", "UI", "PausePanel.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(panel(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
