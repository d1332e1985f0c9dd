#!/usr/bin/env python3
"""Lays out the downloadable city maps and writes each as a bundle in content/bundles/.

A bundle is a zip archive holding <Name>.json (the map template) and <Name>.png (its
icon). Entries carry a fixed date, so re-running the script gives the same bytes and
the same CRC-32, which it prints for maps.json. The bundle of version V is written as
content/bundles/<Name>.v<V>, the catalogue's address "file://bundles/<Name>.v" with the
version appended. Run from the repository root:
    python3 tools/make_bundle_maps.py
"""
import io
import random
import zipfile
import zlib

from make_city_map import TREE_HEIGHT, TREE_SIZE, axis, centre, rect, tidy, write_icon

VERSION = 1


def half_unit(value):
    return round(value * 2) / 2


def layout(spec):
    rng = random.Random(spec["seed"])
    half = spec["half"]
    strips, blocks = axis(half, spec["ring"], spec["streets"])
    lines = [centre(s) for s in strips]
    streets = []
    for s in strips:
        streets.append(rect(s[0], -half, s[1], half))
        streets.append(rect(-half, s[0], half, s[1]))

    buildings, parks, trees = [], [], []
    sidewalk = spec["sidewalk"]
    for i, (bx0, bx1) in enumerate(blocks):
        for j, (by0, by1) in enumerate(blocks):
            if (i, j) in spec["parks"]:
                parks.append(rect(bx0, by0, bx1, by1))
                for tx in (bx0 + 7, centre((bx0, bx1)), bx1 - 7):
                    for ty in (by0 + 7, by1 - 7):
                        trees.append({"x": round(tx + rng.uniform(-2, 2), 1),
                                      "y": round(ty + rng.uniform(-2, 2), 1),
                                      "size": TREE_SIZE, "height": TREE_HEIGHT})
                continue
            # Lot edges on half units: neighbours share a wall exactly once written out.
            x0, y0, x1, y1 = (half_unit(v) for v in (bx0 + sidewalk, by0 + sidewalk, bx1 - sidewalk,
                                                     by1 - sidewalk))
            # Rows of lots sharing walls, cut across the block.
            cuts = rng.randint(1, spec["maxLots"])
            along_x = rng.random() < 0.5
            for k in range(cuts):
                if along_x:
                    a, b = half_unit(x0 + (x1 - x0) * k / cuts), half_unit(x0 + (x1 - x0) * (k + 1) / cuts)
                    area = (a, y0, b, y1)
                else:
                    a, b = half_unit(y0 + (y1 - y0) * k / cuts), half_unit(y0 + (y1 - y0) * (k + 1) / cuts)
                    area = (x0, a, x1, b)
                entry = rect(*area)
                entry["height"] = rng.randint(spec["low"] * 2, spec["high"] * 2) / 2
                entry["color"] = rng.choice(spec["facades"])
                buildings.append(entry)

    edge = half - spec["ring"] / 2
    spawners = []
    for k in spec["spawnBlocks"]:
        a = centre(blocks[k])
        spawners.append({"x": a, "y": edge, "Direction": "TOP"})
        spawners.append({"x": -edge, "y": a, "Direction": "LEFT"})
        spawners.append({"x": edge, "y": a, "Direction": "RIGHT"})
        spawners.append({"x": a, "y": -edge, "Direction": "BOTTOM"})

    zones = [{"x": x, "y": y, "radius": 6} for x in lines[1:-1] for y in lines[1:-1]]
    zones += [{"x": p["x"], "y": p["y"], "radius": 10} for p in parks]
    points = [{"x": a, "y": b} for a in lines for b in lines]
    for a in lines:
        for k in range(len(lines) - 1):
            mid = (lines[k] + lines[k + 1]) / 2
            points.append({"x": a, "y": mid})
            points.append({"x": mid, "y": a})

    return tidy({
        "name": spec["name"],
        "size": 2 * half,
        "look": spec["look"],
        **spec.get("population", {}),
        "walls": {"height": 2.5, "thickness": 4, "color": spec["wall"]},
        "streets": streets,
        "parks": parks,
        "spawners": spawners,
        "botSpawns": zones,
        "interestPoints": points,
        "buildings": buildings,
        "trees": trees,
        **({"obstacles": spec["obstacles"]} if "obstacles" in spec else {}),
    })


def look(sky, ground, outskirts, pavement, kerb, street, park, canopy, trunk, crown, gem, windows,
         roofs, markings, sun, sky_light, ground_light, shadow, haze, start, end):
    return {"sky": sky, "ground": ground, "outskirts": outskirts, "pavement": pavement, "kerb": kerb,
            "street": street, "park": park, "canopy": canopy, "trunk": trunk, "crown": crown,
            "gem": gem, "windows": windows, "roofs": roofs, "markings": markings,
            "sun": {"azimuth": sun[0], "elevation": sun[1], "color": sun[2]},
            "skyLight": sky_light, "groundLight": ground_light, "shadowStrength": shadow,
            "haze": {"color": haze, "start": start, "end": end}, "seeThroughOpacity": 0.3}


MAPS = [
    {   # Low brick warehouses on a tight grid by the docks, under a grey sea light.
        "name": "Harbour", "seed": 31, "half": 150, "ring": 12, "streets": [11, 16, 11],
        "sidewalk": 2, "parks": {(0, 3)}, "maxLots": 3, "low": 3, "high": 8,
        "spawnBlocks": [0, 3], "wall": "#4B5563",
        # Stacks of crates left about the quays.
        "obstacles": {"nbObstacle": 40, "maxSide": 3, "color": "#8A6A45"},
        "facades": ["#9C4A3A", "#B5654A", "#7D6B5D", "#C98F5A", "#5E6F7A", "#A05A44"],
        "look": look("#A7B8C6", "#B8B4AA", "#7E95A3", "#C3C0B8", "#E4E1DA", "#34383F", "#7FA67A",
                     "#456E4A", "#6A5140", "#F2B233", "#1E7FC2", "#2D3B48", "#6F7378", "#E8E4D6",
                     (200, 40, "#A9AEB3"), "#7C8C9C", "#3E4348", 0.35, "#B9C7D2", 120, 560),
    },
    {   # Narrow lanes between tall, warm plaster houses and a green square.
        "name": "Oldtown", "seed": 47, "half": 160, "ring": 12, "streets": [9, 9, 9, 9, 9, 9],
        "sidewalk": 1.5, "parks": {(3, 3), (1, 5)}, "maxLots": 4, "low": 6, "high": 15,
        "spawnBlocks": [1, 3, 5], "wall": "#7A6A55",
        "facades": ["#E7C9A0", "#D9A57B", "#F0DFC0", "#C77D5A", "#E3B78C", "#B9926B"],
        "look": look("#F2C99B", "#D8C6A4", "#BFA27C", "#D6C8AE", "#F1E6D2", "#5A4B3F", "#93B36A",
                     "#5C7F36", "#6F4E33", "#FFD24A", "#8C2E9C", "#4A3A2E", "#A4643F", "#F3E9D2",
                     (250, 50, "#E0B98A"), "#A08772", "#4B3A2C", 0.4, "#F1D2AE", 110, 520),
    },
    {   # A snowed-in new town: wide avenues, few tall blocks and white parks.
        "name": "Frostgate", "seed": 59, "half": 170, "ring": 16, "streets": [20, 14, 20],
        "sidewalk": 3, "parks": {(0, 0), (3, 3), (1, 2)}, "maxLots": 2, "low": 10, "high": 22,
        "spawnBlocks": [0, 1, 2, 3], "wall": "#8FA3B5",
        # Blocks of ice cut from the frozen squares, on the wide avenues.
        "obstacles": {"nbObstacle": 60, "maxSide": 4, "color": "#8FB8D6"},
        "facades": ["#D9E4EE", "#AFC4D6", "#E8ECF1", "#8EA7BD", "#C7D3DE", "#6F8CA6"],
        "look": look("#CFE3F5", "#EEF3F7", "#E2EAF0", "#DCE4EA", "#FFFFFF", "#5B6775", "#E6EEF2",
                     "#3F6A5E", "#5E4A3A", "#FFB627", "#E23B52", "#304860", "#B8C6D3", "#FFFFFF",
                     (160, 25, "#C8D8EA"), "#9FB3CC", "#6A7684", 0.3, "#E6EFF7", 90, 480),
    },
    {   # Five times Downtown's ground: brick and stone boroughs under an autumn evening, for
        # crowds of ten thousand; the refill keeps to its schedule so that all of them arrive.
        "name": "Boroughs", "seed": 73, "half": 380, "ring": 16,
        "streets": [12, 12, 12, 20, 12, 12, 20, 12, 12, 12],
        "sidewalk": 2.5, "parks": {(1, 8), (2, 2), (5, 5), (8, 1), (9, 9), (4, 9), (9, 4)}, "maxLots": 3,
        "low": 5, "high": 16, "spawnBlocks": [1, 3, 5, 7, 9], "wall": "#6A5A55",
        "facades": ["#B5523B", "#D98E5F", "#8F5E4A", "#E3C29A", "#6E7F8F", "#C46F4F", "#A39081",
                    "#D7B46A"],
        "population": {"nbMinionMax": 10000, "refillOnSchedule": True},
        "look": look("#E9B99A", "#CDBCA8", "#A8907E", "#D2C5B4", "#EFE6D8", "#3B3C48", "#A9B45E",
                     "#C56F2E", "#5C4030", "#FFD04A", "#2B9E78", "#2F3550", "#7C665F", "#F2EAD8",
                     (290, 38, "#F0BE96"), "#8E7F9A", "#4A3C36", 0.42, "#EBC7AD", 220, 1200),
    },
]


def bundle_bytes(name, template_json, icon_png):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, data in ((name + ".json", template_json), (name + ".png", icon_png)):
            info = zipfile.ZipInfo(entry, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)
    return out.getvalue()


def main():
    import json
    import os
    import tempfile
    from make_city_map import write_json
    os.makedirs("content/bundles", exist_ok=True)
    for spec in MAPS:
        data = layout(spec)
        with tempfile.TemporaryDirectory() as scratch:
            json_path, png_path = os.path.join(scratch, "map.json"), os.path.join(scratch, "map.png")
            write_json(json_path, data)
            write_icon(png_path, data)
            with open(json_path, "rb") as f:
                template = f.read()
            with open(png_path, "rb") as f:
                icon = f.read()
        archive = bundle_bytes(spec["name"], template, icon)
        path = f"content/bundles/{spec['name']}.v{VERSION}"
        with open(path, "wb") as f:
            f.write(archive)
        json.loads(template)
        print(f"{path}: crc {zlib.crc32(archive)}, {len(data['buildings'])} buildings, "
              f"{len(data['spawners'])} spawn points")


if __name__ == "__main__":
    main()
