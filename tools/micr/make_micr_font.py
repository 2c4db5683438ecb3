#!/usr/bin/python3
"""Builds zZxkcq.ttf, the E-13B MICR font the check printer draws its MICR
line and its dollar box with.

Usage: make_micr_font.py [OUTPUT.ttf]
(default: resources/fonts/zZxkcq.ttf of this repository)

The outlines are drawn here, on the E-13B grid: squares of 0.013 inch, at
most 7 wide and 9 high. The design size is 12 points, so the pitch of
0.125 inch = 9 pt is 0.75 em: with 2048 units per em an advance of exactly
1536 units. A power of two keeps that exact through the rasteriser's
fixed-point scaling too (with 1000 units per em FreeType gives 74.98 pixels
instead of 75 at 100 pixels per em, and the line drifts). A square is
0.078 em = 159.744 units; each grid line is placed at its exact position
rounded once, so a full-height character is 1438 units (0.117 inch within
0.0001 inch) and errors never add up along a character.

E-13B measures the spacing from the right edge of one character to the
right edge of the next, so every MICR character sits right-aligned in its
cell with the same right side bearing; narrow characters keep their extra
room on the left.

Readers recognise a character by the ink it puts under the read head as it
passes column by column, so every character is made of whole grid squares
and each digit has its own distribution of ink along its width (the heavy
blocks below).

The output is deterministic (fixed timestamps, fixed table order), so the
committed font can be checked against a fresh run of this script.

Needs Debian's python3-fonttools.
"""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 2048
SQUARE = 0.078 * UNITS_PER_EM   # 0.013 inch at 12 pt: 159.744 units, not rounded here
PITCH = 1536                    # 0.125 inch at 12 pt: the advance of every MICR character
MAX_WIDTH = 7                   # squares
HEIGHT = 9                      # squares
# The widest character is centred in its cell; every character shares its
# right edge.
RIGHT_EDGE = round(PITCH - (PITCH - MAX_WIDTH * SQUARE) / 2)   # 1327
FULL_HEIGHT = round(HEIGHT * SQUARE)                             # 1438

ASCENT = 1638                   # 0.8 em
DESCENT = 410                   # 0.2 em


def grid_x(squares_from_right):
    """The x of a vertical grid line, counted in squares leftwards from the
    characters' common right edge."""
    return RIGHT_EDGE - round(squares_from_right * SQUARE)


def grid_y(squares):
    """The y of a horizontal grid line, counted in squares up from the baseline."""
    return round(squares * SQUARE)

# 2024-01-01 00:00:00 UTC in seconds since 1904-01-01, the epoch of 'head'.
FIXED_TIMESTAMP = 3786825600

FAMILY = "zZxkcq"
VERSION = "Version 1.000"

# The characters, drawn top row first; '#' is one inked grid square.
# Every row of a character has the character's width. Row 0 of the list is
# the top of the character; the last row stands on the baseline.
#
# `outer` rounds the convex corners, `inner` the concave ones (font units).
# E-13B corners are square but for the softening of the ink, except the
# rounded 0 and 8.
DIGITS = [
    # 0: a tall rounded box with heavy sides and thin top and bottom.
    ("micr.zero", 0x00F6, dict(outer=225, inner=82, art=[
        "######",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        "######",
    ])),
    # 1: a thin stem with its flag at the top left and a heavy block at the
    # bottom right.
    ("micr.one", 0x00F7, dict(art=[
        "###.",
        "..#.",
        "..#.",
        "..#.",
        "..#.",
        ".###",
        ".###",
        ".###",
        ".###",
    ])),
    # 2: thin top and right side, heavy block at the lower left.
    ("micr.two", 0x00F8, dict(art=[
        "#####",
        "....#",
        "....#",
        "....#",
        "#####",
        "###..",
        "###..",
        "###..",
        "#####",
    ])),
    # 3: the middle bar stops short of the left; the lower right is heavy.
    ("micr.three", 0x00F9, dict(art=[
        "#####.",
        "....#.",
        "....#.",
        "....#.",
        "..####",
        "....##",
        "....##",
        "....##",
        "######",
    ])),
    # 4: a thin left stroke down to the cross bar; the heavy stem starts
    # halfway up and leaves the top right open.
    ("micr.four", 0x00FA, dict(art=[
        "#......",
        "#......",
        "#......",
        "#...###",
        "#...###",
        "#######",
        "....###",
        "....###",
        "....###",
    ])),
    # 5: heavy block at the upper left, thin right side below.
    ("micr.five", 0x00FB, dict(art=[
        "######",
        "###...",
        "###...",
        "###...",
        "######",
        ".....#",
        ".....#",
        ".....#",
        "######",
    ])),
    # 6: heavy left stem over the full height, a closed box below.
    ("micr.six", 0x00FC, dict(art=[
        "##....",
        "##....",
        "##....",
        "##....",
        "######",
        "##...#",
        "##...#",
        "##...#",
        "######",
    ])),
    # 7: thin top bar and right side, then a heavy stem stepping in to the
    # middle down to the baseline.
    ("micr.seven", 0x00FD, dict(art=[
        "#####",
        "....#",
        "....#",
        "....#",
        "..###",
        "..##.",
        "..##.",
        "..##.",
        "..##.",
    ])),
    # 8: two stacked boxes, the upper one narrower and thin, the lower one
    # full width with heavy sides.
    ("micr.eight", 0x00FE, dict(outer=123, inner=49, art=[
        ".####.",
        ".#..#.",
        ".#..#.",
        ".#..#.",
        "######",
        "##..##",
        "##..##",
        "##..##",
        "######",
    ])),
    # 9: a thin box on top, its right side going down as a heavy stem.
    ("micr.nine", 0x00FF, dict(art=[
        "######",
        "#...##",
        "#...##",
        "#...##",
        "######",
        "...###",
        "...###",
        "...###",
        "...###",
    ])),
]

SYMBOLS = [
    # Transit: a full-height bar and, to its right, a bracket broken in the
    # middle. It stands on both sides of the routing number.
    ("micr.transit", 0x00F2, dict(art=[
        "##.####",
        "##.####",
        "##...##",
        "##.....",
        "##.....",
        "##.....",
        "##...##",
        "##.####",
        "##.####",
    ])),
    # Amount: two squares, one high and one low, left of a full-height bar.
    ("micr.amount", 0x00F3, dict(art=[
        ".....##",
        "##...##",
        "##...##",
        ".....##",
        ".....##",
        ".....##",
        "##...##",
        "##...##",
        ".....##",
    ])),
    # On-us: three pieces, two bars side by side and a square low at the
    # right; shorter than the full height. It follows the account number.
    ("micr.onus", 0x00F4, dict(art=[
        "##.##..",
        "##.##..",
        "##.##..",
        "##.##..",
        "##.##..",
        ".......",
        ".....##",
        ".....##",
        ".......",
    ])),
    # Dash: four short bars at mid height.
    ("micr.dash", 0x00F5, dict(art=[
        ".......",
        ".......",
        ".......",
        "#.#.#.#",
        "#.#.#.#",
        "#.#.#.#",
        "#.#.#.#",
        ".......",
        ".......",
    ])),
]

# The amount box: one left end, a run of middle pieces and one right end
# make a frame around the amount written on the check. The pieces are
# narrower than the MICR pitch so that eight of them at 55 points frame the
# amount field; the middle piece's bars overrun its advance a little on both
# sides so that neighbours overlap and anti-aliasing leaves no seam.
BOX_ADVANCE = 920          # 0.45 em
BOX_TOP = 1597             # 0.78 em
BOX_BOTTOM = -225          # 0.11 em below the baseline
BOX_STROKE = 82
BOX_RADIUS = 184
BOX_OVERLAP = 12
BOX_SIDE = 61              # the end pieces' vertical strokes stand this far inside


def trace(art):
    """Outlines of the inked squares of `art` as lists of (x, y) corner
    points in grid squares, y up, each traced with the ink on its right:
    outer contours clockwise, holes counter-clockwise, as TrueType wants."""
    rows = len(art)
    width = len(art[0])
    assert all(len(r) == width for r in art), art

    def inked(x, y):
        return 0 <= x < width and 0 <= y < rows and art[rows - 1 - y][x] == "#"

    # Each square contributes its four sides clockwise; a side shared with
    # an inked neighbour is interior and cancels.
    edges = {}
    for y in range(rows):
        for x in range(width):
            if not inked(x, y):
                continue
            if not inked(x - 1, y):
                edges[(x, y)] = (x, y + 1)
            if not inked(x, y + 1):
                edges[(x, y + 1)] = (x + 1, y + 1)
            if not inked(x + 1, y):
                edges[(x + 1, y + 1)] = (x + 1, y)
            if not inked(x, y - 1):
                edges[(x + 1, y)] = (x, y)
    # A corner where two contours touch diagonally would start two edges
    # from one point; the dictionary would have lost one of them.
    count = sum(1 for y in range(rows) for x in range(width) if inked(x, y)
                for n in ((x - 1, y), (x, y + 1), (x + 1, y), (x, y - 1)) if not inked(*n))
    assert count == len(edges), "characters must not touch themselves at a corner"

    contours = []
    while edges:
        start = min(edges)        # deterministic: lowest x, then lowest y
        points = [start]
        p = edges.pop(start)
        while p != start:
            points.append(p)
            p = edges.pop(p)
        # Keep only the turning points.
        corners = []
        n = len(points)
        for i in range(n):
            a, b, c = points[i - 1], points[i], points[(i + 1) % n]
            if (b[0] - a[0], b[1] - a[1]) != (c[0] - b[0], c[1] - b[1]):
                corners.append(b)
        contours.append(corners)
    return contours


def draw_rounded(pen, points, outer, inner):
    """Draws one closed contour of axis-parallel edges, rounding convex
    corners by `outer` and concave ones by `inner` font units."""
    n = len(points)

    def unit(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = abs(dx) + abs(dy)
        return (dx // length, dy // length), length

    segments = []
    for i in range(n):
        prev, here, nxt = points[i - 1], points[i], points[(i + 1) % n]
        (ix, iy), lin = unit(prev, here)
        (ox, oy), lout = unit(here, nxt)
        convex = ix * oy - iy * ox < 0       # a right turn, ink on the right
        r = min(outer if convex else inner, lin // 2, lout // 2)
        segments.append((here, (ix, iy), (ox, oy), r))

    first = True
    for here, (ix, iy), (ox, oy), r in segments:
        if r <= 0:
            pt = here
            if first:
                pen.moveTo(pt)
                first = False
            else:
                pen.lineTo(pt)
            continue
        a = (here[0] - ix * r, here[1] - iy * r)
        b = (here[0] + ox * r, here[1] + oy * r)
        if first:
            pen.moveTo(a)
            first = False
        else:
            pen.lineTo(a)
        pen.qCurveTo(here, b)
    pen.closePath()


def grid_glyph(spec):
    art = spec["art"]
    assert len(art) == HEIGHT, art
    width = len(art[0])
    assert 4 <= width <= MAX_WIDTH, art
    outer = spec.get("outer", 28)
    inner = spec.get("inner", 0)
    pen = TTGlyphPen(None)
    for contour in trace(art):
        pts = [(grid_x(width - x), grid_y(y)) for x, y in contour]
        draw_rounded(pen, pts, outer, inner)
    return pen.glyph(), PITCH, grid_x(width)


def rect(pen, x0, y0, x1, y1):
    """A clockwise rectangle."""
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def box_piece(kind):
    """The pieces of the amount box: 'left' end, 'middle', 'right' end."""
    pen = TTGlyphPen(None)
    s, r = BOX_STROKE, BOX_RADIUS
    top, bottom = BOX_TOP, BOX_BOTTOM
    if kind == "middle":
        rect(pen, -BOX_OVERLAP, top - s, BOX_ADVANCE + BOX_OVERLAP, top)
        rect(pen, -BOX_OVERLAP, bottom, BOX_ADVANCE + BOX_OVERLAP, bottom + s)
        return pen.glyph(), BOX_ADVANCE, 0
    # An end piece: a rounded bracket, one outline with its counter.
    if kind == "left":
        x0, x1 = BOX_SIDE, BOX_ADVANCE + BOX_OVERLAP
        # Clockwise with the ink on the right, rounding the frame's two corners.
        pts = [(x0, bottom), (x0, top), (x1, top), (x1, top - s),
               (x0 + s, top - s), (x0 + s, bottom + s), (x1, bottom + s), (x1, bottom)]
        rounds = {(x0, bottom): r, (x0, top): r, (x0 + s, top - s): r - s, (x0 + s, bottom + s): r - s}
    else:
        x0, x1 = -BOX_OVERLAP, BOX_ADVANCE - BOX_SIDE
        pts = [(x0, bottom), (x0, bottom + s), (x1 - s, bottom + s), (x1 - s, top - s),
               (x0, top - s), (x0, top), (x1, top), (x1, bottom)]
        rounds = {(x1, top): r, (x1, bottom): r, (x1 - s, top - s): r - s, (x1 - s, bottom + s): r - s}
    n = len(pts)
    first = True
    for i in range(n):
        here = pts[i]
        rr = rounds.get(here, 0)
        if rr == 0:
            if first:
                pen.moveTo(here)
                first = False
            else:
                pen.lineTo(here)
            continue
        prev, nxt = pts[i - 1], pts[(i + 1) % n]
        sign = lambda v: (v > 0) - (v < 0)
        ix, iy = sign(here[0] - prev[0]), sign(here[1] - prev[1])
        ox, oy = sign(nxt[0] - here[0]), sign(nxt[1] - here[1])
        a = (here[0] - ix * rr, here[1] - iy * rr)
        b = (here[0] + ox * rr, here[1] + oy * rr)
        if first:
            pen.moveTo(a)
            first = False
        else:
            pen.lineTo(a)
        pen.qCurveTo(here, b)
    pen.closePath()
    return pen.glyph(), BOX_ADVANCE, 0


def notdef():
    pen = TTGlyphPen(None)
    rect(pen, 200, 0, 1330, FULL_HEIGHT)
    # The counter runs the other way.
    pen.moveTo((320, 120))
    pen.lineTo((1210, 120))
    pen.lineTo((1210, FULL_HEIGHT - 120))
    pen.lineTo((320, FULL_HEIGHT - 120))
    pen.closePath()
    return pen.glyph(), PITCH, 200


def build(path):
    glyphs = {}
    metrics = {}
    cmap = {}
    order = [".notdef", "space"]

    g, adv, lsb = notdef()
    glyphs[".notdef"] = g
    metrics[".notdef"] = (adv, lsb)

    glyphs["space"] = TTGlyphPen(None).glyph()
    metrics["space"] = (PITCH, 0)
    cmap[0x0020] = "space"

    for name, cp, spec in DIGITS + SYMBOLS:
        g, adv, lsb = grid_glyph(spec)
        glyphs[name] = g
        metrics[name] = (adv, lsb)
        cmap[cp] = name
        order.append(name)

    for name, cp, kind in (("box.left", 0x00EF, "left"),
                           ("box.middle", 0x00F0, "middle"),
                           ("box.right", 0x00F1, "right")):
        g, adv, _ = box_piece(kind)
        glyphs[name] = g
        cmap[cp] = name
        order.append(name)
        metrics[name] = (adv, None)

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    hmtx = {}
    for name in order:
        adv, _ = metrics[name]
        hmtx[name] = (adv, getattr(glyf[name], "xMin", 0))
    fb.setupHorizontalMetrics(hmtx)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "copyright": "Made for Quillmark.",
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY + " Regular " + VERSION,
        "fullName": FAMILY,
        "version": VERSION,
        "psName": FAMILY,
        "description": "E-13B MICR characters and amount box pieces for printing checks.",
    })
    fb.setupOS2(
        version=4,
        achVendID="QMRK",
        fsType=0,                      # installable: PDFs may embed it
        usWeightClass=400,
        usWidthClass=5,
        fsSelection=0x0040,            # regular
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        sxHeight=FULL_HEIGHT,
        sCapHeight=FULL_HEIGHT,
        xAvgCharWidth=PITCH,
        usFirstCharIndex=min(cmap),
        usLastCharIndex=max(cmap),
        usDefaultChar=0,
        usBreakChar=0x20,
        ulCodePageRange1=1,            # Latin 1
        ulUnicodeRange1=0b11,          # Basic Latin, Latin-1 Supplement
    )
    fb.setupPost(keepGlyphNames=True, isFixedPitch=0)
    fb.updateHead(created=FIXED_TIMESTAMP, modified=FIXED_TIMESTAMP,
                  fontRevision=1.0, lowestRecPPEM=6)
    font = fb.font
    font.recalcTimestamp = False
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    font.save(path, reorderTables=True)


def main(argv):
    if len(argv) > 2:
        sys.stderr.write(__doc__)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) == 2 else os.path.join(here, "..", "..", "resources", "fonts", "zZxkcq.ttf")
    build(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
