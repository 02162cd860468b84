"""The screens built after the first ones: avatars and frames, tile skins, stamps, badges,
daily tasks and boxes, pets, the tournament's crowns, the hidden temple, the garden race and
the seasonal events.

Sections follow the groups, in that order.
"""
import math

from kit import add
import svg as S
import creatures as C

GOLD, SILVER, COPPER = ("#F4C542", "#B0BCCB", "#D08A54")
METALS = {1: COPPER, 2: SILVER, 3: GOLD}


# -- Avatars and frames ------------------------------------------------------------------------

AV = 200


def avatar(colour, inner):
    """An avatar: a round plate in its set's colour, the picture inside."""
    return S.doc(AV, AV, S.circle(100, 100, 98, S.edge_of(colour)) +
                 S.circle(100, 96, 94, colour) + S.circle(100, 96, 78, S.shade(colour, 0.1)) +
                 inner)


def av_creature(name, colour, hat=False):
    inner = C.placed(name, 28, 32, 144)
    if hat:
        inner += S.obj("santa_hat", 84, 6, 84)
    return lambda: avatar(colour, inner)


def av_icon(ic, colour, filled=False):
    return lambda: avatar(colour, S.icon(ic, 100, 96, 104, filled=filled))


def santa():
    inner = ('<g transform="translate(28 32) scale(1.125)">' +
             C.face("#F7C9A6", "none", muzzle="#FFFFFF", mane="#FFFFFF") + "</g>" +
             S.obj("santa_hat", 40, 0, 120))
    return avatar(S.WARN, inner)


def avatars():
    g, A = "avatars", "Avatars_Atlas"
    sets = {"forest": "#8BCB54", "sea": "#4FB3E8", "grassland": "#F4D35E"}
    members = {
        "forest": ["bear", "butterfly", "deer", "fox", "mushroom", "raspberry", "squirrel", "tiger",
                   "wildflower"],
        "grassland": ["antelope", "cheetah", "giraffe", "groundhog", "lion", "meerkat", "rabbit",
                      "snow leopard", "zebra"],
        "sea": ["jellyfish", "mermaid", "octopus", "pearl", "pufferfish", "seahorse", "shark",
                "starfish", "turtle"],
    }
    xmas = S.WARN
    for name, fn in [("head_christmas_bell", av_icon("bell", xmas)),
                     ("head_christmas_gingerbread_man", av_icon("cookie-man", "#B9733A")),
                     ("head_christmas_santa_claus", santa),
                     ("head_christmas_snowman", av_icon("snowman", "#4FB3E8")),
                     ("head_christmas_sock", av_icon("sock", xmas)),
                     ("head_christmas_tree", av_icon("christmas-tree", S.PRIMARY))]:
        add(name, g, A, AV, fn, note="festive avatar (avatar table, Christmas props 1000-1005)")
    for theme in ("forest", "grassland", "sea"):
        for m in members[theme]:
            add(f"head_{theme}_{m}", g, A, AV, av_creature(m.replace(" ", "_"), sets[theme]),
                note=f"stamp avatar of the {theme} stamps: {m}")
    for i, m in enumerate(["cat", "dog", "panda", "koala"], 1):
        add(f"free_head{i}", g, A, AV, av_creature(m, "#9C7CF4"),
            note=f"free avatar {i} of the profile ({m})")
    for i, m in enumerate(["reindeer", "penguin", "polar_bear", "owl"], 1):
        add(f"xmas_head{i}", g, A, AV, av_creature(m, "#5CC8B0", hat=True),
            note=f"Christmas avatar {i} of the profile and leaderboards ({m})")
    for i, m in enumerate(["turkey", "fox", "squirrel", "bear", "owl", "deer"], 1):
        add(f"thx_head{i}", g, A, AV, av_creature(m, "#F6A623"),
            note=f"autumn event avatar set, avatar {i} ({m})")
    for i, m in enumerate(["reindeer", "penguin", "polar_bear", "fox", "cat", "rabbit"], 1):
        add(f"christmas_avatar{i}", g, A, AV, av_creature(m, "#F06C9B", hat=True),
            note=f"Christmas pet event avatar set, avatar {i} ({m})")
    for name, ic, colour in [("head_leafbud", "plant", S.PRIMARY), ("head_moon", "moon", "#2C3A4F"),
                             ("head_sun", "sun", "#E8B53A")]:
        add(name, g, A, AV, av_icon(ic, colour, filled=(ic != "plant")),
            note="default avatar (head_sun also stands in for a tournament avatar that fails)")
    for i, colour in enumerate(["#8BCB54", "#4FB3E8", "#9C7CF4", S.WARN, "#F6A623"], 1):
        add(f"head_bg{i}", g, A, 224, (lambda c=colour: S.doc(224, 224, S.circle(
            112, 112, 110, S.shade(c, -0.1)) + S.circle(112, 112, 100, c) + S.circle(
            112, 112, 86, S.shade(c, 0.15)))), note=f"backplate {i} behind an avatar")

    def board(metal, gems):
        def d():
            body = (S.circle(120, 120, 110, "none", f'stroke="{S.edge_of(metal)}" stroke-width="6"') +
                    S.circle(120, 120, 104, "none", f'stroke="{metal}" stroke-width="6"') +
                    S.circle(120, 120, 97, "none", f'stroke="{S.shade(metal, 0.2)}" stroke-width="3"'))
            for i in range(gems):
                a = -math.pi / 2 + math.pi * 2 * i / gems
                x, y = 120 + 106 * math.cos(a), 120 + 106 * math.sin(a)
                body += S.circle(round(x), round(y), 14, metal) + S.circle(round(x), round(y), 8, S.RUBY)
            return S.doc(240, 240, body)
        return d
    for i, metal in enumerate([GOLD, SILVER, COPPER], 1):
        add(f"head_board{i}", "frames", A, 240, board(metal, 4),
            note=f"profile frame won in the daily leaderboard, place {i}")
    for grp, colour in [(1, S.PRIMARY), (2, S.SECONDARY), (3, "#E8B53A")]:
        for step in range(1, 7):
            add(f"achieve_head_board_{2000 + grp * 100 + step}", "frames", A, 240,
                board(colour, step), note=f"profile frame of combined achievement group {grp}, "
                f"step {step} (frame item {2000 + grp * 100 + step})")


# -- Tile skins ---------------------------------------------------------------------------------

SKINS = {
    1: ("#F06C9B", "yarn"), 2: ("#E4572E", "apple"), 3: ("#9C7CF4", "palette"),
    4: ("#E4407B", "gift"), 5: ("#F7E08A", "beach"), 6: ("#F06C9B", "flower"),
    7: ("#E4407B", "cherry"), 8: ("#E8C9A0", "coffee"), 9: ("#4A4F5A", "movie"),
    10: ("#F6A623", "shopping-bag"), 11: ("#F28C28", "pumpkin-scary"), 12: ("#9C7CF4", "candle"),
    13: ("#5E4BA8", "wand"), 14: ("#6E7F99", "ghost-2"), 15: ("#F6A623", "candy"),
    16: ("#E4EAF1", "ghost"), 17: ("#7E5BD6", "crystal-ball"), 18: ("#2C3A4F", "cat"),
    19: ("#9A6B45", "feather"), 20: ("#3A8DDE", "shield"), 21: ("#F8B4C8", "cake"),
    22: ("#F4D35E", "clock"), 23: ("#F3F6FA", "calendar"), 24: ("#E4572E", "pizza"),
    25: ("#F3E3C3", "mail"), 26: ("#8BCB54", "melon"), 27: ("#39C0C8", "diamond"),
    28: ("#5CC8B0", "cactus"), 29: ("#C27A42", "leaf-maple"), 30: ("#BFE3A0", "plant-2"),
    31: ("#4FB3E8", "fish"), 32: ("#F4D35E", "key"), 33: ("#3FA34D", "diamond"),
    34: ("#E07A1A", "pumpkin-scary"), 35: ("#C9E8C0", "christmas-tree"),
    36: ("#F0C6F5", "music"), 37: ("#2C3A4F", "sparkles"),
}


def skin_tile(colour, ic, lit=False):
    face = S.shade(colour, 0.06) if lit else colour
    light = S.luminance(colour) > 0.6
    mark = S.shade(colour, -0.22) if light else "#FFFFFF"
    body = S.tile(152, 162, face, S.edge_of(colour), S.shade(face, 0.18))
    body += S.icon(ic, 76, 76, 112, colour=mark, opacity=0.3)
    body += S.icon(ic, 122, 30, 34, colour=mark, opacity=0.9)
    if lit:
        body += S.rrect(3, 3, 146, 156, 26, "none", f'stroke="{S.SELECTED}" stroke-width="6"')
    return S.doc(152, 162, body)


def skins():
    g, A = "skins", "Skins_Atlas"
    for i, (colour, ic) in SKINS.items():
        add(f"block_skin_{i}", g, A, (152, 162), (lambda c=colour, k=ic: skin_tile(c, k)),
            note=f"letter tile of skin {i}")
        add(f"block_skin_{i}_on", g, A, (152, 162), (lambda c=colour, k=ic: skin_tile(c, k, True)),
            note=f"letter tile of skin {i} while selected")

    def reward(i):
        colour, ic = SKINS[i]
        def d():
            inner = skin_tile(colour, ic)
            inner = inner[inner.index(">", inner.index("<svg")) + 1:inner.rindex("</svg>")]
            return S.doc(200, 200, S.circle(100, 100, 98, S.shade(colour, 0.25), 'opacity="0.6"') +
                         f'<g transform="translate(24 19)">{inner}</g>' +
                         S.obj("star", 136, 0, 60))
        return d
    for i in (35, 36, 37):
        add(f"block_skin_{i}_reward", g, A, 200, reward(i), note=f"skin {i} shown as a reward")
    add("Reward_skin_hidden", g, A, 200, reward(33), note="skin 33 shown as a reward")


# -- Stamps --------------------------------------------------------------------------------------

STAMP_THEMES = {
    "forest": ("#8BCB54", ["bear", "butterfly", "deer", "fox", "mushroom", "raspberry", "squirrel",
                           "tiger", "wildflower"]),
    "sea": ("#4FB3E8", ["jellyfish", "mermaid", "octopus", "pearl", "pufferfish", "seahorse",
                        "shark", "starfish", "turtle"]),
    "grassland": ("#F4D35E", ["antelope", "cheetah", "giraffe", "groundhog", "lion", "meerkat",
                              "rabbit", "snow leopard", "zebra"]),
}


def perforated(w, h, colour, hole=10, step=28, inset=0):
    """A stamp outline: a rectangle whose edge is bitten by round perforations."""
    body = S.rrect(inset, inset, w - 2 * inset, h - 2 * inset, 8, colour)
    holes = ""
    x = inset + step / 2
    while x < w - inset:
        holes += S.circle(round(x), inset, hole, "#000") + S.circle(round(x), h - inset, hole, "#000")
        x += step
    y = inset + step / 2
    while y < h - inset:
        holes += S.circle(inset, round(y), hole, "#000") + S.circle(w - inset, round(y), hole, "#000")
        y += step
    mask = (f'<mask id="perf"><rect width="{w}" height="{h}" fill="#FFF"/>'
            f'{holes.replace("#000", "#000000")}</mask>')
    return mask, f'<g mask="url(#perf)">{body}</g>'


def stamps():
    g, A = "stamps", "Stamps_Atlas"
    for theme, (colour, names) in STAMP_THEMES.items():
        for m in names:
            add(f"{theme}_{m}", g, A, 256, (lambda m=m: S.doc(256, 256, C.placed(
                m.replace(" ", "_"), 16, 16, 224))), note=f"stamp picture of the {theme} stamps: {m}")

        def cover(colour=colour, names=names):
            body = (S.rrect(0, 0, 512, 320, 28, S.shade(colour, -0.08)) +
                    S.rrect(0, 0, 512, 310, 28, colour) +
                    S.rrect(24, 24, 464, 262, 20, S.shade(colour, 0.18)) +
                    C.placed(names[0].replace(" ", "_"), 40, 80, 160) +
                    C.placed(names[3].replace(" ", "_"), 176, 48, 176) +
                    C.placed(names[6].replace(" ", "_"), 320, 80, 160))
            return S.doc(512, 320, body)
        add(f"{theme}_cover", g, A, (512, 320), cover, note=f"cover of the {theme} stamp theme")
    for lvl, metal in METALS.items():
        add(f"stamp_bg{lvl}", g, A, 280, (lambda m=metal: S.doc(280, 280, S.rrect(
            0, 0, 280, 280, 28, S.shade(m, 0.12)) + S.rrect(16, 16, 248, 248, 20, S.shade(m, 0.22)))),
            note=f"background of a stamp card, rarity {lvl}")

        def frame(m=metal, size=300):
            mask, ring = perforated(size, size, m, inset=12)
            inner = S.rrect(34, 34, size - 68, size - 68, 16, "#000000")
            mask2 = (f'<mask id="hole"><rect width="{size}" height="{size}" fill="#FFFFFF"/>'
                     f'{inner}</mask>')
            return S.doc(size, size, f'<g mask="url(#hole)">{ring}</g>' +
                         S.rrect(34, 34, size - 68, size - 68, 16, "none",
                                 f'stroke="{S.edge_of(m)}" stroke-width="4"'), mask + mask2)
        add(f"stamp_frame_{['copper', 'silver', 'gold'][lvl - 1]}", g, A, 300, frame,
            note=f"frame of a stamp card, rarity {lvl}")
        add(f"{['copper', 'silver', 'gold'][lvl - 1]}_stamp_frame_1", g, A, 200,
            (lambda m=metal: frame(m, 200)), note=f"frame of a stamp shown as a reward, rarity {lvl}")
    add("stamp_lockbg_card", g, A, 280, lambda: S.doc(280, 280, S.rrect(0, 0, 280, 280, 28,
        "#C9D1DB") + S.rrect(16, 16, 248, 248, 20, "#D8DEE6")),
        note="grey card behind a stamp not yet found")


# -- Badges --------------------------------------------------------------------------------------

BADGES = [("Pumpkin", "#F28C28", "pumpkin-scary"), ("Bell", "#5CC8B0", "bell"),
          ("Rabbit", "#F3A6C0", "carrot"), ("Rose", "#E4407B", "flower"),
          ("Maple", "#E4572E", "leaf-maple"), ("Wheat", "#C9873A", "plant"),
          ("Sailboat", "#3A8DDE", "sailboat")]


def badge(colour, ic, level, pro):
    metal = METALS[level]
    body = ""
    if pro:
        body += S.polygon([(50, 96), (30, 150), (52, 140), (64, 158), (70, 104)], S.edge_of(colour))
        body += S.polygon([(110, 96), (130, 150), (108, 140), (96, 158), (90, 104)], S.edge_of(colour))
        pts = []
        for i in range(24):
            r = 72 if i % 2 == 0 else 62
            a = math.pi * 2 * i / 24
            pts.append((80 + r * math.cos(a), 76 + r * math.sin(a)))
        body += S.polygon(pts, metal)
    else:
        body += S.circle(80, 80, 70, S.edge_of(metal)) + S.circle(80, 76, 70, metal)
    body += S.circle(80, 76, 54, colour) + S.icon(ic, 80, 76, 64)
    for i in range(level):
        body += S.obj("star", 80 - (level - 1) * 14 + i * 28 - 14, 124, 28)
    return S.doc(160, 160, body)


def badges():
    g = "badges"
    for base, colour, ic in BADGES:
        for pro in (False, True):
            for lvl in (1, 2, 3):
                enum = base + ("Pro" if pro else "")
                f = f"{g}/{enum.lower()}_{lvl}.png"
                add(f"{enum}_{lvl}", g, "BadgeAtlas_Atlas", 160,
                    (lambda c=colour, k=ic, l=lvl, p=pro: badge(c, k, l, p)), file=f,
                    note=f"event badge {enum} level {lvl} in the badge atlas")
                add(f"{enum.lower()}_{lvl}", g, "Badges_Atlas", 160,
                    (lambda c=colour, k=ic, l=lvl, p=pro: badge(c, k, l, p)), file=f,
                    note=f"event badge {enum} level {lvl} by name (prop and mission rewards)")


# -- Daily tasks, boxes, vault ---------------------------------------------------------------------

BOX_WOOD = ["#B9733A", "#8BCB54", "#4FB3E8", "#9C7CF4", "#F06C9B", "#E4572E", "#39C0C8", "#E8B53A"]


def chest(open_, wood, size=160, band="#FFC857"):
    recolour = {"#B9733A": wood, "#D48A4A": S.shade(wood, 0.08), "#9A5A2A": S.edge_of(wood),
                "#F2B57A": S.shade(wood, 0.2)}
    if band != "#FFC857":
        recolour.update({"#FFC857": band, "#E8A93E": S.edge_of(band)})
    return lambda: S.doc(size, size, S.obj("chest_open" if open_ else "chest", 0, 0, size,
                                           recolour=recolour))


def tasks():
    g, A = "tasks", "Tasks_Atlas"
    for n in range(1, 9):
        for st in ("close", "open"):
            add(f"img_box_{st}_{n}", g, A, 160, chest(st == "open", BOX_WOOD[n - 1]),
                note=f"daily-task star box {n}, {'opened' if st == 'open' else 'closed'}")
    task_icons = {300: ("check", S.PRIMARY), 301: ("book", S.TILES[6]),
                  302: ("bulb", S.TILES[0]), 303: ("flame", S.RUBY), 304: ("crown", "#E8B53A"),
                  305: ("calendar-star", S.TILES[3]), 306: ("photo-heart", S.TILES[3]),
                  307: ("user-circle", S.SECONDARY), 308: ("photo", S.TILES[4]),
                  309: ("clock", S.SECONDARY), 310: ("movie", S.PRIMARY),
                  312: ("gift", S.TILES[3]), 313: ("layout-grid", S.TILES[0]),
                  314: ("egg", S.TILES[0]), 315: ("bowl", S.TILES[6])}
    for tid, (ic, colour) in task_icons.items():
        add(f"ic_task_{tid}", g, A, 128, (lambda i=ic, c=colour: S.icon_disc(128, c, i)),
            note=f"icon of star task {tid} (the task configuration names it)")
    for i in range(6):
        add(f"ic_achieve_200_{i + 1}", g, A, 128, (lambda i=i: S.icon_disc(
            128, [S.PRIMARY, S.SECONDARY, S.TILES[4], S.TILES[3], S.TILES[0], "#E8B53A"][i],
            "calendar")), note=f"achievement 200 (days played), stage {i + 1} icon")
    for aid, ic in [(201, "flag"), (205, "bulb"), (206, "book"), (207, "photo-heart"),
                    (208, "layout-grid"), (209, "crown"), (210, "flower"), (211, "user-plus")]:
        add(f"ic_achieve_{aid}", g, A, 128, (lambda i=ic: S.icon_disc(128, "#E8B53A", i)),
            note=f"achievement {aid} icon")

    def vault(ready):
        def d():
            body = S.icon_disc(200, "#F06C9B" if ready else "#C9A3B6", "pig-money", 0.6)
            body = body[body.index(">", body.index("<svg")) + 1:body.rindex("</svg>")]
            if ready:
                body += S.obj("coin", 120, 0, 72) + S.obj("coin", 140, 36, 56)
            return S.doc(200, 200, body)
        return d
    add("vault_filling", g, A, 200, vault(False), note="coin vault still filling")
    add("vault_ready", g, A, 200, vault(True), note="coin vault ready to open")


# -- Pets ---------------------------------------------------------------------------------------------

PETS = [("hamster", "hamster"), ("cat", "cat"), ("husky", "husky"), ("alpaca", "alpaca"),
        ("fox", "bat_eared_fox"), ("cockatoo", "cockatoo"), ("reindeer", "reindeer")]
PIECES = {"hamster": "piece_hamster", "cat": "piece_siamese_cat", "husky": "piece_husky",
          "alpaca": "piece_alpaca", "fox": "piece_bat_eared_fox", "cockatoo": "piece_cockatoo",
          "reindeer": "piece_reindeer"}


def pets():
    g, A = "pets", "PetMainPanel_Atlas"
    for name, cr in PETS:
        add(f"pet_{name}", g, A, 400, (lambda cr=cr: S.doc(400, 400, '<ellipse cx="200" '
            'cy="372" rx="120" ry="20" fill="#000000" opacity="0.15"/>' +
            C.placed(cr, 20, 10, 360))), note=f"pet picture: {name}")

        def piece(cr=cr):
            path = ("M20 40 Q20 20 40 20 L70 20 Q66 4 80 4 Q94 4 90 20 L120 20 Q140 20 140 40 "
                    "L140 70 Q156 66 156 80 Q156 94 140 90 L140 120 Q140 140 120 140 L40 140 "
                    "Q20 140 20 120 Z")
            return S.doc(160, 160, f'<path d="{path}" fill="#C9A3F7" transform="translate(0 6)" '
                         f'opacity="0.6"/><path d="{path}" fill="#EDE3FD"/>' + C.placed(cr, 28, 28, 104))
        add(PIECES[name], g, A, 160, piece, note=f"piece of the {name} pet")
    for name, ic, colour in [("ic_sunlight", "sun", "#E8B53A"), ("ic_gems", "diamond", S.GEM),
                             ("ic_stickers", "sticker", S.TILES[4]), ("ic_rubies", "diamond", S.RUBY),
                             ("ic_bees", "clock-bolt", S.TILES[0])]:
        add(name, g, A, 96, (lambda i=ic, c=colour: S.icon_disc(96, c, i)),
            note="reward kind a pet gives (pet table feature icon)")
    for name, colour, note in [("pet_bg_epic", "#9C7CF4", "grade plate of an epic pet"),
                               ("pet_bg_rare", S.SECONDARY, "grade plate of a rare pet"),
                               ("pet_ic_common", "#8A97A8", "grade plate of a common pet")]:
        add(name, g, A, (160, 64), (lambda c=colour: S.doc(160, 64, S.raised_rect(
            0, 0, 160, 64, 28, c, 6))), border=(32, 32, 32, 24), note=note)
    for i, colour in enumerate(["#8BCB54", "#4FB3E8", "#9C7CF4"], 1):
        add(f"pet_card{i}", g, A, (240, 300), (lambda c=colour: S.doc(240, 300, S.raised_rect(
            0, 0, 240, 300, 28, c, 10) + S.rrect(16, 16, 208, 200, 20, S.shade(c, 0.15)))),
            border=(40, 96, 40, 40), note=f"pet card background {i}")
    add("pet_fill_lvl", g, A, (96, 48), lambda: S.doc(96, 48, S.rrect(0, 0, 96, 48, 24, S.PRIMARY) +
        S.rrect(14, 8, 68, 10, 5, S.shade(S.PRIMARY, 0.18))), border=(24, 24, 24, 24),
        note="pet level progress fill")
    add("fill_lvl_epic", g, A, (96, 48), lambda: S.doc(96, 48, S.rrect(0, 0, 96, 48, 24,
        "#9C7CF4") + S.rrect(14, 8, 68, 10, 5, S.shade("#9C7CF4", 0.15))), border=(24, 24, 24, 24),
        note="epic pet level progress fill")
    add("pet_bg_lvl", g, A, 112, lambda: S.doc(112, 112, S.disc(56, 53, 52, S.PRIMARY, 6)),
        note="pet level badge")
    add("bg_lvl_epic", g, A, 112, lambda: S.doc(112, 112, S.disc(56, 53, 52, "#9C7CF4", 6)),
        note="epic pet level badge")

    def egg():
        return S.doc(240, 280, '<ellipse cx="120" cy="160" rx="96" ry="116" fill="#E6D9C8"/>'
                     '<ellipse cx="120" cy="150" rx="96" ry="116" fill="#FFF6EA"/>' +
                     S.circle(80, 120, 16, "#F4D35E") + S.circle(150, 200, 20, "#8BCB54") +
                     S.circle(160, 100, 12, "#F06C9B") +
                     '<path d="M70 80 Q84 56 104 50" fill="none" stroke="#FFFFFF" stroke-width="6" '
                     'stroke-linecap="round"/>')
    add("pet_egg", g, A, (240, 280), egg, note="pet egg of the hatching view")


# -- Tournament ---------------------------------------------------------------------------------------

SEASONS = {1: ("spring", "#8BCB54", "#265B0D"), 2: ("summer", "#F06C9B", "#7D2C5B"),
           3: ("autumn", "#F6A623", "#782C1C"), 4: ("winter", "#4FB3E8", "#1C4178")}


def crown(colour, p):
    metal = GOLD if p > 4 else SILVER
    points = 3 if p % 2 else 5
    gems = 1 + (p - 1) // 4
    w = 200
    base_y, top_y = 150, 48
    pts = [(24, base_y)]
    for i in range(points):
        x0 = 24 + (w - 48) * i / points
        x1 = 24 + (w - 48) * (i + 0.5) / points
        pts += [(x0, 96), (x1, top_y)]
    pts += [(w - 24, 96), (w - 24, base_y)]
    body = S.polygon([(x, y + 8) for x, y in pts], S.edge_of(metal))
    body += S.polygon(pts, metal)
    for i in range(points):
        x1 = 24 + (w - 48) * (i + 0.5) / points
        body += S.circle(round(x1), top_y, 10, S.shade(metal, 0.15))
    body += S.rrect(20, 136, w - 40, 30, 12, S.edge_of(metal)) + S.rrect(20, 132, w - 40, 28, 12,
                                                                       S.shade(metal, -0.05))
    for i in range(gems):
        x = w / 2 + (i - (gems - 1) / 2) * 44
        body += S.circle(round(x), 116, 15, S.edge_of(colour)) + S.circle(round(x), 114, 13, colour)
    body += f'<path d="M40 110 L52 70" stroke="{S.shade(metal, 0.3)}" stroke-width="6" stroke-linecap="round"/>'
    if p >= 12:
        body += S.obj("star", 150, 0, 48)
    return S.doc(w, 200, body)


def tournament():
    g, A = "tournament", "Tournament_Atlas"
    for prefix, (season, colour, dark) in SEASONS.items():
        for p in range(1, 13):
            add(f"crown_{prefix}{p:02d}", g, A, 200, (lambda c=colour, p=p: crown(c, p)),
                note=f"tournament crown {p} of the {season} season")
    for name, prefix in [("bg_crown", 2), ("bg_crown1", 3), ("bg_crown2", 4), ("bg_crown3", 1)]:
        season, colour, dark = SEASONS[prefix]
        add(name, g, A, (400, 240), (lambda c=colour, d=dark: S.doc(400, 240, S.rrect(
            0, 0, 400, 240, 32, S.shade(c, -0.06)) + S.rrect(0, 0, 400, 228, 32, c) +
            S.rrect(24, 20, 352, 188, 24, S.shade(c, 0.14)))), border=(72, 0, 72, 0),
            note=f"background of the {season} season card (stretches between 72 px sides)")


# -- Hidden temple -------------------------------------------------------------------------------------

TEMPLE_GEMS = {(3, 1): "#E4407B", (1, 2): "#39C0C8", (2, 2): "#9C7CF4", (2, 1): "#8BCB54",
               (1, 3): "#F6A623", (2, 3): "#4FB3E8", (3, 2): "#F06C9B", (3, 3): "#E8B53A",
               (1, 4): "#5CC8B0", (4, 4): "#E4572E", (1, 5): "#3FA34D"}


def temple_gem(wc, hc, colour):
    cell = 146
    w, h = wc * cell, hc * cell
    m = 14
    c = 30
    outer = [(m + c, m), (w - m - c, m), (w - m, m + c), (w - m, h - m - c), (w - m - c, h - m),
             (m + c, h - m), (m, h - m - c), (m, m + c)]
    inner = [(m + c + 24, m + 24), (w - m - c - 24, m + 24), (w - m - 24, m + c + 24),
             (w - m - 24, h - m - c - 24), (w - m - c - 24, h - m - 24), (m + c + 24, h - m - 24),
             (m + 24, h - m - c - 24), (m + 24, m + c + 24)]
    body = S.polygon([(x, y + 6) for x, y in outer], S.edge_of(colour))
    body += S.polygon(outer, S.shade(colour, -0.06)) + S.polygon(inner[:4] + outer[3:4][::-1] +
                                                               outer[:3][::-1], S.shade(colour, 0.12))
    body += S.polygon(inner, colour)
    body += (f'<path d="M{m + c + 30} {m + 40} L{m + c + 60} {m + 40}" stroke="{S.shade(colour, 0.35)}" '
             f'stroke-width="6" stroke-linecap="round"/>')
    return S.doc(w, h, body)


def temple():
    g, A = "temple", "Temple_Atlas"
    for (wc, hc), colour in TEMPLE_GEMS.items():
        add(f"hidden_{wc}_{hc}", g, A, (wc * 146, hc * 146),
            (lambda wc=wc, hc=hc, c=colour: temple_gem(wc, hc, c)),
            note=f"hidden-temple gem {wc} x {hc} cells (146 px a cell)")
    stone = ["#C9B79C", "#B7C4A0", "#A9BCD0", "#C7A9C9", "#D9B08C"]
    for lvl in range(1, 6):
        s = stone[lvl - 1]
        add(f"hidden_bg{lvl}_1", g, A, (640, 640), (lambda s=s: S.doc(640, 640, S.rrect(
            0, 0, 640, 640, 32, S.edge_of(s)) + S.rrect(0, 0, 640, 624, 32, s) +
            S.rrect(32, 32, 576, 560, 24, S.shade(s, -0.06)))),
            note=f"hidden-temple pillar background, level {lvl}")
        add(f"hidden_bg{lvl}_2", g, A, (640, 640), (lambda s=s: S.doc(640, 640, "".join(
            S.rrect(48 + i * 140, 48 + j * 140, 124, 124, 20, S.shade(s, -0.14), 'opacity="0.6"')
            for i in range(4) for j in range(4)))), note=f"hidden-temple gem slots, level {lvl}")
        add(f"hidden_box{lvl}_1", g, A, 180, chest(False, S.shade(s, -0.25), 180),
            note=f"hidden-temple reward box {lvl}, closed")
        add(f"hidden_box{lvl}_2", g, A, 180, chest(True, S.shade(s, -0.25), 180),
            note=f"hidden-temple reward box {lvl}, opened")
    add("hidden_bg6", g, A, (640, 640), lambda: S.doc(640, 640, S.rrect(0, 0, 640, 640, 32,
        "#E8B53A") + S.rrect(0, 0, 640, 624, 32, "#F4D35E") + S.obj("star", 200, 180, 240)),
        note="hidden-temple background once every level is cleared")
    add("hidden_brick", g, A, 146, lambda: S.doc(146, 146, S.rrect(2, 2, 142, 142, 18, "#8C7A62") +
        S.rrect(2, 2, 142, 134, 18, "#B09A7C") + S.rrect(18, 14, 60, 10, 5, "#C7B497")),
        note="stone brick covering a hidden-temple cell")


# -- Garden race, events ---------------------------------------------------------------------------------

def garden():
    g, A = "garden", "Garden_Atlas"
    for i, (wood, band) in enumerate([("#F3F6FA", "#F4D35E"), ("#F8B4C8", "#FFFFFF"),
                                      ("#9C7CF4", "#F4D35E")], 1):
        add(f"garden_box_close{i}", g, A, 200, chest(False, wood, 200, band),
            note=f"garden race reward box, grade {i} (daisy, lily, tulip), closed")
        add(f"garden_box_open{i}", g, A, 200, chest(True, wood, 200, band),
            note=f"garden race reward box, grade {i}, opened")


def events():
    g, A = "events", "Events_Atlas"
    add("adv_node1", g, A, 160, lambda: S.icon_disc(160, S.PRIMARY, "check", 0.45),
        note="Christmas adventure map: a passed level")
    add("adv_node2", g, A, 160, lambda: S.icon_disc(160, "#8A97A8", "lock", 0.42),
        note="Christmas adventure map: a locked level")
    add("adv_node3", g, A, 160, lambda: S.doc(160, 160, S.circle(80, 80, 78, S.COIN) +
        S.disc(80, 76, 64, S.WARN, 6) + S.icon("star", 80, 76, 64, filled=True)),
        note="Christmas adventure map: the current level")

    def half(colour, right, w=128, h=160):
        r = 28
        if right:
            d = f"M0 0 L{w - r} 0 Q{w} 0 {w} {r} L{w} {h - r} Q{w} {h} {w - r} {h} L0 {h} Z"
        else:
            d = f"M{r} 0 L{w} 0 L{w} {h} L{r} {h} Q0 {h} 0 {h - r} L0 {r} Q0 0 {r} 0 Z"
        return lambda: S.doc(w, h, f'<path d="{d}" fill="{colour}"/>')
    green, grey = "#8BCB54", "#E8D7C3"
    add("pushActivity_item_green_r", g, A, (128, 160), half(green, True), border=(0, 40, 48, 77),
        note="autumn event step card, right half, claimable")
    add("pushActivity_item_green_l", g, A, (128, 160), half(green, False), border=(48, 44, 0, 65),
        note="autumn event step card, left half, claimable")
    add("bg_turkey4", g, A, (128, 160), half(grey, True), border=(0, 40, 48, 77),
        note="autumn event step card, right half")
    add("bg_turkey3", g, A, (128, 160), half(grey, False), border=(48, 44, 0, 65),
        note="autumn event step card, left half")
    for name, colour in [("pushActivity_itembg_yellow", "#F4D35E"),
                         ("pushActivity_itembg_green", "#8BCB54")]:
        add(name, g, A, (200, 120), (lambda c=colour: S.doc(200, 120, S.rrect(0, 0, 200, 120, 28,
            c))), border=(94, 0, 40, 0), note="autumn event step row background")
    add("pushActivity_state", g, A, 64, lambda: S.doc(64, 64, S.circle(32, 32, 28, "#FFFFFF") +
        S.circle(32, 32, 28, "none", 'stroke="#C9D1DB" stroke-width="6"')),
        note="autumn event step mark, not reached")
    add("pushActivity_state_fill", g, A, 64, lambda: S.icon_disc(64, S.PRIMARY, "check", 0.6),
        note="autumn event step mark, reached")
    add("pushActivity_progress", g, A, (96, 40), lambda: S.doc(96, 40, S.rrect(0, 0, 96, 40, 20,
        "#E8D7C3")), border=(20, 20, 20, 20), note="autumn event progress bar")
    add("pushActivity_progress_fill", g, A, (96, 40), lambda: S.doc(96, 40, S.rrect(
        0, 0, 96, 40, 20, S.TILES[0]) + S.rrect(12, 6, 72, 8, 4, S.shade(S.TILES[0], 0.18))),
        border=(20, 20, 20, 20), note="autumn event progress bar, filled")
    for n in range(1, 8):
        add(f"box_{n}_close", g, A, 256, chest(False, BOX_WOOD[n - 1], 256),
            note=f"reward box {n} of the common reward dialog (box animation {n}), closed")
        add(f"box_{n}_open", g, A, 256, chest(True, BOX_WOOD[n - 1], 256),
            note=f"reward box {n} of the common reward dialog, opened")


def register():
    avatars()
    skins()
    stamps()
    badges()
    tasks()
    pets()
    tournament()
    temple()
    garden()
    events()
