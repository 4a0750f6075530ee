#!/usr/bin/env python3
"""Writes the warning panel and service message templates (assets/Resources)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources")
FONT = "Fonts/Comfortaa-Bold.ttf"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(value, size, color, align="MiddleCenter", best=True):
    return {"type": "Text", "text": value, "font": FONT, "fontSize": size, "alignment": align,
            "color": color, "resizeTextForBestFit": best, "resizeTextMinSize": 14,
            "resizeTextMaxSize": size, "raycastTarget": False}


def label(name, value, r, size, color, active=True):
    return {"name": name, "layer": 5, "active": active, "rect": r, "components": [text(value, size, color)]}


def button(name, caption, r, color):
    path = "WarningPanel/Box/" + name
    return {
        "name": name, "layer": 5, "active": False, "rect": r,
        "components": [
            {"type": "Image", "color": color, "raycastTarget": True},
            {"type": "Button", "targetGraphic": {"ref": path, "component": "Image"}},
            {"type": "Outline", "effectColor": [1, 1, 1, 1], "effectDistance": [3, -3]},
        ],
        "children": [label("Text", caption, rect((0, 0), (1, 1)), 36, [1, 1, 1, 1])],
    }


def warning_panel():
    box = "WarningPanel/Box"
    return {
        "name": "WarningPanel", "layer": 5, "rect": rect((0, 0), (1, 1)),
        "components": [
            {"type": "Image", "color": [0.05, 0.05, 0.2, 0.6], "raycastTarget": True},
            {"type": "Animator", "controller": "Animators/WarningPanel", "updateMode": "UnscaledTime"},
            {"type": "WarningPanel",
             "animator": {"ref": "WarningPanel", "component": "Animator"},
             "panel": {"ref": box, "component": "RectTransform"},
             "tigle_text": {"ref": box + "/Title", "component": "Text"},
             "warning_text": {"ref": box + "/Message", "component": "Text"},
             "toggle": {"ref": box + "/Toggle", "component": "Toggle"},
             "toggle_text": {"ref": box + "/Toggle/Label", "component": "Text"},
             "image": {"ref": box + "/Image", "component": "Image"},
             "process_indicator": {"ref": box + "/Indicator", "component": "Image"},
             "accept_button": {"ref": box + "/AcceptButton", "component": "Button"},
             "cancel_button": {"ref": box + "/CancelButton", "component": "Button"}},
        ],
        "children": [{
            "name": "Box", "layer": 5, "rect": rect((0.5, 0.5), (0.5, 0.5), size=(620, 400)),
            "components": [
                {"type": "Image", "color": [1, 0.93, 0.55, 1], "raycastTarget": True},
                {"type": "Outline", "effectColor": [0.95, 0.45, 0.15, 1], "effectDistance": [6, -6]},
            ],
            "children": [
                label("Title", "", rect((0.05, 0.78), (0.95, 0.95)), 40, [0.85, 0.25, 0.1, 1], False),
                label("Message", "", rect((0.05, 0.42), (0.95, 0.78)), 36, [0.15, 0.15, 0.35, 1], False),
                {
                    "name": "Toggle", "layer": 5, "active": False,
                    "rect": rect((0.1, 0.3), (0.9, 0.42)),
                    "components": [
                        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                        {"type": "Toggle", "isOn": False,
                         "targetGraphic": {"ref": box + "/Toggle/Box", "component": "Image"},
                         "graphic": {"ref": box + "/Toggle/Box/Check", "component": "Image"}},
                    ],
                    "children": [
                        {"name": "Box", "layer": 5, "rect": rect((0, 0.5), (0, 0.5), pos=(26, 0), size=(44, 44)),
                         "components": [{"type": "Image", "color": [1, 1, 1, 1]},
                                        {"type": "Outline", "effectColor": [0.15, 0.15, 0.35, 1],
                                         "effectDistance": [4, -4]}],
                         "children": [{"name": "Check", "layer": 5,
                                       "rect": rect((0.15, 0.15), (0.85, 0.85)),
                                       "components": [{"type": "Image", "color": [0.2, 0.75, 0.3, 1],
                                                       "raycastTarget": False}]}]},
                        {"name": "Label", "layer": 5, "rect": rect((0, 0), (1, 1), pos=(34, 0), size=(-68, 0)),
                         "components": [text("", 26, [0.15, 0.15, 0.35, 1], "MiddleLeft")]},
                    ],
                },
                {"name": "Image", "layer": 5, "active": False,
                 "rect": rect((0.5, 0.6), (0.5, 0.6), size=(130, 130)),
                 "components": [{"type": "Image", "color": [1, 1, 1, 1], "preserveAspect": True,
                                 "raycastTarget": True}]},
                {"name": "Indicator", "layer": 5, "active": False,
                 "rect": rect((0.5, 0.3), (0.5, 0.3), size=(80, 80)),
                 "components": [{"type": "Image", "color": [0.2, 0.6, 1, 1], "imageType": "Filled",
                                 "fillMethod": "Radial360", "fillAmount": 0, "raycastTarget": False}]},
                button("AcceptButton", "OK", rect((0.08, 0.06), (0.46, 0.24)), [0.25, 0.75, 0.3, 1]),
                button("CancelButton", "X", rect((0.54, 0.06), (0.92, 0.24)), [0.9, 0.3, 0.3, 1]),
            ],
        }],
    }


def warning_controller():
    scale = lambda keys: {"path": "Box", "property": "localScale",
                          "keys": [{"time": t, "value": [s, s, 1]} for t, s in keys]}
    return {"controller": {
        "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
        "clips": [
            {"name": "show", "length": 0.25, "tracks": [scale([(0, 0.3), (0.18, 1.08), (0.25, 1)])]},
            {"name": "hide", "length": 0.2, "tracks": [scale([(0, 1), (0.2, 0)])]},
        ],
        "states": [{"name": "Shown", "clip": "show"}, {"name": "Hidden", "clip": "hide"}],
        "defaultState": "Shown",
        "transitions": [
            {"from": "AnyState", "to": "Shown", "conditions": [{"parameter": "Show", "mode": "If"}],
             "hasExitTime": False},
            {"from": "AnyState", "to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}],
             "hasExitTime": False},
        ],
    }}


def service_message():
    return {
        "name": "ServiceMessage", "layer": 5, "rect": rect((0, 0), (1, 1)),
        "components": [{"type": "ServiceMessage",
                        "message": {"ref": "ServiceMessage/Message", "component": "Text"}}],
        "children": [{
            "name": "Message", "layer": 5, "rect": rect((0.5, 0.5), (0.5, 0.5), size=(600, 50)),
            "components": [
                {"type": "Text", "text": "", "font": FONT, "fontSize": 28, "alignment": "MiddleCenter",
                 "color": [1, 1, 0.6, 1], "raycastTarget": False, "horizontalOverflow": "Overflow"},
                {"type": "Outline", "effectColor": [0.1, 0.1, 0.3, 1], "effectDistance": [3, -3]},
            ],
        }],
    }


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


write("WarningPanel.json", warning_panel())
write("Animators/WarningPanel.controller.json", warning_controller())
write("ServiceMessage.json", service_message())
