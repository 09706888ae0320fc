#!/usr/bin/env python3
"""Draws the emoji bubble's sprites (small RGBA PNGs) into content/Resources/Emoji/.

Run from the repository root: python3 tools/make_emoji_sprites.py
The output is committed; run again only to change the pictures.
"""
import math
import os
import struct
import zlib

SIZE = 32
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "Resources", "Emoji")

YELLOW = (255, 204, 51, 255)
DARK = (70, 40, 20, 255)
WHITE = (255, 255, 255, 255)
RED = (220, 50, 50, 255)
BLUE = (90, 160, 255, 255)
CLEAR = (0, 0, 0, 0)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def canvas():
    return [[CLEAR for _ in range(SIZE)] for _ in range(SIZE)]


def disc(img, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = colour


def arc(img, cx, cy, r, start, end, colour, width=1.2):
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            angle = math.degrees(math.atan2(dy, dx)) % 360
            if abs(math.hypot(dx, dy) - r) <= width and start <= angle <= end:
                img[y][x] = colour


def face():
    img = canvas()
    disc(img, 16, 16, 14, YELLOW)
    return img


def eyes(img, colour=DARK, r=2):
    disc(img, 11, 12, r, colour)
    disc(img, 21, 12, r, colour)


def smile():
    img = face()
    eyes(img)
    arc(img, 16, 16, 8, 30, 150, DARK)
    return img


def wink():
    img = face()
    disc(img, 11, 12, 2, DARK)
    arc(img, 21, 13, 2.5, 200, 340, DARK, 0.8)
    arc(img, 16, 16, 8, 30, 150, DARK)
    return img


def neutral():
    img = face()
    eyes(img)
    for x in range(11, 22):
        img[22][x] = DARK
    return img


def laugh():
    img = face()
    arc(img, 11, 13, 2.5, 200, 340, DARK, 0.8)
    arc(img, 21, 13, 2.5, 200, 340, DARK, 0.8)
    for y in range(17, 25):
        for x in range(9, 24):
            if (x + 0.5 - 16) ** 2 / 49 + (y + 0.5 - 17) ** 2 / 49 <= 1 and y >= 17:
                img[y][x] = RED
    return img


def star_eyes():
    img = face()
    eyes(img, RED, 3)
    arc(img, 16, 16, 8, 30, 150, DARK)
    return img


def shocked():
    img = face()
    eyes(img, DARK, 2.5)
    disc(img, 16, 22, 4, DARK)
    return img


def dizzy():
    img = face()
    for cx in (11, 21):
        for d in range(-2, 3):
            img[12 + d][cx + d] = DARK
            img[12 - d][cx + d] = DARK
    disc(img, 16, 22, 3, DARK)
    disc(img, 26, 6, 3, BLUE)
    return img


def bubble():
    img = canvas()
    disc(img, 16, 15, 15, WHITE)
    for y in range(26, 32):
        for x in range(14, 14 + (32 - y)):
            img[y][x] = WHITE
    return img


SPRITES = {
    "Back/Bubble": bubble,
    "Idle/Smile": smile,
    "Idle/Wink": wink,
    "Idle/Neutral": neutral,
    "Goal/Laugh": laugh,
    "Goal/StarEyes": star_eyes,
    "Collision/Shocked": shocked,
    "Collision/Dizzy": dizzy,
}


def main():
    for name, draw in SPRITES.items():
        path = os.path.join(OUT, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(draw()))
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
