#!/usr/bin/env python3
"""A review sheet of portraits made from the parts in assets/art/faces/.

Each portrait picks a sex, an index for every slot and a skin and hair colour at
random, multiplies the tinted layers by their colour as the game does (alpha
kept), stacks the eleven layers on a light paper card and puts the cards in a
grid:

    python3 tools/art/face_sheet.py                       # 60 people -> face_sheet.png
    python3 tools/art/face_sheet.py --seed 7 --out a.png
    python3 tools/art/face_sheet.py --vary eye --sex f    # one slot through all its indexes

Needs rsvg-convert (Debian's librsvg2-bin) and ImageMagick's convert. The sheet
is for looking at; it is not shipped.
"""

import argparse
import concurrent.futures as cf
import hashlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
PARTS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "faces"))

SKIN_TINTS = [(1, 1, 1), (0.99, 0.78, 0.68), (0.99, 0.92, 0.81)]
HAIR_TINTS = [(1, 1, 1), (1, 0, 0), (0, 0, 0), (0, 0, 1), (1, 0.92, 0.016), (0.5, 0.5, 0.5), (0, 1, 0), (0, 1, 1)]
COUNTS = dict(skin=3, eye=30, brow=30, mouth=30, ear=7, hair1=40, hair2=12, clothes=12)
PAPER, HALO = "#e4d6b6", "#d6c59e"


def layers(p):
    """The eleven layers of a person, bottom to top: (file name, tint or None)."""
    sx = p["sex"]
    st, ht = p["skin_tint"], p["hair_tint"]
    return [
        ("hair_%s2a_%02d.svg" % (sx, p["hair2"]), ht),  # Hair2_1
        ("clothes_%s_%02d.svg" % (sx, p["clothes"]), None),  # Clothes
        ("skin_%d.svg" % p["skin"], st),  # Skin
        ("ear1_%d.svg" % p["ear"], st),  # Ear1
        ("ear2_%d.svg" % p["ear"], st),  # Ear2
        ("mouth_%02d.svg" % p["mouth"], None),  # Mouse
        ("eye1_%02d.svg" % p["eye"], None),  # Eye1
        ("eye2_%02d.svg" % p["eye"], None),  # Eye2
        ("brow_%02d.svg" % p["brow"], ht),  # Eyebrow
        ("hair_%s1_%02d.svg" % (sx, p["hair1"]), ht),  # Hair1
        ("hair_%s2b_%02d.svg" % (sx, p["hair2"]), ht),  # Hair2_2
    ]


def random_person(rng, sex=None):
    p = {k: rng.randrange(n) for k, n in COUNTS.items()}
    p["sex"] = sex or rng.choice("mf")
    p["skin_tint"] = rng.choice(SKIN_TINTS)
    p["hair_tint"] = rng.choice(HAIR_TINTS)
    return p


def run(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], r.stderr.decode(errors="replace")))


class Sheet:
    def __init__(self, parts, w, h, work, raster):
        self.parts, self.w, self.h, self.work, self.raster = parts, w, h, work, raster

    def png(self, name):
        out = os.path.join(self.work, "r_" + name.replace(".svg", ".png"))
        if not os.path.exists(out):
            src = os.path.join(self.parts, name)
            tmp = out + ".%d.png" % threading.get_ident()
            if self.raster:
                run([self.raster, str(self.w), str(self.h), src, tmp])
            else:
                run(["rsvg-convert", "-w", str(self.w), "-h", str(self.h), "-o", tmp, src])
            os.replace(tmp, out)
        return out

    def tinted(self, name, tint):
        base = self.png(name)
        if tint is None or tuple(tint) == (1, 1, 1):
            return base
        key = "%s_%s" % (name.replace(".svg", ""), "_".join("%d" % round(c * 1000) for c in tint))
        out = os.path.join(self.work, "t_" + key + ".png")
        if not os.path.exists(out):
            tmp = out + ".%d.png" % threading.get_ident()
            rgb = "rgb(%d,%d,%d)" % tuple(round(c * 255) for c in tint)
            # Multiply the colour channels by a solid layer, then put the part's own alpha back.
            run(["convert", base, "-alpha", "off", "(", "+clone", "-fill", rgb, "-draw", "color 0,0 reset", ")",
                 "-compose", "Multiply", "-composite", "(", base, "-alpha", "extract", ")",
                 "-compose", "CopyOpacity", "-composite", tmp])
            os.replace(tmp, out)
        return out

    def card(self, p, idx):
        out = os.path.join(self.work, "card_%03d.png" % idx)
        r = self.w * 0.42
        cmd = ["convert", "-size", "%dx%d" % (self.w, self.h), "xc:" + PAPER, "-fill", HALO, "-draw",
               "circle %d,%d %d,%d" % (self.w / 2, self.h * 0.45, self.w / 2 + r, self.h * 0.45)]
        for name, tint in layers(p):
            if os.path.exists(os.path.join(self.parts, name)):
                cmd += [self.tinted(name, tint), "-composite"]
        cmd += ["-bordercolor", "#1a202a", "-border", "4", out]
        run(cmd)
        return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--parts", default=PARTS)
    ap.add_argument("--out", default="face_sheet.png")
    ap.add_argument("--count", type=int, default=60)
    ap.add_argument("--cols", type=int, default=10)
    ap.add_argument("--width", type=int, default=200, help="width of one card; its height is 1.2 times that")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--sex", choices="mf")
    ap.add_argument("--vary", choices=sorted(COUNTS), help="walk one slot through every index, the rest fixed")
    ap.add_argument("--fix", action="append", default=[], help="slot=index held for every card, e.g. ear=6")
    ap.add_argument("--tint", action="store_true", help="with --vary: random colours, not plain ones")
    ap.add_argument("--raster", help="a program 'PROG W H in.svg out.png' to rasterise with instead of rsvg-convert")
    args = ap.parse_args(argv)
    for tool in ("rsvg-convert", "convert"):
        if not shutil.which(tool) and not (tool == "rsvg-convert" and args.raster):
            sys.exit("%s is needed (apt-get install -y librsvg2-bin imagemagick)" % tool)

    rng = random.Random(args.seed)
    people = []
    if args.vary:
        base = random_person(rng, args.sex)
        if not args.tint:
            base["skin_tint"], base["hair_tint"] = SKIN_TINTS[2], HAIR_TINTS[2]
        for i in range(COUNTS[args.vary]):
            p = dict(base)
            if args.tint:
                p["skin_tint"], p["hair_tint"] = rng.choice(SKIN_TINTS), rng.choice(HAIR_TINTS)
            p[args.vary] = i
            people.append(p)
    else:
        people = [random_person(rng, args.sex) for _ in range(args.count)]
    for f in args.fix:
        k, v = f.split("=")
        for p in people:
            p[k] = v if k == "sex" else int(v)

    w, h = args.width, round(args.width * 1.2)
    work = tempfile.mkdtemp(prefix="faces_")
    try:
        sheet = Sheet(args.parts, w, h, work, args.raster)
        names = sorted({n for p in people for n, _ in layers(p) if os.path.exists(os.path.join(args.parts, n))})
        tinted = sorted({(n, t) for p in people for n, t in layers(p) if n in names}, key=str)
        with cf.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as ex:
            list(ex.map(sheet.png, names))
            list(ex.map(lambda nt: sheet.tinted(*nt), tinted))
            cards = list(ex.map(lambda ip: sheet.card(ip[1], ip[0]), enumerate(people)))
        rows = []
        for r in range(0, len(cards), args.cols):
            row = os.path.join(work, "row_%03d.png" % r)
            run(["convert"] + cards[r : r + args.cols] + ["+append", row])
            rows.append(row)
        run(["convert"] + rows + ["-background", "#1a202a", "-append", args.out])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(args.out)


if __name__ == "__main__":
    main()
