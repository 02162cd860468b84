#!/usr/bin/env python3
"""Writes content/Skeletons/LetterTile: the letter tile's skeleton, whose animation "Red" flies
the six fragments of a tile (slots "1" to "6", attachments "1/block1_1" ... "1/block1_6") in and
assembles them; its event "alpha" is where the letter shows. The tile swaps in the theme's
fragment pictures at run time (copies of the attachments of the skin "red"), so the skeleton's
own pictures are the grey masters.

Run from the repository root after render.sh: python3 tools/art/letter_tile_skeleton.py
"""
import json
import shutil
from pathlib import Path

OUT = Path("content/Skeletons/LetterTile")
# The tile is 120 skeleton units wide (152 px pictures): the game scales the skeleton by
# base width / 156 x 1.3, which makes it exactly as wide as the tile.
F = 120 / 152
# Fragment centres in tile pixels from the tile's centre, y up (see SHARDS in draw_ui.py).
CENTRES = [(-46, 46), (26, 46), (-50, -7), (-1, -12), (48, -4), (0, -56)]
# Where each fragment comes from (offset in pixels) and its turn (degrees).
STARTS = [((-70, 60), -60), ((70, 70), 50), ((-90, -10), 40), ((0, -80), -30), ((90, 0), -45),
          ((0, -100), 25)]
FLY = 0.26       # seconds of one fragment's flight
STAGGER = 0.02   # seconds between the fragments' starts
ALPHA_AT = 0.34  # the letter shows
SETTLE = [[0, 1, 1], [0.36, 1, 1], [0.41, 1.06, 1.06], [0.48, 1, 1]]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    bones, slots, attachments, timelines = [{"name": "root"}], [], [], []
    for k, (c, (off, rot)) in enumerate(zip(CENTRES, STARTS), start=1):
        shutil.copyfile(f"content/Art/tiles/block_{k}_master.png", OUT / f"block_{k}_master.png")
        bones.append({"name": f"f{k}", "parent": "root", "x": round(c[0] * F, 2),
                      "y": round(c[1] * F, 2)})
        slots.append({"name": str(k), "bone": f"f{k}"})
        attachments.append({"slot": str(k), "name": f"1/block1_{k}",
                            "image": f"block_{k}_master", "scaleX": round(F, 5),
                            "scaleY": round(F, 5)})
        d = round(STAGGER * (k - 1), 3)
        end = round(d + FLY, 3)
        ox, oy = round(off[0] * F, 2), round(off[1] * F, 2)
        timelines += [
            {"slot": str(k), "property": "attachment", "keys": [[0, f"1/block1_{k}"]]},
            {"slot": str(k), "property": "color",
             "keys": [[0, 1, 1, 1, 0], [d, 1, 1, 1, 0], [round(d + 0.1, 3), 1, 1, 1, 1]]},
            {"bone": f"f{k}", "property": "translate", "keys": [[0, ox, oy], [d, ox, oy], [end, 0, 0]]},
            {"bone": f"f{k}", "property": "rotate", "keys": [[0, rot], [d, rot], [end, 0]]},
            {"bone": f"f{k}", "property": "scale", "keys": [[0, 0.6, 0.6], [d, 0.6, 0.6], [end, 1, 1]]},
        ]
    timelines.append({"bone": "root", "property": "scale", "keys": SETTLE})
    data = {"name": "letter_tile", "bones": bones, "slots": slots,
            # "red" holds the templates that the theme's pictures replace at run time.
            "skins": [{"name": "default", "attachments": attachments},
                      {"name": "red", "attachments": attachments}],
            "events": [{"name": "alpha"}],
            "animations": [{"name": "Red", "duration": SETTLE[-1][0], "timelines": timelines,
                            "events": [[ALPHA_AT, "alpha"]]}]}
    (OUT / "letter_tile.skeleton.json").write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
