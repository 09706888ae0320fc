#!/usr/bin/env python3
"""Writes the character skin templates that the goods table names, and the crowd figure.

Every character skin is the same procedural body of boxes and capsules (a skinned torso, a head,
two arms and two legs, each limb a ragdoll bone with a kinematic body, a collider and a joint)
with its own colours and proportions; the kicker wears the player colours, opponents the enemy
colours. (The ball skins are templates of the flying ball, written by hand.)

Run from the repository root:  python3 tools/make_skin_templates.py
The output is committed; run again after changing the tables below or the goods table.
"""

import colorsys
import hashlib
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "content", "Resources")
GOODS = os.path.join(RESOURCES, "Shop", "ZestoShopGoods.asset")

SKIN_TONE = (0.96, 0.78, 0.62)

# name: (body colour, accent colour for the legs, head colour or None for the skin tone, body shape)
HUMANS = {
    "DefaultMan": ((0.15, 0.45, 0.85), (0.95, 0.95, 0.95), None, "Capsule"),
    "DefaultWoman": ((0.90, 0.35, 0.55), (0.95, 0.95, 0.95), None, "Capsule"),
    "Alien": ((0.55, 0.85, 0.30), (0.35, 0.60, 0.20), (0.55, 0.90, 0.35), "Capsule"),
    "ClubKitA": ((0.85, 0.10, 0.10), (1.00, 1.00, 1.00), None, "Capsule"),
    "Businessman": ((0.20, 0.22, 0.28), (0.15, 0.15, 0.18), None, "Box"),
    "ClubKitB": ((0.10, 0.25, 0.70), (0.95, 0.85, 0.10), None, "Capsule"),
    "Farmer": ((0.35, 0.55, 0.80), (0.50, 0.35, 0.20), None, "Capsule"),
    "OrangeNinja": ((1.00, 0.50, 0.05), (0.20, 0.20, 0.20), (1.00, 0.50, 0.05), "Capsule"),
    "Pirate": ((0.60, 0.10, 0.10), (0.25, 0.20, 0.15), None, "Capsule"),
    "Police": ((0.10, 0.15, 0.45), (0.08, 0.10, 0.30), None, "Box"),
    "MadScientist": ((0.95, 0.95, 0.95), (0.30, 0.30, 0.35), None, "Capsule"),
    "Santa": ((0.85, 0.05, 0.05), (0.15, 0.10, 0.08), None, "Capsule"),
    "Thief": ((0.12, 0.12, 0.12), (0.25, 0.25, 0.25), None, "Capsule"),
    "Zombie": ((0.35, 0.45, 0.30), (0.30, 0.25, 0.45), (0.55, 0.70, 0.50), "Capsule"),
    "Panda": ((0.97, 0.97, 0.95), (0.10, 0.10, 0.10), (1.00, 1.00, 1.00), "Capsule"),
    "Unicorn": ((0.95, 0.80, 0.95), (0.70, 0.85, 1.00), (1.00, 0.95, 1.00), "Capsule"),
    "ArmorHero": ((0.75, 0.10, 0.10), (0.90, 0.70, 0.10), (0.90, 0.70, 0.10), "Box"),
    "NinjaWoman": ((0.25, 0.10, 0.35), (0.15, 0.05, 0.20), (0.25, 0.10, 0.35), "Capsule"),
    "PinkWoman": ((1.00, 0.45, 0.75), (1.00, 0.80, 0.90), None, "Capsule"),
    "RefereeWoman": ((0.10, 0.10, 0.10), (0.95, 0.95, 0.95), None, "Capsule"),
    "Ono": ((0.95, 0.90, 0.20), (0.20, 0.50, 0.90), (0.95, 0.90, 0.20), "Box"),
    "Astrounaut": ((0.92, 0.92, 0.95), (0.70, 0.70, 0.75), (0.30, 0.45, 0.70), "Capsule"),
    "DummyCrash": ((0.95, 0.80, 0.10), (0.10, 0.10, 0.10), (0.95, 0.80, 0.10), "Box"),
    "Pharaon": ((0.95, 0.85, 0.40), (0.15, 0.25, 0.65), None, "Capsule"),
    "RomanCommander": ((0.70, 0.10, 0.10), (0.80, 0.65, 0.30), None, "Capsule"),
    "SquareMan": ((0.30, 0.75, 0.75), (0.20, 0.40, 0.60), (0.96, 0.78, 0.62), "Box"),
    "Hoodyman": ((0.45, 0.45, 0.50), (0.20, 0.25, 0.45), None, "Capsule"),
    "Cowboy": ((0.65, 0.40, 0.20), (0.25, 0.35, 0.60), None, "Capsule"),
    "FruitSuitMan": ((1.00, 0.85, 0.10), (0.30, 0.75, 0.20), None, "Capsule"),
    "Psycho": ((0.95, 0.95, 0.90), (0.80, 0.10, 0.10), None, "Capsule"),
    "Wizard": ((0.30, 0.20, 0.70), (0.20, 0.10, 0.50), None, "Capsule"),
    "Redman": ((0.90, 0.10, 0.15), (0.60, 0.05, 0.10), (0.90, 0.10, 0.15), "Capsule"),
    "Blueboy": ((0.10, 0.40, 0.95), (0.05, 0.20, 0.60), (0.10, 0.40, 0.95), "Capsule"),
    "Cheerleader": ((0.95, 0.20, 0.30), (1.00, 1.00, 1.00), None, "Capsule"),
    "Chickenman": ((1.00, 1.00, 0.95), (1.00, 0.70, 0.10), (1.00, 1.00, 0.95), "Capsule"),
    "Cookieman": ((0.70, 0.45, 0.20), (0.55, 0.35, 0.15), (0.70, 0.45, 0.20), "Box"),
    "Vantreoman": ((0.55, 0.20, 0.85), (0.95, 0.95, 0.95), None, "Capsule"),
    "Robot": ((0.65, 0.68, 0.72), (0.40, 0.42, 0.45), (0.65, 0.68, 0.72), "Box"),
    "Flower": ((0.30, 0.70, 0.25), (0.20, 0.50, 0.15), (1.00, 0.40, 0.70), "Capsule"),
    "PumpkinMan": ((0.15, 0.15, 0.15), (0.30, 0.20, 0.10), (1.00, 0.50, 0.05), "Capsule"),
    "AmericanFootballMan": ((0.10, 0.30, 0.20), (0.90, 0.90, 0.85), None, "Box"),
    "CapeHero": ((0.15, 0.35, 0.85), (0.85, 0.10, 0.10), None, "Capsule"),
}

# Skins whose arms are not the body's colour: a panda's black arms on a white body.
ARM_COLOURS = {
    "Panda": (0.10, 0.10, 0.10),
}

# Skins with two round ears on the head: (colour, radius).
EARS = {
    "Panda": ((0.10, 0.10, 0.10), 0.07),
}

# Skins whose head is bigger than the others' (a mask, a pumpkin, a panda's head).
BIG_HEADS = {"Panda", "PumpkinMan", "Ono", "Astrounaut", "Chickenman", "Flower", "Cookieman"}

# Skins with a hat or ornament that flies off when they are knocked down: (colour, size).
ORNAMENTS = {
    "Pirate": ((0.10, 0.10, 0.10), (0.38, 0.10, 0.22)),
    "Police": ((0.08, 0.10, 0.30), (0.30, 0.10, 0.30)),
    "Cowboy": ((0.55, 0.35, 0.15), (0.45, 0.10, 0.45)),
    "Farmer": ((0.90, 0.80, 0.45), (0.45, 0.08, 0.45)),
    "Wizard": ((0.30, 0.20, 0.70), (0.25, 0.40, 0.25)),
    "MadScientist": ((0.85, 0.85, 0.85), (0.32, 0.12, 0.32)),
    "Pharaon": ((0.95, 0.80, 0.20), (0.34, 0.22, 0.30)),
    "RomanCommander": ((0.85, 0.70, 0.25), (0.10, 0.25, 0.36)),
    "Santa": ((0.85, 0.05, 0.05), (0.28, 0.22, 0.28)),
}

ENEMY_TINT = (0.75, 0.08, 0.08)


def fallback_colour(name):
    hue = int(hashlib.sha1(name.encode()).hexdigest()[:4], 16) / 0xFFFF
    return colorsys.hsv_to_rgb(hue, 0.7, 0.9)


def rgba(colour):
    return [round(c, 3) for c in colour] + [1.0]


def enemy_colour(colour):
    # Opponents wear the same skin pulled toward red and darker, so the two sides look apart.
    return tuple(0.55 * c + 0.45 * t for c, t in zip(colour, ENEMY_TINT))


def write_json(path, data):
    full = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def material(path, colour):
    write_json(path + ".asset", {"type": "Material", "fields": {"color": rgba(colour)}})
    return path


def mesh(kind, size, offset=(0, 0, 0)):
    if offset == (0, 0, 0):
        return {"kind": kind, "size": list(size)}
    return {"subMeshes": [{"kind": kind, "size": list(size), "position": list(offset)}]}


def bone_components(collider, mass, joint_to=None, anchor=(0, 0, 0), axis=(0, 1, 0)):
    components = [
        {"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True, "useGravity": False}},
        collider,
    ]
    if joint_to is not None:
        components.append({"type": "CharacterJoint", "fields": {
            "connectedBody": joint_to, "anchor": list(anchor), "axis": list(axis),
            "swing1Limit": 40, "swing2Limit": 40, "twistLimit": 20}})
    components.append({"type": "Bone"})
    return components


def renderer(mesh_data, materials):
    return [
        {"type": "MeshFilter", "fields": {"mesh": mesh_data}},
        {"type": "MeshRenderer", "fields": {"materials": materials}},
    ]


def ornament(colour, size, folder):
    return {
        "name": "Ornament",
        "position": [0, size[1] / 2, 0],
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 0.3, "isKinematic": True, "useGravity": False}},
            {"type": "BoxCollider", "fields": {"size": list(size)}},
            {"type": "Equipment", "fields": {"forceCoefficient": 0.6}},
        ] + renderer(mesh("Box", size), [material(folder + "/Ornament", colour)]),
    }


def human_body(name, body_colour, accent, head_colour, shape, folder, with_bones):
    """The skin's object tree; returns (tree, materials of the skin)."""
    tag = "character"
    head_radius = 0.19 if name in BIG_HEADS else 0.15
    mats = {
        "body": material(folder + "/Body", body_colour),
        "bodyEnemy": material(folder + "/BodyEnemy", enemy_colour(body_colour)),
        "accent": material(folder + "/Accent", accent),
        "accentEnemy": material(folder + "/AccentEnemy", enemy_colour(accent)),
        "head": material(folder + "/Head", head_colour or SKIN_TONE),
    }
    arm_colour = ARM_COLOURS.get(name)
    mats["arms"] = material(folder + "/Arms", arm_colour) if arm_colour else mats["body"]
    mats["armsEnemy"] = material(folder + "/ArmsEnemy", enemy_colour(arm_colour)) if arm_colour else mats["bodyEnemy"]

    def limb(limb_name, position, collider, mass, joint_to, anchor, mesh_data, material_path, children=()):
        node = {"name": limb_name, "tag": tag, "position": list(position), "components": []}
        if with_bones:
            node["components"] += bone_components(collider, mass, joint_to, anchor)
        node["components"] += renderer(mesh_data, [material_path])
        if children:
            node["children"] = list(children)
        return node

    hat_anchor = {"name": "HatAnchor", "position": [0, head_radius, 0]}
    if with_bones and name in ORNAMENTS:
        hat_anchor["children"] = [ornament(*ORNAMENTS[name], folder)]
    head_children = [hat_anchor]
    if name in EARS:
        ear_colour, ear_radius = EARS[name]
        ear_material = material(folder + "/Ears", ear_colour)
        head_children += [{"name": side + "Ear", "position": [x * head_radius * 0.7, head_radius * 0.75, 0],
                           "components": renderer(mesh("Sphere", (2 * ear_radius,) * 3), [ear_material])}
                          for side, x in (("Left", -1), ("Right", 1))]
    # The head sits on the spine box (0.4 high about its centre), a little sunk into it as a neck.
    head = limb("Head", (0, 0.2 + head_radius - 0.03, 0),
                {"type": "SphereCollider", "fields": {"radius": head_radius}}, 1.0, "#Hips/Spine", (0, -head_radius, 0),
                mesh("Sphere", (2 * head_radius,) * 3), mats["head"], head_children)
    arms = [
        limb(side + "Arm", (x, 0.1, 0),
             {"type": "CapsuleCollider", "fields": {"center": [0, -0.2, 0], "radius": 0.07, "height": 0.55}},
             0.7, "#Hips/Spine", (0, 0.05, 0), mesh("Capsule", (0.14, 0.55, 0.14), (0, -0.2, 0)), mats["arms"])
        for side, x in (("Left", -0.33), ("Right", 0.33))
    ]
    spine = limb("Spine", (0, 0.35, 0),
                 {"type": "BoxCollider", "fields": {"size": [0.45, 0.4, 0.25]}}, 3.0, "#Hips", (0, -0.2, 0),
                 mesh("Box", (0.45, 0.4, 0.25)), mats["body"], [head] + arms)
    legs = [
        limb(side + "Leg", (x, -0.5, 0),
             {"type": "CapsuleCollider", "fields": {"radius": 0.08, "height": 0.7}},
             1.2, "#Hips", (0, 0.35, 0), mesh("Capsule", (0.16, 0.7, 0.16)), mats["accent"])
        for side, x in (("Left", -0.12), ("Right", 0.12))
    ]
    waist = {"name": "Waist", "position": [0, 0, 0]}
    hips = limb("Hips", (0, 0.95, 0), {"type": "BoxCollider", "fields": {"size": [0.4, 0.25, 0.25]}}, 3.0, None, None,
                mesh("Box", (0.4, 0.25, 0.25)), mats["accent"], [spine] + legs + [waist])
    body_size = (0.47, 0.72, 0.29)
    children = [
        {"name": "Body", "tag": tag, "position": [0, 1.2, 0], "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"mesh": {"kind": shape, "size": list(body_size)},
                                                      "materials": [mats["body"]]}}]},
        {"name": "EmojiAnchor", "position": [0, 2.35, 0]},
        hips,
    ]
    return children, mats


BONE_PATHS = ["#Hips", "#Hips/Spine", "#Hips/Spine/Head", "#Hips/Spine/LeftArm", "#Hips/Spine/RightArm",
              "#Hips/LeftLeg", "#Hips/RightLeg"]


def human_skin(name):
    body_colour, accent, head_colour, shape = HUMANS.get(name, (fallback_colour(name), (0.9, 0.9, 0.9), None, "Capsule"))
    folder = "Skins/Materials/Humans/" + name
    children, mats = human_body(name, body_colour, accent, head_colour, shape, folder, with_bones=True)
    info_fields = {
        "skinnedMesh": "#Body",
        "playerMaterials": [mats["body"]],
        "enemyMaterials": [mats["bodyEnemy"]],
        "flamingoTransform": "#Hips/Waist",
        "cosmosHatTransform": "#Hips/Spine/Head/HatAnchor",
        "equipments": ["#Hips/Spine/Head/HatAnchor/Ornament"] if name in ORNAMENTS else [],
        "rendererMaterials": [
            {"renderer": "#Hips/Spine/Head", "playerMaterials": [mats["head"]], "enemyMaterials": [mats["head"]]},
            {"renderer": "#Hips/Spine", "playerMaterials": [mats["body"]], "enemyMaterials": [mats["bodyEnemy"]]},
            {"renderer": "#Hips/Spine/LeftArm", "playerMaterials": [mats["arms"]], "enemyMaterials": [mats["armsEnemy"]]},
            {"renderer": "#Hips/Spine/RightArm", "playerMaterials": [mats["arms"]], "enemyMaterials": [mats["armsEnemy"]]},
            {"renderer": "#Hips", "playerMaterials": [mats["accent"]], "enemyMaterials": [mats["accentEnemy"]]},
            {"renderer": "#Hips/LeftLeg", "playerMaterials": [mats["accent"]], "enemyMaterials": [mats["accentEnemy"]]},
            {"renderer": "#Hips/RightLeg", "playerMaterials": [mats["accent"]], "enemyMaterials": [mats["accentEnemy"]]},
        ],
        "bones": BONE_PATHS,
        "animator": "#",
        "playerAnimationEvent": "#",
        "enemyAnimationEvent": "#",
    }
    info_type = "HumanInfo"
    if name == "Santa":
        info_type = "SantaHumanInfo"
        info_fields["playerBagMaterial"] = material(folder + "/Bag", (0.55, 0.35, 0.15))
        info_fields["enemyBagMaterial"] = material(folder + "/BagEnemy", enemy_colour((0.55, 0.35, 0.15)))
        info_fields["bagRenderer"] = "#Hips/Spine/Bag"
        spine = children[2]["children"][0]
        spine["children"].append({"name": "Bag", "position": [0, 0.05, -0.25], "components": renderer(
            mesh("Sphere", (0.35, 0.4, 0.3)), [info_fields["playerBagMaterial"]])})
    return {
        "name": name,
        "tag": "character",
        "components": [
            # The dance driver goes first: it takes the dance clip's event only once it dances.
            {"type": "RandomDanceAnimation", "fields": {"controller": "Humans/Animations/Dance",
                                                        "timeForDanceAnimation": 0.2}},
            {"type": "Animator", "fields": {"controller": "Humans/Animations/Enemy"}},
            {"type": info_type, "fields": info_fields},
            {"type": "PlayerAnimationEvent"},
            {"type": "EnemyAnimationEvent"},
        ],
        "children": children,
    }


def crowd_figure():
    children, _ = human_body("DefaultMan", (0.55, 0.55, 0.6), (0.3, 0.3, 0.35), None, "Capsule",
                             "Humans/Materials/Crowd", with_bones=False)
    return {
        "name": "Npc",
        "components": [
            {"type": "Animator", "fields": {"controller": "Humans/Animations/Npc"}},
            {"type": "NpcAnimation", "fields": {"animator": "#"}},
        ],
        "children": children,
    }


def main():
    with open(GOODS, encoding="utf-8") as f:
        goods = json.load(f)["fields"]
    written = 0
    for row in goods["HumanGoods"]:
        path, name = row["SkinPrefab"], row["GoodType"]
        if name not in HUMANS:
            print(f"note: no colours for character {name}; using generated ones", file=sys.stderr)
        write_json(path + ".prefab", human_skin(name))
        written += 1
    write_json("Humans/Npc.prefab", crowd_figure())
    print(f"wrote {written} character skin templates and the crowd figure")


if __name__ == "__main__":
    main()
