#!/usr/bin/env python3
"""Draws the module's bitmaps from text sources into 16-colour (4 bpp) BMP files.

One source file per picture, NAME.pic, in a set folder; files whose name
starts with "_" are parts that other pictures use and produce no bitmap.
Each line is one command; "#" starts a comment. Coordinates are pixels,
x to the right and y downwards from the top-left pixel (0, 0).

    size W H                      the picture's size (first command, once)
    background C                  fills the picture with colour C (default white)
    colour C                      pen colour for what follows: a palette index
                                  0-15 or black, white, grey, silver, darkcyan,
                                  blue (default black)
    line X Y X Y [X Y ...]        a polyline through the points
    dash ON OFF X Y X Y           a dashed line: ON pixels drawn, OFF left out
    rect L T R B                  the outline of a rectangle (edges inclusive)
    fill X Y X Y X Y [...]        a filled polygon (outline included)
    circle CX CY R                the outline of a circle
    arc CX CY RX RY FROM TO       part of an ellipse, angles in degrees counted
                                  anticlockwise from the right (90 = up)
    text X Y STRING               STRING in the 5 x 7 pixel font below, its
                                  top-left corner at X, Y (characters 6 apart)
    use NAME [DX DY]              the commands of NAME.pic (its size ignored),
                                  shifted by DX, DY

The top-left and bottom-left pixels must keep the background colour: the
module loads its pictures with the colour of the first pixel of the bitmap
(the bottom-left one in the file) made transparent.

Each picture is drawn at every display scale, not stretched: at P percent
its size is W x H times P/100, each source pixel's place grows to P/100
pixels, lines, outlines and arcs are drawn through the scaled points with a
pen of P/100 pixels (rounded), fills take the scaled polygon, and the font's
pixels become blocks. At 100 % this is exactly the source's own drawing.

Usage: draw_pictures.py --out DIR --rc FILE SOURCE_DIR
writes DIR/NAME.bmp for every picture, DIR/P/NAME.bmp at each other scale P,
and FILE, a resource script with one "NAME BITMAP" line per picture (NAME is
the resource number) and one "SP_NAME BITMAP" line per scaled one.
"""
import argparse
import math
import os
import struct
import sys

# The standard 16-colour palette (index: (r, g, b)).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, WHITE = 0, 15
COLOUR_NAMES = {"black": 0, "darkcyan": 6, "silver": 7, "grey": 8, "blue": 12, "white": 15}

# 5 x 7 pixel glyphs, "#" = ink; add characters as pictures need them.
FONT = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    "A": ["  #  ", " # # ", "#   #", "#   #", "#####", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "x": ["     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"],
    "Ø": ["    #", " ### ", "#  ##", "# # #", "##  #", " ### ", "#    "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    "h": ["#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
}
MAX_SIZE = 256
# The display scales, in percent; 100 is the source's own size.
SCALES = (100, 125, 150, 175, 200)


def scaled_name(name, scale):
    """The resource name of a picture at a scale: the number itself at 100 %."""
    return name if scale == 100 else f"S{scale}_{name}"


def scale_length(value, scale):
    """A length in source pixels at a scale, rounded half up (as the module's MulDiv)."""
    return (value * scale + 50) // 100


class PictureError(Exception):
    """A fault in a source file, reported with its file and line."""


class Canvas:
    def __init__(self, width, height, scale=100):
        self.scale = scale
        self.width, self.height = scale_length(width, scale), scale_length(height, scale)
        self.pixels = [[WHITE] * self.width for _ in range(self.height)]
        self.colour = BLACK
        self.pen = max(1, scale_length(1, scale))  # stroke width in pixels

    def plot(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = self.colour

    def stamp(self, x, y):
        """The pen's square with its top-left pixel at x, y."""
        for py in range(y, y + self.pen):
            for px in range(x, x + self.pen):
                self.plot(px, py)

    def centre(self, v):
        """The scaled position of a source pixel's centre (v itself at 100 %)."""
        return v if self.scale == 100 else (v + 0.5) * self.scale / 100 - 0.5

    def pen_at(self, v):
        """The top-left pixel of the pen centred on a source coordinate."""
        return round(self.centre(v) - (self.pen - 1) / 2)

    def line(self, x0, y0, x1, y1, pattern=None):
        """Bresenham line between source points; pattern (on, off) leaves gaps along it."""
        x0, y0, x1, y1 = self.pen_at(x0), self.pen_at(y0), self.pen_at(x1), self.pen_at(y1)
        if pattern is not None:
            pattern = (max(1, scale_length(pattern[0], self.scale)), scale_length(pattern[1], self.scale))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, step = dx + dy, 0
        while True:
            if pattern is None or step % sum(pattern) < pattern[0]:
                self.stamp(x0, y0)
            if x0 == x1 and y0 == y1:
                return
            step += 1
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def text(self, x, y, string, where):
        for i, ch in enumerate(string):
            glyph = FONT.get(ch)
            if glyph is None:
                raise PictureError(f"{where}: no glyph for {ch!r}")
            for gy, row in enumerate(glyph):
                for gx, ink in enumerate(row):
                    if ink == "#":
                        self.block(x + 6 * i + gx, y + gy)

    def block(self, x, y):
        """The place of one source pixel."""
        for py in range(scale_length(y, self.scale), scale_length(y + 1, self.scale)):
            for px in range(scale_length(x, self.scale), scale_length(x + 1, self.scale)):
                self.plot(px, py)

    def polyline(self, points):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1)
        if len(points) == 1:
            self.line(*points[0], *points[0])

    def fill(self, points):
        """Even-odd fill of pixel centres, then the outline."""
        scaled = [(self.centre(x), self.centre(y)) for x, y in points]
        for y in range(self.height):
            cy = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(scaled, scaled[1:] + scaled[:1]):
                if (y0 + 0.5 <= cy) != (y1 + 0.5 <= cy):
                    xs.append(x0 + (cy - y0 - 0.5) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                    self.plot(x, y)
        self.polyline(points + points[:1])

    def arc(self, cx, cy, rx, ry, start, end):
        if end < start:
            end += 360
        # Centre and radii at the scale; the points are pen positions.
        cx, cy = self.centre(cx), self.centre(cy)
        if self.scale != 100:
            rx, ry = rx * self.scale / 100, ry * self.scale / 100
        half = (self.pen - 1) / 2
        steps = max(8, int((end - start) / 360 * 8 * (rx + ry)) + 1)
        points = []
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            p = (round(cx + rx * math.cos(a) - half), round(cy - ry * math.sin(a) - half))
            if not points or points[-1] != p:
                points.append(p)
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.pen_line(x0, y0, x1, y1)
        if len(points) == 1:
            self.stamp(*points[0])

    def pen_line(self, x0, y0, x1, y1):
        """A Bresenham line between pen positions (already scaled)."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.stamp(x0, y0)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy


def parse_numbers(args, count, where, minimum=None):
    try:
        values = [float(a) for a in args]
    except ValueError:
        raise PictureError(f"{where}: numbers expected, got {' '.join(args)}") from None
    if (minimum is None and len(values) != count) or (minimum is not None and len(values) < minimum):
        raise PictureError(f"{where}: wrong number of values ({len(values)})")
    return values


def parse_points(args, where, minimum):
    values = parse_numbers(args, None, where, minimum=2 * minimum)
    if len(values) % 2:
        raise PictureError(f"{where}: points need an x and a y each")
    return [(round(values[i]), round(values[i + 1])) for i in range(0, len(values), 2)]


def read_commands(path):
    commands = []
    try:
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                words = text.split("#", 1)[0].split()
                if words:
                    commands.append((f"{os.path.basename(path)}:{number}", words[0], words[1:]))
    except OSError as e:
        raise PictureError(f"{path}: {e.strerror}") from None
    return commands


def colour_value(word, where):
    value = COLOUR_NAMES.get(word)
    if value is None and word.isdigit() and int(word) < 16:
        value = int(word)
    if value is None:
        raise PictureError(f"{where}: unknown colour {word}")
    return value


def background(commands):
    found = [(where, args) for where, op, args in commands if op == "background"]
    if not found:
        return WHITE
    where, args = found[-1]
    if len(args) != 1:
        raise PictureError(f"{where}: background C")
    return colour_value(args[0], where)


def picture_size(commands, path):
    sizes = [(where, args) for where, op, args in commands if op == "size"]
    if len(sizes) != 1:
        raise PictureError(f"{path}: exactly one 'size' command expected")
    where, args = sizes[0]
    w, h = (int(v) for v in parse_numbers(args, 2, where))
    if not (1 <= w <= MAX_SIZE and 1 <= h <= MAX_SIZE):
        raise PictureError(f"{where}: size must be 1 to {MAX_SIZE} pixels")
    return w, h


def draw(canvas, commands, folder, dx=0, dy=0, using=()):
    for where, op, args in commands:
        if op in ("size", "background"):
            continue
        if op == "use":
            if len(args) not in (1, 3):
                raise PictureError(f"{where}: use NAME [DX DY]")
            name = args[0]
            if name in using:
                raise PictureError(f"{where}: {name} uses itself")
            ox, oy = parse_numbers(args[1:], 2, where) if len(args) == 3 else (0, 0)
            part = read_commands(os.path.join(folder, name + ".pic"))
            saved = canvas.colour
            draw(canvas, part, folder, dx + round(ox), dy + round(oy), using + (name,))
            canvas.colour = saved
        elif op == "colour":
            if len(args) != 1:
                raise PictureError(f"{where}: colour C")
            canvas.colour = colour_value(args[0], where)
        elif op == "text":
            if len(args) != 3:
                raise PictureError(f"{where}: text X Y STRING")
            x, y = parse_numbers(args[:2], 2, where)
            canvas.text(round(x) + dx, round(y) + dy, args[2], where)
        elif op == "line":
            canvas.polyline([(x + dx, y + dy) for x, y in parse_points(args, where, 2)])
        elif op == "dash":
            on, off, x0, y0, x1, y1 = (round(v) for v in parse_numbers(args, 6, where))
            if on < 1 or off < 0:
                raise PictureError(f"{where}: dash needs ON >= 1 and OFF >= 0")
            canvas.line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, (on, off))
        elif op == "rect":
            l, t, r, b = (round(v) for v in parse_numbers(args, 4, where))
            canvas.polyline([(l + dx, t + dy), (r + dx, t + dy), (r + dx, b + dy), (l + dx, b + dy), (l + dx, t + dy)])
        elif op == "fill":
            canvas.fill([(x + dx, y + dy) for x, y in parse_points(args, where, 3)])
        elif op == "circle":
            cx, cy, r = parse_numbers(args, 3, where)
            canvas.arc(cx + dx, cy + dy, r, r, 0, 360)
        elif op == "arc":
            cx, cy, rx, ry, start, end = parse_numbers(args, 6, where)
            canvas.arc(cx + dx, cy + dy, rx, ry, start, end)
        else:
            raise PictureError(f"{where}: unknown command '{op}'")


def render(path, scale=100):
    """The canvas of one picture source at a scale."""
    commands = read_commands(path)
    canvas = Canvas(*picture_size(commands, path), scale)
    ground = background(commands)
    canvas.pixels = [[ground] * canvas.width for _ in range(canvas.height)]
    draw(canvas, commands, os.path.dirname(path), using=(os.path.splitext(os.path.basename(path))[0],))
    # The loader makes the colour of the first pixel in the file transparent: the
    # bottom-left one of a bottom-up bitmap (the top-left one by its documentation).
    if canvas.pixels[0][0] != ground or canvas.pixels[-1][0] != ground:
        at = "" if scale == 100 else f" at {scale} %"
        raise PictureError(f"{path}: the top-left and bottom-left pixels must keep the background{at}"
                           " (they are made transparent)")
    return canvas


def bmp_bytes(canvas):
    """A bottom-up 4-bpp BMP with the 16-colour palette."""
    stride = ((canvas.width * 4 + 31) // 32) * 4
    rows = []
    for row in reversed(canvas.pixels):
        data = bytearray(stride)
        for x, index in enumerate(row):
            data[x // 2] |= index << (0 if x % 2 else 4)
        rows.append(bytes(data))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 4, 0, len(image), 2835, 2835, 16, 16)
    return header + info + palette + image


def picture_names(folder):
    names = [n[:-4] for n in os.listdir(folder) if n.endswith(".pic") and not n.startswith("_")]
    for name in names:
        if not name.isdigit() or not 1 <= int(name) <= 65535:
            raise PictureError(f"{folder}/{name}.pic: a picture is named by its resource number")
    return sorted(names, key=int)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--out", required=True, help="folder for the BMP files")
    parser.add_argument("--rc", required=True, help="resource script to write")
    parser.add_argument("source", help="folder of NAME.pic files")
    args = parser.parse_args(argv)
    try:
        os.makedirs(args.out, exist_ok=True)
        lines = [f"// Generated by tools/pictures/draw_pictures.py from {os.path.basename(args.source)}/; do not edit."]
        for scale in SCALES:
            folder = args.out if scale == 100 else os.path.join(args.out, str(scale))
            os.makedirs(folder, exist_ok=True)
            for name in picture_names(args.source):
                bmp = os.path.join(folder, name + ".bmp")
                write(bmp, bmp_bytes(render(os.path.join(args.source, name + ".pic"), scale)))
                lines.append(f'{scaled_name(name, scale)} BITMAP "{os.path.abspath(bmp).replace(os.sep, "/")}"')
        write(args.rc, ("\n".join(lines) + "\n").encode("ascii"))
    except PictureError as e:
        print(f"draw_pictures: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
