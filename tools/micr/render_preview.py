#!/usr/bin/python3
"""Renders the MICR font into a PNG for looking at it.

Usage: render_preview.py FONT.ttf OUTPUT.png

Shows every character large over the 0.013 inch grid, the MICR line of a
check at 300 dpi and at screen size, and the amount box as the check face
draws it. Needs Debian's python3-pil.
"""

import sys

from PIL import Image, ImageDraw, ImageFont

CHARS = [("0", 0xF6), ("1", 0xF7), ("2", 0xF8), ("3", 0xF9), ("4", 0xFA),
         ("5", 0xFB), ("6", 0xFC), ("7", 0xFD), ("8", 0xFE), ("9", 0xFF),
         ("transit", 0xF2), ("amount", 0xF3), ("on-us", 0xF4), ("dash", 0xF5)]


def micr(text):
    """Digits and the letters A to D in the font's code points."""
    out = []
    for c in text:
        if c == " ":
            out.append(c)
        elif "A" <= c <= "D":
            out.append(chr(ord(c) + 177))
        else:
            out.append(chr(ord(c) + 198))
    return "".join(out)


def main(font_path, out_path):
    big_em = 200                         # pixels per em of the large glyphs
    square = big_em * 0.078              # 0.013 inch at 12 points
    cell = big_em * 0.75                 # 0.125 inch at 12 points
    right_edge = big_em * 1327 / 2048.0  # the characters' common right edge
    label_font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14)

    width = int(cell * 7) + 40
    img = Image.new("RGB", (width, 1250), "white")
    d = ImageDraw.Draw(img)
    big = ImageFont.truetype(font_path, big_em)
    ascent = big.getmetrics()[0]

    # Large characters over the grid, two rows of seven.
    for i, (name, cp) in enumerate(CHARS):
        col, row = i % 7, i // 7
        x0 = 20 + col * cell
        base = 40 + row * 260 + 9 * square
        for k in range(10):
            y = base - k * square
            d.line([(x0, y), (x0 + cell, y)], fill=(220, 230, 255))
        for k in range(int(cell / square) + 2):
            x = x0 + right_edge - k * square
            if x >= x0:
                d.line([(x, base - 9 * square), (x, base)], fill=(220, 230, 255))
        d.rectangle([x0, base - 9 * square - 10, x0 + cell, base + 10], outline=(200, 200, 200))
        d.text((x0, base - ascent), chr(cp), font=big, fill="black")
        d.text((x0 + 4, base + 14), name, font=label_font, fill=(120, 120, 120))

    y = 560
    # The MICR line at 12 points: 300 dpi (50 px/em) and 600 dpi (100 px/em).
    line = "ò" + micr("021000021") + "ò " + micr("1234567890") + "ô  " + micr("1234")
    for em, caption in ((100, "600 dpi"), (50, "300 dpi"), (25, "150 dpi"), (18, "screen preview, 18 px"), (12, "12 px")):
        f = ImageFont.truetype(font_path, em)
        d.text((20, y), caption, font=label_font, fill=(120, 120, 120))
        d.text((200, y + 4), line, font=f, fill="black")
        y += int(em * 1.1) + 12

    # All characters in order, at 300 dpi.
    f = ImageFont.truetype(font_path, 50)
    d.text((20, y), "all", font=label_font, fill=(120, 120, 120))
    d.text((200, y + 4), "".join(chr(cp) for _, cp in CHARS) + micr("ABCD"), font=f, fill="black")
    y += 80

    # The amount box as the standard face draws it: "Pay", then the box at
    # 55 px with its baseline at 49.5, and "$" inside.
    for pieces, boxw in ((6, 244), (5, 214)):
        ox, oy = 200, y
        d.rectangle([ox, oy, ox + boxw, oy + 58], outline=(255, 200, 200))
        sys_font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18)
        d.text((ox, oy + 32 - sys_font.getmetrics()[0]), "Pay", font=sys_font, fill="black")
        x0 = int(sys_font.getlength("Pay "))
        f55 = ImageFont.truetype(font_path, 55)
        d.text((ox + x0, oy + 49.5 - f55.getmetrics()[0]), "ï" + "ð" * pieces + "ñ", font=f55, fill=(0x50, 0x50, 0x50))
        f27 = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 27)
        d.text((ox + x0 + 10, oy + 37 - f27.getmetrics()[0]), "$", font=f27, fill="black")
        d.text((ox + 66, oy + 13 + 2), "1,234.56", font=sys_font, fill=(0, 0, 160))
        y += 80

    img = img.crop((0, 0, width, y + 10))
    img.save(out_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    main(sys.argv[1], sys.argv[2])
