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

The kinds of scene (village, city, wild, mountain, lake, marsh, jail, ferry,
home, tower, tomb, rift) add "props": houses, wells, lanterns, gates, bridges,
steles and the like from PROPS, each drawn after the ridge it stands in front
of ("after": a ridge index, or "sky", "water", "front", "top"), and a "dim"
veil that keeps their upper two thirds dark and flat under the scene screen's
plaques and panels.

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
# Things that stand in a scene. Each draws a dark silhouette (a few warm or cold
# lights at most) on the ground it is given; a scene lists them under "props"
# with the ridge they stand in front of, so the mist of nearer ridges veils them.


def ground_at(profiles, p, x):
    """A prop's ground: a fixed y, or the crest of ridge `on` below x (plus `sink`)."""
    if "on" in p:
        return y_at(profiles[p["on"]], x) + p.get("sink", 6)
    return p["y"]


def glow(svg, x, y, r, col, op):
    svg.circle(x, y, r, svg.radial(x, y, r, [(0, col, op), (0.3, col, op * 0.35), (1, col, 0)]))


def eave_roof(x, y, half, h, lift=0.9):
    """A tiled roof with upturned corners, its ridge at y - h, its eaves at y."""
    # Traced clockwise on screen like the walls' rectangles: overlapping parts of one path
    # must wind the same way, or the overlap is left as a hole.
    tip = h * lift * 0.5
    return (f"M{num(x - half)} {num(y - tip)}Q{num(x - half * 0.6)} {num(y - h * 0.55)} {num(x - half * 0.42)} {num(y - h)}"
            f"L{num(x + half * 0.42)} {num(y - h)}Q{num(x + half * 0.6)} {num(y - h * 0.55)} {num(x + half)} {num(y - tip)}"
            f"Q{num(x + half * 0.6)} {num(y + h * 0.12)} {num(x + half * 0.35)} {num(y)}"
            f"L{num(x - half * 0.35)} {num(y)}Q{num(x - half * 0.6)} {num(y + h * 0.12)} {num(x - half)} {num(y - tip)}Z")


def thatch_roof(x, y, half, h):
    """A thatched roof: a soft heavy hump hanging past the walls."""
    return (f"M{num(x - half)} {num(y + h * 0.08)}Q{num(x - half * 0.8)} {num(y - h * 0.7)} {num(x - half * 0.3)} {num(y - h)}"
            f"Q{num(x)} {num(y - h * 1.12)} {num(x + half * 0.3)} {num(y - h)}"
            f"Q{num(x + half * 0.8)} {num(y - h * 0.7)} {num(x + half)} {num(y + h * 0.08)}"
            f"Q{num(x)} {num(y - h * 0.1)} {num(x - half)} {num(y + h * 0.08)}Z")


def house(svg, rng, profiles, p):
    """A house: walls, a thatched or tiled roof, and perhaps a lit window."""
    x, w, h, s = p["x"], p["w"], p["h"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    w, h = w * s, h * s
    top = g - h
    roof_h = h * p.get("roof", 0.75)
    d = pts_d([(x - w / 2, g + 4), (x - w / 2, top), (x + w / 2, top), (x + w / 2, g + 4)])
    if p.get("kind", "tile") == "thatch":
        d += thatch_roof(x, top + roof_h * 0.1, w * 0.66, roof_h)
    else:
        d += eave_roof(x, top, w * 0.68, roof_h)
        if p.get("upper"):
            # A second storey, narrower, with its own eaves.
            uw, uh = w * 0.7, h * 0.55
            d += pts_d([(x - uw / 2, top - roof_h * 0.5), (x - uw / 2, top - roof_h * 0.5 - uh),
                        (x + uw / 2, top - roof_h * 0.5 - uh), (x + uw / 2, top - roof_h * 0.5)])
            d += eave_roof(x, top - roof_h * 0.5 - uh, uw * 0.72, roof_h * 0.85)
    svg.path(d, p["color"])
    win = p.get("window")
    if win:
        wx, wy = x + w * p.get("wx", 0.18), top + h * 0.35
        ww, wh = w * 0.16, h * 0.26
        glow(svg, wx, wy + wh / 2, ww * 2.6, win, 0.35)
        svg.rect(wx - ww / 2, wy, ww, wh, win, 0.75)
        svg.path(pts_d([(wx - 1, wy), (wx + 1, wy), (wx + 1, wy + wh), (wx - 1, wy + wh)]), p["color"])


def lantern(svg, x, y, s, col, frame, op=1.0):
    """A hanging paper lantern with its glow."""
    glow(svg, x, y, 60 * s, col, 0.45 * op)
    svg.path(f"M{num(x)} {num(y - 26 * s)}L{num(x)} {num(y - 12 * s)}", "none",
             extra=f' stroke="{frame}" stroke-width="{num(1.5 * s)}"')
    svg.ellipse(x, y, 10 * s, 12 * s, col, 0.9 * op)
    svg.rect(x - 6 * s, y - 13 * s, 12 * s, 3 * s, frame)
    svg.rect(x - 6 * s, y + 10 * s, 12 * s, 3 * s, frame)


def lanterns(svg, rng, profiles, p):
    """Lanterns, each at its point; a "rope" (its two ends) strings the first few on one sagging line."""
    rope = p.get("rope")
    if rope:
        s = p.get("s", 1.0)
        hung = [(x, y - 26 * s) for x, y in p["at"][:rope["count"]]]
        line = spline([rope["from"]] + hung + [rope["to"]], 6)
        svg.path(poly_d(taper(line, 2.2 * s, 2.2 * s)), p["frame"])
    for x, y in p["at"]:
        lantern(svg, x, y, p.get("s", 1.0), p["color"], p["frame"], p.get("op", 1.0))


def lamp_post(svg, rng, profiles, p):
    """A lamp on a post: the one light of a dark yard, with its pool of light on the ground."""
    x, s = p["x"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    top = g - 190 * s
    svg.rect(x - 160 * s, g - 24 * s, 320 * s, 48 * s, svg.oval(x, g, 160 * s, 24 * s, [(0, p["color"], 0.3), (1, p["color"], 0)]))
    glow(svg, x, top, 220 * s, p["color"], 0.32)
    svg.path(pts_d([(x - 4 * s, g + 2), (x - 3 * s, top + 18 * s), (x + 3 * s, top + 18 * s), (x + 4 * s, g + 2)])
             + eave_roof(x, top - 14 * s, 22 * s, 12 * s), p["frame"])
    svg.rect(x - 10 * s, top - 12 * s, 20 * s, 28 * s, p["color"], 0.9)


def well(svg, rng, profiles, p):
    """A village well: a stone ring, two posts, a windlass and a little roof."""
    x, s = p["x"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    d = (pts_d([(x - 46 * s, g), (x - 46 * s, g - 40 * s), (x + 46 * s, g - 40 * s), (x + 46 * s, g)])
         + dab(x, g - 40 * s, 46 * s, 9 * s)
         + pts_d([(x - 40 * s, g - 40 * s), (x - 40 * s, g - 118 * s), (x - 33 * s, g - 118 * s), (x - 33 * s, g - 40 * s)])
         + pts_d([(x + 33 * s, g - 40 * s), (x + 33 * s, g - 118 * s), (x + 40 * s, g - 118 * s), (x + 40 * s, g - 40 * s)])
         + pts_d([(x - 40 * s, g - 92 * s), (x + 40 * s, g - 92 * s), (x + 40 * s, g - 86 * s), (x - 40 * s, g - 86 * s)])
         + eave_roof(x, g - 114 * s, 62 * s, 26 * s)
         + pts_d([(x - 1, g - 88 * s), (x + 1, g - 88 * s), (x + 1, g - 62 * s), (x - 1, g - 62 * s)])
         + pts_d([(x - 8 * s, g - 62 * s), (x + 8 * s, g - 62 * s), (x + 6 * s, g - 50 * s), (x - 6 * s, g - 50 * s)]))
    svg.path(d, p["color"])
    if p.get("rim"):
        svg.ellipse(x, g - 41 * s, 40 * s, 5 * s, p["rim"], 0.5)


def blossom_tree(svg, rng, profiles, p):
    """A flowering tree: a crooked ink trunk and branches, clouds of small blossom dabs."""
    x, s = p["x"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    lean = p.get("lean", 1)
    trunk = spline([(x, g + 4), (x + 8 * s * lean, g - 70 * s), (x - 6 * s * lean, g - 140 * s),
                    (x + 20 * s * lean, g - 210 * s)], 6)
    shapes = [poly_d(taper(trunk, 22 * s, 7 * s, 0.08))]
    tips = []
    for i in range(p.get("branches", 6)):
        start = trunk[int((0.45 + 0.5 * i / 6) * (len(trunk) - 1))]
        side = -1 if i % 2 else 1
        ln = rng.uniform(70, 130) * s
        a = math.radians(rng.uniform(20, 60))
        end = (start[0] + side * ln * math.cos(a), start[1] - ln * math.sin(a))
        mid = ((start[0] + end[0]) / 2 + rng.uniform(-10, 10) * s, (start[1] + end[1]) / 2 + rng.uniform(-6, 12) * s)
        shapes.append(poly_d(taper(spline([start, mid, end], 5), 8 * s, 1.5 * s)))
        tips.append(end)
        tips.append(mid)
    tips.append(trunk[-1])
    svg.path("".join(shapes), p["color"])
    dabs, light = [], []
    for tx, ty in tips:
        for _ in range(p.get("dabs", 22)):
            r = rng.uniform(3, 7) * s
            a, dist = rng.uniform(0, 2 * math.pi), rng.random() ** 0.6 * 48 * s
            dabs.append(dab(tx + math.cos(a) * dist, ty + math.sin(a) * dist * 0.7, r, r * 0.9))
            if rng.random() < 0.3:
                light.append(dab(tx + math.cos(a) * dist, ty + math.sin(a) * dist * 0.7 - 1, r * 0.5, r * 0.45))
    svg.path("".join(dabs), p["blossom"], p.get("blossom_op", 0.8))
    svg.path("".join(light), p.get("light", "#f4d8d8"), p.get("light_op", 0.45))
    # Petals loose in the air below.
    fall = [dab(x + rng.uniform(-140, 160) * s, g - rng.uniform(0, 200) * s, 2.2 * s, 1.5 * s) for _ in range(p.get("petals", 14))]
    svg.path("".join(fall), p["blossom"], 0.6)


def grass(svg, rng, profiles, p):
    """A fringe of grass blades along the ground, thicker in clumps."""
    d = []
    x0, x1 = p["x"]
    for _ in range(p["count"]):
        x = rng.uniform(x0, x1)
        g = ground_at(profiles, p, x) + rng.uniform(-4, 8)
        h = rng.uniform(*p["h"])
        bend = rng.uniform(-0.35, 0.35) * h + p.get("wind", 0) * h
        line = bez((x, g), (x + bend * 0.1, g - h * 0.4), (x + bend * 0.5, g - h * 0.8), (x + bend, g - h), 4)
        d.append(poly_d(taper(line, rng.uniform(2.5, 5), 0.3)))
    svg.path("".join(d), p["color"], p.get("op"))


def pheasant(svg, rng, profiles, p):
    """Pheasants far off in the grass: a plump body, a small head, a long tail swept back.

    With "on", each bird's y is a lift above that ridge's crest rather than a place on the picture."""
    d = []
    for x, y, s, face in p["at"]:
        f = face
        if "on" in p:
            y = ground_at(profiles, p, x) - 16 * s - y
        d.append(dab(x, y, 16 * s, 9 * s))
        d.append(pts_d([(x + f * 10 * s, y - 4 * s), (x + f * 18 * s, y - 18 * s), (x + f * 22 * s, y - 20 * s),
                        (x + f * 24 * s, y - 16 * s), (x + f * 15 * s, y + 2 * s)]))
        d.append(pts_d([(x + f * 22 * s, y - 19 * s), (x + f * 29 * s, y - 17 * s), (x + f * 23 * s, y - 15 * s)]))
        tail = bez((x - f * 12 * s, y - 2 * s), (x - f * 30 * s, y - 10 * s), (x - f * 46 * s, y - 14 * s),
                   (x - f * 62 * s, y - 22 * s), 6)
        d.append(poly_d(taper(tail, 7 * s, 0.5)))
        d.append(pts_d([(x + f * 2 * s, y + 7 * s), (x + f * 4 * s, y + 16 * s), (x + f * 5 * s, y + 16 * s), (x + f * 4 * s, y + 7 * s)]))
    svg.path("".join(d), p["color"], p.get("op"))


def pines(svg, rng, profiles, p):
    """Small pines standing on a ridge: a leaning trunk, needle pads on short branches to either side."""
    shapes, pads = [], []
    for x, s in p["at"]:
        g = ground_at(profiles, p, x)
        h = 90 * s * rng.uniform(0.85, 1.15)
        lean = rng.uniform(-0.25, 0.25)
        trunk = spline([(x, g + 4), (x + lean * h * 0.2, g - h * 0.5), (x + lean * h * 0.6, g - h * 0.8),
                        (x + lean * h, g - h)], 5)
        shapes.append(poly_d(taper(trunk, 7 * s, 2 * s)))
        side = rng.choice((-1, 1))
        for k in range(p.get("tiers", 3)):
            t = 0.5 + 0.5 * k / max(1, p.get("tiers", 3) - 1)
            bx, by = trunk[int(t * (len(trunk) - 1))]
            reach = (1 - t * 0.6) * rng.uniform(22, 36) * s
            tip = (bx + side * reach, by - rng.uniform(2, 10) * s)
            shapes.append(poly_d(taper([(bx, by), ((bx + tip[0]) / 2, by - 3 * s), tip], 4 * s, 1.5 * s)))
            pads.append(needle_pad(tip[0], tip[1] - 2 * s, rng.uniform(22, 30) * s * (1.1 - k * 0.2), rng))
            side = -side
        pads.append(needle_pad(trunk[-1][0], trunk[-1][1], 18 * s, rng))
    svg.path("".join(shapes) + "".join(pads), p["color"], p.get("op"))


def gate(svg, rng, profiles, p):
    """A sect's mountain gate: two pillars, a lintel and a tiled roof, steps below."""
    x, s = p["x"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    hw, h = 90 * s, 170 * s
    d = ""
    for side in (-1, 1):
        px = x + side * hw
        d += pts_d([(px - 8 * s, g), (px - 8 * s, g - h), (px + 8 * s, g - h), (px + 8 * s, g)])
    d += pts_d([(x - hw - 24 * s, g - h + 26 * s), (x - hw - 24 * s, g - h + 10 * s), (x + hw + 24 * s, g - h + 10 * s), (x + hw + 24 * s, g - h + 26 * s)])
    d += pts_d([(x - hw * 0.5, g - h + 54 * s), (x - hw * 0.5, g - h + 44 * s), (x + hw * 0.5, g - h + 44 * s), (x + hw * 0.5, g - h + 54 * s)])
    d += eave_roof(x, g - h + 10 * s, hw * 1.5, 34 * s)
    for k in range(p.get("steps", 6)):
        sw = hw * (0.7 + k * 0.12)
        yy = g + k * 7 * s
        d += pts_d([(x - sw, yy), (x + sw, yy), (x + sw, yy + 5 * s), (x - sw, yy + 5 * s)])
    svg.path(d, p["color"])


def pavilion(svg, rng, profiles, p):
    """A pavilion on the water: platform on piles, pillars, a double-eaved roof, its reflection below."""
    x, s = p["x"], p.get("s", 1.0)
    g = ground_at(profiles, p, x)
    hw = 70 * s
    d = pts_d([(x - hw - 20 * s, g), (x - hw - 20 * s, g - 10 * s), (x + hw + 20 * s, g - 10 * s), (x + hw + 20 * s, g)])
    for k in (-1, -0.33, 0.33, 1):
        px = x + k * hw
        d += pts_d([(px - 4 * s, g - 10 * s), (px - 4 * s, g - 90 * s), (px + 4 * s, g - 90 * s), (px + 4 * s, g - 10 * s)])
        d += pts_d([(px - 3 * s, g), (px - 3 * s, g + 22 * s), (px + 3 * s, g + 22 * s), (px + 3 * s, g)])
    d += pts_d([(x - hw, g - 36 * s), (x + hw, g - 36 * s), (x + hw, g - 30 * s), (x - hw, g - 30 * s)])
    d += eave_roof(x, g - 88 * s, hw * 1.55, 34 * s)
    d += eave_roof(x, g - 122 * s, hw * 0.95, 30 * s)
    d += pts_d([(x - 3 * s, g - 150 * s), (x, g - 172 * s), (x + 3 * s, g - 150 * s)])
    svg.path(d, p["color"])
    if p.get("light"):
        glow(svg, x, g - 50 * s, 90 * s, p["light"], 0.35)
        svg.ellipse(x, g - 54 * s, 7 * s, 9 * s, p["light"], 0.85)
    refl = p.get("reflect")
    if refl:
        svg.path(d, refl, 0.35, extra=f' transform="translate(0 {num(2 * g + 24 * s)}) scale(1 -1)"')


def rain(svg, rng, profiles, p):
    """Fine rain: thin slanted strokes, fainter higher up, so the sky stays quiet."""
    d = []
    slant = p.get("slant", 0.18)
    for _ in range(p["count"]):
        x = rng.uniform(-20, W + 20)
        y = rng.uniform(p.get("top", 0), H)
        ln = rng.uniform(20, 60)
        d.append(pts_d([(x, y), (x + 1.2, y), (x + 1.2 - slant * ln, y + ln), (x - slant * ln, y + ln)]))
    svg.path("".join(d), p["color"], p.get("op", 0.2))


def bars(svg, rng, profiles, p):
    """Prison bars seen from inside a cell: thick posts, two cross beams, a lit edge on each post."""
    x0, x1, top, bot = p["x0"], p["x1"], p["top"], p["bottom"]
    n = p["n"]
    d, lit = [], []
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        w = p.get("w", 26)
        d.append(pts_d([(x - w / 2, top), (x + w / 2, top), (x + w / 2 + 2, bot), (x - w / 2 - 2, bot)]))
        lit.append(pts_d([(x + w / 2 - 5, top), (x + w / 2 - 2, top), (x + w / 2, bot), (x + w / 2 - 3, bot)]))
    for y in p.get("beams", ()):
        d.append(pts_d([(x0 - 40, y), (x1 + 40, y), (x1 + 40, y + 30), (x0 - 40, y + 30)]))
    svg.path("".join(d), p["color"])
    if p.get("rim"):
        svg.path("".join(lit), p["rim"], p.get("rim_op", 0.35))


def yard_wall(svg, rng, profiles, p):
    """A courtyard or city wall: a long block with a tiled coping, or crenels for a city."""
    x0, x1, y, h = p["x0"], p["x1"], p["y"], p["h"]
    d = pts_d([(x0, y + 4), (x0, y - h), (x1, y - h), (x1, y + 4)])
    if p.get("crenel"):
        step = p["crenel"]
        x = x0
        while x < x1 - step / 2:
            d += pts_d([(x, y - h + 1), (x, y - h - step * 0.45), (x + step * 0.55, y - h - step * 0.45), (x + step * 0.55, y - h + 1)])
            x += step
    else:
        d += pts_d([(x0 - 10, y - h + 4), (x0 - 4, y - h - 12), (x1 + 4, y - h - 12), (x1 + 10, y - h + 4)])
    svg.path(d, p["color"])
    if p.get("rim"):
        svg.rect(x0, y - h - (p.get("crenel", 0) * 0.45 if p.get("crenel") else 12), x1 - x0, 3, p["rim"], p.get("rim_op", 0.3))
    course = p.get("courses")
    if course:
        # Brick courses: faint mortar lines, the joints staggered row by row.
        lines = []
        row = 0
        yy = y - h + course
        while yy < y:
            lines.append(pts_d([(x0, yy), (x1, yy), (x1, yy + 1.5), (x0, yy + 1.5)]))
            jx = x0 + (course * 1.2 if row % 2 else 0)
            while jx < x1:
                lines.append(pts_d([(jx, yy - course + 1.5), (jx + 1.5, yy - course + 1.5), (jx + 1.5, yy), (jx, yy)]))
                jx += course * 2.4
            yy += course
            row += 1
        svg.path("".join(lines), p.get("mortar", p.get("rim", "#3a3a42")), p.get("mortar_op", 0.12))


def bridge(svg, rng, profiles, p):
    """An arched stone bridge over water, railing and all, and the ring its reflection closes."""
    x, y, span, rise = p["x"], p["y"], p["span"], p["rise"]
    th = p.get("thick", 18)
    outer = [(x + span * (t - 0.5) * 1.25, y - rise * 1.12 * math.sin(math.pi * t) ** 0.8 - th) for t in [i / 24 for i in range(25)]]
    inner = [(x + span * (t - 0.5), y - rise * math.sin(math.pi * t) ** 0.9) for t in [i / 24 for i in range(25)]]
    d = pts_d(outer + [(outer[-1][0] + 40, y + 4), (inner[-1][0], y + 4)] + list(reversed(inner)) + [(inner[0][0], y + 4), (outer[0][0] - 40, y + 4)])
    rail = []
    for i in range(1, 24, 3):
        rx, ry = outer[i]
        rail.append(pts_d([(rx - 2, ry), (rx - 2, ry - 24), (rx + 2, ry - 24), (rx + 2, ry)]))
    rail.append(poly_d(taper([(ox, oy - 22) for ox, oy in outer[1:-1]], 4, 4), close=True))
    svg.path(d + "".join(rail), p["color"])
    if p.get("reflect"):
        svg.path(d, p["reflect"], p.get("reflect_op", 0.4), extra=f' transform="translate(0 {num(2 * y + 8)}) scale(1 -1)"')


def stone(svg, rng, profiles, p):
    """A standing stone by the bank, smoothed by water, a faint lit rim on one side."""
    x, y, s = p["x"], p["y"], p.get("s", 1.0)
    pts = [(x - 90 * s, y + 4), (x - 96 * s, y - 30 * s), (x - 70 * s, y - 74 * s), (x - 20 * s, y - 104 * s),
           (x + 30 * s, y - 112 * s), (x + 70 * s, y - 90 * s), (x + 96 * s, y - 46 * s), (x + 110 * s, y + 4)]
    d = smooth_d(pts)
    if p.get("rim"):
        svg.path(d, p["rim"], 0.5, extra=' transform="translate(-3 -3)"')
    svg.path(d, p["color"])


def tower(svg, rng, profiles, p):
    """A tall black tower: the pagoda drawn heavy and dark, a cold light in its topmost window."""
    g = ground_at(profiles, p, p["x"])
    if p.get("halo"):
        col, op, r = p["halo"]
        cy = g - p["width"] * 5
        svg.rect(p["x"] - r, cy - r * 1.3, 2 * r, r * 2.6,
                 svg.oval(p["x"], cy, r, r * 1.3, [(0, col, op), (1, col, 0)]))
    pagoda(svg, p["x"], g, p["tiers"], p["width"], p["color"])
    if p.get("light"):
        ly = g - p["width"] * (0.5 + 0.3 * (p["tiers"] - 1) * 0.6) - p["width"] * 1.1
        glow(svg, p["x"], ly, p["width"] * 0.9, p["light"], 0.5)
        svg.rect(p["x"] - p["width"] * 0.06, ly - p["width"] * 0.1, p["width"] * 0.12, p["width"] * 0.2, p["light"], 0.9)


def mounds(svg, rng, profiles, p):
    """Burial mounds: low rounded humps, each with a faint crest line of grass."""
    d = []
    for x, y, w, h in p["at"]:
        d.append(f"M{num(x - w)} {num(y + 4)}Q{num(x - w * 0.7)} {num(y - h * 1.1)} {num(x)} {num(y - h)}"
                 f"Q{num(x + w * 0.7)} {num(y - h * 1.1)} {num(x + w)} {num(y + 4)}Z")
    svg.path("".join(d), p["color"])
    if p.get("rim"):
        svg.path("".join(d), p["rim"], 0.22, extra=' transform="translate(0 -3)"')
        svg.path("".join(d), p["color"])


def steles(svg, rng, profiles, p):
    """Old steles, some leaning, on small plinths."""
    d = []
    for x, y, h, tilt in p["at"]:
        w = h * 0.32
        c, sn = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

        def r(px, py):
            return (x + px * c - py * sn, y + px * sn + py * c)

        d.append(pts_d([r(-w * 0.8, 0), r(-w * 0.8, -h * 0.1), r(w * 0.8, -h * 0.1), r(w * 0.8, 0)]))
        body = [r(-w / 2, -h * 0.1), r(-w / 2, -h * 0.85), r(-w * 0.3, -h * 0.97), r(0, -h), r(w * 0.3, -h * 0.97),
                r(w / 2, -h * 0.85), r(w / 2, -h * 0.1)]
        d.append(smooth_d(body))
    svg.path("".join(d), p["color"])


def wisps(svg, rng, profiles, p):
    """Will-o'-wisps: small cold flames drifting low, each a soft glow round a brighter heart."""
    for x, y, s in p["at"]:
        glow(svg, x, y, 46 * s, p["color"], 0.45)
        svg.path(f"M{num(x)} {num(y - 16 * s)}Q{num(x + 7 * s)} {num(y - 2 * s)} {num(x + 5 * s)} {num(y + 5 * s)}"
                 f"Q{num(x)} {num(y + 10 * s)} {num(x - 5 * s)} {num(y + 5 * s)}Q{num(x - 7 * s)} {num(y - 2 * s)} {num(x)} {num(y - 16 * s)}Z",
                 p["heart"], 0.85)


def crack(svg, rng, profiles, p):
    """A rift across the sky: a jagged bright seam in a wide glow, with side splits."""
    pts = p["path"]
    line = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for i in range(6):
            t = i / 6
            line.append((x0 + (x1 - x0) * t + rng.uniform(-10, 10), y0 + (y1 - y0) * t + rng.uniform(-6, 6)))
    line.append(pts[-1])
    col, core = p["color"], p["core"]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ln = math.hypot(x1 - x0, y1 - y0)
        svg.rect(mx - ln, my - ln * 0.6, 2 * ln, ln * 1.2, svg.oval(mx, my, ln * 0.9, ln * 0.5, [(0, col, 0.35), (0.4, col, 0.12), (1, col, 0)]))
    n = len(line)

    def ribbon(scale):
        # Offsets across the seam's own direction, widest in the middle: a tear, not a bolt.
        left, right = [], []
        for i, (x, y) in enumerate(line):
            a, b = line[max(0, i - 1)], line[min(n - 1, i + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1
            w = p["w"] * scale * math.sin(math.pi * i / (n - 1)) ** 0.8 / 2
            left.append((x - dy / ln * w, y + dx / ln * w))
            right.append((x + dy / ln * w, y - dx / ln * w))
        return pts_d(left + list(reversed(right)))

    svg.path(ribbon(1.0), col, 0.8)
    svg.path(ribbon(0.4), core)
    splits = []
    for k in p.get("splits", ()):
        sx, sy = line[int(k[0] * (n - 1))]
        spine = [(sx, sy)]
        for j in range(1, 5):
            spine.append((sx + k[1] * j / 4 + rng.uniform(-8, 8), sy + k[2] * j / 4 + rng.uniform(-5, 5)))
        splits.append(poly_d(taper(spine, 7, 0.5)))
    svg.path("".join(splits), col, 0.8)


def falling_mist(svg, rng, profiles, p):
    """Dark mist pouring down from the rift: a train of soft puffs, each wider and denser than the last."""
    puffs = []
    for x, y0, y1, w, op in p["at"]:
        n = max(3, int((y1 - y0) / (w * 0.5)))
        for i in range(n):
            t = i / (n - 1)
            puffs.append((x + rng.uniform(-0.2, 0.2) * w + p.get("drift", 0) * t, y0 + (y1 - y0) * t,
                          w * (0.5 + 0.9 * t), w * (0.45 + 0.4 * t), p["color"], op * (0.35 + 0.65 * t)))
    draw_mist_puffs(svg, puffs)


def channels(svg, rng, profiles, p):
    """Marsh water: winding channels lying flat, thin near the horizon and wide near, with glints of sky."""
    hz = p["horizon"]
    fill = svg.linear(0, hz, 0, H, [(0, p["light"]), (1, p["dark"])])
    glints = []
    for pts, w in p["at"]:
        line = spline(pts, 10)
        top, bot = [], []
        n = len(line)
        for i, (x, y) in enumerate(line):
            # Narrowing to a point at both ends, so a channel that ends in view dies out in the reeds.
            ends = min(1.0, 5 * i / (n - 1), 5 * (n - 1 - i) / (n - 1))
            ww = w * max(0.06, (y - hz) / (H - hz)) * ends
            top.append((x, y - ww / 2))
            bot.append((x, y + ww / 2))
            if rng.random() < 0.25:
                ln = rng.uniform(0.6, 1.6) * ww
                glints.append(pts_d([(x - ln, y), (x + ln, y), (x + ln * 0.8, y + 1.5), (x - ln * 0.8, y + 1.5)]))
        svg.path(smooth_d(top + list(reversed(bot))), fill, p.get("op"))
    svg.path("".join(glints), p["glint"], 0.3)


def ground(svg, rng, profiles, p):
    """A near bank or field: a gently rolling dark band to the picture's foot."""
    noise = Noise1D(rng, octaves=3, period=p.get("period", 300))
    pts = [(x, p["y"] + p.get("roll", 20) * noise(x)) for x in range(-20, W + 41, 20)]
    d = poly_d(pts + [(W + 20, H + 20), (-20, H + 20)])
    svg.path(d, svg.linear(0, p["y"] - 30, 0, H, [(0, p["top"]), (1, p["color"])]))
    profiles.append(pts)


def fields(svg, rng, profiles, p):
    """Terraced fields: long thin pale strips lying across the valley floor."""
    d = []
    for x, y, w in p["at"]:
        d.append(f"M{num(x - w)} {num(y)}Q{num(x)} {num(y - 8)} {num(x + w)} {num(y)}Q{num(x)} {num(y + 5)} {num(x - w)} {num(y)}Z")
    svg.path("".join(d), p["color"], p.get("op", 0.3))


PROPS = {
    "house": house, "lanterns": lanterns, "lamp_post": lamp_post, "well": well, "blossom_tree": blossom_tree,
    "grass": grass, "pheasant": pheasant, "pines": pines, "gate": gate, "pavilion": pavilion, "rain": rain,
    "bars": bars, "wall": yard_wall, "bridge": bridge, "stone": stone, "tower": tower, "mounds": mounds,
    "steles": steles, "wisps": wisps, "crack": crack, "falling_mist": falling_mist, "channels": channels,
    "ground": ground, "fields": fields, "reeds": lambda svg, rng, profiles, p: reeds(svg, rng, p),
}


def draw_props(svg, rng, sc, profiles, stage):
    for p in sc.get("props", []):
        if p.get("after", "front") == stage:
            PROPS[p["what"]](svg, rng, profiles, p)


def dim(svg, sc):
    """A dark veil over the upper part, so that light plaques and text read on top."""
    v = sc.get("dim")
    if not v:
        return
    svg.rect(-20, -20, W + 40, v["to"] + 20,
             svg.linear(0, 0, 0, v["to"], [(0, v["color"], v["op"]), (0.7, v["color"], v["op"] * 0.8), (1, v["color"], 0)]))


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




# The scene backdrops sit behind a grid of light plaques, a list and a lacquer
# panel: darker and flatter than the title, most of all in their upper two
# thirds, and every ridge from one small table.


def rg(base, ink, mist, peaks, edge=None, **kw):
    """One ridge with the scene defaults; `edge` darkens its crest with that colour."""
    layer = {"base": base, "bottom": base + 80, "ink": ink, "mist": mist, "calm": 0.55, "roll": 16,
             "rough": 14, "period": 260, "grain": 6, "peaks": peaks}
    if edge:
        layer["edge"] = {"color": edge, "dark": 0.4, "bands": [3, 8, 16]}
    layer.update(kw)
    return layer


def moon(x, y, r, color="#d8cfae", rim="#b8a888"):
    return {"x": x, "y": y, "r": r, "color": color, "rim": rim}


def veil(to=760, op=0.35, color="#080b12"):
    return {"color": color, "to": to, "op": op}


def village_scene():
    roof, wall = "#151a22", "#1b2029"
    return {
        "seed": 3101,
        "sky": [(0, "#0a0e16"), (0.35, "#161d2b"), (0.6, "#2c3244"), (0.75, "#3a3a48"), (1, "#1c2028")],
        "sky_glow": [(1000, 600, 1200, 240, "#b07868", 0.22)],
        "sun": moon(1000, 240, 58),
        "birds": [(1120, 290, 9, 0.4), (1150, 276, 7, 0.8), (1176, 296, 8, 0.2)],
        "bird_color": "#141923",
        "ridges": [
            rg(600, "#2e3648", "#40485a", [(500, 130, 160, 1.8), (1500, 110, 180, 1.8), (2100, 150, 150, 2.0)], calm=0.7),
            rg(690, "#283041", "#3a4253", [(320, 120, 120, 2.0), (900, 80, 160, 1.8), (1780, 140, 120, 2.2)], edge="#171c27"),
            rg(790, "#1e2533", "#313848", [(700, 60, 200, 1.6), (1300, 40, 220, 1.6), (2000, 90, 160, 1.8)],
               edge="#10141c", rough=8, roll=12),
        ],
        "mist": [(640, 70, "#6a6a7a", 0.16), (740, 80, "#7a7482", 0.2), (830, 70, "#6a6874", 0.18)],
        "props": [
            {"what": "fields", "after": 2, "color": "#6a7060", "op": 0.18,
             "at": [(600, 850, 300), (1500, 846, 360), (1000, 862, 420), (1900, 866, 260)]},
            {"what": "ground", "after": 2, "y": 900, "top": "#1a1f26", "color": "#0c0f14", "roll": 14},
            {"what": "house", "after": 2, "kind": "thatch", "x": 540, "on": 3, "w": 170, "h": 90, "color": roof,
             "window": "#e0a060"},
            {"what": "house", "after": 2, "kind": "thatch", "x": 760, "on": 3, "w": 130, "h": 74, "color": wall,
             "s": 0.9},
            {"what": "house", "after": 2, "kind": "thatch", "x": 1640, "on": 3, "w": 190, "h": 96, "color": roof,
             "window": "#e0a060", "wx": -0.2},
            {"what": "house", "after": 2, "kind": "thatch", "x": 1880, "on": 3, "w": 140, "h": 80, "color": wall},
            {"what": "well", "after": 2, "x": 860, "on": 3, "s": 1.2, "color": "#12161d", "rim": "#6a7284"},
            {"what": "blossom_tree", "after": 2, "x": 340, "on": 3, "s": 1.5, "color": "#0f1218",
             "blossom": "#a87680", "blossom_op": 0.6, "light_op": 0.25, "lean": 1, "dabs": 26},
            {"what": "blossom_tree", "after": 2, "x": 1180, "on": 3, "s": 1.1, "color": "#11141a",
             "blossom": "#9a7080", "blossom_op": 0.55, "light_op": 0.25, "lean": -1},
            {"what": "blossom_tree", "after": 2, "x": 2080, "on": 3, "s": 1.4, "color": "#0f1218",
             "blossom": "#a87680", "blossom_op": 0.6, "light_op": 0.25, "lean": -1, "dabs": 26},
            {"what": "grass", "after": "front", "x": (-20, W + 20), "on": 3, "sink": 40, "count": 160,
             "h": (14, 40), "color": "#0a0c11"},
        ],
        "vignette": {"color": "#06080d", "from": 700, "bottom": 0.6, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.5},
        "dim": veil(760, 0.3),
    }


def city_scene():
    ink = "#10141c"
    return {
        "seed": 3102,
        "sky": [(0, "#090c14"), (0.4, "#151b29"), (0.62, "#2a2e40"), (0.78, "#3a3442"), (1, "#1a1c24")],
        "sky_glow": [(1200, 700, 1300, 260, "#a86a50", 0.22)],
        "sun": moon(980, 240, 56),
        "ridges": [
            rg(640, "#283043", "#394155", [(400, 150, 170, 1.8), (1100, 90, 200, 1.6), (1900, 170, 150, 2.0)], calm=0.7),
            rg(720, "#222939", "#343b4d", [(700, 80, 180, 1.8), (1600, 110, 150, 2.0), (2250, 90, 160, 1.8)],
               edge="#141822"),
        ],
        "mist": [(690, 70, "#6a6878", 0.16), (780, 80, "#7a7080", 0.2)],
        "props": [
            {"what": "house", "after": 1, "x": 620, "y": 770, "w": 220, "h": 70, "upper": True, "color": "#161b25"},
            {"what": "house", "after": 1, "x": 1500, "y": 770, "w": 260, "h": 80, "upper": True, "color": "#161b25"},
            {"what": "house", "after": 1, "x": 1880, "y": 776, "w": 180, "h": 60, "color": "#171c26"},
            {"what": "wall", "after": 1, "x0": -20, "x1": W + 20, "y": 860, "h": 110, "crenel": 46, "color": ink,
             "rim": "#5a5a6a", "rim_op": 0.25},
            {"what": "house", "after": 1, "x": 1100, "y": 752, "w": 300, "h": 90, "upper": True, "color": "#0e1218",
             "window": "#e09050"},
            {"what": "house", "after": 1, "x": 300, "y": 752, "w": 200, "h": 70, "upper": True, "color": "#0e1218"},
            {"what": "house", "after": 1, "x": 2100, "y": 752, "w": 200, "h": 70, "upper": True, "color": "#0e1218"},
            {"what": "ground", "after": 1, "y": 858, "top": "#14181f", "color": "#07090d", "roll": 4},
            {"what": "house", "after": "front", "x": 420, "y": 950, "w": 280, "h": 120, "color": "#0a0d12",
             "window": "#e89a56"},
            {"what": "house", "after": "front", "x": 1880, "y": 950, "w": 320, "h": 130, "color": "#0a0d12",
             "window": "#e89a56", "wx": -0.22},
            {"what": "lanterns", "after": "front", "color": "#e0683c", "frame": "#0a0d12", "s": 1.2,
             "at": [(980, 800), (1060, 812), (1140, 818), (1220, 812), (1300, 800), (300, 830), (2000, 820)],
             "rope": {"count": 5, "from": (900, 748), "to": (1380, 748)}},
            {"what": "lanterns", "after": 1, "color": "#d87040", "frame": "#0e1218", "s": 0.8, "op": 0.8,
             "at": [(1010, 680), (1190, 680), (560, 720), (1640, 714)]},
        ],
        "vignette": {"color": "#05070b", "from": 720, "bottom": 0.55, "rx": 1000, "ry": 360, "centre": 0.2, "top": 0.5},
        "dim": veil(740, 0.32),
    }


def wild_scene():
    return {
        "seed": 3103,
        "sky": [(0, "#0a0e15"), (0.38, "#161e2a"), (0.62, "#2c3440"), (0.76, "#3c3e44"), (1, "#1a1e22")],
        "sky_glow": [(1000, 640, 1200, 220, "#a08060", 0.22)],
        "sun": {"x": 1000, "y": 500, "r": 48, "color": "#e6c898", "rim": "#c08060"},
        "birds": [(880, 330, 10, 0.4), (920, 314, 8, 0.9), (950, 340, 9, 0.2)],
        "bird_color": "#131820",
        "ridges": [
            rg(620, "#2c3442", "#3e4652", [(400, 100, 220, 1.6), (1200, 70, 260, 1.5), (2000, 110, 220, 1.6)], calm=0.7),
            rg(700, "#263040", "#38414c", [(700, 90, 260, 1.5), (1650, 80, 300, 1.5)], edge="#151a22", rough=8),
            rg(800, "#1f2832", "#323c44", [(300, 70, 300, 1.5), (1200, 50, 340, 1.4), (2100, 80, 300, 1.5)],
               edge="#11161c", rough=6, roll=10),
        ],
        "mist": [(650, 70, "#6c6e70", 0.16), (760, 80, "#78766e", 0.2), (850, 70, "#6a6a64", 0.2)],
        "props": [
            {"what": "grass", "after": 2, "x": (-20, W + 20), "on": 2, "sink": 8, "count": 220, "h": (10, 26),
             "color": "#1a222a"},
            {"what": "pheasant", "after": 2, "color": "#151b22",
             "on": 2, "sink": 14, "at": [(900, 0, 1.1, 1), (1010, -4, 0.95, -1), (1760, 0, 1.0, 1)], "op": 0.9},
            {"what": "ground", "after": 2, "y": 920, "top": "#171d22", "color": "#090c10", "roll": 26},
            {"what": "grass", "after": "front", "x": (-20, W + 20), "on": 3, "sink": 10, "count": 320,
             "h": (20, 70), "color": "#0a0d11", "wind": 0.2},
            {"what": "blossom_tree", "after": "front", "x": 380, "on": 3, "s": 1.6, "color": "#090b0f",
             "blossom": "#11161b", "blossom_op": 0.95, "light": "#1c242a", "petals": 0, "dabs": 30},
            {"what": "blossom_tree", "after": "front", "x": 2060, "on": 3, "s": 1.3, "color": "#090b0f",
             "blossom": "#11161b", "blossom_op": 0.95, "light": "#1c242a", "petals": 0, "lean": -1, "dabs": 30},
        ],
        "vignette": {"color": "#06080c", "from": 720, "bottom": 0.55, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.5},
        "dim": veil(760, 0.3),
    }


def mountain_scene():
    return {
        "seed": 3104,
        "sky": [(0, "#080c14"), (0.35, "#121a28"), (0.6, "#263046"), (0.75, "#343a50"), (1, "#171b25")],
        "sky_glow": [(1000, 560, 900, 260, "#8a7a90", 0.2)],
        "sun": moon(1000, 220, 54),
        "birds": [(1110, 270, 9, 0.5), (1142, 256, 7, 0.1)],
        "bird_color": "#121722",
        "ridges": [
            rg(640, "#2a334a", "#3c455c", [(500, 300, 110, 2.4), (760, 220, 90, 2.4), (1500, 380, 110, 2.6),
                                           (1760, 260, 90, 2.4), (2100, 200, 120, 2.2)], calm=0.6, rough=20),
            rg(760, "#222a3c", "#343c50", [(350, 260, 90, 2.6), (1000, 330, 100, 2.7), (2000, 280, 95, 2.6)],
               edge="#121722", rough=22),
            rg(900, "#171d2a", "#2a3142", [(800, 120, 160, 2.2), (1700, 100, 180, 2.0)], edge="#090c12", rough=14),
        ],
        "mist": [(700, 90, "#6a7088", 0.2), (820, 100, "#747890", 0.24), (930, 80, "#5a6070", 0.2)],
        "puffs": [(1000, 760, 500, 50, "#8088a0", 0.16), (1600, 860, 500, 50, "#7a809a", 0.16)],
        "props": [
            {"what": "house", "after": 1, "x": 1000, "on": 1, "sink": 8, "w": 120, "h": 40, "upper": True,
             "color": "#141a26", "window": "#d8a060"},
            {"what": "pines", "after": 1, "on": 1, "color": "#131824", "at": [(300, 0.8), (400, 0.7), (1960, 0.8), (2060, 0.7)]},
            {"what": "gate", "after": 2, "x": 1000, "on": 2, "sink": 30, "s": 1.3, "color": "#0b0e14"},
            {"what": "pines", "after": 2, "on": 2, "sink": 10, "color": "#0b0e14",
             "at": [(700, 1.3), (820, 1.0), (1660, 1.4), (1800, 1.1), (2150, 1.2)]},
        ],
        "vignette": {"color": "#05070b", "from": 740, "bottom": 0.6, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.5},
        "dim": veil(760, 0.3),
    }


def lake_scene():
    return {
        "seed": 3105,
        "sky": [(0, "#0b1018"), (0.4, "#18202c"), (0.62, "#2e3642"), (1, "#1e242c")],
        "sun": {"x": 1040, "y": 260, "r": 52, "color": "#a8aaa6", "rim": "#8a8e90"},
        "ridges": [
            rg(640, "#343c4a", "#464e5a", [(500, 160, 140, 2.0), (900, 100, 150, 1.8), (1800, 180, 130, 2.1)],
               calm=0.7, rough=10),
            rg(720, "#2a323f", "#3c4450", [(300, 120, 120, 2.0), (1300, 90, 160, 1.8), (2150, 130, 110, 2.0)],
               edge="#1a2028"),
        ],
        "mist": [(680, 90, "#7a8088", 0.26), (760, 90, "#80868e", 0.3)],
        "puffs": [(1100, 740, 800, 40, "#8a9098", 0.2)],
        "water": {"y": 780, "fill": [(0, "#4a525e"), (0.2, "#262d38"), (1, "#0c1016")],
                  "reflect": {"layer": 1, "squash": 0.5, "color": "#1a2028", "op": 0.5},
                  "ripple": "#6a7482", "ripple_op": 0.2, "ripples": 40},
        "props": [
            {"what": "bridge", "after": "water", "x": 480, "y": 860, "span": 420, "rise": 22, "thick": 10,
             "color": "#141920"},
            {"what": "pavilion", "after": "water", "x": 880, "y": 842, "s": 1.4, "color": "#10151c",
             "light": "#e0a462", "reflect": "#10151c"},
            {"what": "rain", "after": "front", "count": 420, "color": "#a0a8b4", "op": 0.14},
        ],
        "reeds": {"x": (1900, 2300), "y": 1082, "h": (60, 170), "count": 40, "color": "#0a0d12", "wind": -1, "heads": 0.3},
        "vignette": {"color": "#06080c", "from": 760, "bottom": 0.5, "rx": 1000, "ry": 360, "centre": 0.15, "top": 0.5},
        "dim": veil(760, 0.3),
    }


def marsh_scene():
    return {
        "seed": 3106,
        "sky": [(0, "#0a0e14"), (0.4, "#161e26"), (0.62, "#2c3434"), (0.76, "#363a36"), (1, "#161a1a")],
        "sky_glow": [(900, 640, 1000, 220, "#8a8060", 0.2)],
        "sun": {"x": 900, "y": 420, "r": 46, "color": "#d8c898", "rim": "#b09060"},
        "ridges": [
            rg(660, "#2a3234", "#3a4242", [(600, 70, 240, 1.5), (1600, 60, 280, 1.5)], calm=0.7, rough=6),
            rg(740, "#222a2c", "#323a3a", [(300, 40, 300, 1.4), (1200, 30, 300, 1.4), (2000, 45, 300, 1.4)],
               rough=4, roll=8),
        ],
        "mist": [(700, 80, "#6a7068", 0.22), (770, 90, "#6e7468", 0.26)],
        "props": [
            {"what": "ground", "after": 1, "y": 800, "top": "#181e1e", "color": "#0b0e0f", "roll": 10, "period": 400},
            {"what": "channels", "after": 1, "horizon": 800, "light": "#56605e", "dark": "#1e2426",
             "glint": "#a8a890", "op": 0.9, "at": [
                ([(-400, 820), (500, 836), (900, 860), (1300, 890), (1700, 960), (2100, 1010), (2800, 1040)], 240),
                ([(2800, 814), (1900, 830), (1500, 846), (1240, 870)], 200),
                ([(-500, 1040), (300, 960), (700, 930), (1000, 905)], 220)]},
            {"what": "reeds", "after": 1, "x": (600, 900), "y": 900, "h": (40, 110), "count": 30,
             "color": "#101414", "wind": 1, "heads": 0.4},
            {"what": "reeds", "after": 1, "x": (1700, 2000), "y": 880, "h": (40, 100), "count": 30,
             "color": "#111616", "wind": 1, "heads": 0.4},
            {"what": "grass", "after": 1, "x": (-20, W + 20), "on": 2, "sink": 20, "count": 260, "h": (30, 90),
             "color": "#141a1a", "wind": 0.25},
            {"what": "reeds", "after": "front", "x": (-20, 640), "y": 1082, "h": (90, 260), "count": 70,
             "color": "#080a0c", "wind": 1, "heads": 0.5},
            {"what": "reeds", "after": "front", "x": (1950, 2420), "y": 1082, "h": (70, 200), "count": 50,
             "color": "#080a0c", "wind": 1, "heads": 0.4},
            {"what": "reeds", "after": 1, "x": (1100, 1400), "y": 872, "h": (30, 80), "count": 30,
             "color": "#121818", "wind": 1, "heads": 0.4},
        ],
        "vignette": {"color": "#05070a", "from": 740, "bottom": 0.5, "rx": 1000, "ry": 360, "centre": 0.2, "top": 0.5},
        "dim": veil(760, 0.3),
    }


def jail_scene():
    return {
        "seed": 3107,
        "sky": [(0, "#06080c"), (0.5, "#0e121a"), (0.7, "#161a22"), (1, "#0a0c10")],
        "sun": {"x": 1000, "y": 200, "r": 34, "color": "#8a8a84", "rim": "#6a6a66"},
        "ridges": [
            rg(560, "#14181f", "#1a1e26", [(600, 60, 300, 1.5), (1700, 80, 260, 1.6)], calm=0.7, rough=6),
        ],
        "mist": [(600, 80, "#3a3c44", 0.14)],
        "props": [
            {"what": "wall", "after": 0, "x0": -20, "x1": W + 20, "y": 820, "h": 300, "color": "#0e1116",
             "rim": "#4a4a52", "rim_op": 0.3, "courses": 34, "mortar": "#5a5660", "mortar_op": 0.14},
            {"what": "house", "after": 0, "x": 1700, "y": 520, "w": 360, "h": 80, "color": "#0b0d12"},
            {"what": "ground", "after": 0, "y": 830, "top": "#15171c", "color": "#060709", "roll": 4},
            {"what": "lamp_post", "after": 0, "x": 820, "y": 860, "s": 1.3, "color": "#e0a058", "frame": "#07080b"},
            {"what": "bars", "after": "front", "x0": 1700, "x1": 2440, "top": -20, "bottom": H + 20, "n": 7, "w": 30,
             "beams": (140, 900), "color": "#050608", "rim": "#c08850", "rim_op": 0.3},
            {"what": "bars", "after": "front", "x0": -40, "x1": 500, "top": -20, "bottom": H + 20, "n": 6, "w": 30,
             "beams": (140, 900), "color": "#050608", "rim": "#c08850", "rim_op": 0.22},
        ],
        "vignette": {"color": "#030405", "from": 600, "bottom": 0.6, "rx": 1100, "ry": 420, "centre": 0.1, "top": 0.6},
        "dim": veil(700, 0.2),
    }


def ferry_scene():
    return {
        "seed": 3108,
        "sky": [(0, "#0b0d18"), (0.35, "#171a2c"), (0.58, "#2c2e46"), (0.72, "#3a3a52"), (1, "#1a1c2a")],
        "sky_glow": [(1000, 600, 1300, 260, "#8a7aa0", 0.2)],
        "sun": {"x": 1000, "y": 250, "r": 62, "color": "#dcd6c4", "rim": "#a8a0b8"},
        "wisps": [(970, 280, 240, 8, "#2a2a40", 0.6), (1050, 294, 180, 6, "#2a2a40", 0.5)],
        "ridges": [
            rg(640, "#2c2e44", "#3e4058", [(400, 130, 170, 1.9), (800, 90, 180, 1.8), (1700, 140, 150, 2.0),
                                           (2100, 110, 170, 1.8)], calm=0.7, rough=10),
            rg(700, "#26283c", "#383a50", [(600, 70, 200, 1.7), (1950, 90, 190, 1.8)], edge="#171828", rough=8),
        ],
        "mist": [(680, 100, "#7a7a96", 0.24), (740, 110, "#8a88a2", 0.3)],
        "puffs": [(800, 730, 700, 50, "#9a98b0", 0.2), (1700, 740, 600, 46, "#9a98b0", 0.18)],
        "water": {"y": 760, "fill": [(0, "#4e4e68"), (0.2, "#282a3e"), (1, "#0c0d16")],
                  "reflect": {"layer": 1, "squash": 0.45, "color": "#181a2a", "op": 0.5},
                  "glint": "#d8d2c0", "glint_op": 0.24, "ripple": "#6a6a88", "ripple_op": 0.2, "ripples": 34},
        "near_mist": [(780, 60, "#a09eb6", 0.2), (900, 80, "#8a88a2", 0.14)],
        "props": [
            {"what": "bridge", "after": "water", "x": 1750, "y": 790, "span": 380, "rise": 120, "thick": 16,
             "color": "#12131e", "reflect": "#12131e", "reflect_op": 0.35},
            {"what": "ground", "after": "water", "y": 960, "top": "#141520", "color": "#07080c", "roll": 18, "period": 500},
            {"what": "stone", "after": "water", "x": 560, "y": 974, "s": 1.2, "color": "#0c0d14", "rim": "#7a7896"},
            {"what": "grass", "after": "water", "x": (300, 900), "on": 2, "sink": 8, "count": 60, "h": (14, 40),
             "color": "#0a0b10"},
            {"what": "lanterns", "after": "front", "color": "#d8a868", "frame": "#0a0b10", "s": 0.9, "op": 0.8,
             "at": [(1750, 640)]},
        ],
        "boat": {"x": 900, "y": 870, "s": 1.5, "color": "#0c0d15", "lantern": "#e8b070"},
        "reeds": {"x": (2050, 2400), "y": 1082, "h": (50, 150), "count": 30, "color": "#08090e", "wind": -1, "heads": 0.3},
        "vignette": {"color": "#06060c", "from": 760, "bottom": 0.5, "rx": 1000, "ry": 380, "centre": 0.15, "top": 0.5},
        "dim": veil(740, 0.28),
    }


def home_scene():
    return {
        "seed": 3109,
        "sky": [(0, "#0b0c12"), (0.38, "#1a1a24"), (0.6, "#302a30"), (0.74, "#3e3232"), (1, "#1a1616")],
        "sky_glow": [(1000, 620, 1100, 240, "#b07050", 0.22)],
        "sun": moon(1000, 250, 56, "#e0cca4", "#c09070"),
        "ridges": [
            rg(620, "#2e2a34", "#403a42", [(500, 110, 180, 1.8), (1500, 140, 160, 1.9), (2150, 100, 180, 1.8)], calm=0.7),
        ],
        "mist": [(660, 80, "#6e6468", 0.18)],
        "props": [
            {"what": "pines", "after": 0, "on": 0, "sink": 30, "color": "#15141a", "at": [(420, 1.6), (2020, 1.8)]},
            {"what": "house", "after": 0, "x": 1200, "y": 760, "w": 620, "h": 120, "roof": 0.55, "upper": True,
             "color": "#120f12", "window": "#e8a060", "wx": 0.28},
            {"what": "wall", "after": 0, "x0": -20, "x1": 760, "y": 860, "h": 110, "color": "#0e0c0f",
             "rim": "#6a5a58", "rim_op": 0.28},
            {"what": "wall", "after": 0, "x0": 1640, "x1": W + 20, "y": 860, "h": 110, "color": "#0e0c0f",
             "rim": "#6a5a58", "rim_op": 0.28},
            {"what": "ground", "after": 0, "y": 880, "top": "#1a1616", "color": "#080708", "roll": 4},
            {"what": "house", "after": 0, "x": 560, "y": 900, "w": 300, "h": 110, "color": "#0a090b",
             "window": "#e8a060"},
            {"what": "house", "after": 0, "x": 1860, "y": 900, "w": 300, "h": 110, "color": "#0a090b",
             "window": "#e8a060", "wx": -0.18},
            {"what": "lanterns", "after": 0, "color": "#d8603a", "frame": "#0a090b", "s": 1.3,
             "at": [(980, 770), (1420, 770), (760, 800), (1640, 800)]},
            {"what": "blossom_tree", "after": "front", "x": 1200, "y": 990, "s": 1.2, "color": "#09080a",
             "blossom": "#a87070", "blossom_op": 0.55, "dabs": 18, "petals": 6},
        ],
        "vignette": {"color": "#050406", "from": 760, "bottom": 0.55, "rx": 1000, "ry": 360, "centre": 0.2, "top": 0.5},
        "dim": veil(740, 0.3),
    }


def tower_scene():
    return {
        "seed": 3110,
        "sky": [(0, "#07070c"), (0.4, "#141220"), (0.62, "#2a2234"), (0.76, "#342838"), (1, "#120f16")],
        "sky_glow": [(900, 560, 700, 340, "#6a4a70", 0.24)],
        "sun": {"x": 560, "y": 210, "r": 44, "color": "#b4a8a0", "rim": "#8a7480"},
        "wisps": [(540, 230, 220, 7, "#1c1826", 0.7)],
        "birds": [(1060, 260, 10, 0.3), (1100, 240, 8, 0.8), (1130, 276, 9, 0.5), (760, 300, 7, 0.2)],
        "bird_color": "#0c0b12",
        "ridges": [
            rg(680, "#221e2c", "#322c3c", [(400, 120, 160, 2.0), (900, 80, 180, 1.8), (1700, 130, 150, 2.1),
                                           (2200, 100, 160, 1.9)], calm=0.7, rough=12),
            rg(800, "#17141e", "#27222e", [(500, 60, 220, 1.8), (900, 140, 150, 2.2), (1700, 70, 200, 1.8)],
               edge="#0a090e", rough=16),
        ],
        "mist": [(720, 90, "#5a4e62", 0.2), (860, 100, "#4e4456", 0.22)],
        "props": [
            {"what": "tower", "after": 1, "x": 900, "on": 1, "sink": 4, "tiers": 9, "width": 104, "color": "#050408",
             "light": "#a8c8d8", "halo": ("#7a5a88", 0.22, 320)},
            {"what": "ground", "after": 1, "y": 940, "top": "#100e14", "color": "#050406", "roll": 22},
            {"what": "grass", "after": "front", "x": (-20, W + 20), "on": 2, "sink": 8, "count": 200,
             "h": (14, 46), "color": "#040305"},
        ],
        "vignette": {"color": "#040306", "from": 720, "bottom": 0.6, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.6},
        "dim": veil(560, 0.2),
    }


def tomb_scene():
    return {
        "seed": 3111,
        "sky": [(0, "#07090c"), (0.42, "#121820"), (0.64, "#222a2e"), (0.78, "#2a3030"), (1, "#0e1012")],
        "sun": {"x": 1000, "y": 230, "r": 40, "color": "#b0b4a4", "rim": "#80887c"},
        "wisps": [(1000, 252, 200, 7, "#161c20", 0.7)],
        "ridges": [
            rg(660, "#1e2428", "#2c3236", [(500, 90, 200, 1.7), (1300, 70, 240, 1.6), (2000, 110, 190, 1.8)], calm=0.7),
            rg(760, "#171c20", "#252b2e", [(300, 50, 260, 1.6), (1100, 40, 300, 1.5), (1900, 60, 260, 1.6)],
               edge="#0c0f11", rough=6),
        ],
        "mist": [(700, 90, "#4a5454", 0.2), (820, 100, "#4e5858", 0.24)],
        "props": [
            {"what": "mounds", "after": 1, "color": "#111518", "rim": "#5a6660",
             "at": [(620, 830, 150, 60), (900, 820, 110, 44), (1500, 826, 170, 64), (1820, 818, 120, 46)]},
            {"what": "steles", "after": 1, "color": "#0e1215",
             "at": [(720, 832, 70, -4), (1020, 822, 56, 6), (1620, 830, 74, 3), (1380, 826, 50, -8)]},
            {"what": "ground", "after": 1, "y": 900, "top": "#12161a", "color": "#050608", "roll": 18},
            {"what": "mounds", "after": 1, "color": "#0a0c0e", "rim": "#4a5650",
             "at": [(380, 930, 200, 80), (2020, 936, 220, 84)]},
            {"what": "steles", "after": 1, "color": "#08090b",
             "at": [(520, 936, 110, -6), (1880, 940, 120, 5), (1200, 960, 90, 2)]},
            {"what": "grass", "after": "front", "x": (-20, W + 20), "on": 2, "sink": 20, "count": 240,
             "h": (16, 56), "color": "#040506", "wind": -0.15},
            {"what": "wisps", "after": "top", "color": "#6ad8c0", "heart": "#c8f4e4",
             "at": [(820, 760, 0.8), (1120, 800, 0.6), (1700, 740, 0.9), (1300, 880, 0.7), (560, 860, 0.6)]},
        ],
        "vignette": {"color": "#030405", "from": 720, "bottom": 0.6, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.6},
        "dim": veil(700, 0.25),
    }


def rift_scene():
    return {
        "seed": 3112,
        "sky": [(0, "#08070e"), (0.4, "#161426"), (0.62, "#24203a"), (0.78, "#2a2438"), (1, "#0e0c14")],
        "sky_glow": [(980, 300, 520, 420, "#7a60c0", 0.22), (980, 680, 900, 120, "#5a4880", 0.2)],
        "ridges": [
            rg(720, "#1c1a28", "#2a2636", [(400, 180, 120, 2.4), (700, 120, 140, 2.2), (1700, 200, 120, 2.5),
                                           (2050, 140, 130, 2.2)], calm=0.6, rough=22),
            rg(840, "#121019", "#201c28", [(300, 150, 110, 2.5), (900, 80, 160, 2.0), (1500, 70, 180, 2.0),
                                           (2100, 160, 110, 2.5)], edge="#07060a", rough=20),
        ],
        "mist": [(760, 100, "#3a3048", 0.22), (900, 100, "#2a2434", 0.24)],
        "props": [
            {"what": "crack", "after": "sky", "color": "#b8a0ff", "core": "#f2ecff", "w": 80,
             "path": [(840, -10), (910, 110), (890, 200), (1000, 310), (980, 420), (1090, 520), (1100, 600)],
             "splits": [(0.25, -90, 50), (0.45, 110, -20), (0.6, -100, 60), (0.8, 90, 50)]},
            {"what": "falling_mist", "after": "sky", "color": "#05040a",
             "at": [(810, 160, 720, 90, 0.3), (1140, 300, 760, 100, 0.34), (970, 520, 780, 110, 0.3)]},
            {"what": "ground", "after": 1, "y": 960, "top": "#0e0c12", "color": "#040306", "roll": 24},
            {"what": "falling_mist", "after": 1, "color": "#0a0812",
             "at": [(950, 740, 980, 160, 0.45), (500, 800, 1000, 140, 0.35), (1450, 780, 1000, 150, 0.4)]},
        ],
        "vignette": {"color": "#030206", "from": 720, "bottom": 0.6, "rx": 1000, "ry": 380, "centre": 0.2, "top": 0.4},
        "dim": veil(600, 0.15),
    }


def battle_scene():
    """The battle field: a plum dusk, the moon high in the middle, ridges falling away in rows.

    The grids and the command bar cover most of it, so it stays quiet: no props, soft crests, the nearest
    ridges darkest under the bar."""
    return {
        "seed": 3113,
        "sky": [(0, "#1a1322"), (0.25, "#2a1f33"), (0.5, "#40303e"), (0.62, "#5a3d3d"), (0.8, "#3a2830"), (1, "#140f18")],
        "sky_glow": [(1200, 240, 320, 300, "#f3e3b8", 0.08), (1200, 620, 1300, 220, "#8a5a50", 0.25)],
        "sun": moon(1200, 240, 66, "#f3e3b8", "#d8b890"),
        "wisps": [(1160, 280, 240, 7, "#2a1f33", 0.6), (1260, 296, 170, 5, "#2a1f33", 0.5)],
        "birds": [(1330, 190, 9, 0.4), (1360, 176, 7, 0.8), (1388, 198, 8, 0.2)],
        "bird_color": "#1a1220",
        "ridges": [
            rg(560, "#3e2c3c", "#5a3d44", [(300, 240, 170, 1.8), (760, 150, 190, 1.7), (1560, 250, 160, 1.9),
                                           (2060, 200, 170, 1.8)], calm=0.7, rough=10),
            rg(660, "#33242f", "#4e343c", [(180, 150, 150, 1.9), (1000, 120, 200, 1.7), (1900, 170, 160, 1.9)],
               edge="#1e1520", rough=12),
            rg(780, "#261a24", "#3e2a32", [(500, 140, 170, 1.9), (1400, 110, 220, 1.7), (2250, 150, 160, 1.8)],
               edge="#140e16", rough=14),
            rg(900, "#18111a", "#2c1f26", [(200, 110, 200, 1.8), (1100, 70, 260, 1.6), (1950, 120, 200, 1.8)],
               edge="#0a070c", rough=10),
        ],
        "mist": [(600, 80, "#7a5a5c", 0.22), (710, 90, "#6e5056", 0.24), (830, 100, "#5a4048", 0.24), (950, 90, "#3a2a30", 0.2)],
        "puffs": [(700, 640, 520, 40, "#8a6a68", 0.16), (1700, 660, 560, 44, "#8a6a68", 0.16),
                  (1200, 760, 700, 50, "#6a4e52", 0.16)],
        "vignette": {"color": "#0a070c", "from": 700, "bottom": 0.6, "rx": 1100, "ry": 400, "centre": 0.2, "top": 0.5},
    }


SCENES = {"title": title_scene, "village": village_scene, "city": city_scene, "wild": wild_scene,
          "mountain": mountain_scene, "lake": lake_scene, "marsh": marsh_scene, "jail": jail_scene,
          "ferry": ferry_scene, "home": home_scene, "tower": tower_scene, "tomb": tomb_scene, "rift": rift_scene,
          "battle": battle_scene}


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
    draw_props(svg, rng, sc, profiles, "sky")
    mists = sc.get("mist", [])
    for i, layer in enumerate(sc["ridges"]):
        pts = draw_ridge(svg, rng, layer, i)
        profiles.append(pts)
        pg = sc.get("pagoda")
        if pg and pg["layer"] == i:
            gx = pg["x"]
            ground = max(y_at(pts, gx - 10), y_at(pts, gx + 10)) + 2
            pagoda(svg, gx, ground, pg["tiers"], pg["width"], pg["color"])
        draw_props(svg, rng, sc, profiles, i)
        if i < len(mists):
            y, h, col, op = mists[i]
            draw_mist_band(svg, y, h, col, op)
    draw_mist_puffs(svg, sc.get("puffs", []))
    water(svg, rng, sc, profiles)
    draw_props(svg, rng, sc, profiles, "water")
    for y, h, col, op in sc.get("near_mist", []):
        draw_mist_band(svg, y, h, col, op)
    b = sc.get("boat")
    if b:
        boat(svg, b["x"], b["y"], b["s"], b["color"], b.get("lantern"))
    vignette(svg, sc)
    if sc.get("reeds"):
        reeds(svg, rng, sc["reeds"])
    cliff(svg, rng, sc)
    draw_props(svg, rng, sc, profiles, "front")
    dim(svg, sc)
    draw_props(svg, rng, sc, profiles, "top")
    return svg.text()


def run(argv, doc, table, build, folder, what):
    """The command line that every art generator shares: draw the named entries of `table` (all by default)
    with `build` into assets/art/<folder>, or into --out."""
    ap = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "art", folder))
    ap.add_argument("names", nargs="*", help=f"{what} to draw (default: all): " + ", ".join(table))
    a = ap.parse_args(argv)
    os.makedirs(a.out, exist_ok=True)
    for n in a.names or list(table):
        if n not in table:
            sys.exit(f"unknown {what} {n!r}; known: {', '.join(table)}")
        text = build(n)
        path = os.path.join(a.out, n + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"{os.path.normpath(path)}: {len(text.encode()) // 1024} KB")


def main(argv):
    run(argv, __doc__, SCENES, build, "backdrops", "scenes")


if __name__ == "__main__":
    main(sys.argv[1:])
