#!/usr/bin/env python3
"""Draws the game's icons (RGBA PNGs) into content/Resources/.

- Shop/Icons/<id>.png for every `Icon` of the goods table: a figure for a character skin, a ball
  for a ball skin, in the colours of the skin's materials.
- UI/Icons (coin, key, lock, ad, star), UI/Buttons (rounded, round), the app icon and the
  publisher logo the splash shows.
- UI/Sprites: the shapes the HUD, shop, screen and popup templates name. Plain shapes are white so the
  template's colour tints them; pictures with parts of their own keep their colours.

Run from the repository root: python3 tools/make_icons.py
The output is committed; run again only to change the pictures.
"""
import colorsys
import hashlib
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
SIZE = 128


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Picture:
    """Shapes given by signed distance (in pixels, negative inside), painted over each other with
    one pixel of soft edge."""

    def __init__(self, size=SIZE):
        self.size = size
        self.rgba = [[[0.0, 0.0, 0.0, 0.0] for _ in range(size)] for _ in range(size)]

    def paint(self, distance, colour, box=None):
        r, g, b, a = [c / 255.0 for c in colour]
        x0, y0, x1, y1 = box or (0, 0, self.size, self.size)
        for y in range(max(0, int(y0)), min(self.size, int(y1) + 1)):
            row = self.rgba[y]
            for x in range(max(0, int(x0)), min(self.size, int(x1) + 1)):
                cover = min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5))) * a
                if cover <= 0.0:
                    continue
                p = row[x]
                out_a = cover + p[3] * (1.0 - cover)
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cover + p[i] * p[3] * (1.0 - cover)) / out_a if out_a > 0 else 0.0
                p[3] = out_a

    def disc(self, cx, cy, radius, colour):
        self.paint(lambda x, y: math.hypot(x - cx, y - cy) - radius, colour,
                   (cx - radius - 2, cy - radius - 2, cx + radius + 2, cy + radius + 2))

    def ring(self, cx, cy, radius, width, colour):
        self.paint(lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2, colour,
                   (cx - radius - width, cy - radius - width, cx + radius + width, cy + radius + width))

    def box(self, x0, y0, x1, y1, colour, corner=0.0):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

        def distance(x, y):
            qx, qy = abs(x - cx) - hx + corner, abs(y - cy) - hy + corner
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner

        self.paint(distance, colour, (x0 - 2, y0 - 2, x1 + 2, y1 + 2))

    def stick(self, ax, ay, bx, by, radius, colour):
        def distance(x, y):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) - radius

        self.paint(distance, colour, (min(ax, bx) - radius - 2, min(ay, by) - radius - 2,
                                      max(ax, bx) + radius + 2, max(ay, by) + radius + 2))

    def polygon(self, points, colour):
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def distance(x, y):
            inside = False
            best = 1e9
            for i, (ax, ay) in enumerate(points):
                bx, by = points[(i + 1) % len(points)]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
                best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            return -best if inside else best

        self.paint(distance, colour, (min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 2))

    def write(self, path):
        rows = []
        for row in self.rgba:
            out = []
            for r, g, b, a in row:
                out += [round(r * 255), round(g * 255), round(b * 255), round(a * 255)]
            rows.append(out)
        full = os.path.join(ROOT, path + ".png")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(png(self.size, self.size, rows))


def shade(colour, factor):
    return tuple(min(255, max(0, round(c * factor))) for c in colour[:3]) + (colour[3],)


def read_json(path):
    try:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def strings(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for value in node.values():
            yield from strings(value)
    elif isinstance(node, list):
        for value in node:
            yield from strings(value)


def skin_colours(prefab, seen=None):
    """The colours of the materials a skin template names (nested templates followed)."""
    seen = seen or set()
    if prefab in seen:
        return []
    seen.add(prefab)
    tree = read_json(prefab + ".prefab")
    colours = []
    for text in strings(tree or {}):
        asset = read_json(text + ".asset")
        if asset and asset.get("type") == "Material":
            c = asset.get("fields", {}).get("color")
            if isinstance(c, list) and len(c) >= 3:
                colour = tuple(round(v * 255) for v in c[:3]) + (255,)
                if colour not in colours and "Enemy" not in text:
                    colours.append(colour)
        elif read_json(text + ".prefab") is not None and text != prefab:
            colours += [c for c in skin_colours(text, seen) if c not in colours]
    return colours


def hashed_colour(name, shift=0.0):
    hue = (int(hashlib.sha1(name.encode()).hexdigest()[:6], 16) / 0xFFFFFF + shift) % 1.0
    r, g, b = colorsys.hsv_to_rgb(hue, 0.65, 0.9)
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def part_colour(prefab, part):
    """The colour of the skin's material named `part` (".../Body", ".../Arms"), or None."""
    for text in strings(read_json(prefab + ".prefab") or {}):
        if text.endswith("/" + part):
            asset = read_json(text + ".asset")
            c = (asset or {}).get("fields", {}).get("color")
            if isinstance(c, list) and len(c) >= 3:
                return tuple(round(v * 255) for v in c[:3]) + (255,)
    return None


def character_icon(good):
    colours = skin_colours(good["SkinPrefab"]) or []
    body = colours[0] if colours else hashed_colour(good["_inventoryId"])
    second = colours[1] if len(colours) > 1 else shade(body, 0.6)
    skin = (240, 200, 160, 255)
    legs = part_colour(good["SkinPrefab"], "Accent") or second
    arms = part_colour(good["SkinPrefab"], "Arms") or body
    ears = part_colour(good["SkinPrefab"], "Ears")
    p = Picture()
    p.disc(64, 64, 60, (255, 255, 255, 60))
    p.stick(50, 84, 46, 116, 8, legs)
    p.stick(78, 84, 82, 116, 8, legs)
    p.stick(40, 50, 26, 80, 7, arms)
    p.stick(88, 50, 102, 80, 7, arms)
    p.box(40, 44, 88, 92, body, corner=10)
    if ears:
        p.disc(51, 14, 7, ears)
        p.disc(77, 14, 7, ears)
    p.disc(64, 28, 17, part_colour(good["SkinPrefab"], "Head") or skin)
    p.disc(58, 26, 2.5, (40, 30, 30, 255))
    p.disc(70, 26, 2.5, (40, 30, 30, 255))
    p.write(good["Icon"])


def ball_icon(good):
    colours = skin_colours(good["SkinPrefab"]) or []
    main = colours[0] if colours else hashed_colour(good["_inventoryId"])
    p = Picture()
    p.disc(64, 64, 54, main)
    p.ring(64, 64, 54, 4, shade(main, 0.55))
    patch = shade(main, 0.45) if sum(main[:3]) > 360 else shade(main, 1.8)
    centre = [(64 + 16 * math.cos(math.radians(90 + 72 * i)), 64 - 16 * math.sin(math.radians(90 + 72 * i)))
              for i in range(5)]
    p.polygon(centre, patch)
    for i in range(5):
        a = math.radians(90 + 72 * i)
        p.disc(64 + 40 * math.cos(a), 64 - 40 * math.sin(a), 9, patch)
    p.disc(46, 44, 9, (255, 255, 255, 90))
    p.write(good["Icon"])


def coin():
    p = Picture()
    gold, dark = (250, 200, 40, 255), (200, 140, 20, 255)
    p.disc(64, 64, 58, dark)
    p.disc(64, 60, 56, gold)
    p.ring(64, 60, 40, 6, dark)
    p.box(58, 36, 70, 84, dark, corner=4)
    p.write("UI/Icons/Coin")


def key():
    p = Picture()
    gold, dark = (255, 190, 40, 255), (180, 120, 20, 255)
    p.ring(40, 64, 22, 12, gold)
    p.box(58, 58, 118, 70, gold, corner=3)
    p.box(96, 70, 106, 88, gold, corner=2)
    p.box(110, 70, 118, 82, gold, corner=2)
    p.ring(40, 64, 22, 2, dark)
    p.write("UI/Icons/Key")


def lock():
    p = Picture()
    p.ring(64, 48, 26, 12, (180, 180, 190, 255))
    p.box(28, 52, 100, 116, (90, 90, 105, 255), corner=10)
    p.disc(64, 78, 9, (30, 30, 35, 255))
    p.box(60, 80, 68, 100, (30, 30, 35, 255), corner=3)
    p.write("UI/Icons/Lock")


def ad():
    p = Picture()
    p.box(12, 28, 116, 100, (60, 170, 90, 255), corner=16)
    p.polygon([(52, 44), (52, 84), (86, 64)], (255, 255, 255, 255))
    p.write("UI/Icons/Ad")


def star():
    p = Picture()
    points = []
    for i in range(10):
        radius = 58 if i % 2 == 0 else 24
        a = math.radians(90 + 36 * i)
        points.append((64 + radius * math.cos(a), 68 - radius * math.sin(a)))
    p.polygon(points, (255, 210, 50, 255))
    p.write("UI/Icons/Star")


def buttons():
    p = Picture()
    p.box(4, 4, 124, 124, (255, 255, 255, 255), corner=28)
    p.write("UI/Buttons/Rounded")
    p = Picture()
    p.disc(64, 64, 60, (255, 255, 255, 255))
    p.write("UI/Buttons/Round")


def app_icon():
    p = Picture()
    p.box(0, 0, 128, 128, (40, 160, 70, 255), corner=26)
    p.disc(64, 64, 40, (255, 255, 255, 255))
    for i in range(5):
        a = math.radians(90 + 72 * i)
        p.disc(64 + 26 * math.cos(a), 64 - 26 * math.sin(a), 8, (30, 30, 30, 255))
    p.disc(64, 64, 10, (30, 30, 30, 255))
    p.write("Icons/zesto_icon_android")


def publisher_logo():
    p = Picture()
    p.ring(64, 64, 48, 14, (255, 255, 255, 255))
    p.stick(40, 88, 88, 40, 8, (255, 120, 40, 255))
    p.write("Splash/publisher_logo")


WHITE = (255, 255, 255, 255)


def plate(name, colour, corner):
    """A rounded plate in its colour, a little lighter along its top edge."""
    p = Picture()
    p.box(4, 4, 124, 124, shade(colour, 0.8), corner=corner)
    p.box(4, 4, 124, 118, colour, corner=corner)
    p.box(12, 8, 116, 20, shade(colour, 1.2), corner=6)
    p.write("UI/Sprites/" + name)
SOFT = (225, 225, 232, 255)


def ui_sprites():
    p = Picture()
    p.disc(64, 64, 60, WHITE)
    p.write("UI/Sprites/Circle")

    p = Picture()
    p.box(4, 4, 124, 124, WHITE, corner=30)
    p.write("UI/Sprites/Plate")
    # Plates the templates leave untinted carry their own colour, so white text on them reads.
    for name, colour in (("Tile", (70, 130, 210, 255)), ("TabOn", (250, 160, 40, 255)), ("TabOff", (90, 110, 150, 255))):
        plate(name, colour, 22)

    frame = Picture()  # a ring: the inside stays see-through
    frame.paint(lambda x, y: max(_rounded(x, y, 64, 64, 60, 60, 22), -_rounded(x, y, 64, 64, 50, 50, 14)), WHITE)
    frame.write("UI/Sprites/Frame")

    p = Picture()
    p.box(6, 30, 122, 98, WHITE, corner=34)
    p.write("UI/Sprites/Badge")

    p = Picture()
    p.disc(64, 64, 40, WHITE)
    p.write("UI/Sprites/DotOn")
    p = Picture()
    p.disc(64, 64, 40, (255, 255, 255, 110))
    p.write("UI/Sprites/DotOff")

    p = Picture()  # light gold: gold where untinted, deeper where the template tints it gold
    p.disc(64, 64, 58, (235, 190, 60, 255))
    p.disc(64, 60, 56, (255, 225, 110, 255))
    p.ring(64, 60, 40, 6, (235, 190, 60, 255))
    p.box(58, 36, 70, 84, (235, 190, 60, 255), corner=4)
    p.write("UI/Sprites/Coin")

    p = Picture()
    p.ring(64, 48, 26, 12, (190, 190, 200, 255))
    p.box(28, 52, 100, 116, (110, 110, 125, 255), corner=10)
    p.disc(64, 78, 9, (30, 30, 35, 255))
    p.box(60, 80, 68, 100, (30, 30, 35, 255), corner=3)
    p.write("UI/Sprites/Lock")

    for name, colour, rim in (("KeyFull", (255, 190, 40, 255), (180, 120, 20, 255)),
                              ("KeyEmpty", (255, 255, 255, 70), (255, 255, 255, 140))):
        p = Picture()
        p.ring(40, 64, 22, 12, colour)
        p.box(58, 58, 118, 70, colour, corner=3)
        p.box(96, 70, 106, 88, colour, corner=2)
        p.box(110, 70, 118, 82, colour, corner=2)
        p.ring(40, 64, 22, 2, rim)
        p.write("UI/Sprites/" + name)

    p = Picture()
    p.disc(64, 64, 58, (40, 40, 45, 255))
    p.disc(64, 64, 54, WHITE)
    p.polygon(_pentagon(64, 64, 18), (40, 40, 45, 255))
    for i in range(5):
        a = math.radians(90 + 72 * i)
        p.polygon(_pentagon(64 + 44 * math.cos(a), 64 - 44 * math.sin(a), 12, i * 72 + 36), (40, 40, 45, 255))
    p.write("UI/Sprites/BallFull")
    p = Picture()
    p.disc(64, 64, 56, (255, 255, 255, 70))
    p.ring(64, 64, 54, 6, (255, 255, 255, 170))
    p.write("UI/Sprites/BallEmpty")

    p = Picture()
    p.disc(64, 64, 58, (230, 50, 50, 255))
    p.disc(64, 64, 42, WHITE)
    p.disc(64, 64, 26, (230, 50, 50, 255))
    p.disc(64, 64, 10, WHITE)
    p.write("UI/Sprites/TargetFull")
    p = Picture()
    p.ring(64, 64, 52, 8, (255, 255, 255, 170))
    p.ring(64, 64, 26, 8, (255, 255, 255, 170))
    p.write("UI/Sprites/TargetEmpty")

    p = Picture()
    p.box(8, 8, 120, 120, (200, 60, 140, 255), corner=30)
    p.paint(lambda x, y: max(_rounded(x, y, 64, 64, 38, 38, 14), -_rounded(x, y, 64, 64, 29, 29, 8)), WHITE)
    p.ring(64, 64, 16, 8, WHITE)
    p.disc(90, 38, 5, WHITE)
    p.write("UI/Sprites/Instagram")


def _star(p, cx, cy, outer, colour):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else outer * 0.42
        a = math.radians(90 + 36 * i)
        points.append((cx + radius * math.cos(a), cy - radius * math.sin(a)))
    p.polygon(points, colour)


def _gear(p, colour, hole):
    for i in range(8):
        a = math.radians(22.5 * 2 * i)
        p.stick(64, 64, 64 + 50 * math.cos(a), 64 + 50 * math.sin(a), 10, colour)
    p.disc(64, 64, 38, colour)
    p.disc(64, 64, 16, hole)


def _gift(p, box, ribbon, open_lid=False):
    p.box(22, 58, 106, 118, box, corner=6)
    lid_y = 26 if open_lid else 40
    p.box(16, lid_y, 112, lid_y + 20, shade(box, 0.85), corner=5)
    p.box(58, 58, 70, 118, ribbon)
    p.box(58, lid_y, 70, lid_y + 20, ribbon)
    p.disc(50, lid_y - 6, 10, ribbon)
    p.disc(78, lid_y - 6, 10, ribbon)


def _speaker(p, colour):
    p.box(22, 48, 46, 80, colour, corner=3)
    p.polygon([(40, 50), (74, 24), (74, 104), (40, 78)], colour)


def _phone(p, colour):
    p.box(40, 14, 88, 114, colour, corner=10)
    p.box(46, 24, 82, 96, (255, 255, 255, 0) if colour[3] == 0 else shade(colour, 0.6), corner=4)


def game_ui_sprites():
    """The shapes of the screens and popups: plates are white (tinted by the template), icons
    keep their colours."""
    for name, colour, corner in (("Button", (60, 180, 90, 255), 30), ("Back", (40, 50, 90, 255), 24),
                                 ("BarBack", (40, 40, 60, 255), 20), ("BarFill", (90, 210, 90, 255), 20),
                                 ("CategoryPlate", (70, 120, 200, 255), 24), ("DayPlate", (80, 110, 200, 255), 18),
                                 ("DayPlateToday", (245, 150, 40, 255), 18), ("MissionPlate", (50, 70, 140, 255), 22),
                                 ("SettingBack", (40, 50, 90, 255), 30), ("StageFill", (255, 200, 50, 255), 16),
                                 ("ChestBack", (120, 60, 170, 255), 40)):
        plate(name, colour, corner)
    p = Picture()
    p.box(4, 4, 124, 112, WHITE, corner=26)
    p.polygon([(30, 108), (56, 108), (24, 127)], WHITE)
    p.write("UI/Sprites/Message")
    p = Picture()
    p.box(0, 0, 128, 128, WHITE)
    p.write("UI/Sprites/Dim")
    for name, width in (("ButtonClear", 8), ("DaySelected", 10), ("SkinFrame", 8)):
        p = Picture()
        p.paint(lambda x, y, w=width: max(_rounded(x, y, 64, 64, 60, 60, 24), -_rounded(x, y, 64, 64, 60 - w, 60 - w, 24 - w)), WHITE)
        p.write("UI/Sprites/" + name)

    p = Picture()
    p.stick(28, 66, 54, 92, 9, (60, 190, 90, 255))
    p.stick(54, 92, 102, 36, 9, (60, 190, 90, 255))
    p.write("UI/Sprites/Check")
    p = Picture()
    p.disc(64, 64, 58, (220, 60, 60, 255))
    p.stick(42, 42, 86, 86, 8, WHITE)
    p.stick(86, 42, 42, 86, 8, WHITE)
    p.write("UI/Sprites/Close")
    p = Picture()
    gold, dark = (250, 200, 40, 255), (200, 140, 20, 255)
    for cx, cy in ((44, 78), (84, 78), (64, 50)):
        p.disc(cx, cy, 30, dark)
        p.disc(cx, cy - 2, 28, gold)
        p.ring(cx, cy - 2, 18, 4, dark)
    p.write("UI/Sprites/Coins")
    p = Picture()
    gold = (250, 195, 40, 255)
    p.ring(30, 40, 16, 7, gold)
    p.ring(98, 40, 16, 7, gold)
    p.box(30, 14, 98, 60, gold, corner=6)
    p.disc(64, 56, 34, gold)
    p.box(58, 80, 70, 100, gold)
    p.box(38, 100, 90, 116, shade(gold, 0.75), corner=4)
    p.write("UI/Sprites/Cup")
    p = Picture()  # light wood: the template tints it brown
    wood, band = (255, 220, 180, 255), (255, 240, 150, 255)
    p.box(14, 52, 114, 116, wood, corner=8)
    p.box(10, 28, 118, 58, shade(wood, 0.9), corner=12)
    p.box(14, 56, 114, 64, band)
    p.box(56, 50, 72, 76, band, corner=3)
    p.write("UI/Sprites/Chest")
    for name, box, ribbon, opened in (("Gift", (230, 70, 80, 255), (255, 215, 60, 255), False),
                                      ("GiftRed", (230, 70, 80, 255), (255, 215, 60, 255), False),
                                      ("GiftRedOpen", (230, 70, 80, 255), (255, 215, 60, 255), True),
                                      ("GiftBlue", (60, 120, 230, 255), (255, 255, 255, 255), False),
                                      ("GiftBlueOpen", (60, 120, 230, 255), (255, 255, 255, 255), True)):
        p = Picture()
        _gift(p, box, ribbon, opened)
        p.write("UI/Sprites/" + name)
    for name in ("SettingsIn", "SettingsOut"):
        p = Picture()
        _gear(p, WHITE if name == "SettingsOut" else SOFT, (0, 0, 0, 0))
        p.write("UI/Sprites/" + name)
    for name, off in (("Sound", False), ("SoundOn", False), ("SoundOff", True)):
        p = Picture()
        _speaker(p, WHITE)
        if off:
            p.stick(24, 24, 108, 104, 6, (220, 60, 60, 255))
        else:
            for radius in (22, 38):  # the right halves of two rings: the sound's waves
                p.paint(lambda x, y, r=radius: max(abs(math.hypot(x - 70, y - 64) - r) - 3, 80 - x), WHITE)
        p.write("UI/Sprites/" + name)
    for name, off in (("Vibro", False), ("VibroOn", False), ("VibroOff", True)):
        p = Picture()
        p.paint(lambda x, y: max(_rounded(x, y, 64, 64, 24, 50, 10), -_rounded(x, y, 64, 60, 16, 36, 4)), WHITE)
        if off:
            p.stick(24, 24, 104, 104, 6, (220, 60, 60, 255))
        else:
            for side in (-1, 1):
                p.stick(64 + side * 34, 40, 64 + side * 34, 88, 4, WHITE)
        p.write("UI/Sprites/" + name)
    p = Picture()
    for cx, cy, r in ((30, 74, 24), (98, 74, 24), (64, 54, 34)):
        _star(p, cx, cy, r, (255, 210, 50, 255))
    p.write("UI/Sprites/Stars")
    p = Picture()
    p.box(10, 26, 118, 102, (60, 170, 90, 255), corner=18)
    p.polygon([(52, 44), (52, 84), (86, 64)], WHITE)
    p.write("UI/Sprites/Video")
    p = Picture()  # a shield with a tick: the privacy settings
    p.polygon([(64, 12), (108, 28), (104, 72), (64, 116), (24, 72), (20, 28)], WHITE)
    p.stick(44, 64, 58, 80, 7, (60, 50, 90, 255))
    p.stick(58, 80, 86, 46, 7, (60, 50, 90, 255))
    p.write("UI/Sprites/Privacy")
    for name, colour in (("SwitchOn", (76, 217, 100, 255)), ("SwitchOff", (120, 125, 140, 255))):
        p = Picture()  # a switch's track; its knob is the white circle
        p.box(2, 2, 126, 126, colour, corner=40)
        p.write("UI/Sprites/" + name)
    p = Picture()
    p.stick(64, 112, 64, 34, 8, WHITE)
    p.polygon([(40, 44), (64, 12), (88, 44)], WHITE)
    p.disc(64, 112, 12, (255, 255, 255, 160))
    p.write("UI/Sprites/SwipeGuide")
    for name, count in (("TutorHumans", 3), ("TutorTargets", 2), ("TutorSequence", 4)):
        p = Picture()
        for i in range(count):
            cx = 64 + (i - (count - 1) / 2) * (100 / count)
            if name == "TutorTargets":
                p.disc(cx, 64, 20, (230, 50, 50, 255))
                p.disc(cx, 64, 12, WHITE)
                p.disc(cx, 64, 5, (230, 50, 50, 255))
            else:
                p.disc(cx, 44, 9, (240, 200, 160, 255))
                p.box(cx - 10, 56, cx + 10, 96, (60, 120, 230, 255), corner=5)
                if name == "TutorSequence":
                    p.disc(cx, 110, 5, WHITE)
        p.write("UI/Sprites/" + name)


def tutorial_hand():
    """The swipe hint's hand: a white pointing hand with a dark rim, the fingertip at the top
    middle, so the picture's centre sits where a thumb would start a swipe."""
    p = Picture()
    rim, skin, cuff = (55, 60, 75, 255), WHITE, (80, 160, 235, 255)

    def shape(colour, grow):
        p.stick(60, 58, 60, 14, 9 + grow, colour)               # the pointing finger
        for x, top in ((74, 52), (86, 56), (97, 62)):          # the folded fingers
            p.stick(x, top, x, top + 14, 7 + grow, colour)
        p.box(46 - grow, 52 - grow, 104 + grow, 100 + grow, colour, corner=16 + grow)  # the palm
        p.stick(50, 84, 30, 64, 8 + grow, colour)               # the thumb
        p.box(54 - grow, 96 - grow, 98 + grow, 122 + grow, cuff if grow == 0 else colour, corner=6)  # the cuff

    shape(rim, 4)
    shape(skin, 0)
    p.write("UI/Sprites/TutorialHand")


def _rounded(x, y, cx, cy, hx, hy, corner):
    qx, qy = abs(x - cx) - hx + corner, abs(y - cy) - hy + corner
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner


def _pentagon(cx, cy, radius, turn=0.0):
    return [(cx + radius * math.cos(math.radians(90 + turn + 72 * i)), cy - radius * math.sin(math.radians(90 + turn + 72 * i)))
            for i in range(5)]


def main():
    goods = read_json("Shop/ZestoShopGoods.asset")["fields"]
    for good in goods["HumanGoods"]:
        character_icon(good)
    for good in goods["BallGoods"]:
        ball_icon(good)
    coin()
    key()
    lock()
    ad()
    star()
    buttons()
    app_icon()
    publisher_logo()
    ui_sprites()
    game_ui_sprites()
    tutorial_hand()


if __name__ == "__main__":
    main()
