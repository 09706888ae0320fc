#!/usr/bin/env python3
"""Writes the shipped stage templates and the level generator's tables from tools/stages.json.

First the goal (frame, net, key anchor) and one template per obstacle kind that a location names.
Then for each location: the Easy, Medium and Hard stages its recipes ask for, each laid out with
a seed of its own from the location's obstacle kinds and movers, a bonus stage and an end piece;
the Field also gets its tribunes. Then the special-event stages, one challenge level per entry of
the challenge order, and content/Resources/Gameplay/Generator.prefab with every path, pool, rule
and list.

Parts made by other templates (humans, coins, targets, effects) are nested by their resource
path; a part whose template is not in content/ yet is left out, with a note, so the written
stages always load. Run it again once those templates exist.

Usage: tools/make_stages.py [--check]   (--check: fail when a written file would change)
"""

import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
GAMEPLAY = os.path.join(ROOT, "gameplay")

GOAL = "Goals/Goal"
ENEMY = "Humans/Enemy"
KEEPER = "Humans/GoalKeeper"
TARGET = "Targets/TargetCircle"
CROWD_ROW = "Humans/CrowdRow"
COIN_CANDIDATES = ["Collectibles/Coin", "Coins/Coin", "Gameplay/Coin", "Stages/Coin"]
FLOOR_LAYER = 8
DIFFICULTY = {"Easy": 1, "Medium": 2, "Hard": 3}
# Half the floor's width less a margin: nothing is placed further out.
SIDE_LIMIT = 12.5
LINEAR = [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]
SMOOTH = [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]

notes = set()
written = {}


def has_template(path):
    return (os.path.join(RESOURCES, path + ".prefab") in written
            or os.path.exists(os.path.join(RESOURCES, path + ".prefab")))


def has_class(name):
    return os.path.exists(os.path.join(GAMEPLAY, name + ".h"))


def coin_template():
    for path in COIN_CANDIDATES:
        if has_template(path):
            return path
    return None


def nested(name, template, position, rotation=None, overrides=None, scale=None):
    if not has_template(template):
        notes.add("template %s is not in content yet: left out" % template)
        return None
    node = {"name": name, "template": template, "position": position}
    if rotation:
        node["rotation"] = rotation
    if scale:
        node["scale"] = scale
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
    write("Materials/%s.asset" % name, {"type": "Material", "fields": {"color": color}})
    return "Materials/" + name


def mesh_child(name, kind, size, position, mat, rotation=None):
    node = {"name": name, "position": position, "components": [
        {"type": "MeshFilter", "fields": {"mesh": {"kind": kind, "size": size}}},
        {"type": "MeshRenderer", "fields": {"materials": [mat]}}]}
    if rotation:
        node["rotation"] = rotation
    return node


def kinematic():
    return {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}


# ---- the goal ----

def write_goal(desc):
    g = desc["goal"]
    w, h, d = g["width"], g["height"], g["depth"]
    half = w / 2
    net = material("GoalNet", g["netColor"])
    mesh = g["netMesh"]
    lines = []

    def line(size, position):
        lines.append({"kind": "Box", "size": size, "position": position})

    thin = 0.025
    columns = max(2, int(round(w / mesh)))
    rows = max(2, int(round(h / mesh)))
    deep = max(1, int(round(d / mesh)))
    for i in range(columns + 1):  # back and roof, across
        x = -half + w * i / columns
        line([thin, h, thin], [x, h / 2, d])
        line([thin, thin, d], [x, h, d / 2])
    for j in range(rows + 1):  # back, along; sides, along
        y = h * j / rows
        line([w, thin, thin], [0, y, d])
        for side in (-half, half):
            line([thin, thin, d], [side, y, d / 2])
    for k in range(1, deep + 1):  # roof and sides, upright
        z = d * k / deep
        line([w, thin, thin], [0, h, z])
        for side in (-half, half):
            line([thin, h, thin], [side, h / 2, z])

    def bar(name, size, position):
        return {"name": name, "tag": "Barbells", "position": position, "components": [
            {"type": "BoxCollider", "fields": {"size": size, "material": "PhysicsMaterials/GoalFrame"}},
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Box", "size": size}}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/GoalFrame"]}}]}

    post = 0.2
    write(GOAL + ".prefab", {
        "name": "Goal",
        "components": [
            kinematic(),
            {"type": "FootballGoal", "fields": {
                "keyTransform": "#KeyAnchor",
                "hitEffect": "Effects/GoalFrameHit", "goalEffect": "Effects/GoalEffect", "goalBigEffect": "Effects/GoalBigEffect",
                "goalBigTransforms": ["#BigEffectLeft", "#BigEffectRight"], "goalBigEffectDelay": 0.4}},
        ],
        "children": [
            bar("LeftPost", [post, h, post], [-half, h / 2, 0]),
            bar("RightPost", [post, h, post], [half, h / 2, 0]),
            bar("Crossbar", [w + post, post, post], [0, h + post / 2, 0]),
            {"name": "NetBack", "position": [0, (h + 0.16) / 2, d], "components": [
                {"type": "BoxCollider", "fields": {"size": [w + 0.08, h + 0.16, 0.1], "material": "PhysicsMaterials/GoalNet"}}]},
            {"name": "NetSideLeft", "position": [-half - 0.05, h / 2, d / 2], "components": [
                {"type": "BoxCollider", "fields": {"size": [0.1, h, d], "material": "PhysicsMaterials/GoalNet"}}]},
            {"name": "NetSideRight", "position": [half + 0.05, h / 2, d / 2], "components": [
                {"type": "BoxCollider", "fields": {"size": [0.1, h, d], "material": "PhysicsMaterials/GoalNet"}}]},
            {"name": "Net", "position": [0, h / 2, d / 2], "components": [
                {"type": "BoxCollider", "fields": {"size": [w - 0.22, h - 0.04, d - 0.2], "isTrigger": True}}]},
            {"name": "NetMesh", "components": [
                {"type": "MeshFilter", "fields": {"mesh": {"subMeshes": lines}}},
                {"type": "MeshRenderer", "fields": {"materials": [net]}}]},
            {"name": "KeyAnchor", "position": g["keyAnchor"]},
            {"name": "BigEffectLeft", "position": [-half, h + 0.16, 0]},
            {"name": "BigEffectRight", "position": [half, h + 0.16, 0]},
        ],
    })


# ---- obstacle kinds ----

def kind_template(kind):
    return "Obstacles/" + kind


def shape_children(kind, parts):
    children = []
    for i, (mesh, size, position, color) in enumerate(parts, 1):
        children.append(mesh_child("Part%d" % i, mesh, size, position, material("Obstacles/%s_%d" % (kind, i), color)))
    return children


def box_collider(size, trigger=False, grow=0.0):
    fields = {"center": [0, size[1] / 2, 0], "size": [size[0] + grow, size[1] + grow, size[2] + grow]}
    if trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider", "fields": fields}


def write_kind(kind, spec):
    behaviour = spec["behaviour"]
    if behaviour in ("mover", "breaking"):
        return  # an existing template carries the kind
    tag = {"type": "CollisionObstracle", "fields": {"obstracleType": kind}}
    if behaviour in ("static", "collisionEffect", "hydrant"):
        components = [kinematic(), box_collider(spec["collider"]), tag]
        if behaviour == "collisionEffect":
            components.append({"type": "CollisionEffect", "fields": {"effect": "Effects/HitEffect", "effectTransform": "#"}})
        if behaviour == "hydrant":
            components.append({"type": "Hydrant", "fields": {"waterEffect": "Effects/Water"}})
        write(kind_template(kind) + ".prefab", {"name": kind, "components": components,
                                                "children": shape_children(kind, spec["parts"])})
    elif behaviour == "ragdoll":
        size = spec["collider"]
        children = [{"name": "Body", "components": [box_collider(size)]},
                    {"name": "Reach", "components": [box_collider(size, trigger=True, grow=0.3)]}]
        write(kind_template(kind) + ".prefab", {"name": kind, "components": [
            {"type": "Rigidbody", "fields": {"mass": 3, "isKinematic": False, "useGravity": True}},
            {"type": "RagdollObstacle", "fields": {"forceCoefficient": 40}}, tag],
            "children": children + shape_children(kind, spec["parts"])})
    elif behaviour == "snowman":
        snow = material("Obstacles/Snowman_1", [0.96, 0.97, 1.0, 1])
        nose = material("Obstacles/Snowman_2", [0.95, 0.45, 0.10, 1])
        parts = []
        for i, (radius, y) in enumerate([(0.45, 0.45), (0.33, 1.18), (0.23, 1.7)], 1):
            part = {"name": "Ball%d" % i, "position": [0, y, 0], "components": [
                {"type": "Rigidbody", "fields": {"mass": 0.4, "isKinematic": True}},
                {"type": "SphereCollider", "fields": {"radius": radius}},
                {"type": "BreakingObstaclePart", "fields": {"minOffset": [-0.3, 0.2, -0.3], "maxOffset": [0.3, 0.6, 0.3],
                                                            "forceCoefficient": 0.4}},
                {"type": "MeshFilter", "fields": {"mesh": {"kind": "Sphere", "size": [radius * 2] * 3}}},
                {"type": "MeshRenderer", "fields": {"materials": [snow]}}]}
            if i < 3:
                part["components"].insert(3, dict(tag))
            parts.append(part)
        parts[2]["children"] = [mesh_child("Nose", "Cylinder", [0.06, 0.25, 0.06], [0, 0, -0.25], nose, [90, 0, 0])]
        write(kind_template(kind) + ".prefab", {"name": kind, "components": [
            {"type": "BreakingObstacle", "fields": {"breakingParts": ["#Ball1", "#Ball2", "#Ball3"], "minVelocityForBreak": 5}},
            {"type": "SnowMan", "fields": {"breakingObstacle": "#", "snowEffect": "Effects/Snow"}}],
            "children": parts})
    elif behaviour == "christmasTree":
        green = material("Obstacles/ChristmasTree_1", [0.10, 0.40, 0.18, 1])
        trunk = material("Obstacles/ChristmasTree_2", [0.40, 0.26, 0.13, 1])
        shiny = material("Obstacles/ChristmasTree_3", [0.95, 0.20, 0.20, 1])
        gold = material("Obstacles/ChristmasTree_4", [0.98, 0.80, 0.20, 1])
        children = [
            {"name": "Trunk", "components": [box_collider([0.5, 3.0, 0.5]), {"type": "PhysicsPart"}, dict(tag)],
             "children": [mesh_child("Stem", "Cylinder", [0.3, 0.7, 0.3], [0, 0.35, 0], trunk),
                          mesh_child("Low", "Cylinder", [1.7, 0.9, 1.7], [0, 1.1, 0], green),
                          mesh_child("Middle", "Cylinder", [1.2, 0.8, 1.2], [0, 1.85, 0], green),
                          mesh_child("Top", "Cylinder", [0.6, 0.7, 0.6], [0, 2.55, 0], green)]},
            {"name": "Reach", "components": [box_collider([1.8, 3.0, 1.8], trigger=True), {"type": "PhysicsPart"}]},
        ]
        ornaments = []
        for i, (x, y, z) in enumerate([(-0.8, 1.1, -0.3), (0.75, 1.25, -0.35), (-0.5, 1.9, -0.45), (0.45, 2.1, -0.4),
                                       (0, 2.95, 0)], 1):
            name = "Ornament%d" % i
            ornaments.append("#" + name)
            children.append({"name": name, "position": [x, y, z], "components": [
                {"type": "Rigidbody", "fields": {"mass": 0.1, "isKinematic": True, "useGravity": False}},
                {"type": "SphereCollider", "fields": {"radius": 0.13}},
                {"type": "Equipment", "fields": {"forceCoefficient": 0.04}},
                {"type": "MeshFilter", "fields": {"mesh": {"kind": "Sphere", "size": [0.26, 0.26, 0.26]}}},
                {"type": "MeshRenderer", "fields": {"materials": [gold if i % 2 else shiny]}}]})
        write(kind_template(kind) + ".prefab", {"name": kind, "components": [
            kinematic(),
            {"type": "ChristmasTree", "fields": {"equipments": ornaments, "collisionParts": ["#Trunk"],
                                                 "triggerParts": ["#Reach"], "minVelocityForBreak": 4}}],
            "children": children})
    elif behaviour == "car":
        paint = material("Obstacles/Car_1", [0.15, 0.35, 0.80, 1])
        glass = material("Obstacles/Car_2", [0.70, 0.85, 0.95, 1])
        tyre = material("Obstacles/Car_3", [0.08, 0.08, 0.08, 1])
        wheels = []
        body_children = [mesh_child("Shell", "Box", [1.1, 0.6, 2.3], [0, 0.55, 0], paint),
                         mesh_child("Cabin", "Box", [1.0, 0.45, 1.2], [0, 1.07, -0.1], glass)]
        for i, (x, z) in enumerate([(-0.55, 0.75), (0.55, 0.75), (-0.55, -0.75), (0.55, -0.75)], 1):
            wheels.append("#Body/Wheel%d" % i)
            body_children.append(mesh_child("Wheel%d" % i, "Cylinder", [0.45, 0.2, 0.45], [x, 0.25, z], tyre, [0, 0, 90]))
        write(kind_template(kind) + ".prefab", {"name": kind, "components": [
            {"type": "MovingObstacle", "fields": {
                "movingTransform": "#Body", "isTo": True, "toTransform": "#To", "fromTransfrom": "#From",
                "startDelay": 0.2, "toDuration": 2.4, "toAnimationCurve": SMOOTH, "toDelay": 0.5,
                "toRotateAnimationCurve": LINEAR, "isUseFromAsTo": True}}],
            "children": [
                {"name": "From", "position": [-4.5, 0, 0], "rotation": [0, 90, 0]},
                {"name": "To", "position": [4.5, 0, 0], "rotation": [0, 90, 0]},
                {"name": "Body", "position": [-4.5, 0, 0], "rotation": [0, 90, 0], "components": [
                    kinematic(),
                    {"type": "BoxCollider", "fields": {"center": [0, 0.7, 0], "size": [1.1, 1.4, 2.3]}},
                    {"type": "Car", "fields": {"wheels": wheels, "speedCoefficient": 120}},
                    dict(tag)],
                 "children": body_children}]})
    else:
        raise SystemExit("unknown behaviour %s of kind %s" % (behaviour, kind))


def decor_template(desc, kind):
    spec = desc["kinds"][kind]
    return spec.get("template", kind_template(kind))


# ---- stages ----

def add_node(children, node):
    if node:
        children.append(node)
    return node is not None


def stage_shell(name, location, desc, component, complexity, special=False):
    depth = desc["stageDepth"]
    width = desc["floorWidth"]
    floor_mat = "Materials/Stages/" + location["name"]
    children = [
        {"name": "Floor", "layer": FLOOR_LAYER, "position": [0, 0, desc["floorCenterZ"]], "components": [
            {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [width, 1, depth], "material": "PhysicsMaterials/Floor"}},
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Plane", "size": [width, 1, depth]}}},
            {"type": "MeshRenderer", "fields": {"materials": [floor_mat]}}]},
        {"name": "BallPosition", "position": [0, 0, 0]},
    ]
    fields = {
        "planeRenderer": "#Floor", "planeMesh": "#Floor", "planeMat": floor_mat,
        "ballPositionTransform": "#BallPosition",
        "stageType": location["type"], "stageComplexityType": complexity,
        "isForSpecialEventStage": special,
    }
    return {"name": name, "components": [{"type": component, "fields": fields}], "children": children}, fields, children


def add_coins(children, fields, coins):
    coin = coin_template()
    if coins and not coin:
        notes.add("no coin template in content yet (looked for %s): coins left out" % ", ".join(COIN_CANDIDATES))
        return
    names = []
    for i, (x, z, value) in enumerate(coins, 1):
        if add_node(children, nested("Coin%d" % i, coin, [x, 0.6, z], None, {"#:Coin": {"addedCoinsCount": value}})):
            names.append("#Coin%d" % i)
    if names:
        fields["coins"] = names


def settings_for(desc, goal_z):
    chosen = None
    for entry in desc["deepSettings"]:
        if goal_z >= entry["fromZ"]:
            chosen = entry["settings"]
    return chosen


def finish(fields, settings):
    fields["isOverrideStageSettings"] = settings is not None
    if settings:
        fields["stageSettings"] = settings


def key_anchor(desc, goal_x, keeper):
    """The key hangs in the goal mouth where the ball's straight line meets it, or beside the
    keeper, on the side nearer that line, when one guards the goal."""
    x, y, z = desc["goal"]["keyAnchor"]
    reach = desc["goal"]["keyReach"]
    if keeper:
        side = desc["goal"]["keyBesideKeeper"]
        return [side if goal_x <= 0 else -side, y, z]
    return [round(max(-reach, min(reach, x - goal_x)), 2), y, z]


def build_fixed(name, location, layout, desc, component="Stage", complexity=0, special=False, extra=None):
    """A stage from a layout given point by point (bonus and special-event stages)."""
    stage, fields, children = stage_shell(name, location, desc, component, complexity, special)
    gx, gz = layout["goal"]
    goals = []
    if add_node(children, nested("Goal", GOAL, [gx, 0, gz], None,
                                 {"#KeyAnchor": {"position": key_anchor(desc, gx, layout.get("keeper"))}})):
        goals.append("#Goal")
    if layout.get("keeper"):
        kx, kz = desc["keeperOffset"]
        add_node(children, nested("GoalKeeper", KEEPER, [gx + kx, 0, gz + kz], [0, 180, 0]))
    for i, (x, z) in enumerate(layout.get("enemies", []), 1):
        add_node(children, nested("Enemy%d" % i, ENEMY, [x, 0, z], [0, 180, 0]))
    fields["footballGoals"] = goals
    add_coins(children, fields, layout.get("coins", []))
    if extra:
        fields.update(extra)
    finish(fields, layout.get("settings"))
    return stage


class Layout:
    """Places things on a stage without two of them on one spot."""

    def __init__(self, rng, goal):
        self.rng = rng
        self.goal = goal
        self.taken = []  # (x, z, radius)

    def corridor(self, z):
        gx, gz = self.goal
        return gx * z / gz

    def free(self, x, z, radius):
        if abs(x) > SIDE_LIMIT:
            return False
        return all(math.hypot(x - ox, z - oz) >= radius + r for ox, oz, r in self.taken)

    def place(self, z_range, gap_range, radius, either_side=True, tries=40):
        for _ in range(tries):
            z = self.rng.uniform(*z_range)
            gap = self.rng.uniform(*gap_range)
            side = self.rng.choice((-1, 1)) if either_side else 1
            x = self.corridor(z) + side * gap
            if self.free(x, z, radius):
                self.taken.append((x, z, radius))
                return round(x, 2), round(z, 2)
        return None

    def block(self, x, z, radius):
        self.taken.append((x, z, radius))


def build_generated(name, location, difficulty, index, recipe, desc):
    """A stage laid out from its difficulty's recipe and the location's kinds, by its own seed."""
    key = "%s/%s_%02d" % (location["name"], difficulty, index)
    seed = desc["reseed"].get(key, 0)
    rng = random.Random("%s#%d" % (key, seed))
    stage, fields, children = stage_shell("%s_%02d" % (difficulty, index), location, desc, "Stage", DIFFICULTY[difficulty])
    # The first stages of a calm pool are the ones a new player meets: no mover, the goal ahead.
    calm = index <= recipe.get("calm", 0)
    gx = round(rng.uniform(*recipe["calmGoalX" if calm else "goalX"]), 1)
    gz = round(rng.uniform(*recipe["goalZ"]), 1)
    layout = Layout(rng, (gx, gz))
    layout.block(gx, gz + 1, 4.5)  # the goal and its net
    moving_goal = location.get("movingGoal") and index in recipe.get("movingGoal", [])
    keeper = not moving_goal and rng.random() < recipe["keeper"]
    goals = []
    defenders = []
    if moving_goal:
        # The goal shuttles sideways; knocking one of its defenders down stops it.
        mover = {"name": "MovingGoal", "position": [gx, 0, gz], "components": [
            {"type": "MovingObstacle", "fields": {
                "movingTransform": "#MovingGoal/Goal", "isTo": rng.random() < 0.5, "toTransform": "#MovingGoal/To",
                "fromTransfrom": "#MovingGoal/From", "startDelay": 0.3, "toDuration": round(rng.uniform(2.2, 3.0), 1),
                "toAnimationCurve": SMOOTH, "toDelay": 0.3, "toRotateAnimationCurve": LINEAR, "isUseFromAsTo": True}}],
            "children": [{"name": "From", "position": [-2.5, 0, 0]}, {"name": "To", "position": [2.5, 0, 0]}]}
        goal = nested("Goal", GOAL, [0, 0, 0], None, {"#:FootballGoal": {"keyTransform": None}})
        if goal:
            mover["children"].append(goal)
            goals.append("#MovingGoal/Goal")
        children.append(mover)
    elif add_node(children, nested("Goal", GOAL, [gx, 0, gz], None,
                                   {"#KeyAnchor": {"position": key_anchor(desc, gx, keeper)}})):
        goals.append("#Goal")
    if rng.random() < recipe.get("secondGoal", 0):
        side = -1 if gx > 0 else 1
        x2 = round(gx + side * rng.uniform(7, 8.5), 1)
        z2 = round(gz - rng.uniform(1, 3), 1)
        if abs(x2) < SIDE_LIMIT - 2 and add_node(children, nested("Goal2", GOAL, [x2, 0, z2])):
            goals.append("#Goal2")
            layout.block(x2, z2 + 1, 4.5)
    if keeper:
        kx, kz = desc["keeperOffset"]
        add_node(children, nested("GoalKeeper", KEEPER, [gx + kx, 0, gz + kz], [0, 180, 0]))
        layout.block(gx + kx, gz + kz, 1.0)

    count = rng.randint(*recipe["defenders"]) + (1 if moving_goal else 0)
    for i in range(1, count + 1):
        spot = layout.place((10, gz - 5), recipe["defenderGap"], 0.9)
        if spot and add_node(children, nested("Enemy%d" % i, ENEMY, [spot[0], 0, spot[1]], [0, 180, 0])):
            defenders.append("#Enemy%d" % i)
    if moving_goal:
        mover["components"].append({"type": "MovingFootballGoal", "fields": {
            "enemies": defenders, "allMovingObstacles": ["#MovingGoal"],
            "afterCollisionController": "Humans/Animations/Dance"}})

    movers = location["movers"]
    for i in range(1, (0 if calm else rng.randint(*recipe["movers"])) + 1):
        # Kinds go round by stage and slot, so every kind of the location stands somewhere and
        # one stage's seed leaves the others as they are.
        kind = movers[(index + i + DIFFICULTY[difficulty]) % len(movers)]
        spec = desc["movers"][kind]
        spot = layout.place((11, gz - 5), spec["gap"], 2.2, either_side=spec.get("eitherSide", False))
        if spot:
            add_node(children, nested("Mover%d" % i, spec["template"], [spot[0], 0, spot[1]]))

    decor = location["decor"]
    for i in range(1, rng.randint(*recipe["decor"]) + 1):
        kind = decor[(index * 2 + i + DIFFICULTY[difficulty]) % len(decor)]
        wide = kind == "Building"
        spot = layout.place((5, gz + 2), (recipe["decorGap"][0] + (3 if wide else 0), recipe["decorGap"][1] + (3 if wide else 0)),
                            2.2 if wide else 0.9)
        if spot:
            yaw = [0, round(rng.uniform(-40, 40)), 0]
            add_node(children, nested("%s%d" % (kind, i), decor_template(desc, kind), [spot[0], 0, spot[1]], yaw))

    coins = []
    for i in range(rng.randint(*recipe["coins"])):
        z = round(rng.uniform(7, gz - 6), 1)
        x = round(layout.corridor(z) + rng.uniform(-0.8, 0.8), 1)
        coins.append([x, z, rng.randint(*recipe["coinValue"])])
    fields["footballGoals"] = goals
    add_coins(children, fields, coins)
    finish(fields, settings_for(desc, gz))
    return stage


def build_challenge(name, location, kind, level_index, stage_index, recipe, desc):
    rng = random.Random("challenge/%d/%d/%d" % (level_index, stage_index, desc["reseed"].get(name, 0)))
    component = kind + "Challenge"
    stage, fields, children = stage_shell(name, location, desc, component, 2)
    gx = round(rng.uniform(*recipe["goalX"]), 1)
    gz = round(rng.uniform(*recipe["goalZ"]), 1)
    layout = Layout(rng, (gx, gz))
    if add_node(children, nested("Goal", GOAL, [gx, 0, gz], None, {"#:FootballGoal": {"keyTransform": None}})):
        fields["footballGoals"] = ["#Goal"]
    if kind == "UsualSequence":
        fields["shotCount"] = 1
        if stage_index >= recipe["keeperFrom"]:
            kx, kz = desc["keeperOffset"]
            add_node(children, nested("GoalKeeper", KEEPER, [gx + kx, 0, gz + kz], [0, 180, 0]))
        if level_index >= recipe["moverFrom"]:
            movers = recipe["movers"]
            spec = desc["movers"][movers[stage_index % len(movers)]]
            spot = layout.place((9, gz - 6), spec["gap"], 2.2, either_side=spec.get("eitherSide", False))
            if spot:
                add_node(children, nested("Mover1", spec["template"], [spot[0], 0, spot[1]]))
    elif kind == "HumanShoot":
        count = rng.randint(*recipe["marked"])
        marked = []
        offsets = [0, 1, -1][:count]
        z = rng.uniform(*recipe["markedZ"])
        for j, offset in enumerate(offsets, 1):
            zj = round(z + 1.6 * (j - 1), 2)
            x = round(layout.corridor(zj) + offset * recipe["markedSpread"], 2)
            if add_node(children, nested("Marked%d" % j, ENEMY, [x, 0, zj], [0, 180, 0])):
                marked.append("#Marked%d" % j)
        fields["humanList"] = marked
        fields["shotCount"] = len(marked) + recipe["spareShots"]
    elif kind == "AimShoot":
        count = rng.randint(*recipe["targets"])
        targets = []
        z = rng.uniform(*recipe["targetZ"])
        for j in range(1, count + 1):
            zj = round(z + 3.5 * (j - 1), 2)
            x = round(layout.corridor(zj) + rng.uniform(-0.3, 0.3), 2)
            y = round(rng.uniform(*recipe["targetHeight"]), 2)
            size = round(rng.uniform(*recipe["targetScale"]), 2)
            if add_node(children, nested("Target%d" % j, TARGET, [x, y, zj], None, None, [size, size, size])):
                targets.append("#Target%d" % j)
        fields["targetList"] = targets
        fields["shotCount"] = len(targets)
    finish(fields, None)
    return stage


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

    write_goal(desc)
    for kind, spec in desc["kinds"].items():
        write_kind(kind, spec)

    tables = {"prefabPaths": [], "easyLevelsPaths": [], "mediumLevelsPaths": [], "hardLevelsPaths": [],
              "bonusStagesPaths": [], "lastStagesBytType": []}
    material("Stages/Tribune", [0.45, 0.30, 0.20, 1])
    for location in desc["locations"]:
        name = location["name"]
        material("Stages/" + name, location["floorColor"])
        accent = material("Stages/" + name + "End", [c * 0.7 for c in location["floorColor"][:3]] + [1])
        all_paths = []
        for difficulty, pool_key in (("Easy", "easyLevelsPaths"), ("Medium", "mediumLevelsPaths"),
                                     ("Hard", "hardLevelsPaths")):
            recipe = desc["recipes"][difficulty]
            pool = []
            for i in range(1, recipe["count"] + 1):
                resource = "Stages/%s/%s_%02d" % (name, difficulty, i)
                write(resource + ".prefab", build_generated(name, location, difficulty, i, recipe, desc))
                pool.append(stored(resource))
            tables[pool_key].append({"type": location["type"], "paths": pool})
            all_paths += pool
        tables["prefabPaths"].append({"type": location["type"], "paths": all_paths})

        bonus = desc["bonus"]
        resource = "Stages/%s/Bonus_01" % name
        rng = random.Random("%s/Bonus_01#%d" % (name, desc["reseed"].get(name + "/Bonus_01", 0)))
        goal = [round(rng.uniform(*bonus["goalX"]), 1), round(rng.uniform(*bonus["goalZ"]), 1)]
        coins = []
        for i in range(rng.randint(*bonus["coins"])):
            z = round(rng.uniform(8, goal[1] - 5), 1)
            coins.append([round(goal[0] * z / goal[1] + rng.uniform(-2.5, 2.5), 1), z, rng.randint(*bonus["coinValue"])])
        layout = {"goal": goal, "coins": coins}
        write(resource + ".prefab", build_fixed("Bonus_01", location, layout, desc, "BonusStage", 1, extra={
            "shotsCount": bonus["shotsCount"], "coinsCountForGoal": bonus["coinsCountForGoal"]}))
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
        write(resource + ".prefab", build_fixed("Special_%02d" % i, field, layout, desc, complexity=1, special=True))
        special_paths.append(stored(resource))
    write("Stages/Special/End.prefab", end_piece("End", material("Stages/SpecialEnd", [0.85, 0.35, 0.30, 1])))
    tables["lastStagesBytType"].append({"type": field["type"], "isForSpecialEventStage": True,
                                        "lastGameObject": "Stages/Special/End"})

    challenges = desc["challenges"]
    challenge_lists = []
    low, high = challenges["stages"]
    for index, kind in enumerate(challenges["order"], 1):
        if not has_class(kind + "Challenge"):
            raise SystemExit("no %sChallenge class: challenge %d cannot be written" % (kind, index))
        location = by_name[challenges["locations"][(index - 1) % len(challenges["locations"])]]
        count = low + (index - 1) * (high - low + 1) // len(challenges["order"])
        paths = []
        for i in range(1, count + 1):
            stage_name = "Challenge_%02d_%s_%d" % (index, kind, i)
            resource = "Stages/Challenges/" + stage_name
            write(resource + ".prefab", build_challenge(stage_name, location, kind, index, i, challenges[kind], desc))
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

    # Stage templates the description no longer holds are removed, so no stale stage ships.
    stale_files = []
    for folder in ["Stages/" + loc["name"] for loc in desc["locations"]] + ["Stages/Challenges", "Stages/Special"]:
        path = os.path.join(RESOURCES, folder)
        for entry in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            full = os.path.join(path, entry)
            if entry.endswith(".prefab") and full not in written:
                stale_files.append(full)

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
    for path in stale_files:
        stale.append(os.path.relpath(path, ROOT) + " (no longer described)")
        if not check:
            os.remove(path)
    for note in sorted(notes):
        print("note:", note)
    if check and stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    print("%d files, %d %s" % (len(written), len(stale), "out of date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
