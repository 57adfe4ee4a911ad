#!/usr/bin/env python3
"""Paints the elements the creature picks up and writes their assets.

For every element: an icon and its silhouette (sprites for the screens), a skin texture and an emission texture
that the creature's material blends in, a material for the object on the track, the track object's template and
the element asset itself; one noise texture shapes every blend. Everything is generated here, nothing is drawn by
hand. Run it from the repository root after changing an element:

    python3 tools/paint_elements.py
"""
import json
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
ICON = 128
TEXTURE = 128

# name, file stem, colour (light, dark), icon shape, the transformation kinds, and the kind settings.
# Across the list every kind is present; "Light" never grows body parts however its flags read.
ELEMENTS = [
    {"name": "Fire", "stem": "fire", "light": (255, 150, 40), "dark": (200, 40, 20), "shape": "flame",
     "texture": True, "vfx": True, "mesh": True, "animation": True, "pattern": "flames",
     "speed": (0.0, 0.6), "noise": 0.7, "smooth": 0.15, "emissionSpeed": (0.0, 0.9),
     # The blazing run only at full evolution.
     "bonus": ("Second", 1.0, 1.3)},
    {"name": "Water", "stem": "water", "light": (90, 190, 255), "dark": (20, 80, 200), "shape": "drop",
     "texture": True, "vfx": False, "mesh": False, "animation": True, "pattern": "waves",
     "speed": (0.3, 0.0), "noise": 0.5, "smooth": 0.3, "emissionSpeed": (0.2, 0.0),
     "bonus": ("First", 0.6, 1.25)},
    {"name": "Light", "stem": "light", "light": (255, 245, 150), "dark": (235, 190, 40), "shape": "star",
     "texture": True, "vfx": True, "mesh": True, "animation": False, "pattern": "rays",
     "speed": (0.1, 0.1), "noise": 0.4, "smooth": 0.4, "emissionSpeed": (0.3, 0.3)},
    {"name": "Stone", "stem": "stone", "light": (185, 170, 150), "dark": (95, 85, 75), "shape": "hexagon",
     "texture": True, "vfx": False, "mesh": True, "animation": False, "pattern": "cells",
     "speed": (0.0, 0.0), "noise": 0.9, "smooth": 0.05, "emissionSpeed": (0.0, 0.0)},
    {"name": "Ice", "stem": "ice", "light": (210, 245, 255), "dark": (110, 180, 230), "shape": "crystal",
     "texture": True, "vfx": True, "mesh": True, "animation": True, "pattern": "cracks",
     "speed": (0.05, 0.05), "noise": 0.6, "smooth": 0.2, "emissionSpeed": (0.1, 0.0),
     "bonus": ("Second", 0.8, 1.4)},
    {"name": "Leaf", "stem": "leaf", "light": (150, 230, 80), "dark": (40, 140, 40), "shape": "leaf",
     "texture": False, "vfx": True, "mesh": True, "animation": True, "pattern": "veins",
     "speed": (0.0, 0.2), "noise": 0.5, "smooth": 0.25, "emissionSpeed": (0.0, 0.1),
     "bonus": ("First", 0.4, 1.15)},
]

SHADOW = (40, 44, 60)


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * clamp(t))) for x, y in zip(a, b))


def polygon_inside(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def shape_points(shape):
    """The icon's outline in [-1, 1] coordinates, y up."""
    if shape == "star":
        return [(math.cos(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42),
                 math.sin(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42)) for i in range(10)]
    if shape == "hexagon":
        return [(math.cos(i * math.pi / 3) * 0.9, math.sin(i * math.pi / 3) * 0.9) for i in range(6)]
    if shape == "crystal":
        return [(0, 0.95), (0.45, 0.35), (0.3, -0.95), (-0.3, -0.95), (-0.45, 0.35)]
    return None


def inside_shape(shape, x, y):
    if shape == "flame":
        # A drop whose tip sways to one side, with a bite out of its flank.
        sway = x + 0.22 * (y + 0.3) * math.sin(3.2 * y + 0.5)
        if (x - 0.38) ** 2 + (y - 0.2) ** 2 < 0.045:
            return False
        if y < -0.3:
            return sway * sway + (y + 0.3) ** 2 < 0.62 ** 2
        return y < 0.95 and abs(sway) < 0.62 * clamp(1.0 - (y + 0.3) / 1.25) ** 1.3
    if shape == "drop":
        if y < -0.2:
            return x * x + (y + 0.2) ** 2 < 0.65 ** 2
        return abs(x) < 0.65 * (1.0 - (y + 0.2) / 1.15) and y < 0.95
    if shape == "leaf":
        u, v = (x + y) / math.sqrt(2), (y - x) / math.sqrt(2)
        return (u / 0.95) ** 2 + (v / 0.45) ** 2 < 1.0
    return polygon_inside(x, y, shape_points(shape))


def icon_pixels(element, silhouette):
    size = ICON
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x = (px + 0.5) / size * 2.0 - 1.0
            y = 1.0 - (py + 0.5) / size * 2.0
            if not inside_shape(element["shape"], x, y):
                row.append((0, 0, 0, 0))
                continue
            # A dark rim: the point is near the edge when a small step outward leaves the shape.
            edge = any(not inside_shape(element["shape"], x + dx, y + dy)
                       for dx, dy in ((0.07, 0), (-0.07, 0), (0, 0.07), (0, -0.07)))
            if silhouette:
                row.append(SHADOW + (230,))
            elif edge:
                row.append(mix(element["dark"], (20, 20, 30), 0.45) + (255,))
            else:
                # Lit from the top left.
                row.append(mix(element["light"], element["dark"], clamp(0.5 + 0.5 * (x - y) * 0.8)) + (255,))
        rows.append(row)
    return rows


def pattern_value(pattern, u, v):
    """A tileable pattern in [0, 1] over u, v in [0, 1)."""
    tau = 2.0 * math.pi
    if pattern == "flames":
        return clamp(0.5 + 0.5 * math.sin(tau * (3 * u + 0.15 * math.sin(tau * 2 * v))) * math.cos(tau * v))
    if pattern == "waves":
        return clamp(0.5 + 0.5 * math.sin(tau * (4 * v + 0.25 * math.sin(tau * 2 * u))))
    if pattern == "rays":
        a = math.atan2(v - 0.5, u - 0.5)
        return clamp(0.5 + 0.5 * math.cos(8 * a))
    if pattern == "cells":
        best = 9.0
        rnd = random.Random(7)
        seeds = [(rnd.random(), rnd.random()) for _ in range(12)]
        for sx, sy in seeds:
            for ox in (-1, 0, 1):
                for oy in (-1, 0, 1):
                    best = min(best, math.hypot(u - sx - ox, v - sy - oy))
        return clamp(best * 3.5)
    if pattern == "cracks":
        return clamp(abs(math.sin(tau * (2 * u + v))) * abs(math.sin(tau * (u - 3 * v))) * 1.6)
    # veins
    return clamp(1.0 - abs(math.sin(tau * (3 * u + 3 * v))) ** 0.3 + 0.4 * math.sin(tau * v))


def texture_pixels(element, emission):
    rows = []
    for py in range(TEXTURE):
        row = []
        for px in range(TEXTURE):
            t = pattern_value(element["pattern"], px / TEXTURE, py / TEXTURE)
            if emission:
                glow = clamp((t - 0.55) / 0.45)
                row.append(mix((0, 0, 0), element["light"], glow) + (255,))
            else:
                row.append(mix(element["dark"], element["light"], t) + (255,))
        rows.append(row)
    return rows


def noise_pixels():
    """Tileable value noise of three octaves: the shape of every blend edge."""
    rnd = random.Random(42)
    rows = [[0.0] * TEXTURE for _ in range(TEXTURE)]
    for octave, weight in ((4, 0.55), (8, 0.3), (16, 0.15)):
        grid = [[rnd.random() for _ in range(octave)] for _ in range(octave)]
        for py in range(TEXTURE):
            for px in range(TEXTURE):
                gx, gy = px / TEXTURE * octave, py / TEXTURE * octave
                x0, y0 = int(gx), int(gy)
                fx, fy = gx - x0, gy - y0
                fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
                a = grid[y0 % octave][x0 % octave]
                b = grid[y0 % octave][(x0 + 1) % octave]
                c = grid[(y0 + 1) % octave][x0 % octave]
                d = grid[(y0 + 1) % octave][(x0 + 1) % octave]
                rows[py][px] += weight * ((a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy)
    return [[(int(v * 255),) * 3 + (255,) for v in row] for row in rows]


def write_json(relative, document):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2, ensure_ascii=False)
        f.write("\n")


def texture_asset(relative_png, name, size, wrap="Repeat"):
    return {"type": "Engine::Texture2D", "name": name,
            "fields": {"file": relative_png, "width": size, "height": size, "wrapMode": wrap}}


def sprite_asset(texture_path, name):
    return {"type": "Engine::Sprite", "name": name,
            "fields": {"_texture": {"asset": texture_path}, "_pivot": [0.5, 0.5], "_pixelsPerUnit": 100}}


def colour(rgb):
    return {"r": round(rgb[0] / 255, 3), "g": round(rgb[1] / 255, 3), "b": round(rgb[2] / 255, 3), "a": 1.0}


def track_object(element):
    """The object on the track: a floating, glowing primitive in the element's colours with a trigger volume."""
    stem = element["stem"]
    body = {"sphere": "sphere", "flame": "sphere", "drop": "sphere", "star": "cube", "hexagon": "cylinder",
            "crystal": "cube", "leaf": "capsule"}[element["shape"]]
    material = f"materials/elements/{stem}.asset.json"
    return {
        "name": f"Element {element['name']}",
        "components": [
            {"type": "Engine::BoxCollider", "fields": {"center": [0, 1, 0], "size": [1.2, 2, 1.2], "isTrigger": True}},
            {"type": "Core::TrackObjects::PickableElement",
             "fields": {"_element": {"asset": f"data/elements/{stem}.asset.json"}}},
        ],
        "children": [
            {"name": "Body", "transform": {"localPosition": [0, 1, 0], "localScale": [0.9, 0.9, 0.9],
                                           "localRotation": [0.0, 0.382683, 0.0, 0.92388]},
             "components": [{"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{body}.asset.json"}}},
                            {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": material}]}}]},
            {"name": "Halo", "transform": {"localPosition": [0, 0.05, 0], "localScale": [1.3, 0.02, 1.3]},
             "components": [{"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": "meshes/cylinder.asset.json"}}},
                            {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": material}]}}]},
        ],
    }


def main():
    write_png(os.path.join(ROOT, "textures/elements/blend_noise.png"), TEXTURE, TEXTURE, noise_pixels())
    write_json("textures/elements/blend_noise.asset.json",
               texture_asset("textures/elements/blend_noise.png", "blend noise", TEXTURE))
    for e in ELEMENTS:
        stem = e["stem"]
        for kind, pixels, size, wrap in (("icon", icon_pixels(e, False), ICON, "Clamp"),
                                         ("shadow", icon_pixels(e, True), ICON, "Clamp"),
                                         ("skin", texture_pixels(e, False), TEXTURE, "Repeat"),
                                         ("emission", texture_pixels(e, True), TEXTURE, "Repeat")):
            png = f"textures/elements/{stem}_{kind}.png"
            write_png(os.path.join(ROOT, png), size, size, pixels)
            write_json(f"textures/elements/{stem}_{kind}.asset.json", texture_asset(png, f"{stem} {kind}", size, wrap))
        for kind in ("icon", "shadow"):
            write_json(f"sprites/elements/{stem}_{kind}.asset.json",
                       sprite_asset(f"textures/elements/{stem}_{kind}.asset.json", f"{stem} {kind}"))
        write_json(f"materials/elements/{stem}.asset.json", {
            "type": "Engine::Material", "name": f"element {stem}",
            "fields": {"_shader": "Environment/Lit",
                       "_colors": [{"name": "_Color", "value": colour(e["light"])},
                                   {"name": "_EmissionColor", "value": colour(mix(e["light"], (0, 0, 0), 0.5))}],
                       "_textures": [{"name": "_MainTex", "value": {"asset": f"textures/elements/{stem}_skin.asset.json"}}]}})
        write_json(f"templates/elements/{stem}.template.json", {"objects": [track_object(e)]})
        fields = {
            "_template": {"asset": f"templates/elements/{stem}.template.json"},
            "_name": e["name"],
            "_sprite": {"asset": f"sprites/elements/{stem}_icon.asset.json"},
            "_shadow": {"asset": f"sprites/elements/{stem}_shadow.asset.json"},
            "_hasTextureTransformation": e["texture"],
            "_hasMeshTransformation": e["mesh"],
            "_hasVFXTransformation": e["vfx"],
            "_hasAnimationTransformation": e["animation"],
            "_mainTexture": {"asset": f"textures/elements/{stem}_skin.asset.json"},
            "_emissionTexture": {"asset": f"textures/elements/{stem}_emission.asset.json"},
            "_blendingTexture": {"asset": "textures/elements/blend_noise.asset.json"},
            "_speedTexture": list(e["speed"]),
            "_noisePowerTexture": e["noise"],
            "_smoothnessTexture": e["smooth"],
            "_emissionSpeedTexture": list(e["emissionSpeed"]),
        }
        if "bonus" in e:
            kind, threshold, multiplier = e["bonus"]
            fields.update({"_isBonusAnimation": True, "_bonusAnimationThreshold": threshold,
                           "_bonusAnimationType": kind, "_speedMultiplier": multiplier})
        write_json(f"data/elements/{stem}.asset.json",
                   {"type": "Core::Player::Evolution::BasicElement", "name": e["name"], "fields": fields})


if __name__ == "__main__":
    main()
