#!/usr/bin/python3
"""Draws lanling's picture files into resources/.

Every picture is drawn here from simple shapes and text.  The files this
writes are committed, so it only needs running again after changing a
picture:

    /usr/bin/python3 resources/generate/draw_pictures.py

Needs Debian's python3-pil and fonts-wqy-zenhei.  The icon, bitmap and GIF
files are written byte by byte below (not through Pillow's savers) so that
their layout is exactly what the program expects, and so that running the
script twice gives identical files.
"""

import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.dirname(HERE)
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"


# ---------------------------------------------------------------------------
# Colours and geometry
# ---------------------------------------------------------------------------

def rgb(text):
    """'#rrggbb' -> (r, g, b)."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    t = min(1.0, max(0.0, t))
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def rotate(points, cx, cy, degrees):
    """Turns points about (cx, cy); positive degrees turn clockwise on screen."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def ellipse_points(cx, cy, rx, ry, degrees=0.0, n=120):
    pts = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
           for i in range(n)]
    return rotate(pts, cx, cy, degrees)


def rounded_square(cx, cy, half, radius, degrees, steps=10):
    """Outline of a square with rounded corners, turned by degrees."""
    pts = []
    inner = half - radius
    for qx, qy, start in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        ox, oy = cx + qx * inner, cy + qy * inner
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            pts.append((ox + radius * math.cos(a), oy + radius * math.sin(a)))
    return rotate(pts, cx, cy, degrees)


def bezier(p0, p1, p2, n=40):
    """Points along the quadratic curve p0 -> p2 pulled towards p1."""
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return pts


class Pen:
    """ImageDraw on a picture drawn `scale` times too large, taking
    coordinates in final pixels, so that shrinking the picture afterwards
    smooths every edge."""

    def __init__(self, image, scale):
        self.draw = ImageDraw.Draw(image)
        self.s = scale

    def _pts(self, points):
        return [(x * self.s, y * self.s) for x, y in points]

    def polygon(self, points, fill):
        self.draw.polygon(self._pts(points), fill=fill)

    def line(self, points, fill, width, closed=False):
        pts = self._pts(points)
        if closed:
            pts = pts + pts[:2]
        self.draw.line(pts, fill=fill, width=max(1, int(round(width * self.s))), joint="curve")

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1.0):
        s = self.s
        self.draw.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s - 1, (cy + ry) * s - 1],
                          fill=fill, outline=outline,
                          width=max(1, int(round(width * s))))

    def rect(self, x0, y0, x1, y1, fill):
        """Fills the area x0 <= x < x1, y0 <= y < y1."""
        s = self.s
        self.draw.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=fill)


def shaded(size, scale, colour_at):
    """A picture of size (in final pixels) times scale, coloured by
    colour_at(x, y) with x, y in final pixels."""
    w, h = size[0] * scale, size[1] * scale
    img = Image.new("RGB", (w, h))
    img.putdata([colour_at((x + 0.5) / scale, (y + 0.5) / scale)
                 for y in range(h) for x in range(w)])
    return img


def shape_mask(size, scale, draw_shapes):
    """An 'L' mask at scale: draw_shapes(pen) paints the shapes in 255."""
    mask = Image.new("L", (size[0] * scale, size[1] * scale), 0)
    draw_shapes(Pen(mask, scale))
    return mask


def vertical_gradient(draw, x0, y0, x1, y1, top, bottom):
    """Fills x0 <= x < x1, y0 <= y < y1 with top fading into bottom."""
    rows = max(1, y1 - y0 - 1)
    for y in range(y0, y1):
        draw.line([(x0, y), (x1 - 1, y)], fill=mix(top, bottom, (y - y0) / rows))


def font(size):
    return ImageFont.truetype(FONT_PATH, size, index=0, layout_engine=ImageFont.Layout.BASIC)


def text(draw, xy, words, size, fill, bold=False, anchor="la", halo=None):
    """Draws words; bold doubles each stroke one pixel to the right, halo
    rings the letters in that colour first."""
    f = font(size)
    if halo is not None:
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (2, 0), (1, -1), (1, 1)):
            draw.text((xy[0] + dx, xy[1] + dy), words, font=f, fill=halo, anchor=anchor)
    draw.text(xy, words, font=f, fill=fill, anchor=anchor)
    if bold:
        draw.text((xy[0] + 1, xy[1]), words, font=f, fill=fill, anchor=anchor)


# ---------------------------------------------------------------------------
# File writers
# ---------------------------------------------------------------------------

def bgr_rows_bottom_up(img):
    """24-bit bitmap pixel rows: bottom row first, blue-green-red, each row
    padded with zeros to a multiple of 4 bytes."""
    w, h = img.size
    raw = img.convert("RGB").transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes("raw", "BGR")
    pad = (-w * 3) % 4
    row = w * 3
    return b"".join(raw[y * row:(y + 1) * row] + b"\0" * pad for y in range(h))


def bmp_bytes(img, trailing_zeros=0):
    """An uncompressed 24-bit Windows bitmap.  trailing_zeros extra zero
    bytes follow the pixels and are counted in the image size."""
    w, h = img.size
    pixels = bgr_rows_bottom_up(img) + b"\0" * trailing_zeros
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


def ico_bytes(img, opaque):
    """A Windows icon holding one 24-bit image plus its 1-bit mask.
    opaque is an 'L' picture of the same size: 0 marks a see-through pixel,
    which is stored black with its mask bit set."""
    w, h = img.size
    img = Image.composite(img.convert("RGB"), Image.new("RGB", img.size, 0), opaque)
    colour = bgr_rows_bottom_up(img)
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_row)
        for x in range(w):
            if opaque.getpixel((x, y)) == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 24, 0, len(colour) + len(mask), 0, 0, 0, 0)
    body = info + colour + bytes(mask)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 24, len(body), 6 + 16)
    return head + entry + body


def lzw_codes(indices, min_code_size):
    """GIF's variable-width LZW, packed least significant bit first."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def put(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {}, end + 1, min_code_size + 1

    table, next_code, width = fresh()
    put(clear, width)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        put(prefix, width)
        if next_code < 4095:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            # Table full: start over, as every decoder expects.
            put(clear, width)
            table, next_code, width = fresh()
        prefix = k
    put(prefix, width)
    put(end, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif87a_bytes(img):
    """A GIF87a file: the picture's own colours as the global colour table,
    one image, no extensions (so no transparency)."""
    img = img.convert("RGB")
    w, h = img.size
    palette = {}
    indices = [palette.setdefault(p, len(palette)) for p in img.getdata()]
    if len(palette) > 256:
        raise ValueError("picture has more than 256 colours")
    bits = max(1, (len(palette) - 1).bit_length())
    table = b"".join(bytes(c) for c in palette) + b"\0" * (3 * ((1 << bits) - len(palette)))
    min_code_size = max(2, bits)
    data = lzw_codes(indices, min_code_size)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    screen = struct.pack("<6sHHBBB", b"GIF87a", w, h, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0)
    image = struct.pack("<BHHHHB", 0x2C, 0, 0, w, h, 0) + bytes([min_code_size]) + blocks + b"\0"
    return screen + table + image + b"\x3B"


# ---------------------------------------------------------------------------
# Red pen marks drawn over the help screenshots
# ---------------------------------------------------------------------------

RED = rgb("#e8141c")
MARK_SCALE = 4


def hand_ellipse(cx, cy, rx, ry, degrees=0.0, start=2.3, turns=1.1):
    """A loop as drawn by hand: slightly wobbly, ends overlapping and not
    quite meeting."""
    pts = []
    n = 180
    for i in range(n + 1):
        u = i / n
        t = start + 2 * math.pi * turns * u
        grow = 1.0 + 0.08 * (u - 0.5)
        wobble = 1.0 + 0.03 * math.sin(3 * t + 1.3) + 0.015 * math.sin(7 * t + 0.4)
        pts.append((cx + rx * grow * wobble * math.cos(t), cy + ry * grow * wobble * math.sin(t)))
    return rotate(pts, cx, cy, degrees)


def hand_arrow(pen, start, end, bend, width, colour=255):
    """A curved stroke from start to end with a two-stroke head at end.
    bend pulls the middle of the stroke sideways (in pixels)."""
    mx, my = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    ctrl = (mx - dy / length * bend, my + dx / length * bend)
    pts = bezier(start, ctrl, end)
    pen.line(pts, colour, width)
    bx, by = pts[-4][0] - end[0], pts[-4][1] - end[1]
    back = math.atan2(by, bx)
    head = 7.0
    left = (end[0] + head * math.cos(back + 0.5), end[1] + head * math.sin(back + 0.5))
    right = (end[0] + head * math.cos(back - 0.5), end[1] + head * math.sin(back - 0.5))
    pen.line([left, end, right], colour, width)


def add_red_marks(base, draw_marks):
    """Paints the strokes draw_marks(pen) makes (in ink 255 on a mask) in
    red over base, smoothed."""
    w, h = base.size
    ink = Image.new("L", (w * MARK_SCALE, h * MARK_SCALE), 0)
    draw_marks(Pen(ink, MARK_SCALE))
    ink = ink.reduce(MARK_SCALE)
    return Image.composite(Image.new("RGB", base.size, RED), base, ink)


# ---------------------------------------------------------------------------
# Program icons
# ---------------------------------------------------------------------------

def draw_butterfly():
    """128x128: a pink-violet butterfly on a pale tilted tile.  The program
    shows only the lower 104 rows, so the butterfly sits a little below the
    middle and nothing of it reaches into the top 24 rows."""
    size, s = (128, 128), 4
    tile_edge = rgb("#bea8dc")
    tile = rounded_square(64, 65, 47, 9, 17)

    img = Image.new("RGB", (128 * s, 128 * s), tile_edge)
    cream, lavender = rgb("#fff9ee"), rgb("#e2d4f4")
    fill = shaded(size, s, lambda x, y: mix(cream, lavender,
                                            0.5 + ((x - 64) * 0.35 + (y - 65) * 0.9) / 110))
    tile_mask = shape_mask(size, s, lambda p: p.polygon(tile, 255))
    img.paste(fill, (0, 0), tile_mask)
    pen = Pen(img, s)
    pen.line(tile, tile_edge, 1.6, closed=True)
    pen.line(rounded_square(64, 65, 45.4, 7.5, 17), rgb("#fffdf8"), 0.9, closed=True)

    body_x, body_y = 64, 70
    wings = []
    for side in (1, -1):
        wings.append(ellipse_points(body_x + side * 18, 55, 21, 14, -35 * side))
        wings.append(ellipse_points(body_x + side * 13, 83, 14.5, 11, 40 * side))

    # Soft shadow on the tile.
    shadow = shape_mask(size, s, lambda p: [p.polygon([(x + 2, y + 3) for x, y in w], 110)
                                            for w in wings])
    shadow = shadow.filter(ImageFilter.GaussianBlur(3 * s))
    shadow = Image.composite(shadow, Image.new("L", shadow.size, 0), tile_mask)
    img.paste(Image.new("RGB", img.size, rgb("#a58cc8")), (0, 0), shadow)

    violet, pink, blush = rgb("#7d2bb0"), rgb("#f27cc4"), rgb("#ffc6e6")

    def wing_colour(x, y):
        d = math.hypot(x - body_x, (y - body_y) * 1.1) / 40
        if d < 0.8:
            return mix(violet, pink, (d / 0.8) ** 0.9)
        return mix(pink, blush, (d - 0.8) / 0.35)

    paint = shaded(size, s, wing_colour)
    img.paste(paint, (0, 0), shape_mask(size, s, lambda p: [p.polygon(w, 255) for w in wings]))

    plum = rgb("#561a74")
    for side in (1, -1):
        # Veins, then spots near the wing tips.
        for tip in ((body_x + side * 34, 45), (body_x + side * 30, 60)):
            pen.line(bezier((body_x + side * 2, 64), (body_x + side * 16, 58), tip), rgb("#9a45c4"), 0.7)
        pen.line(bezier((body_x + side * 2, 76), (body_x + side * 10, 82), (body_x + side * 20, 88)),
                 rgb("#9a45c4"), 0.7)
        pen.ellipse(body_x + side * 30, 47, 2.6, 2.3, fill=rgb("#fff1fa"))
        pen.ellipse(body_x + side * 24.5, 42.5, 1.5, 1.4, fill=rgb("#fff1fa"))
        pen.ellipse(body_x + side * 17, 86, 2.0, 1.8, fill=rgb("#ffe3f3"))
    for w in wings:
        pen.line(w, plum, 1.4, closed=True)

    # Body, head and feelers.
    dark = rgb("#3b1c4d")
    pen.ellipse(body_x, 71, 2.9, 21, fill=dark)
    pen.line([(body_x - 0.8, 55), (body_x - 0.8, 86)], rgb("#6d4884"), 0.9)
    pen.ellipse(body_x, 46.5, 4.1, 4.0, fill=dark)
    for side in (1, -1):
        tip = (body_x + side * 13, 29)
        pen.line(bezier((body_x + side * 1.5, 43), (body_x + side * 5, 32), tip), dark, 1.1)
        pen.ellipse(tip[0], tip[1], 1.9, 1.9, fill=dark)

    img = img.reduce(s)
    opaque = tile_mask.reduce(s).point(lambda v: 255 if v >= 128 else 0)
    return img, opaque


def draw_cd_note():
    """64x64: a silver compact disc with a blue music note over it; the
    disc's surroundings and its centre hole are see-through."""
    size, s = (64, 64), 4
    cx, cy = 32, 32
    outer, hub, hole = 30.5, 10.5, 4.5

    def disc_colour(x, y):
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(y - cy, x - cx)
        if r > outer - 0.9:
            return rgb("#858b95")
        if r > hub + 1.0:
            sheen = (0.5 + 0.5 * math.cos(2 * (a - 0.6))) ** 2
            g = 150 + 95 * sheen + 5 * math.sin(r * 2.3)
            return (min(255, int(g + 9 * math.cos(3 * a))),
                    min(255, int(g + 9 * math.cos(3 * a + 2.1))),
                    min(255, int(g + 12 * math.cos(3 * a + 4.2))))
        if r > hub:
            return rgb("#8e949d")
        if r > hole + 1.6:
            return mix(rgb("#eef1f4"), rgb("#c9ced5"), (y - cy + hub) / (2 * hub))
        return rgb("#9da3ab")

    img = shaded(size, s, disc_colour)
    disc_mask = shape_mask(size, s, lambda p: (p.ellipse(cx, cy, outer, outer, fill=255),
                                               p.ellipse(cx, cy, hole, hole, fill=0)))

    def note(p):
        p.polygon(ellipse_points(21, 47, 5.2, 3.8, -22), 255)
        p.polygon(ellipse_points(41, 43, 5.2, 3.8, -22), 255)
        p.rect(24.4, 20, 26.4, 47, 255)
        p.rect(44.4, 16, 46.4, 43, 255)
        p.polygon([(24.4, 19.5), (46.4, 15), (46.4, 20.5), (24.4, 25)], 255)

    note_mask = shape_mask(size, s, note)
    halo = note_mask.filter(ImageFilter.MaxFilter(7))
    img.paste(Image.new("RGB", img.size, rgb("#ffffff")), (0, 0), halo)
    blue = shaded(size, s, lambda x, y: mix(rgb("#4a92f4"), rgb("#1540a6"), (y - 14) / 36))
    img.paste(blue, (0, 0), note_mask)

    img = img.reduce(s)
    opaque = disc_mask.reduce(s).point(lambda v: 255 if v >= 128 else 0)
    return img, opaque


# ---------------------------------------------------------------------------
# Title buttons of the player window
# ---------------------------------------------------------------------------

DARK_TILE = rgb("#2b2b2b")
GLYPH_GREY = rgb("#c8c8c8")
HOVER_BLUE_LIGHT = rgb("#5ab0f0")
HOVER_BLUE = rgb("#1e78d7")
ALMOST_WHITE = rgb("#f8f8f8")
WHITE = rgb("#ffffff")
CYAN = rgb("#1ee6f0")
CIRCLE_GREY = rgb("#2e2e2e")
BUTTON_SCALE = 8


def bar_button(size, tile, bar, x0, x1):
    """The minimize glyph: a two-pixel bar low in the tile."""
    img = Image.new("RGB", size, tile)
    ImageDraw.Draw(img).rectangle([x0, 11, x1, 12], fill=bar)
    return img


def window_button(size, tile, ink):
    """The maximize glyph: a window outline with a thicker top edge."""
    img = Image.new("RGB", size, tile)
    d = ImageDraw.Draw(img)
    d.rectangle([8, 3, 16, 11], outline=ink)
    d.line([(8, 4), (16, 4)], fill=ink)
    return img


def cross(pen, cx, cy, arm, width, ink):
    pen.line([(cx - arm, cy - arm), (cx + arm, cy + arm)], ink, width)
    pen.line([(cx + arm, cy - arm), (cx - arm, cy + arm)], ink, width)


def cross_button(size, tile, ink, cx, cy, arm=4, width=1.7):
    """The close glyph on a plain tile; cx, cy is the cross's middle in
    pixel-edge coordinates."""
    s = BUTTON_SCALE
    img = Image.new("RGB", (size[0] * s, size[1] * s), tile)
    cross(Pen(img, s), cx, cy, arm, width, ink)
    return img.reduce(s)


def round_close_button():
    """25x25: a cyan cross on a dark round button on black."""
    s = BUTTON_SCALE
    img = Image.new("RGB", (25 * s, 25 * s), 0)
    pen = Pen(img, s)
    pen.ellipse(12.5, 12.5, 11.5, 11.5, fill=CIRCLE_GREY, outline=rgb("#474747"), width=1.0)
    cross(pen, 12.5, 12.5, 5, 2.0, CYAN)
    return img.reduce(s)


# ---------------------------------------------------------------------------
# Help window screenshots
# ---------------------------------------------------------------------------

def phone(draw, x, y, w, h, body, screen):
    """A simple candy-bar mobile phone, top left corner at (x, y)."""
    draw.rounded_rectangle([x, y, x + w - 1, y + h - 1], radius=5, fill=body, outline=rgb("#5c5c66"))
    draw.line([(x + w // 2 - 4, y + 4), (x + w // 2 + 3, y + 4)], fill=rgb("#3a3a40"))
    sy = y + 8
    sh = h * 2 // 5
    draw.rectangle([x + 3, sy, x + w - 4, sy + sh], fill=screen, outline=rgb("#44444c"))
    draw.line([(x + 4, sy + 2), (x + w - 6, sy + 2)], fill=mix(screen, (255, 255, 255), 0.6))
    ky = sy + sh + 4
    draw.ellipse([x + w // 2 - 3, ky, x + w // 2 + 3, ky + 5], fill=rgb("#d8d8de"), outline=rgb("#55555c"))
    ky += 9
    for row in range(4):
        for col in range(3):
            kx = x + 4 + col * (w - 8) // 3
            yy = ky + row * 5
            if yy + 3 < y + h - 2:
                draw.rectangle([kx, yy, kx + (w - 8) // 3 - 2, yy + 2], fill=rgb("#e9e9ee"))


def old_title_button(draw, x, y, kind):
    """One of the three buttons at the right end of the old light bar."""
    w, h = 21, 17
    face = rgb("#e45b5b") if kind == "close" else rgb("#f3f6fa")
    draw.rounded_rectangle([x, y, x + w, y + h], radius=3, fill=face,
                           outline=rgb("#b23a3a") if kind == "close" else rgb("#8ea2be"))
    ink = rgb("#ffffff") if kind == "close" else rgb("#3b4a60")
    cx, cy = x + w // 2, y + h // 2
    if kind == "min":
        draw.rectangle([cx - 4, cy + 3, cx + 4, cy + 4], fill=ink)
    elif kind == "max":
        draw.rectangle([cx - 4, cy - 4, cx + 4, cy + 4], outline=ink)
        draw.line([(cx - 4, cy - 3), (cx + 4, cy - 3)], fill=ink)
    else:
        draw.line([(cx - 4, cy - 4), (cx + 4, cy + 4)], fill=ink, width=2)
        draw.line([(cx + 4, cy - 4), (cx - 4, cy + 4)], fill=ink, width=2)
    return cx, y + h


def draw_help_old_version():
    """339x155: the top right part of the player as it used to look, with a
    red loop around 点击托盘 and an arrow up to its minimize button."""
    w, h = 339, 155
    img = Image.new("RGB", (w, h), rgb("#ffffff"))
    d = ImageDraw.Draw(img)

    vertical_gradient(d, 0, 0, w, 6, rgb("#4a86e4"), rgb("#1d58bf"))
    vertical_gradient(d, 0, 6, w, 30, rgb("#fcfdff"), rgb("#e3e9f2"))
    d.line([(0, 29), (w - 1, 29)], fill=rgb("#b6c3d6"))
    text(d, (-6, 11), "铃音乐", 14, rgb("#2a5db0"), bold=True)
    green = rgb("#16962a")
    for x, words in ((124, "换肤"), (166, "论坛"), (208, "帮助")):
        text(d, (x, 11), words, 12, green)
    for x in (156, 198):
        text(d, (x, 11), "|", 12, rgb("#a9b6c6"))
    min_button = old_title_button(d, 266, 8, "min")
    old_title_button(d, 290, 8, "max")
    old_title_button(d, 314, 8, "close")

    vertical_gradient(d, 0, 30, w, 137, rgb("#ffe4f0"), rgb("#ffb3d3"))
    for cx, cy, r in ((40, 120, 26), (150, 48, 18), (205, 128, 14), (318, 46, 10)):
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=mix(rgb("#ffc9e0"), rgb("#ffffff"), 0.35))
    links = "铃声下载 · 手机主题 · 彩信图片 · 在线音乐"
    text(d, (-8, 35), links, 12, rgb("#b0206a"))
    text(d, (11, 57), "岚铃 让音乐随身", 20, rgb("#ffffff"), bold=True)
    text(d, (10, 56), "岚铃 让音乐随身", 20, rgb("#d81b78"), bold=True)
    text(d, (12, 83), "海量手机铃声  免费下载", 12, rgb("#8a2458"))
    phone(d, 236, 66, 26, 66, rgb("#c7c9d2"), rgb("#8fd0ff"))
    phone(d, 268, 56, 30, 78, rgb("#3e3f48"), rgb("#b8f0a8"))
    phone(d, 304, 64, 27, 70, rgb("#ff8ab8"), rgb("#ffe98a"))

    d.rectangle([0, 137, w - 1, h - 1], fill=rgb("#fafafa"))
    d.line([(0, 137), (w - 1, 137)], fill=rgb("#dedede"))
    text(d, (4, 141), "声明：本软件所提供的歌曲均来自互联网，仅供试听交流，请于下载后24小时内删除。",
         11, rgb("#7a7a7a"))

    text(d, (169, 108), "点击托盘", 14, RED, bold=True, anchor="mm")

    def marks(pen):
        pen.line(hand_ellipse(169, 108.5, 42, 16, -4), 255, 2.0)
        hand_arrow(pen, (204, 96), (min_button[0] - 1, min_button[1] + 3), -14, 2.0)

    return add_red_marks(img, marks)


def desktop_icon(draw, x, y, kind, label):
    """A 32x32 desktop icon at (x, y) with its label centred beneath."""
    if kind == "computer":
        draw.rounded_rectangle([x + 3, y + 2, x + 28, y + 21], radius=2, fill=rgb("#d9dde3"), outline=rgb("#5d6470"))
        vertical_gradient(draw, x + 6, y + 5, x + 26, y + 19, rgb("#5fb3ff"), rgb("#1d5fc8"))
        draw.polygon([(x + 10, y + 22), (x + 21, y + 22), (x + 24, y + 27), (x + 7, y + 27)], fill=rgb("#b9bec7"))
        draw.rectangle([x + 5, y + 27, x + 26, y + 30], fill=rgb("#d0d4da"), outline=rgb("#6a707a"))
    elif kind == "bin":
        draw.polygon([(x + 7, y + 8), (x + 25, y + 8), (x + 23, y + 30), (x + 9, y + 30)],
                     fill=rgb("#dfe6ee"), outline=rgb("#5c6673"))
        draw.rectangle([x + 5, y + 5, x + 27, y + 8], fill=rgb("#c9d2dc"), outline=rgb("#5c6673"))
        for lx in (12, 16, 20):
            draw.line([(x + lx, y + 12), (x + lx, y + 27)], fill=rgb("#8d99a8"))
    else:
        draw.polygon([(x + 2, y + 8), (x + 12, y + 8), (x + 15, y + 11), (x + 29, y + 11),
                      (x + 29, y + 28), (x + 2, y + 28)], fill=rgb("#f2c94c"), outline=rgb("#a67c12"))
        draw.rectangle([x + 6, y + 4, x + 24, y + 14], fill=rgb("#ffffff"), outline=rgb("#9aa0a8"))
        draw.polygon([(x + 2, y + 14), (x + 29, y + 14), (x + 29, y + 28), (x + 2, y + 28)],
                     fill=rgb("#f7d46a"), outline=rgb("#a67c12"))
    f = font(12)
    lx = x + 16 - draw.textlength(label, font=f) / 2
    draw.text((lx + 1, y + 35), label, font=f, fill=rgb("#10203a"))
    draw.text((lx, y + 34), label, font=f, fill=rgb("#ffffff"))


def draw_help_desktop_corner():
    """266x194: the lower left corner of a desktop, where the player's small
    caption bar sits above the taskbar once it is minimized, with a red note
    saying so."""
    w, h = 266, 194
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    task_top = 166
    vertical_gradient(d, 0, 0, w, task_top, rgb("#2f6cb8"), rgb("#6aa6e6"))
    d.ellipse([-120, 120, 420, 330], fill=rgb("#4f9c3a"))
    d.ellipse([-100, 128, 400, 330], fill=rgb("#5fae45"))

    desktop_icon(d, 14, 2, "docs", "我的文档")
    desktop_icon(d, 14, 50, "computer", "我的电脑")
    desktop_icon(d, 14, 98, "bin", "回收站")

    # The minimized player: a grey caption bar just above the taskbar.
    cap_top, cap_w = task_top - 18, 196
    vertical_gradient(d, 0, cap_top, cap_w, task_top, rgb("#e2e2e2"), rgb("#b4b4b4"))
    d.rectangle([0, cap_top, cap_w - 1, task_top - 1], outline=rgb("#7c7c7c"))
    d.ellipse([4, cap_top + 4, 9, cap_top + 12], fill=rgb("#e46fb6"))
    d.ellipse([9, cap_top + 4, 14, cap_top + 12], fill=rgb("#b45ad8"))
    text(d, (18, cap_top + 3), "岚铃软件V2010 beta1", 12, rgb("#1e1e1e"))
    for i, kind in enumerate(("min", "max", "close")):
        bx = cap_w - 44 + i * 14
        d.rectangle([bx, cap_top + 3, bx + 11, cap_top + 13], fill=rgb("#d6d6d6"), outline=rgb("#6e6e6e"))
        if kind == "min":
            d.line([(bx + 3, cap_top + 10), (bx + 8, cap_top + 10)], fill=rgb("#202020"))
        elif kind == "max":
            d.rectangle([bx + 3, cap_top + 5, bx + 8, cap_top + 10], outline=rgb("#202020"))
        else:
            d.line([(bx + 3, cap_top + 5), (bx + 8, cap_top + 10)], fill=rgb("#202020"))
            d.line([(bx + 8, cap_top + 5), (bx + 3, cap_top + 10)], fill=rgb("#202020"))

    # Taskbar with its start button.
    vertical_gradient(d, 0, task_top, w, h, rgb("#3a72dc"), rgb("#1c46ad"))
    d.line([(0, task_top), (w - 1, task_top)], fill=rgb("#7aa6f4"))
    d.rounded_rectangle([-12, task_top + 1, 70, h - 1], radius=12, fill=rgb("#3c9c35"))
    vertical_gradient(d, 0, task_top + 2, 62, task_top + 10, rgb("#6fce5f"), rgb("#3c9c35"))
    for (fx, fy), colour in zip(((6, 6), (14, 6), (6, 14), (14, 14)),
                                ("#f25022", "#7fba00", "#00a4ef", "#ffb900")):
        d.rectangle([fx, task_top + fy, fx + 6, task_top + fy + 6], fill=rgb(colour))
    text(d, (26, task_top + 5), "开始", 15, rgb("#ffffff"), bold=True)
    d.rounded_rectangle([80, task_top + 4, 200, h - 4], radius=3, fill=rgb("#4f86e8"), outline=rgb("#2a5bc4"))
    text(d, (88, task_top + 8), "我的电脑", 12, rgb("#ffffff"))

    note = ("左键双击即可调回主界面，", "本软件缩小到托盘", "是在左下角！")
    for i, line in enumerate(note):
        text(d, (170, 50 + i * 16), line, 12, RED, bold=True, anchor="mt", halo=rgb("#ffeef0"))

    def marks(pen):
        pen.line(hand_ellipse(170, 72, 92, 38, -3, start=2.6), 255, 2.0)
        hand_arrow(pen, (96, 100), (64, cap_top - 3), 10, 2.0)

    return add_red_marks(img, marks)


# ---------------------------------------------------------------------------

def pictures():
    """(file name, file bytes, exact size or None) for every picture."""
    butterfly, butterfly_mask = draw_butterfly()
    cd, cd_mask = draw_cd_note()
    return [
        ("butterfly_128.ico", ico_bytes(butterfly, butterfly_mask), 51262),
        ("cd_note_64.ico", ico_bytes(cd, cd_mask), 12862),
        ("min_normal.gif", gif87a_bytes(bar_button((24, 17), DARK_TILE, GLYPH_GREY, 8, 16)), None),
        ("min_hover.gif", gif87a_bytes(bar_button((27, 17), HOVER_BLUE_LIGHT, ALMOST_WHITE, 9, 17)), None),
        ("max_normal.gif", gif87a_bytes(window_button((25, 15), DARK_TILE, GLYPH_GREY)), None),
        ("max_hover.bmp", bmp_bytes(cross_button((29, 15), HOVER_BLUE, WHITE, 14.5, 7.5)), 1374),
        ("close_normal.gif", gif87a_bytes(cross_button((23, 16), DARK_TILE, GLYPH_GREY, 11.5, 7.5)), None),
        ("close_hover.bmp", bmp_bytes(round_close_button(), trailing_zeros=2), 1956),
        ("help_old_version.bmp", bmp_bytes(draw_help_old_version()), 158154),
        ("help_desktop_corner.bmp", bmp_bytes(draw_help_desktop_corner()), 155254),
    ]


def main():
    for name, data, expected in pictures():
        if expected is not None and len(data) != expected:
            sys.exit("%s: %d bytes, expected %d" % (name, len(data), expected))
        with open(os.path.join(OUT_DIR, name), "wb") as out:
            out.write(data)
        print("%-24s %7d bytes" % (name, len(data)))


if __name__ == "__main__":
    main()
