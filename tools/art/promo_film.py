#!/usr/bin/env python3
"""Renders the promotional film of the more-games video page: the frames of draw_promo.film_frame
laid out on one sheet (content/Video/promo_film.png) and the film's manifest for each language
code that has a film (content/Video/promo_<code>.video.json; Indonesian players get English's).
The neutral film that ships has no words of any language, so every manifest names one sheet.

Usage: tools/art/promo_film.py   (after render.sh has installed rsvg-convert and ImageMagick)
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import draw_promo  # noqa: E402
from kit import LANGS  # noqa: E402

FRAMES, COLUMNS, FW, FH, RATE = 20, 5, 240, 426, 10
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "Video")


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for i in range(FRAMES):
            svg = os.path.join(tmp, f"f{i:02}.svg")
            png = os.path.join(tmp, f"f{i:02}.png")
            with open(svg, "w") as f:
                f.write(draw_promo.film_frame(i, FRAMES, FW, FH))
            subprocess.run(["rsvg-convert", "-w", str(FW), "-h", str(FH), "-o", png, svg],
                           check=True)
            pngs.append(png)
        sheet = os.path.join(OUT, "promo_film.png")
        subprocess.run(["montage", *pngs, "-tile", f"{COLUMNS}x", "-geometry", "+0+0",
                        "-background", "none", f"PNG32:{sheet}"], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", sheet], check=True)
    for code in LANGS:
        if code == "in":
            continue
        manifest = {"sheet": "promo_film.png", "frameWidth": FW, "frameHeight": FH,
                    "frameCount": FRAMES, "frameRate": RATE, "loop": True}
        with open(os.path.join(OUT, f"promo_{code}.video.json"), "w") as f:
            json.dump(manifest, f)
            f.write("\n")
    print(f"{FRAMES} frames on {sheet}")


if __name__ == "__main__":
    main()
