"""Draws every sprite of the registry, renders it to content/Art and writes sprites.tsv.

Run through render.sh, which installs the tools first. Steps:
  1. collect the registry (the draw_*.py modules, in priority order);
  2. write each drawing's SVG to tools/art/build/svg/ and render it with rsvg-convert
     (word pictures are cropped with ImageMagick);
  3. make the looking copies of tinted sprites (content/Art/tinted/NAME.png) with ImageMagick;
  4. optimise the PNGs losslessly with optipng;
  5. write tools/art/sprites.tsv, the manifest the atlas packer reads.
Usage: build.py [--only GROUP,...] [--jobs N]
"""
import argparse
import concurrent.futures as cf
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "content", "Art")
SVGDIR = os.path.join(HERE, "build", "svg")
sys.path.insert(0, HERE)

import kit  # noqa: E402
import draw_ui  # noqa: E402
import draw_scenes  # noqa: E402
import draw_words  # noqa: E402
import draw_later  # noqa: E402
import draw_promo  # noqa: E402

MODULES = [draw_ui, draw_scenes, draw_words, draw_later, draw_promo]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def run(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(" ".join(cmd) + "\n" + r.stderr)


def render_one(s):
    svgpath = os.path.join(SVGDIR, s.file[:-4] + ".svg")
    out = os.path.join(ART, s.file)
    os.makedirs(os.path.dirname(svgpath), exist_ok=True)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(svgpath, "w", encoding="utf-8") as f:
        f.write(s.draw())
    tmp = out + ".tmp.png"
    run(["rsvg-convert", "-w", str(s.w), "-h", str(s.h), "-o", tmp, svgpath])
    if s.trim:
        run(["convert", tmp, "-trim", "+repage", "-bordercolor", "none", "-border", "6", tmp])
    run(["optipng", "-quiet", "-o2", "-strip", "all", tmp])
    os.replace(tmp, out)
    return s.file


def tint_one(s):
    master = os.path.join(ART, s.file)
    out = os.path.join(ART, "tinted", s.name + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    tmp = out + ".tmp.png"
    # Multiply the colour channels by the tint and keep the master's alpha, as the packer does.
    run(["convert", master, "(", "+clone", "-fill", s.tint, "-colorize", "100", ")",
         "-compose", "Multiply", "-composite", master, "-compose", "CopyOpacity", "-composite",
         tmp])
    run(["optipng", "-quiet", "-o2", "-strip", "all", tmp])
    os.replace(tmp, out)
    return out


def fmt_border(b):
    return "-" if not b else ",".join(str(v) for v in b)


def write_manifest(sprites):
    lines = ["# Sprites of the game: one row per name the game loads. Written by build.py from",
             "# the draw_*.py modules; do not edit by hand. PNG files are under content/Art.",
             "# border: 9-slice left,bottom,right,top in pixels; pivot: x,y from the bottom left;",
             "# tint: the colour the packer multiplies the grey master file by (its copy for",
             "# looking at is content/Art/tinted/NAME.png); atlas \"-\": a loose picture.",
             "name\tgroup\tatlas\tfile\twidth\theight\tborder\tpivot\ttint\tfirst\tnote"]
    for s in sprites:
        w, h = png_size(os.path.join(ART, s.file))
        lines.append("\t".join([s.name, s.group, s.atlas, s.file, str(w), str(h),
                                fmt_border(s.border), f"{s.pivot[0]:g},{s.pivot[1]:g}",
                                s.tint or "-", "yes" if s.first else "no", s.note]))
    with open(os.path.join(HERE, "sprites.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="", help="comma-separated groups to render (manifest: all)")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    for m in MODULES:
        m.register()
    sprites = kit.REGISTRY
    only = set(filter(None, args.only.split(",")))
    drawn, todo = set(), []
    for s in sprites:
        if s.draw and s.file not in drawn:
            drawn.add(s.file)
            if not only or s.group in only:
                todo.append(s)
    # Sprites sharing a drawn file must agree on its size.
    sizes = {}
    for s in sprites:
        if s.file in sizes and sizes[s.file] != (s.w, s.h) and not s.trim:
            raise SystemExit(f"{s.name}: {s.file} is drawn at another size by another sprite")
        sizes.setdefault(s.file, (s.w, s.h))
    missing = [s.name for s in sprites if not s.draw and s.file not in drawn]
    if missing:
        raise SystemExit("no drawing for the files of: " + ", ".join(missing))
    with cf.ThreadPoolExecutor(args.jobs) as ex:
        for i, name in enumerate(ex.map(render_one, todo), 1):
            if i % 50 == 0 or i == len(todo):
                print(f"rendered {i}/{len(todo)}", flush=True)
        tints = [s for s in sprites if s.tint and (not only or s.group in only)]
        list(ex.map(tint_one, tints))
    write_manifest(sprites)
    print(f"{len(sprites)} sprites, {len(drawn)} drawn files, {len(tints)} tinted copies")


if __name__ == "__main__":
    main()
