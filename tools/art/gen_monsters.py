#!/usr/bin/env python3
"""Monster pictures for 薪火录: one square picture per monster kind, 240 x 240 units.

A battle card shows the picture of a fighter's kind (its Job) above the name
strip, so every creature is drawn whole in the upper nine tenths, stands on a
soft shadow and reads at half size: flat shapes with a dark ink outline, a few
tones each, gold and vermilion for what should catch the eye. Enemies stand on
the right of the field, so creatures seen from the side face left.

    python3 tools/art/gen_monsters.py                 # every kind
    python3 tools/art/gen_monsters.py 野鸡 斗鸡        # just these
    python3 tools/art/gen_monsters.py --out DIR

A picture is a function drawing into an Svg, listed in MONSTERS under the
kind's name (the guardians and the archmage's limbs under the names their
battles give them). Near kin share one drawing and a plan: the fowl, the
monkeys, the war machine's three grades, the limbs.

Same limits as the other generators: paths, circles, ellipses, rects, linear
and radial gradients, opacity, groups with transforms; no text, clipping or
filters. Python 3 standard library only; the output never changes by itself.
"""

import math
import os
import sys
from contextlib import contextmanager

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gen_backdrops import Svg, dab, mix, num, pts_d, run, spline  # noqa: E402

S = 240
INK = "#14181f"
GOLD, GOLD_LIGHT = "#d9b36c", "#f0cd6e"
VERMILION, VERMILION_DARK = "#c8553d", "#a8402f"
PAPER = "#efe6d2"
EYE = "#f0cd6e"


# --------------------------------------------------------------------------
# Pen: outlined flat shapes


def outlined(svg, d, fill, w=3.0, op=None):
    """A flat shape with the ink outline that every creature wears."""
    svg.path(d, fill, op, extra=f' stroke="{INK}" stroke-width="{num(w)}" stroke-linejoin="round"')


def stroke(svg, d, color=INK, w=3.0, op=None):
    """An open line, round at its ends."""
    a = f' stroke="{color}" stroke-width="{num(w)}" stroke-linecap="round" stroke-linejoin="round"'
    if op is not None:
        a += f' stroke-opacity="{op:.3g}"'
    svg.path(d, "none", extra=a)


def limb(svg, d, color, w):
    """A thick outlined stroke: legs, arms, staves, tails."""
    stroke(svg, d, INK, w + 5)
    stroke(svg, d, color, w)


def loop_d(pts):
    """A closed shape through the midpoints of its corner points, soft all round."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = [f"M{num(mids[-1][0])} {num(mids[-1][1])}"]
    for i in range(n):
        d.append(f"Q{num(pts[i][0])} {num(pts[i][1])} {num(mids[i][0])} {num(mids[i][1])}")
    return "".join(d) + "Z"


def sym(right, cx=120):
    """Corner points of a shape symmetric about x = cx, from its right half listed top to bottom."""
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    return right + left


def line_d(pts):
    return pts_d(pts, close=False)


def curve_d(pts, per=6):
    """An open smooth line through points."""
    return pts_d(spline(pts, per), close=False)


@contextmanager
def group(svg, transform):
    svg.body.append(f'<g transform="{transform}">')
    yield
    svg.body.append("</g>")


@contextmanager
def flipped(svg):
    """Draws mirrored left to right: the same creature facing the other way."""
    with group(svg, f"translate({S} 0) scale(-1 1)"):
        yield


def shadow(svg, cx=120, cy=222, rx=84, ry=11, op=0.45):
    svg.rect(cx - rx, cy - ry, 2 * rx, 2 * ry, svg.oval(cx, cy, rx, ry, [(0, INK, op), (0.7, INK, op * 0.5), (1, INK, 0)]))


def aura(svg, cx, cy, r, color, op=0.45):
    svg.circle(cx, cy, r, svg.radial(cx, cy, r, [(0, color, op), (0.5, color, op * 0.4), (1, color, 0)]))


def eye(svg, x, y, r, iris=EYE, slit=False):
    """A round eye: coloured iris, dark pupil, a speck of light."""
    outlined(svg, dab(x, y, r, r), iris, 2)
    if slit:
        svg.path(dab(x, y, r * 0.28, r * 0.85), INK)
    else:
        svg.circle(x, y, r * 0.5, INK)
    svg.circle(x - r * 0.3, y - r * 0.35, r * 0.22, "#ffffff")


def shade(color, t=0.35):
    return mix(color, INK, t)


def light(color, t=0.3):
    return mix(color, "#ffffff", t)


# --------------------------------------------------------------------------
# Fowl: one side view, facing left, for the wild hen, the barred hen, the
# fighting cock, the chick and the cock king.


def fowl(svg, f):
    body, breast = f["body"], f.get("breast", f["body"])
    with group(svg, f.get("at", "")):
        shadow(svg, 124, 222, 70 * f.get("shadow", 1), 10)
        legs = f.get("legs", "#d99a3a")
        for x0, x1 in ((112, 106), (138, 142)):
            limb(svg, line_d([(x0, 168), (x0 - 2, 196), (x1, 214)]), legs, 6)
            stroke(svg, line_d([(x1 - 14, 216), (x1 + 10, 216)]), INK, 9)
            stroke(svg, line_d([(x1 - 14, 216), (x1 + 10, 216)]), legs, 4)
        tail = f["tail"]
        if tail == "long":
            # A pheasant's train: long barred feathers swept back and up.
            for k, (tx, ty) in enumerate(((232, 96), (226, 74), (214, 58))):
                d = loop_d([(150, 128), (190, ty + 34), (tx, ty), (tx - 8, ty - 2), (184, ty + 22), (146, 112)])
                outlined(svg, d, f["tail_color"] if k != 1 else shade(f["tail_color"], 0.25))
            for bx in (176, 196, 214):
                stroke(svg, line_d([(bx, 98 - (bx - 176) * 0.6), (bx + 6, 110 - (bx - 176) * 0.6)]), GOLD, 3)
        elif tail == "sickle":
            # A cock's sickle plumes: tall dark arcs falling over.
            for k, (tx, ty, w) in enumerate(((214, 150, 16), (222, 126, 18), (204, 104, 16))):
                d = loop_d([(146, 120), (170, ty - 96), (tx + 10, ty - 70), (tx, ty), (tx - w, ty - 12), (180, ty - 70), (150, 136)])
                outlined(svg, d, f["tail_color"] if k % 2 == 0 else light(f["tail_color"], 0.18))
        elif tail == "hen":
            outlined(svg, loop_d([(150, 130), (170, 84), (196, 70), (204, 92), (190, 130), (168, 150)]), f["tail_color"])
        body_d = loop_d([(64, 118), (82, 98), (130, 96), (176, 104), (196, 130), (182, 166), (140, 182), (96, 176), (70, 150)])
        outlined(svg, body_d, body)
        # The breast, lighter or richer than the back.
        svg.path(loop_d([(70, 122), (90, 112), (112, 124), (120, 156), (104, 176), (78, 160)]), breast)
        wing = loop_d([(108, 124), (150, 112), (184, 126), (178, 152), (146, 162), (116, 150)])
        outlined(svg, wing, f.get("wing", shade(body, 0.2)), 2.5)
        for k in range(3):
            stroke(svg, curve_d([(128 + k * 14, 142 - k * 2), (146 + k * 12, 154 - k * 3), (166 + k * 6, 152 - k * 4)]),
                   shade(f.get("wing", body), 0.4), 2)
        if f.get("bars"):
            # Barred plumage: short dark chevrons all over the body.
            marks = []
            for row in range(4):
                for col in range(5):
                    x = 84 + col * 20 + (row % 2) * 10
                    y = 118 + row * 14
                    if 80 < x < 180 and 110 < y < 170:
                        marks.append(line_d([(x - 6, y - 3), (x, y + 2), (x + 6, y - 3)]))
            stroke(svg, "".join(marks), f["bars"], 2.5)
        # Neck and head.
        neck = loop_d([(60, 126), (50, 88), (56, 60), (80, 48), (98, 62), (100, 96), (94, 124)])
        outlined(svg, neck, f.get("neck", body))
        if f.get("hackles"):
            hk = []
            for k in range(6):
                y = 70 + k * 9
                hk.append(line_d([(94, y), (104 - k, y + 10), (88, y + 8)]))
            svg.path("".join(hk), f["hackles"])
            outlined(svg, loop_d([(56, 96), (62, 70), (90, 62), (104, 84), (106, 118), (84, 128), (62, 120)]),
                     f["hackles"], 2.5)
        # Comb, beak and wattle.
        comb = f.get("comb", 1.0)
        if comb:
            pts = [(58, 52)]
            for k in range(4):
                pts += [(60 + k * 10, 52 - 14 * comb - (4 if k == 1 else 0)), (66 + k * 10, 50)]
            outlined(svg, loop_d(pts + [(94, 56), (64, 58)]), VERMILION, 2.5)
        outlined(svg, pts_d([(56, 66), (34, 74), (56, 80)]), f.get("beak", GOLD_LIGHT), 2.5)
        if f.get("wattle", True):
            outlined(svg, loop_d([(52, 80), (58, 78), (60, 96), (52, 102), (48, 92)]), VERMILION, 2)
        if f.get("mask"):
            svg.path(loop_d([(58, 58), (78, 56), (86, 70), (72, 80), (58, 76)]), f["mask"])
        eye(svg, 70, 66, 7, f.get("eye", EYE))
        if f.get("brow"):
            stroke(svg, line_d([(60, 56), (80, 60)]), INK, 4)
        if f.get("spur"):
            outlined(svg, pts_d([(105, 196), (94, 194), (104, 190)]), GOLD_LIGHT, 2)


def wild_chicken(svg):
    fowl(svg, {"body": "#8a5a34", "breast": "#a86a3a", "wing": "#6e4628", "neck": "#7a4a2c",
               "tail": "long", "tail_color": "#5a3c26", "comb": 0.6, "mask": VERMILION, "bars": "#4a2e1c"})


def fighting_cock(svg):
    fowl(svg, {"body": "#2a2830", "breast": "#3a3440", "wing": "#7a2e22", "neck": "#2a2830", "hackles": "#d0662e",
               "tail": "sickle", "tail_color": "#203a3a", "comb": 1.3, "brow": True, "spur": True, "eye": "#f06a3a"})


def barred_hen(svg):
    fowl(svg, {"body": "#c8c6c0", "breast": "#dcdad4", "wing": "#a8a6a0", "neck": "#d0cec8", "tail": "hen",
               "tail_color": "#8d8f98", "bars": "#4a4c56", "comb": 0.8})


def chick(svg):
    """A fluffy round chick: no comb, no tail, big eye."""
    shadow(svg, 122, 210, 56, 9)
    for x in (108, 132):
        limb(svg, line_d([(x, 176), (x, 204)]), "#e0962e", 5)
        limb(svg, line_d([(x - 10, 206), (x + 8, 206)]), "#e0962e", 3)
    outlined(svg, loop_d([(76, 130), (90, 96), (130, 92), (166, 112), (174, 150), (150, 184), (100, 186), (76, 164)]), "#f4d058")
    outlined(svg, loop_d([(120, 132), (150, 122), (164, 140), (146, 158), (124, 152)]), "#e8b83a", 2.5)
    outlined(svg, loop_d([(74, 92), (80, 60), (112, 50), (138, 66), (136, 100), (110, 116), (82, 112)]), "#f8dc68")
    for k in range(3):
        stroke(svg, line_d([(104 + k * 6, 52), (102 + k * 8, 40 - k * 2)]), INK, 3)
        stroke(svg, line_d([(104 + k * 6, 52), (102 + k * 8, 40 - k * 2)]), "#f8dc68", 1.5)
    outlined(svg, pts_d([(78, 80), (56, 86), (78, 92)]), "#e88a2e", 2.5)
    eye(svg, 96, 78, 8, INK)
    svg.ellipse(112, 96, 8, 5, "#f09a80", 0.6)


def cock_king(svg):
    """The cock king: a towering rooster in a vermilion cloak with a gold crown."""
    fowl(svg, {"at": "translate(-8 18) scale(1.02)", "body": "#7a3222", "breast": "#b8542e", "wing": "#5a2418",
               "neck": "#c86a2e", "hackles": "#e0a040", "tail": "sickle", "tail_color": "#1e3448", "comb": 1.0,
               "brow": True, "spur": True, "eye": "#ffcc40", "shadow": 1.2})
    # Cloak over the back, fastened at the neck with a gold clasp.
    outlined(svg, loop_d([(98, 100), (150, 96), (196, 128), (204, 176), (176, 196), (150, 170), (112, 150)]), VERMILION_DARK)
    stroke(svg, curve_d([(110, 112), (160, 112), (192, 140), (198, 176)]), GOLD, 3)
    outlined(svg, dab(100, 108, 8, 8), GOLD_LIGHT, 2.5)
    # The crown: a gold band with three points and red gems.
    crown = [(38, 58), (40, 30), (50, 44), (60, 20), (70, 42), (82, 24), (86, 56)]
    outlined(svg, pts_d(crown + [(84, 62), (40, 64)]), GOLD_LIGHT, 3)
    svg.path(pts_d([(40, 52), (86, 48), (85, 56), (40, 60)]), GOLD)
    for x, y in ((40, 30), (60, 20), (82, 24)):
        outlined(svg, dab(x, y, 4.5, 4.5), VERMILION, 2)
    outlined(svg, dab(62, 52, 4, 4), "#4aa0c8", 1.5)


def wild_duck(svg):
    """A mallard on the water: green head, white collar, chestnut breast."""
    water = svg.linear(0, 170, 0, 230, [(0, "#3a6a78"), (1, "#1e3a48")])
    svg.path(loop_d([(20, 196), (120, 182), (224, 196), (210, 224), (120, 232), (30, 222)]), water, 0.8)
    stroke(svg, line_d([(40, 206), (80, 204)]) + line_d([(150, 212), (200, 210)]) + line_d([(90, 222), (130, 220)]),
           "#8ac0c8", 3, 0.7)
    outlined(svg, loop_d([(56, 150), (80, 126), (150, 124), (206, 134), (220, 120), (218, 150), (190, 188), (100, 194), (60, 180)]), "#9a9690")
    svg.path(loop_d([(58, 152), (80, 132), (106, 140), (110, 180), (80, 188), (60, 176)]), "#7a3a28")
    outlined(svg, loop_d([(110, 140), (160, 132), (200, 142), (190, 170), (140, 172), (112, 160)]), "#6a6660", 2.5)
    outlined(svg, pts_d([(150, 150), (190, 150), (186, 162), (150, 164)]), "#3a5aa8", 2)
    stroke(svg, line_d([(150, 149), (190, 149)]), "#ffffff", 2)
    outlined(svg, loop_d([(66, 146), (56, 110), (58, 80), (86, 66), (110, 80), (108, 112), (96, 146)]), "#2a7a4a")
    svg.path(loop_d([(70, 90), (90, 78), (104, 92), (86, 104)]), "#3a9a5a", 0.7)
    stroke(svg, curve_d([(62, 132), (80, 140), (100, 132)]), "#ffffff", 4)
    outlined(svg, loop_d([(62, 88), (34, 94), (26, 104), (40, 106), (64, 100)]), "#e8c040", 2.5)
    eye(svg, 76, 86, 5.5, INK)


def water_snake(svg):
    """A water snake coiled low over ripples, head raised, tongue out."""
    water = svg.linear(0, 180, 0, 230, [(0, "#2e5a64"), (1, "#16303a")])
    svg.path(loop_d([(12, 200), (120, 186), (228, 200), (214, 226), (120, 234), (24, 224)]), water, 0.8)
    stroke(svg, line_d([(30, 210), (64, 208)]) + line_d([(170, 214), (214, 212)]), "#7ab8b8", 3, 0.7)
    body = [(216, 196), (196, 176), (160, 186), (124, 200), (88, 190), (70, 160), (88, 132), (124, 128),
            (150, 110), (140, 80), (110, 66), (82, 70)]
    spine = spline(body, 8)
    left, right = [], []
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        a, b = spine[max(0, i - 1)], spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        w = 4 + 18 * math.sin(math.pi * min(1.0, (i + 4) / n)) ** 0.6
        left.append((x - dy / ln * w, y + dx / ln * w))
        right.append((x + dy / ln * w, y - dx / ln * w))
    outlined(svg, pts_d(left + list(reversed(right))), "#3a8a6a")
    svg.path(pts_d(left[4:] + list(reversed(spine[4:]))), "#c8d890", 0.85)
    marks = []
    for i in range(6, n - 8, 7):
        x, y = spine[i]
        marks.append(dab(x, y, 5, 4))
    svg.path("".join(marks), "#1e5a48")
    # The head, wedge-shaped, turned to the left.
    outlined(svg, loop_d([(96, 58), (70, 52), (40, 62), (34, 76), (52, 86), (84, 86), (100, 78)]), "#3a8a6a")
    svg.path(loop_d([(44, 74), (70, 74), (90, 80), (60, 84)]), "#c8d890", 0.85)
    stroke(svg, line_d([(36, 74), (18, 78), (10, 72)]) + line_d([(18, 78), (10, 84)]), VERMILION, 2.5)
    eye(svg, 62, 64, 6, "#f0cd6e", slit=True)


def reed_sprite(svg):
    """A reed sprite: a sheaf of reeds with a cattail head, leaf arms and two bright eyes."""
    shadow(svg, 120, 220, 60, 9)
    for x0, x1, c in ((98, 90, "#6a8a3a"), (142, 150, "#5a7a30")):
        limb(svg, line_d([(x0 + 10, 170), (x0, 200), (x1, 214)]), c, 7)
    outlined(svg, loop_d([(90, 100), (104, 84), (140, 84), (152, 104), (150, 160), (138, 184), (102, 184), (88, 160)]), "#8aa848")
    for x in (104, 118, 132, 144):
        stroke(svg, line_d([(x, 96), (x + 2, 176)]), "#5a7a30", 2.5)
    stroke(svg, line_d([(92, 134), (150, 134)]), GOLD, 4)
    # Leaf arms, one waving.
    outlined(svg, loop_d([(92, 120), (60, 108), (36, 78), (54, 90), (80, 104)]), "#9ab850", 2.5)
    outlined(svg, loop_d([(148, 118), (182, 124), (206, 150), (186, 144), (156, 134)]), "#9ab850", 2.5)
    # The cattail head with its spike.
    stroke(svg, line_d([(122, 24), (122, 8)]), INK, 6)
    stroke(svg, line_d([(122, 24), (122, 8)]), "#8aa848", 3)
    outlined(svg, loop_d([(104, 40), (120, 22), (138, 40), (142, 80), (120, 96), (100, 80)]), "#8a5a34")
    svg.path(loop_d([(108, 44), (120, 30), (130, 44), (124, 60), (112, 58)]), "#a87448", 0.8)
    eye(svg, 112, 66, 6, "#f4f0c0")
    eye(svg, 132, 66, 6, "#f4f0c0")
    stroke(svg, curve_d([(114, 82), (122, 86), (130, 82)]), INK, 2.5)
    for x, y, h in ((40, 190, 40), (204, 196, 30), (24, 200, 26)):
        stroke(svg, curve_d([(x, y + h), (x + 2, y + h * 0.4), (x + 6, y)]), "#5a7a30", 3, 0.8)


def yellow_dog(svg):
    """大黄: a big friendly yellow dog, side view, facing left, tail up."""
    shadow(svg, 126, 214, 90, 10)
    fur, dark, belly = "#d8a040", "#a8762a", "#f0d08a"
    for x, c in ((150, dark), (84, dark)):
        limb(svg, line_d([(x + 6, 150), (x + 2, 190), (x - 4, 204)]), c, 16)
    outlined(svg, loop_d([(196, 108), (216, 76), (228, 70), (222, 96), (206, 124)]), fur)
    outlined(svg, loop_d([(64, 118), (90, 100), (160, 98), (204, 110), (212, 146), (190, 170), (110, 172), (72, 158)]), fur)
    svg.path(loop_d([(90, 150), (140, 160), (190, 156), (170, 172), (104, 172)]), belly)
    for x, c in ((176, fur), (100, fur)):
        limb(svg, line_d([(x, 150), (x - 2, 192), (x - 8, 206)]), c, 16)
        outlined(svg, dab(x - 12, 208, 13, 7), belly, 2.5)
    outlined(svg, dab(76, 208, 12, 6), shade(belly, 0.15), 2.5)
    outlined(svg, dab(138, 208, 12, 6), shade(belly, 0.15), 2.5)
    # Head, muzzle and a floppy ear.
    outlined(svg, loop_d([(48, 102), (40, 70), (60, 50), (92, 52), (108, 76), (104, 112), (78, 124)]), fur)
    outlined(svg, loop_d([(48, 88), (22, 90), (12, 104), (22, 118), (56, 116), (70, 104)]), belly)
    outlined(svg, dab(16, 100, 7, 6), INK, 1)
    stroke(svg, curve_d([(22, 116), (38, 120), (54, 114)]), INK, 2.5)
    svg.path(loop_d([(26, 118), (34, 134), (44, 130), (42, 118)]), "#e07070")
    outlined(svg, loop_d([(78, 52), (96, 46), (112, 64), (110, 96), (98, 100), (90, 74)]), dark)
    eye(svg, 60, 74, 6.5, "#5a3420")
    # A red collar with a gold bell.
    outlined(svg, loop_d([(72, 118), (98, 108), (110, 114), (86, 128)]), VERMILION, 2.5)
    outlined(svg, dab(90, 128, 7, 7), GOLD_LIGHT, 2)


def boxer(svg):
    """拳师: a burly boxer in a dark vest and sash, wrapped fists up, feet planted."""
    shadow(svg, 120, 224, 84, 10)
    skin, vest, trousers = "#d8a07a", "#2b3442", "#4a4250"
    # Legs in wide trousers, cloth shoes.
    outlined(svg, loop_d([(86, 150), (118, 152), (112, 206), (78, 208)]), trousers)
    outlined(svg, loop_d([(122, 152), (156, 150), (166, 208), (130, 206)]), trousers)
    outlined(svg, loop_d([(70, 204), (110, 202), (114, 218), (66, 218)]), INK)
    outlined(svg, loop_d([(130, 202), (170, 204), (176, 218), (128, 218)]), INK)
    # Torso: bare arms, vest over the chest.
    outlined(svg, loop_d(sym([(150, 66), (176, 80), (172, 120), (158, 156)])), skin)
    outlined(svg, loop_d([(92, 70), (108, 66), (116, 156), (84, 156), (70, 110)]), vest)
    outlined(svg, loop_d([(148, 70), (132, 66), (124, 156), (156, 156), (170, 110)]), vest)
    stroke(svg, line_d([(108, 68), (116, 154)]) + line_d([(132, 68), (124, 154)]), GOLD, 3)
    outlined(svg, loop_d([(82, 144), (158, 144), (162, 162), (78, 162)]), VERMILION)
    # The sash's knot at the hip, its two ends fluttering out to the side.
    outlined(svg, loop_d([(154, 150), (176, 160), (184, 182), (166, 174)]), VERMILION_DARK, 2.5)
    outlined(svg, loop_d([(154, 154), (170, 170), (168, 194), (156, 176)]), VERMILION_DARK, 2.5)
    outlined(svg, dab(154, 153, 7, 7), VERMILION, 2.5)
    # Arms: upper arms out, forearms up, wrapped fists before the face.
    for side in (-1, 1):
        sx = 120 + side * 50
        limb(svg, line_d([(sx, 82), (120 + side * 74, 112), (120 + side * 50, 62)]), skin, 20)
        outlined(svg, dab(120 + side * 46, 54, 16, 15), PAPER)
        stroke(svg, line_d([(120 + side * 34, 50), (120 + side * 58, 50)]) + line_d([(120 + side * 34, 58), (120 + side * 58, 58)]),
               "#a9a69e", 2)
    # Head: shaved, a topknot, heavy brows and a cheerful moustache.
    outlined(svg, loop_d([(100, 46), (104, 22), (120, 16), (136, 22), (140, 46), (132, 64), (108, 64)]), skin)
    outlined(svg, dab(120, 12, 8, 7), INK, 2)
    stroke(svg, line_d([(106, 32), (116, 35)]) + line_d([(124, 35), (134, 32)]), INK, 4)
    svg.circle(112, 40, 2.6, INK)
    svg.circle(128, 40, 2.6, INK)
    outlined(svg, loop_d([(108, 52), (120, 48), (132, 52), (120, 56)]), INK, 1.5)


def ghost(svg):
    """孤魂: a lonely little ghost drifting over the grass, a cold light about it."""
    aura(svg, 120, 110, 110, "#6ad8c0", 0.35)
    shadow(svg, 120, 222, 50, 7, 0.3)
    body = [(120, 24), (160, 34), (176, 80), (172, 140), (186, 176), (200, 204), (166, 190), (150, 210), (126, 188),
            (100, 206), (86, 182), (56, 192), (70, 150), (64, 90), (80, 40)]
    outlined(svg, loop_d(body), "#d6f0e8")
    svg.path(loop_d([(136, 46), (160, 70), (164, 130), (150, 170), (140, 120)]), "#a8d8cc", 0.8)
    outlined(svg, loop_d([(72, 110), (44, 120), (40, 140), (62, 134), (78, 130)]), "#d6f0e8", 2.5)
    outlined(svg, loop_d([(164, 108), (192, 112), (198, 132), (176, 128), (162, 130)]), "#d6f0e8", 2.5)
    svg.path(dab(100, 84, 8, 11), INK)
    svg.path(dab(136, 84, 8, 11), INK)
    svg.circle(97, 80, 2.5, "#ffffff")
    svg.circle(133, 80, 2.5, "#ffffff")
    outlined(svg, dab(118, 112, 6, 8), "#3a4a50", 2)
    stroke(svg, line_d([(90, 70), (104, 66)]) + line_d([(132, 66), (146, 70)]), INK, 3)
    for x, y in ((46, 60), (196, 56), (30, 170)):
        aura(svg, x, y, 16, "#6ad8c0", 0.7)
        svg.circle(x, y, 4, "#e0fff4")


def jiangshi(svg):
    """僵尸: the hopping corpse in an official's robe and hat, arms out straight, a talisman on its brow."""
    shadow(svg, 120, 224, 70, 9)
    skin, robe, trim = "#a8c0a8", "#2e3a5a", GOLD
    outlined(svg, loop_d(sym([(144, 80), (160, 120), (166, 190), (170, 214)])), robe)
    svg.path(loop_d(sym([(132, 96), (140, 130), (138, 176), (132, 210)])), "#3a4a70")
    stroke(svg, line_d([(120, 84), (120, 214)]), trim, 3)
    outlined(svg, loop_d(sym([(130, 120), (134, 150)])), "#8a3a2e", 2.5)
    outlined(svg, pts_d([(100, 126), (140, 126), (140, 148), (100, 148)]), GOLD_LIGHT, 2.5)
    svg.path(pts_d([(110, 132), (130, 132), (130, 142), (110, 142)]), VERMILION_DARK)
    outlined(svg, pts_d([(76, 212), (110, 212), (110, 222), (72, 222)]), INK)
    outlined(svg, pts_d([(130, 212), (164, 212), (168, 222), (130, 222)]), INK)
    # Both arms straight out towards the left, sleeves hanging.
    for y in (96, 118):
        outlined(svg, loop_d([(120, y), (60, y - 4), (40, y), (40, y + 18), (60, y + 22), (120, y + 20)]), robe)
        stroke(svg, line_d([(44, y + 2), (44, y + 16)]), trim, 3)
        outlined(svg, loop_d([(40, y + 2), (22, y + 4), (14, y + 10), (22, y + 16), (40, y + 16)]), skin, 2.5)
        stroke(svg, line_d([(20, y + 6), (10, y + 6)]) + line_d([(20, y + 12), (10, y + 13)]), INK, 2)
    # Head and the round hat with a bead on top.
    outlined(svg, loop_d([(98, 52), (102, 30), (138, 30), (142, 52), (136, 80), (104, 80)]), skin)
    outlined(svg, loop_d([(88, 34), (120, 28), (152, 34), (150, 42), (90, 42)]), INK)
    outlined(svg, loop_d([(100, 34), (104, 12), (136, 12), (140, 34)]), "#1e2430")
    outlined(svg, dab(120, 8, 6, 6), VERMILION, 2)
    # The talisman: a yellow paper strip with red brush marks.
    outlined(svg, pts_d([(112, 38), (128, 38), (130, 82), (110, 82)]), "#f0d868", 2)
    stroke(svg, curve_d([(120, 44), (116, 52), (124, 58), (116, 66), (122, 74)]), VERMILION_DARK, 2.5)
    stroke(svg, line_d([(114, 50), (126, 50)]), VERMILION_DARK, 2)
    svg.path(dab(106, 58, 4, 3) + dab(134, 58, 4, 3), INK)
    stroke(svg, line_d([(108, 72), (114, 70)]), INK, 2)


def skeleton(svg):
    """骷髅兵: a rattling skeleton soldier with a dented helmet, a round shield and a notched sword."""
    shadow(svg, 120, 224, 70, 9)
    bone, shade_bone = "#e4dcc4", "#b8ae94"
    for x0, x1 in ((108, 100), (132, 142)):
        limb(svg, line_d([(x0, 150), (x0 - 2, 180), (x1, 210)]), bone, 7)
        outlined(svg, loop_d([(x1 - 14, 208), (x1 + 10, 208), (x1 + 12, 218), (x1 - 16, 218)]), shade_bone, 2.5)
    outlined(svg, loop_d(sym([(134, 138), (140, 152), (124, 158)])), bone, 2.5)
    limb(svg, line_d([(120, 80), (120, 140)]), bone, 6)
    for k in range(4):
        y = 92 + k * 11
        w = 24 - k * 2
        stroke(svg, curve_d([(120 - w, y + 6), (120 - w * 0.6, y), (120, y - 1), (120 + w * 0.6, y), (120 + w, y + 6)]), INK, 7)
        stroke(svg, curve_d([(120 - w, y + 6), (120 - w * 0.6, y), (120, y - 1), (120 + w * 0.6, y), (120 + w, y + 6)]), bone, 3.5)
    # Sword arm to the left, raised.
    limb(svg, line_d([(100, 84), (76, 104), (60, 80)]), bone, 6)
    outlined(svg, pts_d([(56, 84), (40, 20), (48, 14), (66, 78)]), "#9aa0a8", 2.5)
    svg.path(pts_d([(46, 40), (52, 44), (50, 50), (46, 46)]), INK)
    outlined(svg, pts_d([(44, 84), (74, 76), (76, 84), (46, 92)]), GOLD, 2.5)
    # Shield on the right.
    limb(svg, line_d([(140, 84), (160, 110)]), bone, 6)
    outlined(svg, dab(170, 124, 34, 38), "#6a4a2e")
    outlined(svg, dab(170, 124, 22, 25), "#8a6a3e", 2)
    outlined(svg, dab(170, 124, 8, 8), GOLD, 2)
    stroke(svg, line_d([(150, 100), (160, 112)]), INK, 3)
    # Skull under a battered helmet.
    outlined(svg, loop_d([(100, 56), (102, 34), (120, 26), (140, 34), (142, 56), (132, 76), (108, 76)]), bone)
    svg.path(dab(110, 54, 7, 8) + dab(132, 54, 7, 8), INK)
    svg.circle(110, 55, 2.4, "#7fe0e0")
    svg.circle(132, 55, 2.4, "#7fe0e0")
    svg.path(pts_d([(121, 60), (117, 68), (125, 68)]), INK)
    stroke(svg, line_d([(108, 72), (134, 72)]) + line_d([(114, 68), (114, 76)]) + line_d([(121, 68), (121, 76)])
           + line_d([(128, 68), (128, 76)]), INK, 2)
    outlined(svg, loop_d([(92, 44), (98, 20), (120, 10), (142, 20), (148, 44), (134, 38), (106, 38)]), "#7a6e5a")
    stroke(svg, line_d([(120, 10), (120, 0)]), INK, 5)
    stroke(svg, line_d([(126, 18), (132, 28)]), INK, 2)


# --------------------------------------------------------------------------
# Monkeys: one seated figure for the macaque, the heir and the king.


def monkey(svg, m):
    fur, face = m["fur"], m["face"]
    with group(svg, m.get("at", "")):
        shadow(svg, 120, 222, 76, 10)
        # Curling tail behind.
        limb(svg, curve_d([(150, 190), (196, 196), (214, 160), (196, 130), (180, 140)]), shade(fur, 0.15), 9)
        outlined(svg, loop_d([(82, 110), (120, 96), (158, 110), (170, 170), (150, 204), (90, 204), (70, 170)]), fur)
        svg.path(loop_d([(98, 130), (120, 122), (142, 130), (148, 176), (120, 196), (92, 176)]), light(face, 0.1))
        # Legs folded, feet forward.
        for side in (-1, 1):
            outlined(svg, loop_d([(120 + side * 50, 176), (120 + side * 60, 200), (120 + side * 30, 214), (120 + side * 14, 204)]), fur)
            outlined(svg, dab(120 + side * 28, 212, 14, 7), face, 2.5)
        if m.get("cape"):
            outlined(svg, loop_d([(74, 104), (120, 94), (166, 104), (186, 196), (150, 186), (120, 200), (90, 186), (54, 196)]), m["cape"])
            svg.path(loop_d([(92, 110), (120, 104), (148, 110), (150, 150), (120, 190), (90, 150)]), light(face, 0.1))
            stroke(svg, curve_d([(76, 110), (120, 100), (164, 110)]), GOLD, 4)
        # Arms: one on the knee, one holding the staff when there is one.
        limb(svg, curve_d([(84, 118), (66, 150), (86, 176)]), fur, 14)
        outlined(svg, dab(88, 178, 10, 8), face, 2.5)
        staff = m.get("staff")
        if staff:
            limb(svg, line_d([(176, 24), (170, 216)]), staff, 7)
            outlined(svg, pts_d([(170, 18), (182, 18), (182, 34), (170, 34)]), GOLD_LIGHT, 2.5)
            outlined(svg, pts_d([(166, 200), (178, 200), (178, 214), (166, 214)]), GOLD_LIGHT, 2.5)
        limb(svg, curve_d([(156, 118), (170, 140), (172, 124)]), fur, 14)
        outlined(svg, dab(172, 120, 10, 9), face, 2.5)
        # Head: round with side whiskers, ears, a pale heart-shaped face.
        outlined(svg, dab(72, 76, 12, 13), face)
        outlined(svg, dab(168, 76, 12, 13), face)
        outlined(svg, loop_d([(80, 70), (92, 40), (120, 30), (148, 40), (160, 70), (154, 102), (120, 116), (86, 102)]), fur)
        outlined(svg, loop_d([(96, 58), (120, 66), (144, 58), (150, 86), (134, 106), (106, 106), (90, 86)]), face, 2.5)
        eye(svg, 108, 74, 6, m.get("eye", "#5a3420"))
        eye(svg, 132, 74, 6, m.get("eye", "#5a3420"))
        svg.path(dab(116, 88, 2, 1.6) + dab(124, 88, 2, 1.6), INK)
        stroke(svg, curve_d([(108, 96), (120, 102), (132, 96)]), INK, 2.5)
        circlet = m.get("circlet")
        if circlet:
            stroke(svg, curve_d([(84, 58), (120, 44), (156, 58)]), INK, 10)
            stroke(svg, curve_d([(84, 58), (120, 44), (156, 58)]), GOLD_LIGHT, 6)
            if circlet == "king":
                for side in (-1, 1):
                    stroke(svg, curve_d([(120 + side * 34, 52), (120 + side * 56, 30), (120 + side * 80, 20), (120 + side * 96, 28)]), INK, 7)
                    stroke(svg, curve_d([(120 + side * 34, 52), (120 + side * 56, 30), (120 + side * 80, 20), (120 + side * 96, 28)]),
                           GOLD_LIGHT, 3.5)
                outlined(svg, dab(120, 46, 6, 6), VERMILION, 2)
        if m.get("band"):
            stroke(svg, curve_d([(84, 56), (120, 46), (156, 56)]), INK, 9)
            stroke(svg, curve_d([(84, 56), (120, 46), (156, 56)]), m["band"], 5)
            limb(svg, curve_d([(156, 56), (176, 60), (190, 74)]), m["band"], 4)


def macaque(svg):
    monkey(svg, {"fur": "#8a6a4a", "face": "#e0a890"})


def monkey_king(svg):
    monkey(svg, {"fur": "#b8742e", "face": "#f0c8a0", "cape": VERMILION_DARK, "staff": "#2a1e18",
                 "circlet": "king", "eye": "#e8a020"})


def monkey_heir(svg):
    monkey(svg, {"at": "translate(12 14) scale(0.92)", "fur": "#9a7040", "face": "#ecc0a0", "band": VERMILION,
                 "staff": "#6a4a2e", "eye": "#6a3a1a"})


def mandrill(svg):
    """山魈: the mandrill, olive-furred, with its blue-ridged cheeks, red nose and yellow beard."""
    shadow(svg, 120, 222, 80, 10)
    fur = "#5a6a3a"
    outlined(svg, loop_d([(66, 112), (120, 92), (174, 112), (186, 180), (160, 210), (80, 210), (54, 180)]), fur)
    for side in (-1, 1):
        limb(svg, curve_d([(120 + side * 52, 118), (120 + side * 76, 160), (120 + side * 66, 204)]), shade(fur, 0.15), 18)
        outlined(svg, dab(120 + side * 64, 208, 16, 9), "#3a3428", 2.5)
    svg.path(loop_d([(98, 128), (120, 118), (142, 128), (146, 176), (120, 196), (94, 176)]), "#7a8a4a")
    # Mane and head.
    outlined(svg, loop_d([(56, 76), (70, 34), (120, 14), (170, 34), (184, 76), (170, 118), (120, 130), (70, 118)]), "#6a7a40")
    outlined(svg, loop_d([(90, 90), (120, 84), (150, 90), (158, 120), (136, 140), (104, 140), (82, 120)]), "#e8c040")
    outlined(svg, loop_d([(84, 50), (120, 40), (156, 50), (154, 66), (120, 70), (86, 66)]), "#3a3428", 2.5)
    eye(svg, 104, 60, 6.5, "#f08a30")
    eye(svg, 136, 60, 6.5, "#f08a30")
    # The long muzzle: red ridge down the middle, blue ribbed cheeks.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 8, 68), (120 + side * 32, 76), (120 + side * 30, 110), (120 + side * 12, 118)]), "#4a7ad0", 2.5)
        for k in range(3):
            stroke(svg, curve_d([(120 + side * 14, 80 + k * 10), (120 + side * 22, 78 + k * 10), (120 + side * 28, 84 + k * 10)]), "#2a4a90", 2)
    outlined(svg, loop_d([(112, 66), (128, 66), (130, 112), (120, 122), (110, 112)]), "#d83a2a", 2.5)
    svg.path(dab(115, 114, 3, 2) + dab(125, 114, 3, 2), INK)
    stroke(svg, curve_d([(106, 128), (120, 134), (134, 128)]), INK, 2.5)


def archmage(svg):
    """黑暗大法师: a hooded figure in a starry violet robe, eyes burning in the hood, a staff with a dark orb.

    Its hands and feet fight on their own cards, so the sleeves hang empty and the hem floats."""
    aura(svg, 120, 120, 120, "#7a50c0", 0.35)
    shadow(svg, 120, 226, 60, 7, 0.35)
    robe, inner = "#2a2040", "#3e2e5e"
    outlined(svg, loop_d([(120, 40), (160, 60), (176, 130), (196, 200), (168, 192), (150, 212), (120, 196), (90, 212),
                          (72, 192), (44, 200), (64, 130), (80, 60)]), robe)
    svg.path(loop_d([(120, 70), (144, 90), (150, 150), (120, 186), (90, 150), (96, 90)]), inner)
    stroke(svg, curve_d([(96, 92), (92, 150), (120, 186), (148, 150), (144, 92)]), GOLD, 3)
    for x, y in ((106, 120), (132, 140), (116, 160), (138, 110)):
        svg.circle(x, y, 2.2, GOLD_LIGHT)
    # Empty sleeves floating out, violet light where the hands should be.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 36, 80), (120 + side * 84, 116), (120 + side * 92, 150), (120 + side * 60, 138),
                              (120 + side * 40, 120)]), robe)
        aura(svg, 120 + side * 82, 146, 22, "#b08aff", 0.8)
    # The staff.
    limb(svg, line_d([(206, 40), (196, 220)]), "#4a3a2e", 6)
    aura(svg, 208, 30, 34, "#b08aff", 0.7)
    outlined(svg, dab(208, 30, 14, 14), "#5a2a8a")
    svg.circle(204, 25, 4, "#e0d0ff")
    # The hood and its dark face.
    outlined(svg, loop_d([(120, 4), (158, 24), (166, 72), (148, 96), (92, 96), (74, 72), (82, 24)]), robe)
    svg.path(loop_d([(120, 30), (146, 46), (150, 80), (120, 92), (90, 80), (94, 46)]), "#0a0810")
    for x in (106, 134):
        aura(svg, x, 62, 14, "#d08aff", 0.9)
        svg.path(dab(x, 62, 6, 3.5), "#f4e8ff")
    stroke(svg, curve_d([(84, 28), (120, 12), (156, 28)]), GOLD, 3)


def limb_hand(svg, right=True):
    """One of the archmage's floating hands: a clawed violet-black hand, runes glowing on its back."""
    def draw():
        aura(svg, 120, 116, 110, "#8a5ad0", 0.4)
        shadow(svg, 120, 222, 60, 8, 0.3)
        skin = "#3a2e4e"
        # The cuff of a sleeve, torn off at the wrist, trailing smoke.
        for k, (x, y, r) in enumerate(((160, 196, 14), (178, 210, 10), (192, 220, 7))):
            svg.circle(x, y, r, "#5a4a7a", 0.6 - k * 0.15)
        outlined(svg, loop_d([(116, 160), (160, 150), (184, 190), (170, 206), (132, 200)]), "#2a2040")
        stroke(svg, curve_d([(122, 170), (160, 162), (178, 194)]), GOLD, 3)
        # Palm and four fingers spread upward, thumb to the left.
        outlined(svg, loop_d([(84, 104), (140, 92), (170, 118), (162, 160), (116, 168), (84, 146)]), skin)
        for k, (bx, tx, ty) in enumerate(((92, 66, 28), (112, 100, 10), (132, 136, 12), (152, 172, 34))):
            limb(svg, curve_d([(bx + 4, 106), ((bx + tx) / 2 + 2, (106 + ty) / 2), (tx, ty + 10)]), skin, 17)
            outlined(svg, pts_d([(tx - 7, ty + 10), (tx - 2, ty - 8), (tx + 7, ty + 10)]), "#d8d0f0", 2)
        limb(svg, curve_d([(86, 140), (60, 136), (44, 116)]), skin, 17)
        outlined(svg, pts_d([(46, 124), (30, 108), (46, 110)]), "#d8d0f0", 2)
        # A glowing eye-rune on the back of the hand.
        aura(svg, 126, 130, 30, "#c090ff", 0.8)
        outlined(svg, loop_d([(106, 130), (126, 118), (146, 130), (126, 142)]), "#e8dcff", 2)
        svg.circle(126, 130, 5, "#6a2aa0")
    if right:
        draw()
    else:
        with flipped(svg):
            draw()


def limb_foot(svg, right=True):
    """One of the archmage's floating feet: an iron-shod boot and greave, violet fire about the ankle."""
    def draw():
        aura(svg, 120, 120, 110, "#8a5ad0", 0.4)
        shadow(svg, 120, 224, 80, 9, 0.35)
        iron, boot = "#4a4660", "#2a2040"
        for k, (x, y, r) in enumerate(((128, 16, 18), (146, 6, 12), (108, 4, 10))):
            svg.circle(x, y, r, "#7a5aa8", 0.5 - k * 0.1)
        outlined(svg, loop_d([(96, 16), (158, 16), (160, 130), (150, 150), (104, 150), (94, 130)]), boot)
        for y in (40, 70, 100):
            outlined(svg, loop_d([(92, y), (162, y - 4), (164, y + 16), (90, y + 20)]), iron, 2.5)
            svg.circle(127, y + 8, 3.5, GOLD_LIGHT)
        # The foot, toe to the left, with an upturned iron cap.
        outlined(svg, loop_d([(100, 136), (160, 138), (172, 186), (150, 200), (50, 200), (30, 188), (24, 166), (60, 160)]), boot)
        outlined(svg, loop_d([(24, 168), (16, 150), (30, 146), (56, 162), (58, 196), (30, 192)]), iron, 2.5)
        outlined(svg, pts_d([(44, 200), (176, 200), (172, 214), (40, 214)]), "#1a1428")
        stroke(svg, curve_d([(64, 170), (110, 164), (154, 172)]), GOLD, 3)
        aura(svg, 128, 150, 26, "#c090ff", 0.8)
        outlined(svg, dab(128, 150, 7, 7), "#e8dcff", 2)
    if right:
        draw()
    else:
        with flipped(svg):
            draw()


def left_hand(svg):
    limb_hand(svg, False)


def right_hand(svg):
    limb_hand(svg, True)


def left_foot(svg):
    limb_foot(svg, False)


def right_foot(svg):
    limb_foot(svg, True)


# --------------------------------------------------------------------------
# The four guardians of the black hand.


def azure_dragon(svg):
    """青龙: a blue-green dragon coiled in an S, horns, whiskers, a pearl before it."""
    aura(svg, 120, 120, 110, "#4aa0c8", 0.3)
    body = "#3a8aa8"
    spine = spline([(220, 210), (190, 196), (176, 160), (200, 126), (196, 92), (160, 80), (120, 100), (96, 140),
                    (60, 150), (40, 120), (54, 88), (76, 70)], 8)
    n = len(spine)
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        a, b = spine[max(0, i - 1)], spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        w = 3 + 15 * math.sin(math.pi * min(1.0, (i + 3) / (n + 2))) ** 0.5
        left.append((x - dy / ln * w, y + dx / ln * w))
        right.append((x + dy / ln * w, y - dx / ln * w))
    # Dorsal fin spikes along the outer edge.
    fins = []
    for i in range(6, n - 6, 5):
        x, y = right[i]
        a, b = spine[i - 1], spine[i + 1]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        fins.append(pts_d([(x - dx / ln * 6, y - dy / ln * 6), (x + dy / ln * 12, y - dx / ln * 12), (x + dx / ln * 6, y + dy / ln * 6)]))
    outlined(svg, "".join(fins), VERMILION, 2)
    outlined(svg, pts_d(left + list(reversed(right))), body)
    svg.path(pts_d(left[3:] + list(reversed(spine[3:]))), "#d8e0a0", 0.85)
    scales = []
    for i in range(8, n - 4, 4):
        x, y = spine[i]
        scales.append(dab(x, y, 3, 3))
    svg.path("".join(scales), "#1e5a78")
    # Claws at two bends.
    for x, y in ((176, 150), (90, 150)):
        limb(svg, line_d([(x, y), (x - 12, y + 20)]), body, 7)
        outlined(svg, pts_d([(x - 22, y + 22), (x - 12, y + 16), (x - 4, y + 26), (x - 12, y + 30)]), GOLD_LIGHT, 2)
    # Head at the upper left, mouth open towards the pearl.
    outlined(svg, loop_d([(96, 60), (80, 44), (52, 46), (28, 60), (30, 78), (56, 84), (86, 86)]), body)
    svg.path(pts_d([(28, 70), (56, 74), (30, 80)]), "#8a2a2a")
    outlined(svg, pts_d([(28, 66), (48, 70), (34, 72)]), PAPER, 1.5)
    for sx, tip in ((76, (104, 18)), (86, (118, 30))):
        limb(svg, curve_d([(sx, 48), ((sx + tip[0]) / 2, 34), tip]), "#e8d8a0", 5)
    stroke(svg, curve_d([(36, 58), (20, 40), (6, 44)]), GOLD, 2.5)
    stroke(svg, curve_d([(40, 80), (22, 96), (8, 92)]), GOLD, 2.5)
    eye(svg, 64, 56, 6, "#f0cd6e", slit=True)
    aura(svg, 24, 140, 22, "#f0e0a0", 0.7)
    outlined(svg, dab(24, 140, 10, 10), "#f4ecd0", 2)


def vermilion_bird(svg):
    """朱雀: the vermilion bird, wings raised in a fan of flame, a long trailing tail."""
    aura(svg, 120, 110, 110, "#f08a40", 0.35)
    red, orange = "#c8402a", "#e8802e"
    # Tail plumes falling to the right.
    for k, (tx, ty) in enumerate(((220, 214), (196, 226), (230, 180))):
        outlined(svg, loop_d([(124, 140), (170, 170), (tx, ty), (tx - 18, ty - 4), (150, 176), (118, 156)]),
                 orange if k % 2 else red, 2.5)
        svg.circle(tx - 10, ty - 4, 5, GOLD_LIGHT)
    # Two wings up, each three flame feathers.
    for side in (-1, 1):
        for k in range(3):
            a = math.radians(200 + k * 30) if side < 0 else math.radians(-20 - k * 30)
            tip = (120 + math.cos(a) * 104, 110 + math.sin(a) * 96)
            base = (120 + side * 14, 112)
            outlined(svg, loop_d([base, ((base[0] + tip[0]) / 2 - 10 * side, (base[1] + tip[1]) / 2 + 12), tip,
                                  ((base[0] + tip[0]) / 2 + 8 * side, (base[1] + tip[1]) / 2 - 8)]),
                     [red, orange, GOLD_LIGHT][k], 2.5)
    outlined(svg, loop_d([(100, 110), (120, 92), (142, 110), (140, 150), (120, 166), (100, 150)]), red)
    svg.path(loop_d([(108, 118), (120, 110), (132, 118), (130, 146), (120, 154), (110, 146)]), GOLD_LIGHT, 0.9)
    # Neck and crested head turned to the left.
    outlined(svg, loop_d([(108, 100), (100, 70), (90, 50), (106, 40), (124, 56), (128, 96)]), red)
    for k in range(3):
        limb(svg, curve_d([(108, 42), (112 + k * 10, 24 - k * 4), (128 + k * 12, 18 - k * 2)]), orange, 3)
    outlined(svg, pts_d([(92, 50), (72, 58), (94, 60)]), GOLD_LIGHT, 2)
    eye(svg, 102, 50, 5, "#fff0b0")


def white_tiger(svg):
    """白虎: the white tiger, crouched, looking out; black stripes and ice-blue eyes."""
    aura(svg, 120, 130, 110, "#c8d8e8", 0.3)
    shadow(svg, 120, 222, 96, 11)
    fur, stripe = "#ecebe6", "#22242c"
    limb(svg, curve_d([(180, 176), (214, 170), (222, 130), (210, 110)]), fur, 12)
    outlined(svg, loop_d([(60, 140), (90, 118), (170, 116), (200, 140), (198, 196), (160, 208), (80, 208), (54, 190)]), fur)
    for x in (120, 148, 176):
        stroke(svg, curve_d([(x, 122), (x - 6, 140), (x + 2, 160)]), stripe, 5)
    for x in (64, 104):
        outlined(svg, loop_d([(x, 180), (x + 34, 180), (x + 38, 212), (x - 4, 212)]), fur)
        stroke(svg, line_d([(x + 8, 206), (x + 10, 212)]) + line_d([(x + 20, 206), (x + 21, 212)]) + line_d([(x + 31, 206), (x + 32, 212)]), INK, 2)
    # Head, broad and frontal.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 40, 42), (120 + side * 64, 26), (120 + side * 66, 58)]), fur)
        svg.path(loop_d([(120 + side * 46, 44), (120 + side * 60, 34), (120 + side * 60, 52)]), "#e0a0a0")
    outlined(svg, loop_d(sym([(150, 36), (176, 64), (184, 110), (164, 142), (140, 152)])), fur)
    for side in (-1, 1):
        for k in range(3):
            y = 86 + k * 14
            svg.path(pts_d([(120 + side * 80, y), (120 + side * 56, y + 4), (120 + side * 78, y + 8)]), stripe)
    svg.path(pts_d([(110, 42), (130, 42), (124, 58), (116, 58)]) + pts_d([(100, 54), (140, 54), (132, 62), (108, 62)]), stripe)
    outlined(svg, loop_d(sym([(138, 96), (150, 122), (136, 140)])), "#f8f4ec", 2)
    outlined(svg, pts_d([(112, 100), (128, 100), (120, 110)]), "#d07080", 2)
    stroke(svg, curve_d([(120, 110), (114, 122), (104, 124)]) + curve_d([(120, 110), (126, 122), (136, 124)]), INK, 2.5)
    for side in (-1, 1):
        outlined(svg, pts_d([(120 + side * 8, 122), (120 + side * 12, 134), (120 + side * 16, 122)]), "#ffffff", 1.5)
        svg.path(loop_d([(120 + side * 34, 72), (120 + side * 14, 70), (120 + side * 16, 84), (120 + side * 32, 86)]), stripe)
        eye(svg, 120 + side * 26, 80, 7, "#8ad0f0", slit=True)


def black_tortoise(svg):
    """玄武: the black tortoise with a snake wound about it, the two heads facing each other."""
    aura(svg, 120, 130, 110, "#4a7a70", 0.3)
    shadow(svg, 124, 220, 100, 12)
    shell, skin, snake = "#22303a", "#4a6a5a", "#3a7a4a"
    for x, y in ((58, 186), (180, 186)):
        outlined(svg, loop_d([(x - 16, y - 10), (x + 16, y - 10), (x + 20, y + 26), (x - 20, y + 26)]), skin)
    outlined(svg, loop_d([(36, 170), (54, 108), (120, 80), (190, 104), (212, 170), (194, 190), (50, 190)]), shell)
    # Hexagonal plates on the shell.
    plates = []
    for cx, cy, r in ((120, 128, 22), (80, 150, 18), (160, 150, 18), (90, 112, 14), (150, 110, 14)):
        plates.append(pts_d([(cx + r * math.cos(math.radians(a)), cy + r * 0.8 * math.sin(math.radians(a))) for a in range(0, 360, 60)]))
    outlined(svg, "".join(plates), "#34485a", 2.5)
    stroke(svg, curve_d([(40, 176), (120, 190), (208, 176)]), GOLD, 4)
    # The tortoise's head to the left, looking up.
    outlined(svg, loop_d([(48, 150), (22, 138), (12, 116), (26, 104), (48, 118), (60, 140)]), skin)
    eye(svg, 24, 116, 5, "#f0cd6e")
    stroke(svg, line_d([(12, 124), (22, 126)]), INK, 2)
    # The snake coils over the shell and rears up from the right to face it.
    coil = spline([(186, 196), (150, 166), (100, 176), (70, 140), (100, 100), (150, 96), (186, 80), (182, 44), (150, 30), (120, 40)], 8)
    n = len(coil)
    left, right = [], []
    for i, (x, y) in enumerate(coil):
        a, b = coil[max(0, i - 1)], coil[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        w = 3 + 8 * math.sin(math.pi * min(1.0, (i + 3) / (n + 4))) ** 0.5
        left.append((x - dy / ln * w, y + dx / ln * w))
        right.append((x + dy / ln * w, y - dx / ln * w))
    outlined(svg, pts_d(left + list(reversed(right))), snake)
    svg.path(pts_d(left[2:] + list(reversed(coil[2:]))), "#c8d890", 0.7)
    outlined(svg, loop_d([(130, 42), (108, 32), (86, 38), (84, 50), (108, 54)]), snake)
    stroke(svg, line_d([(86, 46), (70, 48), (62, 42)]) + line_d([(70, 48), (62, 54)]), VERMILION, 2.5)
    eye(svg, 104, 40, 4.5, "#f0cd6e", slit=True)


def four_guardians(svg):
    """四象守卫 in general: a stone guardian lion on a plinth, the four colours set in its collar."""
    shadow(svg, 120, 224, 96, 11)
    stone, dark = "#8a8c90", "#5a5c62"
    outlined(svg, pts_d([(40, 196), (200, 196), (206, 222), (34, 222)]), dark)
    stroke(svg, line_d([(46, 206), (194, 206)]), GOLD, 3)
    outlined(svg, loop_d([(60, 196), (66, 120), (120, 100), (176, 120), (184, 196)]), stone)
    for x in (76, 152):
        outlined(svg, loop_d([(x, 150), (x + 20, 150), (x + 22, 196), (x - 2, 196)]), stone)
        stroke(svg, line_d([(x + 4, 190), (x + 4, 196)]) + line_d([(x + 11, 190), (x + 11, 196)]) + line_d([(x + 18, 190), (x + 18, 196)]), INK, 2)
    # Curled mane: rings of curls round the face.
    outlined(svg, loop_d([(56, 86), (60, 34), (120, 12), (180, 34), (184, 86), (164, 126), (76, 126)]), dark)
    for k in range(9):
        a = math.radians(190 + k * 20)
        x, y = 120 + math.cos(a) * 56, 70 + math.sin(a) * 50
        outlined(svg, dab(x, y, 13, 13), stone, 2.5)
    outlined(svg, loop_d(sym([(146, 50), (160, 80), (150, 112), (132, 124)])), stone)
    for side in (-1, 1):
        svg.path(dab(120 + side * 18, 74, 8, 6), INK)
        svg.circle(120 + side * 18, 74, 3, GOLD_LIGHT)
        stroke(svg, line_d([(120 + side * 8, 62), (120 + side * 30, 60)]), INK, 4)
    outlined(svg, loop_d([(108, 88), (132, 88), (128, 100), (112, 100)]), dark, 2)
    outlined(svg, loop_d([(100, 106), (140, 106), (132, 118), (108, 118)]), "#3a2a2a", 2)
    outlined(svg, pts_d([(106, 106), (112, 106), (110, 114)]), PAPER, 1.5)
    outlined(svg, pts_d([(128, 106), (134, 106), (130, 114)]), PAPER, 1.5)
    # The collar with four gems: azure, vermilion, white, black.
    stroke(svg, curve_d([(74, 128), (120, 146), (166, 128)]), INK, 12)
    stroke(svg, curve_d([(74, 128), (120, 146), (166, 128)]), VERMILION_DARK, 8)
    for x, c in ((90, "#3a8aa8"), (110, VERMILION), (130, "#ecebe6"), (150, "#22303a")):
        outlined(svg, dab(x, 138 - abs(x - 120) * 0.2, 6, 6), c, 2)


# --------------------------------------------------------------------------
# The rift and its lords.


def black_hand(svg):
    """黑手: a giant black hand rising from a dark vortex, gold rings on its fingers, an eye in its palm."""
    with group(svg, "translate(12 20) scale(0.9)"):
        _black_hand(svg)


def _black_hand(svg):
    aura(svg, 120, 120, 120, VERMILION_DARK, 0.35)
    # The vortex it rises from.
    for k, (rx, ry, c) in enumerate(((108, 26, "#1a1028"), (80, 18, "#2e1a40"), (50, 11, "#4a2a60"))):
        outlined(svg, dab(120, 206, rx, ry), c, 2.5 if k == 0 else 1.5)
    hand = "#1e1a24"
    outlined(svg, loop_d([(86, 210), (84, 150), (72, 104), (96, 92), (150, 92), (166, 110), (158, 160), (154, 210)]), hand)
    for k, (bx, tx, ty, w) in enumerate(((82, 46, 24, 22), (104, 92, 4, 23), (128, 140, 2, 23), (150, 186, 22, 21))):
        limb(svg, curve_d([(bx + 6, 104), ((bx + tx) / 2 + 4, (104 + ty) / 2), (tx, ty + 12)]), hand, w)
        outlined(svg, pts_d([(tx - 9, ty + 10), (tx, ty - 10), (tx + 9, ty + 10)]), "#8a2a2a", 2)
        ry = (104 + ty) / 2 + 12
        rx = (bx + tx) / 2 + 6
        if k in (1, 3):
            stroke(svg, line_d([(rx - 13, ry + 2), (rx + 13, ry - 2)]), INK, 9)
            stroke(svg, line_d([(rx - 12, ry + 2), (rx + 12, ry - 2)]), GOLD_LIGHT, 5)
    limb(svg, curve_d([(92, 150), (60, 146), (38, 120)]), hand, 22)
    outlined(svg, pts_d([(44, 128), (24, 106), (42, 112)]), "#8a2a2a", 2)
    # The eye in the palm.
    aura(svg, 120, 136, 40, VERMILION, 0.7)
    outlined(svg, loop_d([(92, 136), (120, 116), (148, 136), (120, 156)]), "#f4e0c0", 2.5)
    outlined(svg, dab(120, 136, 10, 10), VERMILION)
    svg.path(dab(120, 136, 3, 8), INK)
    # Smoke curling off the wrist.
    for x, y, r in ((70, 196, 12), (170, 194, 14), (58, 176, 7), (184, 172, 8)):
        svg.circle(x, y, r, "#3a2a4a", 0.7)


def world_will(svg):
    """被污染的世界意志: a great eye in a glass orb, cracked, dark veins creeping across it."""
    aura(svg, 120, 116, 120, "#8a6ad8", 0.45)
    shadow(svg, 120, 224, 64, 8, 0.35)
    # A stone cradle under the orb.
    outlined(svg, loop_d([(64, 196), (92, 178), (148, 178), (176, 196), (160, 216), (80, 216)]), "#3a3448")
    stroke(svg, curve_d([(72, 200), (120, 190), (168, 200)]), GOLD, 3)
    orb = svg.radial(100, 80, 110, [(0, "#c8d8f8"), (0.55, "#6a7ac0"), (1, "#2a2a5a")])
    outlined(svg, dab(120, 112, 84, 84), orb, 3.5)
    # Corruption: dark blotches and veins from the lower left.
    svg.path(loop_d([(46, 150), (60, 170), (96, 190), (80, 160), (70, 136)]), "#2a1a3a", 0.85)
    veins = [curve_d([(60, 160), (84, 140), (90, 120), (110, 112)]), curve_d([(70, 176), (100, 164), (118, 150)]),
             curve_d([(90, 120), (84, 96), (96, 80)])]
    stroke(svg, "".join(veins), "#3a1a4a", 4)
    # The eye.
    outlined(svg, loop_d([(72, 112), (120, 80), (168, 112), (120, 144)]), "#f4ecdc", 3)
    outlined(svg, dab(120, 112, 24, 24), "#8a3ac0", 2.5)
    svg.circle(120, 112, 14, "#3a0a4a")
    svg.path(dab(120, 112, 4, 12), INK)
    svg.circle(112, 104, 4, "#ffffff")
    # Cracks across the glass, bright at their core.
    cracks = [line_d([(160, 48), (150, 70), (160, 84), (148, 100)]), line_d([(150, 70), (172, 74)]),
              line_d([(58, 78), (76, 88), (72, 104)]), line_d([(180, 140), (164, 150), (170, 168), (156, 180)])]
    stroke(svg, "".join(cracks), INK, 4)
    stroke(svg, "".join(cracks), "#e8dcff", 1.5)
    svg.path(loop_d([(76, 60), (100, 44), (110, 50), (84, 70)]), "#ffffff", 0.5)


def rift_beast(svg):
    """裂隙魔物: a low shadow beast, violet rifts glowing along its flank, three eyes, facing left."""
    shadow(svg, 124, 214, 104, 11)
    body, dark = "#2a2438", "#1a1626"
    for x in (170, 84):
        limb(svg, line_d([(x + 8, 150), (x + 2, 186), (x - 8, 204)]), dark, 16)
    limb(svg, curve_d([(196, 132), (222, 120), (226, 90), (212, 76)]), body, 10)
    outlined(svg, pts_d([(206, 84), (214, 66), (222, 80)]), "#b08aff", 2)
    outlined(svg, loop_d([(54, 120), (90, 96), (170, 100), (206, 124), (200, 168), (150, 176), (90, 176), (60, 160)]), body)
    # Spines along the back.
    spines = [pts_d([(x - 8, 102 - (x - 120) * 0.02), (x - 2, 78 + abs(x - 130) * 0.15), (x + 8, 102)]) for x in range(96, 196, 18)]
    outlined(svg, "".join(spines), dark, 2)
    for x in (190, 110):
        limb(svg, line_d([(x, 150), (x - 4, 190), (x - 12, 206)]), body, 16)
        outlined(svg, pts_d([(x - 26, 210), (x - 20, 202), (x - 14, 212), (x - 8, 202), (x - 2, 210)]), "#b08aff", 1.5)
    # Glowing rift cracks on the flank.
    rifts = [line_d([(110, 120), (122, 132), (116, 146), (130, 160)]), line_d([(150, 112), (158, 128), (150, 140)]),
             line_d([(176, 128), (184, 146)])]
    stroke(svg, "".join(rifts), "#8a5ad0", 7)
    stroke(svg, "".join(rifts), "#f0e6ff", 2.5)
    # Head with a gaping jaw and three eyes.
    outlined(svg, loop_d([(70, 110), (50, 92), (22, 98), (10, 116), (24, 140), (54, 146), (76, 134)]), body)
    outlined(svg, pts_d([(12, 120), (44, 124), (58, 138), (24, 138)]), "#5a1a3a", 2)
    svg.path(pts_d([(20, 122), (24, 130), (28, 122), (34, 131), (38, 123), (44, 132), (48, 125)]), PAPER)
    for x, y, r in ((30, 104, 5), (46, 98, 6), (60, 108, 4.5)):
        aura(svg, x, y, r * 2.6, "#c090ff", 0.8)
        svg.circle(x, y, r, "#f0e6ff")
        svg.circle(x, y, r * 0.45, "#5a1a8a")
    for x in (60, 76):
        outlined(svg, pts_d([(x - 6, 98), (x + 4, 70), (x + 6, 98)]), dark, 2)


def void_eye(svg):
    """虚空之眼: a floating eye in a dark ring, wisps trailing below like tentacles."""
    aura(svg, 120, 104, 116, "#5a3aa8", 0.45)
    shadow(svg, 120, 226, 44, 6, 0.3)
    for k, x in enumerate((84, 106, 132, 156)):
        limb(svg, curve_d([(x + 4, 140), (x - 10 + k * 6, 170), (x + 8, 196), (x - 6, 220)]), "#2a1e40", 8 - abs(k - 1.5) * 2)
    for k in range(10):
        a = math.radians(k * 36)
        tip = (120 + math.cos(a) * 92, 100 + math.sin(a) * 92)
        outlined(svg, pts_d([(120 + math.cos(a - 0.22) * 62, 100 + math.sin(a - 0.22) * 62), tip,
                             (120 + math.cos(a + 0.22) * 62, 100 + math.sin(a + 0.22) * 62)]), "#2a1e40", 2.5)
    outlined(svg, dab(120, 100, 70, 70), "#1a1228", 3.5)
    outlined(svg, loop_d([(62, 100), (120, 58), (178, 100), (120, 142)]), "#efe6d2", 3)
    outlined(svg, dab(120, 100, 30, 30), "#4a8ad8", 2.5)
    svg.circle(120, 100, 19, "#1a3a7a")
    svg.path(dab(120, 100, 5, 16), INK)
    svg.circle(110, 90, 6, "#ffffff")
    stroke(svg, curve_d([(66, 92), (120, 50), (174, 92)]), "#5a3aa8", 4)


def sky_demon(svg):
    """天魔: a horned demon in black-lacquer armour, bat wings spread, a flaming halberd."""
    aura(svg, 120, 110, 120, "#c0406a", 0.3)
    shadow(svg, 120, 224, 80, 10)
    skin, armour, wing = "#8a2e4a", "#1e1a26", "#4a1e3a"
    for side in (-1, 1):
        pts = [(120 + side * 30, 80), (120 + side * 80, 30), (120 + side * 112, 40), (120 + side * 108, 80),
               (120 + side * 96, 76), (120 + side * 92, 110), (120 + side * 76, 104), (120 + side * 64, 136), (120 + side * 36, 110)]
        outlined(svg, pts_d(pts), wing)
        for tip in pts[3::2]:
            stroke(svg, line_d([(120 + side * 70, 60), tip]), shade(wing, 0.4), 2.5)
    # Legs and armoured skirt.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 10, 150), (120 + side * 34, 150), (120 + side * 40, 208), (120 + side * 12, 208)]), skin)
        outlined(svg, loop_d([(120 + side * 6, 200), (120 + side * 44, 200), (120 + side * 50, 218), (120 + side * 4, 218)]), armour)
    outlined(svg, pts_d([(84, 140), (156, 140), (166, 176), (120, 168), (74, 176)]), armour)
    stroke(svg, line_d([(80, 152), (160, 152)]), GOLD, 3)
    outlined(svg, loop_d(sym([(150, 76), (160, 110), (150, 146)])), armour)
    outlined(svg, loop_d(sym([(136, 86), (140, 110), (130, 132)])), "#2e2838", 2)
    outlined(svg, dab(120, 108, 8, 8), "#e0406a", 2)
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 26, 76), (120 + side * 54, 72), (120 + side * 60, 96), (120 + side * 34, 96)]), "#2e2838")
    limb(svg, line_d([(82, 96), (70, 130)]), skin, 14)
    limb(svg, line_d([(158, 96), (172, 124)]), skin, 14)
    # The halberd in its right hand, a flame at its head.
    limb(svg, line_d([(186, 14), (166, 220)]), "#3a2a2a", 6)
    outlined(svg, loop_d([(186, 4), (200, 20), (196, 40), (184, 30), (178, 16)]), "#9aa0a8", 2.5)
    outlined(svg, loop_d([(186, 34), (212, 40), (200, 56), (184, 48)]), "#9aa0a8", 2.5)
    outlined(svg, dab(172, 126, 9, 9), skin, 2.5)
    outlined(svg, dab(70, 132, 9, 9), skin, 2.5)
    # Head with two curved horns.
    for side in (-1, 1):
        limb(svg, curve_d([(120 + side * 14, 36), (120 + side * 30, 16), (120 + side * 26, 2)]), "#e8dcc0", 6)
    outlined(svg, loop_d([(98, 50), (104, 30), (136, 30), (142, 50), (134, 76), (106, 76)]), skin)
    for side in (-1, 1):
        svg.path(pts_d([(120 + side * 6, 50), (120 + side * 20, 46), (120 + side * 18, 54)]), "#ffd040")
    outlined(svg, loop_d([(108, 64), (132, 64), (126, 70), (114, 70)]), "#3a0a1a", 1.5)
    outlined(svg, pts_d([(112, 64), (116, 64), (114, 69)]) + pts_d([(124, 64), (128, 64), (126, 69)]), PAPER, 1)


# --------------------------------------------------------------------------
# The wooden war machine in its three grades: timber and pegs, then iron
# plates and a vermilion banner, then a broad gold-trimmed frame with a
# glowing heart.


GRADES = {
    1: {"wood": "#a8783a", "dark": "#7a5228", "plates": None, "banner": False, "wide": 0, "core": None, "horns": False},
    2: {"wood": "#9a6a34", "dark": "#6a4624", "plates": "#6a7280", "banner": True, "wide": 0, "core": None, "horns": False},
    3: {"wood": "#8a5a2e", "dark": "#5a3a20", "plates": "#3a3f4c", "banner": True, "wide": 16, "core": "#7fe0e0",
        "horns": True, "trim": GOLD_LIGHT},
}


def war_machine(svg, grade):
    g = GRADES[grade]
    wood, dark, wide = g["wood"], g["dark"], g["wide"]
    trim = g.get("trim", GOLD)
    shadow(svg, 120, 224, 88 + wide, 11)
    if g["banner"]:
        limb(svg, line_d([(196 + wide * 0.5, 6), (196 + wide * 0.5, 110)]), dark, 5)
        outlined(svg, pts_d([(198 + wide * 0.5, 8), (236, 16), (226, 36), (236, 56), (198 + wide * 0.5, 60)]), VERMILION)
        outlined(svg, dab(214 + wide * 0.3, 34, 7, 7), GOLD_LIGHT, 2)
    # Legs: square timbers with iron feet.
    for side in (-1, 1):
        x = 120 + side * (30 + wide * 0.5)
        outlined(svg, pts_d([(x - 16, 150), (x + 16, 150), (x + 18, 204), (x - 18, 204)]), wood)
        outlined(svg, pts_d([(x - 24, 202), (x + 24, 202), (x + 26, 220), (x - 26, 220)]), g["plates"] or dark)
        svg.circle(x, 176, 4, trim)
    # Body: a barrel-chested box with plank lines and pegs.
    bw = 54 + wide
    outlined(svg, pts_d([(120 - bw, 74), (120 + bw, 74), (120 + bw - 6, 158), (120 - bw + 6, 158)]), wood)
    for k in range(1, 4):
        y = 74 + k * 21
        stroke(svg, line_d([(120 - bw + 4, y), (120 + bw - 4, y)]), dark, 2.5)
    for x in (120 - bw + 10, 120 + bw - 10):
        for y in (84, 148):
            svg.circle(x, y, 3.5, trim)
    if g["plates"]:
        outlined(svg, pts_d([(90 - wide * 0.4, 86), (150 + wide * 0.4, 86), (144 + wide * 0.4, 140), (96 - wide * 0.4, 140)]), g["plates"])
        for x, y in ((100 - wide * 0.3, 94), (140 + wide * 0.3, 94), (100 - wide * 0.3, 132), (140 + wide * 0.3, 132)):
            svg.circle(x, y, 3, trim)
    if g["core"]:
        aura(svg, 120, 112, 34, g["core"], 0.9)
        outlined(svg, pts_d([(120, 96), (136, 112), (120, 128), (104, 112)]), "#c8f4f4", 2.5)
    else:
        outlined(svg, dab(120, 114, 14, 14), dark, 2.5)
        outlined(svg, dab(120, 114, 6, 6), trim, 2)
    # Arms: timber shoulders, a fist on one side and a mallet on the other.
    for side in (-1, 1):
        sx = 120 + side * (bw + 12)
        outlined(svg, pts_d([(sx - 14, 70), (sx + 14, 70), (sx + 14, 96), (sx - 14, 96)]), g["plates"] or dark)
        outlined(svg, pts_d([(sx - 9, 96), (sx + 9, 96), (sx + 9, 146), (sx - 9, 146)]), wood)
    lx = 120 - (bw + 12)
    outlined(svg, pts_d([(lx - 14, 144), (lx + 14, 144), (lx + 14, 170), (lx - 14, 170)]), dark)
    rx = 120 + (bw + 12)
    limb(svg, line_d([(rx, 140), (rx, 176)]), dark, 6)
    outlined(svg, pts_d([(rx - 22, 170), (rx + 22, 170), (rx + 22, 200), (rx - 22, 200)]), g["plates"] or wood)
    # Head: a box with two round lens eyes and a tiled cap.
    outlined(svg, pts_d([(94, 28), (146, 28), (146, 72), (94, 72)]), wood)
    stroke(svg, line_d([(100, 62), (140, 62)]), dark, 3)
    for x in (108, 132):
        outlined(svg, dab(x, 46, 9, 9), dark, 2.5)
        svg.circle(x, 46, 5, g["core"] or GOLD_LIGHT)
    outlined(svg, pts_d([(86, 30), (120, 12), (154, 30)]), g["plates"] or dark)
    if g["horns"]:
        for side in (-1, 1):
            limb(svg, curve_d([(120 + side * 26, 24), (120 + side * 46, 10), (120 + side * 50, -6)]), trim, 5)
        outlined(svg, dab(120, 20, 6, 6), VERMILION, 2)


# --------------------------------------------------------------------------
# The newer kinds of the hunting grounds.


def white_goose(svg):
    """大白鹅: a big white goose, neck up and stretched forward, orange bill with its knob, facing left."""
    shadow(svg, 124, 222, 78, 10)
    legs = "#e8862e"
    for x0, x1 in ((116, 108), (142, 146)):
        limb(svg, line_d([(x0, 170), (x0 - 2, 198), (x1, 212)]), legs, 7)
        outlined(svg, pts_d([(x1 - 18, 218), (x1 + 10, 212), (x1 + 12, 220)]), legs, 2.5)
    # Body: a broad white boat with the tail tipped up behind.
    outlined(svg, loop_d([(66, 136), (96, 112), (160, 108), (206, 118), (224, 96), (222, 132), (196, 172), (140, 186), (90, 178), (64, 160)]),
             "#f4f2ec")
    wing = loop_d([(106, 128), (156, 116), (200, 126), (190, 156), (146, 166), (112, 154)])
    outlined(svg, wing, "#dcdad2", 2.5)
    for k in range(3):
        stroke(svg, curve_d([(130 + k * 16, 146 - k * 2), (150 + k * 12, 158 - k * 3), (172 + k * 6, 154 - k * 4)]), "#b8b6ae", 2)
    svg.path(loop_d([(72, 140), (96, 124), (112, 144), (100, 172), (76, 160)]), "#e8e6de", 0.8)
    # The long neck curving up to the head.
    outlined(svg, loop_d([(70, 140), (62, 104), (54, 70), (58, 42), (84, 32), (96, 48), (86, 76), (90, 110), (100, 136)]), "#f4f2ec")
    outlined(svg, dab(76, 40, 22, 16), "#f4f2ec")
    # The bill with the knob at its root, opened to hiss.
    outlined(svg, dab(58, 32, 8, 7), "#e0701e", 2.5)
    outlined(svg, pts_d([(58, 36), (22, 38), (18, 44), (58, 46)]), "#f08a2e", 2.5)
    outlined(svg, pts_d([(58, 48), (26, 52), (56, 56)]), "#d86a1e", 2)
    eye(svg, 74, 36, 5.5, "#3a4a70")
    stroke(svg, line_d([(66, 28), (84, 32)]), INK, 3.5)


def frog_sprite(svg):
    """青蛙精: a fat green frog on a lotus leaf, a red kerchief, its long tongue out to the left."""
    water = svg.linear(0, 176, 0, 230, [(0, "#3a6a58"), (1, "#1e3a30")])
    svg.path(loop_d([(18, 200), (120, 186), (222, 200), (208, 226), (120, 234), (30, 224)]), water, 0.8)
    outlined(svg, loop_d([(40, 196), (76, 176), (168, 174), (206, 192), (176, 212), (120, 206), (64, 212)]), "#4a8a3a")
    stroke(svg, line_d([(120, 192), (70, 200)]) + line_d([(120, 192), (170, 198)]) + line_d([(120, 192), (124, 178)]), "#2e6a2a", 2.5)
    skin, belly = "#6aa848", "#e8e0a8"
    # Hind legs folded at the sides, front feet planted.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 40, 140), (120 + side * 74, 160), (120 + side * 70, 190), (120 + side * 36, 188)]), skin)
        outlined(svg, pts_d([(120 + side * 56, 190), (120 + side * 88, 196), (120 + side * 60, 198)]), skin, 2.5)
    outlined(svg, loop_d([(72, 120), (96, 96), (144, 96), (168, 120), (170, 170), (140, 190), (100, 190), (70, 170)]), skin)
    svg.path(loop_d([(94, 134), (120, 126), (146, 134), (148, 174), (120, 186), (92, 174)]), belly)
    for side in (-1, 1):
        limb(svg, line_d([(120 + side * 28, 150), (120 + side * 30, 184)]), skin, 10)
        outlined(svg, pts_d([(120 + side * 20, 190), (120 + side * 30, 182), (120 + side * 42, 190)]), skin, 2)
    svg.path(dab(150, 150, 6, 4) + dab(90, 160, 5, 4) + dab(156, 120, 4, 3), "#4a7a30")
    # The kerchief, knotted at the throat.
    outlined(svg, pts_d([(86, 118), (154, 118), (120, 144)]), VERMILION, 2.5)
    outlined(svg, dab(120, 120, 7, 5), VERMILION_DARK, 2)
    # Head with bulging eyes on top and a wide mouth.
    outlined(svg, loop_d([(68, 96), (80, 70), (120, 60), (160, 70), (172, 96), (150, 116), (90, 116)]), skin)
    for x in (92, 148):
        outlined(svg, dab(x, 66, 16, 15), skin)
        eye(svg, x, 64, 10, "#f0cd6e", slit=False)
    stroke(svg, curve_d([(80, 100), (120, 108), (160, 100)]), INK, 3)
    # The tongue, shot out and curling at its tip.
    limb(svg, curve_d([(84, 104), (56, 110), (30, 104), (18, 92), (28, 84)]), "#e0607a", 5)


def river_crab(svg):
    """大闸蟹: a hairy-clawed river crab, seen from the front, claws raised, eyes up on their stalks."""
    shadow(svg, 120, 218, 92, 10)
    shell, dark, fur = "#7a8a56", "#4a5a38", "#3a3020"
    # Four legs a side, jointed and pointed.
    for side in (-1, 1):
        for k in range(4):
            y = 146 + k * 12
            limb(svg, line_d([(120 + side * 50, y), (120 + side * (80 + k * 6), y - 14 + k * 4), (120 + side * (100 + k * 4), y + 22 + k * 6)]),
                 shade(shell, 0.1), 6)
    # The claws: raised arms ending in big pincers with a tuft of hair.
    for side in (-1, 1):
        limb(svg, curve_d([(120 + side * 44, 136), (120 + side * 70, 110), (120 + side * 76, 82)]), shell, 11)
        svg.path(dab(120 + side * 74, 96, 14, 10), fur, 0.9)
        outlined(svg, loop_d([(120 + side * 60, 84), (120 + side * 62, 52), (120 + side * 84, 34), (120 + side * 100, 44),
                              (120 + side * 96, 70), (120 + side * 86, 86)]), shell)
        outlined(svg, loop_d([(120 + side * 84, 34), (120 + side * 106, 18), (120 + side * 112, 30), (120 + side * 98, 48)]), light(shell, 0.1), 2.5)
        stroke(svg, line_d([(120 + side * 98, 46), (120 + side * 86, 34)]), INK, 2.5)
    # The shell: wide and ridged.
    outlined(svg, loop_d([(56, 150), (70, 118), (120, 106), (170, 118), (184, 150), (164, 178), (76, 178)]), shell)
    svg.path(loop_d([(82, 134), (120, 122), (158, 134), (150, 160), (90, 160)]), dark, 0.5)
    stroke(svg, curve_d([(92, 124), (104, 140), (102, 160)]) + curve_d([(148, 124), (136, 140), (138, 160)]), dark, 2.5)
    # Eyes on their stalks and a frothing mouth.
    for x in (104, 136):
        limb(svg, line_d([(x, 118), (x, 98)]), shell, 4)
        eye(svg, x, 94, 6, "#e8d060")
    for x, y in ((112, 126), (124, 124), (118, 132)):
        outlined(svg, dab(x, y, 4, 4), "#f4f0e8", 1.5)


def hornet(svg):
    """马蜂: a big hornet hovering, seen from the side facing left, banded gold and black, stinger out."""
    aura(svg, 120, 110, 100, GOLD_LIGHT, 0.2)
    shadow(svg, 124, 224, 50, 6, 0.3)
    # Wings: two pairs of pale, veined blades.
    for k, (tx, ty) in enumerate(((150, 14), (186, 34))):
        d = loop_d([(112, 92), (tx - 30, ty + 10), (tx, ty), (tx + 10, ty + 20), (138, 96)])
        outlined(svg, d, "#e0f0f8", 2.5, 0.8)
        stroke(svg, line_d([(118, 92), (tx - 4, ty + 12)]), "#8aa0b0", 1.5)
    # Thin legs hanging under the thorax.
    for x in (84, 100, 116):
        limb(svg, line_d([(x, 118), (x - 6, 148), (x + 2, 170)]), "#2a2418", 3)
    # The abdomen with its bands, ending in the stinger.
    abdomen = loop_d([(126, 100), (170, 96), (210, 116), (222, 150), (200, 168), (160, 152), (130, 128)])
    outlined(svg, abdomen, "#f0b830")
    bands = [loop_d([(150, 100), (166, 98), (176, 150), (162, 150)]), loop_d([(186, 106), (198, 112), (206, 162), (192, 160)])]
    svg.path("".join(bands), "#2a2418")
    outlined(svg, pts_d([(214, 156), (236, 176), (208, 166)]), INK, 2)
    # Thorax and head.
    outlined(svg, dab(106, 108, 28, 22), "#4a3418")
    svg.path(dab(102, 100, 12, 8), "#f0b830", 0.8)
    outlined(svg, dab(62, 104, 24, 22), "#f0b830")
    svg.path(loop_d([(54, 88), (76, 86), (80, 104), (66, 110), (52, 104)]), "#2a2418")
    eye(svg, 62, 96, 8, "#c8402e")
    # Feelers and mandibles.
    stroke(svg, curve_d([(60, 84), (50, 60), (34, 50)]) + curve_d([(70, 84), (70, 58), (84, 44)]), INK, 3)
    outlined(svg, pts_d([(42, 110), (26, 118), (44, 122)]), GOLD, 2)


def wild_boar(svg):
    """野猪: a bristling wild boar, side view facing left, head low, white tusks, ready to charge."""
    shadow(svg, 124, 220, 96, 11)
    hide, dark = "#5a4030", "#3a2a1e"
    for x in (178, 100):
        limb(svg, line_d([(x + 4, 160), (x, 196), (x - 4, 212)]), dark, 16)
    limb(svg, curve_d([(206, 120), (222, 112), (226, 128), (216, 132)]), hide, 4)
    outlined(svg, loop_d([(50, 130), (80, 96), (150, 88), (204, 104), (214, 140), (196, 176), (140, 186), (82, 180), (54, 160)]), hide)
    # Bristles along the back.
    spikes = [pts_d([(x - 10, 100 - (x - 70) * 0.05), (x - 2, 76 + abs(x - 110) * 0.2), (x + 8, 98)]) for x in range(76, 180, 16)]
    outlined(svg, "".join(spikes), dark, 2)
    svg.path(loop_d([(80, 150), (130, 160), (186, 150), (176, 176), (110, 180), (80, 170)]), shade(hide, 0.2), 0.7)
    for x in (186, 120):
        limb(svg, line_d([(x, 160), (x - 4, 198), (x - 8, 212)]), hide, 16)
        outlined(svg, pts_d([(x - 18, 214), (x - 8, 206), (x + 2, 214)]), INK, 1.5)
    # Head: a long wedge with the snout forward.
    outlined(svg, loop_d([(84, 110), (56, 98), (30, 118), (16, 146), (22, 166), (50, 168), (80, 150)]), hide)
    outlined(svg, dab(20, 154, 10, 14), "#8a6050", 2.5)
    svg.path(dab(17, 150, 2.5, 3.5) + dab(23, 158, 2.5, 3.5), INK)
    outlined(svg, pts_d([(62, 98), (70, 76), (80, 100)]), dark, 2.5)
    eye(svg, 50, 124, 5, "#e8602e")
    stroke(svg, line_d([(40, 116), (58, 120)]), INK, 3.5)
    # The tusks curling up from the jaw.
    outlined(svg, loop_d([(36, 164), (30, 150), (24, 134), (34, 146), (44, 160)]), PAPER, 2)


def carrion_crow(svg):
    """食尸鸦: a black crow on an old grave post, head low, red eye, ragged wings half open, a pale moon behind."""
    aura(svg, 130, 90, 110, "#c8d0e0", 0.45)
    shadow(svg, 120, 222, 70, 9)
    outlined(svg, pts_d([(104, 150), (140, 150), (144, 222), (100, 222)]), "#6a5a48")
    stroke(svg, line_d([(110, 170), (134, 168)]) + line_d([(112, 196), (132, 194)]), "#4a3e30", 2.5)
    outlined(svg, pts_d([(96, 146), (148, 146), (150, 156), (94, 156)]), "#5a4a3a", 2.5)
    black, sheen = "#1e2028", "#3a4a6a"
    for x0 in (110, 130):
        limb(svg, line_d([(x0, 130), (x0, 146)]), "#4a4a4a", 4)
    # Tail and half-open wings.
    outlined(svg, pts_d([(150, 116), (214, 138), (206, 150), (220, 156), (150, 136)]), black)
    outlined(svg, loop_d([(120, 84), (170, 52), (226, 40), (208, 64), (218, 74), (190, 84), (196, 100), (150, 112)]), black)
    stroke(svg, curve_d([(140, 80), (180, 62), (214, 50)]), sheen, 2.5)
    outlined(svg, loop_d([(70, 100), (100, 80), (150, 86), (166, 114), (140, 136), (96, 136), (72, 122)]), black)
    svg.path(loop_d([(96, 92), (130, 88), (150, 104), (120, 110)]), sheen, 0.6)
    # Head low and forward, the heavy beak.
    outlined(svg, dab(66, 94, 22, 18), black)
    outlined(svg, pts_d([(50, 88), (14, 100), (48, 106)]), "#3a3a40", 2.5)
    stroke(svg, line_d([(20, 100), (48, 98)]), "#6a6a70", 1.5)
    eye(svg, 66, 88, 5, "#e0402e")
    # Ragged feather tips on the wing's edge.
    stroke(svg, line_d([(196, 100), (204, 108)]) + line_d([(182, 106), (186, 116)]), black, 4)


def paper_effigy(svg):
    """纸人: a paper figure from a funeral, flat and stiff on a bamboo stick, rouged cheeks and a painted smile."""
    aura(svg, 120, 120, 110, "#d8e0f0", 0.25)
    shadow(svg, 120, 224, 50, 7, 0.35)
    stroke(svg, line_d([(120, 200), (120, 224)]), "#8a7040", 5)
    robe, trim = "#e8ecf4", "#4a7ac0"
    outlined(svg, pts_d([(84, 92), (156, 92), (176, 204), (64, 204)]), robe)
    stroke(svg, line_d([(120, 92), (120, 204)]), trim, 3)
    stroke(svg, line_d([(70, 180), (170, 180)]) + line_d([(74, 160), (166, 160)]), trim, 2.5, 0.7)
    # Creases of the folded paper.
    stroke(svg, line_d([(98, 100), (86, 200)]) + line_d([(142, 100), (154, 200)]), "#b8c0d0", 1.5)
    # Stiff arms out to the sides, paper strips fluttering from the hands.
    for side in (-1, 1):
        outlined(svg, pts_d([(120 + side * 36, 96), (120 + side * 84, 118), (120 + side * 80, 134), (120 + side * 34, 118)]), robe, 2.5)
        outlined(svg, dab(120 + side * 86, 126, 8, 8), PAPER, 2)
        stroke(svg, curve_d([(120 + side * 88, 134), (120 + side * 96, 160), (120 + side * 86, 184)]), "#f0e0a0", 4)
    # The head: a flat round face with black brushed hair and two red cheek spots.
    outlined(svg, dab(120, 62, 30, 32), "#f8f4ea")
    outlined(svg, loop_d([(90, 56), (96, 30), (120, 24), (144, 30), (150, 56), (140, 42), (100, 42)]), INK, 2)
    svg.circle(104, 74, 7, "#e0506a", 0.8)
    svg.circle(136, 74, 7, "#e0506a", 0.8)
    svg.path(dab(108, 60, 4, 2) + dab(132, 60, 4, 2), INK)
    stroke(svg, curve_d([(110, 82), (120, 88), (130, 82)]), VERMILION_DARK, 3)


def soul_envoy(svg):
    """勾魂使者: a tall envoy of the underworld in a white robe and tall hat, a chain in one hand, a tablet in the other."""
    aura(svg, 120, 110, 116, "#a8c8e0", 0.3)
    shadow(svg, 120, 224, 64, 8, 0.4)
    robe, trim = "#eceae4", "#5a5a66"
    outlined(svg, loop_d(sym([(140, 80), (156, 140), (168, 212), (172, 218)])), robe)
    stroke(svg, line_d([(120, 84), (120, 216)]), trim, 3)
    outlined(svg, pts_d([(96, 130), (144, 130), (144, 140), (96, 140)]), trim, 2)
    outlined(svg, pts_d([(82, 212), (112, 212), (112, 222), (78, 222)]), INK)
    outlined(svg, pts_d([(128, 212), (158, 212), (162, 222), (128, 222)]), INK)
    # Sleeves: the chain hanging from the left hand, a tablet in the right.
    outlined(svg, loop_d([(104, 92), (66, 120), (56, 156), (76, 160), (100, 128)]), robe, 2.5)
    links = "".join(dab(48 + k * 2, 160 + k * 12, 5, 6) for k in range(5))
    svg.path(links, "none", extra=f' stroke="{INK}" stroke-width="5"')
    svg.path(links, "none", extra=' stroke="#b8bcc8" stroke-width="2.5"')
    outlined(svg, loop_d([(136, 92), (174, 118), (182, 150), (164, 154), (140, 126)]), robe, 2.5)
    outlined(svg, pts_d([(166, 96), (186, 96), (186, 150), (166, 150)]), "#3a3a44", 2.5)
    stroke(svg, line_d([(176, 104), (176, 140)]), GOLD, 2.5)
    # A pale face, a tall white hat leaning a little.
    outlined(svg, loop_d([(100, 60), (104, 40), (136, 40), (140, 60), (134, 86), (106, 86)]), "#e8ecf0")
    outlined(svg, pts_d([(98, 44), (142, 44), (136, 2), (108, 6)]), robe)
    stroke(svg, line_d([(112, 14), (112, 36)]) + line_d([(124, 12), (124, 36)]), trim, 2)
    svg.path(dab(112, 58, 4, 2) + dab(128, 58, 4, 2), INK)
    stroke(svg, line_d([(106, 52), (116, 54)]) + line_d([(124, 54), (134, 52)]), INK, 2.5)
    stroke(svg, curve_d([(112, 74), (120, 78), (128, 74)]), "#8a3a4a", 2.5)


def shadow_acolyte(svg):
    """暗影学徒: the archmage's apprentice, a small hooded figure in violet, a dark orb cupped in both hands."""
    aura(svg, 120, 120, 110, "#7a4ad0", 0.35)
    shadow(svg, 120, 222, 60, 8)
    robe, dark = "#4a2e6a", "#2e1c44"
    outlined(svg, loop_d(sym([(146, 80), (164, 150), (176, 214)])), robe)
    svg.path(loop_d(sym([(132, 96), (144, 150), (150, 210)])), dark, 0.6)
    for x in (76, 104, 136, 164):
        svg.circle(x + (6 if x < 120 else -6), 190, 2.5, GOLD_LIGHT)
    stroke(svg, curve_d([(70, 200), (120, 192), (170, 200)]), GOLD, 3)
    # Hands and the orb.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 30, 100), (120 + side * 46, 130), (120 + side * 20, 150), (120 + side * 10, 130)]), robe, 2.5)
    aura(svg, 120, 140, 40, "#c090ff", 0.8)
    outlined(svg, dab(120, 140, 18, 18), "#2a1440", 2.5)
    svg.circle(114, 134, 5, "#e0d0ff")
    outlined(svg, dab(102, 152, 9, 7) + dab(138, 152, 9, 7), "#c8b0a0", 2)
    # The hood, its face in darkness but for two eyes.
    outlined(svg, loop_d([(84, 100), (88, 56), (120, 30), (152, 56), (156, 100), (120, 110)]), robe)
    outlined(svg, loop_d([(100, 92), (102, 64), (120, 52), (138, 64), (140, 92), (120, 100)]), "#140c20", 2)
    for x in (110, 130):
        aura(svg, x, 76, 10, "#c090ff", 0.9)
        svg.path(dab(x, 76, 4, 2.5), "#f0e6ff")


def rubble_golem(svg):
    """碎石傀儡: a hulking figure of piled stones, violet light leaking from the cracks between them."""
    shadow(svg, 120, 222, 92, 11)
    stone, dark = "#8a8478", "#5a564e"
    # Stumpy legs of stacked rocks.
    for side in (-1, 1):
        outlined(svg, loop_d([(120 + side * 20, 170), (120 + side * 52, 168), (120 + side * 56, 216), (120 + side * 16, 216)]), dark)
    # Body: a great boulder with smaller stones stuck on.
    outlined(svg, loop_d([(60, 100), (90, 70), (150, 68), (184, 100), (188, 150), (160, 180), (80, 180), (54, 150)]), stone)
    for x, y, rx, ry in ((92, 110, 16, 12), (150, 122, 18, 14), (110, 156, 14, 10), (160, 86, 10, 8)):
        outlined(svg, dab(x, y, rx, ry), light(stone, 0.12), 2.5)
    # The glowing seams.
    seams = [line_d([(76, 130), (100, 136), (118, 128), (132, 142), (176, 138)]), line_d([(120, 76), (116, 100), (124, 120)])]
    stroke(svg, "".join(seams), "#8a5ad0", 7)
    stroke(svg, "".join(seams), "#f0e6ff", 2.5)
    # Arms: a chain of boulders ending in heavy fists.
    for side in (-1, 1):
        for k, (dx, dy, r) in enumerate(((74, 96, 16), (86, 126, 14), (90, 160, 20))):
            outlined(svg, dab(120 + side * dx, dy, r, r * 0.9), stone if k != 2 else dark)
    # A small head sunk between the shoulders, two cold lights for eyes.
    outlined(svg, loop_d([(98, 70), (102, 46), (138, 46), (142, 70), (120, 80)]), dark)
    for x in (112, 128):
        aura(svg, x, 60, 9, "#c090ff", 0.9)
        svg.circle(x, 60, 3.5, "#f0e6ff")


def tomb_beast(svg):
    """镇墓兽: the tomb-guarding beast in three-colour glaze, antlers, a fierce face, one forefoot raised."""
    aura(svg, 120, 110, 110, "#e0b060", 0.25)
    shadow(svg, 120, 222, 82, 10)
    ochre, green, cream = "#c88a3a", "#4a8a5a", "#efe0b8"
    # A plinth to stand on.
    outlined(svg, pts_d([(52, 200), (188, 200), (196, 220), (44, 220)]), "#6a5a48")
    # Haunches and the body, glazed in streaks.
    outlined(svg, loop_d([(70, 196), (66, 150), (94, 112), (150, 108), (180, 140), (178, 196)]), ochre)
    svg.path(loop_d([(96, 130), (140, 120), (170, 150), (150, 170), (110, 160)]), green, 0.85)
    svg.path(loop_d([(84, 170), (110, 166), (130, 196), (90, 196)]), cream, 0.8)
    # Forelegs: one planted, one raised with its claws out.
    limb(svg, line_d([(150, 150), (156, 198)]), green, 16)
    limb(svg, curve_d([(96, 140), (70, 150), (56, 136)]), green, 15)
    outlined(svg, pts_d([(46, 126), (40, 136), (50, 134), (46, 146), (58, 140)]), cream, 2)
    # Wings like flames on the shoulders.
    for side in (-1, 1):
        outlined(svg, pts_d([(120 + side * 40, 118), (120 + side * 76, 80), (120 + side * 62, 104), (120 + side * 92, 96), (120 + side * 58, 132)]),
                 VERMILION if side > 0 else ochre, 2.5)
    # The head: a snarling face with bulging eyes and a lolling tongue.
    outlined(svg, loop_d([(84, 96), (86, 62), (120, 50), (154, 62), (156, 96), (136, 116), (104, 116)]), green)
    outlined(svg, loop_d([(100, 88), (120, 84), (140, 88), (136, 108), (104, 108)]), cream, 2)
    outlined(svg, pts_d([(112, 100), (128, 100), (124, 126), (116, 126)]), "#c8404a", 2)
    for x in (104, 136):
        eye(svg, x, 72, 8, "#f0cd6e")
    stroke(svg, line_d([(94, 62), (112, 66)]) + line_d([(128, 66), (146, 62)]), INK, 4)
    # Antlers branching up.
    for side in (-1, 1):
        limb(svg, curve_d([(120 + side * 14, 54), (120 + side * 24, 28), (120 + side * 44, 10)]), ochre, 6)
        limb(svg, line_d([(120 + side * 24, 30), (120 + side * 42, 32)]), ochre, 5)
        limb(svg, line_d([(120 + side * 34, 18), (120 + side * 34, 2)]), ochre, 4)


MONSTERS = {
    "野鸡": wild_chicken,
    "斗鸡": fighting_cock,
    "高达": lambda svg: war_machine(svg, 1),
    "高达-改": lambda svg: war_machine(svg, 2),
    "高达-MAX": lambda svg: war_machine(svg, 3),
    "鸡中霸王": cock_king,
    "芦花鸡": barred_hen,
    "水蛇": water_snake,
    "芦苇精": reed_sprite,
    "大黄": yellow_dog,
    "小鸡": chick,
    "拳师": boxer,
    "野鸭": wild_duck,
    "猴王": monkey_king,
    "猴王候补": monkey_heir,
    "猕猴": macaque,
    "魔手": right_hand,
    "左手": left_hand,
    "右手": right_hand,
    "魔足": right_foot,
    "左脚": left_foot,
    "右脚": right_foot,
    "山魈": mandrill,
    "黑暗大法师": archmage,
    "四象守卫": four_guardians,
    "青龙": azure_dragon,
    "朱雀": vermilion_bird,
    "白虎": white_tiger,
    "玄武": black_tortoise,
    "孤魂": ghost,
    "僵尸": jiangshi,
    "骷髅兵": skeleton,
    "黑手": black_hand,
    "被污染的世界意志": world_will,
    "裂隙魔物": rift_beast,
    "虚空之眼": void_eye,
    "天魔": sky_demon,
    "大白鹅": white_goose,
    "青蛙精": frog_sprite,
    "大闸蟹": river_crab,
    "马蜂": hornet,
    "野猪": wild_boar,
    "食尸鸦": carrion_crow,
    "纸人": paper_effigy,
    "勾魂使者": soul_envoy,
    "暗影学徒": shadow_acolyte,
    "碎石傀儡": rubble_golem,
    "镇墓兽": tomb_beast,
}


def build(name):
    svg = Svg(S, S)
    MONSTERS[name](svg)
    return svg.text()


def main(argv):
    run(argv, __doc__, MONSTERS, build, "monsters", "monsters")


if __name__ == "__main__":
    main(sys.argv[1:])
