#!/usr/bin/env python3
"""Writes the battle's content: the weapon models (primitives with their effects), the weapon list, the boss's
materials and its animator controller, and the hit effects. Run it from the repository root after changing a
weapon or the boss's look:

    python3 tools/make_battle.py

The boss itself, its arena and the wall are laid into each level template by lay_track.py.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write(path, document):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=2, ensure_ascii=False)
        f.write("\n")


def material(path, name, rgb):
    write(path, {"type": "Engine::Material", "name": name, "fields": {
        "_shader": "Character/Lit", "_colors": [{"name": "_Color", "value": {"r": rgb[0], "g": rgb[1], "b": rgb[2], "a": 1.0}}]}})
    return path


def mesh(name, kind, position, scale, mat, rotation=None):
    transform = {"localPosition": position, "localScale": scale}
    if rotation:
        transform["localRotation"] = rotation
    return {"name": name, "transform": transform, "components": [
        {"type": "Engine::MeshFilter", "fields": {"_mesh": {"asset": f"meshes/{kind}.asset.json"}}},
        {"type": "Engine::MeshRenderer", "fields": {"_materials": [{"asset": mat}]}}]}


def burst(name, colour, count, speed, size, lifetime, extra=None):
    fields = {"duration": lifetime, "looping": False, "playOnAwake": True, "emissionRate": 0,
              "bursts": [{"time": 0, "count": count}], "startLifetime": lifetime, "startSpeed": speed,
              "startSize": size, "startColor": colour, "simulationSpace": "World", "stopAction": "Destroy"}
    fields.update(extra or {})
    return {"objects": [{"name": name, "components": [{"type": "Engine::ParticleSystem", "fields": fields}]}]}


# Pointing along +z, the way the weapon aims; the hand holds it at its origin.
X90 = [0.707107, 0.0, 0.0, 0.707107]

# (file stem, name, attackDelay, damageMultiplier, muzzle colour, hit colour, body colour, parts)
WEAPONS = [
    ("machine_gun", "Machine Gun", 0.5, 0.5, [1, 0.85, 0.3, 1], [1, 0.7, 0.2, 1], (0.25, 0.27, 0.3),
     lambda m, a: [mesh("Body", "cube", [0, 0, 0.2], [0.25, 0.3, 0.9], m),
                   mesh("Barrel", "cylinder", [0, 0.05, 0.85], [0.1, 0.35, 0.1], a, X90),
                   mesh("Grip", "cube", [0, -0.25, 0], [0.15, 0.35, 0.2], m)]),
    ("flame_thrower", "Flame Thrower", 0.8, 1.0, [1, 0.45, 0.1, 1], [1, 0.35, 0.05, 1], (0.8, 0.25, 0.15),
     lambda m, a: [mesh("Tank", "capsule", [0, 0, 0], [0.35, 0.35, 0.35], m),
                   mesh("Nozzle", "cylinder", [0, 0, 0.6], [0.14, 0.3, 0.14], a, X90)]),
    ("blaster", "Blaster", 1.0, 1.5, [0.3, 0.9, 1, 1], [0.4, 0.95, 1, 1], (0.2, 0.55, 0.95),
     lambda m, a: [mesh("Body", "sphere", [0, 0, 0.1], [0.4, 0.35, 0.6], m),
                   mesh("Emitter", "cylinder", [0, 0, 0.55], [0.18, 0.15, 0.18], a, X90)]),
    ("rocket_launcher", "Rocket Launcher", 1.6, 3.0, [1, 0.6, 0.2, 1], [1, 0.3, 0.1, 1], (0.3, 0.5, 0.25),
     lambda m, a: [mesh("Tube", "cylinder", [0, 0.1, 0.2], [0.3, 0.6, 0.3], m, X90),
                   mesh("Tip", "sphere", [0, 0.1, 0.8], [0.25, 0.25, 0.25], a)]),
    ("crossbow", "Crossbow", 1.2, 2.0, [0.9, 0.9, 0.8, 1], [0.9, 0.8, 0.6, 1], (0.55, 0.35, 0.2),
     lambda m, a: [mesh("Stock", "cube", [0, 0, 0.2], [0.15, 0.15, 0.9], m),
                   mesh("Bow", "cube", [0, 0, 0.6], [0.9, 0.08, 0.08], a)]),
]


def weapons():
    accent = material("materials/battle/weapon_metal.asset.json", "weapon metal", (0.75, 0.77, 0.8))
    entries = [{"weaponTemplate": None, "attackDelay": 1.0, "damageMultiplier": 1.0}]  # index 0: no weapon
    for stem, name, delay, multiplier, muzzle, hit, body, parts in WEAPONS:
        body_mat = material(f"materials/battle/{stem}.asset.json", f"{name.lower()} body", body)
        hit_path = f"templates/effects/{stem}_hit.template.json"
        write(hit_path, burst(f"{name} Hit", hit, 12, 4, 0.5, 0.4))
        write(f"templates/weapons/{stem}.template.json", {"objects": [{
            "name": name,
            "components": [{"type": "Core::Battle::Weapons::WeaponFX", "fields": {
                "_animatedTransform": {"ref": "model"}, "_shootFX": {"ref": "muzzle"},
                "_hitFXTemplate": {"asset": hit_path}, "_shootShake": [], "_shakeRotationAmpliture": 4}}],
            "children": [{"name": "Model", "id": "model", "transform": {}, "children": parts(body_mat, accent) + [
                {"name": "Muzzle", "transform": {"localPosition": [0, 0.05, 1.1]}, "components": [
                    {"type": "Engine::ParticleSystem", "id": "muzzle", "fields": {
                        "duration": 0.1, "looping": False, "playOnAwake": False, "emissionRate": 0,
                        "bursts": [{"time": 0, "count": 6}], "startLifetime": 0.15, "startSpeed": 6,
                        "startSize": 0.3, "startColor": muzzle, "simulationSpace": "World"}}]}]}]}]})
        entries.append({"weaponTemplate": {"asset": f"templates/weapons/{stem}.template.json"},
                        "attackDelay": delay, "damageMultiplier": multiplier})
    write("data/weapons_settings.asset.json", {"type": "Core::Battle::Weapons::WeaponsSettings",
                                               "fields": {"weapons": entries}})


def boss_animator():
    """Idle until the battle; "Hit" plays one of the attacks, "Death" ends it."""
    any_state = ""
    write("data/animators/boss.asset.json", {"type": "Engine::AnimatorController", "fields": {
        "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Finish", "type": "Trigger"},
                       {"name": "Death", "type": "Trigger"}, {"name": "Blend", "type": "Float"}],
        "states": [{"name": "Idle", "length": 1.2, "loop": True},
                   {"name": "Battle Idle", "length": 0.8, "loop": True},
                   {"name": "Attack", "length": 0.6, "loop": False, "blendParameter": "Blend"},
                   {"name": "Death", "length": 1.0, "loop": False}],
        "defaultState": "Idle",
        "transitions": [
            {"from": any_state, "to": "Death", "conditions": [{"parameter": "Death", "mode": "If"}]},
            {"from": "Idle", "to": "Battle Idle", "conditions": [{"parameter": "Finish", "mode": "If"}]},
            {"from": "Battle Idle", "to": "Attack", "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Attack", "to": "Attack", "conditions": [{"parameter": "Hit", "mode": "If"}]},
            {"from": "Attack", "to": "Battle Idle", "hasExitTime": True, "exitTime": 1.0}]}})


def boss_materials():
    for stem, rgb in (("boss_skin", (0.55, 0.2, 0.6)), ("boss_belly", (0.85, 0.6, 0.9)), ("boss_horn", (0.95, 0.92, 0.8)),
                      ("boss_eye", (1.0, 0.95, 0.3)), ("wall", (0.62, 0.5, 0.4)), ("arena", (0.78, 0.72, 0.6))):
        material(f"materials/battle/{stem}.asset.json", stem.replace("_", " "), rgb)
    write("templates/effects/boss_hit.template.json", burst("Boss Hit", [1, 1, 1, 1], 10, 5, 0.6, 0.35))


def main():
    weapons()
    boss_animator()
    boss_materials()


if __name__ == "__main__":
    main()
