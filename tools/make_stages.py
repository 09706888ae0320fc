#!/usr/bin/env python3
"""Writes the shipped stage templates and the level generator's tables from tools/stages.json.

For each location: four Easy, Medium and Hard stages, a bonus stage and an end piece; the Field
also gets its tribunes. Then the special-event stages, the challenge stages and
content/Resources/Gameplay/Generator.prefab with every path, pool, rule and list.

Parts made by other templates (goals, humans, obstacles, coins, targets) are nested by their
resource path; a part whose template is not in content/ yet is left out, with a note, so the
written stages always load. Run it again once those templates exist.

Usage: tools/make_stages.py [--check]   (--check: fail when a written file would change)
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
GAMEPLAY = os.path.join(ROOT, "gameplay")

GOAL = "Goals/Goal"
ENEMY = "Humans/Enemy"
KEEPER = "Humans/GoalKeeper"
TARGET = "Targets/TargetCircle"
CROWD_ROW = "Humans/CrowdRow"
OBSTACLES = {
    "Moving": "Obstacles/MovingObstacle",
    "Wall": "Obstacles/MovingWall",
    "Rotating": "Obstacles/RotatingObstacle",
    "Circular": "Obstacles/CircularObstacle",
    "Breaking": "Obstacles/BreakingObstacle",
}
COIN_CANDIDATES = ["Collectibles/Coin", "Coins/Coin", "Gameplay/Coin", "Stages/Coin"]
FLOOR_LAYER = 8
DIFFICULTY = {"Easy": 1, "Medium": 2, "Hard": 3}

notes = set()
written = {}


def has_template(path):
    return os.path.exists(os.path.join(RESOURCES, path + ".prefab"))


def has_class(name):
    return os.path.exists(os.path.join(GAMEPLAY, name + ".h"))


def coin_template():
    for path in COIN_CANDIDATES:
        if has_template(path):
            return path
    return None


def nested(name, template, position, rotation=None, overrides=None):
    if not has_template(template):
        notes.add("template %s is not in content yet: left out" % template)
        return None
    node = {"name": name, "template": template, "position": position}
    if rotation:
        node["rotation"] = rotation
    if overrides:
        node["overrides"] = overrides
    return node


def stored(resource):
    return "Assets/Resources/" + resource + ".prefab"


def to_json(value, indent=0):
    """Indented JSON with lists of plain values kept on one line."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ["%s%s: %s" % (inner, json.dumps(k), to_json(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [inner + to_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, float):
        return json.dumps(round(value, 4))
    return json.dumps(value)


def write(relative, document):
    path = os.path.join(RESOURCES, relative)
    written[path] = to_json(document) + "\n"


def material(name, color):
    write("Materials/Stages/%s.asset" % name, {"type": "Material", "fields": {"color": color}})
    return "Materials/Stages/" + name


def mirror_x(x, location):
    return -x if location["mirror"] else x


def build_stage(name, location, layout, desc, component="Stage", complexity=0, extra_fields=None, special=False):
    depth = desc["stageDepth"]
    width = desc["floorWidth"]
    floor_mat = "Materials/Stages/" + location["name"]
    children = [
        {
            "name": "Floor", "layer": FLOOR_LAYER, "position": [0, 0, desc["floorCenterZ"]],
            "components": [
                {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [width, 1, depth],
                                                   "material": "PhysicsMaterials/Floor"}},
                {"type": "MeshFilter", "fields": {"mesh": {"kind": "Plane", "size": [width, 1, depth]}}},
                {"type": "MeshRenderer", "fields": {"materials": [floor_mat]}},
            ],
        },
        {"name": "BallPosition", "position": [0, 0, 0]},
    ]
    goals = []
    fields = {
        "planeRenderer": "#Floor", "planeMesh": "#Floor", "planeMat": floor_mat,
        "ballPositionTransform": "#BallPosition",
        "stageType": location["type"], "stageComplexityType": complexity,
        "isForSpecialEventStage": special,
    }

    def add(node):
        if node:
            children.append(node)
        return node is not None

    gx, gz = layout["goal"]
    gx = mirror_x(gx, location)
    if add(nested("Goal", GOAL, [gx, 0, gz])):
        goals.append("#Goal")
    if "goal2" in layout:
        x2, z2 = layout["goal2"]
        if add(nested("Goal2", GOAL, [mirror_x(x2, location), 0, z2])):
            goals.append("#Goal2")
    if layout.get("keeper"):
        kx, kz = layout.get("keeperOffset", desc.get("keeperOffset", [0, -0.8]))
        add(nested("GoalKeeper", KEEPER, [gx + mirror_x(kx, location), 0, gz + kz], [0, 180, 0]))
    for i, (x, z) in enumerate(layout.get("enemies", []), 1):
        add(nested("Enemy%d" % i, ENEMY, [mirror_x(x, location), 0, z], [0, 180, 0]))
    for i, (kind, x, z) in enumerate(layout.get("obstacles", []), 1):
        add(nested("Obstacle%d" % i, OBSTACLES[kind], [mirror_x(x, location), 0, z]))

    coins = []
    coin = coin_template()
    if layout.get("coins") and not coin:
        notes.add("no coin template in content yet (looked for %s): coins left out" % ", ".join(COIN_CANDIDATES))
    if coin:
        for i, (x, z, value) in enumerate(layout.get("coins", []), 1):
            node = nested("Coin%d" % i, coin, [mirror_x(x, location), 0.6, z], None,
                          {"#:Coin": {"addedCoinsCount": value}})
            if add(node):
                coins.append("#Coin%d" % i)
    fields["footballGoals"] = goals
    if coins:
        fields["coins"] = coins

    settings = layout.get("settings")
    fields["isOverrideStageSettings"] = settings is not None
    if settings:
        fields["stageSettings"] = settings
    if extra_fields:
        fields.update(extra_fields(add, location))
    return {"name": name, "components": [{"type": component, "fields": fields}], "children": children}


def end_piece(name, color):
    return {
        "name": name,
        "children": [
            {"name": "Wall", "position": [0, 1.5, 3], "components": [
                {"type": "BoxCollider", "fields": {"size": [30, 3, 1]}},
                {"type": "MeshFilter", "fields": {"mesh": {"kind": "Box", "size": [30, 3, 1]}}},
                {"type": "MeshRenderer", "fields": {"materials": [color]}}]},
        ],
    }


def tribune(name, depth, with_back):
    stand = lambda side: {"name": "Stand" + side, "position": [18 if side == "Right" else -18, 1.5, 15],
                          "components": [
                              {"type": "MeshFilter", "fields": {"mesh": {"kind": "Box", "size": [4, 3, depth]}}},
                              {"type": "MeshRenderer", "fields": {"materials": ["Materials/Stages/Tribune"]}}]}
    children = [stand("Left"), stand("Right")]
    # The crowd stands on the stands' tops, facing the field (tools/make_level_dressing.py).
    if os.path.exists(os.path.join(RESOURCES, CROWD_ROW + ".prefab")):
        children += [{"name": "Crowd" + side, "template": CROWD_ROW, "position": [x, 3, 15], "rotation": [0, yaw, 0]}
                     for side, x, yaw in (("Left", -17.5, 90), ("Right", 17.5, -90))]
    if with_back:
        children.append({"name": "StandBack", "position": [0, 2, depth - 5], "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Box", "size": [40, 4, 3]}}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Stages/Tribune"]}}]})
        if os.path.exists(os.path.join(RESOURCES, CROWD_ROW + "Back.prefab")):
            children.append({"name": "CrowdBack", "template": CROWD_ROW + "Back", "position": [0, 4, depth - 5],
                             "rotation": [0, 180, 0]})
    return {"name": name, "children": children}


def main():
    check = "--check" in sys.argv[1:]
    with open(os.path.join(ROOT, "tools", "stages.json")) as f:
        desc = json.load(f)
    by_name = {loc["name"]: loc for loc in desc["locations"]}

    tables = {"prefabPaths": [], "easyLevelsPaths": [], "mediumLevelsPaths": [], "hardLevelsPaths": [],
              "bonusStagesPaths": [], "lastStagesBytType": []}
    material("Tribune", [0.45, 0.30, 0.20, 1])
    for location in desc["locations"]:
        name = location["name"]
        material(name, location["floorColor"])
        accent = material(name + "End", [c * 0.7 for c in location["floorColor"][:3]] + [1])
        all_paths = []
        for difficulty, pool_key in (("Easy", "easyLevelsPaths"), ("Medium", "mediumLevelsPaths"),
                                     ("Hard", "hardLevelsPaths")):
            pool = []
            for i, layout in enumerate(desc["layouts"][difficulty], 1):
                stage_name = "%s_%02d" % (difficulty, i)
                resource = "Stages/%s/%s" % (name, stage_name)
                write(resource + ".prefab", build_stage(stage_name, location, layout, desc,
                                                        complexity=DIFFICULTY[difficulty]))
                pool.append(stored(resource))
            tables[pool_key].append({"type": location["type"], "paths": pool})
            all_paths += pool
        tables["prefabPaths"].append({"type": location["type"], "paths": all_paths})

        bonus = desc["layouts"]["Bonus"]
        bonus_component = "BonusStage" if has_class("BonusStage") else "Stage"
        if bonus_component == "Stage":
            notes.add("no BonusStage class yet: bonus stages carry a plain Stage")

        def bonus_fields(add, loc, bonus=bonus, kind=bonus_component):
            if kind != "BonusStage":
                return {}
            return {"shotsCount": bonus["shotsCount"], "coinsCountForGoal": bonus["coinsCountForGoal"]}

        resource = "Stages/%s/Bonus_01" % name
        write(resource + ".prefab", build_stage("Bonus_01", location, bonus, desc, bonus_component, 1, bonus_fields))
        tables["bonusStagesPaths"].append({"type": location["type"], "paths": [stored(resource)]})

        write("Stages/%s/End.prefab" % name, end_piece("End", accent))
        tables["lastStagesBytType"].append({"type": location["type"], "isForSpecialEventStage": False,
                                            "lastGameObject": "Stages/%s/End" % name})

    depth = desc["stageDepth"]
    write("Stages/Field/Tribune.prefab", tribune("Tribune", depth, False))
    write("Stages/Field/LastTribune.prefab", tribune("LastTribune", depth, True))

    field = by_name["Field"]
    special_paths = []
    for i, layout in enumerate(desc["special"], 1):
        resource = "Stages/Special/Special_%02d" % i
        write(resource + ".prefab", build_stage("Special_%02d" % i, field, layout, desc, complexity=1, special=True))
        special_paths.append(stored(resource))
    write("Stages/Special/End.prefab", end_piece("End", material("SpecialEnd", [0.85, 0.35, 0.30, 1])))
    tables["lastStagesBytType"].append({"type": field["type"], "isForSpecialEventStage": True,
                                        "lastGameObject": "Stages/Special/End"})

    challenge_lists = []
    for index, challenge in enumerate(desc["challenges"], 1):
        kind = challenge["kind"] + "Challenge"
        if not has_class(kind):
            notes.add("no %s class yet: challenge %d left out of the lists" % (kind, index))
            continue
        paths = []
        for i, layout in enumerate(challenge["stages"], 1):
            def challenge_fields(add, loc, layout=layout, kind=kind):
                out = {"shotCount": layout.get("shotCount", 1)}
                if kind == "HumanShootChallenge":
                    marked = []
                    for j, (x, z) in enumerate(layout.get("marked", []), 1):
                        if add(nested("Marked%d" % j, ENEMY, [x, 0, z], [0, 180, 0])):
                            marked.append("#Marked%d" % j)
                    out["humanList"] = marked
                if kind == "AimShootChallenge":
                    targets = []
                    for j, (x, z, y) in enumerate(layout.get("targets", []), 1):
                        if add(nested("Target%d" % j, TARGET, [x, y, z])):
                            targets.append("#Target%d" % j)
                    out["targetList"] = targets
                return out
            stage_name = "%s_%02d" % (challenge["kind"], i)
            resource = "Stages/Challenges/%s" % stage_name
            write(resource + ".prefab", build_stage(stage_name, field, layout, desc, kind, 2, challenge_fields))
            paths.append(stored(resource))
        challenge_lists.append({"paths": paths})

    gen = desc["generator"]
    rules = []
    for rule in gen["rules"]:
        rules.append({
            "fromNumber": rule["fromNumber"], "toNumber": rule["toNumber"],
            "changeTypeLevelsCount": rule["changeTypeLevelsCount"],
            "stagesTypes": [by_name[t]["type"] for t in rule["stagesTypes"]],
            "generationLevelInfos": [{"easyStageWeight": e, "mediumStageWeight": m, "hardStageWeight": h}
                                     for e, m, h in rule["stages"]],
        })
    generator_fields = {
        "levelsCountInSpecialEvent": gen["levelsCountInSpecialEvent"],
        "specialEventPregeneratedStages": [{"stageNumber": i, "levelPaths": [p]} for i, p in enumerate(special_paths)],
        "mapPreviousLevelsCount": gen["mapPreviousLevelsCount"],
        "mapNextLevelsCount": gen["mapNextLevelsCount"],
        **tables,
        "challengeStages": challenge_lists,
        "lastFieldTribunePrefab": "Stages/Field/LastTribune",
        "fieldTribunePrefab": "Stages/Field/Tribune",
        "testLevelType": 0,
        "TESTPATHS": [],
        "pregeneratedStages": [{"stageNumber": i, "levelPaths": [stored("Stages/" + p) for p in level]}
                               for i, level in enumerate(gen["pregenerated"])],
        "generationLevelInfos": rules,
        "minLevelNumberForKeys": gen["minLevelNumberForKeys"],
        "minGamesCountForKey": gen["minGamesCountForKey"],
    }
    write("Gameplay/Generator.prefab", {
        "name": "Generator", "layer": FLOOR_LAYER,
        "components": [
            {"type": "Generator", "fields": generator_fields},
            {"type": "MeshFilter", "fields": {}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Stages/Field"]}},
            {"type": "BoxCollider", "fields": {"size": [30, 1, 50], "material": "PhysicsMaterials/Floor"}},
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
    for note in sorted(notes):
        print("note:", note)
    if check and stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    print("%d files, %d %s" % (len(written), len(stale), "out of date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
