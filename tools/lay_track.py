#!/usr/bin/env python3
"""Builds the level templates from the authored levels in levels/: the spline sections the creature runs along,
the road pieces drawn along them, the jump zones, the fall zones with their lower paths, the bridges, the elements
and track objects on the road, the player, the boss and its arena; and the levels sequence, in the order of the
level files' names. The templates are generated: change a level file and run, from the repository root,

    python3 tools/lay_track.py           # rewrites resources/templates/levels/ and the levels sequence
    python3 tools/lay_track.py --check   # lists the generated files that differ from what the levels make

A level file is a few lines of words and numbers; `#` starts a comment. See levels/README.md for its lines.
"""
import argparse
import copy
import json
import math
import os
import sys

import dress_creature
import dress_skins

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ROOT = os.path.join(TOP, "resources")
LEVELS_DIR = os.path.join(TOP, "levels")
SEQUENCE = os.path.join("data", "levels_sequence.asset.json")
ROAD_WIDTH = 6.0  # the sideways mover's track width: the creature never leaves the road sideways
BORDER = 0.2
PIECE = 10.0  # longest straight road piece
CURVE_PIECE_DEGREES = 7.5
FALL_DEPTH = 1.5
JUMP_GAP = (4.0, 14.0)  # the stretch of a jump section without road, from the section's start
GIZMO_STEP = 0.5  # units between the samples of the road's edges drawn in the developer view
RUN_UP = 12.0  # road behind the start, so that the first picture shows the creature on a road, not at its edge
LANES = {"left": -2.0, "centre": 0.0, "center": 0.0, "right": 2.0}
SECTION_KINDS = ("straight", "curve", "fall", "jump", "bridge")
# Short names of track object templates (resources/templates/track) for level files.
ALIASES = {"gate": "gate_multiplication", "door": "sliding_gate", "saw": "circular_saw", "gun": "machine_gun",
           "meteorites": "metheorit_emitter"}
# Parameters with a name of their own: (component type, field, how the value is written).
NAMED_PARAMETERS = {
    "times": ("Core::TrackObjects::GateMultiplicationElements", "_numberMultiplication", int),
    "element": ("Core::TrackObjects::PickableElement", "_element",
                lambda stem: {"asset": f"data/elements/{stem}.asset.json"}),
}
# A pit with water below it: the death volume and the splash volume at the same place.
GROUPS = {"pit": ["death_trigger", "water_trigger"]}


class LevelError(Exception):
    pass


class Level:
    """One authored level: its sections, its right elements, its boss and reward, and what lies on its road."""

    def __init__(self, path):
        self.path = os.path.relpath(path, TOP)
        self.stem = os.path.basename(path).rsplit(".", 1)[0]
        self.name = None
        self.elements, self.sections, self.objects = [], [], []
        self.slots = None  # the elements the slot lines place by index; the right elements unless a slots line says
        self.boss = None  # (health, damage, seconds between strikes)
        self.reward = None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                words = line.split("#", 1)[0].split()
                if words:
                    try:
                        self.read(words)
                    except (LevelError, ValueError, KeyError, IndexError) as e:
                        raise LevelError(f"{self.path}: line {number}: {e}") from None
        for what, value in (("elements", self.elements), ("boss", self.boss), ("reward", self.reward),
                            ("a section", self.sections)):
            if value is None or value == []:
                raise LevelError(f"{self.path}: no {what} line")
        for kind, distance, _, parameters in self.objects:
            if kind == "slot" and not 0 <= parameters["index"] < len(self.slot_elements()):
                raise LevelError(f"{self.path}: the slot at {distance:g} asks for element {parameters['index']} "
                                 f"of {len(self.slot_elements())} (slots {' '.join(self.slot_elements())})")

    def slot_elements(self):
        return self.slots if self.slots is not None else self.elements

    def read(self, words):
        head, rest = words[0], words[1:]
        if head == "name":
            self.name = " ".join(rest)
        elif head == "elements":
            for stem in rest:
                element_file(stem)
            self.elements = rest
        elif head == "slots":
            for stem in rest:
                element_file(stem)
            if not rest:
                raise LevelError("expected 'slots ELEMENT ...'")
            self.slots = rest
        elif head == "boss":
            # boss HEALTH DAMAGE [every SECONDS]
            if len(rest) not in (2, 4) or (len(rest) == 4 and rest[2] != "every"):
                raise LevelError("expected 'boss HEALTH DAMAGE [every SECONDS]'")
            self.boss = (int(rest[0]), int(rest[1]), float(rest[3]) if len(rest) == 4 else 1.5)
        elif head == "reward":
            self.reward = int(rest[0])
        elif head in SECTION_KINDS:
            if head == "curve":
                if len(rest) != 2:
                    raise LevelError("expected 'curve DEGREES RADIUS' (positive degrees turn right)")
                self.sections.append(("curve", (float(rest[0]), float(rest[1]))))
            else:
                if len(rest) != 1:
                    raise LevelError(f"expected '{head} LENGTH'")
                self.sections.append((head, float(rest[0])))
        elif head == "slot":
            # slot INDEX DISTANCE LANE: a placeholder the level's spawner fills with that element of its list
            if len(rest) != 3:
                raise LevelError("expected 'slot INDEX DISTANCE LANE'")
            self.objects.append(("slot", float(rest[1]), lane(rest[2]), {"index": int(rest[0])}))
        else:
            if len(rest) < 2:
                raise LevelError(f"expected '{head} DISTANCE LANE [NAME=VALUE ...]'")
            distance = float(rest[0])
            lateral = lane(rest[1])
            parameters = {}
            for item in rest[2:]:
                key, eq, value = item.partition("=")
                if not eq:
                    raise LevelError(f"'{item}' is not NAME=VALUE")
                parameters[key] = value
            self.objects.append((head, distance, lateral, parameters))

    def track_length(self):
        return sum(Section(kind, shape, (0, 0, 0), 0).length for kind, shape in self.sections)


def lane(word):
    """A lane by name, or units to the right of the centre line."""
    return LANES[word] if word in LANES else float(word)


def element_file(stem):
    path = os.path.join(ROOT, "data", "elements", f"{stem}.asset.json")
    if not os.path.exists(path):
        raise LevelError(f"no element '{stem}' (resources/data/elements/{stem}.asset.json)")
    return path


def object_templates(kind):
    """The template files an object line places: an element, a track object (by name or alias) or a template path."""
    if os.path.exists(os.path.join(ROOT, "data", "elements", f"{kind}.asset.json")):
        return [os.path.join("templates", "elements", f"{kind}.template.json")]
    if "/" in kind:
        paths = [kind]
    else:
        paths = [os.path.join("templates", "track", f"{name}.template.json")
                 for name in GROUPS.get(kind, [ALIASES.get(kind, kind)])]
    for p in paths:
        if not os.path.exists(os.path.join(ROOT, p)):
            raise LevelError(f"unknown object '{kind}': no element of that name and no resources/{p}")
    return paths


def parameter_value(text):
    try:
        return json.loads(text)
    except json.JSONDecodeError:
        return text


def apply_parameters(obj, parameters):
    """Writes each NAME=VALUE into the object: a named parameter into its field, `_field=VALUE` into the first
    game component of the object (depth first) that has that field, or else into its first game component."""
    components = []

    def collect(node):
        components.extend(c for c in node.get("components", []) if c["type"].startswith("Core::"))
        for child in node.get("children", []):
            collect(child)

    collect(obj)
    for key, text in parameters.items():
        if key in NAMED_PARAMETERS:
            type_name, field, convert = NAMED_PARAMETERS[key]
            targets = [c for c in components if c["type"] == type_name]
            if not targets:
                raise LevelError(f"'{key}' needs an object with {type_name}")
            targets[0].setdefault("fields", {})[field] = convert(text)
        elif key.startswith("_"):
            if not components:
                raise LevelError(f"'{key}': the object has no game component")
            target = next((c for c in components if key in c.get("fields", {})), components[0])
            target.setdefault("fields", {})[key] = parameter_value(text)
        else:
            raise LevelError(f"unknown parameter '{key}' (named ones: {', '.join(NAMED_PARAMETERS)}; or _field=VALUE)")


def yaw_quaternion(degrees):
    h = math.radians(degrees) / 2.0
    return [0.0, round(math.sin(h), 6), 0.0, round(math.cos(h), 6)]


def pitch_quaternion(degrees):
    h = math.radians(degrees) / 2.0
    return [round(math.sin(h), 6), 0.0, 0.0, round(math.cos(h), 6)]


def forward(yaw):
    r = math.radians(yaw)
    return (math.sin(r), 0.0, math.cos(r))


def right(yaw):
    r = math.radians(yaw)
    return (math.cos(r), 0.0, -math.sin(r))


def add(a, b, s=1.0):
    return tuple(a[i] + b[i] * s for i in range(3))


def rounded(v):
    return [round(x, 4) for x in v]


class Section:
    """One section: its kind, start point and heading, end point and heading, and its path as nodes."""

    def __init__(self, kind, shape, start, yaw):
        self.kind, self.start, self.yaw0 = kind, start, yaw
        if kind == "curve":
            degrees, radius = shape
            self.turn, self.radius = degrees, radius
            self.length = math.radians(abs(degrees)) * radius
        else:
            self.turn, self.radius, self.length = 0.0, 0.0, float(shape)
        self.yaw1 = yaw + self.turn
        self.end = self.point_at(self.length)[0]

    def point_at(self, distance):
        """Point and heading `distance` along the section."""
        if self.turn == 0.0:
            return add(self.start, forward(self.yaw0), distance), self.yaw0
        side = 1.0 if self.turn > 0 else -1.0
        centre = add(self.start, right(self.yaw0), side * self.radius)
        swept = math.degrees(distance / self.radius) * side
        yaw = self.yaw0 + swept
        point = add(centre, right(yaw), -side * self.radius)
        return point, yaw

    def nodes(self, drop=0.0):
        """Bézier nodes through the section (a cubic per quarter circle at most), `drop` units lower."""
        if self.turn == 0.0:
            pieces = 1
        else:
            pieces = max(1, math.ceil(abs(self.turn) / 45.0))
        step = self.length / pieces
        # Handle length of a cubic that follows a circular arc; a third of the chord on a straight.
        handle = step / 3.0 if self.turn == 0.0 else 4.0 / 3.0 * math.tan(math.radians(abs(self.turn) / pieces) / 4.0) * self.radius
        out = []
        for i in range(pieces + 1):
            p, yaw = self.point_at(step * i)
            p = (p[0], p[1] - drop, p[2])
            out.append({"position": rounded(p), "direction": rounded(add(p, forward(yaw), handle)), "up": [0, 1, 0]})
        return out


def lay(plan):
    sections, start, yaw = [], (0.0, 0.0, 0.0), 0.0
    for kind, shape in plan:
        s = Section(kind, shape, start, yaw)
        sections.append(s)
        start, yaw = s.end, s.yaw1
    return sections


def mesh_object(name, mesh, position, scale, renderer_id=None, rotation=None, materials=None):
    renderer = {"type": "Engine::MeshRenderer"}
    if renderer_id:
        renderer["id"] = renderer_id
    if materials:
        renderer["fields"] = {"_materials": [{"asset": m} for m in materials]}
    transform = {"localPosition": rounded(position), "localScale": rounded(scale)}
    if rotation:
        transform["localRotation"] = rotation
    return {"name": name, "transform": transform,
            "components": [{"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{mesh}.asset.json"}}},
                           renderer]}


class Counter:
    def __init__(self):
        self.n = 0

    def next(self):
        self.n += 1
        return self.n


def road_piece(counter, centre, yaw, length, angle, width=ROAD_WIDTH, lateral=0.0):
    n = counter.next()
    centre = add(centre, right(yaw), lateral)
    inside, left, right_id = f"road{n}Inside", f"road{n}Left", f"road{n}Right"
    half = width / 2.0 + BORDER / 2.0
    return {
        "name": f"Road {n} ({angle})",
        "transform": {"localPosition": rounded((centre[0], centre[1], centre[2])), "localRotation": yaw_quaternion(yaw)},
        "components": [{"type": "Core::LevelEnvironment::ArtRoad", "fields": {
            "_roadAngel": angle, "_roadInsideRenderer": {"ref": inside},
            "_leftRoadBorderRenderer": {"ref": left}, "_rightRoadBorderRenderer": {"ref": right_id}}}],
        "children": [
            mesh_object("Inside", "cube", (0, -0.1, 0), (width, 0.2, length), inside),
            mesh_object("Left Border", "cube", (-half, 0.1, 0), (BORDER, 0.4, length), left),
            mesh_object("Right Border", "cube", (half, 0.1, 0), (BORDER, 0.4, length), right_id),
        ],
    }


def straight_pieces(counter, section, start, end, drop=0.0, width=ROAD_WIDTH, lateral=0.0):
    span = end - start
    count = max(1, math.ceil(span / PIECE - 1e-6))
    out = []
    for i in range(count):
        a = start + span * i / count
        b = start + span * (i + 1) / count
        centre, yaw = section.point_at((a + b) / 2.0)
        centre = (centre[0], centre[1] - drop, centre[2])
        out.append(road_piece(counter, centre, yaw, b - a, "Straight", width, lateral))
    return out


def curve_pieces(counter, section):
    count = max(1, math.ceil(abs(section.turn) / CURVE_PIECE_DEGREES))
    step = section.length / count
    angle = "Degree30" if abs(section.turn) >= 30 else "Degree15"
    out = []
    for i in range(count):
        centre, yaw = section.point_at(step * (i + 0.5))
        # The outer edge of a chord piece must reach the arc's: lengthen it by the outer half-width's share.
        length = step * (1.0 + ROAD_WIDTH / 2.0 / section.radius) + 0.1
        out.append(road_piece(counter, centre, yaw, length, angle))
    return out


def box_trigger(name, centre, yaw, size, tag=None, layer=None, extra_components=(), trigger=True):
    obj = {"name": name,
           "transform": {"localPosition": rounded(centre), "localRotation": yaw_quaternion(yaw)},
           "components": [{"type": "Engine::BoxCollider", "fields": {"size": rounded(size), "isTrigger": trigger}}]
           + list(extra_components)}
    if tag:
        obj["tag"] = tag
    if layer:
        obj["layer"] = layer
    return obj


def bridge(section, number):
    centre, yaw = section.point_at(section.length / 2.0)
    length = section.length
    rail = ROAD_WIDTH / 2.0 + 0.25
    rails = []
    for name, side in (("Left Rail", -1.0), ("Right Rail", 1.0)):
        rails.append({"name": name, "layer": "BridgeCollider",
                      "transform": {"localPosition": [round(side * rail, 4), 0.75, 0]},
                      "components": [{"type": "Engine::BoxCollider", "fields": {"size": [0.3, 1.5, length]}},
                                     {"type": "Core::Player::Motion::BridgeCollider"}]})
    # The first bridge keeps the plain ids of the levels laid before there could be more than one.
    suffix = "" if number == 1 else str(number)
    inside, down, up = (f"bridge{part}{suffix}" for part in ("Inside", "Down", "Up"))
    return {
        "name": "Bridge" if number == 1 else f"Bridge {number}",
        "transform": {"localPosition": rounded(centre), "localRotation": yaw_quaternion(yaw)},
        "components": [{"type": "Core::LevelEnvironment::ArtBridge", "fields": {
            "_bridgeInsideRenderer": {"ref": inside}, "_downBridgeRenderer": {"ref": down},
            "_upBridgeRenderer": {"ref": up}}}],
        "children": [
            mesh_object("Inside", "cube", (0, -0.15, 0), (ROAD_WIDTH, 0.3, length), inside),
            mesh_object("Down", "cube", (0, -0.5, -(length / 2.0 + 1.0)), (ROAD_WIDTH, 0.3, 2), down),
            mesh_object("Up", "cube", (0, -0.5, length / 2.0 + 1.0), (ROAD_WIDTH, 0.3, 2), up),
        ] + rails,
    }


def load_template(kind):
    with open(os.path.join(ROOT, "templates", "track", f"{kind}.template.json"), encoding="utf-8") as f:
        return json.load(f)["objects"][0]


def rename_ids(node, prefix):
    """Gives every file-local id and reference inside a copied template its own prefix."""
    if isinstance(node, dict):
        for key, value in list(node.items()):
            if key in ("id", "ref") and isinstance(value, str):
                node[key] = prefix + value
            else:
                rename_ids(value, prefix)
    elif isinstance(node, list):
        for item in node:
            rename_ids(item, prefix)


def rotate_yaw(v, yaw):
    r = math.radians(yaw)
    return (v[0] * math.cos(r) + v[2] * math.sin(r), v[1], -v[0] * math.sin(r) + v[2] * math.cos(r))


def track_object(number, template, sections, distance, lateral, parameters=None):
    """A copy of a template standing `distance` along the track, `lateral` to the right of its centre line."""
    with open(os.path.join(ROOT, template), encoding="utf-8") as f:
        obj = json.load(f)["objects"][0]
    stem = os.path.basename(template).split(".")[0]
    rename_ids(obj, f"{stem}{number}_")
    if parameters:
        apply_parameters(obj, parameters)
    for component in obj.get("components", []):
        if component["type"] == "Core::TrackObjects::GateMultiplicationElements":
            times = component.get("fields", {}).get("_numberMultiplication", 2)
            obj["children"].append(number_segments(times, "materials/track/number_white.asset.json"))
    point, yaw = track_point(sections, distance, lateral)
    offset = obj.get("transform", {}).get("localPosition", [0, 0, 0])
    at = add(point, rotate_yaw(offset, yaw))
    transform = dict(obj.get("transform", {}))
    transform["localPosition"] = rounded(at)
    transform["localRotation"] = yaw_quaternion(yaw)
    obj["transform"] = transform
    obj["name"] = f"{obj['name']} {number}"
    return obj


SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def number_segments(number, material):
    """A gate's "xN" built of cubes in seven-segment style, standing above its frame, readable from the front."""
    w, h, t = 0.7, 1.2, 0.16  # digit width, height and stroke
    spots = {"a": (0, h, w, t), "g": (0, h / 2, w, t), "d": (0, 0, w, t), "f": (-w / 2, 3 * h / 4, t, h / 2),
             "b": (w / 2, 3 * h / 4, t, h / 2), "e": (-w / 2, h / 4, t, h / 2), "c": (w / 2, h / 4, t, h / 2)}
    text = str(number)
    cells = len(text) + 1
    pieces = []
    # The times sign in the first cell; the digits after it. The front of the gate faces the oncoming creature (-z).
    x0 = -(cells - 1) * (w + 0.3) / 2.0
    for angle in (45, -45):
        h2 = math.radians(angle) / 2.0
        pieces.append(mesh_object(f"Times {angle}", "cube", (x0, h / 2, -0.2), (0.6, t, t),
                                  rotation=[0.0, 0.0, round(math.sin(h2), 6), round(math.cos(h2), 6)], materials=[material]))
    for i, ch in enumerate(text):
        cx = x0 + (i + 1) * (w + 0.3)
        for seg in SEGMENTS.get(ch, ""):
            x, y, sx, sy = spots[seg]
            pieces.append(mesh_object(f"Digit {i + 1} {seg}", "cube", (cx + x, y, -0.2), (sx, sy, t), materials=[material]))
    return {"name": "Number Segments", "transform": {"localPosition": [0, 3.6, 0], "localScale": [1.6, 1.6, 1.6]},
            "children": pieces}


def finish_objects(sections, start):
    """The normalizer near the end of the last section and the finish ahead of it, where the normalizer's walk ends."""
    end = sum(s.length for s in sections)
    normalizer = track_object(start, os.path.join("templates", "track", "player_normalizer_trigger.template.json"),
                              sections, end - 8.0, 0.0, {"_player": '{"ref": "player"}'})
    finish = track_object(start + 1, os.path.join("templates", "track", "finish_trigger.template.json"), sections,
                          end - 3.0, 0.0)
    return [normalizer, finish]


def track_point(sections, distance, lateral):
    """Point and heading `distance` along the whole track, `lateral` to the right of its centre line."""
    for s in sections:
        if distance <= s.length:
            point, yaw = s.point_at(distance)
            return add(point, right(yaw), lateral), yaw
        distance -= s.length
    point, yaw = sections[-1].point_at(sections[-1].length)
    return add(point, right(yaw), lateral), yaw


def track_elements(placements, sections):
    """The elements on the road, and the slots: placeholders the level's spawner replaces by its elements when the
    level starts, so that a layout can be given other elements by changing only the list."""
    objects = []
    for i, (stem, distance, lateral) in enumerate(placements):
        point, yaw = track_point(sections, distance, lateral)
        if isinstance(stem, int):
            element = {"name": f"Element Slot {i + 1}", "components": [
                {"type": "Core::LevelEditorTools::ElementIndexer", "fields": {"_elementMapIndex": stem}}]}
        else:
            with open(os.path.join(ROOT, "templates", "elements", f"{stem}.template.json"), encoding="utf-8") as f:
                element = json.load(f)["objects"][0]
            element["name"] = f"{element['name']} {i + 1}"
        element["transform"] = {"localPosition": rounded(point), "localRotation": yaw_quaternion(yaw)}
        objects.append(element)
    return {"name": "Elements", "children": objects}


def player(section_refs, first_yaw):
    """The creature: the moving root with the motion components, the model pivot and a model of primitives."""
    return {
        "name": "Player",
        "id": "player",
        "tag": "Player",
        "layer": "Player",
        "transform": {"localRotation": yaw_quaternion(first_yaw)},
        "components": [
            {"type": "Core::Player::Motion::PlayerMotionController", "fields": {
                "_audioSource": {"ref": "playerAudio"},
                "_jumpSound": {"asset": "sounds/jump.asset.json"},
                "_landingSound": {"asset": "sounds/landing.asset.json"},
                "_jumpFX_in": {"asset": "templates/effects/jump_in.template.json"},
                "_jumpFX_out": {"asset": "templates/effects/jump_out.template.json"},
                "_jumpCurve": {"keys": [[0, 0, 0.4, 0.4], [0.5, 0.1, 0, 0], [1, 0, -0.4, -0.4]]},
                "JumpShake": []}},
            {"type": "Core::Player::Motion::SplineMotionDetector", "fields": {"Splines": section_refs}},
            {"type": "Core::Player::Motion::StraightMover"},
            {"type": "Core::Player::Motion::SidewaysMover", "fields": {"_trackWidth": ROAD_WIDTH}},
            {"type": "Core::Player::Motion::PlayerTrajectoryRotator"},
            {"type": "Core::Player::Motion::PlayerRotation"},
            {"type": "Engine::CapsuleCollider", "fields": {"center": [0, 1, 0], "radius": 0.6, "height": 2.2,
                                                           "isTrigger": True}},
            {"type": "Engine::Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "Engine::AudioSource", "id": "playerAudio"},
            {"type": "Core::Player::Evolution::PlayerEvolution", "fields": {
                "_modifiers": [{"ref": "healthModifier"}, {"ref": "damageModifier"}],
                # With two right elements the first one's skin is fully blended in from a total progress of 0.6.
                "_curveForTwoElementsBlend": {"keys": [[0, 0, 0, 1.6], [0.6, 1, 0, 0], [1, 1, 0, 0]]}}},
            {"type": "Core::Player::Characteristics::PlayerCharacteristicDispenser", "fields": {
                "_upgradeCharacteristicAccordance": {"asset": "data/upgrade_characteristic_accordance.asset.json"}}},
            {"type": "Core::Player::Characteristics::PlayerCharacteristics"},
            {"type": "Core::Player::Characteristics::HealthModifier", "id": "healthModifier"},
            {"type": "Core::Player::Characteristics::DamageModifier", "id": "damageModifier"},
            {"type": "Core::Player::Collisions::PlayerCollider"},
            *dress_creature.player_components(),
        ],
        "children": [water_splash(), {
            "name": "Model Pivot",
            # The model laid here is the first skin's; the skin changer swaps in the worn skin when the level starts.
            "components": [{"type": "Core::Player::Motion::PlayerMotionApplier"},
                           {"type": "Core::Skins::PlayerSkinChanger", "fields": {"_currentSkin": {"ref": "playerModel"}}}],
            "children": [dress_skins.skin_model(0)],
        }],
    }


def level_services():
    """The scene-wide helpers of the track objects: the pickup sounds and the level check of right elements."""
    with open(os.path.join(ROOT, "templates", "effects", "audio_pickable_elements.template.json"), encoding="utf-8") as f:
        audio = json.load(f)["objects"][0]
    return {"name": "Track Services", "children": [
        audio, {"name": "Level Check", "components": [{"type": "Core::TrackObjects::CheckingCorrectedElements"}]}]}


def water_splash():
    splash = copy.deepcopy(load_template("water_splash"))
    rename_ids(splash, "player_")
    return splash


def player_camera(first_yaw):
    return {
        "name": "Player Camera",
        "transform": {"localRotation": yaw_quaternion(first_yaw)},
        "components": [
            {"type": "Core::Player::Motion::CameraRotation", "fields": {"_source": {"ref": "player"}}},
            {"type": "CameraRig::VirtualCamera", "fields": {
                "_follow": {"ref": "player"}, "_followOffset": [0, 1.5, -14], "_followOffsetInOwnSpace": True,
                "_fieldOfView": 55}},
        ],
    }


# The battle at the end of the track: the wall the creature walks through after the normalizer, the arena floor
# beyond it, the boss standing on it facing the creature, the arena camera, and the battle itself.
BATTLE_MATERIALS = {stem: f"materials/battle/{stem}.asset.json"
                    for stem in ("boss_skin", "boss_belly", "boss_horn", "boss_eye", "wall", "arena")}
BOSS_DISTANCE = 8.0  # beyond the end of the track
WALL_BEFORE_END = 5.5  # between the normalizer (8 before the end) and the finish (3 before)
WALL_ROWS, WALL_COLUMNS, BRICK = 3, 5, (1.2, 0.8, 0.5)


def arm_player(player_object):
    """The creature's weapon pair: the controller on its root and the two hands on its model."""
    player_object["components"].append({"type": "Core::Battle::Weapons::WeaponController", "id": "weaponController",
                                        "fields": {
        "_playerRoot": {"ref": "player"},
        "_weaponsSettings": {"asset": "data/weapons_settings.asset.json"},
        "_weaponRootR": {"ref": "rightHand"}, "_weaponRootL": {"ref": "leftHand"},
        "_weaponHandler": {"ref": "weaponHandler"}}})
    pivot = player_object["children"][-1]
    model = pivot["children"][0]
    # The hands hang from the pivot, not the model: the model is replaced when another skin is worn.
    pivot["children"].append({"name": "Weapons", "id": "weaponHandler", "children": [
        {"name": "Right Hand", "id": "rightHand", "transform": {"localPosition": [0.8, 1.1, 0.35]}},
        {"name": "Left Hand", "id": "leftHand", "transform": {"localPosition": [-0.8, 1.1, 0.35]}}]})


def boss_object(boss, at, yaw):
    """A big horned creature of primitives; its stats are the level's (the sequence scales them again at load), its
    pose comes from the animator."""
    m = BATTLE_MATERIALS
    pupil = "materials/player/pupil.asset.json"
    parts = [
        mesh_object("Left Leg", "capsule", (-1.5, 1.1, 0), (1.4, 1.1, 1.4), materials=[m["boss_skin"]]),
        mesh_object("Right Leg", "capsule", (1.5, 1.1, 0), (1.4, 1.1, 1.4), materials=[m["boss_skin"]]),
        mesh_object("Body", "sphere", (0, 4.2, 0), (5.2, 5.4, 4.4), materials=[m["boss_skin"]]),
        mesh_object("Belly", "sphere", (0, 3.8, 1.2), (3.8, 4.0, 2.8), materials=[m["boss_belly"]]),
        mesh_object("Left Arm", "capsule", (-3.2, 5.0, 0.6), (1.2, 1.9, 1.2), rotation=[0, 0, -0.2588, 0.9659],
                    materials=[m["boss_skin"]]),
        mesh_object("Right Arm", "capsule", (3.2, 5.0, 0.6), (1.2, 1.9, 1.2), rotation=[0, 0, 0.2588, 0.9659],
                    materials=[m["boss_skin"]]),
        mesh_object("Head", "sphere", (0, 8.6, 0.5), (4.4, 3.9, 3.9), materials=[m["boss_skin"]]),
        mesh_object("Left Horn", "capsule", (-1.5, 10.8, 0.3), (0.55, 1.0, 0.55), rotation=[0, 0, 0.2588, 0.9659],
                    materials=[m["boss_horn"]]),
        mesh_object("Right Horn", "capsule", (1.5, 10.8, 0.3), (0.55, 1.0, 0.55), rotation=[0, 0, -0.2588, 0.9659],
                    materials=[m["boss_horn"]]),
        mesh_object("Left Eye", "sphere", (-0.95, 9.1, 2.2), (1.1, 1.3, 0.7), materials=[m["boss_eye"]]),
        mesh_object("Right Eye", "sphere", (0.95, 9.1, 2.2), (1.1, 1.3, 0.7), materials=[m["boss_eye"]]),
        mesh_object("Left Pupil", "sphere", (-0.95, 9.0, 2.55), (0.5, 0.7, 0.3), materials=[pupil]),
        mesh_object("Right Pupil", "sphere", (0.95, 9.0, 2.55), (0.5, 0.7, 0.3), materials=[pupil]),
    ]
    health, damage, delay = boss
    enemy = {"type": "Core::Battle::Enemy", "id": "boss",
             "fields": {"_maxHp": health, "_damage": damage, "_attackDelay": delay}}
    return {"name": "Boss", "transform": {"localPosition": rounded(at), "localRotation": yaw_quaternion(yaw)},
            "components": [enemy, {"type": "Core::Battle::EnemyAnimatorSetter"}],
            "children": [{"name": "Model", "id": "bossModel", "components": [
                {"type": "Engine::Animator", "fields": {"controller": {"asset": "data/animators/boss.asset.json"}}},
                {"type": "Core::Battle::EnemyPose", "fields": {"_pose": {"ref": "bossPose"}}}],
                "children": [{"name": "Pose", "id": "bossPose", "children": parts}]}]}


def arena_objects(sections):
    last = sections[-1]
    end, yaw = last.end, last.yaw1
    wall_at, _ = last.point_at(last.length - WALL_BEFORE_END)
    rows = []
    for r in range(WALL_ROWS):
        parts = []
        for c in range(WALL_COLUMNS):
            # Every other row is laid half a brick over, as bricks are.
            x = (c - (WALL_COLUMNS - 1) / 2.0) * BRICK[0] + (BRICK[0] / 2.0 if r % 2 else 0.0)
            part_id = f"wallPart{r + 1}_{c + 1}"
            brick = mesh_object(f"Brick {c + 1}", "cube", (x, BRICK[1] * (r + 0.5), 0), BRICK,
                                materials=[BATTLE_MATERIALS["wall"]])
            brick["components"] += [{"type": "Engine::BoxCollider"},
                                    {"type": "Engine::Rigidbody", "id": part_id,
                                     "fields": {"isKinematic": True, "mass": 0.5}}]
            parts.append(brick)
        rows.append({"name": f"Row {r + 1}", "components": [{"type": "Core::Battle::Row", "id": f"wallRow{r + 1}",
                     "fields": {"_wallParts": [{"ref": f"wallPart{r + 1}_{c + 1}"} for c in range(WALL_COLUMNS)]}}],
                     "children": parts})
    wall = {"name": "Wall", "transform": {"localPosition": rounded(wall_at), "localRotation": yaw_quaternion(yaw)},
            # The trigger volume stands just before the bricks, so that they do not set it off themselves.
            "components": [{"type": "Engine::BoxCollider", "fields": {"center": [0, 1.5, -1.2], "size": [6.4, 3, 0.8],
                                                                     "isTrigger": True}},
                           {"type": "Core::Battle::Wall", "fields": {
                               "_rows": [{"ref": f"wallRow{r + 1}"} for r in range(WALL_ROWS)]}}],
            "children": rows}
    floor_length = BOSS_DISTANCE + WALL_BEFORE_END + 8.0
    floor_centre = add(wall_at, forward(yaw), floor_length / 2.0 - 2.0)
    floor = mesh_object("Arena Floor", "cylinder", (floor_centre[0], -0.25, floor_centre[2]), (16, 0.2, 16),
                        materials=[BATTLE_MATERIALS["arena"]])
    floor["components"].append({"type": "Engine::BoxCollider", "fields": {"size": [1, 1, 1]}})
    # Behind the creature and a little to its right, high enough to see the boss over it.
    camera_at = add(add(end, forward(yaw), -16.0), right(yaw), 3.0)
    camera = {"name": "Arena Camera", "transform": {"localPosition": rounded((camera_at[0], 10.0, camera_at[2]))},
              "components": [{"type": "Core::Battle::CameraForFinalBattle"},
                             {"type": "CameraRig::VirtualCamera", "fields": {
                                 "_priority": 0, "_lookAt": {"ref": "bossModel"}, "_lookAtOffset": [0, 3.0, 0],
                                 "_fieldOfView": 55}}]}
    arena = {"name": "Arena", "transform": {}, "children": [floor, camera]}
    return wall, arena


def final_game():
    return {"name": "Final Game", "components": [{"type": "Core::Battle::FinalGame", "fields": {
        "_weaponController": {"ref": "weaponController"},
        # Above the creature's camera, whatever its priority.
        "_cameraPriorityOn": 20,
        "_enemyDamageFX": {"asset": "templates/effects/boss_hit.template.json"}}}]}


def level_root(name, elements, children):
    return {"name": name, "components": [
        {"type": "Corvane::DIFramework::Resolver"},
        {"type": "Core::LevelSystem::Definition::LevelInfo", "fields": {
            "_boss": {"ref": "boss"},
            "_artComponents": {"WaterRenderer": {"ref": "water"}, "ArtRoadsSearcher": {"ref": "roads"},
                               "ArtBridgeSearcher": {"ref": "bridges"}},
            "_defaultElements": [{"asset": f"data/elements/{stem}.asset.json"} for stem in elements]}},
        {"type": "Core::LevelSystem::Definition::Sender::LevelProxy"}], "children": children}


def water_surface(at):
    return {"name": "Water", "layer": "Water",
            "transform": {"localPosition": rounded((at[0], -2.0, at[2])), "localScale": [20, 1, 20]},
            "components": [{"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": "meshes/plane.asset.json"}}},
                           {"type": "Engine::MeshRenderer", "id": "water"}]}


def spline_object(name, spline_id, nodes):
    return {"name": name, "id": spline_id, "components": [{"type": "Spline::SplinePath", "fields": {"_nodes": nodes}}]}


def level_tools(spline_ids, slots):
    """The level's last object: the spawner that fills the element slots when the level starts, and the developer
    view's drawing of the road's edges along every spline. Last, so that the objects before it are created in the
    order and with the numbers they would have without it."""
    return {"name": "Level Tools", "components": [
        {"type": "Core::LevelEditorTools::LevelElementsSpawner",
         "fields": {"_elementsToSpawn": [{"asset": f"data/elements/{stem}.asset.json"} for stem in slots]}},
        *({"type": "Core::Gizmos::GizmosForSpline",
           "fields": {"_delta": GIZMO_STEP, "_radius": ROAD_WIDTH / 2.0, "_spline": {"ref": spline_id}}}
          for spline_id in spline_ids)]}


def build_level(level, name):
    """The level template's document."""
    sections = lay(level.sections)
    counter = Counter()
    roads, splines, refs, features, bridges = [], [], [], [], []
    for i, s in enumerate(sections):
        main_id = f"section{i + 1}Main"
        splines.append(spline_object(f"Section {i + 1} ({s.kind})", main_id, s.nodes()))
        ref = {"SplineMain": {"ref": main_id}}
        if s.kind == "curve":
            roads += curve_pieces(counter, s)
        elif s.kind == "fall":
            extra_id = f"section{i + 1}Extra"
            splines.append(spline_object(f"Section {i + 1} (fall, lower path)", extra_id, s.nodes(FALL_DEPTH)))
            ref["SplineExtra"] = {"ref": extra_id}
            # The left half stays at road height; the right half is a pit whose floor is the lower path.
            half = ROAD_WIDTH / 2.0
            roads += straight_pieces(counter, s, 0.0, s.length, width=half, lateral=-half / 2.0)
            roads += straight_pieces(counter, s, 0.0, s.length, drop=FALL_DEPTH)
            centre, yaw = s.point_at(s.length / 2.0)
            centre = add(centre, right(yaw), half / 2.0)
            features.append(box_trigger("Fall Zone", (centre[0], 0.5, centre[2]), yaw, (half, 1.0, s.length),
                                        extra_components=[{"type": "Core::Player::Motion::FallCollider"}]))
        elif s.kind == "jump":
            roads += straight_pieces(counter, s, 0.0, JUMP_GAP[0])
            roads += straight_pieces(counter, s, JUMP_GAP[1], s.length)
            centre, yaw = s.point_at(JUMP_GAP[0] - 1.5)
            features.append(box_trigger("Jump Zone", (centre[0], 1.0, centre[2]), yaw, (ROAD_WIDTH, 2.0, 1.0),
                                        tag="JumpZone"))
        elif s.kind == "bridge":
            bridges.append(s)
        else:
            roads += straight_pieces(counter, s, 0.0, s.length)
        refs.append(ref)

    placed, elements = [], []
    for kind, distance, lateral, parameters in level.objects:
        if kind == "slot":
            elements.append((parameters["index"], distance, lateral))
            continue
        templates = object_templates(kind)
        if templates[0].startswith(os.path.join("templates", "elements")):
            elements.append((kind, distance, lateral))
            continue
        for template in templates:
            placed.append(track_object(len(placed) + 1, template, sections, distance, lateral, parameters))
    placed += finish_objects(sections, len(placed) + 1)
    features.append({"name": "Track Objects", "children": placed})
    features.append(level_services())
    first = sections[0]
    roads.append(road_piece(counter, add(first.start, forward(first.yaw0), -RUN_UP / 2.0), first.yaw0, RUN_UP,
                            "Straight"))

    if bridges:
        water_at, _ = bridges[0].point_at(bridges[0].length / 2.0)
    else:
        water_at, _ = track_point(sections, level.track_length() / 2.0, 0.0)
    end, end_yaw = sections[-1].end, sections[-1].yaw1
    boss = boss_object(level.boss, add(end, forward(end_yaw), BOSS_DISTANCE), end_yaw + 180.0)
    wall, arena = arena_objects(sections)
    creature = player(refs, sections[0].yaw0)
    arm_player(creature)
    root = level_root(name, level.elements, [
        {"name": "Track", "components": [{"type": "Core::LevelEnvironment::ArtRoadsSearcher", "id": "roads"}],
         "children": roads},
        {"name": "Track Splines", "children": splines},
        *features,
        {"name": "Bridges", "components": [{"type": "Core::LevelEnvironment::ArtBridgeSearcher", "id": "bridges"}],
         "children": [bridge(s, n + 1) for n, s in enumerate(bridges)]},
        water_surface(water_at),
        boss,
        track_elements(elements, sections),
        creature,
        player_camera(sections[0].yaw0),
        wall,
        arena,
        final_game(),
        level_tools([spline["id"] for spline in splines], level.slot_elements()),
    ])
    return {"objects": [root]}


def sequence_document(levels):
    return {"type": "Core::Data::LevelsSequence", "fields": {
        # The first level teaches the drag; the sequence's loop starts over from the first entry all the same.
        "_firstNonTutorialLevelIndex": 1,
        "Levels": [{"_instance": {"asset": f"templates/levels/{level.stem}.template.json"},
                    "_reward": level.reward, "_bossHealth": level.boss[0], "_bossDamage": level.boss[1]}
                   for level in levels]}}


def level_files(folder):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".level"))


def generated():
    """Every generated file (resource path) and its text."""
    shipped = [Level(p) for p in level_files(LEVELS_DIR)]
    tests = [Level(p) for p in level_files(os.path.join(LEVELS_DIR, "test"))]
    out = {}
    for number, level in enumerate(shipped, 1):
        out[os.path.join("templates", "levels", f"{level.stem}.template.json")] = build_level(
            level, level.name or f"Level {number}")
    for level in tests:
        out[os.path.join("templates", "levels", f"{level.stem}.template.json")] = build_level(
            level, level.name or level.stem)
    out[SEQUENCE] = sequence_document(shipped)
    return {path: json.dumps(document, indent=2, ensure_ascii=False) + "\n" for path, document in out.items()}


def main():
    parser = argparse.ArgumentParser(description="Builds the level templates from the level files in levels/.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list the generated files that are not what the level files make")
    args = parser.parse_args()
    try:
        files = generated()
    except LevelError as e:
        print(f"lay_track: {e}", file=sys.stderr)
        return 2
    folder = os.path.join(ROOT, "templates", "levels")
    stale = sorted(os.path.join("templates", "levels", f) for f in os.listdir(folder)
                   if os.path.join("templates", "levels", f) not in files)
    changed = []
    for path, text in files.items():
        full = os.path.join(ROOT, path)
        old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        if old != text:
            changed.append(path)
            if not args.check:
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
    if args.check:
        for path in changed:
            print(f"lay_track: resources/{path} is not what the level files make", file=sys.stderr)
        for path in stale:
            print(f"lay_track: resources/{path} has no level file", file=sys.stderr)
        if changed or stale:
            print("lay_track: run 'python3 tools/lay_track.py' and commit what it writes", file=sys.stderr)
            return 1
        return 0
    for path in stale:
        os.remove(os.path.join(ROOT, path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
