#!/usr/bin/env python3
"""Writes content/Skeletons/Brick: the temple brick's breaking skeleton. Its animation "animation"
(0.5 s) bursts four stone shards from the brick's centre, each turning as it falls away and
fading out, over a puff of dust; the brick's own picture hides 0.2 s in, under the shards.
Pictures: one shard and one puff, flat stone colours of the brick (two tones and a highlight).

Run from the repository root: python3 tools/art/brick_skeleton.py (needs rsvg-convert)
"""
import json
import subprocess
from pathlib import Path

OUT = Path("content/Skeletons/Brick")
DURATION = 0.5
# Each shard: where it flies (units from the centre, y up), its turn (degrees), its size.
SHARDS = [((-70, 60), -120, 1.0), ((75, 55), 140, 0.9), ((-60, -80), 90, 0.8), ((65, -75), -100, 1.1)]

SHARD_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<path d="M8 20 L30 6 L56 16 L52 46 L24 58 L6 42 Z" fill="#8C6A48"/>
<path d="M8 20 L30 6 L56 16 L40 26 L14 28 Z" fill="#B58C5E"/>
<path d="M20 18 L32 12 L40 16 L28 22 Z" fill="#D9B98A"/>
</svg>"""

PUFF_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<circle cx="64" cy="64" r="56" fill="#E8D8BC" fill-opacity="0.55"/>
<circle cx="48" cy="52" r="26" fill="#F4EAD6" fill-opacity="0.7"/>
</svg>"""


def render(svg, name):
    source = OUT / f"{name}.svg"
    source.write_text(svg)
    subprocess.run(["rsvg-convert", "-o", str(OUT / f"{name}.png"), str(source)], check=True)
    source.unlink()


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    render(SHARD_SVG, "shard")
    render(PUFF_SVG, "puff")
    bones = [{"name": "root"}, {"name": "puff", "parent": "root"}]
    slots = [{"name": "puff", "bone": "puff"}]
    attachments = [{"slot": "puff", "name": "puff", "image": "puff", "width": 128, "height": 128}]
    timelines = [
        {"slot": "puff", "property": "attachment", "keys": [[0, "puff"], [DURATION, None]]},
        {"bone": "puff", "property": "scale", "keys": [[0, 0.3, 0.3], [0.25, 1.2, 1.2], [DURATION, 1.4, 1.4]]},
        {"slot": "puff", "property": "color", "keys": [[0, 1, 1, 1, 1], [DURATION, 1, 1, 1, 0]]},
    ]
    for k, ((x, y), turn, size) in enumerate(SHARDS, start=1):
        bone, slot = f"s{k}", f"shard{k}"
        bones.append({"name": bone, "parent": "root"})
        slots.append({"name": slot, "bone": bone})
        attachments.append({"slot": slot, "name": "shard", "image": "shard",
                            "width": round(64 * size), "height": round(64 * size)})
        timelines += [
            {"slot": slot, "property": "attachment", "keys": [[0, "shard"], [DURATION, None]]},
            # Out fast, then a little fall.
            {"bone": bone, "property": "translate",
             "keys": [[0, 0, 0], [0.2, x * 0.8, y * 0.8 + 10], [DURATION, x, y - 30]]},
            {"bone": bone, "property": "rotate", "keys": [[0, 0], [DURATION, turn]]},
            {"slot": slot, "property": "color", "keys": [[0, 1, 1, 1, 1], [0.3, 1, 1, 1, 1], [DURATION, 1, 1, 1, 0]]},
        ]
    data = {"name": "brick_break", "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "animations": [{"name": "animation", "duration": DURATION, "timelines": timelines}]}
    (OUT / "brick_break.skeleton.json").write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
