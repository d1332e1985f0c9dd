#!/usr/bin/env python3
"""Lays out the built-in city map and writes content/maps/Downtown.json and its icon.

The layout is a grid of 6 x 6 blocks between a ring road and straight streets,
with a wide avenue crossing at the centre, an open plaza around that crossing and
two parks. Blocks are cut into lots at random (fixed seed), so re-running the
script gives the same map. Run from the repository root:
    python3 tools/make_city_map.py
"""
import json
import random
import struct
import zlib

HALF = 170  # the map spans -170..170 on both axes
RING = 14   # width of the ring road along the edges
STREET = 12
AVENUE = 18
SIDEWALK = 2.5

WALL = "#6B7280"
TREE_SIZE = 2.5    # the trunk's footprint, an obstacle like a building
TREE_HEIGHT = 5.5
# Colours of the ground, streets and parks, and the light and paint of the renderer.
LOOK = {
    "sky": "#93C3EA",
    "ground": "#C9C2B2",
    "outskirts": "#AFA898",
    "pavement": "#CCC6BA",
    "kerb": "#EFEBE2",
    "street": "#3E444F",
    "park": "#8DBF6A",
    "canopy": "#4F8A3C",
    "trunk": "#7A5B3E",
    "crown": "#F7C431",
    "gem": "#D3264B",
    "windows": "#34445C",
    "roofs": "#8D9097",
    "markings": "#EDE9DC",
    "sun": {"azimuth": 235, "elevation": 53, "color": "#B3AB99"},
    "skyLight": "#78829A",
    "groundLight": "#45403A",
    "shadowStrength": 0.42,
    "haze": {"color": "#C9D8E6", "start": 140, "end": 650},
    "seeThroughOpacity": 0.3,
}
FACADES = ["#E9A178", "#F4D58D", "#A8C5DA", "#B8A1CF", "#9CC5A1",
           "#F1E3C6", "#D4A5A5", "#C9D6DF", "#E8C1A0", "#A3B9C9"]


def axis(half, ring, streets):
    """Street strips and block spans along one axis, from -half to half."""
    block = (2 * half - 2 * ring - sum(streets)) / (len(streets) + 1)
    strips, blocks = [(-half, -half + ring)], []
    pos = -half + ring
    for width in streets + [None]:
        blocks.append((pos, pos + block))
        pos += block
        if width is not None:
            strips.append((pos, pos + width))
            pos += width
    strips.append((half - ring, half))
    return strips, blocks


def axis_layout():
    return axis(HALF, RING, [STREET, STREET, AVENUE, STREET, STREET])


def centre(span):
    return (span[0] + span[1]) / 2


def rect(x0, y0, x1, y1):
    return {"x": (x0 + x1) / 2, "y": (y0 + y1) / 2, "sizeX": x1 - x0, "sizeY": y1 - y0}


def building(rng, x0, y0, x1, y1, low=4, high=12):
    entry = rect(x0, y0, x1, y1)
    entry["height"] = rng.randint(low * 2, high * 2) / 2
    entry["color"] = rng.choice(FACADES)
    return entry


def lots(rng, x0, y0, x1, y1):
    """Cuts a block's built area into one to four buildings sharing walls."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    pattern = rng.choice(["one", "halves_x", "halves_y", "quarters", "quarters", "three", "three"])
    if pattern == "one":
        return [building(rng, x0 + 3, y0 + 3, x1 - 3, y1 - 3, 8, 14)]
    if pattern == "halves_x":
        return [building(rng, x0, y0, mx, y1), building(rng, mx, y0, x1, y1)]
    if pattern == "halves_y":
        return [building(rng, x0, y0, x1, my), building(rng, x0, my, x1, y1)]
    if pattern == "quarters":
        return [building(rng, a, b, c, d) for a, c in ((x0, mx), (mx, x1)) for b, d in ((y0, my), (my, y1))]
    return [building(rng, x0, y0, mx, y1),
            building(rng, mx, y0, x1, my), building(rng, mx, my, x1, y1)]


def trees(rng, x0, y0, x1, y1):
    out = []
    for tx in (x0 + 8, centre((x0, x1)), x1 - 8):
        for ty in (y0 + 8, y1 - 8):
            jx, jy = rng.uniform(-2, 2), rng.uniform(-2, 2)
            out.append({"x": round(tx + jx, 1), "y": round(ty + jy, 1), "size": TREE_SIZE,
                        "height": TREE_HEIGHT})
    return out


def layout():
    rng = random.Random(20240611)
    streets_1d, blocks_1d = axis_layout()
    lines = [centre(s) for s in streets_1d]  # centre lines of every street, ring included
    parks_at = {(1, 4), (4, 1)}
    plaza_at = {(2, 2), (2, 3), (3, 2), (3, 3)}

    streets = []
    for s in streets_1d:
        streets.append(rect(s[0], -HALF, s[1], HALF))
        streets.append(rect(-HALF, s[0], HALF, s[1]))

    buildings, parks, park_trees = [], [], []
    for i, (bx0, bx1) in enumerate(blocks_1d):
        for j, (by0, by1) in enumerate(blocks_1d):
            x0, y0, x1, y1 = bx0 + SIDEWALK, by0 + SIDEWALK, bx1 - SIDEWALK, by1 - SIDEWALK
            if (i, j) in parks_at:
                parks.append(rect(bx0, by0, bx1, by1))
                park_trees += trees(rng, bx0, by0, bx1, by1)
            elif (i, j) in plaza_at:
                # One building in the corner away from the centre leaves an open square.
                sx = 1 if i == 3 else -1
                sy = 1 if j == 3 else -1
                cx = x1 if sx > 0 else x0
                cy = y1 if sy > 0 else y0
                buildings.append(building(rng, min(cx, cx - sx * 20), min(cy, cy - sy * 20),
                                          max(cx, cx - sx * 20), max(cy, cy - sy * 20), 10, 16))
            else:
                buildings += lots(rng, x0, y0, x1, y1)

    spawners = []
    along = [centre(blocks_1d[k]) for k in (0, 2, 3, 5)]
    edge = HALF - RING / 2
    for a in along:
        spawners.append({"x": a, "y": edge, "Direction": "TOP"})
        spawners.append({"x": -edge, "y": a, "Direction": "LEFT"})
        spawners.append({"x": edge, "y": a, "Direction": "RIGHT"})
        spawners.append({"x": a, "y": -edge, "Direction": "BOTTOM"})

    zones = []
    for x in lines[1:-1]:
        for y in lines[1:-1]:
            zones.append({"x": x, "y": y, "radius": 9 if x == 0 and y == 0 else 6})
    for p in parks:
        zones.append({"x": p["x"], "y": p["y"], "radius": 12})
    zones.append({"x": 0, "y": 0, "radius": 20})  # the plaza around the centre crossing

    points = []
    for a in lines:
        for b in lines:
            points.append({"x": a, "y": b})
    for a in lines:
        for k in range(len(lines) - 1):
            mid = (lines[k] + lines[k + 1]) / 2
            points.append({"x": a, "y": mid})
            points.append({"x": mid, "y": a})
    for p in parks:
        points.append({"x": p["x"] - 5, "y": p["y"]})
        points.append({"x": p["x"] + 5, "y": p["y"]})

    return {
        "name": "Downtown",
        "size": 2 * HALF,
        "look": LOOK,
        "nbMinionMax": 1500,  # minions on the map in all, the scattered ones and the pool
        "walls": {"height": 2.5, "thickness": 4, "color": WALL},
        "streets": streets,
        "parks": parks,
        "spawners": spawners,
        "botSpawns": zones,
        "interestPoints": points,
        "buildings": buildings,
        "trees": park_trees,
    }


def tidy(value):
    """Whole numbers are written without a fraction."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, float):
        return round(value, 2)
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def write_json(path, data):
    """One list entry per line: the file stays readable and diffs stay small."""
    out = ["{"]
    items = list(data.items())
    for n, (key, value) in enumerate(items):
        comma = "," if n + 1 < len(items) else ""
        if isinstance(value, list):
            out.append(f'  "{key}": [')
            for m, entry in enumerate(value):
                sep = "," if m + 1 < len(value) else ""
                out.append("    " + json.dumps(entry) + sep)
            out.append("  ]" + comma)
        elif isinstance(value, dict):
            out.append(f'  "{key}": {{')
            members = list(value.items())
            for m, (name, member) in enumerate(members):
                sep = "," if m + 1 < len(members) else ""
                out.append(f'    "{name}": {json.dumps(member)}{sep}')
            out.append("  }" + comma)
        else:
            out.append(f'  "{key}": {json.dumps(value)}{comma}')
    out.append("}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def hex_rgb(colour):
    return tuple(int(colour[k:k + 2], 16) for k in (1, 3, 5))


def write_icon(path, data, pixels=128):
    """A top view of the map: ground, streets, parks and roofs."""
    scale = pixels / data["size"]
    half = data["size"] / 2
    look = data["look"]
    image = [[hex_rgb(look["ground"]) for _ in range(pixels)] for _ in range(pixels)]

    def fill(entry, colour):
        x0 = int((entry["x"] - entry["sizeX"] / 2 + half) * scale)
        x1 = int((entry["x"] + entry["sizeX"] / 2 + half) * scale)
        y0 = int((entry["y"] - entry["sizeY"] / 2 + half) * scale)
        y1 = int((entry["y"] + entry["sizeY"] / 2 + half) * scale)
        for py in range(max(0, y0), min(pixels, max(y1, y0 + 1))):
            for px in range(max(0, x0), min(pixels, max(x1, x0 + 1))):
                image[pixels - 1 - py][px] = colour  # +y is up in the picture

    for s in data["streets"]:
        fill(s, hex_rgb(look["street"]))
    for p in data["parks"]:
        fill(p, hex_rgb(look["park"]))
    for b in data["buildings"]:
        fill(b, hex_rgb(b["color"]))
    for t in data["trees"]:
        fill({"x": t["x"], "y": t["y"], "sizeX": t["size"], "sizeY": t["size"]}, hex_rgb(look["canopy"]))

    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in image)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", pixels, pixels, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    city = tidy(layout())
    write_json("content/maps/Downtown.json", city)
    write_icon("content/maps/Downtown.png", city)
    print(f"{len(city['buildings'])} buildings, {len(city['spawners'])} spawn points, "
          f"{len(city['botSpawns'])} scatter zones, {len(city['interestPoints'])} interest points")
