#!/usr/bin/env python3
"""Paints the screens' own pictures: the pointing hand of the start screen's drag hint (a white glove with a dark
outline, its fingertip at the top, and a touch ring under the tip), the hints' arrow pointing down, the fire frame
the upgrade reminder puts round a button, the countdown ring of the second-chance offers, the coin beside the end
screens' rewards, the ink blot the ink overlay splashes over the screen, the rounded panel that buttons and cards are
sliced from (white, so that an image's colour tints it, with a darker lip along its bottom edge) and a plain white
square for bars that a mask shapes. Run it from the repository root; it rewrites resources/textures/ui and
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


def arrow_pixel(x, y):
    """A chunky yellow arrow pointing down, outlined dark."""
    px, py = x + 0.5, y + 0.5
    shaft = max(abs(px - 64) - 20, abs(py - 52) - 44)
    # The head: a triangle from (8, 84) and (120, 84) down to (64, 150).
    head = max(84 - py, (abs(px - 64) - (150 - py) * 56 / 66) * 0.76)
    d = min(shaft, head)
    outline, fill = (60, 30, 10), (255, 205, 40)
    if d < -5:
        return (*fill, 255)
    if d < 0:
        return (*outline, 255)
    if d < 1:
        return (*outline, round(255 * (1 - d)))
    return (0, 0, 0, 0)


FRAME_WIDTH, FRAME_HEIGHT = 192, 128


def frame_pixel(x, y):
    """A glowing orange band round the edge of a rounded rectangle, clear inside."""
    px, py = x + 0.5, y + 0.5
    qx, qy = abs(px - FRAME_WIDTH / 2) - (FRAME_WIDTH / 2 - 24), abs(py - FRAME_HEIGHT / 2) - (FRAME_HEIGHT / 2 - 24)
    d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - 16  # distance to the rounded edge
    band = abs(d) - 4
    if band < 0:
        return (255, 150, 30, 255)
    glow = max(0.0, 1.0 - band / 8.0)
    return (255, 90, 20, round(200 * glow * glow))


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


PANEL = 64
PANEL_RADIUS = 22
PANEL_LIP = 7
# Every corner and the lip lie inside this many pixels of the edge, which a sliced image keeps unstretched.
PANEL_BORDER = 24


def panel_pixel(x, y):
    """A rounded square, white above a lip of light grey along its bottom; rows run top first."""
    px, py = x + 0.5, y + 0.5
    inner = PANEL / 2 - PANEL_RADIUS
    dx = max(abs(px - PANEL / 2) - inner, 0.0)
    dy = max(abs(py - PANEL / 2) - inner, 0.0)
    cover = coverage(math.hypot(dx, dy) - PANEL_RADIUS)
    lip = max(0.0, min(1.0, py - (PANEL - PANEL_LIP) + 0.5))
    shade = round(255 - 60 * lip)
    return (shade, shade, shade, round(255 * cover))


def white_pixel(x, y):
    return (255, 255, 255, 255)


def write_picture(name, width, height, pixel_at, border=None):
    """The picture, its texture asset and its sprite (with the edges a sliced image keeps, when given)."""
    pixels = [[pixel_at(x, y) for x in range(width)] for y in range(height)]
    write_png(os.path.join(ROOT, f"textures/ui/{name}.png"), width, height, pixels)
    texture = texture_asset(f"textures/ui/{name}.png", name, width, wrap="Clamp")
    texture["fields"]["height"] = height
    write_json(f"textures/ui/{name}.asset.json", texture)
    sprite = sprite_asset(f"textures/ui/{name}.asset.json", name)
    if border:
        sprite["fields"]["_border"] = border
    write_json(f"sprites/ui/{name}.asset.json", sprite)


INK_SIZE = 256
INK = (22, 18, 46)
# The splat's lobes (angle in turns, strength) and its droplets (x, y, radius), in pixels of the 256 square.
INK_LOBES = [(0.03, 34), (0.13, 22), (0.21, 44), (0.33, 26), (0.41, 40), (0.52, 20), (0.6, 38), (0.71, 24),
             (0.8, 42), (0.9, 28)]
INK_DROPS = [(40, 60, 12), (212, 52, 9), (226, 170, 14), (34, 196, 8), (150, 230, 10), (62, 128, 6), (196, 104, 6)]
# Runs of ink dripping down from the splat: (x, bottom y, width).
INK_DRIPS = [(104, 236, 9), (160, 222, 7)]


def ink_distance(px, py):
    """Signed distance (negative inside) to the splat: a lumpy disc, its droplets and drips."""
    cx, cy = INK_SIZE / 2, INK_SIZE / 2 - 8
    angle = math.atan2(py - cy, px - cx) / (2 * math.pi)
    radius = 58 + sum(strength * math.exp(-(((angle - at + 0.5) % 1 - 0.5) * 28) ** 2) for at, strength in INK_LOBES)
    shapes = [math.hypot(px - cx, py - cy) - radius]
    shapes += [math.hypot(px - x, py - y) - r for x, y, r in INK_DROPS]
    shapes += [capsule(px, py, x, cy, x, bottom, width) for x, bottom, width in INK_DRIPS]
    return min(shapes)


def ink_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    d = ink_distance(px, py)
    if d >= 1:
        return (0, 0, 0, 0)
    # A wet sheen towards the upper left of the splat.
    sheen = max(0.0, 1 - math.hypot((px - 98) / 1.8, py - 84) / 12) * 0.3
    c = [round(v + (255 - v) * sheen) for v in INK]
    return (*c, round(255 * min(1.0, 1 - d)))


def main():
    write_picture("finger", WIDTH, HEIGHT, pixel)
    write_picture("hint_arrow", WIDTH, HEIGHT, arrow_pixel)
    write_picture("fire_frame", FRAME_WIDTH, FRAME_HEIGHT, frame_pixel)
    write_picture("countdown_ring", ROUND, ROUND, ring_pixel)
    write_picture("coin", ROUND, ROUND, coin_pixel)
    write_picture("ink_blot", INK_SIZE, INK_SIZE, ink_pixel)
    write_picture("panel", PANEL, PANEL, panel_pixel, border=[PANEL_BORDER] * 4)
    write_picture("white", 4, 4, white_pixel)


if __name__ == "__main__":
    main()
