"""Full-screen pictures, 1080 x 1920: the day and night gradients, the theme backgrounds, the
loading (splash) pictures and the scene backgrounds of pets and events.

A scene is a sky gradient with calm flat layers in its lower part (hills, dunes, waves, pines,
mountains, roofs), so that the board and the panels in the middle stay readable. Layers are
drawn back to front, each a little darker or more saturated than the one behind it.
"""
import math
import random

from kit import add
import svg as S

W, H = 1080, 1920


def _wave(y, amp, length, phase, jitter=0.0, rnd=None, step=20):
    pts = []
    for x in range(-20, W + 41, step):
        j = (rnd.uniform(-jitter, jitter) if rnd else 0)
        pts.append((x, y + amp * math.sin((x + phase) * 2 * math.pi / length) + j))
    return pts


def _fill_below(pts, colour, extra=""):
    d = f"M{pts[0][0]:.0f} {H + 10} " + " ".join(f"L{x:.0f} {y:.1f}" for x, y in pts)
    d += f" L{pts[-1][0]:.0f} {H + 10} Z"
    return f'<path d="{d}" fill="{colour}" {extra}/>'


def hills(y, amp, length, phase, colour):
    return _fill_below(_wave(y, amp, length, phase), colour)


def mountains(y, height, n, colour, snow=None, seed=1):
    rnd = random.Random(seed)
    xs = sorted(rnd.uniform(0, W) for _ in range(n))
    out = f'<path d="M-20 {H + 10} L-20 {y}'
    peaks = []
    for i, x in enumerate(xs):
        ph = height * rnd.uniform(0.6, 1.0)
        out += f" L{x - 120:.0f} {y:.0f} L{x:.0f} {y - ph:.0f} L{x + 120:.0f} {y:.0f}"
        peaks.append((x, y - ph, ph))
    out += f' L{W + 20} {y} L{W + 20} {H + 10} Z" fill="{colour}"/>'
    if snow:
        for x, top, ph in peaks:
            k = 0.28
            out += S.polygon([(x, top), (x + 120 * k * ph / height * 1.4, top + ph * k),
                              (x, top + ph * k * 0.8), (x - 120 * k * ph / height * 1.4,
                                                        top + ph * k)], snow)
    return out


def pines(y, count, size, colour, seed=2, trunk=None):
    rnd = random.Random(seed)
    out = ""
    for i in range(count):
        x = (i + rnd.uniform(0.1, 0.9)) * W / count
        s = size * rnd.uniform(0.75, 1.15)
        base = y + rnd.uniform(-10, 20)
        for k in range(3):
            top = base - s * (1 - k * 0.22)
            wdt = s * (0.34 - k * 0.06)
            out += S.polygon([(x, top - s * 0.2), (x + wdt, top + s * 0.28),
                              (x - wdt, top + s * 0.28)], colour)
        if trunk:
            out += f'<rect x="{x - 8:.0f}" y="{base:.0f}" width="16" height="{s * 0.2:.0f}" fill="{trunk}"/>'
    return out


def clouds(n, ymin, ymax, colour="#FFFFFF", opacity=0.75, seed=3):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x, y, s = rnd.uniform(-60, W), rnd.uniform(ymin, ymax), rnd.uniform(0.7, 1.3)
        out += (f'<g fill="{colour}" opacity="{opacity}" transform="translate({x:.0f} {y:.0f}) '
                f'scale({s:.2f})"><rect x="0" y="30" width="220" height="60" rx="30"/>'
                f'<circle cx="80" cy="34" r="44"/><circle cx="146" cy="44" r="34"/></g>')
    return out


def stars(n, ymax, seed=4, colour="#FFFFFF"):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        r = rnd.choice([2, 2, 3, 3, 4])
        out += S.circle(round(rnd.uniform(0, W)), round(rnd.uniform(0, ymax)), r, colour,
                        f'opacity="{rnd.uniform(0.5, 1.0):.2f}"')
    return out


def sun(cx, cy, r, colour="#FFF3D6", glow="#FFE9B0"):
    return (S.circle(cx, cy, r * 1.9, glow, 'opacity="0.35"') +
            S.circle(cx, cy, r * 1.35, glow, 'opacity="0.45"') + S.circle(cx, cy, r, colour))


def moon(cx, cy, r, sky):
    return (S.circle(cx, cy, r * 1.6, "#FFFFFF", 'opacity="0.08"') +
            S.circle(cx, cy, r, "#F3F0DC") + S.circle(cx + r * 0.38, cy - r * 0.22, r * 0.86, sky))


def sky(top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if not mid else [(0, top), (0.55, mid), (1, bottom)]
    return S.vgradient("sky", top, bottom, stops)


def scene(top, bottom, body, mid=None):
    return S.doc(W, H, f'<rect width="{W}" height="{H}" fill="url(#sky)"/>' + body,
                 sky(top, bottom, mid))


def city(y, colour, seed=5, windows=None):
    rnd = random.Random(seed)
    out, x = "", -10
    while x < W:
        w, h = rnd.uniform(70, 150), rnd.uniform(120, 420)
        out += f'<rect x="{x:.0f}" y="{y - h:.0f}" width="{w:.0f}" height="{h + 600:.0f}" rx="8" fill="{colour}"/>'
        if windows:
            for wy in range(int(y - h + 30), int(y) - 20, 56):
                for wx in range(int(x + 16), int(x + w - 24), 36):
                    if rnd.random() < 0.35:
                        out += f'<rect x="{wx}" y="{wy}" width="16" height="22" rx="3" fill="{windows}"/>'
        x += w + rnd.uniform(4, 20)
    return out


def letter_tile(x, y, size, letter, colour, angle=0):
    w, h = size, size * 162 / 152
    inner = S.tile(w, h, colour, S.edge_of(colour), S.shade(colour, 0.15), depth=10 * size / 152,
                   radius=28 * size / 152)
    inner += S.text(w / 2 + 2, h * 0.66 + 3, letter, size * 0.6, "#000000",
                    extra='opacity="0.18"')
    inner += S.text(w / 2, h * 0.66, letter, size * 0.6, "#FFFFFF")
    return f'<g transform="translate({x:.0f} {y:.0f}) rotate({angle} {w / 2:.0f} {h / 2:.0f})">{inner}</g>'


def tile_cluster(cx, cy, letters, size=170, seed=7, colours=None):
    rnd = random.Random(seed)
    colours = colours or S.TILES
    out = ""
    n = len(letters)
    for i, ch in enumerate(letters):
        x = cx + (i - (n - 1) / 2) * (size + 14) - size / 2
        y = cy + rnd.uniform(-24, 24) - size / 2
        out += letter_tile(x, y, size, ch, colours[(i * 3 + seed) % len(colours)],
                           rnd.uniform(-8, 8))
    return out


# -- The scenes --------------------------------------------------------------------------------

def bg_day():
    return scene(*S.DAY, clouds(5, 120, 900) + hills(1640, 40, 1400, 100, "#BFE3C0") +
                 hills(1760, 30, 1100, 400, "#A4D6A6"))


def bg_night():
    # The level screen lays this under its words (y 310 to 750, nearly full width): the moon sits
    # in the band between the top buttons and the first row of words, so no letter box hides it.
    return scene(*S.NIGHT, stars(90, 1300) + moon(950, 243, 48, "#1D2634") +
                 hills(1660, 40, 1400, 100, "#243246") + hills(1780, 30, 1100, 400, "#1E2A3B"))


THEMES = {
    "300001": ("Meadow", lambda: scene("#7EC8E3", "#FFF3D6",
               sun(220, 360, 90) + clouds(4, 200, 800, seed=11) +
               hills(1420, 60, 1700, 0, "#C6E6B3") + hills(1540, 50, 1200, 300, "#A6D68F") +
               hills(1700, 40, 900, 100, "#8BCB54"))),
    "300002": ("Sea", lambda: scene("#6FC3EA", "#E9F7FB",
               sun(800, 420, 80) + clouds(3, 160, 700, seed=12) +
               hills(1380, 8, 600, 0, "#4FB3E8") + hills(1470, 14, 500, 120, "#3A9BD6") +
               hills(1600, 18, 420, 60, "#2E86C4") + hills(1760, 26, 900, 0, "#F4DDAA") +
               hills(1840, 20, 700, 200, "#EDCF92"))),
    "300003": ("Dunes", lambda: scene("#F8C58A", "#FFF3D6",
               sun(540, 560, 110, "#FFF8E7", "#FFD9A0") +
               hills(1380, 70, 1500, 200, "#F4C27E") + hills(1520, 60, 1200, 700, "#E9AE66") +
               hills(1690, 50, 1000, 100, "#DB9A50"))),
    "300004": ("Forest", lambda: scene("#9ED8C8", "#F1FAEF",
               clouds(3, 200, 700, seed=14) + hills(1420, 40, 1500, 0, "#B7E0C0") +
               pines(1440, 9, 260, "#8CCB9C", seed=21) + hills(1560, 30, 1200, 300, "#74BC86") +
               pines(1600, 7, 320, "#4F9F66", seed=22) + hills(1740, 24, 900, 100, "#3E8A55"))),
    "300005": ("Mountains", lambda: scene("#86C5E8", "#EAF6FB",
               clouds(3, 150, 600, seed=15) + mountains(1400, 520, 4, "#A9C4DE", "#FFFFFF", 31) +
               mountains(1500, 380, 5, "#8AAFD0", "#F3F8FC", 32) +
               hills(1640, 30, 1300, 0, "#8BCB54") + hills(1760, 24, 900, 300, "#74B545"))),
    "300006": ("Lavender", lambda: scene("#B9A6F0", "#FFE3D6",
               sun(760, 700, 100, "#FFF3D6", "#FFD0B8") +
               hills(1420, 50, 1600, 200, "#C4B1EE") + hills(1540, 40, 1100, 0, "#A98FE6") +
               hills(1690, 36, 900, 400, "#9C7CF4") + hills(1820, 24, 700, 100, "#8566E0"))),
    "300007": ("City", lambda: scene("#5E7FC7", "#FFC9A8",
               sun(300, 900, 90, "#FFF3D6", "#FFD9A0") + city(1560, "#4C5F93", 41, None) +
               city(1700, "#3A4873", 42, "#FFD98A") + hills(1820, 10, 900, 0, "#2E3A5C"),
               mid="#B59AC8")),
    "300008": ("Snow", lambda: scene("#A9D4EE", "#F4FAFD",
               clouds(4, 150, 800, "#FFFFFF", 0.9, seed=16) +
               mountains(1420, 360, 4, "#DDEBF5", "#FFFFFF", 33) +
               hills(1560, 40, 1400, 100, "#EEF5FA") + pines(1600, 6, 240, "#7FB5A4", 23) +
               hills(1700, 30, 1000, 500, "#FFFFFF"))),
    "300009": ("Night lake", lambda: scene("#1B2330", "#2C3A4F",
               stars(100, 1200, 17) + moon(300, 360, 80, "#1C2432") +
               mountains(1420, 300, 5, "#26354A", None, 34) + hills(1500, 6, 500, 0, "#33496A") +
               hills(1600, 8, 420, 90, "#2B3F5D") + hills(1740, 30, 1200, 200, "#1E2A3B"))),
    "300010": ("Blossom", lambda: scene("#F7B7C9", "#FFF3E6",
               clouds(3, 200, 700, "#FFFFFF", 0.8, seed=18) +
               hills(1440, 50, 1600, 0, "#F5C9D5") + hills(1560, 40, 1100, 250, "#EFA9BE") +
               hills(1720, 36, 900, 50, "#E8899F") + petals(60, 19))),
}


def petals(n, seed):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x, y, a = rnd.uniform(0, W), rnd.uniform(100, 1500), rnd.uniform(0, 180)
        out += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="14" ry="8" fill="#FFFFFF" opacity="0.7" '
                f'transform="rotate({a:.0f} {x:.0f} {y:.0f})"/>')
    return out


def aurora():
    bands = ""
    for i, (c, y) in enumerate([("#5CC8B0", 520), ("#8BCB54", 640), ("#9C7CF4", 430)]):
        pts = _wave(y, 80, 900 + i * 200, i * 300)
        d = "M" + " L".join(f"{x:.0f} {yy:.0f}" for x, yy in pts)
        bands += f'<path d="{d}" fill="none" stroke="{c}" stroke-width="120" opacity="0.22"/>'
        bands += f'<path d="{d}" fill="none" stroke="{c}" stroke-width="40" opacity="0.3"/>'
    return scene("#141C2A", "#2C3A4F", stars(80, 1300, 24) + bands +
                 mountains(1480, 320, 5, "#2A3A52", "#D8E4F0", 35) +
                 hills(1640, 30, 1200, 0, "#E9F1F8") + hills(1760, 24, 900, 300, "#FFFFFF"))


def harvest():
    rows = "".join(f'<path d="M{-40 + i * 160} {H} L{520 + i * 10} 1480" stroke="#D9962E" '
                   f'stroke-width="6" opacity="0.5"/>' for i in range(8))
    return scene("#F6B66A", "#FFF0CF", sun(760, 640, 110, "#FFF6DD", "#FFD39A") +
                 hills(1440, 40, 1600, 0, "#F2C46A") + hills(1520, 30, 1200, 300, "#E9B04E") +
                 rows + pines(1470, 3, 200, "#C9873A", 25) + hills(1720, 30, 900, 0, "#D9962E"))


def christmas():
    lights = ""
    rnd = random.Random(26)
    for i in range(30):
        x = 60 + i * 34
        y = 1500 + 20 * math.sin(i / 2.0)
        lights += S.circle(x, round(y), 7, rnd.choice(S.TILES))
    return scene("#1F2B45", "#3A4E72", stars(70, 1100, 27) + snow(70, 28) +
                 hills(1460, 40, 1500, 0, "#DCE7F2") + pines(1500, 6, 300, "#2F6B52", 29) +
                 hills(1600, 30, 1100, 300, "#EEF4FA") + lights + hills(1760, 24, 900, 100, "#FFFFFF"))


def snow(n, seed):
    rnd = random.Random(seed)
    return "".join(S.circle(round(rnd.uniform(0, W)), round(rnd.uniform(0, 1600)),
                            rnd.choice([3, 4, 5, 6]), "#FFFFFF", 'opacity="0.8"') for _ in range(n))


def pet_room():
    floor = hills(1460, 0, 1000, 0, "#F2D7B0") + hills(1470, 0, 1000, 0, "#E8C594")
    window = (S.rrect(640, 360, 320, 380, 30, "#FFFFFF") + S.rrect(660, 380, 280, 340, 20, "#9ED8F0") +
              '<rect x="795" y="380" width="10" height="340" fill="#FFFFFF"/>' +
              '<rect x="660" y="545" width="280" height="10" fill="#FFFFFF"/>')
    rug = '<ellipse cx="540" cy="1640" rx="420" ry="90" fill="#F06C9B" opacity="0.45"/>'
    return scene("#FFE9D2", "#FFF6EA", window + floor + rug)


def xmas_room():
    window = (S.rrect(640, 360, 320, 380, 30, "#FFFFFF") + S.rrect(660, 380, 280, 340, 20, "#2C3A4F") +
              '<rect x="795" y="380" width="10" height="340" fill="#FFFFFF"/>' +
              '<rect x="660" y="545" width="280" height="10" fill="#FFFFFF"/>')
    tree = pines(1400, 1, 520, "#3F8F5E", 30, "#9A5A2A")
    floor = hills(1460, 0, 1000, 0, "#E9C9A0")
    rug = '<ellipse cx="540" cy="1640" rx="420" ry="90" fill="#E4572E" opacity="0.4"/>'
    return scene("#F6E1D3", "#FFF4EA", window + tree + floor + rug)


def splash(n):
    words = {1: "WORD", 2: "PLAY", 3: "FIND", 4: "JOY"}
    base = [THEMES["300001"][1], THEMES["300002"][1], THEMES["300005"][1], THEMES["300006"][1]][n - 1]
    svg = base()
    cluster = tile_cluster(540, 820, words[n], 190, seed=n)
    return svg.replace("</svg>", cluster + "</svg>")


def splash_halloween():
    pumpkins = ""
    for x, s in [(220, 1.0), (820, 0.8), (520, 1.2)]:
        pumpkins += (f'<g transform="translate({x} 1640) scale({s})">'
                     f'<ellipse cx="0" cy="0" rx="120" ry="90" fill="#F28C28"/>'
                     f'<ellipse cx="0" cy="0" rx="50" ry="90" fill="#E07A1A"/>'
                     f'<rect x="-10" y="-120" width="20" height="40" rx="8" fill="#5E8C3A"/></g>')
    return scene("#2A1F45", "#5A3C7A", stars(60, 1200, 31) + moon(780, 360, 90, "#2E2249") +
                 hills(1560, 40, 1300, 0, "#3B2C5C") + pumpkins +
                 tile_cluster(540, 820, "BOO", 190, seed=5, colours=["#F28C28", "#9C7CF4"]))


def splash_xmas():
    return christmas().replace("</svg>", tile_cluster(540, 820, "JOY", 190, seed=6,
                                                      colours=["#E4572E", "#3FA34D"]) + "</svg>")


def register():
    g, first = "backgrounds", True
    add("bg_day", g, "-", (W, H), bg_day, first=first, note="day background (gradient and hills)")
    add("bg_night", g, "-", (W, H), bg_night, first=first, note="night background")
    for name, (title, fn) in THEMES.items():
        add(name, g, "-", (W, H), fn, first=first,
            note=f"theme background \"{title}\" (theme list background {name})")
    add("bg_aurora", g, "-", (W, H), aurora, first=first,
        note="daily-challenge reward theme (month 8): northern lights")
    add("bg_harvest", g, "-", (W, H), harvest, first=first,
        note="daily-challenge reward theme (month 9): harvest fields")
    add("Christmas_Adventure", g, "-", (W, H), christmas,
        note="theme of the feature levels (Christmas adventure)")
    add("bg_pet", "pets", "-", (W, H), pet_room, note="home screen with a pet: the pet's room")
    add("bg_xmas", "pets", "-", (W, H), xmas_room, note="home screen with the reindeer pet")
    g = "splash"
    for n in range(1, 5):
        add(f"splash{n}", g, "LogoPanel_Atlas", (W, H), (lambda n=n: splash(n)), first=True,
            note="loading screen picture, one of four at random")
    add("img_load", g, "LogoPanel_Atlas", (W, H), splash_xmas, first=True,
        note="loading screen picture in the Christmas test")
    add("splash_hw", g, "LogoPanel_Atlas", (W, H), splash_halloween,
        note="loading screen picture, Halloween look")
    add("ic_loading", g, "LogoPanel_Atlas", 176, lambda: S.doc(176, 176, letter_tile(
        12, 8, 152, "A", S.TILES[0])), first=True, note="progress icon riding the loading bar")
    add("ic_elk", g, "LogoPanel_Atlas", 176, lambda: S.icon_disc(176, S.WARN, "deer"), first=True,
        note="progress icon in the Christmas test")
    add("ic_ghost", g, "LogoPanel_Atlas", 176, lambda: S.icon_disc(176, "#9C7CF4", "ghost"),
        note="progress icon, Halloween look")
    add("loading_bar_bg", g, "LogoPanel_Atlas", (96, 48), lambda: S.doc(96, 48, S.rrect(
        0, 0, 96, 48, 24, "#000000", 'fill-opacity="0.3"')), border=(24, 24, 24, 24), first=True,
        note="loading bar track")
    add("loading_bar_fill", g, "LogoPanel_Atlas", (96, 48), lambda: S.doc(96, 48, S.rrect(
        0, 0, 96, 48, 24, S.PRIMARY) + S.rrect(14, 8, 68, 10, 5, S.shade(S.PRIMARY, 0.18))),
        border=(24, 24, 24, 24), first=True, note="loading bar fill")
    add("fill_hw", g, "LogoPanel_Atlas", (96, 48), lambda: S.doc(96, 48, S.rrect(
        0, 0, 96, 48, 24, "#F28C28") + S.rrect(14, 8, 68, 10, 5, "#F7B066")),
        border=(24, 24, 24, 24), note="loading bar fill, Halloween look")
