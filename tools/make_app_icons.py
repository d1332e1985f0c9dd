#!/usr/bin/env python3
"""Writes the program's icons, packaging/icons/throngs-<size>.png, from the skin icons the
game draws (content/icons/skins/, made by --capture-skin-icons): a leader in front of its
crowd, in the colours of four teams. Standard library only.

  python3 tools/make_app_icons.py
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from screenshot_stats import read_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..")
SIZES = (16, 32, 48, 64, 128, 256)
SIDE = 256
# Back to front: skin, centre x and feet y of the figure, its height; all in icon pixels.
CROWD = (
    ("DEFAULT_3", 58, 150, 118),
    ("DEFAULT_5", 198, 150, 118),
    ("DEFAULT_2", 92, 196, 138),
    ("DEFAULT_4", 164, 196, 138),
    ("DEFAULT_1", 128, 246, 176),
)


def load(skin):
    """The figure cropped to its opaque pixels, premultiplied: rows of [r, g, b, a] floats."""
    width, height, pixels = read_png(os.path.join(ROOT, "content/icons/skins", skin + ".png"), keep_alpha=True)
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    ys = [y for y in range(height) if any(p[3] for p in rows[y])]
    xs = [x for x in range(width) if any(rows[y][x][3] for y in ys)]
    return [[[c * p[3] / 255 for c in p[:3]] + [p[3]] for p in rows[y][xs[0]:xs[-1] + 1]]
            for y in range(ys[0], ys[-1] + 1)]


def scale(image, width, height):
    """Area-averaged resampling (4x4 samples a pixel) of premultiplied pixels."""
    source_h, source_w = len(image), len(image[0])
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            total = [0.0] * 4
            for sy in range(4):
                py = min(source_h - 1, int((y + (sy + 0.5) / 4) * source_h / height))
                for sx in range(4):
                    p = image[py][min(source_w - 1, int((x + (sx + 0.5) / 4) * source_w / width))]
                    for i in range(4):
                        total[i] += p[i]
            row.append([t / 16 for t in total])
        out.append(row)
    return out


def compose():
    canvas = [[[0.0] * 4 for _ in range(SIDE)] for _ in range(SIDE)]
    for skin, centre, feet, tall in CROWD:
        figure = load(skin)
        wide = max(1, round(len(figure[0]) * tall / len(figure)))
        figure = scale(figure, wide, tall)
        left, top = centre - wide // 2, feet - tall
        for y, row in enumerate(figure):
            for x, p in enumerate(row):
                cx, cy = left + x, top + y
                if 0 <= cx < SIDE and 0 <= cy < SIDE:
                    under = canvas[cy][cx]
                    canvas[cy][cx] = [p[i] + under[i] * (1 - p[3] / 255) for i in range(4)]
    return canvas


def write_png(path, image):
    raw = b""
    for row in image:
        line = bytearray([0])
        for r, g, b, a in row:
            unmul = 255 / a if a > 0 else 0
            line += bytes(min(255, round(c * unmul)) for c in (r, g, b)) + bytes([min(255, round(a))])
        raw += bytes(line)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    size = len(image)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(ROOT, "packaging/icons")
    os.makedirs(folder, exist_ok=True)
    icon = compose()
    for size in SIZES:
        path = os.path.join(folder, f"throngs-{size}.png")
        write_png(path, icon if size == SIDE else scale(icon, size, size))
        print(path)


if __name__ == "__main__":
    main()
