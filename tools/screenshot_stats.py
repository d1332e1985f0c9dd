#!/usr/bin/env python3
"""Pixel statistics of the window's screenshots, for the end-to-end tests.

Reads 8-bit RGB or RGBA PNG files with the standard library only.

  screenshot_stats.py check FILE          fails unless the frame looks drawn: not blank,
                                          many colours, no single colour covering most of it
  screenshot_stats.py differ A B MIN      fails unless the mean change per channel is >= MIN
  screenshot_stats.py brightness FILE X Y W H
                                          prints the mean brightness (0..255) of a box whose
                                          corner X, Y is counted from the top left
  screenshot_stats.py change A B X Y W H  prints, within such a box, the mean change per
                                          channel (0..255) from A to B and the percentage of
                                          pixels changed by more than 24 in some channel
"""
import struct
import sys
import zlib


def read_png(path, keep_alpha=False):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    kept = channels if keep_alpha else 3
    pixels = [row[x * channels:x * channels + kept] for row in rows for x in range(width)]
    return width, height, pixels


def check(path):
    width, height, pixels = read_png(path)
    count = len(pixels)
    lum = [(299 * p[0] + 587 * p[1] + 114 * p[2]) // 1000 for p in pixels]
    mean = sum(lum) / count
    stddev = (sum((v - mean) ** 2 for v in lum) / count) ** 0.5
    buckets = {}
    for p in pixels:
        key = (p[0] >> 4, p[1] >> 4, p[2] >> 4)
        buckets[key] = buckets.get(key, 0) + 1
    top = max(buckets.values()) / count
    saturated = sum(1 for p in pixels if max(p) - min(p) > 60) / count
    print(f"{path}: {width}x{height} mean {mean:.1f} stddev {stddev:.1f} colours {len(buckets)} "
          f"largest colour {top:.1%} saturated {saturated:.1%}")
    problems = []
    if stddev < 20:
        problems.append("nearly uniform (blank?)")
    if len(buckets) < 64:
        problems.append("too few colours")
    if top > 0.8:
        problems.append("one colour covers most of the frame")
    if saturated < 0.05:
        problems.append("hardly any coloured pixels")
    if not 30 < mean < 230:
        problems.append("implausibly dark or bright")
    for problem in problems:
        print(f"{path}: {problem}")
    return not problems


def differ(a, b, minimum):
    wa, ha, pa = read_png(a)
    wb, hb, pb = read_png(b)
    if (wa, ha) != (wb, hb):
        print(f"{a} and {b} differ in size")
        return False
    change = sum(abs(x[c] - y[c]) for x, y in zip(pa, pb) for c in range(3)) / (3 * len(pa))
    print(f"{a} -> {b}: mean change {change:.2f} per channel")
    return change >= minimum


def change(a, b, x, y, w, h):
    wa, ha, pa = read_png(a)
    wb, hb, pb = read_png(b)
    if (wa, ha) != (wb, hb):
        raise ValueError(f"{a} and {b} differ in size")
    if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > wa or y + h > ha:
        raise ValueError(f"box {x} {y} {w} {h} is not inside the {wa}x{ha} frame")
    deltas = [[abs(pa[i][c] - pb[i][c]) for c in range(3)]
              for i in (row * wa + col for row in range(y, y + h) for col in range(x, x + w))]
    mean = sum(map(sum, deltas)) / (3 * len(deltas))
    # Flat colours hide a shift from the mean; a count of changed pixels sees it all the same.
    changed = sum(1 for d in deltas if max(d) > 24) / len(deltas)
    print(f"{mean:.2f} {100 * changed:.1f}")
    return True


def brightness(path, x, y, w, h):
    width, _, pixels = read_png(path)
    box = [pixels[row * width + col] for row in range(y, y + h) for col in range(x, x + w)]
    value = sum(sum(p) / 3 for p in box) / len(box)
    print(f"{value:.1f}")
    return True


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "check":
            return 0 if check(argv[2]) else 1
        if len(argv) == 5 and argv[1] == "differ":
            return 0 if differ(argv[2], argv[3], float(argv[4])) else 1
        if len(argv) == 7 and argv[1] == "brightness":
            return 0 if brightness(argv[2], *map(int, argv[3:7])) else 1
        if len(argv) == 8 and argv[1] == "change":
            return 0 if change(argv[2], argv[3], *map(int, argv[4:8])) else 1
    except (OSError, ValueError, zlib.error) as error:
        print(f"screenshot_stats: {error}")
        return 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
