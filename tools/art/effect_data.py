#!/usr/bin/env python3
"""Writes the data of the game's screen effects from the rendered pictures:

- content/UI/Effects/Particles/: the pictures the particle files name (sparkle, glow, the tile
  burst), copied from content/Art;
- content/Skeletons/WordEffect/: the skeletons of the found-word effects. "word_effect" bursts on
  a tile of a found word, "word_line" flashes along the word's line in the word list; each has
  one animation per tile-effect look, named as the game asks for them: "huang" (yellow, the
  default look of the tiles), "bai" (white, the default look of the line), "lv" (green, the
  leaves look) and "lan" (blue, the snow look).

Run from the repository root after render.sh: python3 tools/art/effect_data.py
"""
import json
import math
import shutil
from pathlib import Path

PARTICLES = Path("content/UI/Effects/Particles")
SKELETONS = Path("content/Skeletons/WordEffect")
PICTURES = {"sparkle": "content/Art/ui/sparkle.png", "glow": "content/Art/ui/glow.png",
            "tile_burst": "content/Art/board/tile_burst.png"}
# The looks: colour of the light (LOOK.md's selected-tile yellow, white, tile green, tile blue).
LOOKS = {"huang": (1.0, 0.784, 0.341), "bai": (1.0, 1.0, 1.0), "lv": (0.545, 0.796, 0.329),
         "lan": (0.31, 0.702, 0.91)}
SPARKS = 6          # sparks flying out of a tile
SPARK_REACH = 95    # how far they fly (skeleton units = canvas units)
BURST = 0.5         # seconds of the tile burst (the effect lives 1 s)
LINE_SPARKS = 5     # sparks running along the line
LINE = 0.6          # seconds of the line flash


def key(t, *values):
    return [round(t, 3), *[round(v, 3) for v in values]]


def colour(slot, rgb, alphas):
    return {"slot": slot, "property": "color", "keys": [key(t, *rgb, a) for t, a in alphas]}


def word_effect():
    bones = [{"name": "root"}, {"name": "glow", "parent": "root"},
             {"name": "burst", "parent": "root"}]
    slots = [{"name": "glow", "bone": "glow", "attachment": "glow", "color": [1, 1, 1, 0]},
             {"name": "burst", "bone": "burst", "attachment": "burst", "color": [1, 1, 1, 0]}]
    attachments = [{"slot": "glow", "name": "glow", "image": "glow", "width": 220, "height": 220},
                   {"slot": "burst", "name": "burst", "image": "tile_burst", "width": 200,
                    "height": 200}]
    for k in range(1, SPARKS + 1):
        bones.append({"name": f"spark{k}", "parent": "root"})
        slots.append({"name": f"spark{k}", "bone": f"spark{k}", "attachment": "spark",
                      "color": [1, 1, 1, 0]})
        attachments.append({"slot": f"spark{k}", "name": "spark", "image": "sparkle",
                            "width": 34, "height": 34})
    animations = []
    for name, rgb in LOOKS.items():
        tl = [colour("glow", rgb, [(0, 0.9), (BURST * 0.3, 0.8), (BURST, 0)]),
              {"bone": "glow", "property": "scale",
               "keys": [key(0, 0.35, 0.35), key(BURST, 1.15, 1.15)]},
              colour("burst", rgb, [(0, 0), (BURST * 0.2, 1), (BURST, 0)]),
              {"bone": "burst", "property": "scale",
               "keys": [key(0, 0.4, 0.4), key(BURST * 0.4, 1, 1), key(BURST, 1.2, 1.2)]},
              {"bone": "burst", "property": "rotate", "keys": [key(0, 0), key(BURST, 45)]}]
        for k in range(1, SPARKS + 1):
            a = 2 * math.pi * (k - 1) / SPARKS + math.pi / SPARKS
            tl += [colour(f"spark{k}", rgb, [(0, 1), (BURST * 0.7, 1), (BURST, 0)]),
                   {"bone": f"spark{k}", "property": "translate",
                    "keys": [key(0, 0, 0), key(BURST, SPARK_REACH * math.cos(a),
                                               SPARK_REACH * math.sin(a))]},
                   {"bone": f"spark{k}", "property": "scale",
                    "keys": [key(0, 1.2, 1.2), key(BURST, 0.4, 0.4)]},
                   {"bone": f"spark{k}", "property": "rotate", "keys": [key(0, 0), key(BURST, 90)]}]
        animations.append({"name": name, "duration": BURST, "timelines": tl})
    return {"name": "word_effect", "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "animations": animations}


def word_line():
    bones = [{"name": "root"}, {"name": "bar", "parent": "root"}]
    slots = [{"name": "bar", "bone": "bar", "attachment": "bar", "color": [1, 1, 1, 0]}]
    attachments = [{"slot": "bar", "name": "bar", "image": "glow", "width": 160, "height": 90}]
    for k in range(1, LINE_SPARKS + 1):
        bones.append({"name": f"spark{k}", "parent": "root", "y": 14 * (-1) ** k})
        slots.append({"name": f"spark{k}", "bone": f"spark{k}", "attachment": "spark",
                      "color": [1, 1, 1, 0]})
        attachments.append({"slot": f"spark{k}", "name": "spark", "image": "sparkle",
                            "width": 30, "height": 30})
    animations = []
    for name, rgb in LOOKS.items():
        tl = [colour("bar", rgb, [(0, 0), (LINE * 0.25, 0.9), (LINE, 0)]),
              {"bone": "bar", "property": "scale",
               "keys": [key(0, 1.5, 0.8), key(LINE * 0.25, 4, 1), key(LINE, 5, 0.6)]}]
        for k in range(1, LINE_SPARKS + 1):
            start = LINE * 0.06 * (k - 1)
            end = start + LINE * 0.6
            x0 = -300 + 40 * (k - 1)
            tl += [colour(f"spark{k}", rgb, [(0, 0), (start, 0), (start + 0.05, 1), (end, 0)]),
                   {"bone": f"spark{k}", "property": "translate",
                    "keys": [key(0, x0, 0), key(start, x0, 0), key(end, x0 + 560, 0)]},
                   {"bone": f"spark{k}", "property": "rotate",
                    "keys": [key(0, 0), key(end, 120)]}]
        animations.append({"name": name, "duration": LINE, "timelines": tl})
    return {"name": "word_line", "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "animations": animations}


def main():
    PARTICLES.mkdir(parents=True, exist_ok=True)
    SKELETONS.mkdir(parents=True, exist_ok=True)
    for name, source in PICTURES.items():
        shutil.copyfile(source, PARTICLES / f"{name}.png")
        shutil.copyfile(source, SKELETONS / f"{name}.png")
    for data in (word_effect(), word_line()):
        (SKELETONS / f"{data['name']}.skeleton.json").write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
