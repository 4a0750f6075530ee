"""Small control canvases that scene writers place: the back arrow with the back key, and the hub's sound strip.
Imported by scripts/scenes/dress.py and scripts/scenes/intro.py (it writes no file of its own)."""
import pause_panel
from pause_panel import rect, ui


def overlay(name, order, children):
    return ui(name, rect((0, 0), (1, 1), (0, 0)), [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}], children)


def back_canvas(target):
    """The top left back arrow and the back key, both leading to `target` without touching the game state."""
    arrow = ui("BackButton", rect((0, 1), (0, 1), (120, 120), (24, -24), (0, 1)), [
        {"type": "Image", "sprite": "Sprites/UI/arrow_left"}, {"type": "GoToSceneButton", "target": target}])
    canvas = overlay("BackCanvas", 30, [arrow])
    canvas["components"].append({"type": "SwitchBackToScene", "target_scene": target})
    return canvas


def sound_strip():
    """Top right: a gear that turns over as the strip with the sound and vibration toggles slides up into the
    window below it (the window's mask hides the strip at rest)."""
    root = "HubSettings/Window/Strip"
    strip = ui("Strip", rect((0.5, 0), (0.5, 0), (150, 300), pivot=(0.5, 1)), [
        {"type": "Image", "sprite": "Sprites/UI/pause_panel"},
        {"type": "SettingsSlider", "Rotator": {"ref": "HubSettings/Gear"},
         "Slider": {"ref": root, "component": "RectTransform"}}], [
        pause_panel.audio_toggle(root + "/Sound", "Sounds", "sound", (0, -80), 120, (0.5, 1)),
        pause_panel.audio_toggle(root + "/Vibro", "Vibro", "vibro", (0, -220), 120, (0.5, 1))])
    # The strip rests at the window's pivot, its bottom centre: just below the window.
    window = ui("Window", rect((1, 1), (1, 1), (150, 300), (-95, -460), (0.5, 0)), [
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Mask"}], [strip])
    # The window lets taps through where the strip is away.
    window["components"][0]["raycastTarget"] = False
    gear = ui("Gear", rect((1, 1), (1, 1), (130, 130), (-30, -24), (1, 1)), [
        {"type": "Image", "sprite": "Sprites/UI/button_settings"},
        {"type": "Button", "onClick": {"calls": [
            {"target": {"ref": root, "component": "SettingsSlider"}, "method": "ShowMenu"}]}}])
    return overlay("HubSettings", 30, [window, gear])
