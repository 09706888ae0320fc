#!/usr/bin/env python3
"""Writes what dresses a level around its stages: the scene lights the level manager creates, the
crowd that fills the Field tribunes and the announcement the screen director plays before a
special (holiday) level.

- Lights/UsualLight.prefab, Lights/HalloweenLight.prefab: one directional light each; the usual
  one is a warm midday sun, the special one a low orange dusk.
- Humans/CrowdRow.prefab, Humans/CrowdRowBack.prefab: one row of crowd figures (Humans/Npc) along
  a tribune stand, facing the field along its local +z, each figure in one of the shirt colours
  below. A side row is as long as a stage (tools/stages.json "stageDepth"), the back row as wide
  as the stand behind the last stage; tools/make_stages.py nests them on the stands.
- UI/Hud/SpecialLevelAnnouncement.prefab: a banner that grows in and out; the game scene's
  screen director lists its two animations.

Run from the repository root:  python3 tools/make_level_dressing.py
The output is committed; run again after changing the tables below.
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")

# name: (colour, intensity, ambient share, the direction it shines along)
LIGHTS = {
    "UsualLight": ((1.00, 0.97, 0.90, 1.0), 1.0, 0.45, (0.35, -0.80, 0.45)),
    "HalloweenLight": ((1.00, 0.58, 0.30, 1.0), 0.85, 0.30, (-0.55, -0.45, 0.70)),
}

# The crowd's shirts and trousers, and the skin tones of their heads; figure i takes entry
# i modulo each list's length, so neighbours differ.
SHIRTS = [(0.90, 0.20, 0.20), (0.15, 0.40, 0.85), (0.95, 0.80, 0.15), (0.20, 0.65, 0.30),
          (0.95, 0.95, 0.95), (0.60, 0.25, 0.70), (1.00, 0.50, 0.10)]
TROUSERS = [(0.20, 0.20, 0.25), (0.30, 0.35, 0.55), (0.45, 0.35, 0.25)]
SKIN_TONES = [(0.96, 0.78, 0.62), (0.78, 0.57, 0.42), (0.55, 0.38, 0.26), (0.99, 0.85, 0.72)]

# Metres between two figures of a row; the row leaves this much free at each end of the stand.
CROWD_SPACING = 2.5
# The width of the stand behind the last stage (tools/make_stages.py, tribune()).
BACK_STAND_WIDTH = 40


def write_json(path, data):
    full = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def material(path, colour):
    write_json(path + ".asset", {"type": "Material", "fields": {"color": [round(c, 3) for c in colour] + [1.0]}})
    return path


def euler_towards(direction):
    """Euler degrees [pitch, yaw, 0] that turn the forward axis (+z) along `direction`."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    pitch = math.degrees(math.asin(-y / length))
    yaw = math.degrees(math.atan2(x, z))
    return [round(pitch, 2), round(yaw, 2), 0]


def light(name, colour, intensity, ambient, direction):
    return {"name": name, "rotation": euler_towards(direction), "components": [
        {"type": "Light", "fields": {"color": list(colour), "intensity": intensity, "ambient": ambient}}]}


def crowd_row(name, length):
    shirts = [material("Humans/Materials/Crowd/Shirt%d" % i, c) for i, c in enumerate(SHIRTS)]
    trousers = [material("Humans/Materials/Crowd/Trousers%d" % i, c) for i, c in enumerate(TROUSERS)]
    heads = [material("Humans/Materials/Crowd/Skin%d" % i, c) for i, c in enumerate(SKIN_TONES)]
    count = int((length - CROWD_SPACING) // CROWD_SPACING) + 1
    first = -(count - 1) * CROWD_SPACING / 2
    figures = []
    for i in range(count):
        shirt, legs, head = shirts[i % len(shirts)], trousers[i % len(trousers)], heads[i % len(heads)]
        figures.append({
            "name": "Fan%02d" % i,
            "template": "Humans/Npc",
            "position": [round(first + i * CROWD_SPACING, 3), 0, 0],
            "overrides": {
                "#Body:SkinnedMeshRenderer": {"materials": [shirt]},
                "#Hips/Spine:MeshRenderer": {"materials": [shirt]},
                "#Hips/Spine/LeftArm:MeshRenderer": {"materials": [shirt]},
                "#Hips/Spine/RightArm:MeshRenderer": {"materials": [shirt]},
                "#Hips/Spine/Head:MeshRenderer": {"materials": [head]},
                "#Hips:MeshRenderer": {"materials": [legs]},
                "#Hips/LeftLeg:MeshRenderer": {"materials": [legs]},
                "#Hips/RightLeg:MeshRenderer": {"materials": [legs]},
            },
        })
    return {"name": name, "children": figures}


def rect(size, anchor=(0.5, 0.5), position=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "anchoredPosition": list(position), "sizeDelta": list(size)}}


def text(term, size, colour):
    return [{"type": "Text", "fields": {"text": "", "fontSize": size, "alignment": "MiddleCenter",
                                        "color": list(colour), "raycastTarget": False}},
            {"type": "LocalizedText", "fields": {"term": term}}]


def announcement():
    grow = {"type": "ScaleAnimation", "fields": {
        "setInBegin": True, "beginScale": 0, "endScale": 1,
        "showUiAnimationInfo": {"delay": 0, "duration": 0.35,
                                "curve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 3.2},
                                          {"time": 0.7, "value": 1.12, "inTangent": 0, "outTangent": 0},
                                          {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]},
        "hideUiAnimationInfo": {"delay": 0, "duration": 0.25}}}
    dim = {"type": "FadeAnimation", "fields": {
        "setInBegin": True, "beginAlpha": 0, "endAlpha": 0.55,
        "showUiAnimationInfo": {"delay": 0, "duration": 0.3}, "hideUiAnimationInfo": {"delay": 0, "duration": 0.25}}}
    return {
        "name": "SpecialLevelAnnouncement",
        "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                            "sizeDelta": [0, 0]}}],
        "children": [
            {"name": "Dim", "active": False, "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "Image", "fields": {"sprite": "UI/Sprites/Dim", "color": [0.08, 0.02, 0.12, 0],
                                             "raycastTarget": False}},
                dim]},
            {"name": "Banner", "active": False, "components": [
                rect((960, 420), position=(0, 180)),
                {"type": "Image", "fields": {"sprite": "UI/Sprites/Plate", "color": [0.93, 0.45, 0.08, 1],
                                             "raycastTarget": False}},
                grow],
             "children": [
                 {"name": "Title", "components": [rect((900, 200), position=(0, 60))]
                  + text("Game/SpecialLevel", 110, (1, 1, 1, 1))},
                 {"name": "Hint", "components": [rect((900, 120), position=(0, -100))]
                  + text("Game/SpecialLevelHint", 52, (0.25, 0.05, 0.3, 1))},
             ]},
        ],
    }


def main():
    with open(os.path.join(ROOT, "tools", "stages.json"), encoding="utf-8") as f:
        depth = json.load(f)["stageDepth"]
    for name, (colour, intensity, ambient, direction) in LIGHTS.items():
        write_json("Lights/%s.prefab" % name, light(name, colour, intensity, ambient, direction))
    rows = [crowd_row("CrowdRow", depth), crowd_row("CrowdRowBack", BACK_STAND_WIDTH)]
    for row in rows:
        write_json("Humans/%s.prefab" % row["name"], row)
    write_json("UI/Hud/SpecialLevelAnnouncement.prefab", announcement())
    print("wrote %d lights, crowd rows of %s figures and the special-level announcement"
          % (len(LIGHTS), " and ".join(str(len(row["children"])) for row in rows)))


if __name__ == "__main__":
    main()
