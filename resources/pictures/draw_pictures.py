#!/usr/bin/env python3
"""Draws the program's pictures (tool-bar buttons, icons, client-window bitmaps) into the
16-colour palette and writes them as XPM files next to this script.

Usage: draw_pictures.py [output folder]   (default: the folder of this script)
Only the Python standard library is used; the output is deterministic.
"""

import math
import os
import sys

# The 16 colours of the standard VGA palette, with their XPM characters.
PALETTE = {
    "black": ("0", "#000000"),
    "maroon": ("1", "#800000"),
    "green": ("2", "#008000"),
    "olive": ("3", "#808000"),
    "navy": ("4", "#000080"),
    "purple": ("5", "#800080"),
    "teal": ("6", "#008080"),
    "silver": ("7", "#C0C0C0"),
    "gray": ("8", "#808080"),
    "red": ("9", "#FF0000"),
    "lime": ("a", "#00FF00"),
    "yellow": ("b", "#FFFF00"),
    "blue": ("c", "#0000FF"),
    "magenta": ("d", "#FF00FF"),
    "cyan": ("e", "#00FFFF"),
    "white": ("f", "#FFFFFF"),
}

# 5x7 glyphs for the few letters the pictures need.
GLYPHS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "u": [".....", ".....", "X...X", "X...X", "X...X", "X..XX", ".XX.X"],
    "l": [".XX..", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    "m": [".....", ".....", "XX.X.", "X.X.X", "X.X.X", "X.X.X", "X.X.X"],
    "o": [".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX."],
    "0": [".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "?": [".XXX.", "X...X", "....X", "...X.", "..X..", ".....", "..X.."],
}


class Canvas:
    def __init__(self, width, height, background):
        self.w = width
        self.h = height
        self.px = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        x = int(round(x))
        y = int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x0, y0, x1, y1, colour):
        """Filled rectangle, corners included."""
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                self.px[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1, y0, colour)
        self.line(x1, y0, x1, y1, colour)
        self.line(x1, y1, x0, y1, colour)
        self.line(x0, y1, x0, y0, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        r = (width - 1) / 2.0
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            if width <= 1:
                self.set(x, y, colour)
            else:
                self.disc(x, y, r, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(int(math.floor(cy - r)) - 1, int(math.ceil(cy + r)) + 2):
            for x in range(int(math.floor(cx - r)) - 1, int(math.ceil(cx + r)) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.25:
                    self.set(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, fill=None, width=1):
        if fill is not None:
            for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
                for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                    if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                        self.set(x, y, fill)
        if colour is not None:
            self.arc(cx, cy, rx, ry, 0, 360, colour, width)

    def arc(self, cx, cy, rx, ry, a0, a1, colour, width=1, dash=0):
        """Arc from angle a0 to a1 in degrees, counter-clockwise, 0 = east."""
        n = int(max(rx, ry) * abs(a1 - a0) / 20) + 8
        prev = None
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            p = (cx + rx * math.cos(a), cy - ry * math.sin(a))
            if prev is not None and (dash == 0 or (i // dash) % 2 == 0):
                self.line(prev[0], prev[1], p[0], p[1], colour, width)
            prev = p

    def polygon(self, points, fill, outline=None):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(int(min(xs)), int(max(xs)) + 1):
                if _inside(points, x + 0.5, y + 0.5):
                    self.set(x, y, fill)
        if outline is not None:
            for i in range(len(points)):
                a = points[i]
                b = points[(i + 1) % len(points)]
                self.line(a[0], a[1], b[0], b[1], outline)

    def text(self, x, y, string, colour, scale=1, shadow=None):
        for ch in string:
            glyph = GLYPHS[ch]
            for gy, row in enumerate(glyph):
                for gx, cell in enumerate(row):
                    if cell == "X":
                        if shadow is not None:
                            self.rect(x + gx * scale + 1, y + gy * scale + 1,
                                      x + gx * scale + scale, y + gy * scale + scale, shadow)
            for gy, row in enumerate(glyph):
                for gx, cell in enumerate(row):
                    if cell == "X":
                        self.rect(x + gx * scale, y + gy * scale,
                                  x + gx * scale + scale - 1, y + gy * scale + scale - 1, colour)
            x += 6 * scale

    def flood(self, x, y, colour):
        target = self.px[y][x]
        if target == colour:
            return
        stack = [(x, y)]
        while stack:
            px, py = stack.pop()
            if 0 <= px < self.w and 0 <= py < self.h and self.px[py][px] == target:
                self.px[py][px] = colour
                stack.extend([(px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)])

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row}, key=lambda c: PALETTE[c][0])
        lines = ["/* XPM */", "static const char* %s[] = {" % name,
                 '"%d %d %d 1",' % (self.w, self.h, len(used))]
        for c in used:
            lines.append('"%s c %s",' % (PALETTE[c][0], PALETTE[c][1]))
        rows = ['"%s"' % "".join(PALETTE[c][0] for c in row) for row in self.px]
        lines.append(",\n".join(rows))
        lines.append("};")
        return "\n".join(lines) + "\n"


def _inside(points, x, y):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# --- Shared motifs ------------------------------------------------------------------------

def satellite(c, cx, cy, size=1.0, body="silver", panel="blue"):
    """A satellite: a box body with two solar-panel wings and a small dish."""
    s = size
    # Wings with their grid.
    for side in (-1, 1):
        x0 = cx + side * 4 * s
        x1 = cx + side * 13 * s
        lo, hi = min(x0, x1), max(x0, x1)
        c.line(cx, cy, x0, cy, "gray")
        c.rect(int(lo), int(cy - 3 * s), int(hi), int(cy + 3 * s), panel)
        c.frame(int(lo), int(cy - 3 * s), int(hi), int(cy + 3 * s), "navy")
        for k in range(1, 3):
            gx = int(lo + (hi - lo) * k / 3)
            c.line(gx, cy - 3 * s, gx, cy + 3 * s, "navy")
    # Body.
    c.rect(int(cx - 3 * s), int(cy - 4 * s), int(cx + 3 * s), int(cy + 4 * s), body)
    c.frame(int(cx - 3 * s), int(cy - 4 * s), int(cx + 3 * s), int(cy + 4 * s), "black")
    c.rect(int(cx - 3 * s) + 1, int(cy - 4 * s) + 1, int(cx - 3 * s) + 1, int(cy + 4 * s) - 1,
           "white")
    # Antenna dish on top.
    c.line(cx, cy - 4 * s, cx, cy - 7 * s, "black")
    c.arc(cx, cy - 7 * s, 3 * s, 1.5 * s, 180, 360, "black")


def pencil(c, x0, y0, x1, y1):
    """A yellow pencil from its tip (x0, y0) to its end (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    tip = 5
    w = 2.6
    bx, by = x0 + ux * tip, y0 + uy * tip
    # Body.
    c.polygon([(bx + nx * w, by + ny * w), (x1 + nx * w, y1 + ny * w),
               (x1 - nx * w, y1 - ny * w), (bx - nx * w, by - ny * w)], "yellow", "black")
    # Eraser end.
    ex, ey = x1 - ux * 3, y1 - uy * 3
    c.polygon([(ex + nx * w, ey + ny * w), (x1 + nx * w, y1 + ny * w),
               (x1 - nx * w, y1 - ny * w), (ex - nx * w, ey - ny * w)], "magenta", "black")
    # Wooden tip and lead.
    c.polygon([(x0, y0), (bx + nx * w, by + ny * w), (bx - nx * w, by - ny * w)], "white",
              "black")
    c.line(x0, y0, x0 + ux * 2, y0 + uy * 2, "black", 2)


def check_mark(c, x, y, scale=1.0, colour="green"):
    pts = [(x, y + 4 * scale), (x + 3 * scale, y + 7 * scale), (x + 9 * scale, y)]
    c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], colour, 3)
    c.line(pts[1][0], pts[1][1], pts[2][0], pts[2][1], colour, 3)


def globe(c, cx, cy, r):
    c.ellipse(cx, cy, r, r, None, fill="blue")
    # Continents: a few blobs clipped to the globe.
    blobs = [(-0.35, -0.35, 0.35, 0.28), (0.3, 0.15, 0.3, 0.4), (-0.25, 0.45, 0.2, 0.15),
             (0.45, -0.5, 0.18, 0.14)]
    for bx, by, brx, bry in blobs:
        ccx, ccy = cx + bx * r, cy + by * r
        for y in range(int(ccy - bry * r) - 1, int(ccy + bry * r) + 2):
            for x in range(int(ccx - brx * r) - 1, int(ccx + brx * r) + 2):
                inside_blob = ((x - ccx) / (brx * r)) ** 2 + ((y - ccy) / (bry * r)) ** 2 <= 1
                inside_globe = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                if inside_blob and inside_globe:
                    c.set(x, y, "green")
    # Grid: equator and a meridian ellipse.
    c.arc(cx, cy, r, r * 0.3, 180, 360, "cyan")
    c.line(cx - r, cy, cx + r, cy, "cyan")
    c.ellipse(cx, cy, r * 0.45, r, "cyan")
    c.ellipse(cx, cy, r, r, "navy")


def yagi(c, x0, y0, angle_deg, length, elements=5, element_len=8, colour="black"):
    """A Yagi antenna: a boom from (x0, y0) at the given angle, with elements across it."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), -math.sin(a)
    nx, ny = -uy, ux
    x1, y1 = x0 + ux * length, y0 + uy * length
    c.line(x0, y0, x1, y1, colour, 2 if length > 40 else 1)
    for i in range(elements):
        t = (i + 0.5) / elements
        ex, ey = x0 + ux * length * t, y0 + uy * length * t
        half = element_len * (1.15 - 0.35 * i / max(1, elements - 1)) / 2
        c.line(ex - nx * half, ey - ny * half, ex + nx * half, ey + ny * half, colour,
               2 if length > 40 else 1)
    return x1, y1


def dish(c, cx, cy, angle_deg, radius, fill="white", outline="black"):
    """A parabolic dish centred at (cx, cy), opening toward angle_deg, with its feed."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), -math.sin(a)
    nx, ny = -uy, ux
    depth = radius * 0.45
    pts = []
    for k in range(0, 21):
        t = -1.0 + 2.0 * k / 20
        back = depth * (1 - t * t)
        pts.append((cx + nx * radius * t - ux * back, cy + ny * radius * t - uy * back))
    c.polygon(pts, fill, outline)
    fx, fy = cx + ux * radius * 0.9, cy + uy * radius * 0.9
    for t in (-0.8, 0.8):
        c.line(cx + nx * radius * t, cy + ny * radius * t, fx, fy, outline)
    c.disc(fx, fy, max(1, radius * 0.12), "red")


# --- Tool-bar pictures (32x32, button face background) -----------------------------------

FACE = "silver"


def tool(draw):
    c = Canvas(32, 32, FACE)
    draw(c)
    return c


def draw_exit(c):
    # Door frame and floor.
    c.rect(6, 3, 21, 28, "black")
    c.rect(7, 4, 20, 28, "white")
    c.line(2, 29, 29, 29, "gray")
    # Open door, seen at an angle.
    c.polygon([(7, 4), (15, 7), (15, 29), (7, 28)], "maroon", "black")
    c.disc(13, 17, 1, "yellow")
    # Arrow going out through the doorway.
    c.line(17, 17, 27, 17, "green", 3)
    c.polygon([(25, 12), (31, 17), (25, 22)], "green")


def draw_new(c):
    c.polygon([(7, 2), (19, 2), (25, 8), (25, 29), (7, 29)], "white", "black")
    c.polygon([(19, 2), (19, 8), (25, 8)], "silver", "black")
    for y in (13, 17, 21, 25):
        c.line(10, y, 21, y, "silver")
    # A sparkle for "new".
    c.line(25, 18, 31, 18, "yellow", 1)
    c.line(28, 15, 28, 21, "yellow", 1)
    c.line(26, 16, 30, 20, "olive")
    c.line(30, 16, 26, 20, "olive")


def draw_open(c):
    # Back of the folder.
    c.polygon([(2, 8), (10, 8), (12, 11), (25, 11), (25, 27), (2, 27)], "olive", "black")
    # A sheet sticking out.
    c.polygon([(7, 4), (21, 4), (21, 20), (7, 20)], "white", "black")
    c.line(9, 8, 18, 8, "silver")
    c.line(9, 11, 18, 11, "silver")
    # Front flap, opened forward.
    c.polygon([(2, 27), (8, 15), (31, 15), (25, 27)], "yellow", "black")
    # Arrow: opening.
    c.line(27, 4, 27, 10, "green", 2)
    c.polygon([(24, 5), (27, 1), (30, 5)], "green")


def draw_save(c):
    c.polygon([(3, 3), (26, 3), (29, 6), (29, 29), (3, 29)], "navy", "black")
    # Metal shutter at the top.
    c.rect(9, 3, 23, 12, "silver")
    c.frame(9, 3, 23, 12, "black")
    c.rect(18, 5, 21, 10, "navy")
    # Label at the bottom.
    c.rect(7, 17, 25, 29, "white")
    c.frame(7, 17, 25, 29, "black")
    for y in (20, 23, 26):
        c.line(9, y, 23, y, "blue")
    # Write-protect hole.
    c.rect(4, 25, 5, 27, "black")


def draw_satellite_data(c):
    satellite(c, 13, 12, 0.95)
    pencil(c, 17, 29, 30, 16)


def draw_geo_data(c):
    globe(c, 13, 13, 11)
    pencil(c, 17, 29, 30, 16)


def draw_start(c):
    # A dish antenna on its mast, pointing up to the right.
    c.line(8, 31, 8, 18, "gray", 3)
    c.rect(4, 16, 12, 19, "black")
    dish(c, 9, 12, 40, 9)
    # Play / track triangle.
    c.polygon([(17, 13), (31, 22), (17, 31)], "lime", "black")


def draw_stop(c):
    r = 14
    pts = []
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        pts.append((16 + r * math.cos(a), 16 - r * math.sin(a)))
    c.polygon(pts, "red", "maroon")
    pts2 = []
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        pts2.append((16 + (r - 2.5) * math.cos(a), 16 - (r - 2.5) * math.sin(a)))
    for i in range(8):
        a, b = pts2[i], pts2[(i + 1) % 8]
        c.line(a[0], a[1], b[0], b[1], "white")
    c.rect(7, 14, 24, 18, "white")


def draw_choose(c):
    satellite(c, 14, 13, 0.95)
    c.disc(24, 24, 7.5, "white")
    c.ellipse(24, 24, 7.5, 7.5, "green")
    check_mark(c, 19, 20, 1.0, "green")


def draw_manual(c):
    # Base of the joystick.
    c.polygon([(3, 27), (8, 21), (24, 21), (29, 27)], "gray", "black")
    c.rect(3, 27, 29, 30, "black")
    c.disc(24, 25, 1.2, "red")
    # Stick and knob.
    c.line(16, 23, 13, 10, "black", 3)
    c.disc(12, 8, 5, "red")
    c.disc(10.5, 6.5, 1.3, "white")
    # Direction arrows.
    c.polygon([(24, 4), (28, 8), (24, 12)], "blue")
    c.polygon([(3, 14), (0, 17), (3, 20)], "blue")


def draw_target(c):
    c.disc(16, 16, 13, "white")
    c.ellipse(16, 16, 13, 13, "red", width=2)
    c.ellipse(16, 16, 8, 8, "red", width=2)
    c.disc(16, 16, 3, "red")
    c.line(16, 0, 16, 31, "black")
    c.line(0, 16, 31, 16, "black")


def draw_zero_set(c):
    # Axes with arrowheads, origin at the lower left.
    c.line(6, 27, 29, 27, "black", 2)
    c.line(6, 27, 6, 4, "black", 2)
    c.polygon([(29, 23), (31, 27), (29, 31)], "black")
    c.polygon([(2, 4), (6, 1), (10, 4)], "black")
    # The zero at the origin, and the pin that sets it.
    c.text(11, 11, "0", "navy", 2)
    c.disc(6, 27, 3, "red")
    c.ellipse(6, 27, 3, 3, "maroon")


def draw_zero_move(c):
    c.disc(16, 16, 5, "red")
    c.text(14, 13, "0", "white", 1)
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        ux, uy = math.cos(a), -math.sin(a)
        nx, ny = -uy, ux
        bx, by = 16 + ux * 8, 16 + uy * 8
        tx, ty = 16 + ux * 15, 16 + uy * 15
        hx, hy = 16 + ux * 11, 16 + uy * 11
        c.line(bx, by, hx, hy, "blue", 2)
        c.polygon([(hx + nx * 4, hy + ny * 4), (tx, ty), (hx - nx * 4, hy - ny * 4)], "blue")


def draw_clock(c):
    c.disc(16, 16, 14, "white")
    c.ellipse(16, 16, 14, 14, "navy", width=2)
    for h in range(12):
        a = math.radians(90 - 30 * h)
        r0 = 10 if h % 3 else 9
        c.line(16 + r0 * math.cos(a), 16 - r0 * math.sin(a), 16 + 12 * math.cos(a),
               16 - 12 * math.sin(a), "black")
    # Hands at ten past ten.
    c.line(16, 16, 16 + 6 * math.cos(math.radians(150)), 16 - 6 * math.sin(math.radians(150)),
           "black", 2)
    c.line(16, 16, 16 + 10 * math.cos(math.radians(30)), 16 - 10 * math.sin(math.radians(30)),
           "black", 2)
    c.line(16, 16, 16, 25, "red")
    c.disc(16, 16, 1.3, "red")


def draw_local_options(c):
    # Home site: a small house.
    c.polygon([(1, 12), (9, 4), (17, 12)], "red", "maroon")
    c.rect(3, 12, 15, 21, "white")
    c.frame(3, 12, 15, 21, "black")
    c.rect(7, 15, 10, 21, "maroon")
    c.rect(12, 14, 13, 16, "blue")
    # Settings sliders.
    for i, (x, knob) in enumerate([(21, 10), (26, 20), (31 - 1, 14)]):
        c.line(x, 3, x, 29, "gray", 2)
        c.rect(x - 2, knob - 2, x + 2, knob + 2, "navy")
        c.line(x - 2, knob - 2, x + 1, knob - 2, "cyan")
    c.line(1, 27, 17, 27, "green", 2)


def draw_compass(c):
    c.disc(16, 16, 14, "white")
    c.ellipse(16, 16, 14, 14, "black", width=2)
    for d in range(0, 360, 45):
        a = math.radians(d)
        r0 = 10 if d % 90 else 9
        c.line(16 + r0 * math.cos(a), 16 - r0 * math.sin(a), 16 + 13 * math.cos(a),
               16 - 13 * math.sin(a), "black")
    c.text(14, 3, "N", "navy", 1)
    # Needle: red half to the north-east, white half opposite.
    a = math.radians(60)
    ux, uy = math.cos(a), -math.sin(a)
    nx, ny = -uy, ux
    c.polygon([(16 + ux * 11, 16 + uy * 11), (16 + nx * 3, 16 + ny * 3),
               (16 - nx * 3, 16 - ny * 3)], "red", "maroon")
    c.polygon([(16 - ux * 11, 16 - uy * 11), (16 + nx * 3, 16 + ny * 3),
               (16 - nx * 3, 16 - ny * 3)], "gray", "black")
    c.disc(16, 16, 1.3, "black")


def draw_elevation(c):
    ox, oy = 4, 28
    # Quarter dial from the horizon up to the zenith.
    for y in range(32):
        for x in range(32):
            if (x - ox) ** 2 + (y - oy) ** 2 <= 25 ** 2 and x >= ox and y <= oy:
                c.set(x, y, "white")
    c.arc(ox, oy, 25, 25, 0, 90, "black", 2)
    for d in range(0, 91, 15):
        a = math.radians(d)
        c.line(ox + 20 * math.cos(a), oy - 20 * math.sin(a), ox + 25 * math.cos(a),
               oy - 25 * math.sin(a), "black")
    c.line(ox, oy, 30, oy, "black", 2)
    c.line(ox, oy, ox, 2, "black", 2)
    # Needle at 35 degrees and the elevation arc it sweeps.
    a = math.radians(35)
    c.arc(ox, oy, 9, 9, 0, 35, "blue", 2)
    c.line(ox, oy, ox + 22 * math.cos(a), oy - 22 * math.sin(a), "red", 2)
    c.disc(ox, oy, 2, "black")


def draw_status(c):
    c.rect(2, 2, 29, 29, "gray")
    c.frame(2, 2, 29, 29, "black")
    colours = ["lime", "red", "lime", "yellow", "green", "lime", "maroon", "lime",
               "yellow", "lime", "lime", "red", "lime", "green", "yellow", "lime"]
    for i, col in enumerate(colours):
        x = 6 + (i % 4) * 7
        y = 6 + (i // 4) * 7
        c.disc(x + 0.5, y + 0.5, 2.6, col)
        c.ellipse(x + 0.5, y + 0.5, 2.6, 2.6, "black")
        c.set(x - 1 + 0.5, y - 1 + 0.5, "white")


def draw_help(c):
    # A closed book seen from the front.
    c.rect(6, 3, 26, 29, "navy")
    c.rect(8, 3, 26, 27, "blue")
    c.rect(8, 27, 26, 29, "white")
    c.frame(6, 3, 26, 29, "black")
    c.line(8, 3, 8, 29, "black")
    c.text(12, 8, "?", "yellow", 2, shadow="navy")


TOOLS = [
    (24310, "exit", draw_exit),
    (24331, "new", draw_new),
    (24332, "open", draw_open),
    (24333, "save", draw_save),
    (24324, "satellite_data", draw_satellite_data),
    (24329, "geographical_data", draw_geo_data),
    (1108, "start", draw_start),
    (109, "stop", draw_stop),
    (110, "choose_satellite", draw_choose),
    (101, "manual_control", draw_manual),
    (104, "move_to_position", draw_target),
    (102, "set_zeropoint", draw_zero_set),
    (105, "move_zeropoint", draw_zero_move),
    (2106, "set_systemtime", draw_clock),
    (111, "local_options", draw_local_options),
    (3107, "azimut", draw_compass),
    (112, "elevation", draw_elevation),
    (113, "status", draw_status),
    (2001, "contents", draw_help),
]


# --- Icons (32x32) -----------------------------------------------------------------------

def draw_program_icon():
    c = Canvas(32, 32, "navy")
    # Night sky with a few stars, ground below.
    for x, y in [(3, 3), (9, 4), (27, 22), (15, 2), (30, 16), (2, 14)]:
        c.set(x, y, "white")
    c.rect(0, 28, 31, 31, "green")
    # Mast, rotator head and the dish pointing at the satellite.
    c.line(10, 28, 10, 21, "silver", 3)
    c.rect(6, 19, 14, 22, "gray")
    c.frame(6, 19, 14, 22, "white")
    dish(c, 10, 15, 40, 8, fill="white", outline="silver")
    satellite(c, 23, 7, 0.6, body="yellow", panel="cyan")
    return c


def monochrome(c):
    """Black-and-white version: light colours white, dark ones black."""
    light = {"white", "silver", "yellow", "cyan", "lime", "magenta"}
    m = Canvas(c.w, c.h, "black")
    for y in range(c.h):
        for x in range(c.w):
            m.px[y][x] = "white" if c.px[y][x] in light else "black"
    return m


def draw_display_icon():
    """Icon of a minimised display window: a small dial with a needle."""
    c = Canvas(32, 32, "teal")
    c.disc(16, 16, 13, "white")
    c.ellipse(16, 16, 13, 13, "black", width=2)
    for d in range(0, 360, 30):
        a = math.radians(d)
        c.line(16 + 9 * math.cos(a), 16 - 9 * math.sin(a), 16 + 12 * math.cos(a),
               16 - 12 * math.sin(a), "black")
    a = math.radians(50)
    c.line(16, 16, 16 + 10 * math.cos(a), 16 - 10 * math.sin(a), "red", 2)
    c.disc(16, 16, 2, "navy")
    return c


# --- Client-window bitmaps ---------------------------------------------------------------

def draw_bitmap_1():
    """300x200: a satellite orbiting the Earth, with the program's name."""
    c = Canvas(300, 200, "black")
    # Stars, placed by a fixed pseudo-random sequence.
    seed = 12345
    for _ in range(90):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % 300
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % 200
        c.set(x, y, "white" if seed % 3 else "silver")
    cx, cy, r = 95, 120, 58
    # Back half of the orbit (behind the Earth).
    c.arc(cx, cy, 130, 42, 0, 180, "gray", 1, dash=3)
    globe(c, cx, cy, r)
    # Atmosphere rim.
    c.ellipse(cx, cy, r + 2, r + 2, "teal")
    # Front half of the orbit.
    c.arc(cx, cy, 130, 42, 180, 360, "yellow", 1, dash=3)
    # The satellite on the front of its orbit, with a trail of radio waves to the Earth.
    sa = math.radians(320)
    sx, sy = cx + 130 * math.cos(sa), cy - 42 * math.sin(sa)
    for k in range(3):
        c.arc(sx - 14, sy - 6, 8 + 5 * k, 8 + 5 * k, 150, 220, "lime")
    satellite(c, sx, sy, 2.0)
    # The program name, centred over the left 240 columns: the client window draws picture 2
    # over the rest.
    c.text(60, 18, "Kulmo", "yellow", 4, shadow="red")
    return c


def draw_bitmap_2():
    """200x300: an antenna rotator: mast, two-axis head and Yagi antenna."""
    c = Canvas(200, 300, "cyan")
    # Sky fading to blue at the top.
    c.rect(0, 0, 199, 60, "blue")
    for y in range(60, 90, 2):
        for x in range((y // 2) % 2, 200, 2):
            c.set(x, y, "blue")
    # Clouds.
    for x, y, rx, ry in [(40, 110, 24, 8), (58, 104, 16, 8), (150, 150, 22, 7), (165, 145, 12, 6)]:
        c.ellipse(x, y, rx, ry, None, fill="white")
    # A satellite in the sky, which the antenna points at.
    satellite(c, 160, 40, 1.3, body="silver", panel="navy")
    # Ground.
    c.rect(0, 262, 199, 299, "green")
    c.ellipse(100, 262, 120, 6, None, fill="green")
    for x in range(0, 200, 7):
        c.line(x, 270 + (x % 3), x + 2, 268 + (x % 3), "lime")
    # Lattice mast.
    top = 160
    c.polygon([(86, 285), (114, 285), (106, top), (94, top)], "gray", "black")
    c.polygon([(90, 283), (110, 283), (104, top + 2), (96, top + 2)], "cyan")
    y = 283
    left = True
    while y > top + 8:
        y2 = y - 14
        wl = 4 + (y - top) * 0.06
        wl2 = 4 + (y2 - top) * 0.06
        if left:
            c.line(100 - wl, y, 100 + wl2, y2, "black", 2)
        else:
            c.line(100 + wl, y, 100 - wl2, y2, "black", 2)
        c.line(100 - wl2, y2, 100 + wl2, y2, "black")
        left = not left
        y = y2
    c.line(86, 285, 94, top, "black", 2)
    c.line(114, 285, 106, top, "black", 2)
    c.rect(80, 284, 120, 290, "gray")
    c.frame(80, 284, 120, 290, "black")
    # Azimuth housing of the rotator.
    c.rect(84, 138, 116, 160, "silver")
    c.frame(84, 138, 116, 160, "black")
    c.line(85, 139, 115, 139, "white")
    c.rect(88, 145, 112, 149, "gray")
    # Elevation head: a cross tube with its motor housing.
    c.rect(94, 126, 106, 138, "gray")
    c.frame(94, 126, 106, 138, "black")
    c.disc(100, 120, 11, "silver")
    c.ellipse(100, 120, 11, 11, "black")
    c.disc(100, 120, 4, "gray")
    c.ellipse(100, 120, 4, 4, "black")
    # Cable down the mast.
    c.line(112, 160, 110, 280, "black")
    # The Yagi antenna on the elevation axis, raised by 35 degrees toward the satellite.
    a = math.radians(35)
    back = 60
    x0, y0 = 100 - back * math.cos(a), 120 + back * math.sin(a)
    yagi(c, x0, y0, 35, 175, elements=9, element_len=34, colour="black")
    # Counterweight-free mount clamp.
    c.rect(96, 116, 104, 124, "maroon")
    return c


def write(folder, filename, name, canvas):
    with open(os.path.join(folder, filename), "w", encoding="ascii", newline="\n") as f:
        f.write(canvas.xpm(name))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    for number, label, draw in TOOLS:
        write(folder, "tool_%d_%s.xpm" % (number, label), "tool_%d" % number, tool(draw))
    icon = draw_program_icon()
    write(folder, "icon_1001.xpm", "icon_1001", icon)
    write(folder, "icon_1001_mono.xpm", "icon_1001_mono", monochrome(icon))
    write(folder, "icon_1.xpm", "icon_1", draw_display_icon())
    write(folder, "bitmap_1.xpm", "bitmap_1", draw_bitmap_1())
    write(folder, "bitmap_2.xpm", "bitmap_2", draw_bitmap_2())


if __name__ == "__main__":
    main()
