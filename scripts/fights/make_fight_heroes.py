#!/usr/bin/env python3
"""Writes the fight heroes under assets/Resources: one figure template per costume (Fights/Heroes/<hero>: the
costume's fight component, a kinematic body, the collider, the aura, the cloud fight's lightning, the weapon
line, the ghost trail, the thrown weapon; iron's boot flames and hands, super's eyes), FightHeroes holding the
five hidden figures, the fight skeleton of each costume (Skeletons/Fight/<hero>, every hero and costume
animation) and the pooled effects of the heroes' super attacks. Run from anywhere; then
scripts/fights/make_fight_frame.py, whose frame takes FightHeroes."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
import make_art  # noqa: E402

RES = os.path.join(HERE, "..", "..", "assets", "Resources")
HEROES = ["SuperGorva", "GorvaBetman", "SpiderGorva", "IronGorva", "GorvaHulk"]
POSITION = [-4, -3.9, 0]
FIGURE_SCALE = 0.75
HERO_LAYER = "Hero"
SHOT_LAYER = "HeroShot"

# Costume: (component, weapon field, weapon tag, weapon sprite, colour of its line)
COSTUME = {
    "GorvaBetman": ("BatmanHiroFight", "mouses", "Mouses", "mouses", [0.45, 0.4, 0.9, 1]),
    "GorvaHulk": ("HulkHiroFight", "scream", "Scream", "scream", [0.6, 0.3, 0.85, 1]),
    "IronGorva": ("IronManHiroFight", "fire", "Fire", "fire", [1, 0.55, 0.15, 1]),
    "SpiderGorva": ("SpiderHiroFight", "web", "Web", "web", [0.7, 0.95, 0.95, 1]),
    "SuperGorva": ("SuperManHiroFight", "laser", "Liser", "laser", [1, 0.3, 0.3, 1]),
}
# The super attacks' pooled effects: (sprite, colour, size, lifetime).
EFFECTS = {
    "SpikyExplosion": ("Fights/puff", [0.4, 0.75, 0.3, 1], 0.7, 1.2),
    "TornadoBat": ("Fights/puff", [0.3, 0.28, 0.55, 1], 1.0, 2.0),
    "AuraHitBat": ("Effects/spark", [1, 0.85, 0.3, 1], 0.8, 1.5),
    "AuraHit2": ("Fights/puff", [0.5, 0.8, 0.3, 1], 1.2, 1.5),
    "BlueInfluence": ("Effects/spark", [0.4, 0.85, 1, 1], 0.6, 1.5),
    "Rings": ("Effects/spark", [1, 0.9, 0.4, 1], 0.8, 2.0),
    "HitWave": ("Fights/puff", [1, 0.6, 0.5, 1], 1.2, 1.5),
}

# Fight animations: name -> (duration, {bone: {kind: [(time, value), ...]}}).
def fight_animations():
    a = make_art.anim

    def arm_up(name, t, angle, body=0):
        bones = {"shoulder_r": {"rotate": [(0, 10), (t * 0.3, angle), (t * 0.8, angle), (t, 10)]},
                 "shoulder_l": {"rotate": [(0, -20), (t, -20)]}}
        if body:
            bones["body"] = {"rotate": [(0, 0), (t * 0.3, body), (t, 0)]}
        return a(name, t, bones)

    def both_up(name, t, lift):
        return a(name, t, {"shoulder_l": {"rotate": [(0, -20), (t * 0.4, -150), (t * 0.8, -150), (t, -20)]},
                           "shoulder_r": {"rotate": [(0, 20), (t * 0.4, 150), (t * 0.8, 150), (t, 20)]},
                           "body": {"translate": [(0, (0, 0)), (t * 0.4, (0, lift)), (t, (0, 0))]}})

    breathe = {"body": {"scale": [(0, (1, 1)), (0.5, (1.02, 1.03)), (1, (1, 1))]},
               "shoulder_l": {"rotate": [(0, -12), (1, -12)]}, "shoulder_r": {"rotate": [(0, 12), (1, 12)]},
               "tail": {"rotate": [(0, -6), (0.5, 6), (1, -6)]}}
    guard = {"shoulder_l": {"rotate": [(0, -120), (1, -120)]}, "shoulder_r": {"rotate": [(0, 120), (1, 120)]},
             "body": {"translate": [(0, (0, 0)), (0.5, (0, -0.05)), (1, (0, 0))]}}
    return [
        a("Idle", 1, breathe),
        a("ProtectInAura", 1, guard),
        a("Protect", 1, guard),
        a("remove_web", 2, {"body": {"rotate": [(0, 0), (0.5, -10), (1, 10), (1.5, -10), (2, 0)]},
                            "shoulder_l": {"rotate": [(0, -60), (1, -160), (2, -60)]},
                            "shoulder_r": {"rotate": [(0, 60), (1, 160), (2, 60)]}}),
        a("tied", 0.6, {"shoulder_l": {"rotate": [(0, -12), (0.6, 0)]}, "shoulder_r": {"rotate": [(0, 12), (0.6, 0)]},
                        "body": {"scale": [(0, (1, 1)), (0.6, (0.94, 1))]}}),
        a("tied_idel", 1, {"body": {"rotate": [(0, -4), (0.5, 4), (1, -4)], "scale": [(0, (0.94, 1)), (1, (0.94, 1))]},
                           "shoulder_l": {"rotate": [(0, 0), (1, 0)]}, "shoulder_r": {"rotate": [(0, 0), (1, 0)]}}),
        a("huck_idel", 0.4, {"body": {"rotate": [(0, -70), (0.4, -70)]},
                             "shoulder_r": {"rotate": [(0, 170), (0.4, 170)]},
                             "shoulder_l": {"rotate": [(0, -40), (0.4, -40)]}}),
        a("sit_after_hit", 1.4, {"body": {"translate": [(0, (0, 0)), (0.4, (0, -0.4)), (1.4, (0, -0.4))],
                                          "rotate": [(0, 0), (0.4, -12), (1.4, -12)]},
                                 "head": {"rotate": [(0, 0), (0.7, -10), (1.4, 8)]}}),
        arm_up("hit_batman", 0.6, 85), arm_up("hit_hulk", 0.6, 120, -8), arm_up("hit_ironman", 0.5, 90),
        arm_up("hit_spiderman", 0.6, 80), arm_up("hit_superman", 0.4, 90),
        a("hit_superman_idel", 0.4, {"shoulder_r": {"rotate": [(0, 90), (0.4, 90)]},
                                     "head": {"rotate": [(0, 0), (0.2, 3), (0.4, 0)]}}),
        both_up("superhuck_batman", 1.2, 0.3), both_up("superhuck_Halk", 1.2, 0.6),
        both_up("superhuck_ironman", 1.4, 0.4), both_up("superhuck_spiderman", 1.0, 0.2),
        both_up("superhuck_superman2", 1.5, 0.5),
    ]


def write(rel, data, suffix=".json"):
    p = os.path.join(RES, rel + suffix)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def skeleton(hero):
    """The city skeleton's bones in the costume, with every fight animation."""
    worn = {"Sprites/Gorva/arm": f"Sprites/Costumes/{hero}/glove",
            "Sprites/Gorva/leg": f"Sprites/Costumes/{hero}/boot"}
    bones = [(n, p, x, y, worn.get(s, s), o) for n, p, x, y, s, o in make_art.BONES_GORVA]
    bones.append(("suit", "body", 0, 0, f"Sprites/Costumes/{hero}/suit", 4))
    bones.append(("hood", "head", 0, 0, f"Sprites/Costumes/{hero}/hood", 7))
    pn, pp, px, py, po = make_art.PIECE_BONE[make_art.COSTUMES[hero]["piece"]]
    bones.append((pn, pp, px, py, f"Sprites/Costumes/{hero}/piece", po))
    city = {a["name"]: a for a in make_art.city_animations()}
    anims = [make_art.heroic_idle(), city["weight_hit"], city["shut_lighting"]] + fight_animations()
    return {"skeleton": {"bones": [{"name": "root"}] + [make_art.bone_json(*b) for b in bones],
                         "animations": anims, "defaultAnimation": "Idle"}}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def particles(colour, sprite="Effects/ember", loop=True, size=0.25, rate=30):
    return {"type": "ParticleSystem", "playOnAwake": False, "loop": loop, "emissionRate": rate,
            "startLifetime": 0.3, "startSpeed": 2, "startSize": size, "startColor": colour,
            "sprite": "Sprites/" + sprite, "sortingLayerName": "Effects"}


def weapon(name, tag, sprite, colour):
    """The thrown weapon: hidden, a dynamic body without gravity so its touch reaches the monster."""
    collider = ({"type": "BoxCollider2D", "size": [2.4, 0.3]} if sprite == "laser"
                else {"type": "CircleCollider2D", "radius": 0.35})
    # The laser is a long beam, so its front reaches the monster before its short hide delay.
    scale = [1.7, 1, 1] if sprite == "laser" else [1, 1, 1]
    return {"name": name, "tag": tag, "layer": SHOT_LAYER, "active": False,
            "transform": {"position": [0, 1.3, 0], "scale": scale},
            "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Fights/Weapons/" + sprite, "color": [1, 1, 1, 1],
                 "sortingLayerName": "Effects"},
                {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 0.2,
                 "freezeRotation": True},
                collider]}


def hero(name):
    kind, field, tag, sprite, colour = COSTUME[name]
    component = {"type": kind, "ghost": ref(name + "/Figure", "SkeletonGhost"),
                 "particleLighting": ref(name + "/particleLighting"),
                 "HeroParticleWeapons": ref(name + "/Weapon", "ParticleWeapon"),
                 "animatorSkeleton": ref(name + "/Figure", "SkeletonAnimation"), "aura": ref(name + "/aura"),
                 field: ref(name + "/" + tag)}
    children = [
        {"name": "Figure", "layer": HERO_LAYER, "transform": {"scale": [FIGURE_SCALE, FIGURE_SCALE, 1]},
         "components": [
             {"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Fight/" + name, "animationName": "Idle",
              "loop": True, "sortingOrder": 10},
             {"type": "SkeletonGhost", "color": colour[:3] + [0.5], "maximumGhosts": 8}]},
        {"name": "aura", "tag": "Aura", "layer": HERO_LAYER, "active": False, "transform": {"position": [0, 1.1, 0]},
         "components": [
             {"type": "SpriteRenderer", "sprite": "Sprites/Fights/Weapons/aura", "sortingLayerName": "Effects"},
             {"type": "CircleCollider2D", "radius": 1.6}]},
        {"name": "particleLighting", "layer": HERO_LAYER, "active": False, "transform": {"position": [0, 1.1, 0]},
         "components": [dict(particles([1, 0.95, 0.3, 1], "Effects/spark", size=0.35, rate=20), playOnAwake=True)]},
        {"name": "Weapon", "layer": HERO_LAYER, "transform": {"position": [0.5, 1.2, 0]}, "components": [
            {"type": "ParticleWeapon", "Particles": ref(name + "/Weapon", "ParticleSystem")},
            {"type": "LineRenderer", "enabled": False, "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.16,
             "endWidth": 0.06, "startColor": colour, "endColor": colour, "useWorldSpace": False,
             "sortingLayerName": "Effects"},
            particles(colour)]},
        weapon(tag, tag, sprite, colour),
    ]
    if name == "IronGorva":
        for side, x in (("Left", -0.3), ("Right", 0.3)):
            children.append({"name": "FootFire" + side, "layer": HERO_LAYER, "transform": {"position": [x, 0, 0]},
                             "components": [particles([1, 0.6, 0.2, 1], size=0.3, rate=40)]})
            children.append({"name": side + "Hand", "layer": HERO_LAYER,
                             "transform": {"position": [x + 0.3, 1.0, 0]}})
        component.update({"footFires": [ref(name + "/FootFireLeft"), ref(name + "/FootFireRight")],
                          "leftHandPos": ref(name + "/LeftHand", "Transform"),
                          "rightHandPos": ref(name + "/RightHand", "Transform")})
    if name == "SuperGorva":
        children.append({"name": "Eyes", "layer": HERO_LAYER, "active": False, "transform": {"position": [0.1, 1.95, 0]},
                         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Fights/Weapons/eyes",
                                         "sortingLayerName": "Figures", "sortingOrder": 30}]})
        component["eyes"] = ref(name + "/Eyes")
    return {"name": name, "tag": "Personage", "layer": HERO_LAYER, "active": False,
            "transform": {"position": POSITION}, "components": [
                component,
                {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": True},
                {"type": "BoxCollider2D", "size": [1.1, 3.0], "offset": [0, 1.5]}],
            "children": children}


def effect(name, sprite, colour, size, lifetime):
    return {"name": name, "layer": 1, "components": [
        {"type": "PoolObject"}, {"type": "EffectLifetime", "lifetime": lifetime},
        {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.3, "burstCount": 16,
         "emissionRate": 0, "startLifetime": 0.7, "startSpeed": 2.5, "startSize": size, "startColor": colour,
         "sprite": "Sprites/" + sprite, "sortingLayerName": "Effects"}]}


def main():
    for h in HEROES:
        write("Skeletons/Fight/" + h, skeleton(h), ".skeleton.json")
        write("Fights/Heroes/" + h, hero(h))
    write("Fights/FightHeroes", {"name": "Heroes", "children": [{"template": "Fights/Heroes/" + h} for h in HEROES]})
    for name, (sprite, colour, size, lifetime) in EFFECTS.items():
        write("Fights/Effects/" + name, effect(name, sprite, colour, size, lifetime))


if __name__ == "__main__":
    main()
