"""The sprite registry: every picture the game loads by name, with where it goes.

Each drawing module calls add() for its sprites; build.py draws them and writes sprites.tsv.

Fields of a sprite (the columns of sprites.tsv):
  name    the name the game loads (exact, case and spaces included)
  group   folder under content/Art, and the screen or feature it belongs to
  atlas   the atlas it is packed into, or "-" for a loose picture (full-screen backgrounds)
  file    the PNG under content/Art; several names may share one file
  size    width x height in pixels (read back from the PNG)
  border  9-slice border "left,bottom,right,top" in pixels (the engine's order), or "-"
  pivot   "x,y" in 0..1 from the bottom-left corner
  tint    "-" or the colour the packer multiplies the grey master `file` by
  first   "yes" for the screens built first, "no" for the rest
  note    where it shows
"""
from dataclasses import dataclass
from typing import Callable, Optional, Tuple

# The theme atlases, by theme colour number 1-7.
THEME_ATLASES = ["red_Atlas", "blue_Atlas", "purple_Atlas", "green_a_Atlas", "green_b_Atlas",
                 "red_b_Atlas", "blue_b_Atlas"]

# The 14 languages the game ships, by their two-letter code.
LANGS = ["en", "es", "in", "pt", "fr", "ms", "tr", "ru", "pl", "uk", "de", "ro", "bg", "it"]


@dataclass
class Sprite:
    name: str
    group: str
    atlas: str
    w: int
    h: int
    draw: Optional[Callable[[], str]]   # returns SVG text; None for tinted copies
    border: Optional[Tuple[int, int, int, int]] = None   # left, bottom, right, top
    pivot: Tuple[float, float] = (0.5, 0.5)
    tint: Optional[str] = None
    first: bool = False
    note: str = ""
    file: Optional[str] = None
    trim: bool = False   # crop to the drawn pixels after rendering (word pictures)


REGISTRY = []
_names = set()


def add(name, group, atlas, size, draw, border=None, pivot=(0.5, 0.5), tint=None, first=False,
        note="", file=None, trim=False):
    if name in _names:
        raise SystemExit(f"sprite named twice: {name}")
    _names.add(name)
    for text in (name, note, group, atlas):
        if ";" in text or "\t" in text or "\n" in text:
            raise SystemExit(f"{name}: no semicolons, tabs or line breaks in manifest fields")
    w, h = (size, size) if isinstance(size, int) else size
    s = Sprite(name, group, atlas, w, h, draw, border, pivot, tint, first, note,
               file or f"{group}/{name}.png", trim)
    REGISTRY.append(s)
    return s
