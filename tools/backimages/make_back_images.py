#!/usr/bin/python3
"""Builds BackImages.zip, the archive of back pictures that the manual
window offers to save: a few subtle guilloche patterns of our own, drawn
here, to be dropped on the back of a check.

Usage: make_back_images.py [OUTPUT.zip]
(default: resources/BackImages.zip of this repository)

Each picture is 1800 x 620 pixels, twice the size of the check's back
picture box (900 x 310 layout pixels), so that it stays sharp when the
check prints. The patterns are the engraver's classic figures: rosettes of
epitrochoids, bands of interlaced sine waves and concentric fields, drawn
in pale inks on white so that the text printed over them stays legible.

Curves are drawn at three times the size and reduced, which smooths their
edges. Nothing is random and the archive's entries carry a fixed date, so
the committed archive can be checked against a fresh run of this script.

Needs Debian's python3-pil.
"""

import io
import math
import os
import sys
import zipfile

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 1800, 620
SUPERSAMPLE = 3
FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def canvas():
    return Image.new("RGB", (WIDTH * SUPERSAMPLE, HEIGHT * SUPERSAMPLE), (255, 255, 255))


def finish(image):
    return image.resize((WIDTH, HEIGHT), Image.LANCZOS)


def polyline(draw, points, colour, width=1):
    s = SUPERSAMPLE
    draw.line([(x * s, y * s) for x, y in points], fill=colour, width=width * s, joint="curve")


def epitrochoid(cx, cy, big, small, offset, phase, steps=2400):
    """A closed rosette: a circle of radius `small` rolling round one of
    radius `big`, traced by a point at `offset` from its centre."""
    turns = small // math.gcd(big, small)
    points = []
    for i in range(steps * turns + 1):
        t = 2 * math.pi * turns * i / (steps * turns) + phase
        k = (big + small) / small
        x = (big + small) * math.cos(t) - offset * math.cos(k * t)
        y = (big + small) * math.sin(t) - offset * math.sin(k * t)
        points.append((cx + x, cy + y))
    return points


def rosettes(ink, accent):
    """Two rosettes at the ends of the check joined by a wave band."""
    image = canvas()
    draw = ImageDraw.Draw(image)
    for cx in (260, WIDTH - 260):
        for j in range(14):
            scale = 0.0115
            points = epitrochoid(0, 0, 96, 8, 38 + j * 1.6, j * math.pi / 14)
            points = [(cx + x * (1 + scale * j), HEIGHT / 2 + y * (1 + scale * j)) for x, y in points]
            polyline(draw, points, ink if j % 2 else accent)
    for j in range(12):
        amplitude = 60 + 6 * j
        points = [(x, HEIGHT / 2 + amplitude * math.sin(2 * math.pi * x / 360 + j * math.pi / 12)
                   * math.cos(math.pi * (x - WIDTH / 2) / WIDTH))
                  for x in range(420, WIDTH - 420 + 1, 2)]
        polyline(draw, points, ink if j % 2 else accent)
    return finish(image)


def interlaced_waves(ink, accent):
    """Full-width bands of sine waves crossing each other."""
    image = canvas()
    draw = ImageDraw.Draw(image)
    for band in range(5):
        centre = 70 + band * 120
        for j in range(8):
            phase = j * math.pi / 8
            points = [(x, centre + 34 * math.sin(2 * math.pi * x / 240 + phase)
                       * math.sin(2 * math.pi * x / 1800 + band))
                      for x in range(0, WIDTH + 1, 2)]
            polyline(draw, points, ink if (j + band) % 2 else accent)
    return finish(image)


def concentric_field(ink, accent):
    """Rings whose radius breathes with the angle, centred off the middle."""
    image = canvas()
    draw = ImageDraw.Draw(image)
    cx, cy = WIDTH * 0.62, HEIGHT * 0.5
    for j in range(40):
        radius = 40 + j * 26
        points = []
        for i in range(1441):
            t = 2 * math.pi * i / 1440
            r = radius + 9 * math.sin(18 * t + j * 0.35)
            points.append((cx + 1.6 * r * math.cos(t), cy + r * math.sin(t)))
        polyline(draw, points, ink if j % 2 else accent)
    return finish(image)


def lattice(ink, accent):
    """A net of two families of waves, like the field of a bank note."""
    image = canvas()
    draw = ImageDraw.Draw(image)
    for j in range(-12, 48):
        base = j * 40
        rising = [(x, base - 0.33 * x + 14 * math.sin(2 * math.pi * x / 150)) for x in range(0, WIDTH + 1, 3)]
        falling = [(x, base - 600 + 0.33 * x + 14 * math.sin(2 * math.pi * x / 150 + math.pi)) for x in range(0, WIDTH + 1, 3)]
        polyline(draw, rising, ink)
        polyline(draw, falling, accent)
    return finish(image)


PICTURES = [
    ("Guilloche Rosettes Blue.png", rosettes, (168, 196, 226), (196, 214, 236)),
    ("Guilloche Waves Green.png", interlaced_waves, (170, 210, 180), (200, 226, 206)),
    ("Guilloche Rings Rose.png", concentric_field, (228, 190, 200), (238, 212, 218)),
    ("Guilloche Lattice Grey.png", lattice, (196, 198, 204), (214, 216, 222)),
]


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "resources", "BackImages.zip")
    target = sys.argv[1] if len(sys.argv) > 1 else default
    temporary = target + ".tmp"
    with zipfile.ZipFile(temporary, "w") as archive:
        for name, draw, ink, accent in PICTURES:
            entry = zipfile.ZipInfo(name, FIXED_DATE)
            entry.compress_type = zipfile.ZIP_STORED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, png_bytes(draw(ink, accent)))
    os.replace(temporary, target)


if __name__ == "__main__":
    main()
