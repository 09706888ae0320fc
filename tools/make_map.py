#!/usr/bin/env python3
"""Writes the level map's templates from tools/map.json: content/Resources/Map/Map.prefab, two
miniature stages per location, the connecting pieces between locations, the number template with
its seven-segment digits, and the map's materials.

Usage: tools/make_map.py [--check]   (--check: fail when a written file would change)
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_stages import to_json  # noqa: E402  (one JSON layout for every generated template)

written = {}

# Segments of a seven-segment digit: a, b, c, d, e, f, g (top, upper right, lower right, bottom,
# lower left, upper left, middle).
SEGMENTS = {
    "0": "abcdef", "1": "bcd", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}
EASE = [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]
LINEAR = [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]


def write(relative, document):
    written[os.path.join(RESOURCES, relative)] = to_json(document) + "\n"


def material(name, color):
    write("Materials/Map/%s.asset" % name, {"type": "Material", "fields": {"color": color}})
    return "Materials/Map/" + name


def digit(char, d):
    w, h, t, s = d["width"], d["height"], d["thickness"], d["stroke"]
    across = [w, s, t]
    down = [s, h / 2, t]
    place = {
        "a": ([0, h / 2 - s / 2, 0], across), "g": ([0, 0, 0], across), "d": ([0, -h / 2 + s / 2, 0], across),
        "b": ([w / 2 - s / 2, h / 4, 0], down), "c": ([w / 2 - s / 2, -h / 4, 0], down),
        "f": ([-w / 2 + s / 2, h / 4, 0], down), "e": ([-w / 2 + s / 2, -h / 4, 0], down),
    }
    if char == "1":
        # A typeset one: a stem in the middle on a full-width foot, so every digit is as wide as
        # the others and numbers space evenly.
        place["b"] = ([0, h / 4, 0], down)
        place["c"] = ([0, -h / 4, 0], down)
    subs = [{"kind": "Box", "size": place[seg][1], "position": place[seg][0]} for seg in SEGMENTS[char]]
    return {"name": "Digit" + char, "components": [
        {"type": "MeshFilter", "fields": {"mesh": {"subMeshes": subs}}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/Map/Number"]}}]}


def stage(location, variant, props, desc):
    width, depth = desc["stageSize"]
    floor = material("Floor" + location["name"], location["color"])
    children = [
        {"name": "Plane", "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Plane", "size": [width, 1, depth]}}},
            {"type": "MeshRenderer", "fields": {"materials": [floor]}}]},
        {"name": "BallSpot", "position": [0, 0.22, desc["ballSpotZ"]]},
        {"name": "Goal", "position": [0, 0, desc["goalZ"]], "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"subMeshes": [
                {"kind": "Box", "size": [0.15, 1.2, 0.15], "position": [-1.8, 0.6, 0]},
                {"kind": "Box", "size": [0.15, 1.2, 0.15], "position": [1.8, 0.6, 0]},
                {"kind": "Box", "size": [3.75, 0.15, 0.15], "position": [0, 1.2, 0]}]}}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/GoalFrame"]}}]},
    ]
    for i, (x, z, kind, size) in enumerate(props, 1):
        children.append({"name": "Prop%d" % i, "position": [x, size[1] / 2, z], "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"kind": kind, "size": size}}},
            {"type": "MeshRenderer", "fields": {"materials": [material("Prop" + location["name"],
                                                                       [c * 0.6 for c in location["color"][:3]] + [1])]}}]})
    return {"name": "%s_%02d" % (location["name"], variant), "components": [{"type": "MapStage", "fields": {
        "ballFlyEffectPrefab": "Effects/HitEffect", "planeRenderer": "#Plane:MeshRenderer",
        "stageType": location["type"], "ballTransformPosition": "#BallSpot", "footballGoalsTransform": "#Goal"}}],
        "children": children}


def main():
    check = "--check" in sys.argv[1:]
    with open(os.path.join(ROOT, "tools", "map.json")) as f:
        desc = json.load(f)
    by_name = {loc["name"]: loc for loc in desc["locations"]}
    width = desc["stageSize"][0]

    stage_paths = []
    for location in desc["locations"]:
        for variant, props in enumerate(location["props"], 1):
            path = "Map/Stages/%s_%02d" % (location["name"], variant)
            write(path + ".prefab", stage(location, variant, props, desc))
            stage_paths.append(path)

    inter = desc["intermediate"]
    infos = []
    for a, b in inter["pairs"]:
        colour = [(x + y) / 2 for x, y in zip(by_name[a]["color"][:3], by_name[b]["color"][:3])] + [1]
        path = "Map/Intermediate/%sTo%s" % (a, b)
        write(path + ".prefab", {"name": "%sTo%s" % (a, b), "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Box", "size": [width, inter["height"], inter["length"]]}}},
            {"type": "MeshRenderer", "fields": {"materials": [material("Join%sTo%s" % (a, b), colour)]}}]})
        infos.append({"meshFilterPrefab": path, "from": by_name[a]["type"], "to": by_name[b]["type"]})

    digits = desc["digits"]
    for char in SEGMENTS:
        write("Map/Digits/Digit%s.prefab" % char, digit(char, digits))
    material("Number", [1, 1, 1, 1])
    material("NextNumber", [1, 0.8, 0.1, 1])
    material("Cloud", [1, 1, 1, 0.8])
    write("Map/Number.prefab", {"name": "Number", "components": [{"type": "MapNumber", "fields": {
        "allNumbers": [{"number": c, "meshFilterPrefab": "Map/Digits/Digit" + c} for c in SEGMENTS],
        "meshParentTransform": "#Digits", "numberScale": digits["scale"], "distanceBetweenNumbers": digits["spacing"]}}],
        "children": [{"name": "Digits"}]})

    cam, m, hint = desc["camera"], desc["map"], desc["hint"]
    clouds = []
    layers = []
    for i, cloud in enumerate(desc["clouds"], 1):
        clouds.append({"name": "CloudLayer%d" % i, "position": [3000 + cloud["x"], cloud["y"], 0], "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"subMeshes": [
                {"kind": "Sphere", "size": [4, 2, 3], "position": [0, 0, z]} for z in (0, 25, 50, 75)]}}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Map/Cloud"]}}]})
        layers.append({"cloudLayer": "#Clouds/CloudLayer%d" % i, "distanceCoefficient": cloud["coefficient"]})
    rect_full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    write("Map/Map.prefab", {
        "name": "Map",
        "components": [{"type": "Map", "fields": {
            "generator": "#Generator:MapGenerator", "ball": "#Ball:MapBall", "nextLevelMapBall": "#NextLevelBall:MapBall",
            "mapCameraController": "#MapCamera:MapCameraController", "playerAnimationPrefab": "Humans/Player",
            "distanceToFirstLevel": m["distanceToFirstLevel"], "maxOffset": m["maxOffset"],
            "delayForStart": m["delayForStart"],
            "ballMoveAnimationInfo": {"duration": m["flightDuration"], "curve": EASE}}}],
        "children": [
            {"name": "Generator", "components": [{"type": "MapGenerator", "fields": {
                "mapCamera": "#MapCamera:Camera", "numberDefaultMaterial": "Materials/Map/Number",
                "nextLevelNumberMaterial": "Materials/Map/NextNumber", "groundMeshFilter": "#Generator/Ground:MeshFilter",
                "numberPrefab": "Map/Number", "numberEffectPrefab": "Effects/KeyIdle",
                "intermediateYPosition": -inter["height"] / 2, "intermediateStageInfos": infos, "stages": stage_paths,
                "numberOffset": desc["numberOffset"], "leftXOffset": desc["goalOffsets"]["left"],
                "rightXOffset": desc["goalOffsets"]["right"], "seenDepth": desc["seenDepth"]}}],
             "children": [{"name": "Ground", "position": [-3000, 0, 0], "components": [
                 {"type": "MeshFilter", "fields": {}}, {"type": "MeshRenderer", "fields": {}}]}]},
            {"name": "Ball", "components": [{"type": "MapBall", "fields": {
                "zestoShopGoods": "Shop/ZestoShopGoods", "yRotationCoefficient": 20, "minXRotationCoefficient": 30,
                "maxXRotationCoefficient": 45, "mapEffect": "Effects/BallTrail"}}]},
            {"name": "NextLevelBall", "components": [{"type": "MapBall", "fields": {
                "zestoShopGoods": "Shop/ZestoShopGoods", "mapEffect": "Effects/KeyIdle"}}]},
            {"name": "MapCamera", "rotation": cam["rotation"], "components": [
                {"type": "Camera", "fields": {}},
                {"type": "MapCameraController", "fields": {
                    "moveAnimationInfo": {"duration": cam["moveDuration"], "curve": EASE},
                    "moveToFinalGoalsAnimationInfo": {"duration": 1, "curve": LINEAR},
                    "cameraEndDragAnimationInfo": {"duration": cam["endDragDuration"], "curve": EASE},
                    "cameraContinueMoveAnimationInfo": {"duration": cam["continueMoveDuration"], "curve": LINEAR},
                    "moveToGoalsSpeed": cam["moveToGoalsSpeed"], "ballOffset": cam["ballOffset"],
                    "zPositionBy1Drag": cam["zPositionBy1Drag"], "maxZDistanceByTime": cam["maxZDistanceByTime"],
                    "minZOffset": cam["minZOffset"], "maxZOffset": cam["maxZOffset"],
                    "minZAnimationOffset": cam["minZAnimationOffset"], "maxZAnimationOffset": cam["maxZAnimationOffset"]}},
                {"type": "CloudParallax", "fields": {"layers": layers, "cameraTransform": "#MapCamera"}}]},
            {"name": "Clouds", "children": clouds},
            {"name": "Canvas", "components": [{"type": "RectTransform", "fields": rect_full}, {"type": "Canvas"},
                                              {"type": "MapUI", "fields": {
                "playButton": "#Canvas/PlayButton:Button", "cameraTutorialAnimation": "#Canvas/DragHint:Image",
                "yOffset": hint["yOffset"], "yOffsetAnimationInfo": {"duration": hint["yDuration"], "curve": EASE},
                "tapAnimationInfo": {"duration": hint["tapDuration"], "curve": EASE}, "tappedScale": hint["tappedScale"]}}],
             "children": [
                 {"name": "SwipeArea", "components": [{"type": "RectTransform", "fields": rect_full},
                                                     {"type": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}},
                                                     {"type": "MapSwipeController"}]},
                 {"name": "PlayButton", "components": [
                     {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                          "anchoredPosition": [0, 120], "sizeDelta": [420, 160]}},
                     {"type": "Image", "fields": {"color": [0.2, 0.75, 0.3, 1], "raycastTarget": True}},
                     {"type": "Button"}]},
                 {"name": "DragHint", "components": [
                     {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                          "anchoredPosition": [0, -200], "sizeDelta": [160, 160]}},
                     {"type": "Image", "fields": {"color": [1, 1, 1, 0.9], "raycastTarget": False}}]}]},
        ],
    })

    stale = []
    for path, text in sorted(written.items()):
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if check and stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    print("%d files, %d %s" % (len(written), len(stale), "out of date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
