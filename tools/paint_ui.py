#!/usr/bin/env python3
"""Paints the screens' own pictures: the pointing hand of the start screen's drag hint (a white glove with a dark
outline, its fingertip at the top, and a touch ring under the tip). Run it from the repository root; it rewrites
resources/textures/ui and resources/sprites/ui."""
import math
import os

from paint_elements import ROOT, sprite_asset, texture_asset, write_json, write_png

WIDTH, HEIGHT = 128, 160


def capsule(px, py, ax, ay, bx, by, radius):
    """Signed distance from (px, py) to a capsule from a to b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - radius


def hand(px, py):
    """The glove: a pointing index finger over a fist of three folded fingers and a thumb."""
    shapes = [
        capsule(px, py, 58, 26, 58, 96, 13),  # index finger, tip at the top
        capsule(px, py, 60, 112, 84, 112, 30),  # palm
        capsule(px, py, 76, 92, 92, 92, 11),  # folded fingers
        capsule(px, py, 82, 108, 98, 108, 11),
        capsule(px, py, 40, 104, 30, 88, 10),  # thumb
    ]
    return min(shapes)


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    ring = abs(math.hypot(px - 58, py - 22) - 20) - 3
    d = hand(px, py)
    outline, fill = (30, 34, 52), (255, 255, 255)
    if d < 0:
        # Inside the glove: white, with the outline's band along its edge.
        edge = max(0.0, min(1.0, -d - 3.0))
        c = [round(o + (f - o) * edge) for o, f in zip(outline, fill)]
        return (*c, 255)
    if d < 1:
        return (*outline, round(255 * (1 - d)))
    if ring < 1:
        return (255, 255, 255, round(150 * max(0.0, min(1.0, 1 - ring))))
    return (0, 0, 0, 0)


def main():
    pixels = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    write_png(os.path.join(ROOT, "textures/ui/finger.png"), WIDTH, HEIGHT, pixels)
    texture = texture_asset("textures/ui/finger.png", "finger", WIDTH, wrap="Clamp")
    texture["fields"]["height"] = HEIGHT
    write_json("textures/ui/finger.asset.json", texture)
    write_json("sprites/ui/finger.asset.json", sprite_asset("textures/ui/finger.asset.json", "finger"))


if __name__ == "__main__":
    main()
