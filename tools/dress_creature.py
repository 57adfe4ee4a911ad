#!/usr/bin/env python3
"""The creature's evolving model: the body material with the two element texture slots, the growing body parts
of the elements, their effect groups, the run animator and its clips. lay_track.py builds the player of every level with
these pieces; run this script from the repository root to rewrite the material, the animator and the clip assets:

    python3 tools/dress_creature.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
BODY_MATERIAL = "materials/player/body.asset.json"
RUN_ANIMATOR = "animators/player_run.asset.json"


def element(stem):
    return {"asset": f"data/elements/{stem}.asset.json"}


def quaternion(pitch=0.0, yaw=0.0, roll=0.0):
    """Rotation about z, then x, then y, in degrees (the engine's Euler order)."""
    def axis(deg, i):
        h = math.radians(deg) / 2.0
        q = [0.0, 0.0, 0.0, math.cos(h)]
        q[i] = math.sin(h)
        return q

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]

    q = mul(mul(axis(yaw, 1), axis(pitch, 0)), axis(roll, 2))
    return {"x": round(q[0], 6), "y": round(q[1], 6), "z": round(q[2], 6), "w": round(q[3], 6)}


def part(name, mesh, position, scale, material, curve, time, rotation=None):
    """A body part that starts hidden and grows to its authored scale times its curve."""
    transform = {"localPosition": list(position), "localScale": list(scale)}
    if rotation:
        transform["localRotation"] = rotation
    return {"name": name, "id": "part" + name.replace(" ", ""), "transform": transform, "components": [
        {"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{mesh}.asset.json"}}},
        {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": f"materials/elements/{material}.asset.json"}]}},
        {"type": "Core::Player::Transformation::MeshTransformationGroup",
         "fields": {"Curve": {"keys": curve}, "_timeToChange": time}},
    ]}


# Shares rise in steps of 0.2; the curves say how much of its full size a part shows at each share.
EASE_IN = [[0, 0, 0, 0], [1, 1, 2, 2]]
STEADY = [[0, 0, 1, 1], [1, 1, 1, 1]]
LATE = [[0, 0, 0, 0], [0.4, 0, 0, 1.6], [1, 1, 1.6, 0]]

# (element, object name, parts): every part is (name, mesh, position, scale, curve, time, rotation).
MESH_ELEMENTS = [
    ("fire", "Fire Crest", [
        ("Left Fire Horn", "capsule", (-0.3, 2.4, 0.45), (0.14, 0.3, 0.14), STEADY, 0.4, quaternion(pitch=-15, roll=20)),
        ("Right Fire Horn", "capsule", (0.3, 2.4, 0.45), (0.14, 0.3, 0.14), STEADY, 0.4, quaternion(pitch=-15, roll=-20)),
        ("Flame Crest", "cube", (0, 1.7, -0.5), (0.12, 0.6, 0.8), LATE, 0.6, quaternion(pitch=-25)),
    ]),
    ("ice", "Ice Spikes", [
        ("Ice Spike Front", "cube", (0, 1.75, -0.35), (0.22, 0.55, 0.22), STEADY, 0.4, quaternion(roll=45)),
        ("Ice Spike Middle", "cube", (0, 1.6, -0.65), (0.26, 0.7, 0.26), STEADY, 0.5, quaternion(pitch=-20, roll=45)),
        ("Ice Spike Back", "cube", (0, 1.35, -0.9), (0.22, 0.55, 0.22), EASE_IN, 0.6, quaternion(pitch=-40, roll=45)),
    ]),
    ("stone", "Stone Horns", [
        ("Left Horn", "capsule", (-0.4, 2.45, 0.3), (0.18, 0.35, 0.18), STEADY, 0.5, quaternion(roll=25)),
        ("Right Horn", "capsule", (0.4, 2.45, 0.3), (0.18, 0.35, 0.18), STEADY, 0.5, quaternion(roll=-25)),
        ("Back Plate", "cube", (0, 1.3, -0.7), (0.7, 0.5, 0.15), LATE, 0.7, quaternion(pitch=-30)),
    ]),
    ("leaf", "Leaf Wings", [
        ("Left Wing", "sphere", (-0.8, 1.3, -0.3), (0.9, 0.12, 0.5), EASE_IN, 0.6, quaternion(roll=20)),
        ("Right Wing", "sphere", (0.8, 1.3, -0.3), (0.9, 0.12, 0.5), EASE_IN, 0.6, quaternion(roll=-20)),
        ("Tail Leaf", "sphere", (0, 0.55, -1.3), (0.35, 0.1, 0.6), LATE, 0.8),
    ]),
    # Light's parts are switched on but never grow: the hands of light take their place.
    ("light", "Light Halo", [
        ("Halo", "cylinder", (0, 2.7, 0.35), (0.9, 0.04, 0.9), STEADY, 0.5),
    ]),
]


def particles(name, colour, size, rate, speed, position):
    return {"type": "Engine::ParticleSystem", "fields": {
        "duration": 1.0, "looping": True, "playOnAwake": True, "emissionRate": rate, "startLifetime": 0.9,
        "startSpeed": speed, "startSize": size, "startColor": colour, "simulationSpace": "World",
        "maxParticles": 64}}


# (element, group name, units): every unit is (name, inclusion degree, colour, size, rate, speed, position).
VFX_GROUPS = [
    ("fire", "Fire Effects", [
        ("Embers", 0.2, [1.0, 0.55, 0.15, 1], 0.12, 8, 1.5, (0, 1.2, 0)),
        ("Flames", 0.6, [1.0, 0.35, 0.05, 1], 0.3, 16, 2.0, (0, 1.6, -0.3)),
        ("Blaze", 1.0, [1.0, 0.85, 0.3, 1], 0.5, 24, 3.0, (0, 2.4, 0.2)),
    ]),
    ("ice", "Ice Effects", [
        ("Frost Mist", 0.2, [0.8, 0.95, 1.0, 0.6], 0.4, 6, 0.6, (0, 0.4, 0)),
        ("Snowflakes", 0.6, [1.0, 1.0, 1.0, 1], 0.1, 14, 1.2, (0, 2.2, 0)),
        ("Ice Sparkle", 1.0, [0.6, 0.85, 1.0, 1], 0.18, 20, 2.4, (0, 1.5, 0.4)),
    ]),
    ("light", "Light Effects", [
        ("Glow", 0.2, [1.0, 1.0, 0.7, 0.7], 0.6, 6, 0.3, (0, 1.4, 0)),
        ("Rays", 0.8, [1.0, 0.95, 0.5, 1], 0.15, 18, 3.5, (0, 2.0, 0)),
    ]),
    ("leaf", "Leaf Effects", [
        ("Pollen", 0.4, [0.95, 0.9, 0.3, 1], 0.08, 10, 0.8, (0, 1.8, 0)),
        ("Falling Leaves", 0.8, [0.35, 0.75, 0.25, 1], 0.22, 8, 1.0, (0, 2.6, -0.2)),
    ]),
]


def mesh_elements():
    objects, refs = [], []
    for stem, name, parts in MESH_ELEMENTS:
        element_id = "mesh" + name.replace(" ", "")
        refs.append({"ref": element_id})
        children = [part(p[0], p[1], p[2], p[3], stem, p[4], p[5], p[6] if len(p) > 6 else None) for p in parts]
        objects.append({"name": name, "active": False, "components": [
            {"type": "Core::Player::Transformation::MeshTransformationElement", "id": element_id, "fields": {
                "_elementData": element(stem),
                "_groups": [{"ref": c["id"] + "Group"} for c in children]}}],
            "children": children})
        for c in children:
            c["components"][-1]["id"] = c["id"] + "Group"
            del c["id"]
    return objects, refs


def vfx_groups():
    objects, refs = [], []
    for stem, name, units in VFX_GROUPS:
        group_id = "vfx" + name.replace(" ", "")
        refs.append({"ref": group_id})
        children, unit_refs = [], []
        for unit_name, degree, colour, size, rate, speed, position in units:
            unit_id = group_id + unit_name.replace(" ", "")
            unit_refs.append({"ref": unit_id})
            children.append({"name": unit_name, "transform": {"localPosition": list(position)}, "components": [
                particles(unit_name, colour, size, rate, speed, position),
                {"type": "Core::Player::Transformation::VFXTransformationUnit", "id": unit_id,
                 "fields": {"_inclusionDegree": degree}}]})
        objects.append({"name": name, "active": False, "components": [
            {"type": "Core::Player::Transformation::VFXTransformationGroup", "id": group_id, "fields": {
                "_attachedElement": element(stem), "_effects": unit_refs}}],
            "children": children})
    return objects, refs


def shape(name, mesh, position, scale, colour_material, rotation=None, extra=()):
    transform = {"localPosition": list(position), "localScale": list(scale)}
    if rotation:
        transform["localRotation"] = rotation
    return {"name": name, "transform": transform, "components": [
        {"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{mesh}.asset.json"}}},
        {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": colour_material}]}}, *extra]}


HEAD_TOP = (0, 2.45, 0.35)
# The head items in item order (index 0 first): each is a few primitives on top of the head. Index 0 is the bare
# head shown when no head item is worn.
HEADS = [
    ("Bare Head", []),
    ("Party Hat", [("Cone", "cylinder", (0, 0.25, 0), (0.35, 0.3, 0.35), "fire")]),
    ("Top Hat", [("Brim", "cylinder", (0, 0.02, 0), (0.8, 0.03, 0.8), "stone"),
                 ("Crown", "cylinder", (0, 0.3, 0), (0.5, 0.3, 0.5), "stone")]),
    ("Cap", [("Dome", "sphere", (0, 0.05, 0), (0.75, 0.35, 0.75), "water"),
             ("Peak", "cube", (0, 0.0, 0.35), (0.5, 0.04, 0.35), "water")]),
    ("Crown", [("Band", "cylinder", (0, 0.1, 0), (0.6, 0.12, 0.6), "light"),
               ("Gem", "sphere", (0, 0.1, 0.3), (0.12, 0.12, 0.08), "fire")]),
    ("Leaf Sprout", [("Stem", "cylinder", (0, 0.15, 0), (0.05, 0.15, 0.05), "leaf"),
                     ("Leaf", "sphere", (0.12, 0.3, 0), (0.3, 0.05, 0.15), "leaf")]),
    ("Ice Helmet", [("Shell", "sphere", (0, 0.0, 0), (0.9, 0.45, 0.9), "ice")]),
    ("Viking Horns", [("Left", "capsule", (-0.4, 0.15, 0), (0.12, 0.25, 0.12), "stone", quaternion(roll=40)),
                      ("Right", "capsule", (0.4, 0.15, 0), (0.12, 0.25, 0.12), "stone", quaternion(roll=-40))]),
    # The halo hovers above the head.
    ("Floating Halo", [("Ring", "cylinder", (0, 0.35, 0), (0.6, 0.02, 0.6), "light", None,
                        [{"type": "Core::Player::Animation::AnimLevitation", "fields": {"_duration": 1.6,
                                                                                        "_heigth": 0.12}}])]),
]

# Nine hands of light around the body, hidden (scale 0) until the picks of light grow them in; each hand's own
# size sits on its child so that the grown hand is at scale 1.
HAND_SPOTS = [(-0.75, 1.2, 0.3), (0.75, 1.2, 0.3), (-0.8, 0.8, -0.1), (0.8, 0.8, -0.1), (-0.7, 1.5, -0.3),
              (0.7, 1.5, -0.3), (-0.6, 0.5, 0.4), (0.6, 0.5, 0.4), (0, 1.6, -0.8)]


def heads():
    children = []
    for name, parts in HEADS:
        shapes = [shape(p[0], p[1], p[2], p[3], f"materials/elements/{p[4]}.asset.json",
                        p[5] if len(p) > 5 else None, p[6] if len(p) > 6 else ()) for p in parts]
        children.append({"name": name, "children": shapes})
    return {"name": "Heads", "id": "headHolder", "transform": {"localPosition": list(HEAD_TOP)},
            "components": [{"type": "Core::Player::Animation::HeadsController"}], "children": children}


def hands():
    refs, children = [], []
    for i, spot in enumerate(HAND_SPOTS):
        hand_id = f"hand{i + 1}"
        refs.append({"ref": hand_id})
        children.append({"name": f"Hand {i + 1}", "transform": {"localPosition": list(spot), "localScale": [0, 0, 0]},
                         "id": hand_id,
                         "children": [shape("Palm", "sphere", (0, 0, 0), (0.28, 0.28, 0.28),
                                            "materials/elements/light.asset.json")]})
    return {"name": "Radioactive Hands", "id": "handHolder", "components": [
        {"type": "Core::Player::Animation::AddingRadioactiveHands",
         "fields": {"_hands": refs, "_timeAddingHand": 0.5}}], "children": children}


def model_components(body_renderer_id):
    """The model's animator and its transformation controllers; the body renderer carries the element textures."""
    _, mesh_refs = mesh_elements()
    _, vfx_refs = vfx_groups()
    return [
        {"type": "Engine::Animator", "id": "modelAnimator", "fields": {"controller": {"asset": RUN_ANIMATOR}}},
        {"type": "Core::Player::Transformation::TextureChanger", "fields": {
            "_materialIndex": 0, "_playerRenderer": {"ref": body_renderer_id}}},
        {"type": "Core::Player::Transformation::TextureTransformationController"},
        {"type": "Core::Player::Transformation::MeshTransformationController",
         "fields": {"_meshTransformationElements": mesh_refs}},
        {"type": "Core::Player::Transformation::VFXTranformationController",
         "fields": {"_vfxTransformationGroups": vfx_refs}},
        {"type": "Core::Player::Transformation::AnimationTransformationController", "fields": {
            "_animator": {"ref": "modelAnimator"}, "_animDuration": 0.4}},
        {"type": "Core::Player::Transformation::PlayerTransformationDelegator"},
        {"type": "Core::Player::Transformation::PlayerTransformationApplier"},
        {"type": "Core::Player::Animation::PlayerAnimationSwitcher", "fields": {"_playerAnimator": {"ref": "modelAnimator"}}},
        # Hands this model's animator to the battle when the model starts (through the player's sender).
        {"type": "Core::Player::Animation::PlayerAnimationApplier", "fields": {"_animator": {"ref": "modelAnimator"}}},
        {"type": "Core::Player::Animation::TRexAnimator"},
        # A model of primitives has no skeleton: the growing parts' holder stands for the root bone, and the heads
        # and hands hang from their own holders.
        {"type": "Core::Player::Animation::ModelBonesDispenser", "fields": {
            "_rootElement": {"ref": "bodyPartsHolder"}, "_additionalElements": [{"ref": "headHolder"}, {"ref": "handHolder"}]}},
    ]


def player_components():
    """What the creature keeps whatever model it wears: the sender the models hand their animator to."""
    return [{"type": "Core::Player::Animation::PlayerAnimatorSender"}]


def model_children():
    meshes, _ = mesh_elements()
    effects, _ = vfx_groups()
    return [{"name": "Body Parts", "id": "bodyPartsHolder", "children": meshes}, {"name": "Effects", "children": effects}, heads(), hands()]


def body_material():
    slots = []
    floats, vectors = [], []
    for n in (1, 2):
        floats += [{"name": f"_Degree{n}", "value": 0.0}, {"name": f"_NoisePower{n}", "value": 0.0},
                   {"name": f"_Smoothness{n}", "value": 0.0}]
        vectors += [{"name": f"_Speed{n}", "value": [0, 0, 0, 0]}, {"name": f"_EmissionSpeed{n}", "value": [0, 0, 0, 0]}]
    return {"type": "Engine::Material", "name": "player body", "fields": {
        "_shader": "Character/Evolving",
        "_colors": [{"name": "_Color", "value": {"r": 0.36, "g": 0.78, "b": 0.32, "a": 1.0}}],
        "_floats": floats, "_vectors": vectors}}


# The run and battle clips. Keys are offsets from each part's rest pose; the upper body (everything above the
# legs, with what it carries) moves as one.
CLIPS = "animators/player"
UPPER_BODY = ["Body", "Belly", "Head", "Left Eye", "Right Eye", "Left Pupil", "Right Pupil", "Body Parts", "Heads",
              "Radioactive Hands",
              # The skins' extra parts (tools/dress_skins.py); a model without one of them skips it.
              "Left Horn", "Right Horn", "Left Ear", "Right Ear", "Crest 1", "Crest 2", "Crest 3", "Plate 1", "Plate 2",
              "Spike 1", "Spike 2", "Left Wing", "Right Wing", "Stripe 1", "Stripe 2", "Stripe 3"]
LEGS = ["Left Leg", "Right Leg"]
KEYS_PER_CYCLE = 8


def wave(amplitude, cycles, length, phase=0.0, offset=0.0):
    """A sine of `cycles` whole periods over the clip, keyed with its exact slopes so that it loops smoothly."""
    keys = []
    count = max(2, int(KEYS_PER_CYCLE * cycles))
    for i in range(count + 1):
        t = length * i / count
        angle = 2 * math.pi * (cycles * t / length + phase)
        slope = amplitude * 2 * math.pi * cycles / length * math.cos(angle)
        keys.append([round(t, 4), round(offset + amplitude * math.sin(angle), 4), round(slope, 4), round(slope, 4)])
    return {"keys": keys}


def bounce(height, bounces, length, phase=0.0):
    """Up and down `bounces` times over the clip, from rest to `height` and back."""
    return wave(-height / 2, bounces, length, phase + 0.25, height / 2)


def pulse(peak, length, at=0.4):
    """From rest to `peak` at `at` of the clip and back to rest at its end: one strike."""
    return {"keys": [[0, 0, 0, 0], [round(length * at, 4), peak, 0, 0], [length, 0, 0, 0]]}


def curve(path, prop, x=None, y=None, z=None):
    c = {"path": path, "property": prop}
    for axis, keys in (("x", x), ("y", y), ("z", z)):
        if keys:
            c[axis] = keys
    return c


def clip(name, length, curves):
    return {"type": "Engine::AnimationClip", "name": name, "fields": {"length": length, "curves": curves}}


def run_clip(name, length, bob, sway, lean, stride, lift, tail, nod):
    """One run: the upper body bobs on every step (two per cycle), sways sideways once per cycle and leans
    forward; the legs swing back and forth in turn, lifting as they come forward; the tail wags; the head nods."""
    curves = []
    for part in UPPER_BODY:
        curves.append(curve(part, "LocalPosition", x=wave(sway, 1, length) if sway else None,
                            y=bounce(bob, 2, length), z={"keys": [[0, lean, 0, 0]]} if lean else None))
    for i, leg in enumerate(LEGS):
        phase = 0.5 * i
        curves.append(curve(leg, "LocalPosition", y=bounce(lift, 1, length, phase - 0.25),
                            z=wave(stride, 1, length, phase)))
        curves.append(curve(leg, "LocalEulerAngles", x=wave(-25 * stride / 0.25, 1, length, phase)))
    curves.append(curve("Tail", "LocalEulerAngles", z=wave(tail, 1, length)))
    curves.append(curve("Head", "LocalEulerAngles", x=wave(nod, 2, length)))
    return clip(name, length, curves)


def stance_clip(length):
    """Waiting for the start, and facing the boss: a slow breath of the upper body and a lazy tail."""
    curves = [curve(part, "LocalPosition", y=bounce(0.08, 1, length)) for part in UPPER_BODY]
    curves.append(curve("Tail", "LocalEulerAngles", z=wave(10, 1, length)))
    return clip("player stance", length, curves)


def attack_clip(name, length, lunge=0.0, hop=0.0, tail=0.0, butt=0.0):
    """One strike at the boss: a lunge forward, a hop, a whip of the tail or a butt of the head."""
    curves = []
    for part in UPPER_BODY:
        curves.append(curve(part, "LocalPosition", y=pulse(hop, length) if hop else None,
                            z=pulse(lunge, length) if lunge else None))
    if hop:
        for leg in LEGS:
            curves.append(curve(leg, "LocalPosition", y=pulse(hop * 0.6, length)))
    if tail:
        curves.append(curve("Tail", "LocalEulerAngles", z=pulse(tail, length, 0.3)))
    if butt:
        curves.append(curve("Head", "LocalEulerAngles", x=pulse(butt, length, 0.35)))
    return clip(name, length, curves)


def jump_clip(length):
    """In the air: the legs tucked up and paddling, the tail raised."""
    curves = [curve(leg, "LocalPosition", y={"keys": [[0, 0.3, 0, 0]]}, z=wave(0.12, 1, length, 0.5 * i))
              for i, leg in enumerate(LEGS)]
    curves.append(curve("Tail", "LocalEulerAngles", x={"keys": [[0, -30, 0, 0]]}))
    return clip("player jump", length, curves)


def fall_clip(length):
    """Knocked over: the whole model rolls onto its side, lifted so that it lies on the road rather than in it,
    while the legs kick."""
    roll = {"keys": [[0, 0, 0, 0], [length * 0.7, 84, 0, 0], [length * 0.85, 78, 0, 0], [length, 80, 0, 0]]}
    lift = {"keys": [[0, 0, 0, 0], [length * 0.7, 0.42, 0, 0], [length, 0.4, 0, 0]]}
    curves = [curve("", "LocalEulerAngles", z=roll), curve("", "LocalPosition", y=lift)]
    curves += [curve(leg, "LocalEulerAngles", x=wave(30, 2, length, 0.5 * i)) for i, leg in enumerate(LEGS)]
    return clip("player fall", length, curves)


RUN_LENGTH = 0.6
# (file, clip): the two runs the blend mixes, the battle stance and the three strikes. The animator's "Blend" is
# written by two hands: the motion controller eases it every frame towards 0, or towards 1 once the evolution is
# full, and the animation bonus tweens it to 0, 0.5 or 1 when an element's share crosses its threshold. The motion
# controller's write is the one each frame's pose sees, so 0 is the everyday run and 1 the evolved sprint.
CLIP_FILES = {
    "run": run_clip("player run", RUN_LENGTH, bob=0.16, sway=0.06, lean=0.0, stride=0.25, lift=0.2, tail=16, nod=4),
    "run_sprint": run_clip("player run sprint", RUN_LENGTH, bob=0.08, sway=0.0, lean=0.2, stride=0.38, lift=0.22,
                           tail=6, nod=8),
    "stance": stance_clip(1.2),
    "jump": jump_clip(0.4),
    "fall": fall_clip(0.6),
    "attack_lunge": attack_clip("player attack lunge", 0.35, lunge=0.6, butt=18),
    "attack_hop": attack_clip("player attack hop", 0.35, hop=0.5),
    "attack_whip": attack_clip("player attack whip", 0.35, lunge=0.2, tail=70),
}


def motions(*pairs):
    return [{"clip": {"asset": f"{CLIPS}/{stem}.asset.json"}, "threshold": threshold} for stem, threshold in pairs]


def run_animator():
    """Idle until the trigger "Start"; then one run state blended by "Blend" over the two runs, left for the air
    between "Jump" and "Grounded". The battle's "Finish" turns the creature to its stance, and every "Hit" plays a
    strike, chosen by "AttackBlend" and "AttackBlend2" in turn (two strike states, so that a tap during a strike
    starts the next one). "Death" knocks the creature over from wherever it is; a continue's "Start" stands it up
    and runs on."""
    strikes = motions(("attack_lunge", 0), ("attack_hop", 1), ("attack_whip", 2))
    return {"type": "Engine::AnimatorController", "name": "player run", "fields": {
        "parameters": [{"name": "Blend", "type": "Float", "defaultFloat": 0.5}, {"name": "Start", "type": "Trigger"},
                       {"name": "Finish", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"},
                       {"name": "Jump", "type": "Trigger"}, {"name": "Grounded", "type": "Trigger"},
                       {"name": "Death", "type": "Trigger"},
                       {"name": "AttackBlend", "type": "Float"}, {"name": "AttackBlend2", "type": "Float"}],
        "states": [{"name": "Idle", "length": 1.2, "loop": True, "motions": motions(("stance", 0))},
                   {"name": "Run", "length": RUN_LENGTH, "loop": True, "blendParameter": "Blend",
                    "motions": motions(("run", 0), ("run_sprint", 1))},
                   {"name": "Jump", "length": 0.4, "loop": True, "motions": motions(("jump", 0))},
                   {"name": "Dead", "length": 0.6, "loop": False, "motions": motions(("fall", 0))},
                   {"name": "Stance", "length": 1.2, "loop": True, "motions": motions(("stance", 0))},
                   {"name": "Strike", "length": 0.35, "loop": False, "blendParameter": "AttackBlend",
                    "motions": strikes},
                   {"name": "Strike 2", "length": 0.35, "loop": False, "blendParameter": "AttackBlend2",
                    "motions": strikes}],
        "defaultState": "Idle",
        "transitions": [
            {"from": "", "to": "Dead", "conditions": [{"parameter": "Death", "mode": "If"}]},
            {"from": "Dead", "to": "Run", "conditions": [{"parameter": "Start", "mode": "If"}]},
            {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Start", "mode": "If"}]},
            {"from": "Run", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
            {"from": "Jump", "to": "Run", "conditions": [{"parameter": "Grounded", "mode": "If"}]},
            {"from": "Run", "to": "Stance", "conditions": [{"parameter": "Finish", "mode": "If"}]},
            {"from": "Idle", "to": "Stance", "conditions": [{"parameter": "Finish", "mode": "If"}]},
            {"from": "Stance", "to": "Strike", "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Strike", "to": "Strike 2", "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Strike 2", "to": "Strike", "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Strike", "to": "Stance", "hasExitTime": True, "exitTime": 1.0},
            {"from": "Strike 2", "to": "Stance", "hasExitTime": True, "exitTime": 1.0}]}}


def write(relative, document):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2)
        f.write("\n")


def main():
    write(BODY_MATERIAL, body_material())
    write(RUN_ANIMATOR, run_animator())
    for stem, document in CLIP_FILES.items():
        write(f"{CLIPS}/{stem}.asset.json", document)


if __name__ == "__main__":
    main()
