#!/usr/bin/python3
"""Draws the program's named pictures as SVG (tools/icons/svg/) and renders
each to PNG at 1x and 2x (resources/pictures/<name>.png, <name>@2x.png).

One palette and one drawing of a check serve every icon, so the toolbar
reads as one set. Needs rsvg-convert (Debian package librsvg2-bin).
Run from anywhere: /usr/bin/python3 tools/icons/make_icons.py
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg")
PNG_DIR = os.path.join(HERE, "..", "..", "resources", "pictures")

INK = "#27374D"        # outlines and dark shapes
STEEL = "#5A6B82"      # secondary dark
BLUE = "#2F6FBA"       # navigation and highlights
BLUE_DARK = "#1F4F8A"
CHECK = "#DCEBD2"      # check paper
CHECK_EDGE = "#4E7A43"
CHECK_LINE = "#7E9C74"
PAPER = "#FFFFFF"
FAINT = "#A7B1BF"      # dashed outlines of empty places
CAUTION = "#F5B700"
CAUTION_EDGE = "#8A6400"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def check(x, y, w, h, frame=False, fill=CHECK, edge=CHECK_EDGE, stub=False):
    """A check seen from the front: payee line, amount box, signature line."""
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1" fill="{fill}" '
             f'stroke="{edge}" stroke-width="1"/>']
    left = x
    if stub:
        sx = x + w * 0.28
        parts.append(f'<line x1="{sx}" y1="{y + 1}" x2="{sx}" y2="{y + h - 1}" stroke="{edge}" '
                     f'stroke-width="1" stroke-dasharray="1.5,1.5"/>')
        parts.append(f'<line x1="{x + 2}" y1="{y + h * 0.4}" x2="{sx - 2}" y2="{y + h * 0.4}" '
                     f'stroke="{CHECK_LINE}" stroke-width="1"/>')
        parts.append(f'<line x1="{x + 2}" y1="{y + h * 0.7}" x2="{sx - 2}" y2="{y + h * 0.7}" '
                     f'stroke="{CHECK_LINE}" stroke-width="1"/>')
        left = sx
    inner = x + w - left
    parts.append(f'<line x1="{left + 2.5}" y1="{y + h * 0.45}" x2="{left + inner * 0.62}" '
                 f'y2="{y + h * 0.45}" stroke="{CHECK_LINE}" stroke-width="1"/>')
    box_w = max(4.0, inner * 0.22)
    parts.append(f'<rect x="{x + w - box_w - 2}" y="{y + h * 0.3}" width="{box_w}" '
                 f'height="{max(2.5, h * 0.24)}" fill="{PAPER}" stroke="{CHECK_LINE}" stroke-width="0.8"/>')
    parts.append(f'<line x1="{left + inner * 0.55}" y1="{y + h - 3}" x2="{x + w - 2.5}" '
                 f'y2="{y + h - 3}" stroke="{INK}" stroke-width="1"/>')
    if frame:
        parts.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - 3}" fill="none" '
                     f'stroke="{INK}" stroke-width="1.4"/>')
    return "\n".join(parts) + "\n"


def triangle(points, fill=BLUE, edge=BLUE_DARK):
    pts = " ".join(f"{px},{py}" for px, py in points)
    return (f'<polygon points="{pts}" fill="{fill}" stroke="{edge}" stroke-width="1.2" '
            f'stroke-linejoin="round"/>\n')


def bar(x):
    return (f'<rect x="{x}" y="8" width="3.5" height="16" rx="0.8" fill="{BLUE}" '
            f'stroke="{BLUE_DARK}" stroke-width="1.2"/>\n')


def page_positions(filled):
    """A portrait page with three check places; the filled ones print."""
    body = (f'<rect x="6.5" y="1.5" width="19" height="29" rx="1" fill="{PAPER}" stroke="{INK}" '
            f'stroke-width="1"/>\n')
    for slot, top in enumerate((3.5, 12, 20.5)):
        if slot in filled:
            body += check(8.5, top, 15, 7.5)
        else:
            body += (f'<rect x="8.5" y="{top}" width="15" height="7.5" rx="1" fill="none" '
                     f'stroke="{FAINT}" stroke-width="1" stroke-dasharray="2,1.5"/>\n')
    return svg(32, 32, body)


def alignment(kind):
    body = ""
    for i, long_line in enumerate((True, False, True, False)):
        length = 12 if long_line else 8
        x1 = {"left": 2, "center": 8 - length / 2, "right": 14 - length}[kind]
        y = 3.5 + 3 * i
        body += (f'<line x1="{x1}" y1="{y}" x2="{x1 + length}" y2="{y}" stroke="{INK}" '
                 f'stroke-width="1.6" stroke-linecap="round"/>\n')
    return svg(16, 16, body)


def clock(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{PAPER}" stroke="{BLUE}" stroke-width="2"/>\n'
            f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - r + 3}" stroke="{INK}" stroke-width="1.6" '
            f'stroke-linecap="round"/>\n'
            f'<line x1="{cx}" y1="{cy}" x2="{cx + r - 4}" y2="{cy + 2}" stroke="{INK}" stroke-width="1.6" '
            f'stroke-linecap="round"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="1.1" fill="{INK}"/>\n')


ICONS = {
    "Resultset_first": svg(32, 32, bar(6) + triangle([(25, 7), (25, 25), (11, 16)])),
    "Resultset_previous": svg(32, 32, triangle([(22, 7), (22, 25), (8, 16)])),
    "Resultset_next": svg(32, 32, triangle([(10, 7), (10, 25), (24, 16)])),
    "Resultset_last": svg(32, 32, triangle([(7, 7), (7, 25), (21, 16)]) + bar(22.5)),
    "i": svg(32, 32,
             f'<circle cx="16" cy="16" r="13" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1.2"/>\n'
             f'<circle cx="16" cy="9.5" r="2.3" fill="{PAPER}"/>\n'
             f'<rect x="14.1" y="13.2" width="3.8" height="11" rx="1.2" fill="{PAPER}"/>\n'),
    "bank": svg(32, 32,
                f'<polygon points="3.5,12 16,4 28.5,12" fill="{INK}" stroke="{INK}" stroke-width="1" '
                f'stroke-linejoin="round"/>\n'
                f'<circle cx="16" cy="9.3" r="1.6" fill="{CAUTION}"/>\n'
                f'<rect x="5" y="13" width="22" height="2" fill="{STEEL}"/>\n'
                + "".join(f'<rect x="{x}" y="15.5" width="2.6" height="9" fill="{STEEL}"/>\n'
                          for x in (7, 12.3, 17.1, 22.4))
                + f'<rect x="4" y="24.5" width="24" height="2.5" fill="{INK}"/>\n'
                f'<rect x="2.5" y="27.5" width="27" height="2" fill="{INK}"/>\n'),
    "chequePositionTop": page_positions({0}),
    "chequePositionMiddle": page_positions({1}),
    "chequePositionBottom": page_positions({2}),
    "chequePositionThree1x": page_positions({0, 1, 2}),
    # Borders off: the border's place is only a dashed guide; on: a bold frame.
    "chequeBorder1x": svg(32, 32,
                          check(3.5, 10.5, 25, 11, edge=CHECK_LINE)
                          + f'<rect x="1" y="8" width="30" height="16" fill="none" stroke="{FAINT}" '
                          f'stroke-width="1" stroke-dasharray="2,2"/>\n'),
    "chequeBorderChecked": svg(32, 32,
                               check(3.5, 10.5, 25, 11, edge=CHECK_LINE)
                               + f'<rect x="1.5" y="8.5" width="29" height="15" fill="none" stroke="{INK}" '
                               f'stroke-width="2.2"/>\n'),
    "chequeTypeStandard": svg(32, 32, check(0.5, 9.5, 31, 13)),
    "chequeTypeWallet": svg(32, 32, check(4.5, 9.5, 23, 13, stub=True)),
    "RegisterIcon": svg(32, 32,
                        f'<rect x="5.5" y="2.5" width="21" height="27" rx="1.5" fill="{PAPER}" '
                        f'stroke="{INK}" stroke-width="1"/>\n'
                        f'<rect x="6" y="3" width="20" height="5" fill="{BLUE}"/>\n'
                        + "".join(f'<line x1="6" y1="{y}" x2="26" y2="{y}" stroke="{FAINT}" '
                                  f'stroke-width="1"/>\n' for y in (12.5, 16.5, 20.5, 24.5))
                        + f'<line x1="11.5" y1="8" x2="11.5" y2="29" stroke="{FAINT}" stroke-width="1"/>\n'
                        f'<line x1="20.5" y1="8" x2="20.5" y2="29" stroke="{FAINT}" stroke-width="1"/>\n'
                        f'<line x1="8" y1="10.5" x2="10" y2="10.5" stroke="{INK}" stroke-width="1"/>\n'
                        f'<line x1="13" y1="10.5" x2="19" y2="10.5" stroke="{INK}" stroke-width="1"/>\n'
                        f'<line x1="22" y1="10.5" x2="25" y2="10.5" stroke="{CHECK_EDGE}" stroke-width="1"/>\n'),
    "PrintLaterPic": svg(32, 32, check(0.5, 4.5, 25, 13) + clock(21, 21.5, 9)),
    "chequeMultiple": svg(32, 32,
                          check(8.5, 4.5, 22, 12, fill="#C6DCB9")
                          + check(5, 9.5, 22, 12, fill="#D1E4C5")
                          + check(1.5, 14.5, 22, 12)),
    "printer": svg(32, 32,
                   f'<rect x="8.5" y="2.5" width="15" height="11" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>\n'
                   f'<rect x="2.5" y="11.5" width="27" height="12" rx="2.5" fill="{STEEL}" stroke="{INK}" '
                   f'stroke-width="1"/>\n'
                   f'<rect x="6.5" y="19.5" width="19" height="10" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>\n'
                   f'<line x1="9" y1="23" x2="23" y2="23" stroke="{FAINT}" stroke-width="1"/>\n'
                   f'<line x1="9" y1="26" x2="19" y2="26" stroke="{FAINT}" stroke-width="1"/>\n'
                   f'<circle cx="25.5" cy="15.5" r="1.4" fill="#6BD06B"/>\n'),
    "AlignLeft": alignment("left"),
    "AlignCenter": alignment("center"),
    "AlignRight": alignment("right"),
    "popup": svg(219, 20,
                 '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                 f'<stop offset="0" stop-color="{PAPER}"/><stop offset="1" stop-color="#E6EAF0"/>'
                 '</linearGradient></defs>\n'
                 f'<rect x="0.5" y="0.5" width="218" height="19" rx="4" fill="url(#g)" stroke="#9AA5B4"/>\n'
                 f'<line x1="200.5" y1="3" x2="200.5" y2="17" stroke="#C3CAD4"/>\n'
                 f'<polyline points="206,8 209.5,4.5 213,8" fill="none" stroke="{INK}" stroke-width="1.5" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n'
                 f'<polyline points="206,12 209.5,15.5 213,12" fill="none" stroke="{INK}" stroke-width="1.5" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>\n'),
    "caution": svg(19, 19,
                   f'<polygon points="9.5,1.5 18,17.5 1,17.5" fill="{CAUTION}" stroke="{CAUTION_EDGE}" '
                   f'stroke-width="1" stroke-linejoin="round"/>\n'
                   f'<rect x="8.6" y="6" width="1.8" height="6.6" rx="0.6" fill="{INK}"/>\n'
                   f'<circle cx="9.5" cy="14.7" r="1.1" fill="{INK}"/>\n'),
}


def main():
    os.makedirs(SVG_DIR, exist_ok=True)
    os.makedirs(PNG_DIR, exist_ok=True)
    for name, text in ICONS.items():
        source = os.path.join(SVG_DIR, name + ".svg")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text)
        for suffix, zoom in (("", "1"), ("@2x", "2")):
            target = os.path.join(PNG_DIR, name + suffix + ".png")
            subprocess.run(["rsvg-convert", "-z", zoom, "-o", target, source], check=True)


if __name__ == "__main__":
    main()
