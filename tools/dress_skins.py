#!/usr/bin/env python3
"""The creature's skins: twelve body models of primitives in their own shapes and colours, the skin list with its
unlocking levels and prices, and the pictures of the economy screens (skin icons and the placeholder, head and
weapon icons, coins, keys and crates). Icons are drawn from the models themselves by a small ray caster, so a
picture always matches what the player will wear. Run it from the repository root; it rewrites
resources/templates/skins, resources/materials/player/skins, resources/textures/economy,
resources/sprites/economy and resources/data/skins_unlocking_sequence.asset.json:

    python3 tools/dress_skins.py
"""
import json
import math
import os

import dress_creature
from paint_elements import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
ICON = 128

# name, skin colour, belly colour, body scale, head scale, extras, unlocking level, price (0: rewarded ads).
# Skins 2, 4 and 6 are sold for coins (the new-skin screen never announces them); 7 to 10 take three ads.
SKINS = [
    ("Sprout", (92, 199, 82), (232, 240, 190), (1.1, 1.0, 1.3), (1.15, 1.05, 1.05), [], 0, 0),
    ("Ember", (232, 96, 52), (255, 214, 150), (1.15, 1.0, 1.3), (1.15, 1.05, 1.05), ["horns"], 2, 0),
    ("Frost", (120, 196, 240), (235, 248, 255), (1.0, 1.1, 1.2), (1.2, 1.1, 1.1), ["crest"], 3, 300),
    ("Pebble", (140, 136, 150), (205, 200, 210), (1.35, 0.9, 1.4), (1.1, 0.95, 1.0), ["plates"], 4, 0),
    ("Bubblegum", (246, 122, 190), (255, 220, 240), (1.0, 1.05, 1.15), (1.3, 1.2, 1.15), ["ears"], 5, 500),
    ("Sunny", (250, 206, 60), (255, 244, 200), (1.2, 1.0, 1.25), (1.15, 1.05, 1.05), ["spikes"], 6, 0),
    ("Midnight", (70, 64, 150), (150, 140, 220), (1.1, 1.15, 1.3), (1.1, 1.0, 1.0), ["horns", "crest"], 7, 800),
    ("Jade Dragon", (36, 160, 120), (200, 240, 200), (1.2, 1.1, 1.45), (1.1, 1.0, 1.1), ["wings", "horns"], 8, 0),
    ("Lava Golem", (170, 48, 40), (255, 150, 60), (1.45, 1.05, 1.45), (1.05, 0.95, 1.0), ["plates", "spikes"], 10, 0),
    ("Glacier Yeti", (236, 244, 255), (180, 210, 240), (1.4, 1.2, 1.35), (1.25, 1.15, 1.1), ["ears", "plates"], 12, 0),
    ("Royal Purple", (150, 70, 200), (230, 200, 250), (1.15, 1.05, 1.3), (1.2, 1.1, 1.05), ["wings", "crest"], 14, 0),
    ("Tiger", (246, 146, 40), (255, 236, 200), (1.15, 1.0, 1.4), (1.15, 1.05, 1.1), ["stripes", "ears"], 16, 0),
]


def stem(name):
    return name.lower().replace(" ", "_")


def material(path, name, rgb):
    write_json(path, {"type": "Engine::Material", "name": name, "fields": {
        "_shader": "Character/Lit", "_colors": [{"name": "_Color", "value": colour_value(rgb)}]}})
    return path


def colour_value(rgb):
    return {"r": round(rgb[0] / 255, 3), "g": round(rgb[1] / 255, 3), "b": round(rgb[2] / 255, 3), "a": 1.0}


def write_json(relative, document):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2, ensure_ascii=False)
        f.write("\n")


def mesh(name, kind, position, scale, mat, rotation=None, renderer_id=None):
    renderer = {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": mat}]}}
    if renderer_id:
        renderer["id"] = renderer_id
    transform = {"localPosition": [round(v, 4) for v in position], "localScale": [round(v, 4) for v in scale]}
    if rotation:
        transform["localRotation"] = rotation
    return {"name": name, "transform": transform,
            "components": [{"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{kind}.asset.json"}}},
                           renderer]}


def body_meshes(index):
    """The skin's own body: the shared creature shape, proportioned and coloured per skin, plus its extras."""
    name, skin_rgb, belly_rgb, body, head, extras = SKINS[index][:6]
    if index == 0:
        # The first skin is the creature every level is laid with: it keeps the shared materials.
        skin, belly = "materials/player/skin.asset.json", "materials/player/belly.asset.json"
    else:
        folder = f"materials/player/skins/{stem(name)}"
        skin = material(f"{folder}_skin.asset.json", f"{name} skin", skin_rgb)
        belly = material(f"{folder}_belly.asset.json", f"{name} belly", belly_rgb)
    eye, pupil = "materials/player/eye.asset.json", "materials/player/pupil.asset.json"
    bx, by, bz = body
    hx, hy, hz = head
    head_y = 0.95 + by * 0.5 + hy * 0.4
    eye_y, eye_z = head_y + 0.2 * hy, 0.35 + hz * 0.42
    q = dress_creature.quaternion
    parts = [
        # The body keeps the evolving material: the element textures blend in over the skin's colour.
        mesh("Body", "sphere", (0, 0.95, 0), body, body_material(index), renderer_id="bodyRenderer"),
        mesh("Belly", "sphere", (0, 0.85, 0.3 * bz / 1.3), (bx * 0.72, by * 0.75, bz * 0.62), belly),
        mesh("Head", "sphere", (0, head_y, 0.35), head, skin),
        mesh("Left Eye", "sphere", (-0.28, eye_y, eye_z), (0.4, 0.45, 0.3), eye),
        mesh("Right Eye", "sphere", (0.28, eye_y, eye_z), (0.4, 0.45, 0.3), eye),
        mesh("Left Pupil", "sphere", (-0.28, eye_y, eye_z + 0.14), (0.18, 0.22, 0.1), pupil),
        mesh("Right Pupil", "sphere", (0.28, eye_y, eye_z + 0.14), (0.18, 0.22, 0.1), pupil),
        mesh("Left Leg", "capsule", (-0.35 * bx / 1.1, 0.3, 0), (0.35, 0.3, 0.35), skin),
        mesh("Right Leg", "capsule", (0.35 * bx / 1.1, 0.3, 0), (0.35, 0.3, 0.35), skin),
        mesh("Tail", "capsule", (0, 0.8, -0.55 - bz * 0.15), (0.3, 0.45, 0.3), skin, rotation=q(pitch=60)),
    ]
    top = head_y + hy * 0.45
    if "horns" in extras:
        parts += [mesh("Left Horn", "capsule", (-0.32, top, 0.3), (0.14, 0.28, 0.14), belly, q(roll=25)),
                  mesh("Right Horn", "capsule", (0.32, top, 0.3), (0.14, 0.28, 0.14), belly, q(roll=-25))]
    if "ears" in extras:
        parts += [mesh("Left Ear", "sphere", (-0.5 * hx, top - 0.05, 0.3), (0.3, 0.4, 0.15), skin, q(roll=30)),
                  mesh("Right Ear", "sphere", (0.5 * hx, top - 0.05, 0.3), (0.3, 0.4, 0.15), skin, q(roll=-30))]
    if "crest" in extras:
        parts += [mesh(f"Crest {i + 1}", "cube", (0, 0.95 + by * 0.5 - 0.05, 0.2 - 0.35 * i), (0.1, 0.3, 0.25), belly,
                       q(pitch=20)) for i in range(3)]
    if "plates" in extras:
        parts += [mesh(f"Plate {i + 1}", "cube", (0, 0.95 + by * 0.35, -0.1 - 0.3 * i), (0.5, 0.12, 0.22), belly,
                       q(pitch=-15)) for i in range(2)]
    if "spikes" in extras:
        parts += [mesh(f"Spike {i + 1}", "capsule", (0.45 * s, 1.05, -0.2), (0.12, 0.22, 0.12), belly,
                       q(roll=-60 * s)) for i, s in enumerate((-1, 1))]
    if "wings" in extras:
        parts += [mesh("Left Wing", "sphere", (-0.75 * bx, 1.25, -0.3), (0.9, 0.12, 0.55), belly, q(roll=25)),
                  mesh("Right Wing", "sphere", (0.75 * bx, 1.25, -0.3), (0.9, 0.12, 0.55), belly, q(roll=-25))]
    if "stripes" in extras:
        parts += [mesh(f"Stripe {i + 1}", "cube", (0, 0.95 + 0.25 * (i - 1), 0), (bx * 1.01, 0.08, bz * 1.01),
                       "materials/player/pupil.asset.json") for i in range(3)]
    return parts


def body_material(index):
    """The evolving body material in the skin's colour (skin 0 keeps the shared one)."""
    if index == 0:
        return dress_creature.BODY_MATERIAL
    document = dress_creature.body_material()
    name = SKINS[index][0]
    document["name"] = f"{name} body"
    document["fields"]["_colors"][0]["value"] = colour_value(SKINS[index][1])
    path = f"materials/player/skins/{stem(name)}_body.asset.json"
    write_json(path, document)
    return path


def skin_model(index):
    """The model object of skin `index`: its primitives and the creature's animator, transformation controllers,
    heads and hands. A resolver on it injects the model when the skin changer makes it during the level."""
    model = {"name": "Model", "id": "playerModel",
             "components": [{"type": "Corvane::DIFramework::Resolver"}] + dress_creature.model_components("bodyRenderer"),
             "children": body_meshes(index) + dress_creature.model_children()}
    return model


def template_path(index):
    return f"templates/skins/{index:02d}_{stem(SKINS[index][0])}.template.json"


# [SECTION] A tiny ray caster for the icons

def quat_rotate(q, v):
    x, y, z, w = q
    vx, vy, vz = v
    tx, ty, tz = 2 * (y * vz - z * vy), 2 * (z * vx - x * vz), 2 * (x * vy - y * vx)
    return (vx + w * tx + (y * tz - z * ty), vy + w * ty + (z * tx - x * tz), vz + w * tz + (x * ty - y * tx))


def quat_conj(q):
    return (-q[0], -q[1], -q[2], q[3])


def quat_of(transform):
    r = transform.get("localRotation")
    if r is None:
        return (0.0, 0.0, 0.0, 1.0)
    if isinstance(r, dict):
        return (r["x"], r["y"], r["z"], r["w"])
    return tuple(r)


def collect_shapes(node, parent=None, colours=None):
    """World-space (kind, position, rotation, scale, colour) of every primitive under `node`, parents applied.
    Scales are taken as axis-aligned with the shape (our models do not shear)."""
    out = []
    tr = node.get("transform", {})
    pos = tuple(tr.get("localPosition", (0, 0, 0)))
    scale = tuple(tr.get("localScale", (1, 1, 1)))
    rot = quat_of(tr)
    if parent:
        ppos, prot, pscale = parent
        scaled = (pos[0] * pscale[0], pos[1] * pscale[1], pos[2] * pscale[2])
        rp = quat_rotate(prot, scaled)
        pos = (ppos[0] + rp[0], ppos[1] + rp[1], ppos[2] + rp[2])
        rot = quat_mul(prot, rot)
        scale = (scale[0] * pscale[0], scale[1] * pscale[1], scale[2] * pscale[2])
    if node.get("active", True) is False:
        return out
    kind, colour = None, None
    for c in node.get("components", []):
        if c["type"] == "Engine::MeshFilter":
            kind = c["fields"]["_mesh"]["asset"].split("/")[-1].split(".")[0]
        if c["type"] == "Engine::MeshRenderer":
            mats = c.get("fields", {}).get("_materials", [])
            if mats:
                colour = material_colour(mats[0]["asset"])
    if kind and colour:
        out.append((kind, pos, rot, scale, colour))
    for child in node.get("children", []):
        out += collect_shapes(child, (pos, rot, scale))
    return out


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


_colour_cache = {}


def material_colour(path):
    if path not in _colour_cache:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            document = json.load(f)
        c = next((e["value"] for e in document["fields"].get("_colors", []) if e["name"] == "_Color"),
                 {"r": 0.8, "g": 0.8, "b": 0.8})
        _colour_cache[path] = (c["r"], c["g"], c["b"])
    return _colour_cache[path]


def hit_unit(kind, o, d):
    """Nearest positive t and normal of a ray against the engine's unit primitives (local space)."""
    best = None

    def sphere(centre, radius):
        nonlocal best
        ox, oy, oz = o[0] - centre[0], o[1] - centre[1], o[2] - centre[2]
        b = ox * d[0] + oy * d[1] + oz * d[2]
        a = d[0] * d[0] + d[1] * d[1] + d[2] * d[2]
        c = ox * ox + oy * oy + oz * oz - radius * radius
        disc = b * b - a * c
        if disc < 0:
            return
        t = (-b - math.sqrt(disc)) / a
        if t > 1e-6 and (best is None or t < best[0]):
            p = (o[0] + d[0] * t - centre[0], o[1] + d[1] * t - centre[1], o[2] + d[2] * t - centre[2])
            best = (t, p)

    if kind == "sphere":
        sphere((0, 0, 0), 0.5)
    elif kind == "capsule":
        sphere((0, 0.5, 0), 0.5)
        sphere((0, -0.5, 0), 0.5)
        hit = cylinder_side(o, d, 0.5, 0.5)
        if hit and (best is None or hit[0] < best[0]):
            best = hit
    elif kind == "cylinder":
        hit = cylinder_side(o, d, 0.5, 1.0)
        if hit:
            best = hit
        for cap in (1.0, -1.0):
            if abs(d[1]) > 1e-9:
                t = (cap - o[1]) / d[1]
                x, z = o[0] + d[0] * t, o[2] + d[2] * t
                if t > 1e-6 and x * x + z * z <= 0.25 and (best is None or t < best[0]):
                    best = (t, (0, cap, 0))
    elif kind == "cube":
        tmin, tmax, normal = -1e9, 1e9, None
        for axis in range(3):
            if abs(d[axis]) < 1e-9:
                if abs(o[axis]) > 0.5:
                    return None
                continue
            t1, t2 = (-0.5 - o[axis]) / d[axis], (0.5 - o[axis]) / d[axis]
            n = [0, 0, 0]
            n[axis] = -1 if t1 < t2 else 1
            if t1 > t2:
                t1, t2 = t2, t1
            if t1 > tmin:
                tmin, normal = t1, tuple(n)
            tmax = min(tmax, t2)
        if tmin <= tmax and tmin > 1e-6:
            best = (tmin, normal)
    return best


def cylinder_side(o, d, radius, half):
    a = d[0] * d[0] + d[2] * d[2]
    if a < 1e-12:
        return None
    b = o[0] * d[0] + o[2] * d[2]
    c = o[0] * o[0] + o[2] * o[2] - radius * radius
    disc = b * b - a * c
    if disc < 0:
        return None
    t = (-b - math.sqrt(disc)) / a
    y = o[1] + d[1] * t
    if t > 1e-6 and -half <= y <= half:
        return (t, (o[0] + d[0] * t, 0, o[2] + d[2] * t))
    return None


def render(shapes, view="front", size=ICON, margin=0.12, background=None):
    """Orthographic picture of the shapes, fitted to the square; `view` is "front" (looking along -z from the
    creature's front, x to the right) or "side" (looking along +x, z to the right)."""
    if not shapes:
        return [[background or (0, 0, 0, 0)] * size for _ in range(size)]
    pts = []
    for kind, pos, rot, scale, _ in shapes:
        r = max(scale) * (1.0 if kind in ("capsule", "cylinder") else 0.5)
        pts.append((pos, r))

    def axes(p):
        return (p[0], p[1]) if view == "front" else (p[2], p[1])
    lo_u = min(axes(p)[0] - r for p, r in pts)
    hi_u = max(axes(p)[0] + r for p, r in pts)
    lo_v = min(axes(p)[1] - r for p, r in pts)
    hi_v = max(axes(p)[1] + r for p, r in pts)
    span = max(hi_u - lo_u, hi_v - lo_v) * (1 + 2 * margin)
    cu, cv = (lo_u + hi_u) / 2, (lo_v + hi_v) / 2
    if view == "front":
        direction, light = (0.0, 0.0, -1.0), normalise((-0.4, 0.6, 0.7))
    else:
        direction, light = (-1.0, 0.0, 0.0), normalise((0.6, 0.6, -0.4))
    prepared = []
    for kind, pos, rot, scale, colour in shapes:
        inv = quat_conj(rot)
        prepared.append((kind, pos, rot, inv, tuple(max(s, 1e-4) for s in scale), colour))
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            u = cu + ((x + 0.5) / size - 0.5) * span
            v = cv - ((y + 0.5) / size - 0.5) * span
            origin = (u, v, 50.0) if view == "front" else (50.0, v, u)
            best = None
            for kind, pos, rot, inv, scale, colour in prepared:
                lo = quat_rotate(inv, (origin[0] - pos[0], origin[1] - pos[1], origin[2] - pos[2]))
                ld = quat_rotate(inv, direction)
                lo = (lo[0] / scale[0], lo[1] / scale[1], lo[2] / scale[2])
                ld = (ld[0] / scale[0], ld[1] / scale[1], ld[2] / scale[2])
                hit = hit_unit(kind, lo, ld)
                if hit and (best is None or hit[0] < best[0]):
                    n = (hit[1][0] / scale[0], hit[1][1] / scale[1], hit[1][2] / scale[2])
                    best = (hit[0], normalise(quat_rotate(rot, n)), colour)
            if best is None:
                row.append(background or (0, 0, 0, 0))
                continue
            shade = 0.45 + 0.55 * max(0.0, sum(a * b for a, b in zip(best[1], light)))
            row.append(tuple(min(255, round(c * 255 * shade)) for c in best[2]) + (255,))
        pixels.append(row)
    return outline(pixels)


def normalise(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / length for c in v)


def outline(pixels, rgb=(30, 34, 52)):
    """A dark two-pixel rim around the silhouette, for the chunky look of the UI."""
    size = len(pixels)
    out = [row[:] for row in pixels]
    for y in range(size):
        for x in range(size):
            if pixels[y][x][3]:
                continue
            near = any(0 <= y + dy < size and 0 <= x + dx < size and pixels[y + dy][x + dx][3]
                       for dy in (-2, -1, 0, 1, 2) for dx in (-2, -1, 0, 1, 2) if dx * dx + dy * dy <= 5)
            if near:
                out[y][x] = rgb + (255,)
    return out


def silhouette(pixels, rgb=(70, 74, 96)):
    return [[(rgb + (p[3],)) if p[3] else p for p in row] for row in pixels]


# [SECTION] Pictures of the economy screens

def write_icon(name, pixels):
    png = f"textures/economy/{name}.png"
    write_png(os.path.join(ROOT, png), ICON, ICON, pixels)
    write_json(f"textures/economy/{name}.asset.json", {"type": "Engine::Texture2D", "name": name, "fields": {
        "file": png, "width": ICON, "height": ICON, "wrapMode": "Clamp"}})
    path = f"sprites/economy/{name}.asset.json"
    write_json(path, {"type": "Engine::Sprite", "name": name, "fields": {
        "_texture": {"asset": f"textures/economy/{name}.asset.json"}, "_pivot": [0.5, 0.5], "_pixelsPerUnit": 100}})
    return path


def head_shapes(index):
    """The bare head of skin 0 with head item `index` on top, as the heads window shows it."""
    base = [n for n in body_meshes(0) if n["name"] in ("Head", "Left Eye", "Right Eye", "Left Pupil", "Right Pupil")]
    heads = dress_creature.heads()
    item = dict(heads["children"][index])
    item["transform"] = heads["transform"]
    root = {"name": "Icon", "children": base + [item]}
    return collect_shapes(root)


def weapon_shapes(stem_name):
    with open(os.path.join(ROOT, f"templates/weapons/{stem_name}.template.json"), encoding="utf-8") as f:
        return collect_shapes(json.load(f)["objects"][0])


def disc(cx, cy, r, rgb, pixels):
    for y in range(ICON):
        for x in range(ICON):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                pixels[y][x] = rgb + (255,)


def coins(count):
    pixels = [[(0, 0, 0, 0)] * ICON for _ in range(ICON)]
    spots = [(64, 64)] if count == 1 else [(44, 78), (84, 78), (64, 46)]
    for cx, cy in spots:
        disc(cx, cy, 30 if count == 1 else 24, (196, 128, 20), pixels)
        disc(cx, cy, 24 if count == 1 else 19, (255, 206, 60), pixels)
        disc(cx - 6, cy - 6, 6, (255, 244, 180), pixels)
    return outline(pixels)


def key_icon():
    pixels = [[(0, 0, 0, 0)] * ICON for _ in range(ICON)]
    gold, dark = (255, 200, 50), (0, 0, 0, 0)
    disc(40, 64, 26, gold, pixels)
    disc(40, 64, 12, (0, 0, 0), pixels)
    for y in range(ICON):
        for x in range(ICON):
            if pixels[y][x][:3] == (0, 0, 0) and pixels[y][x][3]:
                pixels[y][x] = dark
            if 60 <= x <= 112 and 58 <= y <= 70 or (90 <= x <= 98 or 104 <= x <= 112) and 70 <= y <= 86:
                pixels[y][x] = gold + (255,)
    return outline(pixels)


def crate(opened):
    pixels = [[(0, 0, 0, 0)] * ICON for _ in range(ICON)]
    wood, band, lid = (176, 108, 52), (110, 64, 30), (206, 140, 70)
    for y in range(ICON):
        for x in range(ICON):
            if 16 <= x <= 112 and 56 <= y <= 112:
                pixels[y][x] = (band if (x < 24 or x > 104 or 80 <= y <= 86) else wood) + (255,)
            top = (16 <= x <= 112 and 36 <= y <= 56) if not opened else (24 <= x <= 104 and 8 <= y <= 24)
            if top:
                pixels[y][x] = lid + (255,)
    if opened:
        disc(64, 52, 16, (255, 230, 120), pixels)
    return outline(pixels)


def play_mark():
    """The rewarded-ad mark: a white play triangle on a green disc."""
    pixels = [[(0, 0, 0, 0)] * ICON for _ in range(ICON)]
    disc(64, 64, 56, (60, 180, 90), pixels)
    for y in range(ICON):
        for x in range(ICON):
            if 48 <= x <= 92 and abs(y - 64) <= (92 - x) * 0.6:
                pixels[y][x] = (255, 255, 255, 255)
    return outline(pixels)


def question_sign():
    """A white question mark on a dark rounded square: the picture of an item not owned yet."""
    pixels = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            px, py = x + 0.5, y + 0.5
            qx, qy = max(abs(px - 64) - 44, 0), max(abs(py - 64) - 44, 0)
            inside = math.hypot(qx, qy) <= 16
            r = math.hypot(px - 64, py - 48)
            angle = math.degrees(math.atan2(py - 48, px - 64))
            hook = 14 <= r <= 26 and not (60 < angle <= 180) or (58 <= px <= 70 and 62 <= py <= 84) \
                or math.hypot(px - 64, py - 98) <= 8
            if hook and inside:
                row.append((255, 255, 255, 255))
            elif inside:
                row.append((30, 34, 52, 235))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def burst():
    """Sun rays behind a new skin or element: twelve soft wedges."""
    pixels = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            dx, dy = x + 0.5 - 64, y + 0.5 - 64
            r = math.hypot(dx, dy) / 64
            ray = 0.5 + 0.5 * math.cos(12 * math.atan2(dy, dx))
            alpha = max(0.0, min(1.0, (1 - r) * 1.6)) * (0.35 + 0.65 * ray)
            row.append((255, 220, 90, round(255 * alpha)))
        pixels.append(row)
    return pixels


def question_mark():
    shapes = collect_shapes({"name": "Icon", "children": body_meshes(0)})
    return silhouette(render(shapes))


def treasure_key():
    """The key on the track: a golden key of primitives that hovers and spins over the road, with a burst for its
    pick-up; the creature's touch takes it."""
    gold = material("materials/track/key_gold.asset.json", "key gold", (255, 200, 50))
    q = dress_creature.quaternion
    key = {"name": "Key", "transform": {"localPosition": [0, 1.2, 0]}, "components": [
        {"type": "Core::Player::Animation::AnimLevitation", "fields": {"_duration": 1.4, "_heigth": 0.25}},
        {"type": "Core::TrackObjects::RotationAnimation", "fields": {"_rotation": [0, 120, 0]}}],
        "children": [mesh("Ring", "cylinder", (-0.35, 0, 0), (0.55, 0.06, 0.55), gold, q(pitch=90)),
                     mesh("Shaft", "cube", (0.25, 0, 0), (0.8, 0.14, 0.1), gold),
                     mesh("Tooth 1", "cube", (0.45, -0.14, 0), (0.1, 0.2, 0.1), gold),
                     mesh("Tooth 2", "cube", (0.6, -0.14, 0), (0.1, 0.2, 0.1), gold)]}
    fx = {"name": "Key Burst", "transform": {"localPosition": [0, 1.2, 0]}, "components": [
        {"type": "Engine::ParticleSystem", "id": "keyBurst", "fields": {
            "duration": 0.6, "looping": False, "playOnAwake": False, "emissionRate": 0,
            "bursts": [{"time": 0, "count": 24}], "startLifetime": 0.6, "startSpeed": 4, "startSize": 0.3,
            "startColor": [1, 0.85, 0.2, 1], "simulationSpace": "World", "stopAction": "Destroy"}}]}
    write_json("templates/track/treasure_key.template.json", {"objects": [{
        "name": "Treasure Key", "components": [
            {"type": "Engine::BoxCollider", "fields": {"size": [1.6, 2.0, 1.6], "center": [0, 1.0, 0], "isTrigger": True}},
            {"type": "Core::Treasure::TreasureKey", "fields": {"_fx": {"ref": "keyBurst"}}}],
        "children": [key, fx]}]})


def main():
    treasure_key()
    sequence = []
    placeholder = write_icon("skin_locked", question_mark())
    for index, skin in enumerate(SKINS):
        model = skin_model(index)
        write_json(template_path(index), {"objects": [model]})
        icon = write_icon(f"skin_{index:02d}", render(collect_shapes({"name": "Icon", "children": body_meshes(index)})))
        level, price = skin[6], skin[7]
        sequence.append({"_instance": {"asset": template_path(index)}, "_icon": {"asset": icon},
                         "_questionMark": {"asset": placeholder}, "_unlockingLevel": level,
                         "_canBuy": price > 0, "_price": price})
    write_json("data/skins_unlocking_sequence.asset.json", {
        "type": "Core::Skins::SkinsUnlockingSequence", "name": "skins", "fields": {"UnlockingSkins": sequence}})
    for index in range(len(dress_creature.HEADS)):
        write_icon(f"head_{index}", render(head_shapes(index)))
    for index, weapon in enumerate(["machine_gun", "flame_thrower", "blaster", "rocket_launcher", "crossbow"]):
        write_icon(f"weapon_{index + 1}", render(weapon_shapes(weapon), view="side"))
    write_icon("weapon_0", silhouette(render(weapon_shapes("machine_gun"), view="side"), (150, 150, 160)))
    write_icon("money", coins(1))
    write_icon("super_money", coins(3))
    write_icon("key", key_icon())
    write_icon("crate_closed", crate(False))
    write_icon("crate_opened", crate(True))
    write_icon("ad_mark", play_mark())
    write_icon("burst", burst())
    write_icon("question", question_sign())


if __name__ == "__main__":
    main()
