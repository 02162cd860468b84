"""Small SVG drawing kit for the game's pictures.

Everything here returns SVG text. The look follows the house style: two or three flat colours
per shape, one highlight, a darker "pressed" edge under raised things, no outline thicker than
6 px, rounded rectangles with a 24-32 px radius.

Sections: colours, document and shapes, icons (Tabler), objects (our own SVGs in src/objects),
raised shapes (discs, buttons, cards, tiles), text.
"""
import colorsys
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
OBJECTS = os.path.join(HERE, "src", "objects")
TABLER = os.path.join(HERE, ".deps", "node_modules", "@tabler", "icons", "icons")

# ---------------------------------------------------------------------------------------------
# Colours of the house style.
NIGHT = ("#1B2330", "#2C3A4F")
DAY = ("#7EC8E3", "#FFF3D6")
CARD_DAY = "#FFFFFF"
CARD_NIGHT = "#2C3A4F"
PRIMARY, PRIMARY_EDGE = "#3FA34D", "#2E7D3A"
SECONDARY, SECONDARY_EDGE = "#3A8DDE", "#2A6BAE"
COIN, RUBY, GEM = "#FFC857", "#E4407B", "#39C0C8"
WARN = "#E4572E"
TEXT_LIGHT, TEXT_DARK, MUTED = "#233044", "#FFFFFF", "#8A97A8"
TILES = ["#F6A623", "#4FB3E8", "#8BCB54", "#F06C9B", "#9C7CF4", "#F4D35E", "#5CC8B0"]
SELECTED = "#FFC857"
HINT = "#3FA34D"


def _rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in rgb)


def shade(hexcolour, amount):
    """Darker (amount < 0) or lighter (amount > 0) by changing the lightness, keeping the hue."""
    r, g, b = _rgb(hexcolour)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, min(1.0, l + amount))
    return _hex(colorsys.hls_to_rgb(h, l, s))


def luminance(hexcolour):
    r, g, b = _rgb(hexcolour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def edge_of(hexcolour):
    """The pressed-depth colour under a raised shape of this colour."""
    return shade(hexcolour, -0.14)


# ---------------------------------------------------------------------------------------------
# Document and shapes.

def doc(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def rrect(x, y, w, h, r, fill, extra=""):
    r = min(r, w / 2, h / 2)
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def vgradient(gid, top, bottom, stops=None):
    s = stops or [(0, top), (1, bottom)]
    inner = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in s)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{inner}</linearGradient>'


def soft_shadow(fid="shadow", dy=12, blur=12, opacity=0.25):
    """The panel shadow of the house style: 0 12 px 24 px #00000040 (blur is the std deviation)."""
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur / 2}"/>'
            f'<feOffset dy="{dy}" result="b"/>'
            f'<feFlood flood-color="#000000" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def polygon(points, fill, extra=""):
    p = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{p}" fill="{fill}" {extra}/>'


# ---------------------------------------------------------------------------------------------
# Icons from Tabler (outline set, 24 x 24, stroke 2), drawn in one colour.

_icon_cache = {}


def icon_body(name, filled=False):
    key = (name, filled)
    if key not in _icon_cache:
        path = os.path.join(TABLER, "filled" if filled else "outline", name + ".svg")
        if not os.path.exists(path):
            raise SystemExit(f"Tabler icon not found: {name} ({'filled' if filled else 'outline'})")
        text = open(path, encoding="utf-8").read()
        text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
        inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
        # The first path of each icon is an invisible 24 x 24 box.
        inner = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>', "", inner)
        _icon_cache[key] = inner.strip()
    return _icon_cache[key]


def icon(name, cx, cy, size, colour="#FFFFFF", stroke=2.0, filled=False, opacity=1.0):
    """A Tabler icon centred at (cx, cy), size px wide. Outline icons keep Tabler's stroke, which
    at 56 px is about 4.7 px: under the 6 px limit."""
    s = size / 24.0
    x, y = cx - size / 2, cy - size / 2
    if filled:
        paint = f'fill="{colour}" stroke="none"'
    else:
        paint = (f'fill="none" stroke="{colour}" stroke-width="{stroke}" '
                 f'stroke-linecap="round" stroke-linejoin="round"')
    return (f'<g transform="translate({x:.2f} {y:.2f}) scale({s:.4f})" {paint} '
            f'opacity="{opacity}">{icon_body(name, filled)}</g>')


# ---------------------------------------------------------------------------------------------
# Our own objects (src/objects/NAME.svg, 128 x 128), placed and optionally recoloured.

_obj_cache = {}


def obj_body(name):
    if name not in _obj_cache:
        text = open(os.path.join(OBJECTS, name + ".svg"), encoding="utf-8").read()
        text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
        m = re.search(r'<svg[^>]*viewBox="([^"]+)"[^>]*>(.*)</svg>', text, re.S)
        _obj_cache[name] = (m.group(1), m.group(2).strip())
    return _obj_cache[name]


def obj(name, x, y, w, h=None, recolour=None, extra=""):
    """Object NAME drawn into the box (x, y, w, h). recolour maps colours of the file to others."""
    h = h or w
    vb, body = obj_body(name)
    for a, b in (recolour or {}).items():
        body = re.sub(re.escape(a), b, body, flags=re.I)
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" viewBox="{vb}" '
            f'{extra}>{body}</svg>')


# ---------------------------------------------------------------------------------------------
# Raised shapes.

def disc(cx, cy, r, colour, depth=None, highlight=True):
    """A raised disc: darker depth below, the face, one highlight arc at the top left."""
    depth = round(r * 0.1) if depth is None else depth
    out = circle(cx, cy + depth, r, edge_of(colour)) + circle(cx, cy, r, colour)
    if highlight:
        a = r * 0.72
        out += (f'<path d="M{cx - a * 0.87:.1f} {cy - a * 0.5:.1f} A{a:.1f} {a:.1f} 0 0 1 '
                f'{cx - a * 0.26:.1f} {cy - a * 0.96:.1f}" fill="none" '
                f'stroke="{shade(colour, 0.22)}" stroke-width="{min(6, r * 0.1):.1f}" '
                f'stroke-linecap="round"/>')
    return out


def icon_disc(size, colour, iconname, icon_scale=0.56, filled=False, depth=None):
    """The house icon: a white Tabler icon on a raised coloured disc, size x size."""
    depth = round(size * 0.05) if depth is None else depth
    r = (size - depth) / 2 - 1
    cx, cy = size / 2, r + 1
    return doc(size, size, disc(cx, cy, r, colour, depth) +
               icon(iconname, cx, cy, size * icon_scale, filled=filled))


def object_disc(size, colour, objname, scale=0.72, recolour=None):
    depth = round(size * 0.05)
    r = (size - depth) / 2 - 1
    cx, cy = size / 2, r + 1
    s = size * scale
    return doc(size, size, disc(cx, cy, r, colour, depth) +
               obj(objname, cx - s / 2, cy - s / 2, s, recolour=recolour))


def raised_rect(x, y, w, h, r, colour, depth=8, edge=None, highlight=True):
    """A raised rounded rectangle (buttons): the face is h - depth tall, the edge shows below."""
    edge = edge or edge_of(colour)
    out = rrect(x, y, w, h, r, edge) + rrect(x, y, w, h - depth, r, colour)
    if highlight:
        out += rrect(x + r * 0.6, y + 8, w - r * 1.2, 10, 5, shade(colour, 0.16), 'opacity="0.9"')
    return out


def card(w, h, fill, radius=28, margin=(24, 16, 24, 36), opacity=1.0):
    """A panel card with the house shadow. margin: left, top, right, bottom room for the shadow."""
    l, t, r, b = margin
    body = (f'<g filter="url(#shadow)">' +
            rrect(l, t, w - l - r, h - t - b, radius, fill, f'fill-opacity="{opacity}"') + "</g>")
    return doc(w, h, body, soft_shadow())


def tile(w, h, face, edge, top=None, depth=10, radius=28):
    """A letter tile: the rounded square face, lighter than the depth-px darker edge below it,
    with one highlight stroke (colour `top`) near the top left."""
    top = top or shade(face, 0.15)
    out = rrect(0, 0, w, h, radius, edge)
    out += rrect(0, 0, w, h - depth, radius, face)
    out += rrect(radius * 0.7, 10, w * 0.36, 10, 5, top)
    return out


# ---------------------------------------------------------------------------------------------
# Text (Inter Bold through fontconfig; Debian fonts-inter).

def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, s, size, fill="#FFFFFF", stroke=None, stroke_width=6, anchor="middle",
         weight=700, extra=""):
    st = ""
    if stroke:
        st = (f'stroke="{stroke}" stroke-width="{stroke_width}" stroke-linejoin="round" '
              f'paint-order="stroke"')
    return (f'<text x="{x}" y="{y}" font-family="Inter" font-weight="{weight}" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{fill}" {st} {extra}>{esc(s)}</text>')
