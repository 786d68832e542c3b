#!/usr/bin/env python3
"""Writes the game's sprites to assets/sprites/ as PNG files.

Every sprite is drawn here from plain shapes (circles, polygons, rounded
rectangles), each pixel sampled several times for smooth edges, so the output
is the same on every run and the repository needs no drawn art:

    tools/make_sprites.py [output-folder]

Files: 8-bit RGBA PNG, straight alpha. Shapes meant to be tinted by the game
(button, panel, circle, particle) are white or grey.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4  # per axis, per pixel


# ---------------------------------------------------------------- PNG output

def write_png(path, width, height, pixels):
    """pixels: a list of rows, each a list of (r, g, b, a) in 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw.extend((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    path.write_bytes(data)


# ---------------------------------------------------------------- shapes
# Each shape tells whether a point (in pixels, y down) is inside it.

def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rounded_rect(left, top, right, bottom, radius):
    def inside(x, y):
        if x < left or x > right or y < top or y > bottom:
            return False
        nx = min(max(x, left + radius), right - radius)
        ny = min(max(y, top + radius), bottom - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius * radius
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def star(cx, cy, outer, inner, tips=5):
    points = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / tips
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(points)


def arc_band(cx, cy, radius, thickness, start_degrees, end_degrees):
    """A stroke along a circle, between two angles (degrees, y down)."""
    def inside(x, y):
        distance = math.hypot(x - cx, y - cy)
        if abs(distance - radius) > thickness / 2:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return start_degrees <= angle <= end_degrees
    return inside


# ---------------------------------------------------------------- painting

class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        # premultiplied floats, for correct blending of layers
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, shape, colour, bounds=None):
        """Paints `shape` in `colour` (r, g, b, a floats 0..1, or a function of
        (x, y) giving one) over what is there."""
        left, top, right, bottom = bounds or (0, 0, self.width, self.height)
        step = 1.0 / SAMPLES
        for py in range(max(0, int(top)), min(self.height, int(math.ceil(bottom)))):
            row = self.pixels[py]
            for px in range(max(0, int(left)), min(self.width, int(math.ceil(right)))):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if shape(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if hits == 0:
                    continue
                coverage = hits / (SAMPLES * SAMPLES)
                r, g, b, a = colour(px + 0.5, py + 0.5) if callable(colour) else colour
                a *= coverage
                dr, dg, db, da = row[px]
                row[px] = (r * a + dr * (1 - a), g * a + dg * (1 - a), b * a + db * (1 - a), a + da * (1 - a))

    def rows(self):
        out = []
        for row in self.pixels:
            converted = []
            for r, g, b, a in row:
                if a <= 0.0:
                    converted.append((0, 0, 0, 0))
                    continue
                converted.append(tuple(int(round(min(max(v, 0.0), 1.0) * 255)) for v in (r / a, g / a, b / a, a)))
            out.append(converted)
        return out


def rgb(hex_text, alpha=1.0):
    value = int(hex_text.lstrip("#"), 16)
    return ((value >> 16 & 255) / 255, (value >> 8 & 255) / 255, (value & 255) / 255, alpha)


def vertical_gradient(top_colour, bottom_colour, top, bottom):
    def colour(x, y):
        t = min(max((y - top) / max(bottom - top, 1e-6), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(top_colour, bottom_colour))
    return colour


# ---------------------------------------------------------------- sprites

def coin():
    c = Canvas(128, 128)
    c.fill(circle(64, 66, 58), rgb("#b8860b"))
    c.fill(circle(64, 62, 58), rgb("#f4c430"))
    c.fill(circle(64, 62, 44), rgb("#e0a800"))
    c.fill(circle(64, 62, 40), vertical_gradient(rgb("#ffe27a"), rgb("#f2b90f"), 22, 102))
    c.fill(rounded_rect(56, 36, 72, 88, 6), rgb("#e0a800"))
    c.fill(arc_band(64, 62, 50, 6, 200, 250), rgb("#fff6c8", 0.9))
    return c


def experience():
    c = Canvas(128, 128)
    c.fill(star(64, 68, 60, 26), rgb("#4b2a91"))
    c.fill(star(64, 64, 60, 26), rgb("#7c4dff"))
    c.fill(star(64, 64, 42, 18), vertical_gradient(rgb("#d1c4ff"), rgb("#9b7bff"), 22, 100))
    return c


def energy():
    c = Canvas(128, 128)
    bolt = [(74, 4), (24, 72), (58, 72), (46, 124), (104, 50), (68, 50), (86, 4)]
    shadow = [(x + 3, y + 4) for x, y in bolt]
    c.fill(polygon(shadow), rgb("#8a5a00", 0.8))
    c.fill(polygon(bolt), vertical_gradient(rgb("#fff176"), rgb("#ffb300"), 4, 124))
    inner = [(72, 18), (40, 64), (64, 64), (58, 96), (88, 58), (62, 58), (78, 18)]
    c.fill(polygon(inner), rgb("#fffde7", 0.55))
    return c


def pobbel():
    """The tappable character: a round creature with big eyes."""
    c = Canvas(256, 256)
    c.fill(ellipse(128, 238, 84, 12), rgb("#000000", 0.25))
    c.fill(ellipse(86, 224, 30, 18), rgb("#2e7d6b"))
    c.fill(ellipse(170, 224, 30, 18), rgb("#2e7d6b"))
    c.fill(ellipse(128, 132, 104, 98), rgb("#2e7d6b"))
    c.fill(ellipse(128, 128, 100, 94), vertical_gradient(rgb("#7fe3c4"), rgb("#36a88a"), 34, 222))
    c.fill(ellipse(96, 76, 30, 16), rgb("#ffffff", 0.35))
    for eye_x in (92, 164):
        c.fill(ellipse(eye_x, 116, 26, 30), rgb("#ffffff"))
        c.fill(circle(eye_x + 4, 122, 14), rgb("#263238"))
        c.fill(circle(eye_x + 9, 115, 5), rgb("#ffffff"))
    c.fill(arc_band(128, 150, 34, 8, 30, 150), rgb("#1b4d40"))
    c.fill(ellipse(70, 160, 14, 9), rgb("#ff8a80", 0.6))
    c.fill(ellipse(186, 160, 14, 9), rgb("#ff8a80", 0.6))
    return c


def button():
    """A rounded button face, white to grey, tinted by the game."""
    c = Canvas(192, 72)
    c.fill(rounded_rect(2, 6, 190, 70, 20), rgb("#9e9e9e"))
    c.fill(rounded_rect(2, 2, 190, 64, 20), vertical_gradient(rgb("#ffffff"), rgb("#dcdcdc"), 2, 64))
    c.fill(rounded_rect(10, 6, 182, 26, 10), rgb("#ffffff", 0.5))
    return c


def panel():
    """A rounded panel with a border, white, tinted by the game."""
    c = Canvas(128, 128)
    c.fill(rounded_rect(0, 0, 128, 128, 24), rgb("#bdbdbd"))
    c.fill(rounded_rect(5, 5, 123, 123, 19), rgb("#ffffff"))
    return c


def video():
    """The video sign of the store's rewarded items: a film frame with a play disc."""
    c = Canvas(128, 96)
    c.fill(rounded_rect(4, 8, 124, 92, 12), rgb("#1a237e"))
    c.fill(rounded_rect(4, 4, 124, 88, 12), vertical_gradient(rgb("#5c6bc0"), rgb("#283593"), 4, 88))
    for x in range(12, 120, 18):
        c.fill(rounded_rect(x, 10, x + 9, 18, 2), rgb("#c5cae9", 0.9))
        c.fill(rounded_rect(x, 74, x + 9, 82, 2), rgb("#c5cae9", 0.9))
    c.fill(circle(64, 46, 22), rgb("#ffca28"))
    c.fill(polygon([(56, 34), (56, 58), (77, 46)]), rgb("#283593"))
    return c


def disc():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 31), rgb("#ffffff"))
    return c


def star_chosen():
    """A rating star that is chosen: gold with a lighter heart."""
    c = Canvas(96, 96)
    c.fill(star(48, 51, 44, 19), rgb("#b8860b"))
    c.fill(star(48, 48, 44, 19), rgb("#f4c430"))
    c.fill(star(48, 48, 30, 13), vertical_gradient(rgb("#fff1a8"), rgb("#f2b90f"), 18, 78))
    return c


def star_unchosen():
    """A rating star that is not chosen: a grey outline over a dark face."""
    c = Canvas(96, 96)
    c.fill(star(48, 48, 44, 19), rgb("#8a93a8"))
    c.fill(star(48, 48, 36, 15.5), rgb("#3a4256"))
    return c


def particle():
    """A soft white dot: opaque in the middle, fading to the edge."""
    c = Canvas(32, 32)

    def colour(x, y):
        t = min(math.hypot(x - 16, y - 16) / 16, 1.0)
        return (1.0, 1.0, 1.0, (1.0 - t) ** 1.5)
    c.fill(circle(16, 16, 16), colour)
    return c


def wheel():
    """The prize wheel: eight coloured sectors inside a golden rim. Sector i is
    centred 45 * i degrees counter-clockwise from the top, where slot i sits."""
    c = Canvas(320, 320)
    colours = [rgb("#ef5350"), rgb("#ffca28"), rgb("#66bb6a"), rgb("#42a5f5"),
               rgb("#ab47bc"), rgb("#ff7043"), rgb("#26c6da"), rgb("#d4e157")]

    def sector_colour(x, y):
        # Degrees counter-clockwise from the top (y grows downwards here).
        angle = math.degrees(math.atan2(-(x - 160), -(y - 160))) % 360
        return colours[int(((angle + 22.5) % 360) // 45)]
    c.fill(circle(160, 160, 158), rgb("#8d6e00"))
    c.fill(circle(160, 160, 150), rgb("#f4c430"))
    c.fill(circle(160, 160, 140), sector_colour)
    c.fill(circle(160, 160, 26), rgb("#8d6e00"))
    c.fill(circle(160, 160, 20), rgb("#f4c430"))
    return c


def pointer():
    """The marker over the top of the wheel: a triangle pointing down."""
    c = Canvas(64, 64)
    c.fill(polygon([(6, 6), (58, 6), (32, 60)]), rgb("#5d4037"))
    c.fill(polygon([(12, 10), (52, 10), (32, 50)]), rgb("#ffffff"))
    return c


SPRITES = {
    "coin": coin,
    "experience": experience,
    "energy": energy,
    "pobbel": pobbel,
    "button": button,
    "panel": panel,
    "circle": disc,
    "video": video,
    "particle": particle,
    "star_chosen": star_chosen,
    "star_unchosen": star_unchosen,
    "wheel": wheel,
    "pointer": pointer,
}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in SPRITES.items():
        canvas = draw()
        write_png(folder / f"{name}.png", canvas.width, canvas.height, canvas.rows())
        print(f"{folder / name}.png")


if __name__ == "__main__":
    main()
