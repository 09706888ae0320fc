#!/usr/bin/env python3
"""Draws the game's icons (RGBA PNGs) into content/Resources/.

- Shop/Icons/<id>.png for every `Icon` of the goods table: a figure for a character skin, a ball
  for a ball skin, in the colours of the skin's materials.
- UI/Icons (coin, key, lock, ad, star), UI/Buttons (rounded, round), the app icon and the
  publisher logo the splash shows.
- UI/Sprites: the shapes the HUD and shop templates name. Plain shapes are white so the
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


def character_icon(good):
    colours = skin_colours(good["SkinPrefab"]) or []
    body = colours[0] if colours else hashed_colour(good["_inventoryId"])
    second = colours[1] if len(colours) > 1 else shade(body, 0.6)
    skin = (240, 200, 160, 255)
    p = Picture()
    p.disc(64, 64, 60, (255, 255, 255, 60))
    p.stick(50, 84, 46, 116, 8, second)
    p.stick(78, 84, 82, 116, 8, second)
    p.stick(40, 50, 26, 80, 7, body)
    p.stick(88, 50, 102, 80, 7, body)
    p.box(40, 44, 88, 92, body, corner=10)
    p.disc(64, 28, 17, skin)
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
SOFT = (225, 225, 232, 255)


def ui_sprites():
    p = Picture()
    p.disc(64, 64, 60, WHITE)
    p.write("UI/Sprites/Circle")

    for name, corner in (("Plate", 30), ("Tile", 20), ("TabOn", 24)):
        p = Picture()
        p.box(4, 4, 124, 124, WHITE, corner=corner)
        p.write("UI/Sprites/" + name)
    p = Picture()
    p.box(4, 4, 124, 124, (200, 200, 210, 255), corner=24)
    p.write("UI/Sprites/TabOff")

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

    p = Picture()  # white, so the template's gold tints it
    p.disc(64, 64, 58, (205, 205, 205, 255))
    p.disc(64, 60, 56, WHITE)
    p.ring(64, 60, 40, 6, (205, 205, 205, 255))
    p.box(58, 36, 70, 84, (205, 205, 205, 255), corner=4)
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


if __name__ == "__main__":
    main()
