#!/usr/bin/env python3
"""Writes the hint finger's skeleton: assets/Resources/FingerTutorial/Skeletons/Finger.skeleton.json.

Bones: root, ripple (the press ring), hand and handArt (the picture, hung so that the fingertip sits at the
hand bone's origin). Every animation keys the hand and the ripple, so nothing is left over from the one
before. Run it from anywhere; the output is committed.
"""
import json
import math
import os

LIFT = 0.35  # fingertip height above the place while not pressing


def keys(*pairs, name="x"):
    out = []
    for t, v in pairs:
        if isinstance(v, tuple):
            out.append({"time": round(t, 3), "x": round(v[0], 3), "y": round(v[1], 3)})
        else:
            out.append({"time": round(t, 3), name: round(v, 3)})
    return out


def scale(*pairs):
    return [{"time": round(t, 3), "x": round(v, 3), "y": round(v, 3)} for t, v in pairs]


def anim(name, duration, move, rotate=None, hand_scale=None, ripple=None):
    hand = {"bone": "hand", "translate": keys(*move)}
    hand["rotate"] = keys(*(rotate or [(0, 0)]), name="angle")
    hand["scale"] = scale(*(hand_scale or [(0, 1)]))
    ring = {"bone": "ripple", "scale": scale(*(ripple or [(0, 0)]))}
    return {"name": name, "duration": duration, "bones": [hand, ring]}


def tap(name, hand_scale=None):
    return anim(name, 0.6, [(0, (0, LIFT)), (0.18, (0, 0)), (0.3, (0, 0)), (0.5, (0, LIFT)), (0.6, (0, LIFT))],
                hand_scale=hand_scale, ripple=[(0, 0), (0.18, 0.2), (0.42, 1.1), (0.5, 0)])


def swipe(direction, stationary):
    dx, dy = {"Up": (0, 1), "Down": (0, -1), "Left": (-1, 0), "Right": (1, 0)}[direction]
    if stationary:
        tilt = {"Up": 0, "Down": 0, "Left": 12, "Right": -12}[direction]
        return anim("Swipe_%s_Stationary" % direction, 0.8, [(0, (0, 0))], rotate=[(0, 0), (0.4, tilt), (0.8, 0)],
                    ripple=[(0, 0.6), (0.4, 0.8), (0.8, 0.6)])
    a, b = (-0.8 * dx, -0.8 * dy), (0.8 * dx, 0.8 * dy)
    return anim("Swipe_" + direction, 0.8,
                [(0, (a[0], a[1] + LIFT)), (0.15, a), (0.55, b), (0.7, (b[0], b[1] + LIFT)), (0.8, (a[0], a[1] + LIFT))],
                ripple=[(0, 0), (0.15, 0.5), (0.55, 0.5), (0.6, 0)])


def point(direction):
    angle, far, near = {"Up": (0, (0, -0.6), (0, -0.25)), "Down": (180, (0, 0.6), (0, 0.25)),
                        "Left": (90, (0.6, 0), (0.25, 0)), "Right": (-90, (-0.6, 0), (-0.25, 0))}[direction]
    return anim("Point_" + direction, 0.8, [(0, far), (0.4, near), (0.8, far)], rotate=[(0, angle)])


def twist(name, angle):
    return anim(name, 1.0, [(0, (0, 0))], rotate=[(0, 0), (0.5, angle), (1.0, 0)],
                ripple=[(0, 0.7), (0.5, 0.9), (1.0, 0.7)])


def circle(radius, steps, duration):
    return [(duration * i / steps, (radius * math.sin(2 * math.pi * i / steps), radius * math.cos(2 * math.pi * i / steps) - radius))
            for i in range(steps + 1)]


def animations():
    out = [
        tap("Tap"),
        tap("Tap_Scaling", hand_scale=[(0, 1), (0.18, 0.85), (0.3, 0.85), (0.5, 1)]),
        anim("Double_Tap", 0.8,
             [(0, (0, LIFT)), (0.12, (0, 0)), (0.2, (0, 0)), (0.32, (0, LIFT * 0.6)), (0.44, (0, 0)), (0.52, (0, 0)),
              (0.7, (0, LIFT)), (0.8, (0, LIFT))],
             ripple=[(0, 0), (0.12, 0.2), (0.3, 0.9), (0.36, 0.2), (0.6, 1.1), (0.7, 0)]),
        anim("Tap_Down", 0.25, [(0, (0, LIFT)), (0.25, (0, 0))], ripple=[(0, 0), (0.25, 0.6)]),
        anim("Tap_Down_Idle", 0.8, [(0, (0, 0))], hand_scale=[(0, 0.95), (0.4, 0.92), (0.8, 0.95)],
             ripple=[(0, 0.6), (0.4, 1.0), (0.8, 0.6)]),
        anim("Tap_Up", 0.25, [(0, (0, 0)), (0.25, (0, LIFT))], ripple=[(0, 0.6), (0.25, 0)]),
        anim("Idle", 1.0, [(0, (0, LIFT)), (0.5, (0, LIFT + 0.06)), (1.0, (0, LIFT))]),
        anim("Zoom_In", 1.0, [(0, (0, 0))], hand_scale=[(0, 0.9), (0.8, 1.2), (1.0, 1.2)],
             ripple=[(0, 0.3), (0.8, 1.4), (1.0, 0)]),
        anim("Zoom_Out", 1.0, [(0, (0, 0))], hand_scale=[(0, 1.2), (0.8, 0.9), (1.0, 0.9)],
             ripple=[(0, 1.4), (0.8, 0.3), (1.0, 0)]),
        twist("Twist_ClockWise", -40),
        twist("Twist_CounterClockWise", 40),
        twist("Twist_AntiClockWise", 40),
        anim("Shake", 0.6, [(0, (0, 0.1)), (0.15, (0.1, 0.1)), (0.3, (-0.1, 0.1)), (0.45, (0.1, 0.1)), (0.6, (0, 0.1))],
             rotate=[(0, 0), (0.15, 15), (0.3, -15), (0.45, 15), (0.6, 0)]),
        anim("Clean", 1.0, circle(0.25, 8, 1.0), ripple=[(0, 0.7)]),
        anim("Wipe", 1.0, [(0, (-0.5, 0)), (0.25, (0, 0.08)), (0.5, (0.5, 0)), (0.75, (0, 0.08)), (1.0, (-0.5, 0))],
             ripple=[(0, 0.5)]),
    ]
    for d in ("Up", "Down", "Left", "Right"):
        out += [point(d), swipe(d, False), swipe(d, True)]
    return out


def main():
    skeleton = {
        "bones": [
            {"name": "root"},
            {"name": "ripple", "parent": "root", "sprite": "FingerTutorial/Sprites/Ripple", "order": 0},
            {"name": "hand", "parent": "root"},
            {"name": "handArt", "parent": "hand", "x": 0.2, "y": -0.76, "sprite": "FingerTutorial/Sprites/Hand",
             "order": 1},
        ],
        "animations": animations(),
        "defaultAnimation": "Idle",
    }
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "assets", "Resources", "FingerTutorial", "Skeletons", "Finger.skeleton.json")
    with open(path, "w") as f:
        json.dump({"skeleton": skeleton}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
