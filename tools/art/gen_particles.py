#!/usr/bin/env python3
"""Particle pictures for 薪火录's battles, 256 x 256 units each, centred on the point they are shown at.

The particle layer places one picture on a fighter and animates its scale and opacity for about a second,
so each picture is a single bright burst on a transparent ground, light at its heart and fading out to
the edges, that still reads over a portrait or a monster:

    01      a sword slash: two crossing crescent cuts with sparks
    02      a blow: a vermilion and gold star burst
    heal    a green bloom: soft petals of light round a bright cross, motes rising
    spell   a blue-violet burst: a ring, rays and a glowing core

    python3 tools/art/gen_particles.py [--out DIR] [names...]

Same limits as the other generators; Python 3 standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gen_backdrops import Svg, dab, pts_d, run  # noqa: E402

P, C = 256, 128


def glow(svg, r, color, op):
    svg.circle(C, C, r, svg.radial(C, C, r, [(0, color, op), (0.4, color, op * 0.45), (1, color, 0)]))


def rays(svg, n, r0, r1, half, color, op=1.0, turn=0.0, long_every=0):
    """Spikes pointing out from the centre: n of them, each a thin diamond."""
    d = []
    for k in range(n):
        a = turn + 2 * math.pi * k / n
        r = r1 * (1.25 if long_every and k % long_every == 0 else 1)
        ca, sa = math.cos(a), math.sin(a)
        w = half * (1.3 if long_every and k % long_every == 0 else 1)
        d.append(pts_d([(C + ca * r0 - sa * w, C + sa * r0 + ca * w), (C + ca * r, C + sa * r),
                        (C + ca * r0 + sa * w, C + sa * r0 - ca * w), (C + ca * r0 * 0.6, C + sa * r0 * 0.6)]))
    svg.path("".join(d), color, op)


def crescent(x0, y0, x1, y1, bulge, width):
    """A slash: a thin crescent from (x0, y0) to (x1, y1), bowed by `bulge`, `width` thick in the middle."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    o = (mx + nx * bulge, my + ny * bulge)
    i = (mx + nx * (bulge - width), my + ny * (bulge - width))
    return (f"M{x0:.1f} {y0:.1f}Q{o[0]:.1f} {o[1]:.1f} {x1:.1f} {y1:.1f}"
            f"Q{i[0]:.1f} {i[1]:.1f} {x0:.1f} {y0:.1f}Z")


def slash(svg):
    glow(svg, 120, "#f0cd6e", 0.35)
    cuts = [(40, 214, 214, 40, 34), (52, 56, 206, 206, -30)]
    for x0, y0, x1, y1, b in cuts:
        svg.path(crescent(x0, y0, x1, y1, b, 22 if b > 0 else -20), "#f0cd6e", 0.75)
        svg.path(crescent(x0 + 8, y0 - 8 if b > 0 else y0 + 8, x1 - 8, y1 + 8 if b > 0 else y1 - 8,
                          b * 0.9, 9 if b > 0 else -8), "#fffaf0")
    rays(svg, 10, 16, 70, 3, "#fff2cc", 0.85, 0.3)
    sparks = "".join(dab(C + math.cos(a) * r, C + math.sin(a) * r, 4, 4)
                     for a, r in ((0.4, 96), (1.9, 84), (2.8, 100), (4.1, 90), (5.3, 104), (3.5, 70)))
    svg.path(sparks, "#fff2cc", 0.9)


def blow(svg):
    glow(svg, 124, "#e8603a", 0.45)
    rays(svg, 12, 30, 96, 12, "#c8553d", 0.9, 0.1, long_every=3)
    rays(svg, 12, 24, 76, 8, "#f0cd6e", 1.0, 0.1 + math.pi / 12)
    svg.circle(C, C, 36, "#fff2cc")
    svg.circle(C, C, 22, "#ffffff")


def heal(svg):
    glow(svg, 124, "#86d6a0", 0.5)
    petals = []
    for k in range(6):
        a = 2 * math.pi * k / 6 - math.pi / 2
        x, y = C + math.cos(a) * 52, C + math.sin(a) * 52
        petals.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="20" ry="40" fill="#a8f0bc" opacity="0.55" '
                      f'transform="rotate({math.degrees(a) + 90:.1f} {x:.1f} {y:.1f})"/>')
    svg.body.extend(petals)
    glow(svg, 60, "#e8ffe8", 0.9)
    svg.path(pts_d([(116, 84), (140, 84), (140, 116), (172, 116), (172, 140), (140, 140), (140, 172),
                    (116, 172), (116, 140), (84, 140), (84, 116), (116, 116)]), "#f4fff4")
    motes = "".join(dab(x, y, r, r) for x, y, r in ((46, 60, 6), (206, 74, 5), (62, 196, 4), (196, 190, 6), (128, 20, 5)))
    svg.path(motes, "#d8ffe0", 0.9)


def spell(svg):
    glow(svg, 126, "#8a6ad8", 0.55)
    ring = dab(C, C, 92, 92) + dab(C, C, 80, 80)
    svg.path(ring, "#b8a8ff", 0.8, extra=' fill-rule="evenodd"')
    rays(svg, 8, 20, 118, 7, "#86b8ff", 0.9, math.pi / 8)
    rays(svg, 8, 18, 72, 9, "#e0d8ff", 1.0)
    for k in range(8):
        a = 2 * math.pi * k / 8
        svg.circle(C + math.cos(a) * 86, C + math.sin(a) * 86, 6, "#e8e4ff")
    glow(svg, 48, "#ffffff", 1.0)


PARTICLES = {"01": slash, "02": blow, "heal": heal, "spell": spell}


def build(name):
    svg = Svg(P, P)
    PARTICLES[name](svg)
    return svg.text()


def main(argv):
    run(argv, __doc__, PARTICLES, build, "particles", "particles")


if __name__ == "__main__":
    main(sys.argv[1:])
