#!/usr/bin/env python3
"""Paints the screens' own pictures: the pointing hand of the start screen's drag hint (a white glove with a dark
outline, its fingertip at the top, and a touch ring under the tip), the countdown ring of the second-chance offers
and the coin beside the end screens' rewards. Run it from the repository root; it rewrites resources/textures/ui and
resources/sprites/ui."""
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


ROUND = 128


def coverage(d):
    """How much of a pixel a signed distance d (negative inside) covers, with one pixel of soft edge."""
    return max(0.0, min(1.0, 0.5 - d))


def ring_pixel(x, y):
    """A thick white ring: the countdown's fill sweeps it away."""
    r = math.hypot(x + 0.5 - ROUND / 2, y + 0.5 - ROUND / 2)
    a = coverage(abs(r - 50) - 11)
    return (255, 255, 255, round(255 * a))


def coin_pixel(x, y):
    """A gold coin: a darker rim, a lighter face and a raised inner ring."""
    r = math.hypot(x + 0.5 - ROUND / 2, y + 0.5 - ROUND / 2)
    rim, face, inner = (196, 128, 20), (255, 206, 60), (255, 232, 130)
    colour = rim if r > 52 else (inner if abs(r - 36) < 4 else face)
    # A highlight towards the top left.
    shine = max(0.0, 1.0 - math.hypot(x - 44, y - 40) / 30) * 0.5 if r < 52 else 0.0
    c = [round(v + (255 - v) * shine) for v in colour]
    return (*c, round(255 * coverage(r - 62)))


def write_picture(name, width, height, pixel_at):
    pixels = [[pixel_at(x, y) for x in range(width)] for y in range(height)]
    write_png(os.path.join(ROOT, f"textures/ui/{name}.png"), width, height, pixels)
    texture = texture_asset(f"textures/ui/{name}.png", name, width, wrap="Clamp")
    texture["fields"]["height"] = height
    write_json(f"textures/ui/{name}.asset.json", texture)
    write_json(f"sprites/ui/{name}.asset.json", sprite_asset(f"textures/ui/{name}.asset.json", name))


def main():
    write_picture("finger", WIDTH, HEIGHT, pixel)
    write_picture("countdown_ring", ROUND, ROUND, ring_pixel)
    write_picture("coin", ROUND, ROUND, coin_pixel)


if __name__ == "__main__":
    main()
