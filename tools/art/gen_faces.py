#!/usr/bin/env python3
"""Portrait parts for 薪火录: every person's face is eleven stacked layers.

Each part is one SVG on the same canvas, viewBox 0 0 400 480 with a transparent
background, so the game draws all eleven at the same rectangle, bottom to top:

    Hair2_1  Clothes  Skin  Ear1  Ear2  Mouse  Eye1  Eye2  Eyebrow  Hair1  Hair2_2

The game multiplies some layers by a colour: Skin and both Ears by the skin
colour, the three hair layers and the Eyebrow by the hair colour. Those parts
are drawn in light greys with darker grey line work, so any tint reads; eyes,
mouths and clothes keep their own colours.

Fixed lines that every part keeps to (see the constants below): the head top,
the eye line, the brow line, the mouth line, the ear band on the sides of the
head and the V where the neck meets the collar.

    python3 tools/art/gen_faces.py              # writes assets/art/faces/
    python3 tools/art/gen_faces.py --out DIR

The shapes keep to what the game's SVG rasteriser draws: paths, circles,
ellipses, linear and radial gradients, opacity. No text, clipping, filters,
masks, patterns or <use>. Python 3 standard library only; the output is the
same on every run.
"""

import argparse
import math
import os
import random
import sys

W, H = 400, 480
CX = 200.0

# The face's fixed lines.
HEAD_CY, HEAD_R = 200.0, 86.0  # the cranium: a circle, top at y=114
SIDE_BOTTOM = (278.0, 284.0)  # the right side of the face below the ear band
EYE_Y, EYE_DX = 242.0, 44.0  # eye centres at CX -/+ EYE_DX
EYE_SCALE = 1.24  # the eye table's sizes are multiplied by this
BROW_Y = 206.0
NOSE_Y = 284.0
MOUTH_Y = 312.0
V_POINT = (200.0, 406.0)  # where the two neck lines meet the collar
V_SLOPE = 1.25  # the neck's lower edge: y = V_POINT.y - V_SLOPE * |x - CX|

# Line colours.
INK = "#33292a"  # outline of untinted parts
SKIN_FILL = "#fdfaf7"
SKIN_SHADE = "#eee3dc"
SKIN_LINE = "#5e4a44"
SKIN_SOFT = "#cdb2a8"
HAIR_LIGHT = "#f3f3f3"
HAIR_FILL = "#e2e2e2"
HAIR_DARK = "#c4c4c4"
HAIR_BACK = "#bababa"
HAIR_LINE = "#474747"
HAIR_STRAND = "#9c9c9c"


# --------------------------------------------------------------------------
# Small SVG writer


def num(v):
    """Short number text: at most one decimal, no trailing zeros."""
    t = "%.1f" % v
    if t.endswith(".0"):
        t = t[:-2]
    if t == "-0":
        t = "0"
    return t


def pts_d(pts, close=True):
    """A path through points, straight segments."""
    out = ["M" + num(pts[0][0]) + " " + num(pts[0][1])]
    for x, y in pts[1:]:
        out.append("L" + num(x) + " " + num(y))
    if close:
        out.append("Z")
    return "".join(out)


def smooth_d(pts, close=True, tension=1.0):
    """A smooth path through points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    if n < 3:
        return pts_d(pts, close)
    out = ["M" + num(pts[0][0]) + " " + num(pts[0][1])]
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[n - 1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append(
            "C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1]))
        )
    if close:
        out.append("Z")
    return "".join(out)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, num(v) if isinstance(v, float) else v))
    return " ".join(out)


def path(d, **kw):
    return "<path d=\"%s\" %s/>" % (d, attrs(**kw))


def fill(d, color, **kw):
    return path(d, fill=color, **kw)


def line(d, color, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return path(d, fill="none", stroke=color, stroke_width=width, **kw)


def shape(d, color, stroke, width, **kw):
    return path(d, fill=color, stroke=stroke, stroke_width=width, stroke_linejoin="round", **kw)


def circle(cx, cy, r, color, **kw):
    return "<circle %s/>" % attrs(cx=float(cx), cy=float(cy), r=float(r), fill=color, **kw)


def ellipse(cx, cy, rx, ry, color, **kw):
    return "<ellipse %s/>" % attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=color, **kw)


def lin_grad(gid, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
    return '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, num(x1), num(y1), num(x2), num(y2), s)


def rad_grad(gid, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        gid, num(cx), num(cy), num(r), s)


def document(parts, defs=()):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)
    body = ""
    if defs:
        body += "<defs>" + "".join(defs) + "</defs>"
    body += "".join(parts)
    return head + body + "</svg>\n"


# --------------------------------------------------------------------------
# Geometry


def lerp(a, b, t):
    return a + (b - a) * t


def lerp2(p, q, t):
    return (lerp(p[0], q[0], t), lerp(p[1], q[1], t))


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (
        u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
        u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
    )


def bez_pts(p0, p1, p2, p3, n=16, skip_first=False):
    return [bez(p0, p1, p2, p3, i / n) for i in range(1 if skip_first else 0, n + 1)]


def quad(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def quad_pts(p0, p1, p2, n=12):
    return [quad(p0, p1, p2, i / n) for i in range(n + 1)]


def mirror(pts):
    return [(2 * CX - x, y) for x, y in pts]


def mirror_d(pts):
    return list(reversed(mirror(pts)))


def catmull(pts, n=6):
    """Dense points along a Catmull-Rom curve through pts (open)."""
    out = []
    m = len(pts)
    for i in range(m - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.extend(bez_pts(p1, c1, c2, p2, n, skip_first=i > 0))
    return out


def normals(pts):
    out = []
    n = len(pts)
    for i in range(n):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        out.append((-dy / L, dx / L))
    return out


def ribbon(center, widths):
    """A filled outline around a centre line, half-width widths[i] at each point.

    Returns (outline, side_a, side_b): side_a runs along the left of the line from
    start to end, side_b along the right from end to start."""
    nm = normals(center)
    a = [(p[0] + n[0] * w, p[1] + n[1] * w) for p, n, w in zip(center, nm, widths)]
    b = [(p[0] - n[0] * w, p[1] - n[1] * w) for p, n, w in zip(center, nm, widths)]
    return a + list(reversed(b)), a, list(reversed(b))


def taper_widths(n, w0, wmid, w1, peak=0.5, power=1.0):
    out = []
    for i in range(n):
        t = i / (n - 1)
        if t <= peak:
            s = t / peak if peak > 0 else 1
            out.append(lerp(w0, wmid, math.sin(s * math.pi / 2) ** power))
        else:
            s = (t - peak) / (1 - peak)
            out.append(lerp(wmid, w1, 1 - math.cos(s * math.pi / 2) ** power))
    return out


# --------------------------------------------------------------------------
# The head that every other part fits to


def cranium_pts(a0, a1, r=HEAD_R, n=24):
    """Points of the cranium circle from angle a0 to a1 (degrees, 0 = right, 90 = top)."""
    out = []
    for i in range(n + 1):
        a = math.radians(lerp(a0, a1, i / n))
        out.append((CX + r * math.cos(a), HEAD_CY - r * math.sin(a)))
    return out


SIDE_CTRL = ((CX + HEAD_R, HEAD_CY), (CX + HEAD_R + 0.5, 232.0), (283.0, 262.0), SIDE_BOTTOM)


def side_pts(n=14):
    """The right side of the face from the cranium's widest point down past the ear band."""
    return bez_pts(*SIDE_CTRL, n=n)


def face_side_x(y):
    """x of the right face edge at height y (for y between HEAD_CY and SIDE_BOTTOM)."""
    best = None
    for i in range(41):
        p = bez(*SIDE_CTRL, i / 40)
        if best is None or abs(p[1] - y) < abs(best[1] - y):
            best = p
    return best[0]


SKINS = [
    # jaw: two control points from SIDE_BOTTOM to the chin, then the chin; neck half-width; nose kind
    dict(jaw1=(271, 314), jaw2=(240, 346), chin=(200, 350), neck=27, nose=0),
    dict(jaw1=(280, 318), jaw2=(258, 350), chin=(200, 351), neck=33, nose=1),
    dict(jaw1=(266, 308), jaw2=(228, 349), chin=(200, 356), neck=23, nose=2),
]


def face_outline(skin):
    right = cranium_pts(90, 0)[:-1] + side_pts()[:-1] + bez_pts(SIDE_BOTTOM, skin["jaw1"], skin["jaw2"], skin["chin"], 18)
    return mirror_d(right)[:-1] + right  # left chin..., top, ..., right chin


def v_y(dx):
    return V_POINT[1] - V_SLOPE * abs(dx)


def make_skin(i):
    s = SKINS[i]
    nw = s["neck"]
    defs = [
        lin_grad("nk", 0, 330, 0, 400, [(0, "#e8dcd4"), (0.5, "#f4ece6"), (1, SKIN_FILL)]),
        rad_grad("fc", CX, 250, 120, [(0, SKIN_FILL), (0.75, SKIN_FILL), (1, "#f3ebe5")]),
    ]
    parts = []
    # Neck: sides down to the collar's V.
    yb = v_y(nw)
    neck = [(CX - nw, 300), (CX - nw - 1, yb - 20), (CX - nw - 2, yb), V_POINT, (CX + nw + 2, yb), (CX + nw + 1, yb - 20), (CX + nw, 300)]
    parts.append(shape(pts_d(neck), "url(#nk)", SKIN_LINE, 3))
    # The chin's shadow on the neck.
    ch = s["chin"]
    shadow = [(CX - nw - 1, 318), (CX - nw - 1, ch[1] + 4), (CX, ch[1] + 16), (CX + nw + 1, ch[1] + 4), (CX + nw + 1, 318)]
    parts.append(fill(smooth_d(shadow), "#e3d4cb", opacity=".8"))
    # Face.
    outline = face_outline(s)
    parts.append(shape(pts_d(outline), "url(#fc)", SKIN_LINE, 3))
    # Nose.
    ny = NOSE_Y
    if s["nose"] == 0:
        parts.append(line("M%s %s q-3 12 -4 18 q4 3 9 0" % (num(CX + 1), num(ny - 20)), SKIN_SOFT, 2.6))
    elif s["nose"] == 1:
        parts.append(line("M%s %s q-2 12 -3 16" % (num(CX - 2), num(ny - 22)), SKIN_SOFT, 2.4))
        parts.append(line("M%s %s q-5 2 -3 6 M%s %s q5 2 3 6" % (num(CX - 10), num(ny - 4), num(CX + 10), num(ny - 4)), SKIN_SOFT, 2.6))
        parts.append(line("M%s %s q10 5 20 0" % (num(CX - 10), num(ny + 2)), SKIN_SOFT, 2.4))
    else:
        parts.append(line("M%s %s q1 14 -5 22 q5 2 9 -1" % (num(CX + 3), num(ny - 26)), SKIN_SOFT, 2.4))
    return document(parts, defs)


# --------------------------------------------------------------------------
# Ears: sign 0 human, 1..4 beast-spirit ears on the head, 5 leaf ears, 6 fins and horns.
# Ear1 is the viewer's left, Ear2 the right; each is drawn as the right one, then mirrored.


def ear_human():
    # Inner edge along the face side, outer lobe beyond it.
    top, bot = 222.0, 284.0
    inner = [(face_side_x(y) - 2.5, y) for y in [top + k * (bot - top) / 10 for k in range(11)]]
    outer = [(287, bot - 2), (296, 276), (303, 258), (305, 240), (300, 226), (291, 220), (286, top)]
    outline = inner + outer
    parts = []
    parts.append(fill(pts_d(smooth_pts(outline)), SKIN_FILL))
    parts.append(line(smooth_d([(286, top + 1)] + [(291, 220), (300, 226), (305, 240), (303, 258), (296, 276), (287, bot - 2)], close=False), SKIN_LINE, 3))
    parts.append(line("M290 236 q8 2 7 12 q-1 10 -6 14", SKIN_SOFT, 2.6))
    parts.append(line(pts_d(side_pts(14), close=False), SKIN_LINE, 3))
    return parts


def smooth_pts(pts):
    return catmull(pts, 4)


def beast_ear(kind):
    """Animal ears standing on the head, seen for the right side."""
    parts = []
    if kind == 1:  # fox: tall, pointed, russet with a dark tip and cream inside
        base_l, base_r, tip = (236, 128), (286, 150), (296, 42)
        outer = [base_l, (246, 90), (272, 58), tip, (300, 80), (298, 118), base_r]
        inner = [(248, 124), (258, 96), (276, 72), (291, 60), (292, 92), (286, 134)]
        parts.append(shape(smooth_d(outer), "#d98a52", INK, 3))
        parts.append(fill(smooth_d([(272, 58), tip, (300, 80), (290, 74), (280, 66)]), "#3d2e2e"))
        parts.append(fill(smooth_d(inner), "#f6e6d2"))
        parts.append(line("M262 112 l6 -10 M270 118 l5 -12 M278 122 l3 -10", "#d8c2aa", 2))
    elif kind == 2:  # cat: shorter, triangular, grey with pink inside
        base_l, base_r, tip = (240, 124), (288, 146), (290, 64)
        outer = [base_l, (258, 96), tip, (298, 104), base_r]
        inner = [(252, 122), (266, 100), (286, 80), (288, 108), (284, 136)]
        parts.append(shape(smooth_d(outer, tension=0.6), "#9a9aa2", INK, 3))
        parts.append(fill(smooth_d(inner, tension=0.6), "#efb8b4"))
        parts.append(line("M258 118 q8 -6 14 -14 M268 124 q6 -8 10 -16", "#f8dcd8", 2))
    elif kind == 3:  # wolf: broad, upright, grey-brown with light fur inside
        base_l, base_r, tip = (234, 130), (290, 148), (282, 44)
        outer = [base_l, (244, 98), (266, 62), tip, (296, 82), (300, 118), base_r]
        inner = [(248, 128), (256, 100), (272, 74), (282, 66), (288, 96), (284, 136)]
        parts.append(shape(smooth_d(outer, tension=0.8), "#8f8173", INK, 3))
        parts.append(fill(smooth_d(inner, tension=0.8), "#e9e1d6"))
        parts.append(line("M256 116 l8 -12 M262 124 l10 -14 M272 128 l8 -14 M262 104 l6 -10", "#b8aa9a", 2.2))
    else:  # rabbit: long, one upright, white with pink inside
        base_l, base_r = (238, 132), (272, 140)
        outer = [base_l, (236, 80), (246, 24), (262, 8), (276, 22), (280, 80), base_r]
        inner = [(248, 130), (246, 80), (254, 36), (262, 24), (268, 40), (270, 84), (264, 134)]
        parts.append(shape(smooth_d(outer), "#f7f4f2", INK, 3))
        parts.append(fill(smooth_d(inner), "#f3c4c6"))
    return parts


def leaf_ear():
    top, bot = 224.0, 280.0
    inner = [(face_side_x(y) - 2.5, y) for y in [bot - k * (bot - top) / 8 for k in range(9)]]
    outline = inner + [(300, 214), (326, 192), (352, 160), (366, 138), (360, 168), (344, 204), (322, 236), (300, 262), (286, bot - 2)]
    parts = [shape(smooth_d(outline, tension=0.8), "#e2f0d0", INK, 3)]
    parts.append(line("M288 256 Q322 214 362 144", "#7e9f66", 2.4))
    for t, dy in ((0.25, 18), (0.45, 16), (0.65, 14)):
        p = quad((288, 256), (322, 214), (362, 144), t)
        parts.append(line("M%s %s l%s %s" % (num(p[0]), num(p[1]), num(-6 + 10 * t), num(-dy)), "#9fbb88", 1.8))
        parts.append(line("M%s %s l%s %s" % (num(p[0]), num(p[1]), num(12), num(-4 + 6 * t)), "#9fbb88", 1.8))
    parts.append(line(pts_d(side_pts(14), close=False), SKIN_LINE, 3))
    return parts


def dragon_ear():
    parts = []
    # Horn from the crown, sweeping back.
    horn = [(236, 134), (242, 96), (256, 58), (284, 28), (274, 62), (268, 100), (266, 140)]
    parts.append(shape(smooth_d(horn, tension=0.8), "url(#hn)", INK, 3))
    for t in (0.3, 0.5, 0.7):
        a = lerp2((239, 118), (258, 62), t)
        b = lerp2((267, 122), (274, 66), t)
        parts.append(line("M%s %s Q%s %s %s %s" % (num(a[0]), num(a[1]), num((a[0] + b[0]) / 2), num((a[1] + b[1]) / 2 + 5), num(b[0]), num(b[1])), "#a98a57", 2))
    # Fin ear: three spines with webbing.
    top, bot = 222.0, 282.0
    inner = [(face_side_x(y) - 2.5, y) for y in [bot - k * (bot - top) / 8 for k in range(9)]]
    fin = inner + [(306, 206), (316, 224), (332, 214), (330, 238), (346, 238), (334, 256), (346, 266), (318, 272), (290, bot - 2)]
    parts.append(shape(pts_d(smooth_pts(fin)), "#d3ebe6", INK, 3))
    for a, b in (((289, 232), (306, 210)), ((290, 246), (330, 218)), ((290, 258), (342, 241)), ((290, 270), (342, 264))):
        parts.append(line("M%s %s L%s %s" % (num(a[0]), num(a[1]), num(b[0]), num(b[1])), "#5f938b", 2.2))
    parts.append(line(pts_d(side_pts(14), close=False), SKIN_LINE, 3))
    return parts


def make_ear(sign, left):
    defs = []
    if sign == 0:
        parts = ear_human()
    elif 1 <= sign <= 4:
        # Grown from the base on the head so they stand clear of tall hair.
        k = {1: 1.22, 2: 1.3, 3: 1.22, 4: 1.08}[sign]
        bx, by = 262.0, 142.0
        parts = ['<g transform="matrix(%s 0 0 %s %s %s)">' % (num(1.06), num(k), num(bx * (1 - 1.06)), num(by * (1 - k)))] + beast_ear(sign) + ["</g>"]
    elif sign == 5:
        parts = leaf_ear()
    else:
        defs.append(lin_grad("hn", 0, 140, 0, 30, [(0, "#efe6c8"), (1, "#c8a66a")]))
        parts = dragon_ear()
    body = "".join(parts)
    if left:
        body = '<g transform="matrix(-1 0 0 1 400 0)">' + body + "</g>"
    return document([body], defs)


# --------------------------------------------------------------------------
# Eyes: Eye1 is both eyes' whites, lids, lashes and creases; Eye2 the irises,
# pupils and glints, shaped to sit inside the opening of the Eye1 of the same
# index (one index picks both).

IRIS = {
    "dark": ("#1c1412", "#4a3428"),
    "brown": ("#2e1c14", "#80502e"),
    "amber": ("#4a2a10", "#b87a30"),
    "hazel": ("#2c2c18", "#857c40"),
    "grey": ("#262c36", "#72808e"),
    "jade": ("#173229", "#4f9277"),
    "blue": ("#18223a", "#4e6c9c"),
    "gold": ("#4a3008", "#d8a83c"),
    "violet": ("#2a2038", "#7c62a0"),
}

# w half-width, up/lo heights of the upper and lower lid above/below the line,
# tilt the outer corner's rise (negative = up), peak where the upper lid is
# highest (0 inner, 1 outer), lid the lash line's thickness, wing an outer flick,
# lash small lashes, lower how much of the lower lid is lined (from the outer
# corner), crease the double lid's distance, bags lines under the eye, r iris
# radius, iris colour, hl glint size.
EYES = [
    dict(w=10, up=6.5, lo=5.5, r=6.5, lid=2.0, iris="dark", hl=0.6),  # bean eyes
    dict(w=18, up=4.0, lo=2.6, r=8.5, lid=2.4, peak=0.5, iris="dark", hl=0.3),  # slits
    dict(w=17, up=6.5, lo=5.5, tilt=4, peak=0.35, r=8.5, bags=1, iris="brown", hl=0.5),  # droopy, tired
    dict(w=13, up=10, lo=9, r=7.5, lid=2.2, iris="dark", hl=0.6),  # small round
    dict(w=19, up=6.5, lo=7, tilt=2, crease=4, bags=1, r=9, iris="brown", hl=0.5),  # heavy-lidded
    dict(w=18, up=5.5, lo=9, tilt=-2, peak=0.3, lpeak=0.55, r=8.5, iris="dark", hl=0.5),  # stern
    dict(w=15, up=11, lo=8, r=8.5, lower=1.0, iris="brown", hl=0.6),  # round, lined
    dict(w=18, up=10, lo=6, tilt=4, peak=0.42, r=9.5, iris="brown", hl=0.7),  # downturned, kind
    dict(w=18, up=10, lo=6, r=9.5, iris="dark", hl=0.7),  # plain almond
    dict(w=19, up=9, lo=7, tilt=-4, r=7.5, lid=2.8, iris="dark", hl=0.4),  # sharp, small irises
    dict(w=18, up=11, lo=6.5, crease=6, r=10, iris="brown", hl=0.7),  # almond, double lid
    dict(w=19, up=8.5, lo=6, crease=4, peak=0.6, r=10, iris="hazel", hl=0.7),  # hooded, calm
    dict(w=16, up=13, lo=9, r=10, iris="brown", hl=1.0),  # lively round
    dict(w=21, up=8, lo=5, tilt=-6, peak=0.62, wing=6, r=9, iris="dark", hl=0.6),  # slender, upturned
    dict(w=19, up=11, lo=6, wing=5, r=10, iris="brown", hl=0.8),  # almond with a flick
    dict(w=19, up=12, lo=8, tilt=1, lash=2, r=11, iris="amber", hl=0.8),  # gentle, large
    dict(w=19, up=11, lo=7, tilt=-5, peak=0.62, wing=7, r=10.5, iris="hazel", hl=0.8),  # cat eye
    dict(w=18, up=14, lo=9, tilt=2, lash=2, lower=0.5, r=11.5, iris="brown", hl=1.0),  # doe
    dict(w=20, up=11, lo=7, tilt=-2, lower=0.75, pink=1, r=10.5, iris="dark", hl=1.0),  # peach blossom
    dict(w=20, up=12, lo=8, crease=6, r=11, iris="grey", hl=0.8),  # clear, wide
    dict(w=21, up=9.5, lo=6, tilt=-4, peak=0.55, lid=3.8, wing=5, r=10, iris="dark", hl=0.7),  # sharp hero
    dict(w=19, up=14, lo=10, lash=3, r=12, iris="amber", hl=1.2),  # sparkling
    dict(w=22, up=10, lo=6, tilt=-2, crease=5, r=10.5, iris="grey", hl=0.8),  # long, serene
    dict(w=20, up=12, lo=7, tilt=-4, lash=3, wing=6, r=11, iris="brown", hl=1.0),  # upturned, lashed
    dict(w=22, up=10, lo=6, tilt=-6, wing=8, crease=5, r=10.5, iris="jade", hl=0.9),  # jade phoenix
    dict(w=18, up=15, lo=10, lash=2, r=12.5, iris="hazel", hl=1.2),  # round, bright
    dict(w=21, up=12, lo=7, tilt=-3, crease=6, wing=6, r=11, iris="blue", hl=1.0),  # noble
    dict(w=21, up=12, lo=8, tilt=-5, wing=8, r=11.5, iris="gold", hl=1.0),  # golden cat eye
    dict(w=20, up=15, lo=10, tilt=1, lash=3, lower=1.0, r=12.5, iris="brown", hl=1.3),  # large doe, lashed
    dict(w=22, up=13, lo=8, tilt=-4, crease=6, wing=8, lash=3, r=12, iris="violet", hl=1.2),  # immortal's
]


def _bump(t, peak):
    t = min(max(t, 0.0), 1.0)
    k = math.log(0.5) / math.log(min(max(peak, 0.05), 0.95))
    return math.sin(math.pi * t ** k) ** 0.8


class EyeShape:
    """One eye's opening, for the eye centred at ex; side is +1 for the viewer's right eye."""

    def __init__(self, style, side):
        self.s = dict(dict(tilt=0, peak=0.5, lpeak=0.5, lid=3.0, wing=0, lash=0, lower=0.0, crease=0, bags=0, pink=0), **style)
        for k in ("w", "up", "lo", "r", "wing", "tilt"):
            self.s[k] *= EYE_SCALE
        self.s["lid"] *= 1.25
        self.side = side
        self.ex = CX + side * EYE_DX
        self.w = self.s["w"]

    def x(self, t):  # t 0 inner corner, 1 outer
        return self.ex + self.side * (-self.w + 2 * self.w * t)

    def base(self, t):
        return EYE_Y + 1.0 * (1 - t) + self.s["tilt"] * t

    def upper(self, t):
        return (self.x(t), self.base(t) - self.s["up"] * _bump(t, self.s["peak"]))

    def lower(self, t):
        return (self.x(t), self.base(t) + self.s["lo"] * _bump(t, self.s["lpeak"]))

    def t_of(self, x):
        return (self.side * (x - self.ex) + self.w) / (2 * self.w)

    def lid_w(self, t):
        return self.s["lid"] * (0.3 + 0.7 * math.sin(math.pi * min(max(t, 0), 1) ** 0.75))

    def opening(self, n=20):
        up = [self.upper(i / n) for i in range(n + 1)]
        lo = [self.lower(1 - i / n) for i in range(1, n)]
        return up + lo


def eye1_parts(style):
    parts = []
    for side in (-1, 1):
        e = EyeShape(style, side)
        s = e.s
        n = 20
        op = e.opening(n)
        parts.append(fill(smooth_d(op), "url(#ew)"))
        # Upper lash line: from the eye's edge upwards, thick over the outer half.
        edge = [e.upper(i / n) for i in range(n + 1)]
        top = []
        for i in range(n + 1):
            t = i / n
            x, y = edge[i]
            top.append((x, y - e.lid_w(t)))
        # The wing: a tapered flick beyond the outer corner.
        ox, oy = e.upper(1.0)
        wl = s["wing"]
        tipx, tipy = ox + side * (3 + wl), oy - 1.5 - wl * 0.55
        lid = [(e.x(0) - side * 1.0, e.base(0) + 0.6)] + edge[1:] + [(tipx, tipy)] + list(reversed(top[1:]))
        parts.append(fill(smooth_d(lid), "#2b2120"))
        # Small lashes above the outer part.
        for k in range(s["lash"]):
            t = 0.72 + 0.1 * k
            x, y = e.upper(t)
            y -= e.lid_w(t) - 0.5
            L = 4.5 + 1.2 * k
            tip = (x + side * (L * 0.7), y - L * 0.85)
            parts.append(fill(pts_d([(x - side * 2.2, y + 0.5), tip, (x + side * 1.6, y + 0.6)]), "#2b2120"))
        # Lower lid line.
        if s["lower"] > 0:
            lo = [e.lower(1 - k / 10 * s["lower"]) for k in range(11)]
            parts.append(line(smooth_d(lo, close=False), "#c9807a" if s["pink"] else "#6e4e46", 1.8))
        else:
            lo = [e.lower(1 - k / 10 * 0.35) for k in range(11)]
            parts.append(line(smooth_d(lo, close=False), "#8a6a62", 1.4, opacity=".7"))
        if s["pink"]:
            lo = [e.lower(1 - k / 10 * 0.8) for k in range(11)]
            parts.append(line(smooth_d([(x, y + 3.5) for x, y in lo], close=False), "#e8a8a0", 3, opacity=".55"))
        if s["crease"]:
            cr = [e.upper(0.18 + k / 10 * 0.74) for k in range(11)]
            cr = [(x + side * 1.5, y - e.lid_w(0.5) - s["crease"] + 1.5 * abs(k - 5) / 5) for k, (x, y) in enumerate(cr)]
            parts.append(line(smooth_d(cr, close=False), "#8c6c64", 1.6))
        if s["bags"]:
            bg = [e.lower(0.12 + k / 8 * 0.7) for k in range(9)]
            bg = [(x, y + 6) for x, y in bg]
            parts.append(line(smooth_d(bg, close=False), "#b89890", 1.8))
    defs = [lin_grad("ew", 0, EYE_Y - 15, 0, EYE_Y + 10, [(0, "#dcd4d2"), (0.45, "#fbf9f6"), (1, "#ffffff")])]
    return document(parts, defs)


def clip_region(xs, top_fn, bot_fn):
    """A polygon of the points between top_fn(x) and bot_fn(x) over xs (None where empty)."""
    tops, bots = [], []
    for x in xs:
        a, b = top_fn(x), bot_fn(x)
        if a is None or b is None or a >= b:
            if tops:
                break
            continue
        tops.append((x, a))
        bots.append((x, b))
    if len(tops) < 2:
        return None
    return tops + list(reversed(bots))


def disc_clip(e, cx, cy, r, margin_top, margin_bot=0.6, band=None):
    """The part of a disc inside the eye's opening; band=(a, b) keeps only a..b below the lid."""
    lo_x, hi_x = cx - r, cx + r
    n = max(10, int(r * 2.2))
    xs = [lo_x + (hi_x - lo_x) * i / n for i in range(n + 1)]
    xs[0] += 0.05
    xs[-1] -= 0.05

    def top(x):
        d = r * r - (x - cx) ** 2
        if d < 0:
            return None
        t = e.t_of(x)
        if t <= 0.0 or t >= 1.0:
            return None
        lid = e.upper(t)[1] + e.lid_w(t) * 0.15 + margin_top
        y = max(cy - math.sqrt(d), lid)
        if band:
            y = max(cy - math.sqrt(d), lid + band[0])
        return y

    def bot(x):
        d = r * r - (x - cx) ** 2
        if d < 0:
            return None
        t = e.t_of(x)
        if t <= 0.0 or t >= 1.0:
            return None
        y = min(cy + math.sqrt(d), e.lower(t)[1] - margin_bot)
        if band:
            lid = e.upper(t)[1] + e.lid_w(t) * 0.15 + margin_top
            y = min(y, lid + band[1])
        return y

    return clip_region(xs, top, bot)


def eye2_parts(style):
    parts = []
    defs = []
    c_top, c_bot = IRIS[style.get("iris", "brown")]
    defs.append(lin_grad("ir", 0, EYE_Y - 12, 0, EYE_Y + 12, [(0, c_top), (1, c_bot)]))
    for side in (-1, 1):
        e = EyeShape(style, side)
        r = e.s["r"]
        cx = e.ex + side * 0.5
        cy = EYE_Y - 0.5
        ring = disc_clip(e, cx, cy, r, 0.2)
        if not ring:
            continue
        parts.append(fill(pts_d(ring), c_top))
        inner = disc_clip(e, cx, cy, r - 1.6, 0.2)
        if inner:
            parts.append(fill(pts_d(inner), "url(#ir)"))
        pupil = disc_clip(e, cx, cy + 0.5, r * 0.46, 0.2)
        if pupil:
            parts.append(fill(pts_d(pupil), "#120c0c"))
        shade = disc_clip(e, cx, cy, r - 0.5, 0.2, band=(0, 3.2))
        if shade:
            parts.append(fill(pts_d(shade), "#000000", opacity=".28"))
        hl = e.s["hl"]
        if hl > 0:
            # Glints keep the same side in both eyes, as if lit from the viewer's upper left.
            gx, gy = cx - r * 0.32, cy - r * 0.28
            top_here = e.upper(e.t_of(gx))[1] + e.lid_w(e.t_of(gx)) + 1.0
            gr = max(1.4, r * 0.24 * hl)
            gy = max(gy, top_here + gr)
            parts.append(circle(gx, gy, gr, "#ffffff"))
            parts.append(circle(cx + r * 0.38, cy + r * 0.34, max(0.9, r * 0.1 * hl), "#ffffff", opacity=".85"))
    return document(parts, defs)


# --------------------------------------------------------------------------
# Eyebrows, drawn for the viewer's left brow and mirrored. Tinted by the hair
# colour, so drawn in mid greys.

# inner/outer: the brow's ends relative to (eye centre x, BROW_Y); arch: how far
# the middle rises; peak: where along it (0 inner .. 1 outer); w0/wm/w1 the
# thickness at the inner end, the widest point and the outer end; kind adds
# texture: "hairs" short strokes, "gap" a scar's break, "dots" a sparse brow,
# "tail" a long drooping end, "oval" a short round brow.
BROWS = [
    dict(inner=(34, 2), outer=(-30, 2), arch=2, w0=5.5, wm=6, w1=4, kind="hairs"),  # heavy, nearly joined
    dict(inner=(18, 0), outer=(-14, 0), arch=1, w0=2.4, wm=2.6, w1=2.0, kind="dots"),  # sparse, short
    dict(inner=(22, 6), outer=(-28, -4), arch=1, w0=5.5, wm=5, w1=3, kind="plain"),  # scowling
    dict(inner=(22, -6), outer=(-26, 4), arch=3, w0=3.5, wm=3, w1=2, kind="plain"),  # worried
    dict(inner=(24, 1), outer=(-30, 0), arch=5, w0=6, wm=7, w1=4, kind="hairs"),  # bushy, wild
    dict(inner=(22, 0), outer=(-26, 0), arch=0.5, w0=4.8, wm=4.8, w1=4.6, kind="block"),  # straight block
    dict(inner=(20, -2), outer=(-26, 2), arch=10, w0=2.4, wm=2.6, w1=1.6, kind="plain"),  # high, startled
    dict(inner=(22, -1), outer=(-34, 14), arch=4, w0=4, wm=4.4, w1=2.0, kind="tail"),  # long elder's brow
    dict(inner=(10, 0), outer=(-6, 0), arch=0, w0=5, wm=6, w1=5, kind="oval"),  # short round brow
    dict(inner=(22, 3), outer=(-27, 2), arch=2, w0=4, wm=4, w1=2.5, kind="plain"),  # low, straight
    dict(inner=(22, 1), outer=(-27, 3), arch=5, w0=3.8, wm=4, w1=2.2, kind="plain"),  # gently arched
    dict(inner=(22, 0), outer=(-28, 0), arch=4, w0=4.5, wm=4.5, w1=2.8, kind="gap"),  # scarred
    dict(inner=(21, 0), outer=(-27, 0), arch=1.5, w0=2.8, wm=2.8, w1=1.8, kind="plain"),  # thin, flat
    dict(inner=(21, 1), outer=(-27, 4), arch=6, w0=3.6, wm=3.6, w1=1.8, kind="plain"),  # soft curve
    dict(inner=(22, 2), outer=(-28, -4), arch=3, w0=5, wm=5.2, w1=2.4, kind="plain"),  # thick, rising
    dict(inner=(20, 1), outer=(-28, 5), arch=8, w0=2.4, wm=2.8, w1=1.2, kind="plain"),  # thin crescent
    dict(inner=(22, 3), outer=(-28, -3), arch=2.5, w0=4.2, wm=4.4, w1=2, kind="plain"),  # angled
    dict(inner=(21, 1), outer=(-28, 3), arch=5, w0=3.8, wm=4.2, w1=1.6, peak=0.62, kind="plain"),  # natural
    dict(inner=(22, 1), outer=(-30, -1), arch=2.5, w0=4.4, wm=4.2, w1=1.2, kind="plain"),  # straight, tapering
    dict(inner=(22, 3), outer=(-31, -6), arch=3, w0=5.4, wm=5.6, w1=1.6, peak=0.55, kind="plain"),  # sword brow, bold
    dict(inner=(20, 0), outer=(-31, 4), arch=5, w0=2.6, wm=3.2, w1=1.0, peak=0.45, kind="plain"),  # willow, long
    dict(inner=(21, 1), outer=(-29, 3), arch=6, w0=4.2, wm=4.6, w1=1.5, peak=0.55, kind="plain"),  # full arch
    dict(inner=(22, 3), outer=(-31, -5), arch=3.5, w0=4.6, wm=4.8, w1=1.1, peak=0.6, kind="feather"),  # sword brow
    dict(inner=(20, 0), outer=(-30, 3), arch=6, w0=2.8, wm=3.6, w1=0.9, peak=0.5, kind="plain"),  # willow leaf
    dict(inner=(20, 1), outer=(-31, 5), arch=8, w0=3.0, wm=3.4, w1=0.9, peak=0.45, kind="plain"),  # long crescent
    dict(inner=(21, 2), outer=(-30, -3), arch=5, w0=3.8, wm=4.2, w1=1.0, peak=0.62, kind="plain"),  # rising, fine
    dict(inner=(22, 3), outer=(-32, -7), arch=4, w0=5.2, wm=5.4, w1=1.2, peak=0.6, kind="feather"),  # bold sword
    dict(inner=(19, 0), outer=(-30, 2), arch=5, w0=2.6, wm=3.4, w1=1.0, peak=0.4, kind="soft"),  # distant hills
    dict(inner=(21, 1), outer=(-30, 2), arch=8, w0=4.0, wm=4.4, w1=1.0, peak=0.58, kind="plain"),  # strong arch
    dict(inner=(21, 2), outer=(-31, -3), arch=5.5, w0=3.8, wm=4.2, w1=0.8, peak=0.6, kind="feather"),  # clean, elegant
]


def brow_parts(style):
    s = dict(dict(peak=0.5, kind="plain"), **style)
    for k in ("w0", "wm", "w1"):
        s[k] *= 1.35
    parts = []
    ex = CX - EYE_DX
    a = (ex + s["inner"][0], BROW_Y + s["inner"][1])
    b = (ex + s["outer"][0], BROW_Y + s["outer"][1])
    n = 16
    kind = s["kind"]
    if kind == "oval":
        cxm = (a[0] + b[0]) / 2
        parts.append(shape(smooth_d([(a[0], a[1]), (cxm, a[1] - 6), (b[0], b[1]), (cxm, a[1] + 5)]), "#7c7c7c", "#505050", 1.4))
    else:
        # Centre line: a curve from inner to outer, highest at the peak.
        center = []
        for i in range(n + 1):
            t = i / n
            p = lerp2(a, b, t)
            center.append((p[0], p[1] - s["arch"] * _bump(t, s["peak"])))
        if kind == "tail":
            # A long end that droops past the eye.
            last = center[-1]
            center += [(last[0] - 5, last[1] + 5), (last[0] - 8, last[1] + 11)]
        m = len(center)
        ws = taper_widths(m, s["w0"] / 2, s["wm"] / 2, s["w1"] / 2, peak=0.35)
        if kind == "block":
            ws = [s["wm"] / 2] * m
        outline, _, _ = ribbon(center, ws)
        if kind == "gap":
            k = int(m * 0.55)
            o1, _, _ = ribbon(center[: k + 1], ws[: k + 1])
            o2, _, _ = ribbon(center[k + 3 :], ws[k + 3 :])
            for o in (o1, o2):
                parts.append(shape(smooth_d(o), "#7c7c7c", "#505050", 1.2))
        elif kind == "dots":
            for i in range(1, m - 1, 2):
                x, y = center[i]
                parts.append(line("M%s %s l%s %s" % (num(x + 1), num(y + 1.5), num(-3), num(-3)), "#626262", 2.2))
        else:
            color = "#8a8a8a" if kind == "soft" else "#7a7a7a"
            parts.append(shape(smooth_d(outline), color, "#565656", 1.1 if kind != "soft" else 0.8))
        if kind in ("hairs", "feather"):
            step = 2 if kind == "hairs" else 3
            start = 1 if kind == "hairs" else 0
            stop = m - 1 if kind == "hairs" else m // 3
            for i in range(start, stop, step):
                x, y = center[i]
                L = ws[i] * (1.6 if kind == "hairs" else 1.3)
                parts.append(line("M%s %s l%s %s" % (num(x + 1.5), num(y + L * 0.6), num(-3), num(-L * 1.3)), "#4c4c4c", 1.3))
    body = "".join(parts)
    return document([body, '<g transform="matrix(-1 0 0 1 400 0)">' + body + "</g>"])


# --------------------------------------------------------------------------
# Mouths. Untinted: lips and lines keep their own colours.

LIP_LINE = "#7e3e38"
LIP_UP = "#c98a80"
LIP_LO = "#dca496"


def mouth_curve(w, smile, y=MOUTH_Y, skew=0.0, n=14):
    """The line between the lips: corners at +-w, middle lowered by smile (or raised if negative)."""
    out = []
    for i in range(n + 1):
        t = i / n
        x = CX - w + 2 * w * t
        u = 2 * t - 1
        yy = y - smile * (u * u) + smile * 0.15 + skew * u * w / 10
        out.append((x, yy))
    return out


def mouth_parts(style):
    style = dict(style, w=style["w"] * 1.25)
    k = style["kind"]
    p = []
    y = MOUTH_Y
    if style.get("blush"):
        for sx in (-1, 1):
            p.append(ellipse(CX + sx * 56, 288, 15, 8, "#f0a098", opacity=".32"))
    if style.get("folds"):
        for sx in (-1, 1):
            p.append(line("M%s %s q%s %s %s %s" % (num(CX + sx * 26), num(282), num(sx * 6), num(16), num(sx * 3), num(34)), "#c8a298", 1.8, opacity=".8"))
    if style.get("dimples"):
        w = style["w"]
        for sx in (-1, 1):
            p.append(line("M%s %s q%s %s 0 %s" % (num(CX + sx * (w + 4)), num(y - 8), num(sx * 3), num(4), num(8)), "#b07a70", 1.6))
    if k == "line":
        c = mouth_curve(style["w"], style.get("smile", 0), skew=style.get("skew", 0))
        ws = taper_widths(len(c), 0.8, style.get("th", 1.5) + 0.5, 0.8)
        o, _, _ = ribbon(c, ws)
        p.append(fill(smooth_d(o), LIP_LINE))
        if style.get("lower"):
            w = style["w"] * 0.45
            p.append(line("M%s %s q%s %s %s 0" % (num(CX - w), num(y + 9 + style.get("smile", 0) * 0.1), num(w), num(4), num(2 * w)), "#c08e84", 2))
        if style.get("lips"):
            w = style["w"] * 0.7
            p.insert(0, fill("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                num(CX - w), num(y + 1), num(CX), num(y + 11 + style["lips"]), num(CX + w), num(y + 1),
                num(CX), num(y + 3), num(CX - w), num(y + 1)), LIP_LO, opacity=".8"))
    elif k == "open":
        w, h = style["w"], style["h"]
        sm = style.get("smile", 4)
        top = mouth_curve(w, sm)
        # Lower edge: a deeper curve.
        bot = [(x, yy + h * (1 - (2 * i / 14 - 1) ** 2)) for i, (x, yy) in enumerate(top)]
        o = top + list(reversed(bot))[1:-1]
        p.append(shape(smooth_d(o), "#7a2c2a", LIP_LINE, 2))
        if style.get("teeth"):
            tt = [(x, yy + 0.5) for x, yy in top]
            tb = [(x, yy + min(h * 0.42, 7) * (1 - (2 * i / 14 - 1) ** 2) + 0.5) for i, (x, yy) in enumerate(top)]
            p.append(fill(smooth_d(tt[2:-2] + list(reversed(tb[2:-2]))), "#fbf8f2"))
        if style.get("tongue"):
            mid = bot[7]
            p.append(ellipse(CX + 1, mid[1] - h * 0.25, w * 0.42, h * 0.28, "#d8706a"))
        p.append(line(smooth_d(top, close=False), LIP_LINE, 2))
    elif k == "o":
        w, h = style["w"], style["h"]
        p.append(shape(smooth_d([(CX - w, y), (CX, y - h * 0.5), (CX + w, y), (CX, y + h * 0.6)]), "#7a2c2a", LIP_LINE, 2.4))
    elif k == "buck":
        c = mouth_curve(style["w"], 5)
        o, _, _ = ribbon(c, taper_widths(len(c), 0.7, 1.6, 0.7))
        p.append(shape(pts_d([(CX - 8, y + 2), (CX - 8, y + 11), (CX, y + 12), (CX + 8, y + 11), (CX + 8, y + 2)]), "#fbf8f2", "#7e3e38", 1.6))
        p.append(line("M%s %s v8" % (num(CX), num(y + 3)), "#b8a8a0", 1.4))
        p.append(fill(smooth_d(o), LIP_LINE))
    elif k == "wave":
        w = style["w"]
        pts_ = [(CX - w + 2 * w * i / 16, y + 2.5 * math.sin(i / 16 * math.pi * 3)) for i in range(17)]
        p.append(line(smooth_d(pts_, close=False), LIP_LINE, 2.2))
    elif k == "cat":
        w = style["w"]
        p.append(line("M%s %s q%s %s %s 0 q%s %s %s 0" % (num(CX - w), num(y - 2), num(w / 2), num(7), num(w), num(w / 2), num(7), num(w)), LIP_LINE, 2.2))
        if style.get("fang"):
            p.append(fill("M%s %s l2 6 l2 -5 z" % (num(CX + w * 0.45), num(y + 2)), "#fbf8f2", stroke=LIP_LINE, stroke_width=1))
    elif k == "pout":
        w = style["w"]
        p.append(shape(smooth_d([(CX - w, y), (CX - w * 0.4, y - 5), (CX, y - 3), (CX + w * 0.4, y - 5), (CX + w, y), (CX + w * 0.4, y + 8), (CX - w * 0.4, y + 8)]), LIP_UP, LIP_LINE, 1.5))
        p.append(line("M%s %s q%s %s %s 0" % (num(CX - w * 0.9), num(y + 0.5), num(w * 0.9), num(2.5), num(w * 1.8)), LIP_LINE, 1.8))
        p.append(ellipse(CX + 3, y + 4.5, w * 0.25, 1.5, "#f4c0b6", opacity=".8"))
    elif k == "bow":
        # Closed lips with a cupid's bow, small and coloured.
        w = style["w"]
        sm = style.get("smile", 2)
        up = [(CX - w, y - sm * 0.3), (CX - w * 0.45, y - 5), (CX, y - 3.2), (CX + w * 0.45, y - 5), (CX + w, y - sm * 0.3)]
        lo = [(CX + w, y - sm * 0.3), (CX + w * 0.4, y + 7), (CX - w * 0.4, y + 7)]
        p.append(fill(smooth_d(up + lo[1:]), style.get("lip", LIP_LO), opacity=".75"))
        p.append(fill(smooth_d(up + [(CX + w * 0.5, y + 0.8), (CX, y + 1.6), (CX - w * 0.5, y + 0.8)]), style.get("lip_up", LIP_UP), opacity=".6"))
        c = mouth_curve(w, sm, y=y + 0.5)
        o, _, _ = ribbon(c, taper_widths(len(c), 0.5, 1.2, 0.5))
        p.append(fill(smooth_d(o), LIP_LINE))
        p.append(ellipse(CX + 2, y + 4, w * 0.22, 1.3, "#fbe0d8", opacity=".8"))
    return document(p)


MOUTHS = [
    dict(kind="line", w=22, smile=-5, th=1.8),  # wide, sour
    dict(kind="buck", w=17),  # two front teeth
    dict(kind="line", w=16, smile=2, skew=5, th=1.6),  # crooked
    dict(kind="o", w=8, h=13),  # surprised
    dict(kind="pout", w=14),  # thick pout
    dict(kind="wave", w=15),  # nervous
    dict(kind="line", w=17, smile=-3, folds=1),  # stern, lined
    dict(kind="line", w=10, smile=0, th=1.4),  # small, flat
    dict(kind="open", w=15, h=9, smile=3, teeth=1),  # open, startled
    dict(kind="line", w=16, smile=4, folds=1, lower=1),  # old smile
    dict(kind="line", w=14, smile=0.5, lower=1),  # plain
    dict(kind="open", w=20, h=11, smile=6, teeth=1),  # wide grin
    dict(kind="line", w=12, smile=3.5),  # small smile
    dict(kind="cat", w=9, blush=1),  # cat mouth
    dict(kind="line", w=16, smile=5, dimples=1),  # dimpled smile
    dict(kind="line", w=14, smile=2, skew=-6, th=1.8),  # smirk
    dict(kind="line", w=13, smile=3.5, lower=1, lips=1),  # small smile, lower lip
    dict(kind="open", w=15, h=12, smile=5, teeth=1, tongue=1),  # laughing
    dict(kind="bow", w=12, smile=0.5),  # soft pout
    dict(kind="line", w=13, smile=4.5, lips=2),  # gentle smile
    dict(kind="open", w=19, h=9, smile=7, teeth=1, dimples=1),  # broad smile
    dict(kind="bow", w=9, smile=1.5, blush=1, lip="#e09a90", lip_up="#cc7e76"),  # tiny rosy mouth
    dict(kind="open", w=14, h=13, smile=6, tongue=1),  # delighted
    dict(kind="bow", w=13, smile=1),  # calm, full
    dict(kind="line", w=14, smile=4, skew=-3, lips=2, dimples=1),  # charming, lopsided
    dict(kind="line", w=11, smile=4, lips=2, blush=1),  # sweet, small
    dict(kind="bow", w=14, smile=3),  # full, smiling
    dict(kind="open", w=14, h=8, smile=6, teeth=1, blush=1),  # bright smile
    dict(kind="bow", w=11, smile=2, lip="#dc968c", lip_up="#c47a72"),  # fine, red lips
    dict(kind="open", w=16, h=10, smile=7, teeth=1, tongue=1, blush=1),  # radiant
]


# --------------------------------------------------------------------------
# Hair. All hair is drawn in light greys for the hair colour to tint. Hair1 is
# the front and top: a cap over the cranium whose inner edge is the hairline or
# fringe, with locks and strands over it. It always covers the cranium down to
# the temples, whatever the skin.


def quad_edge(a, b, bend, n=8):
    """Points from a to b along a curve bowed sideways by bend (fraction of the length)."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    dx, dy = b[0] - a[0], b[1] - a[1]
    c = (mx - dy * bend, my + dx * bend)
    return quad_pts(a, c, b, n)


def chain(points, bends, n=8):
    """A polyline through points, each segment bowed by its bend."""
    out = [points[0]]
    for i in range(len(points) - 1):
        b = bends[i] if isinstance(bends, (list, tuple)) else bends
        out += quad_edge(points[i], points[i + 1], b, n)[1:]
    return out


class HairPen:
    """Collects the drawing of one hair part: fills with outlines, strand lines, shine."""

    def __init__(self, gid="hg", back=False):
        # One gradient for every hair part, fixed to the canvas, so the layers meet without a seam.
        self.parts = []
        if back:
            stops = [(0, HAIR_FILL), (0.5, HAIR_DARK), (1, HAIR_BACK)]
        else:
            stops = [(0, HAIR_LIGHT), (0.45, HAIR_FILL), (1, HAIR_DARK)]
        self.defs = [lin_grad(gid, 0, 70, 0, 440, stops)]
        self.gid = gid

    def mass(self, pts, color=None, width=3.0):
        self.parts.append(shape(pts_d(pts), color or "url(#%s)" % self.gid, HAIR_LINE, width))

    def strand(self, pts, width=2.0, color=HAIR_STRAND, opacity=None):
        self.parts.append(line(pts_d(pts, close=False), color, width, opacity=opacity))

    def lock(self, center, w_root, w_mid=None, w_tip=0.6, peak=0.3, color=None, line_w=2.6):
        """A tapered lock along a centre line; its root end is left unoutlined (it grows from the hair)."""
        n = len(center)
        ws = taper_widths(n, w_root / 2, (w_mid or w_root) / 2, w_tip / 2, peak=peak)
        outline, a, b = ribbon(center, ws)
        self.parts.append(fill(pts_d(outline), color or "url(#%s)" % self.gid))
        self.parts.append(line(pts_d(a + b, close=False), HAIR_LINE, line_w))

    def shine(self, r, a0, a1, width, cy=HEAD_CY, opacity=".6"):
        pts = []
        for i in range(13):
            a = math.radians(lerp(a0, a1, i / 12))
            pts.append((CX + r * math.cos(a), cy - r * math.sin(a)))
        ws = taper_widths(len(pts), 0.3, width / 2, 0.3, peak=0.5)
        o, _, _ = ribbon(pts, ws)
        self.parts.append(fill(pts_d(o), "#ffffff", opacity=opacity))

    def doc(self):
        return document(self.parts, self.defs)


def silhouette(top, side, spikes=0, spike_h=0.0, curls=0, curl_h=0.0, a0=0.0, a1=180.0, lift=0.0, n=60, seed=0, puff=0.0):
    """The hair's outer edge over the cranium from angle a0 to a1 (right to left, over the top)."""
    rng = random.Random(seed)
    jitter = [rng.uniform(0.75, 1.25) for _ in range(max(spikes, curls) + 2)]
    out = []
    for i in range(n + 1):
        a = lerp(a0, a1, i / n)
        sa = math.sin(math.radians(a))
        r = HEAD_R + side + (top - side) * max(sa, 0) ** 1.6 + puff * math.sin(math.radians(2 * a)) ** 2
        if spikes:
            # Sharp points between 20 and 160 degrees.
            u = (a - 15) / 150
            if 0 <= u <= 1:
                f = u * spikes
                k = int(f)
                fr = f - k
                r += spike_h * jitter[k] * (1 - abs(2 * fr - 1)) ** 2.2 * (0.4 + 0.6 * sa)
        if curls:
            u = (a - 0) / 180
            f = u * curls
            k = int(f)
            fr = f - k
            r += curl_h * jitter[k] * math.sin(math.pi * fr) ** 0.7
        out.append((CX + r * math.cos(math.radians(a)), HEAD_CY - r * math.sin(math.radians(a)) - lift * sa))
    return out


def side_edge(x_out, y0, y1, flare=0.0, wave=0.0, n=12):
    """A side of hair hanging from y0 to y1 at x_out (right side), flaring outwards by flare, wavy by wave."""
    return [(x_out + flare * ((i / n) ** 1.5) + wave * math.sin(i / n * math.pi * 2.5), lerp(y0, y1, i / n)) for i in range(n + 1)]


def face_in(y, cover):
    """A point on the right face edge moved inwards by cover (below the ear band, the narrowest jaw)."""
    if y <= HEAD_CY:
        return (CX + HEAD_R - cover, y)
    if y <= SIDE_BOTTOM[1]:
        return (face_side_x(y) - cover, y)
    # Below the ear band: follow the slenderest jaw so no skin shows past the hair.
    t = min((y - SIDE_BOTTOM[1]) / 60.0, 1.0)
    return (lerp(SIDE_BOTTOM[0], 256, t * t) - cover, y)


def hair1(p):
    """One front-and-top hair from a dict of parameters (see HAIR_M1 and HAIR_F1)."""
    p = dict(dict(top=14, side=8, end=222, cover=6, sb=246, fringe="locks", part=0, n=5, tip=190, depth=24,
                  sweep=0.0, bend=0.12, spikes=0, spike_h=0, curls=0, curl_h=0, locks=(), end_in=None,
                  strands=1, shine=1, seed=0, hl=150, peak=0, temple=206, flare=0, ahoge=0, lift=0,
                  thin=0, tipvar=6, sidelock=None), **p)
    pen = HairPen()
    rng = random.Random(p["seed"] * 7 + 3)
    top, side = p["top"], p["side"]
    rx = HEAD_R + side  # the outer x offset at the temples
    outer = silhouette(top, side, p["spikes"], p["spike_h"], p["curls"], p["curl_h"], lift=p["lift"], seed=p["seed"], puff=p.get("puff", 0))
    end = p["end"]
    # Right side down to its end, the end turning in to the face; mirrored for the left.
    right_side = side_edge(CX + rx, HEAD_CY, end, p["flare"], p.get("wave", 0))[1:]
    if end <= 232:
        # Short: the hair stops above the ear and a sideburn runs down the face's edge.
        turn = [face_in(end + 2, -1.5), face_in(p["sb"], 1.5), face_in(p["sb"] - 3, p["cover"] + 4)]
        inner_right = [face_in(p["temple"] + 12, p["cover"])]
    elif p["end_in"] is not None:
        # A straight cut across the ends.
        bot = face_in(end - 4, p["end_in"])
        turn = [(CX + rx + p["flare"] - 2, end + 2), bot]
        inner_right = [face_in(y, p["cover"]) for y in (end - 30, (end + p["temple"]) / 2, p["temple"] + 12)]
        inner_right = [q for q in inner_right if q[1] < bot[1] - 6]
    else:
        # The ends fall in two pointed locks, the inner one shorter.
        xo = CX + rx + p["flare"]
        xi = face_in(end - 16, p["cover"])[0]
        tip_a = (xo - 3, end + 12)
        notch = (lerp(xo, xi, 0.45), end - 10)
        tip_b = (xi + 5, end - 4)
        turn = quad_edge((xo, end), tip_a, 0.12, 4)[1:] + quad_edge(tip_a, notch, -0.1, 4)[1:] + \
            quad_edge(notch, tip_b, -0.1, 4)[1:] + quad_edge(tip_b, face_in(end - 22, p["cover"]), 0.1, 4)[1:]
        inner_right = [face_in(y, p["cover"]) for y in ((end + p["temple"]) / 2 + 10, (end + p["temple"]) / 2 - 20, p["temple"] + 12)]
        inner_right = [q for q in inner_right if q[1] < end - 30]
    fringe = fringe_pts(p, rng)  # right temple -> left temple
    right_down = right_side + turn + inner_right  # down the right side, in, up the face's edge
    # Outline: up the left, over the top, down the right, across the fringe.
    outline = list(reversed(mirror(right_down))) + list(reversed(outer)) + right_down + fringe
    if p.get("shaved"):
        # A shaved head: only a shadow of stubble, no outline of its own.
        pen.parts.append(fill(pts_d(outline), HAIR_STRAND, opacity=".6"))
        rng2 = random.Random(5)
        for _ in range(70):
            a = rng2.uniform(15, 165)
            r = rng2.uniform(40, HEAD_R - 4)
            x, y = CX + r * math.cos(math.radians(a)), HEAD_CY - r * math.sin(math.radians(a))
            if y < hairline_y(p, x) - 4:
                pen.parts.append(circle(x, y, 0.9, HAIR_LINE, opacity=".5"))
        return pen.doc()
    pen.mass(outline, width=2.4 if p["thin"] else 3.0)
    # Strand lines from the part towards the fringe's notches.
    root = (CX + p["part"], HEAD_CY - HEAD_R - top * 0.2 + 4)
    if p["strands"]:
        for nx, ny in fringe_notches(p, fringe):
            c = ((root[0] + nx) / 2 + (nx - root[0]) * 0.35, (root[1] + ny) / 2 - 4)
            pts = quad_pts(root, c, (nx, ny), 10)
            k = 4 if p["strands"] == 1 else 2
            pen.strand(pts[k:], 2.0)
        # A few lines down the sides.
        if end > 240:
            for sx in (-1, 1):
                xs = CX + sx * (rx - 9)
                pen.strand([(xs, HEAD_CY - 10), (xs + sx * 2, (HEAD_CY + end) / 2), (xs + sx * (p["flare"] * 0.6 + 1), end - 18)], 1.8)
    if p["fringe"] in ("slick", "recede") and p["strands"]:
        # Combed-back lines towards the crown.
        crown_y = HEAD_CY - HEAD_R - top * 0.45 + 8
        for k in range(-3, 4):
            x0 = CX + k * 19
            y0 = hairline_y(p, x0) - 7 - (6 if p["fringe"] == "recede" and k else 0)
            x1 = CX + k * 9
            pen.strand(quad_pts((x0, y0), (x0 + k * 8, (y0 + crown_y) / 2), (x1, crown_y), 8), 1.8)
    for L in p["locks"]:
        draw_lock(pen, L, p)
    if p["ahoge"]:
        x0 = CX + p["part"] - 4
        y0 = HEAD_CY - HEAD_R - top + 8
        pen.lock(quad_pts((x0, y0), (x0 + 4, y0 - 34), (x0 + 24 * p["ahoge"], y0 - 26), 10), 9, 6, 0.8, peak=0.2)
    if p["shine"]:
        r = HEAD_R + top * 0.55
        pen.shine(r, 58, 122, 6 if p["shine"] == 1 else 9)
    return pen.doc()


def hairline_y(p, x):
    """Height of a plain hairline at x (for slicked hair)."""
    u = (x - CX) / 70.0
    y = p["hl"] + 16 * u * u
    if p["peak"]:
        y += p["peak"] * max(0, 1 - abs(u) * 3) - p["peak"] * 0.3
    return y


def fringe_pts(p, rng):
    """The fringe from the right temple to the left temple (points of the inner edge)."""
    kind = p["fringe"]
    temple = p["temple"]
    rt = face_in(temple, p["cover"])
    lt = (2 * CX - rt[0], rt[1])
    if kind == "slick" or kind == "recede":
        pts = []
        # Temples up to the hairline, across.
        for i in range(25):
            x = lerp(rt[0] - 4, lt[0] + 4, i / 24)
            y = hairline_y(p, x)
            if kind == "recede":
                u = abs(x - CX) / 70.0
                y -= 16 * math.sin(min(u, 1) * math.pi) ** 2 - 4
            pts.append((x, y))
        return [rt] + pts + [lt]
    if kind == "curtain":
        # Parted hair falling to both temples like curtains.
        part = (CX + p["part"], p["hl"])
        r_in = chain([rt, (lerp(rt[0], part[0], 0.55), p["tip"] - 20), part], [0.12, 0.1], 10)
        l_in = chain([part, (lerp(lt[0], part[0], 0.55), p["tip"] - 20 + p.get("asym", 0)), lt], [0.1, 0.12], 10)
        return r_in + l_in[1:]
    if kind == "blunt":
        y = p["tip"]
        pts = [rt, (rt[0] - 2, y - 6)]
        n = p["n"]
        for i in range(n + 1):
            x = lerp(rt[0] - 6, lt[0] + 6, i / n)
            pts.append((x, y + (2 if i % 2 else 0)))
        return pts + [(lt[0] + 2, y - 6), lt]
    # "locks": pointed locks whose tips lie along p["tip"], swept sideways.
    n = p["n"]
    tips, notches = [], []
    x_r, x_l = rt[0] - 2, lt[0] + 2
    span = x_r - x_l
    for i in range(n + 1):
        x = x_r - span * i / n
        u = (x - CX) / (span / 2)
        notches.append((x, p["tip"] - p["depth"] + 8 * u * u - rng.uniform(0, 4)))
    for i in range(n):
        x = x_r - span * (i + 0.5) / n + p["sweep"] * span / n
        u = (x - CX) / (span / 2)
        tips.append((x, p["tip"] + rng.uniform(-p["tipvar"], p["tipvar"]) * 0.6 + 6 * u * u * (1 if p["tip"] < 200 else 0.5)))
    pts = [rt]
    bend = p["bend"]
    for i in range(n):
        a, t, b = notches[i], tips[i], notches[i + 1]
        if i == 0:
            a = (rt[0], rt[1] - 4)
        if i == n - 1:
            b = (lt[0], lt[1] - 4)
        pts += quad_edge(a, t, -bend, 6)[1:]
        pts += quad_edge(t, b, -bend, 6)[1:]
    pts.append(lt)
    p["_notches"] = notches[1:-1]
    return pts


def fringe_notches(p, fringe):
    if p["fringe"] == "locks":
        return p.get("_notches", [])
    if p["fringe"] == "curtain":
        rt = face_in(p["temple"], p["cover"])
        return [(CX + p["part"] + 30, p["tip"] - 6), (CX + p["part"] - 30, p["tip"] - 6)] if p["n"] > 2 else []
    if p["fringe"] == "blunt":
        n = p["n"]
        rt = face_in(p["temple"], p["cover"])
        return [(lerp(rt[0] - 6, 2 * CX - rt[0] + 6, i / n), p["tip"]) for i in range(1, n)]
    return []


def draw_lock(pen, L, p):
    """Extra locks over the cap: dicts with a root, a bend point, a tip and widths."""
    pts = bez_pts(L["root"], L.get("c1", L["root"]), L.get("c2", L["tip"]), L["tip"], 14)
    ws = L.get("w", (12, 12, 1))
    for sx in ((-1, 1) if L.get("both", 1) else (1,)):
        q = pts if sx == 1 else mirror(pts)
        pen.lock(q, ws[0], ws[1], ws[2], peak=L.get("peak", 0.3))
        if L.get("strand"):
            pen.strand(q[2:-3], 1.6)


# Extra locks over the cap (drawn for both sides unless both=0).
HERO = dict(root=(CX + 18, 124), c1=(CX + 72, 130), c2=(CX + 90, 196), tip=(CX + 88, 300), w=(22, 18, 1), strand=1)
HERO_LONG = dict(HERO, tip=(CX + 92, 352), w=(24, 20, 1))
HERO_ONE = dict(HERO, root=(CX - 10, 122), c1=(CX + 60, 124), both=0, w=(26, 22, 1))
SWEEP = dict(root=(CX + 34, 122), c1=(CX - 10, 128), c2=(CX - 62, 160), tip=(CX - 86, 216), w=(34, 28, 2), both=0, strand=1)
SWEEP_R = dict(root=(CX - 34, 122), c1=(CX + 10, 128), c2=(CX + 62, 160), tip=(CX + 86, 216), w=(34, 28, 2), both=0, strand=1)
WISP = dict(root=(CX + 58, 150), c1=(CX + 74, 178), c2=(CX + 82, 218), tip=(CX + 82, 266), w=(12, 9, 1))
CHEEK = dict(root=(CX + 66, 160), c1=(CX + 84, 200), c2=(CX + 88, 262), tip=(CX + 80, 322), w=(18, 16, 1), strand=1)
CHEEK_LONG = dict(CHEEK, c2=(CX + 92, 290), tip=(CX + 88, 372), w=(18, 18, 1))
CURL_TIP = dict(root=(CX + 70, 180), c1=(CX + 90, 230), c2=(CX + 70, 300), tip=(CX + 92, 320), w=(16, 14, 2), strand=1)

# Men's front hair, plainest first.
HAIR_M1 = [
    dict(top=3, side=2, fringe="slick", hl=150, shaved=1),  # shaved head
    dict(top=6, side=5, fringe="recede", hl=132, strands=1, shine=0),  # receding, thin
    dict(top=5, side=3, fringe="slick", hl=146, peak=4, strands=0, shine=0),  # close crop
    dict(top=16, side=10, fringe="blunt", n=9, tip=184),  # bowl cut
    dict(top=22, side=12, fringe="locks", n=7, tip=180, depth=20, tipvar=12, spikes=5, spike_h=9),  # messy short
    dict(top=14, side=9, fringe="locks", n=5, tip=176, depth=22, ahoge=1),  # cowlick
    dict(top=24, side=6, fringe="slick", hl=144, lift=4),  # flat top
    dict(top=16, side=12, fringe="locks", n=6, tip=188, depth=26, end=262, cover=8, tipvar=8),  # shaggy over the ears
    dict(top=18, side=12, curls=9, curl_h=10, fringe="locks", n=7, tip=180, depth=16, bend=0.3),  # curly
    dict(top=18, side=9, fringe="slick", hl=146, peak=0, part=-26),  # neat, combed back
    dict(top=24, side=10, spikes=7, spike_h=20, fringe="locks", n=7, tip=184, depth=28, tipvar=10),  # spiky
    dict(top=14, side=8, fringe="curtain", hl=128, tip=204, end=228),  # short, parted
    dict(top=16, side=9, fringe="locks", n=5, sweep=-0.8, part=-34, tip=188, depth=30, bend=0.25),  # swept right
    dict(top=18, side=12, curls=5, curl_h=6, fringe="locks", n=6, tip=194, depth=24, end=272, cover=8),  # wavy
    dict(top=22, side=9, fringe="slick", hl=144, peak=10),  # widow's peak, swept back
    dict(top=20, side=10, spikes=4, spike_h=10, fringe="locks", n=6, tip=188, depth=28, tipvar=12),  # tousled
    dict(top=16, side=12, fringe="locks", n=7, tip=186, depth=26, end=296, cover=10, tipvar=8),  # long shaggy
    dict(top=16, side=9, fringe="locks", n=4, tip=184, depth=22, locks=(SWEEP,)),  # a heavy lock across
    dict(top=16, side=10, fringe="curtain", hl=126, tip=212, end=300, cover=10),  # parted, to the jaw
    dict(top=22, side=9, spikes=6, spike_h=14, fringe="locks", n=6, tip=186, depth=26),  # layered spikes
    dict(top=20, side=9, fringe="slick", hl=146, locks=(HERO,)),  # swept back, two locks
    dict(top=16, side=11, fringe="locks", n=8, tip=184, depth=24, end=252, cover=8),  # straight, with a fringe
    dict(top=16, side=9, fringe="locks", n=5, sweep=-0.5, part=-30, tip=190, depth=28, locks=(HERO_ONE,)),  # side part, one lock
    dict(top=22, side=13, puff=6, fringe="locks", n=6, sweep=1.0, part=24, tip=192, depth=30, bend=0.3, wave=3, end=250, cover=8),  # wind-swept
    dict(top=16, side=11, fringe="curtain", hl=124, tip=214, end=340, cover=10),  # long, parted
    dict(top=30, side=10, spikes=7, spike_h=24, fringe="locks", n=7, tip=186, depth=30, tipvar=10),  # tall spikes
    dict(top=16, side=9, fringe="locks", n=5, tip=178, depth=22, locks=(HERO,)),  # short fringe, two locks
    dict(top=16, side=11, fringe="locks", n=5, sweep=0.8, part=30, tip=188, depth=30, end=320, cover=10, bend=0.25),  # long, side part
    dict(top=22, side=10, fringe="slick", hl=148, puff=4, locks=(HERO_ONE,)),  # swept back, one long lock
    dict(top=20, side=11, fringe="locks", n=7, tip=182, depth=30, bend=0.2, end=250, cover=8),  # soft layers
    dict(top=14, side=9, fringe="curtain", hl=126, tip=200, end=236, locks=(HERO,)),  # parted, two locks
    dict(top=18, side=12, curls=6, curl_h=8, fringe="locks", n=6, tip=196, depth=28, end=320, cover=10),  # long waves
    dict(top=16, side=10, fringe="locks", n=5, sweep=-1.0, part=-36, tip=194, depth=36, end=252, cover=8, bend=0.3),  # long swept fringe
    dict(top=32, side=9, fringe="slick", hl=146, lift=6),  # high quiff
    dict(top=16, side=12, fringe="locks", n=6, tip=186, depth=30, end=330, cover=12, sweep=0.4),  # flowing
    dict(top=20, side=9, fringe="slick", hl=144, locks=(HERO_LONG,)),  # the swordsman's locks
    dict(top=16, side=12, fringe="locks", n=7, tip=182, depth=26, end=340, cover=11),  # fringe and long sides
    dict(top=16, side=11, fringe="curtain", hl=122, tip=206, end=350, cover=11, locks=(WISP,)),  # parted, flowing
    dict(top=18, side=10, fringe="locks", n=5, sweep=0.7, part=30, tip=186, depth=32, locks=(HERO_ONE,)),  # elegant
    dict(top=18, side=11, fringe="locks", n=6, tip=182, depth=30, locks=(HERO_LONG,)),  # the young lord
]

# Women's front hair, plainest first. Families: tucked behind the ears (end <= 232), cheek, jaw and long
# sides; sleek, plain and full volume; straight, wavy and curly.
HAIR_F1 = [
    dict(top=8, side=5, fringe="slick", hl=142, end=228, sb=238),  # scraped back
    dict(top=10, side=7, fringe="curtain", hl=126, tip=222, end=300, cover=12),  # flat, parted
    dict(top=20, side=14, puff=6, fringe="blunt", n=10, tip=198, end=292, cover=10, end_in=6),  # heavy bob
    dict(top=20, side=12, fringe="locks", n=7, tip=186, depth=22, tipvar=10, spikes=3, spike_h=8, end=262, cover=8),  # messy short
    dict(top=24, side=20, puff=8, curls=12, curl_h=10, fringe="locks", n=7, tip=186, depth=16, bend=0.3, end=290, cover=8, wave=4),  # curly
    dict(top=10, side=7, fringe="locks", n=4, sweep=0.6, part=30, tip=190, depth=26, end=228, sb=240),  # side part, tucked
    dict(top=14, side=10, fringe="locks", n=4, sweep=0.6, part=30, tip=192, depth=26, end=320, cover=10),  # side part
    dict(top=16, side=10, fringe="locks", n=6, tip=186, depth=22, end=252, cover=8),  # pixie
    dict(top=12, side=8, fringe="blunt", n=8, tip=190, end=300, cover=8, end_in=2),  # straight fringe, cheek length
    dict(top=22, side=16, puff=8, curls=6, curl_h=7, fringe="curtain", hl=126, tip=214, end=336, cover=12, wave=5),  # big waves, parted
    dict(top=14, side=10, fringe="locks", n=9, tip=184, depth=16, thin=1, end=296, cover=10, bend=0.05),  # airy fringe
    dict(top=14, side=10, fringe="locks", n=5, sweep=-0.8, part=-30, tip=196, depth=30, end=320, cover=10, bend=0.25),  # swept
    dict(top=12, side=8, fringe="locks", n=3, tip=176, depth=18, end=228, sb=242, locks=(SWEEP,)),  # tucked, a heavy lock
    dict(top=18, side=12, puff=4, fringe="locks", n=7, tip=192, depth=28, tipvar=8, end=300, cover=10),  # choppy
    dict(top=18, side=13, puff=5, fringe="locks", n=5, sweep=0.8, part=34, tip=194, depth=30, end=300, cover=10, flare=8),  # bob, swept
    dict(top=14, side=10, fringe="locks", n=6, tip=200, depth=32, end=346, cover=11),  # long fringe
    dict(top=12, side=9, fringe="curtain", hl=126, tip=204, end=312, cover=10, locks=(CHEEK,)),  # parted, framed
    dict(top=16, side=10, fringe="locks", n=7, tip=188, depth=24, ahoge=1, end=310, cover=10),  # with a sprout
    dict(top=20, side=16, puff=7, curls=4, curl_h=6, fringe="locks", n=5, sweep=0.7, part=28, tip=196, depth=28, end=338, cover=10, wave=5),  # soft waves
    dict(top=14, side=10, fringe="blunt", n=10, tip=192, end=344, cover=9, end_in=2),  # princess cut
    dict(top=10, side=7, fringe="curtain", hl=122, tip=206, end=228, sb=244, locks=(WISP,)),  # parted, tucked
    dict(top=14, side=10, fringe="locks", n=8, tip=190, depth=22, end=300, cover=10, locks=(CHEEK,)),  # fringe, framed
    dict(top=14, side=10, fringe="locks", n=4, sweep=1.0, part=-34, tip=190, depth=26, end=326, cover=10, locks=(SWEEP_R,)),  # swept, heavy lock
    dict(top=14, side=11, fringe="locks", n=4, tip=196, depth=40, end=320, cover=10, bend=0.2),  # split fringe
    dict(top=18, side=13, puff=4, fringe="locks", n=7, tip=196, depth=28, end=354, cover=12),  # long layers
    dict(top=24, side=18, puff=8, curls=9, curl_h=8, fringe="curtain", hl=126, tip=208, end=344, cover=12, wave=4),  # curls, parted
    dict(top=14, side=10, fringe="locks", n=5, sweep=-0.8, part=-30, tip=194, depth=30, end=320, cover=10, locks=(CHEEK,)),  # swept, framed
    dict(top=12, side=8, fringe="locks", n=6, tip=188, depth=22, end=228, sb=244, locks=(CHEEK_LONG,)),  # tucked, long locks
    dict(top=12, side=9, fringe="curtain", hl=124, tip=204, end=330, cover=12, locks=(WISP, CHEEK_LONG)),  # parted, long locks
    dict(top=14, side=10, fringe="locks", n=7, tip=184, depth=20, end=356, cover=11),  # short fringe, long sides
    dict(top=16, side=12, puff=5, fringe="locks", n=8, tip=190, depth=20, thin=1, ahoge=-1, end=320, cover=10, bend=0.05),  # airy, a sprout
    dict(top=14, side=10, fringe="locks", n=4, sweep=1.2, part=40, tip=204, depth=40, end=334, cover=10, bend=0.3),  # deep side part
    dict(top=18, side=12, puff=6, fringe="blunt", n=8, tip=192, end=330, cover=10, flare=6, locks=(WISP,)),  # rounded fringe
    dict(top=10, side=7, fringe="curtain", hl=124, tip=206, end=228, sb=246, locks=(CURL_TIP,)),  # parted, tucked, curled locks
    dict(top=16, side=11, fringe="locks", n=7, tip=194, depth=30, bend=0.25, end=344, cover=11, locks=(CHEEK,)),  # layered fringe
    dict(top=20, side=14, puff=6, fringe="locks", n=5, sweep=0.9, part=32, tip=200, depth=32, end=354, cover=10, wave=3, locks=(CHEEK_LONG,)),  # flowing side part
    dict(top=14, side=10, fringe="locks", n=4, tip=198, depth=40, end=352, cover=10, bend=0.2, locks=(WISP,)),  # split fringe, long
    dict(top=12, side=9, fringe="curtain", hl=122, tip=206, end=362, cover=12, locks=(CHEEK_LONG,)),  # celestial
    dict(top=18, side=13, puff=5, fringe="locks", n=7, tip=192, depth=26, end=344, cover=11, locks=(WISP, CHEEK)),  # soft layers, strands
    dict(top=16, side=11, fringe="locks", n=8, tip=192, depth=26, end=362, cover=11, locks=(CHEEK_LONG,)),  # the princess
]


# --------------------------------------------------------------------------
# The second hair: Hair2_1 behind the head (long hair, tails), Hair2_2 in front
# (buns, topknots, crowns, locks over the shoulders). One index picks both.


def back_hair(pen, bottom, half_w, flare=0.0, tips=7, tip_h=14, top_r=6.0, waves=0, strands=True):
    """Long hair hanging behind the head and shoulders."""
    arc = cranium_pts(5, 175, HEAD_R + top_r, 20)
    right = []
    # Close to the head down to the ears, so the front hair decides the face's frame; wider below.
    for i in range(1, 15):
        t = i / 14
        y = lerp(HEAD_CY, bottom, t)
        u = min(max((y - 250) / max(bottom - 250, 1), 0), 1)
        u = u * u * (3 - 2 * u)
        x = CX + lerp(HEAD_R + top_r * 0.5, half_w, u ** 0.7) + flare * u * u
        if waves:
            x += waves * math.sin(t * math.pi * 3)
        right.append((x, y))
    hem = []
    xr, xl = right[-1][0], 2 * CX - right[-1][0]
    for i in range(tips * 2 + 1):
        t = i / (tips * 2)
        x = lerp(xr, xl, t)
        hem.append((x, bottom + (tip_h if i % 2 else -tip_h * 0.2)))
    left = mirror(right)  # top -> bottom on the left
    # Outline: from the right top over the cranium to the left, down the left, hem left->right, up the right.
    pts = list(arc) + left + list(reversed(hem))[1:-1] + list(reversed(right))
    pen.mass(pts, width=3)
    if strands:
        for sx in (-1, 1):
            for k in range(2):
                x0 = CX + sx * (HEAD_R - 6 + k * 12)
                x1 = CX + sx * (half_w - 14 - k * 10 + flare * 0.7)
                pen.strand(quad_pts((x0, HEAD_CY + 30), (x0 + sx * 10, (HEAD_CY + bottom) / 2), (x1, bottom - 8), 10), 1.8)


def bun(pen, cx, cy, r, band=True, fan=None, wraps=2):
    """A bun of hair; fan=(half width, y) draws the hair gathered up into it from the head."""
    if fan:
        fw, fy = fan
        pts = [(cx - fw, fy), (cx - r * 0.55, cy + r * 0.55), (cx + r * 0.55, cy + r * 0.55), (cx + fw, fy)]
        pen.parts.append(fill(pts_d(pts), "url(#%s)" % pen.gid))
        pen.parts.append(line(pts_d(pts, close=False), HAIR_LINE, 2.6))
        for k in (-2, -1, 0, 1, 2):
            a = (cx + k * fw * 0.35, fy - 2)
            b = (cx + k * r * 0.18, cy + r * 0.5)
            pen.strand([a, b], 1.8)
    pen.parts.append(shape(smooth_d([(cx + r * math.cos(a), cy - r * 0.92 * math.sin(a)) for a in [i * math.pi / 8 for i in range(16)]]), "url(#%s)" % pen.gid, HAIR_LINE, 3))
    for k in range(wraps):
        rr = r * (0.78 - 0.25 * k)
        pen.strand(quad_pts((cx - rr, cy + rr * 0.25), (cx - rr * 0.1, cy - rr * 1.2), (cx + rr, cy - rr * 0.05), 10), 1.8)
    pen.shine(r * 0.7, 70, 140, 4, cy=cy, opacity=".55")
    if band:
        w = r * 0.8
        y = cy + r * 0.72
        pen.parts.append(shape("M%s %s h%s v7 h%s z" % (num(cx - w), num(y - 3.5), num(2 * w), num(-2 * w)), "#ffffff", HAIR_LINE, 2.2))


def pin(pen, x0, y0, x1, y1, bead=True, flower=False):
    """A hairpin: a thin stick with a bead or a small flower at its end."""
    pen.parts.append(line("M%s %s L%s %s" % (num(x0), num(y0), num(x1), num(y1)), HAIR_LINE, 6))
    pen.parts.append(line("M%s %s L%s %s" % (num(x0), num(y0), num(x1), num(y1)), "#ffffff", 3))
    if flower:
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            pen.parts.append(circle(x1 + 6 * math.cos(a), y1 + 6 * math.sin(a), 4.6, "#ffffff", stroke=HAIR_LINE, stroke_width=1.6))
        pen.parts.append(circle(x1, y1, 3, "#d0d0d0", stroke=HAIR_LINE, stroke_width=1.4))
    elif bead:
        pen.parts.append(circle(x1, y1, 5, "#ffffff", stroke=HAIR_LINE, stroke_width=2))


def crown(pen, cx, cy, w=20, h=18):
    """A small hair crown over a topknot."""
    pts = [(cx - w, cy + h * 0.5), (cx - w * 0.8, cy - h * 0.5), (cx - w * 0.3, cy - h * 0.7), (cx, cy - h), (cx + w * 0.3, cy - h * 0.7),
           (cx + w * 0.8, cy - h * 0.5), (cx + w, cy + h * 0.5)]
    pen.parts.append(shape(pts_d(pts), "#fafafa", HAIR_LINE, 2.6))
    pen.parts.append(line("M%s %s L%s %s" % (num(cx - w * 0.85), num(cy), num(cx + w * 0.85), num(cy)), HAIR_STRAND, 1.8))
    pin(pen, cx - w - 16, cy + 2, cx + w + 16, cy - 4, bead=True)


def tail(pen, root, c1, c2, tip, w0, wm, strands=2, peak=0.35):
    pts = bez_pts(root, c1, c2, tip, 18)
    pen.lock(pts, w0, wm, 2, peak=peak)
    for k in range(strands):
        off = (k - (strands - 1) / 2) * wm * 0.22
        q = [(x + off, y) for x, y in pts[3:-3]]
        pen.strand(q, 1.6)


def front_lock(pen, sx, y0=244, y1=462, w=26, x0=104, x1=96, wave=0.0):
    """Long hair falling in front of a shoulder (sx -1 left, +1 right)."""
    root = (CX + sx * x0, y0)
    tip = (CX + sx * x1, y1)
    c1 = (CX + sx * (x0 + 8 + wave), lerp(y0, y1, 0.35))
    c2 = (CX + sx * (x1 - 10 - wave), lerp(y0, y1, 0.7))
    tail(pen, root, c1, c2, tip, w, w * 1.1, strands=2, peak=0.4)


def braid(pen, sx, y0=262, y1=452, x0=100, x1=112, w=22):
    pts = bez_pts((CX + sx * x0, y0), (CX + sx * (x0 + 10), lerp(y0, y1, 0.4)), (CX + sx * (x1 + 4), lerp(y0, y1, 0.75)), (CX + sx * x1, y1), 9)
    for i, (x, y) in enumerate(pts[:-1]):
        ww = w * (1 - 0.25 * i / len(pts))
        k = 1 if i % 2 else -1
        seg = [(x - ww / 2, y - 6), (x + ww / 2 * 0.2 * k, y - 12), (x + ww / 2, y + 2), (x + ww / 2 * 0.1 * -k, y + 16), (x - ww / 2 * 0.9, y + 10)]
        pen.parts.append(shape(smooth_d(seg), "url(#%s)" % pen.gid, HAIR_LINE, 2.2))
    x, y = pts[-1]
    pen.parts.append(shape("M%s %s h16 v6 h-16 z" % (num(x - 8), num(y - 10)), "#ffffff", HAIR_LINE, 2))
    pen.lock([(x, y - 4), (x + 1, y + 8), (x, y + 22)], 14, 16, 4, peak=0.5)


def empty():
    return document([])


def h2_m(i):
    """(back, front) for a man's second hair of index i."""
    b, f = HairPen("hb", back=True), HairPen("hf")
    bb = bf = False
    if i == 1:  # small topknot
        bun(f, CX, 78, 18, fan=(34, 126)); bf = True
    elif i == 2:  # topknot under a crown with a pin
        bun(f, CX, 78, 18, band=False, fan=(34, 126)); crown(f, CX, 72, 20, 18); bf = True
    elif i == 3:  # high ponytail
        bun(b, CX + 8, 78, 18, band=True)
        tail(b, (CX + 30, 100), (CX + 130, 86), (CX + 150, 250), (CX + 122, 392), 34, 44); bb = True
    elif i == 4:  # long, loose
        back_hair(b, 396, 100, 2, tips=5, tip_h=16); bb = True
    elif i == 5:  # half up: topknot and long hair
        back_hair(b, 380, 98, 2, tips=5, tip_h=14); bun(f, CX, 80, 17, fan=(32, 126)); pin(f, CX - 34, 84, CX + 32, 72); bb = bf = True
    elif i == 6:  # low tail over the right shoulder
        back_hair(b, 300, 96, 0, tips=3, tip_h=8); bb = True
        tail(f, (CX + 70, 318), (CX + 104, 330), (CX + 118, 390), (CX + 112, 462), 26, 30, peak=0.45)
        f.parts.append(shape(smooth_d([(CX + 60, 314), (CX + 84, 306), (CX + 92, 322), (CX + 68, 332)]), "#ffffff", HAIR_LINE, 2)); bf = True
    elif i == 7:  # a wild mane
        back_hair(b, 404, 132, 12, tips=8, tip_h=22, top_r=12, waves=5); bb = True
    elif i == 8:  # a short tail tied high behind, hair to the nape
        bun(b, CX - 6, 80, 17, band=True)
        back_hair(b, 336, 100, 4, tips=5, tip_h=14, top_r=6); bb = True
    elif i == 9:  # long hair under a crown
        back_hair(b, 390, 100, 4, tips=5, tip_h=16); bun(f, CX, 80, 16, band=False, fan=(30, 126)); crown(f, CX, 74, 19, 17); bb = bf = True
    elif i == 10:  # long hair tied low behind, two locks in front
        back_hair(b, 370, 96, 0, tips=4, tip_h=12); front_lock(f, -1, y0=262, y1=420, w=18, x0=96, x1=104); bb = bf = True
    elif i == 11:  # high ponytail under a small crown
        tail(b, (CX + 20, 96), (CX + 140, 70), (CX + 156, 260), (CX + 128, 420), 36, 46)
        bun(f, CX, 80, 16, band=False, fan=(30, 126)); crown(f, CX, 74, 18, 16); bb = bf = True
    return (b.doc() if bb else empty()), (f.doc() if bf else empty())


def h2_f(i):
    """(back, front) for a woman's second hair of index i. Every one has hair behind."""
    b, f = HairPen("hb", back=True), HairPen("hf")
    bf = False
    if i == 0:  # a short bob behind
        back_hair(b, 330, 102, 4, tips=4, tip_h=8)
    elif i == 1:  # long and straight
        back_hair(b, 440, 110, 4, tips=6, tip_h=12)
    elif i == 2:  # a high bun with a pin, long hair
        back_hair(b, 420, 108, 4, tips=6, tip_h=12); bun(f, CX, 68, 26, band=False, fan=(40, 128)); pin(f, CX - 48, 68, CX + 50, 54); bf = True
    elif i == 3:  # two buns, hair to the shoulders
        back_hair(b, 360, 104, 2, tips=5, tip_h=10)
        for sx in (-1, 1):
            bun(f, CX + sx * 60, 94, 22, fan=None, wraps=1)
        bf = True
    elif i == 4:  # high ponytail
        back_hair(b, 320, 100, 0, tips=4, tip_h=8)
        bun(b, CX + 6, 76, 20, band=True)
        tail(b, (CX + 30, 96), (CX + 140, 80), (CX + 160, 270), (CX + 130, 430), 38, 48)
    elif i == 5:  # twin tails
        back_hair(b, 320, 100, 0, tips=4, tip_h=8)
        for sx in (-1, 1):
            tail(b, (CX + sx * 64, 130), (CX + sx * 140, 120), (CX + sx * 150, 280), (CX + sx * 128, 430), 30, 40)
            b.parts.append(shape(smooth_d([(CX + sx * 70, 120), (CX + sx * 88, 108), (CX + sx * 96, 128), (CX + sx * 80, 138)]), "#ffffff", HAIR_LINE, 2))
    elif i == 6:  # a braid over the right shoulder
        back_hair(b, 340, 102, 2, tips=4, tip_h=8); braid(f, 1); bf = True
    elif i == 7:  # an updo with hair sticks
        bun(b, CX, 82, 36, band=False, wraps=3)
        back_hair(b, 330, 100, 0, tips=4, tip_h=6)
        pin(f, CX - 66, 56, CX - 24, 100, flower=True); pin(f, CX + 62, 52, CX + 26, 98); bf = True
    elif i == 8:  # a flying immortal's loops
        back_hair(b, 420, 108, 4, tips=6, tip_h=12)
        for sx in (-1, 1):
            d = "M%s %s C%s %s %s %s %s %s" % (num(CX + sx * 6), num(120), num(CX + sx * 8), num(40), num(CX + sx * 64), num(30), num(CX + sx * 40), num(110))
            f.parts.append(line(d, HAIR_LINE, 17))
            f.parts.append(line(d, HAIR_FILL, 11))
            f.parts.append(line(d, HAIR_STRAND, 1.6))
        bun(f, CX, 100, 15, band=True); pin(f, CX + 18, 106, CX + 54, 80, flower=True); bf = True
    elif i == 9:  # long, with locks in front of both shoulders
        back_hair(b, 430, 110, 4, tips=6, tip_h=12)
        for sx in (-1, 1):
            front_lock(f, sx)
        bf = True
    elif i == 10:  # very long and wavy
        back_hair(b, 456, 130, 10, tips=7, tip_h=14, top_r=10, waves=7)
        front_lock(f, -1, y0=250, y1=466, w=28, x0=104, x1=98, wave=10); bf = True
    elif i == 11:  # half up with small side buns and ribbons
        back_hair(b, 436, 110, 4, tips=6, tip_h=12)
        for sx in (-1, 1):
            bun(f, CX + sx * 58, 98, 17, band=False, wraps=1)
        pin(f, CX + 40, 110, CX + 86, 84, flower=True)
        bf = True
    return b.doc(), (f.doc() if bf else empty())


# --------------------------------------------------------------------------
# Clothes: shoulders and collar, untinted. The skin's neck is drawn over them
# and ends in a V at V_POINT, so every collar starts from that V: a cross collar
# whose over panel runs from the right of the neck down to the lower left.


def shoulder_line(female):
    """The right shoulder from the neck's root to the canvas bottom."""
    if female:
        return [(CX + 26, 356), (CX + 58, 372), (CX + 108, 394), (CX + 146, 420), (CX + 164, 452), (CX + 170, 481)]
    return [(CX + 28, 354), (CX + 64, 370), (CX + 122, 392), (CX + 162, 416), (CX + 182, 448), (CX + 190, 481)]


def body_outline(female, grow=0.0):
    r = catmull(shoulder_line(female), 5)
    r = [(CX + (x - CX) * (1 + grow), y - grow * 60) for x, y in r]
    return mirror_d(r) + r


V_DIR = (-1 / math.hypot(1, V_SLOPE), -V_SLOPE / math.hypot(1, V_SLOPE))  # up the left neck line


def left_collar(off, width, top_y=350):
    """A band along the left neck line from the V up and round behind the neck; off shifts it outwards."""
    nx, ny = -abs(V_DIR[1]), abs(V_DIR[0])  # outward normal (down-left)
    inner, outer = [], []
    for k in range(9):
        L = 8 + k / 8 * 60
        x = V_POINT[0] + V_DIR[0] * L
        y = V_POINT[1] + V_DIR[1] * L
        if y < top_y + 8:
            y = top_y + 8 - (top_y + 8 - y) * 0.3
        inner.append((x + nx * off, y + ny * off))
        outer.append((x + nx * (off + width), y + ny * (off + width)))
    inner.append((CX - 14, top_y - 2))
    outer.append((CX - 20, top_y - 2 - width * 0.7))
    start = (V_POINT[0], V_POINT[1] + off * 1.2)
    return [start] + inner + list(reversed(outer)) + [(V_POINT[0] - 2, V_POINT[1] + (off + width) * 1.25)]


def right_collar(off, width, bottom=(130, 482), top_y=350):
    """The over panel's band: from behind the neck on the right, down the right neck line, through the V
    and on to the lower left."""
    nx, ny = abs(V_DIR[1]), abs(V_DIR[0])  # outward normal (down-right)
    up_in, up_out = [], []
    for k in range(8, -1, -1):
        L = k / 8 * 64
        x = V_POINT[0] - V_DIR[0] * L
        y = V_POINT[1] + V_DIR[1] * L
        if y < top_y + 8:
            y = top_y + 8 - (top_y + 8 - y) * 0.3
        up_in.append((x + nx * off, y + ny * off))
        up_out.append((x + nx * (off + width), y + ny * (off + width)))
    bx, by = bottom
    dx, dy = bx - V_POINT[0], by - V_POINT[1]
    L = math.hypot(dx, dy)
    px, py = dy / L, -dx / L  # normal pointing right/up
    low_in = (V_POINT[0] + dx + px * off, V_POINT[1] + dy + py * off * 0.3)
    low_out = [(V_POINT[0] + dx * t + px * (off + width), V_POINT[1] + dy * t + py * (off + width)) for t in (0.0, 1.0)]
    inner = [(CX + 14, top_y - 2)] + up_in + [low_in]
    outer = [(CX + 20, top_y - 2 - width * 0.7)] + up_out[:-1] + low_out
    return inner + list(reversed(outer))


def shade_lines(female, color, width=2.2, opacity=".55"):
    """Creases where the arms meet the body."""
    x = 150 if not female else 134
    out = []
    for sx in (-1, 1):
        out.append(line("M%s %s q%s %s %s %s" % (num(CX + sx * x), num(424), num(sx * 8), num(26), num(sx * 4), num(58)), color, width, opacity=opacity))
    return out


def robe(c, female):
    """A cross-collared robe from its colours; returns parts and defs."""
    parts, defs = [], []
    base, dark = c["base"], c["dark"]
    defs.append(lin_grad("cb", 0, 350, 0, 480, [(0, c.get("light", base)), (1, base)]))
    parts.append(shape(pts_d(body_outline(female)), "url(#cb)", INK, 3))
    parts += shade_lines(female, dark)
    for extra in c.get("under", ()):
        parts += extra(c, female, defs)
    # Inner collar then outer collar: the left band first, the over panel and its band on top.
    bottom = (CX - 72, 482)
    iw = c.get("inner_w", 0) if c.get("inner") else 0
    if iw:
        parts.append(shape(pts_d(left_collar(-2, iw)), c["inner"], INK, 2.4))
    lo = iw - 2
    parts.append(shape(pts_d(left_collar(lo, c["band_w"])), c["band"], INK, 2.6))
    parts.append(fill(pts_d([V_POINT, bottom, (CX + 40, 482), (CX + 20, 430)]), "url(#cb)"))
    if iw:
        parts.append(shape(pts_d(right_collar(-2, iw, bottom)), c["inner"], INK, 2.4))
    parts.append(shape(pts_d(right_collar(lo, c["band_w"], (bottom[0] + iw * 0.9, 482))), c["band"], INK, 2.6))
    for extra in c.get("extras", ()):
        parts += extra(c, female, defs)
    return parts, defs


def ex_patch(c, female, defs):
    x, y = (CX + 118, 420) if not female else (CX + 104, 420)
    return [shape(pts_d([(x, y), (x + 26, y - 6), (x + 30, y + 18), (x + 4, y + 24)]), c.get("patch", "#8c7350"), INK, 2),
            line("M%s %s l22 -5 M%s %s l24 -5" % (num(x + 3), num(y + 4), num(x + 5), num(y + 19)), "#5a4630", 1.2, stroke_dasharray="3 3")]


def ex_cape(c, female, defs):
    """A straw rain cape over the shoulders, open at the collar."""
    r = catmull(shoulder_line(female), 5)
    r = [(CX + (x - CX) * 1.04 + 2, y - 6) for x, y in r if y < 466]
    hem = [(lerp(r[-1][0], 2 * CX - r[-1][0], i / 12), 462 + (7 if i % 2 else 0)) for i in range(13)]
    # The opening: from the left shoulder's root down the collar to the V's foot and back up.
    opening = [(CX - 64, 372), (CX - 30, 430), (CX + 30, 430), (CX + 64, 372)]
    right = [q for q in r if q[0] > CX + 60]
    left = mirror_d(right)
    outline = [opening[1], opening[0]] + left[::-1] + hem[::-1] + right[::-1] + [opening[3], opening[2]]
    parts = [shape(pts_d(outline), c.get("cape", "#b59b62"), INK, 2.6)]
    for i in range(30):
        t = i / 29
        x = lerp(CX - 176, CX + 176, t)
        if abs(x - CX) < 40:
            continue
        y = 392 + 38 * (abs(x - CX) / 176) ** 2 - (14 if abs(x - CX) < 70 else 0)
        parts.append(line("M%s %s l%s %s" % (num(x), num(y), num((x - CX) * 0.05), num(462 - y - 4)), c.get("cape_line", "#7a6436"), 1.5, opacity=".75"))
    return parts


def ex_pauldrons(c, female, defs):
    parts = []
    defs.append(lin_grad("pl", 0, 380, 0, 470, [(0, c.get("plate_l", "#6b7482")), (1, c.get("plate", "#3d4450"))]))
    for sx in (-1, 1):
        for k in range(3):
            y0 = 392 + k * 19
            x0 = (124 if not female else 112) + k * 4
            w = 62 if not female else 54
            pts = [(x0, y0 - 14 + k * 2), (x0 + w * 0.55, y0 - 12), (x0 + w, y0 + 8), (x0 + w - 6, y0 + 26), (x0 + w * 0.5, y0 + 16), (x0 - 4, y0 + 12)]
            pts = [(CX + sx * px, py) for px, py in pts]
            parts.append(shape(smooth_d(pts, tension=0.7), "url(#pl)", INK, 2.4))
            parts.append(circle(CX + sx * (x0 + w * 0.3), y0 - 6, 2.4, c.get("rivet", "#c9a24f")))
    return parts


def ex_plates(c, female, defs):
    """A breastplate's rows of scales either side of the collar."""
    parts = []
    lim = 132 if not female else 116
    for row in range(3):
        y = 424 + row * 18
        for k in range(6):
            for sx in (-1, 1):
                x = CX + sx * (38 + k * 22 + (row % 2) * 11)
                if abs(x - CX) > lim:
                    continue
                parts.append(shape("M%s %s h20 v10 q-10 10 -20 0 z" % (num(x - 10), num(y)), c.get("scale", "#58606c"), INK, 1.6))
                parts.append(line("M%s %s h14" % (num(x - 7), num(y + 4)), c.get("plate_l", "#707a88"), 1.4, opacity=".8"))
    return parts


def ex_sash(c, female, defs):
    """A cloth sash over the left shoulder, down to the right."""
    pts = [(CX - 154, 404), (CX - 118, 384), (CX + 168, 482), (CX + 104, 482)]
    return [shape(pts_d(pts), c.get("sash", "#a8402f"), INK, 2.6),
            line("M%s %s L%s %s" % (num(CX - 136), num(404), num(CX + 132), num(482)), c.get("sash_line", "#d9b36c"), 2, opacity=".8")]


def ex_fur(c, female, defs):
    """A fur collar round the shoulders, open over the collar's V."""
    rx, ry = (126, 50) if not female else (112, 46)
    outer, inner = [], []
    for i in range(25):
        a = math.pi * i / 24
        bump = 5 if i % 2 else 0
        outer.append((CX - (rx + bump) * math.cos(a), 356 + (ry + bump) * math.sin(a)))
    pts = outer[:9] + [(CX - 20, 420), (CX, 400), (CX + 20, 420)] + outer[16:]
    inner = [(CX + 34, 352), (CX, 342), (CX - 34, 352)]
    parts = [shape(pts_d(pts + inner), c.get("fur", "#ece6da"), INK, 2.4)]
    for sx in (-1, 1):
        for k in range(4):
            x = CX + sx * (44 + k * 20)
            parts.append(line("M%s %s q%s %s %s %s" % (num(x), num(372 + k * 4), num(sx * 4), num(6), num(sx * 2), num(14)), c.get("fur_line", "#b8ae9c"), 1.6))
    return parts


def ex_clasp(c, female, defs):
    return [circle(CX - 2, 420, 7, "#c9a24f", stroke=INK, stroke_width=2), circle(CX - 2, 420, 2.5, "#8a6a2a")]


def ex_dots(c, female, defs):
    """A scattered round motif on the robe."""
    parts = []
    rng = random.Random(c.get("seed", 5))
    for _ in range(14):
        x = rng.uniform(CX - 160, CX + 160)
        y = rng.uniform(405, 475)
        if abs(x - CX) < 60:
            continue
        parts.append(circle(x, y, 5, "none", stroke=c.get("motif", "#d9b36c"), stroke_width=1.6, opacity=".7"))
        parts.append(circle(x, y, 1.6, c.get("motif", "#d9b36c"), opacity=".7"))
    return parts


def ex_clouds(c, female, defs):
    """Cloud scrolls on the shoulders."""
    parts = []
    for sx in (-1, 1):
        for k in range(2):
            x, y = CX + sx * (112 + k * 34), 424 + k * 22
            parts.append(line("M%s %s q6 -10 12 -2 q8 -6 12 4 q-4 8 -10 4" % (num(x - 12), num(y)), c.get("motif", "#e8dcc0"), 2, opacity=".75"))
    return parts


def ex_belt(c, female, defs):
    return [shape("M0 468 Q200 458 400 468 L400 482 L0 482 Z", c.get("belt", "#3a2e2a"), INK, 2.4)]


def ex_shawl(c, female, defs):
    """A light silk shawl over both arms."""
    pts_l = [(CX - 176, 482), (CX - 156, 418), (CX - 118, 394), (CX - 96, 400), (CX - 134, 432), (CX - 148, 482)]
    out = []
    for sx in (1, -1):
        q = pts_l if sx == 1 else mirror(pts_l)
        out.append(shape(smooth_d(q, tension=0.8), c.get("shawl", "#e8d6e0"), INK, 2, fill_opacity=".85"))
    return out


def ex_embroidery(c, female, defs):
    """A stitched line of gold along the over panel's band."""
    b = (CX - 72, 482)
    pts = right_collar(c.get("inner_w", 0) + c["band_w"] * 0.45 - 2, 0.1, b)
    n = len(pts) // 2
    return [line(pts_d(pts[1:n], close=False), c.get("motif", "#d9b36c"), 1.6, stroke_dasharray="5 4")]


CLOTHES_M = [
    dict(base="#8a7355", light="#9c8465", dark="#4a3c2c", band="#6e5a40", band_w=12, extras=(ex_patch, ex_belt), belt="#5a4a36"),  # farmer's hemp jacket
    dict(base="#7d8078", light="#8c8f86", dark="#3c3e3a", band="#5d605a", band_w=11, extras=(ex_cape,)),  # straw rain cape
    dict(base="#3f5f8f", light="#4f6f9f", dark="#1f2f4a", band="#f2ecdc", band_w=16),  # blue robe
    dict(base="#4a5a48", light="#5a6a56", dark="#253024", band="#2b3330", band_w=13, inner="#e8e2d0", inner_w=7, extras=(ex_patch,), patch="#5f6c58"),  # hunter
    dict(base="#e9e4d6", light="#f6f2e8", dark="#9a9484", band="#3f5f8f", band_w=15, inner="#f8f6f0", inner_w=6, extras=(ex_clouds,), motif="#9fb0c8"),  # white sect robe
    dict(base="#34466a", light="#40547a", dark="#1a2236", band="#1e2433", band_w=18, inner="#f2ecdc", inner_w=7),  # scholar's gown
    dict(base="#4f7f6a", light="#5f8f78", dark="#264034", band="#f2ecdc", band_w=14, inner="#d9b36c", inner_w=4, extras=(ex_clouds,), motif="#cfe0c8"),  # jade sect robe
    dict(base="#9a7a4a", light="#aa8a58", dark="#5a4424", band="#7a2f28", band_w=13, extras=(ex_sash,), sash="#a8402f", sash_line="#d9b36c"),  # wandering monk
    dict(base="#7a3540", light="#8a4450", dark="#3a1820", band="#2b2226", band_w=14, inner="#e8d8b0", inner_w=6, extras=(ex_dots, ex_embroidery), motif="#d9b36c"),  # merchant's brocade
    dict(base="#5e2a26", light="#6e3a32", dark="#2a1210", band="#2b2226", band_w=12, inner="#d8d0c0", inner_w=5, under=(ex_plates,), extras=(ex_pauldrons,), plate_l="#707a88", plate="#3a404c", scale="#59616d"),  # light armour
    dict(base="#3d6b6b", light="#4d7b7a", dark="#1c3434", band="#20302f", band_w=12, inner="#e8e2d0", inner_w=6, extras=(ex_fur, ex_clasp), fur="#d8d2c6"),  # traveller's fur collar
    dict(base="#4a3f5c", light="#5a4e6e", dark="#221c2c", band="#c9a24f", band_w=14, inner="#f2ecdc", inner_w=7, extras=(ex_embroidery, ex_clouds), motif="#f0d890"),  # noble's robe
]

CLOTHES_F = [
    dict(base="#5a6e8c", light="#6a7e9a", dark="#2c3648", band="#e8e2d4", band_w=12, extras=(ex_patch,), patch="#7a8aa4"),  # indigo cotton
    dict(base="#9c7a62", light="#ac8a70", dark="#54402e", band="#e6d8c0", band_w=12, extras=(ex_belt,), belt="#6a4e3a"),  # village jacket
    dict(base="#4f7f6a", light="#5f8f78", dark="#264034", band="#f2ecdc", band_w=15),  # green robe
    dict(base="#3f5f8f", light="#4f6f9f", dark="#1f2f4a", band="#f2ecdc", band_w=15),  # blue robe
    dict(base="#ece8dc", light="#f8f6ee", dark="#9e988a", band="#4f7f6a", band_w=14, inner="#fafaf4", inner_w=6, extras=(ex_clouds,), motif="#a8c4b4"),  # white sect robe
    dict(base="#b05a48", light="#c06a56", dark="#5a261c", band="#f2e6d0", band_w=13, inner="#d9b36c", inner_w=4),  # vermilion robe
    dict(base="#8a7a9c", light="#9a8aac", dark="#443a52", band="#f0e8f0", band_w=13, extras=(ex_shawl,), shawl="#e6d4dc"),  # lilac with a shawl
    dict(base="#5e2a26", light="#6e3a32", dark="#2a1210", band="#2b2226", band_w=12, inner="#d8d0c0", inner_w=5, under=(ex_plates,), extras=(ex_pauldrons,), plate_l="#7a8290", plate="#40464f", scale="#59616d"),  # light armour
    dict(base="#c8a25a", light="#d8b26a", dark="#6a5020", band="#7a2f28", band_w=13, inner="#f4ecd8", inner_w=6, extras=(ex_embroidery,), motif="#f6e0a0"),  # ochre robe
    dict(base="#2f4f6f", light="#3f5f7f", dark="#15263a", band="#c8ccd4", band_w=13, inner="#f2f2f0", inner_w=6, extras=(ex_fur, ex_clasp), fur="#f2eee6"),  # winter cloak
    dict(base="#e8b8a8", light="#f4c8b8", dark="#8a5a4e", band="#f8f0e8", band_w=13, inner="#c46a5a", inner_w=4, extras=(ex_shawl,), shawl="#f4e4c8"),  # peach robe
    dict(base="#2b2530", light="#3b3340", dark="#120e14", band="#c9a24f", band_w=13, inner="#a8402f", inner_w=5, extras=(ex_embroidery, ex_dots), motif="#d9b36c"),  # black and gold
]


def make_clothes(c, female):
    parts, defs = robe(c, female)
    return document(parts, defs)


# --------------------------------------------------------------------------
# Shared entry point


def write(out_dir, name, text):
    p = os.path.join(out_dir, name)
    with open(p, "w", encoding="utf-8") as f:
        f.write(text)
    if len(text.encode("utf-8")) > 20000:
        print("warning: %s is %d bytes" % (name, len(text.encode("utf-8"))), file=sys.stderr)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "art", "faces"))
    args = ap.parse_args(argv)
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    for i in range(3):
        write(out, "skin_%d.svg" % i, make_skin(i))
    for i in range(30):
        write(out, "eye1_%02d.svg" % i, eye1_parts(EYES[i]))
        write(out, "eye2_%02d.svg" % i, eye2_parts(EYES[i]))
        write(out, "brow_%02d.svg" % i, brow_parts(BROWS[i]))
        write(out, "mouth_%02d.svg" % i, mouth_parts(MOUTHS[i]))
    for sx, table in (("m", HAIR_M1), ("f", HAIR_F1)):
        for i, style in enumerate(table):
            write(out, "hair_%s1_%02d.svg" % (sx, i), hair1(dict(style, seed=i)))
    for i in range(12):
        back, front = h2_m(i)
        write(out, "hair_m2a_%02d.svg" % i, back)
        write(out, "hair_m2b_%02d.svg" % i, front)
        back, front = h2_f(i)
        write(out, "hair_f2a_%02d.svg" % i, back)
        write(out, "hair_f2b_%02d.svg" % i, front)
    for i in range(12):
        write(out, "clothes_m_%02d.svg" % i, make_clothes(CLOTHES_M[i], False))
        write(out, "clothes_f_%02d.svg" % i, make_clothes(CLOTHES_F[i], True))
    for s in range(7):
        write(out, "ear1_%d.svg" % s, make_ear(s, True))
        write(out, "ear2_%d.svg" % s, make_ear(s, False))


if __name__ == "__main__":
    main()
