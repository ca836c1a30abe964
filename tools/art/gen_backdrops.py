#!/usr/bin/env python3
"""Backdrops for 薪火录: ink landscapes built from layered washes.

Each backdrop is one SVG, 2400 x 1080 units. What matters sits in the middle
1920 (x 240..2160), so a 16:9 window shows it whole when the picture is scaled
to the window's height and centred; wider screens see more sky, mist and low
ridges at the sides, never a cut-off peak or a half pagoda.

The shapes keep to what the game's SVG rasteriser draws: paths, circles,
ellipses, rects, linear and radial gradients, opacity. No text, clipping,
filters, masks, patterns or <use>.

    python3 tools/art/gen_backdrops.py                 # every scene
    python3 tools/art/gen_backdrops.py title           # just the title
    python3 tools/art/gen_backdrops.py --out DIR title

A scene is plain data: a function returning a dict like title_scene() below,
listed in SCENES. Ridges go back to front, each with its crest peaks, ink and
mist colours; the sun, birds, pagoda, cliff with pine, river, boat and reeds
are optional. Give each scene its own seed.

Python 3 standard library only. The same seed always gives the same file.
"""

import argparse
import math
import os
import random
import sys

W, H = 2400, 1080
CX0, CX1 = 240, 2160  # the part a 16:9 window always shows


# --------------------------------------------------------------------------
# Small SVG writer


def num(v):
    """Short number text: at most one decimal, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts_d(points, close=True):
    """Path data through points as straight segments."""
    out = ["M" + num(points[0][0]) + " " + num(points[0][1])]
    for x, y in points[1:]:
        out.append(num(x) + " " + num(y))
    return out[0] + "L" + " ".join(out[1:]) + ("Z" if close else "")


def poly_d(points, close=True):
    """Compact path data in whole units and relative steps: for long crest lines where bytes add up."""
    px, py = round(points[0][0]), round(points[0][1])
    out = [f"M{px} {py}l"]
    steps = []
    for x, y in points[1:]:
        x, y = round(x), round(y)
        steps.append(f"{x - px} {y - py}")
        px, py = x, y
    out.append(" ".join(steps))
    return "".join(out).replace(" -", "-") + ("Z" if close else "")


def smooth_d(points, close=True):
    """Path data through points as quadratic curves via midpoints (soft edges, few bytes)."""
    if len(points) < 3:
        return pts_d(points, close)
    p = points
    d = [f"M{num(p[0][0])} {num(p[0][1])}"]
    mx, my = (p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2
    d.append(f"L{num(mx)} {num(my)}")
    for i in range(1, len(p) - 1):
        mx, my = (p[i][0] + p[i + 1][0]) / 2, (p[i][1] + p[i + 1][1]) / 2
        d.append(f"Q{num(p[i][0])} {num(p[i][1])} {num(mx)} {num(my)}")
    d.append(f"L{num(p[-1][0])} {num(p[-1][1])}")
    return "".join(d) + ("Z" if close else "")


class Svg:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, stem="g"):
        self._ids += 1
        return f"{stem}{self._ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            a = f'<stop offset="{num(off * 100)}%" stop-color="{col}"'
            if op != 1:
                a += f' stop-opacity="{op:.3g}"'
            out.append(a + "/>")
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self.new_id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
            f"{self._stops(stops)}</linearGradient>"
        )
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self.new_id("r")
        f = ""
        if fx is not None:
            f = f' fx="{num(fx)}" fy="{num(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{f}>'
            f"{self._stops(stops)}</radialGradient>"
        )
        return f"url(#{gid})"

    def oval(self, cx, cy, rx, ry, stops):
        """Radial gradient stretched to an ellipse around (cx, cy)."""
        gid = self.new_id("o")
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            f'gradientTransform="translate({num(cx)} {num(cy)}) scale({num(rx)} {num(ry)})">'
            f"{self._stops(stops)}</radialGradient>"
        )
        return f"url(#{gid})"

    @staticmethod
    def _paint(fill, opacity):
        a = f' fill="{fill}"'
        if opacity is not None and opacity < 1:
            a += f' opacity="{opacity:.3g}"'
        return a

    def path(self, d, fill, opacity=None, extra=""):
        self.body.append(f'<path d="{d}"{self._paint(fill, opacity)}{extra}/>')

    def rect(self, x, y, w, h, fill, opacity=None):
        self.body.append(
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"'
            f"{self._paint(fill, opacity)}/>"
        )

    def circle(self, cx, cy, r, fill, opacity=None):
        self.body.append(
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{self._paint(fill, opacity)}/>'
        )

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        self.body.append(
            f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            f"{self._paint(fill, opacity)}/>"
        )

    def text(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.vw} {self.vh}">'
            f"<defs>{''.join(self.defs)}</defs>\n" + "\n".join(self.body) + "\n</svg>\n"
        )


# --------------------------------------------------------------------------
# Colours


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


# --------------------------------------------------------------------------
# Noise and ridge profiles


class Noise1D:
    """Smooth value noise over x, a few octaves."""

    def __init__(self, rng, octaves=4, period=420.0):
        self.octaves = octaves
        self.period = period
        self.tables = [[rng.uniform(-1, 1) for _ in range(512)] for _ in range(octaves)]

    def __call__(self, x):
        total, amp, norm, per = 0.0, 1.0, 0.0, self.period
        for o in range(self.octaves):
            t = x / per
            i = math.floor(t)
            f = t - i
            f = f * f * (3 - 2 * f)
            tab = self.tables[o]
            a, b = tab[i % 512], tab[(i + 1) % 512]
            total += amp * (a + (b - a) * f)
            norm += amp
            amp *= 0.5
            per *= 0.5
        return total / norm


def bump(t, shape):
    """A single peak: 1 at t=0, falling to 0. Higher shape, steeper flanks and rounder top."""
    return math.exp(-(abs(t) ** shape))


def lean_bump(x, cx, w, shape, lean):
    """A peak whose flanks differ: lean > 0 makes the right side longer and gentler."""
    t = (x - cx) / (w * (1 + lean if x > cx else 1 - lean))
    return bump(t, shape)


def edge_calm(x, calm):
    """1 in the middle 1920, easing to `calm` at the far edges."""
    if CX0 <= x <= CX1:
        return 1.0
    d = (CX0 - x) if x < CX0 else (x - CX1)
    t = min(1.0, d / 240.0)
    t = t * t * (3 - 2 * t)
    return 1.0 + (calm - 1.0) * t


def grow_peaks(rng, peaks, kids=(1, 3)):
    """Each hand-placed peak gets a few lower shoulders beside it, as ink mountains come in clusters."""
    out = []
    for cx, h, w, shape in peaks:
        out.append((cx, h, w, shape, rng.uniform(-0.3, 0.3)))
        for _ in range(rng.randint(*kids)):
            side = rng.choice((-1, 1))
            out.append((cx + side * w * rng.uniform(0.55, 1.25), h * rng.uniform(0.4, 0.78),
                        w * rng.uniform(0.3, 0.6), shape * rng.uniform(0.9, 1.2), side * rng.uniform(0.1, 0.4)))
    return out


def ridge_profile(rng, layer, step=8):
    """Crest line of one ridge: list of (x, y) from x=-20 to x=W+20."""
    noise = Noise1D(rng, octaves=4, period=layer.get("period", 380.0))
    grain = Noise1D(rng, octaves=3, period=layer.get("grain_period", 70.0))
    grain_amp = layer.get("grain", 8.0)
    base = layer["base"]
    peaks = grow_peaks(rng, layer["peaks"], layer.get("kids", (1, 3)))
    rough = layer.get("rough", 18.0)
    roll = layer.get("roll", 24.0)
    k = layer.get("k", 5.0)
    pts = []
    x = -20
    while x <= W + 20:
        e = 0.0
        for cx, h, w, shape, lean in peaks:
            e += (h * lean_bump(x, cx, w, shape, lean)) ** k
        e = e ** (1.0 / k)
        calm = edge_calm(x, layer.get("calm", 0.5))
        n = noise(x)
        rocky = min(1.0, e / 100.0) * calm
        y = (base - e * calm - roll * (0.5 + 0.5 * n) - rough * n * rocky
             - grain_amp * grain(x) * (0.3 + 0.7 * rocky))
        pts.append((x, y))
        x += step
    return pts


# --------------------------------------------------------------------------
# Pieces of a landscape


def draw_sky(svg, sc):
    svg.rect(0, 0, W, H, svg.linear(0, 0, 0, H, sc["sky"]))
    for x, y, rx, ry, col, op in sc.get("sky_glow", []):
        svg.rect(x - rx, y - ry, 2 * rx, 2 * ry,
                 svg.oval(x, y, rx, ry, [(0, col, op), (0.45, col, op * 0.45), (1, col, 0)]))


def draw_sun(svg, sc):
    s = sc.get("sun")
    if not s:
        return
    x, y, r = s["x"], s["y"], s["r"]
    col = s["color"]
    svg.circle(x, y, r * 3.6, svg.radial(x, y, r * 3.6, [(0, col, 0.4), (0.28, col, 0.15), (1, col, 0)]))
    svg.circle(x, y, r, svg.radial(x - r * 0.25, y - r * 0.3, r * 1.15,
               [(0, "#fcf3dc"), (0.65, col), (1, mix(col, s.get("rim", "#d8a070"), 0.5))]))


def dab(x, y, rx, ry):
    """One small brush dab (an ellipse as path data, so many share one element)."""
    return (f"M{num(x - rx)} {num(y)}a{num(rx)} {num(ry)} 0 1 0 {num(2 * rx)} 0"
            f"a{num(rx)} {num(ry)} 0 1 0 {num(-2 * rx)} 0Z")


def draw_ridge(svg, rng, layer, ridge_index):
    pts = ridge_profile(rng, layer)
    top = min(p[1] for p in pts)
    bottom = layer.get("bottom", layer["base"] + 160)
    ink, mist = layer["ink"], layer["mist"]
    stops = [(0, ink), (layer.get("ink_stop", 0.45), mix(ink, mist, 0.4)), (1, mist)]
    d = poly_d(pts + [(W + 20, H + 80), (-20, H + 80)])
    # Darker ink hugging the crest: the ridge is laid down darkened first, then again a
    # little lower and a little lighter, then its body, so the crest keeps a soft dark edge
    # whatever its height.
    edge = layer.get("edge")
    if edge:
        bands = edge["bands"]
        n = len(bands)
        for j in range(n + 1):
            dark = edge["dark"] * (1 - j / n)
            fill = svg.linear(0, top, 0, bottom, [(o, mix(c, edge["color"], dark)) for o, c in stops])
            shift = f' transform="translate(0 {num(bands[j - 1])})"' if j else ""
            svg.path(d, fill, extra=shift)
    else:
        svg.path(d, svg.linear(0, top, 0, bottom, stops))
    return pts


def draw_mist_band(svg, y, h, color, op, x0=-20, x1=W + 20):
    svg.rect(x0, y - h / 2, x1 - x0, h, svg.linear(0, y - h / 2, 0, y + h / 2, [
        (0, color, 0), (0.5, color, op), (1, color, 0)]))


def draw_mist_puffs(svg, puffs):
    for x, y, rx, ry, col, op in puffs:
        svg.rect(x - rx, y - ry, 2 * rx, 2 * ry,
                 svg.oval(x, y, rx, ry, [(0, col, op), (0.5, col, op * 0.5), (1, col, 0)]))


def y_at(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0) if x1 != x0 else 0
            return y0 + (y1 - y0) * t
    return pts[-1][1]


def pagoda(svg, x, ground, tiers, width, color, op=1.0):
    """A tiered pagoda silhouette standing on `ground` at x."""
    parts = []
    y = ground
    pw = width * 0.6
    parts.append(pts_d([(x - pw * 1.2, y + 10), (x - pw * 0.9, y - 6), (x + pw * 0.9, y - 6), (x + pw * 1.2, y + 10)]))
    y -= 6
    for i in range(tiers):
        f = 1 - i * 0.085
        bw = width * 0.3 * f           # body half width
        bh = width * (0.5 if i == 0 else 0.3) * f
        ew = width * 0.62 * f          # eave half width
        eh = width * 0.075 * f + 1.0
        parts.append(pts_d([(x - bw, y + 1), (x - bw, y - bh), (x + bw, y - bh), (x + bw, y + 1)]))
        y -= bh
        tip = eh * 2.0
        d = (f"M{num(x - ew - 2)} {num(y - tip)}"
             f"Q{num(x - ew * 0.55)} {num(y + eh * 0.5)} {num(x - bw * 0.5)} {num(y - eh * 0.2)}"
             f"L{num(x + bw * 0.5)} {num(y - eh * 0.2)}"
             f"Q{num(x + ew * 0.55)} {num(y + eh * 0.5)} {num(x + ew + 2)} {num(y - tip)}"
             f"Q{num(x + ew * 0.45)} {num(y - eh * 0.9)} {num(x)} {num(y - eh * 2.4)}"
             f"Q{num(x - ew * 0.45)} {num(y - eh * 0.9)} {num(x - ew - 2)} {num(y - tip)}Z")
        parts.append(d)
        y -= eh * 2.0
    sw = width * 0.045 + 0.6
    parts.append(pts_d([(x - sw, y + 2), (x, y - width * 0.6), (x + sw, y + 2)]))
    for k in range(3):
        yy = y - 4 - k * width * 0.11
        rw = sw * (2.4 - k * 0.4)
        parts.append(dab(x, yy, rw, rw * 0.45))
    svg.path("".join(parts), color, op)


def bird(svg, x, y, s, color, op, flap):
    """One bird as a brush stroke: two curved wings meeting at the body."""
    lift = s * (0.3 + 0.5 * flap)
    d = (f"M{num(x - s)} {num(y - lift)}"
         f"Q{num(x - s * 0.45)} {num(y - lift * 0.95)} {num(x)} {num(y + s * 0.1)}"
         f"Q{num(x + s * 0.45)} {num(y - lift * 0.95)} {num(x + s * 1.05)} {num(y - lift * 1.15)}"
         f"Q{num(x + s * 0.5)} {num(y - lift * 0.25)} {num(x)} {num(y + s * 0.34)}"
         f"Q{num(x - s * 0.5)} {num(y - lift * 0.2)} {num(x - s)} {num(y - lift)}Z")
    svg.path(d, color, op)


def taper(spine, w0, w1, wob=None):
    """A tapered stroke outline around a polyline spine, w0 wide at the start, w1 at the end."""
    left, right = [], []
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        a = spine[max(0, i - 1)]
        b = spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        t = i / (n - 1)
        w = (w0 + (w1 - w0) * t) / 2
        wl = wr = w
        if wob:
            wl *= 1 + wob * math.sin(i * 1.7)
            wr *= 1 + wob * math.sin(i * 2.3 + 1)
        left.append((x + nx * wl, y + ny * wl))
        right.append((x - nx * wr, y - ny * wr))
    return left + list(reversed(right))


def bez(p0, p1, p2, p3, n):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def spline(ctrl, per=6):
    """Catmull-Rom through control points, `per` samples per span."""
    out = []
    p = [ctrl[0]] + list(ctrl) + [ctrl[-1]]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for j in range(per):
            t = j / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(ctrl[-1])
    return out


def needle_pad(px, py, r, rng):
    """A pad of pine needles: a flat clump whose whole rim bristles with needle tips.

    Three overlapping bristly ellipses, so that the outline is lumpy rather than a lens;
    the tips are uneven in length and spacing, as a brush leaves them."""
    out = []
    for ox, oy, k in ((-0.42, 0.04, 0.62), (0.0, -0.06, 0.78), (0.44, 0.05, 0.6)):
        cx, cy = px + (ox + rng.uniform(-0.05, 0.05)) * r, py + oy * r
        rx = r * k * rng.uniform(0.9, 1.1)
        ry = rx * rng.uniform(0.3, 0.38)
        teeth = max(12, int(rx / 2.2))
        pts = []
        a = rng.uniform(0, 0.3)
        step = 2 * math.pi / teeth
        for i in range(teeth):
            tip = rng.uniform(1.0, 1.12)
            up = 1.2 if math.sin(a) < 0 else 0.85
            pts.append((cx + math.cos(a) * rx * tip, cy + math.sin(a) * ry * tip * up))
            b = a + step * rng.uniform(0.4, 0.6)
            root = rng.uniform(0.8, 0.9)
            pts.append((cx + math.cos(b) * rx * root, cy + math.sin(b) * ry * root))
            a += step * rng.uniform(0.85, 1.15)
            if a > 2 * math.pi:
                break
        out.append(poly_d(pts))
    return "".join(out)


def pine(svg, rng, plan, color, flip, rim=None):
    """A pine on a cliff brow, its trunk and branches given as control points, pads at the tips."""
    def fx(p):
        return (W - p[0], p[1]) if flip else p

    trunk = spline([fx(p) for p in plan["trunk"]], 8)
    shapes = [poly_d(taper(trunk, plan["w0"], plan["w1"], 0.06))]
    x0, y0 = trunk[0]
    for dx, dy in plan.get("roots", ()):
        r = bez((x0, y0 - 8), (x0 + dx * 0.4, y0), (x0 + dx * 0.8, y0 + dy * 0.4), (x0 + dx, y0 + dy), 8)
        shapes.append(poly_d(taper(r, 14, 2)))
    pads = []
    for br in plan["branches"]:
        idx = br["at"]
        start = trunk[int(idx * (len(trunk) - 1))]
        ctrl = [start] + [(start[0] + (-dx if flip else dx), start[1] + dy) for dx, dy in br["path"]]
        line = spline(ctrl, 6)
        shapes.append(poly_d(taper(line, br.get("w", 12), 3)))
        for f, r in br["pads"]:
            px, py = line[int(f * (len(line) - 1))]
            pads.append((px, py - 3, r))
    for px, py, r in plan.get("crown", ()):
        px, py = fx((px, py))
        pads.append((px, py, r))
    pad_d = "".join(needle_pad(px, py, r, rng) for px, py, r in pads)
    if rim:
        sh = -2.5 if flip else 2.5
        svg.path(pad_d, rim[0], rim[1] * 0.55, extra=f' transform="translate({num(sh)} -2.5)"')
        svg.path("".join(shapes), rim[0], rim[1] * 0.8, extra=f' transform="translate({num(sh)} -1)"')
    svg.path("".join(shapes), color)
    svg.path(pad_d, color)


def cliff(svg, rng, sc):
    """A dark near cliff, lit along its sunward rim, with brush folds on its face and a pine on top."""
    c = sc.get("cliff")
    if not c:
        return
    color, rim, rim_op = c["ink"], c["rim"], c.get("rim_op", 0.8)
    flip = c.get("side", "left") == "right"

    def fx(x):
        return W - x if flip else x

    mass = [(-40, H + 20), (-40, c["outline"][0][1])]
    for x, y in c["outline"]:
        mass.append((x + rng.uniform(-3, 3), y + rng.uniform(-3, 3)))
    mass.append((mass[-1][0] + 30, H + 20))
    mass = [(fx(x), y) for x, y in spline(mass, 5)]
    sh = -4 if flip else 4
    body = smooth_d(mass)
    svg.path(body, rim, rim_op, extra=f' transform="translate({sh} -3)"')
    svg.path(body, svg.linear(0, c["top"], 0, H, [(0, color), (0.55, c.get("foot", color)), (1, color)]))
    # Brush folds: tapered strokes running down the face.
    folds = []
    for f in c["folds"]:
        line = spline([(fx(x), y) for x, y in f["path"]], 5)
        folds.append(pts_d(taper(line, f.get("w", 6), 0.5)))
    svg.path("".join(folds), c.get("fold", "#2a3242"), c.get("fold_op", 0.5))
    # Grass tufts along the brow: small fans of blades.
    tufts = []
    for x, y, size in c.get("tufts", []):
        x = fx(x)
        for b in range(rng.randint(4, 7)):
            a = math.radians(rng.uniform(-62, 62))
            h = size * rng.uniform(0.5, 1.0)
            bend = rng.uniform(-0.2, 0.2) * h
            tip = (x + math.sin(a) * h + bend, y - math.cos(a) * h)
            line = bez((x + rng.uniform(-4, 4), y + 2), (x + math.sin(a) * h * 0.3, y - math.cos(a) * h * 0.4),
                       (tip[0] - bend * 0.5, tip[1] + h * 0.2), tip, 4)
            tufts.append(pts_d(taper(line, 3.2, 0.3)))
    if tufts:
        svg.path("".join(tufts), color)
    p = c.get("pine")
    if p:
        pine(svg, rng, p, color, flip, (rim, rim_op))


def reeds(svg, rng, plan):
    """A clump of reeds at the water's edge: tapered blades bending with the wind."""
    d = []
    for _ in range(plan["count"]):
        x = rng.uniform(*plan["x"])
        y = plan["y"] + rng.uniform(-6, 10)
        h = rng.uniform(*plan["h"])
        bend = rng.uniform(0.15, 0.45) * h * plan.get("wind", 1)
        line = bez((x, y), (x + bend * 0.1, y - h * 0.4), (x + bend * 0.5, y - h * 0.8), (x + bend, y - h), 5)
        d.append(poly_d(taper(line, rng.uniform(3, 6), 0.4)))
        if rng.random() < plan.get("heads", 0.3):
            hx, hy = line[-1]
            d.append(dab(hx - bend * 0.03, hy + 6, 3, 9))
    svg.path("".join(d), plan["color"])


def water(svg, rng, sc, profiles):
    w = sc.get("water")
    if not w:
        return
    y = w["y"]
    svg.rect(-20, y, W + 40, H - y + 20, svg.linear(0, y, 0, H, w["fill"]))
    # The nearest ridge hangs upside down in the river, faint and squashed.
    ref = w.get("reflect")
    if ref:
        pts = profiles[ref["layer"]]
        mirrored = [(x, y + (y - py) * ref["squash"]) for x, py in pts]
        mirrored = [(x, max(y, my)) for x, my in mirrored]
        deepest = max(p[1] for p in mirrored)
        svg.path(poly_d([(-20, y), *mirrored, (W + 20, y)]),
                 svg.linear(0, y, 0, deepest, [(0, ref["color"], ref["op"]), (1, ref["color"], 0)]))
    # The sun's path on the water: short broken streaks, narrowing downwards.
    s = sc.get("sun")
    if s and w.get("glint"):
        col = w["glint"]
        streaks = []
        n = 30
        for i in range(n):
            t = i / (n - 1)
            yy = y + 4 + t ** 1.5 * (H - y - 16)
            half = s["r"] * (1.5 - 1.0 * t) * rng.uniform(0.4, 1.2)
            xx = s["x"] + rng.uniform(-16, 16) * (1 + t * 2)
            hh = 1.2 + t * 3.5
            streaks.append(pts_d([(xx - half, yy), (xx + half, yy), (xx + half * 0.85, yy + hh),
                                  (xx - half * 0.85, yy + hh)]))
        svg.path("".join(streaks), col, w.get("glint_op", 0.35))
    rip = []
    for i in range(w.get("ripples", 26)):
        yy = y + 8 + rng.random() ** 1.4 * (H - y - 16)
        xx = rng.uniform(CX0 - 100, CX1 + 100)
        ln = rng.uniform(40, 160) * (0.5 + (yy - y) / (H - y))
        rip.append(pts_d([(xx - ln, yy), (xx + ln, yy), (xx + ln * 0.9, yy + 1.6), (xx - ln * 0.9, yy + 1.6)]))
    svg.path("".join(rip), w.get("ripple", "#5a6678"), w.get("ripple_op", 0.22))


def boat(svg, x, y, s, color, lantern=None):
    """A small sampan with a boatman at the stern leaning on his pole."""
    hull = (f"M{num(x - 78 * s)} {num(y - 14 * s)}Q{num(x - 44 * s)} {num(y + 7 * s)} {num(x)} {num(y + 7 * s)}"
            f"Q{num(x + 48 * s)} {num(y + 7 * s)} {num(x + 82 * s)} {num(y - 18 * s)}"
            f"Q{num(x + 44 * s)} {num(y - 4 * s)} {num(x)} {num(y - 3 * s)}"
            f"Q{num(x - 44 * s)} {num(y - 3 * s)} {num(x - 78 * s)} {num(y - 14 * s)}Z")
    awn = (f"M{num(x - 26 * s)} {num(y - 3 * s)}Q{num(x - 24 * s)} {num(y - 30 * s)} {num(x + 4 * s)} {num(y - 32 * s)}"
           f"Q{num(x + 30 * s)} {num(y - 30 * s)} {num(x + 32 * s)} {num(y - 3 * s)}Z")
    mx = x - 52 * s
    man = (f"M{num(mx - 5 * s)} {num(y - 6 * s)}L{num(mx - 6 * s)} {num(y - 30 * s)}"
           f"Q{num(mx)} {num(y - 34 * s)} {num(mx + 6 * s)} {num(y - 30 * s)}L{num(mx + 5 * s)} {num(y - 6 * s)}Z"
           f"M{num(mx - 15 * s)} {num(y - 32 * s)}Q{num(mx)} {num(y - 46 * s)} {num(mx + 15 * s)} {num(y - 32 * s)}"
           f"Q{num(mx)} {num(y - 35 * s)} {num(mx - 15 * s)} {num(y - 32 * s)}Z")
    pole = smooth_d(taper([(mx - 30 * s, y - 62 * s), (mx + 44 * s, y + 30 * s)], 2.4 * s, 2.0 * s))
    svg.path(hull + awn + man + pole, color)
    if lantern:
        # A lantern hung at the bow: the one warm point in the dusk.
        lx, ly = x + 58 * s, y - 22 * s
        svg.circle(lx, ly, 44 * s, svg.radial(lx, ly, 44 * s, [(0, lantern, 0.7), (0.25, lantern, 0.25), (1, lantern, 0)]))
        svg.path(f"M{num(lx)} {num(ly - 12 * s)}L{num(lx)} {num(ly - 4 * s)}", "none",
                 extra=f' stroke="{color}" stroke-width="{num(1.2 * s)}"')
        svg.ellipse(lx, ly, 3.2 * s, 4.2 * s, lantern)
        hx, hy = lx, y + 12 * s
        svg.rect(hx - 26 * s, hy - 2 * s, 52 * s, 4 * s, svg.oval(hx, hy, 26 * s, 2 * s, [(0, lantern, 0.45), (1, lantern, 0)]))
    svg.rect(x - 90 * s, y + 2 * s, 180 * s, 22 * s, svg.oval(x, y + 9 * s, 95 * s, 10 * s,
             [(0, color, 0.55), (1, color, 0)]))


def vignette(svg, sc):
    v = sc.get("vignette")
    if not v:
        return
    col = v["color"]
    svg.rect(-20, v["from"], W + 40, H - v["from"] + 20,
             svg.linear(0, v["from"], 0, H, [(0, col, 0), (1, col, v["bottom"])]))
    cx, cy = W / 2, v.get("cy", H)
    svg.rect(cx - v["rx"], cy - v["ry"], 2 * v["rx"], 2 * v["ry"], svg.oval(cx, cy, v["rx"], v["ry"],
             [(0, col, v["centre"]), (0.55, col, v["centre"] * 0.6), (1, col, 0)]))
    th = v.get("top_h", 260)
    svg.rect(-20, -20, W + 40, th, svg.linear(0, -20, 0, th - 20, [(0, col, v.get("top", 0.4)), (1, col, 0)]))


# --------------------------------------------------------------------------
# Scenes


def title_scene():
    return {
        "seed": 20240617,
        "sky": [(0, "#0b1019"), (0.2, "#111927"), (0.38, "#1c283d"), (0.5, "#2f3c55"),
                (0.6, "#4a5268"), (0.68, "#4e5568"), (1, "#262e3c")],
        # Dusk glow low behind the hills, warmest around the sun.
        "sky_glow": [(1640, 520, 1050, 300, "#c88a60", 0.42), (1150, 640, 1500, 150, "#b08070", 0.22)],
        "sun": {"x": 1640, "y": 440, "r": 54, "color": "#f1ddb2", "rim": "#e0a070"},
        # Thin cloud drifting across the lower edge of the sun.
        "wisps": [(1600, 470, 260, 9, "#2a2f42", 0.75), (1700, 488, 200, 6, "#2a2f42", 0.6),
                  (1520, 500, 160, 5, "#33364a", 0.5)],
        "birds": [(1720, 372, 13, 0.3), (1756, 352, 10, 0.8), (1788, 380, 11, 0.5), (1822, 340, 8, 0.1),
                  (1690, 396, 9, 0.6), (1850, 362, 7, 0.9)],
        "bird_color": "#161b28",
        "ridges": [
            # A far range half lost in the haze, only just lighter than the sky.
            {"base": 610, "bottom": 660, "ink": "#3c4760", "mist": "#545c72", "calm": 0.7, "roll": 14,
             "rough": 6, "grain": 4, "period": 320, "kids": (1, 2),
             "peaks": [(620, 90, 160, 1.8), (1180, 110, 130, 2.0), (1330, 80, 110, 2.0),
                       (2050, 100, 150, 1.8), (40, 50, 200, 1.6), (2380, 60, 200, 1.6)]},
            # Then pale and low, barely darker than the mist.
            {"base": 650, "bottom": 720, "ink": "#5c667b", "mist": "#737a8b", "calm": 0.6, "roll": 16,
             "rough": 8, "period": 300, "kids": (1, 2),
             "peaks": [(430, 150, 110, 2.0), (720, 100, 140, 1.8), (1060, 50, 200, 1.6),
                       (1500, 60, 170, 1.6), (1980, 170, 110, 2.0), (2210, 110, 150, 1.8),
                       (2360, 70, 120, 1.8)]},
            {"base": 705, "bottom": 790, "ink": "#475269", "mist": "#687185", "calm": 0.55, "roll": 18,
             "rough": 16, "period": 240,
             "peaks": [(300, 250, 95, 2.3), (560, 200, 80, 2.4), (840, 100, 110, 2.0),
                       (1400, 70, 120, 2.0), (1770, 150, 85, 2.3), (2040, 250, 90, 2.4),
                       (2300, 90, 110, 2.0)],
             "edge": {"color": "#1e2536", "dark": 0.35, "bands": [3, 8, 16]}, "grain": 6},
            {"base": 790, "bottom": 880, "ink": "#2e384c", "mist": "#566074", "calm": 0.5, "roll": 18,
             "rough": 22, "period": 220,
             "peaks": [(410, 330, 85, 2.5), (650, 230, 72, 2.6), (940, 90, 100, 2.2),
                       (1560, 110, 110, 2.0), (1890, 320, 80, 2.6), (2130, 190, 90, 2.4)],
             "edge": {"color": "#121824", "dark": 0.4, "bands": [3, 8, 16]}, "grain": 9},
            {"base": 890, "bottom": 975, "ink": "#1b2330", "mist": "#414b5c", "calm": 0.45, "roll": 16,
             "rough": 22, "period": 200,
             "peaks": [(790, 150, 105, 2.4), (1040, 55, 140, 2.0), (1420, 45, 160, 2.0),
                       (1770, 120, 95, 2.4), (2060, 210, 105, 2.6)],
             "edge": {"color": "#080b11", "dark": 0.4, "bands": [3, 9, 18]}, "grain": 10},
        ],
        "mist": [(640, 70, "#6a7084", 0.22), (705, 80, "#9aa0ae", 0.26), (790, 90, "#8a92a2", 0.28), (885, 100, "#78808f", 0.3)],
        "puffs": [(700, 700, 460, 44, "#aaa6b0", 0.2), (1500, 720, 540, 44, "#b4a6a4", 0.22),
                  (1200, 830, 680, 56, "#9096a6", 0.2), (560, 890, 420, 56, "#7e8696", 0.22),
                  (1900, 905, 440, 52, "#7e8696", 0.2)],
        "pagoda": {"layer": 3, "x": 1890, "tiers": 7, "width": 32, "color": "#222a3a"},
        "water": {"y": 945, "fill": [(0, "#5c6678"), (0.15, "#2e3646"), (1, "#10151e")],
                  "reflect": {"layer": 4, "squash": 0.5, "color": "#121825", "op": 0.6},
                  "glint": "#ecca96", "glint_op": 0.34, "ripple": "#6a7486", "ripple_op": 0.18},
        "near_mist": [(948, 44, "#9aa2b2", 0.24)],
        "boat": {"x": 1600, "y": 1008, "s": 1.15, "color": "#0c1018", "lantern": "#f2a860"},
        "reeds": {"x": (2020, 2300), "y": 1082, "h": (50, 150), "count": 34, "color": "#0b0f16", "wind": -1,
                  "heads": 0.35},
        "vignette": {"color": "#070a10", "from": 600, "bottom": 0.6, "rx": 1000, "ry": 420,
                     "centre": 0.35, "top": 0.5, "top_h": 320},
        "cliff": {
            "side": "left", "top": 600, "ink": "#0c1017", "foot": "#111722", "rim": "#565064", "rim_op": 0.75,
            "outline": [(0, 650), (60, 634), (120, 620), (160, 622), (210, 606), (262, 600), (310, 606),
                        (350, 598), (400, 603), (448, 614), (486, 604), (524, 612), (556, 636), (584, 668),
                        (596, 706), (582, 748), (592, 806), (628, 878), (662, 948), (698, 1018), (718, 1100)],
            "folds": [
                # Axe-cut strokes: wedges slanting down and in from the lit face.
                {"path": [(578, 670), (545, 700), (505, 742)], "w": 10},
                {"path": [(590, 768), (556, 796), (522, 846)], "w": 9},
                {"path": [(616, 862), (582, 892), (548, 944)], "w": 9},
                {"path": [(652, 944), (614, 978), (584, 1036)], "w": 8},
                {"path": [(540, 720), (520, 760), (512, 812)], "w": 6},
                {"path": [(470, 628), (452, 664), (446, 712)], "w": 6},
                {"path": [(352, 616), (330, 654), (322, 706)], "w": 6},
                {"path": [(230, 622), (206, 662), (196, 716)], "w": 5},
            ],
            "fold": "#1f2634", "fold_op": 0.85,
            "tufts": [(70, 632, 26), (150, 622, 20), (236, 602, 30), (330, 602, 22), (520, 612, 24),
                      (574, 656, 18)],
            "pine": {
                # Rooted on the brow; the trunk rises, kinks, then leans out over the valley.
                "trunk": [(420, 606), (432, 540), (410, 470), (438, 400), (500, 340), (560, 300), (610, 282)],
                "w0": 34, "w1": 9,
                "roots": [(-50, 18), (40, 14), (-20, 26), (66, 30)],
                "branches": [
                    {"at": 0.38, "path": [(100, -10), (220, 0), (320, 22)], "w": 14,
                     "pads": [(0.35, 40), (0.6, 52), (0.85, 58), (1.0, 50)]},
                    {"at": 0.28, "path": [(-60, -12), (-140, -6)], "w": 10, "pads": [(0.6, 40), (1.0, 48)]},
                    {"at": 0.58, "path": [(80, -24), (180, -30), (250, -20)], "w": 11,
                     "pads": [(0.4, 42), (0.75, 56), (1.0, 52)]},
                    {"at": 0.5, "path": [(-50, -26), (-120, -34)], "w": 9, "pads": [(0.6, 36), (1.0, 44)]},
                    {"at": 0.78, "path": [(50, -36), (130, -52), (190, -48)], "w": 9,
                     "pads": [(0.5, 44), (1.0, 52)]},
                    {"at": 0.7, "path": [(-40, -20), (-84, -30)], "w": 7, "pads": [(1.0, 36)]},
                ],
                "crown": [(600, 266, 70), (655, 244, 48), (546, 250, 44), (616, 234, 40)],
            },
        },
    }


SCENES = {"title": title_scene}


def build(name):
    sc = SCENES[name]()
    rng = random.Random(sc["seed"])
    svg = Svg(W, H)
    draw_sky(svg, sc)
    draw_sun(svg, sc)
    draw_mist_puffs(svg, sc.get("wisps", []))
    for b in sc.get("birds", []):
        bird(svg, b[0], b[1], b[2], sc["bird_color"], 0.85, b[3])
    profiles = []
    mists = sc.get("mist", [])
    for i, layer in enumerate(sc["ridges"]):
        pts = draw_ridge(svg, rng, layer, i)
        profiles.append(pts)
        pg = sc.get("pagoda")
        if pg and pg["layer"] == i:
            gx = pg["x"]
            ground = max(y_at(pts, gx - 10), y_at(pts, gx + 10)) + 2
            pagoda(svg, gx, ground, pg["tiers"], pg["width"], pg["color"])
        if i < len(mists):
            y, h, col, op = mists[i]
            draw_mist_band(svg, y, h, col, op)
    draw_mist_puffs(svg, sc.get("puffs", []))
    water(svg, rng, sc, profiles)
    for y, h, col, op in sc.get("near_mist", []):
        draw_mist_band(svg, y, h, col, op)
    b = sc.get("boat")
    if b:
        boat(svg, b["x"], b["y"], b["s"], b["color"], b.get("lantern"))
    vignette(svg, sc)
    if sc.get("reeds"):
        reeds(svg, rng, sc["reeds"])
    cliff(svg, rng, sc)
    return svg.text()


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "art", "backdrops"))
    ap.add_argument("names", nargs="*", help="scenes to draw (default: all): " + ", ".join(SCENES))
    a = ap.parse_args(argv)
    names = a.names or list(SCENES)
    os.makedirs(a.out, exist_ok=True)
    for n in names:
        if n not in SCENES:
            sys.exit(f"unknown scene {n!r}; known: {', '.join(SCENES)}")
        text = build(n)
        path = os.path.join(a.out, n + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"{os.path.normpath(path)}: {len(text.encode()) // 1024} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
