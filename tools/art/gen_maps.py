#!/usr/bin/env python3
"""Region maps for 薪火录: painted on dark silk, 1400 x 800 units each.

The world map tab lays a region's picture under its scene plaques. Plaques
(about 200 x 70) sit at fixed points given with the origin at the picture's
centre, x to the right and y up; here they are turned into SVG units (y down).
Each place's feature is painted around its point, never on it, and anything
scattered (peaks, trees, reeds) keeps out of the plaque's box, so the name
reads on plain silk. Roads and rivers join the places.

    python3 tools/art/gen_maps.py                # every region
    python3 tools/art/gen_maps.py region_2       # one
    python3 tools/art/gen_maps.py --out DIR

A region is plain data: a function returning a dict of places, rivers, lakes,
roads and ranges, listed in REGIONS. The drawing helpers are the backdrops'
(tools/art/gen_backdrops.py), and so are the rasteriser's limits: paths,
circles, ellipses, rects, linear and radial gradients, opacity; no text.

Python 3 standard library only. The same seed always gives the same file.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gen_backdrops import (Noise1D, Svg, bez, dab, num, pagoda, poly_d, pts_d, run,  # noqa: E402
                           smooth_d, spline, taper)

MW, MH = 1400, 800
PLAQUE_W, PLAQUE_H = 220, 84  # a marker plaque with a little air around it

SILK = {"deep": "#17130e", "mid": "#2a2318", "light": "#362d1f"}
INK = {"peak": "#8c7c5e", "body": "#4e4434", "shade": "#1c1711", "dark": "#0e0c0a"}
WATER = {"fill": "#2c4746", "edge": "#5e7e74", "deep": "#203636"}
ROAD, GOLD = "#b2925c", "#d9b36c"


def at(x, y):
    """A marker point (origin at the centre, y up) in SVG units."""
    return MW / 2 + x, MH / 2 - y


class Keepout:
    """The plaque boxes: scattered things skip any point inside one."""

    def __init__(self, points):
        self.boxes = [(x, y) for x, y in points]

    def clear(self, x, y, pad=0):
        return all(abs(x - bx) > PLAQUE_W / 2 + pad or abs(y - by) > PLAQUE_H / 2 + pad for bx, by in self.boxes)


# --------------------------------------------------------------------------
# Ground, frame and ornament


def silk(svg, rng):
    svg.rect(0, 0, MW, MH, svg.linear(0, 0, 0, MH, [(0, SILK["mid"]), (0.5, SILK["light"]), (1, SILK["mid"])]))
    svg.rect(0, 0, MW, MH, svg.oval(MW / 2, MH / 2, MW * 0.62, MH * 0.7,
             [(0, SILK["light"], 0.5), (0.6, SILK["mid"], 0), (1, SILK["deep"], 0.85)]))
    # The weave: faint long threads and a few darker stains.
    threads = []
    for _ in range(70):
        y = rng.uniform(0, MH)
        threads.append(pts_d([(0, y), (MW, y + rng.uniform(-3, 3)), (MW, y + 1.2), (0, y + 1.2)]))
    svg.path("".join(threads), "#4a3e2a", 0.12)
    for _ in range(6):
        x, y, r = rng.uniform(100, MW - 100), rng.uniform(80, MH - 80), rng.uniform(60, 160)
        svg.circle(x, y, r, svg.radial(x, y, r, [(0, SILK["deep"], 0.22), (1, SILK["deep"], 0)]))


def frame(svg):
    """A double gold rule round the edge with cloud-hook corners."""
    for inset, w, op in ((14, 3, 0.7), (24, 1.4, 0.5)):
        d = (pts_d([(inset, inset), (MW - inset, inset), (MW - inset, MH - inset), (inset, MH - inset)])
             + pts_d([(inset + w, inset + w), (inset + w, MH - inset - w), (MW - inset - w, MH - inset - w),
                      (MW - inset - w, inset + w)]))
        svg.path(d, GOLD, op)
    hooks = []
    for cx, cy, sx, sy in ((34, 34, 1, 1), (MW - 34, 34, -1, 1), (34, MH - 34, 1, -1), (MW - 34, MH - 34, -1, -1)):
        arm = [(cx, cy + sy * 46), (cx, cy), (cx + sx * 46, cy)]
        hooks.append(poly_d(taper(arm, 4, 4)))
        curl = [(cx + sx * (10 + 8 * math.cos(a)), cy + sy * (10 + 8 * math.sin(a))) for a in
                [math.pi * (1 + k / 8) for k in range(13)]]
        hooks.append(poly_d(taper(curl, 3, 1.2)))
    svg.path("".join(hooks), GOLD, 0.75)


def compass(svg, x, y, r):
    """A four-pointed star in a ring, its north point longest."""
    ring = [(x + r * math.cos(a), y + r * math.sin(a)) for a in [2 * math.pi * k / 48 for k in range(49)]]
    svg.path(poly_d(taper(ring, 2, 2)), GOLD, 0.6)
    d = ""
    for k, ln in enumerate((1.5, 0.9, 1.1, 0.9)):
        a = -math.pi / 2 + k * math.pi / 2
        tip = (x + math.cos(a) * r * ln, y + math.sin(a) * r * ln)
        side = (x + math.cos(a + math.pi / 2) * r * 0.16, y + math.sin(a + math.pi / 2) * r * 0.16)
        other = (x + math.cos(a - math.pi / 2) * r * 0.16, y + math.sin(a - math.pi / 2) * r * 0.16)
        d += pts_d([side, tip, other])
    svg.path(d, GOLD, 0.7)
    svg.circle(x, y, r * 0.12, SILK["deep"])


def clouds(svg, rng, spots):
    """Auspicious clouds drawn in faint gold line: a row of scalloped lobes over a long tail."""
    d = []
    for x, y, w in spots:
        n = max(3, int(w / 46))
        for i in range(n):
            cx = x - w / 2 + w * (i + 0.5) / n
            r = w / n * 0.55 * (1.2 - abs(i / max(1, n - 1) - 0.5))
            arc = [(cx + r * math.cos(a), y - r * 0.2 + r * 0.8 * math.sin(a)) for a in
                   [math.pi * (1 + k / 10) for k in range(11)]]
            d.append(poly_d(taper(arc, 1.2, 2.2)))
        tail = [(x - w / 2 - 20, y + 4), (x, y + 2), (x + w / 2 + 30, y + 6)]
        d.append(poly_d(taper(spline(tail, 6), 0.5, 2.0)))
        curl = [(x + w / 2 + 30 + 10 * math.cos(a), y - 4 + 10 * math.sin(a)) for a in
                [math.pi * (0.5 - 1.6 * k / 12) for k in range(13)]]
        d.append(poly_d(taper(curl, 2.0, 0.6)))
    svg.path("".join(d), GOLD, 0.32)


# --------------------------------------------------------------------------
# Ink features


def mountain_defs(svg):
    """Shared fills for peaks: light crest fading into the silk at the foot."""
    svg.defs.append(f'<linearGradient id="pk" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stop-color="{INK["peak"]}"/>'
                    f'<stop offset="55%" stop-color="{INK["body"]}"/><stop offset="100%" stop-color="{SILK["mid"]}"/>'
                    "</linearGradient>")
    svg.defs.append(f'<linearGradient id="pkd" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stop-color="#2a2824"/>'
                    f'<stop offset="50%" stop-color="#121110"/><stop offset="100%" stop-color="{SILK["mid"]}"/>'
                    "</linearGradient>")


def peak(x, y, w, h, lean):
    """One ink peak on a foot at y: full flanks rounding into the crest."""
    tx = x + lean * w * 0.18
    return (f"M{num(x - w / 2)} {num(y)}C{num(x - w * 0.3)} {num(y - h * 0.45)} {num(tx - w * 0.16)} {num(y - h)}"
            f" {num(tx)} {num(y - h)}C{num(tx + w * 0.16)} {num(y - h)} {num(x + w * 0.3)} {num(y - h * 0.45)}"
            f" {num(x + w / 2)} {num(y)}Z")


def peak_shade(x, y, w, h, lean):
    """The shadowed flank: from the crest down the right side, its inner edge a soft fold."""
    tx = x + lean * w * 0.18
    return (f"M{num(tx)} {num(y - h)}C{num(tx + w * 0.16)} {num(y - h)} {num(x + w * 0.3)} {num(y - h * 0.45)}"
            f" {num(x + w / 2)} {num(y)}L{num(x + w * 0.14)} {num(y)}"
            f"Q{num(tx + w * 0.1)} {num(y - h * 0.5)} {num(tx)} {num(y - h)}Z")


def crest_line(x, y, w, h, lean):
    """The ink outline along the top of a peak, thick at the crest and dying out down the flanks."""
    tx = x + lean * w * 0.18
    left = bez((x - w * 0.42, y - h * 0.16), (x - w * 0.28, y - h * 0.5), (tx - w * 0.16, y - h), (tx, y - h), 6)
    right = bez((tx, y - h), (tx + w * 0.16, y - h), (x + w * 0.28, y - h * 0.5), (x + w * 0.42, y - h * 0.16), 6)
    return poly_d(taper(left, 0.4, 2.6)) + poly_d(taper(right, 2.6, 0.4))


def draw_peak(svg, x, y, w, h, lean, dark=False):
    fill, shade, line = ("url(#pkd)", INK["dark"], "#050403") if dark else ("url(#pk)", INK["shade"], "#120e09")
    svg.path(peak(x, y, w, h, lean), fill)
    svg.path(peak_shade(x, y, w, h, lean), shade, 0.5)
    svg.path(crest_line(x, y, w, h, lean), line, 0.85)


def range_of_peaks(svg, rng, keep, plan):
    """A cluster of peaks, drawn far (high on the map) to near so lower ones overlap."""
    items = []
    x0, y0, x1, y1 = plan["box"]
    for _ in range(plan["count"]):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        w = rng.uniform(*plan["w"])
        h = min(w * rng.uniform(*plan.get("tall", (0.55, 0.85))), y - 44)
        if h > 10 and all(keep.clear(x + dx * w, y - dy * h, 6) for dx, dy in ((-0.4, 0), (0.4, 0), (0, 0.5), (0, 1))):
            items.append((y, x, w, h, rng.uniform(-1, 1)))
    for y, x, w, h, lean in sorted(items):
        draw_peak(svg, x, y, w, h, lean, plan.get("dark", False))


def river(svg, plan):
    line = spline(plan["through"], 10)
    body = poly_d(taper(line, plan["w"][0], plan["w"][1], 0.12))
    svg.path(body, WATER["edge"], 0.55, extra=' transform="translate(0 -1.5)"')
    svg.path(body, WATER["fill"])
    svg.path(poly_d(taper(line, plan["w"][0] * 0.25, plan["w"][1] * 0.25)), WATER["edge"], 0.35)


def lake(svg, rng, plan):
    """A lake with an uneven shore, a lighter rim and a few ripple strokes."""
    x, y, rx, ry = plan["x"], plan["y"], plan["rx"], plan["ry"]
    noise = Noise1D(rng, octaves=3, period=1.4)
    pts = []
    for k in range(40):
        a = 2 * math.pi * k / 40
        r = 1 + 0.18 * noise(a * 2)
        pts.append((x + math.cos(a) * rx * r, y + math.sin(a) * ry * r))
    shore = smooth_d(pts + pts[:2])
    svg.path(shore, WATER["edge"], 0.6, extra=' transform="translate(0 -2)"')
    svg.path(shore, svg.oval(x, y, rx * 1.1, ry * 1.1, [(0, WATER["deep"]), (0.8, WATER["fill"]), (1, WATER["edge"])]))
    rip = []
    for _ in range(int(rx / 12)):
        px, py = x + rng.uniform(-0.6, 0.6) * rx, y + rng.uniform(-0.5, 0.5) * ry
        ln = rng.uniform(8, 22)
        rip.append(pts_d([(px - ln, py), (px + ln, py), (px + ln * 0.8, py + 1.4), (px - ln * 0.8, py + 1.4)]))
    svg.path("".join(rip), WATER["edge"], 0.45)


def road(svg, a, b, bend):
    """A road as an ochre dash line on a gentle curve between two places."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    c = (mx - dy / ln * bend, my + dx / ln * bend)
    n = max(6, int(ln / 14))
    pts = [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0],
            (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]) for t in [i / n for i in range(n + 1)]]
    dashes = []
    for i in range(0, n, 2):
        dashes.append(poly_d(taper([pts[i], ((pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2),
                                    pts[i + 1]], 3.2, 3.2)))
    svg.path("".join(dashes), ROAD, 0.75)


def trees(svg, rng, keep, plan):
    """Dots of woodland: little clusters of ink dabs, a paler dab on top."""
    d, lit = [], []
    x0, y0, x1, y1 = plan["box"]
    for _ in range(plan["count"]):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not keep.clear(x, y, 4):
            continue
        r = rng.uniform(*plan.get("r", (3.5, 6)))
        for dx, dy in ((-r * 0.8, 0), (r * 0.8, 0.2 * r), (0, -r * 0.7)):
            d.append(dab(x + dx, y + dy, r, r * 0.8))
        lit.append(dab(x - r * 0.2, y - r * 0.9, r * 0.5, r * 0.35))
    svg.path("".join(d), plan.get("color", "#1e2214"), 0.85)
    svg.path("".join(lit), "#6a7048", 0.45)


def reed_marks(svg, rng, keep, plan):
    """Marsh: little tufts of three strokes over patches of standing water."""
    x0, y0, x1, y1 = plan["box"]
    d = []
    for _ in range(plan["count"]):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not keep.clear(x, y, 4):
            continue
        for k in (-1, 0, 1):
            d.append(poly_d(taper([(x + k * 3, y), (x + k * 5, y - 7), (x + k * 7, y - 13)], 2, 0.3)))
        d.append(pts_d([(x - 9, y + 1), (x + 9, y + 1), (x + 7, y + 2.5), (x - 7, y + 2.5)]))
    svg.path("".join(d), plan.get("color", "#7a8a66"), 0.75)


def fields(svg, rng, keep, plan):
    """Paddy fields: a patchwork of slanted plots in two muted greens and an ochre."""
    x0, y0, x1, y1 = plan["box"]
    cols = ("#4a5236", "#5a5a36", "#3e4a32")
    for _ in range(plan["count"]):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not keep.clear(x, y, 6):
            continue
        w, h, sk = rng.uniform(22, 42), rng.uniform(10, 18), rng.uniform(-8, 8)
        svg.path(pts_d([(x - w / 2 + sk, y - h / 2), (x + w / 2 + sk, y - h / 2), (x + w / 2 - sk, y + h / 2),
                        (x - w / 2 - sk, y + h / 2)]), rng.choice(cols), 0.75)


def hut(x, y, s):
    return (pts_d([(x - 9 * s, y), (x - 9 * s, y - 10 * s), (x + 9 * s, y - 10 * s), (x + 9 * s, y)])
            + pts_d([(x - 14 * s, y - 9 * s), (x, y - 22 * s), (x + 14 * s, y - 9 * s)]))


def hall(x, y, s):
    """A tiled hall seen from the front: body, curved eaves, ridge."""
    return (pts_d([(x - 12 * s, y), (x - 12 * s, y - 12 * s), (x + 12 * s, y - 12 * s), (x + 12 * s, y)])
            + f"M{num(x - 20 * s)} {num(y - 14 * s)}Q{num(x - 10 * s)} {num(y - 16 * s)} {num(x - 8 * s)} {num(y - 22 * s)}"
              f"L{num(x + 8 * s)} {num(y - 22 * s)}Q{num(x + 10 * s)} {num(y - 16 * s)} {num(x + 20 * s)} {num(y - 14 * s)}"
              f"L{num(x + 12 * s)} {num(y - 11 * s)}L{num(x - 12 * s)} {num(y - 11 * s)}Z")


def village(svg, rng, x, y, p):
    """A hamlet: a few thatched huts around the point, and blossom trees among them."""
    d = ""
    for dx, dy, s in p.get("huts", ((-140, -6, 1.1), (-124, 22, 0.9), (134, -2, 1.0), (40, -58, 0.9), (-40, -60, 1.0))):
        d += hut(x + dx, y + dy, s)
    svg.path(d, "#15110c")
    svg.path(d, "#9a8462", 0.35, extra=' transform="translate(-1 -1)"')
    svg.path(d, "#1a150f")
    blossom = []
    for dx, dy in p.get("blossom", ((-158, -36), (150, -34), (0, -74))):
        for _ in range(10):
            blossom.append(dab(x + dx + rng.uniform(-12, 12), y + dy + rng.uniform(-8, 8), 3.2, 2.8))
    svg.path("".join(blossom), "#c48a8c", 0.75)


def well_mark(svg, x, y):
    svg.path(dab(x, y, 8, 4) + pts_d([(x - 8, y), (x - 8, y - 14), (x - 6, y - 14), (x - 6, y)])
             + pts_d([(x + 6, y), (x + 6, y - 14), (x + 8, y - 14), (x + 8, y)])
             + pts_d([(x - 12, y - 13), (x, y - 20), (x + 12, y - 13)]), "#15110c")


def walled_city(svg, rng, x, y, p):
    """A city: a crenellated wall square around the point, gate towers, roofs showing over the wall."""
    hw, hh = p.get("hw", 140), p.get("hh", 60)
    top, bot = y - hh - 14, y + hh - 10
    wall = []
    for xa, ya, xb, yb in ((x - hw, top, x + hw, top + 8), (x - hw, bot - 8, x + hw, bot),
                           (x - hw, top, x - hw + 8, bot), (x + hw - 8, top, x + hw, bot)):
        wall.append(pts_d([(xa, ya), (xb, ya), (xb, yb), (xa, yb)]))
    step = 14
    cx = x - hw
    while cx < x + hw - 4:
        wall.append(pts_d([(cx, top), (cx, top - 5), (cx + 7, top - 5), (cx + 7, top)]))
        cx += step
    for gx, gy in ((x, top), (x, bot), (x - hw, y - 10), (x + hw, y - 10)):
        wall.append(pts_d([(gx - 12, gy + 6), (gx - 12, gy - 6), (gx + 12, gy - 6), (gx + 12, gy + 6)]))
        wall.append(hall(gx, gy - 6, 0.8))
    svg.path("".join(wall), "#9a8462", 0.4, extra=' transform="translate(-1 -1)"')
    svg.path("".join(wall), "#140f0a")
    roofs = "".join(hall(x + dx, top - 2, s) for dx, s in ((-90, 0.9), (-50, 1.0), (55, 1.1), (95, 0.8)))
    svg.path(roofs, "#1a150f")
    if p.get("lamps"):
        for dx, dy in p["lamps"]:
            svg.circle(x + dx, y + dy, 14, svg.radial(x + dx, y + dy, 14, [(0, "#e8a060", 0.6), (1, "#e8a060", 0)]))


def manor(svg, rng, x, y, p):
    """A walled manor: a long hall above the point with a yard wall, a banner pole beside it."""
    d = hall(x, y - 44, 1.6) + hall(x - 60, y - 40, 1.0) + hall(x + 60, y - 40, 1.0)
    d += pts_d([(x - 110, y - 36), (x + 110, y - 36), (x + 110, y - 30), (x - 110, y - 30)])
    d += pts_d([(x + 126, y + 10), (x + 126, y - 80), (x + 129, y - 80), (x + 129, y + 10)])
    d += pts_d([(x + 129, y - 80), (x + 150, y - 74), (x + 129, y - 66)])
    svg.path(d, "#9a8462", 0.35, extra=' transform="translate(-1 -1)"')
    svg.path(d, "#140f0a")


def sect_peak(svg, rng, x, y, p):
    """A sect's mountain: tall peaks above the point, a pagoda on the highest, a gate at the foot."""
    ox, oy = p.get("ox", 0), p.get("oy", -46)
    tall = (0, 0, 0, 0)
    for dx, w, h, lean in p.get("peaks", ((-74, 80, 70, -0.5), (74, 84, 76, 0.4), (0, 100, 112, 0.1))):
        draw_peak(svg, x + ox + dx, y + oy, w, h, lean, p.get("dark", False))
        if h > tall[2]:
            tall = (dx, w, h, lean)
    if p.get("pagoda"):
        # On the highest crest, which is where the sect would build.
        dx, w, h, lean = tall
        pagoda(svg, x + ox + dx + lean * w * 0.18, y + oy - h + 3, 5, 10, "#120e0a")
    g = hall(x + ox, y + oy + 6, 0.9)
    g += pts_d([(x + ox - 14, y + oy + 6), (x + ox - 12, y + oy - 6), (x + ox - 10, y + oy + 6)])
    svg.path(g, "#140f0a")


def hill_camp(svg, rng, x, y, p):
    """Rolling hills with grass strokes: the open country of a hillside."""
    d = []
    for dx, dy, w, h in p.get("hills", ((-130, -20, 90, 34), (120, -24, 110, 40), (-10, -52, 120, 40))):
        d.append(f"M{num(x + dx - w)} {num(y + dy)}Q{num(x + dx)} {num(y + dy - h * 1.6)} {num(x + dx + w)} {num(y + dy)}Z")
    svg.path("".join(d), "#4a5036", 0.8)
    grass = []
    for _ in range(40):
        gx, gy = x + rng.uniform(-200, 200), y + rng.uniform(-80, 30)
        if (abs(gx - x) > PLAQUE_W / 2 or abs(gy - y) > PLAQUE_H / 2):
            for k in (-1, 1):
                grass.append(poly_d(taper([(gx, gy), (gx + k * 1.5, gy - 4), (gx + k * 3, gy - 6)], 1.6, 0.3)))
    svg.path("".join(grass), "#8a8a5a", 0.6)
    if p.get("birds"):
        for dx, dy in p["birds"]:
            bx, by = x + dx, y + dy
            svg.path(dab(bx, by, 6, 3.4) + poly_d(taper([(bx - 5, by), (bx - 14, by - 3), (bx - 20, by - 7)], 3, 0.4)),
                     "#18130d")


def forge(svg, rng, x, y, p):
    """A forge town: roofs round the point and a chimney with an ember glow above."""
    d = "".join(hall(x + dx, y + dy, s) for dx, dy, s in ((-130, -4, 1.0), (130, -6, 1.1), (-60, -44, 0.9), (50, -46, 1.0)))
    cx, cy = x + 10, y - 50
    d += pts_d([(cx - 5, cy), (cx - 4, cy - 34), (cx + 4, cy - 34), (cx + 5, cy)])
    svg.path(d, "#140f0a")
    svg.circle(cx, cy - 38, 26, svg.radial(cx, cy - 38, 26, [(0, "#f09048", 0.7), (0.4, "#d06030", 0.25), (1, "#d06030", 0)]))
    smoke = [dab(cx + 6 + k * 7, cy - 50 - k * 12, 7 + k * 2, 4 + k) for k in range(4)]
    svg.path("".join(smoke), "#6a5c48", 0.35)


def marsh(svg, rng, x, y, p):
    """Pools among reeds around the point."""
    for dx, dy, rx, ry in p.get("pools", ((-130, -20, 40, 14), (120, 10, 46, 14), (10, -58, 60, 14), (-110, 34, 30, 10))):
        px, py = x + dx, y + dy
        svg.ellipse(px, py - 1, rx, ry, WATER["edge"], 0.5)
        svg.ellipse(px, py, rx, ry, WATER["fill"])


def monster_market(svg, rng, x, y, p):
    """A bazaar of the strange: tents round the point and lanterns in a ring of dark trees."""
    d = ""
    for dx, dy, s in ((-140, -2, 1.0), (140, -4, 1.1), (-70, -50, 0.9), (60, -52, 1.0)):
        tx, ty = x + dx, y + dy
        d += (f"M{num(tx - 16 * s)} {num(ty)}Q{num(tx - 4 * s)} {num(ty - 10 * s)} {num(tx)} {num(ty - 26 * s)}"
              f"Q{num(tx + 4 * s)} {num(ty - 10 * s)} {num(tx + 16 * s)} {num(ty)}Z")
    svg.path(d, "#2a1a22")
    svg.path(d, "#a07090", 0.3, extra=' transform="translate(-1 -1)"')
    for dx, dy in ((-110, -34), (110, -36), (0, -72), (-160, 20), (160, 18)):
        lx, ly = x + dx, y + dy
        svg.circle(lx, ly, 12, svg.radial(lx, ly, 12, [(0, "#e07048", 0.8), (1, "#e07048", 0)]))
        svg.circle(lx, ly, 2.6, "#f0a070")


def tower_mark(svg, rng, x, y, p):
    """A black tower rising above the point, a cold light at its top."""
    gx, gy = x + p.get("ox", 0), y - 44
    pagoda(svg, gx, gy, 8, 22, "#07060a")
    ty = gy - 66  # the window under the topmost eaves
    svg.circle(gx, ty, 16, svg.radial(gx, ty, 16, [(0, "#a8c8e0", 0.6), (1, "#a8c8e0", 0)]))
    svg.rect(gx - 1.5, ty - 2.5, 3, 5, "#d8ecf8")


def tomb_mark(svg, rng, x, y, p):
    """An old burial ground: mounds and steles about the point, a cold wisp or two."""
    d = []
    for dx, dy, w, h in p.get("mounds", ((-130, 0, 34, 20), (130, -4, 40, 22), (-40, -50, 44, 24), (60, -52, 30, 18))):
        mx, my = x + dx, y + dy
        d.append(f"M{num(mx - w)} {num(my)}Q{num(mx)} {num(my - h * 1.9)} {num(mx + w)} {num(my)}Z")
    st = []
    for dx, dy, h in p.get("steles", ((-104, -2, 20), (160, -6, 18), (-10, -56, 22))):
        sx, sy = x + dx, y + dy
        st.append(pts_d([(sx - 4, sy), (sx - 4, sy - h), (sx, sy - h - 3), (sx + 4, sy - h), (sx + 4, sy)]))
    svg.path("".join(d), "#2e2a20")
    svg.path("".join(d), "#8a7a5c", 0.35, extra=' transform="translate(0 -1.5)"')
    svg.path("".join(d), "#262219")
    svg.path("".join(st), "#120e0a")
    for dx, dy in p.get("wisps", ((-150, -30), (100, -60))):
        wx, wy = x + dx, y + dy
        svg.circle(wx, wy, 12, svg.radial(wx, wy, 12, [(0, "#70e0c0", 0.7), (1, "#70e0c0", 0)]))


def poison_valley(svg, rng, x, y, p):
    """A poison valley: dark slopes either side, green fumes pooled low between them."""
    for dx, w, h, lean in ((-150, 90, 60, 0.6), (150, 96, 64, -0.6), (-96, 70, 44, 0.3), (100, 70, 46, -0.3)):
        draw_peak(svg, x + dx, y + 10, w, h, lean, True)
    for dx, dy, rx, ry, op in ((0, -56, 120, 26, 0.35), (-120, -14, 60, 18, 0.3), (120, -12, 60, 18, 0.3),
                               (0, 36, 140, 14, 0.2)):
        fx, fy = x + dx, y + dy
        svg.rect(fx - rx, fy - ry, 2 * rx, 2 * ry, svg.oval(fx, fy, rx, ry, [(0, "#7ac050", op), (1, "#7ac050", 0)]))
    bub = [dab(x + rng.uniform(-170, 170), y + rng.uniform(-80, -44), 2.4, 2.4) for _ in range(16)]
    svg.path("".join(bub), "#a8e070", 0.5)


def rift_mark(svg, rng, x, y, p):
    """A rift in the sky above the point: a bright jagged tear with mist falling below it."""
    line = [(x - 150, y - 108), (x - 110, y - 92), (x - 60, y - 104), (x - 10, y - 84), (x + 40, y - 98),
            (x + 90, y - 80), (x + 150, y - 92)]
    svg.rect(x - 200, y - 140, 400, 110, svg.oval(x, y - 90, 190, 50, [(0, "#a890f0", 0.4), (1, "#a890f0", 0)]))
    for width, col in ((24, "#c8b8ff"), (9, "#f4f0ff")):
        n = len(line)
        # Widest in the middle: the sky is torn open there and closes at the ends.
        top = [(px, py - width * math.sin(math.pi * i / (n - 1)) / 2) for i, (px, py) in enumerate(line)]
        bot = [(px, py + width * math.sin(math.pi * i / (n - 1)) / 2) for i, (px, py) in enumerate(line)]
        svg.path(pts_d(top + list(reversed(bot))), col)
    for dx, w, h, lean in ((-150, 80, 70, 0.5), (150, 86, 76, -0.5)):
        draw_peak(svg, x + dx, y + 10, w, h, lean, True)
    mist = [dab(x + rng.uniform(-60, 60), y - 40 + rng.uniform(-6, 20), rng.uniform(16, 30), rng.uniform(6, 10)) for _ in range(8)]
    svg.path("".join(mist), "#0c0a12", 0.5)


def wasteland(svg, rng, keep, plan):
    """The northern waste: dune strokes and cracked ground."""
    x0, y0, x1, y1 = plan["box"]
    d = []
    for _ in range(plan["count"]):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not keep.clear(x, y, 6):
            continue
        ln = rng.uniform(20, 50)
        d.append(poly_d(taper(bez((x - ln, y), (x - ln / 3, y - 5), (x + ln / 3, y - 5), (x + ln, y), 5), 2.2, 0.4)))
    svg.path("".join(d), "#7a6a4c", 0.45)
    cracks = []
    for _ in range(plan.get("cracks", 20)):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not keep.clear(x, y, 6):
            continue
        spine = [(x, y)]
        for _ in range(3):
            spine.append((spine[-1][0] + rng.uniform(-12, 12), spine[-1][1] + rng.uniform(4, 10)))
        cracks.append(poly_d(taper(spine, 1.8, 0.3)))
    svg.path("".join(cracks), "#0e0c09", 0.6)


FEATURES = {"village": village, "city": walled_city, "manor": manor, "sect": sect_peak, "hills": hill_camp,
            "forge": forge, "marsh": marsh, "market": monster_market, "tower": tower_mark, "tomb": tomb_mark,
            "poison": poison_valley, "rift": rift_mark}
SCATTER = {"peaks": range_of_peaks, "trees": trees, "reeds": reed_marks, "fields": fields, "waste": wasteland}


# --------------------------------------------------------------------------
# Regions


def region_1():
    """青川: a river valley of fields and a village, a city on the river, a sword sect's mountain to the east."""
    return {
        "seed": 4101,
        "places": {
            "杏花村": (-420, -180, "village", {}),
            "野鸡坡": (-520, 60, "hills", {"birds": ((-150, -40), (130, -56), (40, -70))}),
            "铁拳庄": (-120, 160, "manor", {}),
            "长乐城": (150, -60, "city", {"lamps": ((-150, 20), (150, 20))}),
            "青锋山": (430, 200, "sect", {"pagoda": True, "oy": 30,
                                         "peaks": ((-150, 90, 110, -0.3), (150, 100, 150, 0.2), (210, 70, 80, 0.6))}),
        },
        "rivers": [
            {"through": [(1420, 330), (1250, 320), (1100, 380), (1010, 560), (850, 590), (650, 560), (480, 470),
                         (300, 455), (120, 480), (-20, 520)], "w": (10, 26)},
            {"through": [(-20, 200), (120, 240), (300, 262), (420, 330), (480, 468)], "w": (5, 10)},
        ],
        "lakes": [],
        "scatter": [
            ("peaks", {"box": (990, 90, 1380, 340), "count": 40, "w": (50, 100), "tall": (0.6, 1.0)}),
            ("peaks", {"box": (320, 60, 900, 150), "count": 22, "w": (40, 80)}),
            ("peaks", {"box": (620, 680, 1380, 770), "count": 18, "w": (40, 70), "tall": (0.5, 0.8)}),
            ("peaks", {"box": (30, 640, 150, 770), "count": 6, "w": (40, 60), "tall": (0.5, 0.8)}),
            ("fields", {"box": (90, 520, 560, 760), "count": 70}),
            ("fields", {"box": (640, 620, 1000, 700), "count": 30}),
            ("trees", {"box": (40, 100, 1000, 760), "count": 140}),
        ],
        "well": (-420 + 70, -180 + 56),
        "roads": [("杏花村", "野鸡坡", 30), ("杏花村", "长乐城", -40), ("野鸡坡", "铁拳庄", -30),
                  ("铁拳庄", "长乐城", 30), ("长乐城", "青锋山", -30)],
        "clouds": [(170, 96, 170), (1120, 736, 180), (640, 64, 150)],
        "compass": (1310, 690, 32),
    }


def region_2():
    """云泽: lakes and marshes, a city on the water, a forge town, monkey hills, a market of demons."""
    return {
        "seed": 4102,
        "places": {
            "芦苇荡": (-450, -150, "marsh", {}),
            "听雨湖": (-200, 120, None, {}),
            "三友峰": (250, 220, "sect", {}),
            "临波城": (-30, -120, "city", {"lamps": ((-150, 20), (150, 20))}),
            "铁炉镇": (400, -150, "forge", {}),
            "猴儿岭": (520, 100, "hills", {"hills": ((-130, -16, 70, 40), (90, -24, 60, 44), (-20, -54, 100, 46))}),
            "万妖集": (-500, 200, "market", {}),
        },
        "rivers": [
            {"through": [(440, 330), (470, 430), (520, 600), (700, 640), (900, 610), (1010, 680), (1420, 700)],
             "w": (10, 24)},
            {"through": [(1420, 430), (1220, 440), (1010, 420), (900, 380), (700, 330), (640, 300)], "w": (12, 8)},
            {"through": [(-20, 640), (120, 600), (200, 520), (330, 420), (400, 330)], "w": (8, 12)},
        ],
        "lakes": [{"x": 500, "y": 280, "rx": 200, "ry": 86}, {"x": 150, "y": 380, "rx": 80, "ry": 30},
                  {"x": 900, "y": 720, "rx": 110, "ry": 30}],
        "scatter": [
            ("peaks", {"box": (720, 70, 1200, 150), "count": 18, "w": (40, 80)}),
            ("peaks", {"box": (60, 60, 400, 130), "count": 10, "w": (40, 70)}),
            ("trees", {"box": (1060, 180, 1380, 420), "count": 70, "color": "#48502f"}),
            ("trees", {"box": (60, 120, 360, 300), "count": 50, "color": "#3a3a2e"}),
            ("reeds", {"box": (40, 440, 480, 770), "count": 90}),
            ("reeds", {"box": (280, 200, 740, 380), "count": 40}),
            ("fields", {"box": (760, 480, 1000, 560), "count": 16}),
            ("trees", {"box": (700, 120, 1380, 780), "count": 70}),
        ],
        "roads": [("万妖集", "听雨湖", -30), ("芦苇荡", "临波城", 30), ("听雨湖", "临波城", -30),
                  ("临波城", "铁炉镇", -30), ("铁炉镇", "猴儿岭", -30), ("猴儿岭", "三友峰", 30), ("三友峰", "听雨湖", 40)],
        "clouds": [(1110, 72, 170), (420, 742, 150), (700, 64, 140)],
        "compass": (1320, 720, 30),
    }


def region_3():
    """北荒: the northern waste, a lone border city, black mountains, a poison valley, a black tower,
    an ancient tomb and a rift in the sky."""
    return {
        "seed": 4103,
        "places": {
            "望北城": (-450, -200, "city", {"lamps": ((-150, 20), (150, 20)), "hw": 130}),
            "黑风岭": (-250, 50, "sect", {"dark": True}),
            "百毒谷": (0, -180, "poison", {}),
            "算盘坞": (300, -220, "manor", {}),
            "乱葬岗": (-500, 200, "tomb", {}),
            "无光塔": (100, 150, "tower", {}),
            "四象陵": (550, -20, "tomb", {"mounds": ((-140, 0, 40, 26), (140, 0, 40, 26), (0, -52, 80, 34)),
                                         "steles": ((-100, -2, 24), (100, -2, 24), (-60, -50, 20), (60, -50, 20)),
                                         "wisps": ((-170, -30), (170, -30))}),
            "天裂谷": (450, 230, "rift", {}),
        },
        "rivers": [
            {"through": [(-20, 460), (300, 486), (560, 460), (900, 484), (1100, 520), (1420, 556)], "w": (6, 12)},
        ],
        "lakes": [{"x": 1000, "y": 380, "rx": 70, "ry": 22}],
        "scatter": [
            ("peaks", {"box": (300, 300, 640, 420), "count": 22, "w": (50, 100), "tall": (0.8, 1.3), "dark": True}),
            ("peaks", {"box": (340, 60, 1000, 150), "count": 26, "w": (50, 90), "tall": (0.8, 1.2), "dark": True}),
            ("peaks", {"box": (1000, 240, 1380, 330), "count": 16, "w": (50, 90), "dark": True}),
            ("peaks", {"box": (500, 680, 1380, 770), "count": 18, "w": (40, 70), "tall": (0.5, 0.8)}),
            ("waste", {"box": (40, 60, 1360, 760), "count": 110, "cracks": 36}),
            ("trees", {"box": (40, 400, 1360, 760), "count": 30, "color": "#3a3628", "r": (3, 6)}),
        ],
        "roads": [("望北城", "百毒谷", -30), ("望北城", "黑风岭", 30), ("黑风岭", "乱葬岗", -20), ("黑风岭", "无光塔", -30),
                  ("无光塔", "天裂谷", 30), ("百毒谷", "算盘坞", -20), ("算盘坞", "四象陵", 30), ("四象陵", "天裂谷", -30)],
        "clouds": [(1120, 744, 150), (150, 90, 130)],
        "compass": (1320, 700, 30),
    }


REGIONS = {"region_1": region_1, "region_2": region_2, "region_3": region_3}


def build(name):
    rg = REGIONS[name]()
    rng = random.Random(rg["seed"])
    svg = Svg(MW, MH)
    mountain_defs(svg)
    points = {n: at(x, y) for n, (x, y, _, _) in rg["places"].items()}
    keep = Keepout(points.values())
    silk(svg, rng)
    clouds(svg, rng, rg.get("clouds", []))
    for r in rg["rivers"]:
        river(svg, r)
    # Roads cross rivers by bridges but stop at a lake's shore, where the ferries are.
    for a, b, bend in rg["roads"]:
        road(svg, points[a], points[b], bend)
    for lk in rg["lakes"]:
        lake(svg, rng, lk)
    peaks = [s for s in rg["scatter"] if s[0] == "peaks"]
    for what, plan in rg["scatter"]:
        if what != "peaks":
            SCATTER[what](svg, rng, keep, plan)
    for _, plan in sorted(peaks, key=lambda s: s[1]["box"][1]):
        range_of_peaks(svg, rng, keep, plan)
    if rg.get("well"):
        well_mark(svg, *at(*rg["well"]))
    for n, (_, _, kind, p) in rg["places"].items():
        if kind:
            FEATURES[kind](svg, rng, *points[n], p)
    frame(svg)
    if rg.get("compass"):
        compass(svg, *rg["compass"])
    return svg.text()


def main(argv):
    run(argv, __doc__, REGIONS, build, "maps", "regions")


if __name__ == "__main__":
    main(sys.argv[1:])
