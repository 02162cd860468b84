#!/usr/bin/env python3
"""Judges the end of a first run: the state dump names an open panel other than the loading
screen, and the screenshot (an 8-bit RGB or RGBA PNG) is not one colour.

    scripts/firstrun_check.py STATE.json SHOT.png
"""
import json
import struct
import sys
import zlib

LOADING = {"LogoPanel"}
ONE_COLOUR_SHARE = 0.995  # a screen this much of one colour shows nothing


def png_pixels(path):
    """The pixels of a non-interlaced 8-bit RGB or RGBA PNG, as (width, height, rows of bytes,
    bytes a pixel)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: depth {depth}, colour type {colour}, interlace {interlace}:"
                         " only 8-bit RGB or RGBA without interlace is read")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, rows, bpp


def main():
    state_path, shot_path = sys.argv[1:3]
    with open(state_path, encoding="utf-8") as f:
        state = json.load(f)
    panels = [p["name"] for p in state.get("panels", {}).get("open", [])]
    problems = []
    if not panels:
        problems.append("no panel is open on the first screen")
    elif set(panels) <= LOADING:
        problems.append(f"only the loading screen is open: {panels}")

    width, height, rows, bpp = png_pixels(shot_path)
    counts = {}
    for row in rows:
        for x in range(0, width * bpp, bpp):
            px = row[x:x + 3]
            counts[px] = counts.get(px, 0) + 1
    colour, most = max(counts.items(), key=lambda kv: kv[1])
    share = most / float(width * height)
    if share >= ONE_COLOUR_SHARE:
        problems.append(f"the picture is one colour: #{colour.hex()} covers {share:.1%}")

    print(f"first screen: panels {panels}; {len(counts)} colours, the most common "
          f"#{colour.hex()} on {share:.1%}")
    for p in problems:
        print(f"first run: {p}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
