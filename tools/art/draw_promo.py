"""The cross-promotion pictures: one poster for each of the other apps a deployment promotes
(the neutral set that ships shows five kinds of puzzle, with no names and no words), and the
frames of the promotional film (promo_film.py lays them out on its sheet).

Posters are 720 x 1080, loose pictures under content/Art/promotion.
"""
import math

from kit import add
import svg as S

W, H = 720, 1080
TILE = ["#F6A623", "#4FB3E8", "#8BCB54", "#F06C9B", "#9C7CF4", "#F4D35E", "#5CC8B0"]


def frame(top, bottom, body):
    """A poster: a vertical gradient, a soft light disc and the drawing on a white card."""
    defs = S.vgradient("g", top, bottom) + S.soft_shadow()
    out = f'<rect width="{W}" height="{H}" fill="url(#g)"/>'
    out += S.circle(W * 0.78, H * 0.16, 220, "#FFFFFF", 'fill-opacity="0.10"')
    out += S.circle(W * 0.12, H * 0.86, 260, "#FFFFFF", 'fill-opacity="0.08"')
    out += '<g filter="url(#shadow)">' + S.rrect(70, 190, W - 140, 700, 48, "#FFFFFF") + "</g>"
    return S.doc(W, H, out + body, defs)


def tile_at(x, y, size, colour, label=None, label_colour="#FFFFFF"):
    """A letter tile of any size: the house tile with its depth and highlight scaled to it."""
    depth, radius = size * 0.08, size * 0.22
    out = S.rrect(x, y, size, size, radius, S.shade(colour, -0.25))
    out += S.rrect(x, y, size, size - depth, radius, colour)
    out += S.rrect(x + radius * 0.7, y + size * 0.08, size * 0.36, size * 0.08, size * 0.04,
                   S.shade(colour, 0.15))
    if label:
        out += S.text(x + size / 2, y + size * 0.62, label, size * 0.46, label_colour)
    return out


def numbers():
    out, size, gap = "", 120, 24
    values = [["2", "4", "8", ""], ["", "16", "32", "4"], ["8", "", "64", "2"], ["4", "2", "", "128"]]
    x0, y0 = (W - 4 * size - 3 * gap) / 2, 250
    for r, row in enumerate(values):
        for c, v in enumerate(row):
            x, y = x0 + c * (size + gap), y0 + r * (size + gap)
            if v:
                colour = TILE[(len(v) * 2 + int(v) % 5) % len(TILE)]
                out += tile_at(x, y, size, colour, v)
            else:
                out += S.rrect(x, y, size, size, 26, "#E8EDF4")
    return frame("#5CC8B0", "#2E8C7C", out)


def blocks():
    out, cell = "", 70
    x0, y0 = 115, 240
    for r in range(9):
        for c in range(7):
            out += S.rrect(x0 + c * cell + 3, y0 + r * cell + 3, cell - 6, cell - 6, 12, "#E8EDF4")
    shapes = [
        ([(0, 6), (1, 6), (2, 6), (2, 5)], TILE[0]), ([(3, 6), (4, 6), (4, 5), (5, 5)], TILE[1]),
        ([(0, 7), (1, 7), (2, 7), (3, 7), (4, 7), (5, 7), (6, 7)], TILE[2]),
        ([(5, 6), (6, 6), (6, 5), (6, 4)], TILE[3]), ([(0, 8), (1, 8), (2, 8)], TILE[4]),
        ([(2, 1), (3, 1), (3, 2), (4, 2)], TILE[5]),
    ]
    for cells, colour in shapes:
        for c, r in cells:
            out += tile_at(x0 + c * cell + 3, y0 + r * cell + 3, cell - 6, colour)
    return frame("#9C7CF4", "#6648C4", out)


def colours():
    out = ""
    tubes = [[0, 1, 0, 2], [1, 1, 2], [2, 0, 3, 3], [3, 3]]
    for i, balls in enumerate(tubes):
        x = 130 + i * 120
        out += S.rrect(x, 300, 100, 480, 50, "#E8EDF4")
        out += S.rrect(x + 8, 300, 84, 472, 42, "#FFFFFF", 'fill-opacity="0.6"')
        for k, b in enumerate(balls):
            cy = 730 - k * 100
            colour = [TILE[3], TILE[1], TILE[0], TILE[2]][b]
            out += S.disc(x + 50, cy, 42, colour)
    return frame("#4FB3E8", "#2A6BAE", out)


def pairs():
    out = ""
    faces = ["star", "heart", "", "moon", "", "star", "heart", "", "moon"]
    for i, face in enumerate(faces):
        c, r = i % 3, i // 3
        x, y = 130 + c * 160, 250 + r * 210
        if face:
            out += S.rrect(x, y, 140, 190, 24, "#FFFFFF", 'stroke="#D5DCE6" stroke-width="4"')
            colour = {"star": TILE[0], "heart": TILE[3], "moon": TILE[4]}[face]
            out += S.icon(face, x + 70, y + 95, 90, colour, filled=True)
        else:
            out += S.rrect(x, y, 140, 190, 24, "#3FA34D")
            out += S.rrect(x + 14, y + 14, 112, 162, 16, "#FFFFFF", 'fill-opacity="0.18"')
    return frame("#8BCB54", "#3FA34D", out)


def crossword():
    out, cell = "", 76
    # SUN, WORDS and HEAT across; NORTH and STAR down.
    grid = ["SUN", "  O", "WORDS", "  T T", "  HEAT", "    R"]
    x0, y0 = 132, 250
    for r, row in enumerate(grid):
        for c, ch in enumerate(row.ljust(6)):
            x, y = x0 + c * cell, y0 + r * cell
            if ch.strip():
                out += S.rrect(x + 3, y + 3, cell - 6, cell - 6, 10, "#FFFFFF",
                               'stroke="#233044" stroke-width="3"')
                out += S.text(x + cell / 2, y + cell * 0.66, ch, 40, "#233044")
            else:
                out += S.rrect(x + 3, y + 3, cell - 6, cell - 6, 10, "#E8EDF4")
    return frame("#F6A623", "#D9822B", out)


POSTERS = [
    (numbers, "number tiles"), (blocks, "block fitting"), (colours, "colour sorting"),
    (pairs, "card pairs"), (crossword, "crossword"),
]


def film_frame(index, count, w, h):
    """One frame of the promotional film: the game's letter tiles drop in one by one and spell
    WORDS, then the row bounces and sparkles."""
    letters = "WORDS"
    t = index / (count - 1)
    defs = S.vgradient("g", "#7BC6F0", "#3A8DDE")
    out = f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
    out += S.circle(w * 0.8, h * 0.15, w * 0.28, "#FFFFFF", 'fill-opacity="0.12"')
    size = w * 0.16
    gap = w * 0.025
    x0 = (w - 5 * size - 4 * gap) / 2
    rest = h * 0.45
    for i, ch in enumerate(letters):
        start = i * 0.12
        p = min(1.0, max(0.0, (t - start) / 0.18))
        if p <= 0:
            continue
        # Falls with ease-out and a small bounce once every tile has landed.
        y = -size + (rest + size) * (1 - (1 - p) ** 3)
        if t > 0.75:
            y -= math.sin((t - 0.75) / 0.25 * math.pi) * size * 0.25
        out += tile_at(x0 + i * (size + gap), y, size, TILE[i % len(TILE)], ch)
    if t > 0.8:
        for k in range(6):
            a = k * math.pi / 3 + t * 4
            r = w * (0.3 + 0.1 * (t - 0.8) / 0.2)
            out += S.icon("sparkles", w / 2 + math.cos(a) * r, rest + size / 2 + math.sin(a) * r,
                          w * 0.08, "#FFFFFF", filled=True)
    return S.doc(w, h, out, defs)


def register():
    g = "promotion"
    for i, (draw, what) in enumerate(POSTERS):
        add(f"promo_{i}", g, "-", (W, H), draw, note=f"promotion of another app: {what}")
