"""The screens built first: the shared UI kit (panels, buttons, bars, toasts), the top bar, the
home screen and settings icons, the puzzle board and its boosters, the letter tiles and their
theme colours, and the reward pictures of props."""
import math
from kit import add, THEME_ATLASES
import svg as S

UI = "CommonUIAtlas_Atlas"


def _btn(colour, edge=None):
    return lambda: S.doc(200, 150, S.raised_rect(0, 0, 200, 150, 28, colour, 8, edge))


def _pill(w, h, fill, opacity=1.0, inner=None):
    def d():
        body = S.rrect(0, 0, w, h, h / 2, fill, f'fill-opacity="{opacity}"')
        if inner:
            body += inner
        return S.doc(w, h, body)
    return d


def ui_kit():
    g, f = "ui", True
    add("panel_day", g, UI, 176, lambda: S.card(176, 176, S.CARD_DAY, 28, opacity=0.96),
        border=(56, 72, 56, 48), first=f, note="dialog card on day themes, with its shadow")
    add("panel_night", g, UI, 176, lambda: S.card(176, 176, S.CARD_NIGHT, 28),
        border=(56, 72, 56, 48), first=f, note="dialog card on night themes, with its shadow")
    add("panel_inset", g, UI, 96, lambda: S.doc(96, 96, S.rrect(0, 0, 96, 96, 24, "#EEF2F6")),
        border=(32, 32, 32, 32), first=f, note="inner area of a card (lists, reward rows)")
    add("panel_inset_night", g, UI, 96,
        lambda: S.doc(96, 96, S.rrect(0, 0, 96, 96, 24, "#22303F")),
        border=(32, 32, 32, 32), first=f, note="inner area of a night card")
    add("cell_bg", g, UI, 112, lambda: S.doc(112, 112, S.rrect(0, 0, 112, 112, 24, "#DDE5EE") +
                                              S.rrect(0, 0, 112, 104, 24, "#FFFFFF")),
        border=(32, 40, 32, 32), first=f, note="reward cell and list row, white with a grey edge")

    def ribbon():
        w, h = 240, 128
        tail = S.shade(S.SECONDARY, -0.2)
        body = (S.polygon([(0, 40), (56, 40), (56, 112), (0, 112), (18, 76)], tail) +
                S.polygon([(240, 40), (184, 40), (184, 112), (240, 112), (222, 76)], tail) +
                S.raised_rect(28, 16, 184, 92, 24, S.SECONDARY, 10))
        return S.doc(w, h, body)
    add("ribbon", g, UI, (240, 128), ribbon, border=(80, 40, 80, 40), first=f,
        note="title ribbon of dialogs and the level-complete banner")
    add("title_bar", g, UI, (160, 112),
        lambda: S.doc(160, 112, S.raised_rect(0, 0, 160, 112, 28, S.SECONDARY, 8)),
        border=(40, 44, 40, 40), first=f, note="plain heading bar of full screens")

    for name, colour, edge, note in [
            ("btn_green", S.PRIMARY, S.PRIMARY_EDGE, "primary action (play, claim, OK)"),
            ("btn_blue", S.SECONDARY, S.SECONDARY_EDGE, "secondary action"),
            ("btn_red", S.WARN, "#B8421F", "warning action (quit, give up)"),
            ("btn_yellow", S.COIN, "#D99A2B", "buy with coins, price buttons"),
            ("btn_purple", S.TILES[4], None, "ad-rewarded action (watch to get)"),
            ("btn_grey", "#B8C2CE", "#8A97A8", "disabled or not yet available")]:
        add(name, g, UI, (200, 150), _btn(colour, edge), border=(40, 48, 40, 40), first=f,
            note=note + ", 560 x 150 in use")

    for name, colour, ic, note in [
            ("btn_close", S.WARN, "x", "close button of dialogs (top right)"),
            ("btn_back", S.SECONDARY, "arrow-left", "back button of full screens (top left)"),
            ("btn_help", S.SECONDARY, "question-mark", "rules and help button"),
            ("btn_info", S.SECONDARY, "info-small", "info button"),
            ("btn_left", S.SECONDARY, "chevron-left", "page left"),
            ("btn_right", S.SECONDARY, "chevron-right", "page right"),
            ("btn_share", S.SECONDARY, "share", "share button")]:
        add(name, g, UI, 120, (lambda c=colour, i=ic: S.icon_disc(120, c, i, 0.5)), first=f,
            note=note)
    add("btn_plus", g, UI, 64, lambda: S.icon_disc(64, S.PRIMARY, "plus", 0.62), first=f,
        note="small plus beside a top-bar counter (buy more)")

    track = "#D5DCE5"
    add("progress_bg", g, UI, (96, 48), _pill(96, 48, track,
        inner=S.rrect(0, 0, 96, 10, 5, S.shade(track, -0.08), 'opacity="0"')),
        border=(24, 24, 24, 24), first=f, note="progress bar track on light cards")
    add("progress_bg_dark", g, UI, (96, 48), _pill(96, 48, "#000000", 0.3),
        border=(24, 24, 24, 24), first=f, note="progress bar track on the board and dark cards")
    for name, colour, note in [("progress_fill_green", S.PRIMARY, "progress of tasks and levels"),
                               ("progress_fill_yellow", S.COIN, "progress towards a reward"),
                               ("progress_fill_blue", S.SECONDARY, "theme and event progress"),
                               ("progress_fill_pink", S.RUBY, "event progress")]:
        add(name, g, UI, (96, 48), _pill(96, 48, colour,
            inner=S.rrect(14, 8, 68, 10, 5, S.shade(colour, 0.18))),
            border=(24, 24, 24, 24), first=f, note=note)

    add("toast_bg", g, UI, (128, 96), lambda: S.doc(128, 96, S.rrect(0, 0, 128, 96, 32,
        S.TEXT_LIGHT, 'fill-opacity="0.92"')), border=(40, 40, 40, 40), first=f,
        note="floating message (toast) behind white text")

    def bubble():
        w, h = 176, 152
        # No pointer of its own: a 9-slice stretches its middle, so a drawn pointer smears across
        # a wide bubble. Guides that point put guide_pointer under it.
        body = '<g filter="url(#shadow)">' + S.rrect(16, 8, 144, 104, 28, "#FFFFFF") + "</g>"
        return S.doc(w, h, body, S.soft_shadow(dy=6, blur=8, opacity=0.2))
    add("guide_bubble", g, UI, (176, 152), bubble, border=(48, 64, 48, 40), first=f,
        note="speech bubble of guides and tips (its pointer is guide_pointer)")

    # The guide bubble's pointer on its own, for guides that move it under the thing they name.
    add("guide_pointer", g, UI, (48, 36), lambda: S.doc(48, 36, S.polygon(
        [(2, 0), (46, 0), (24, 34)], "#FFFFFF")), first=f,
        note="downward pointer under a guide bubble, moved to the control the guide names")

    def hand():
        body = '<g filter="url(#shadow)">' + S.obj("hand", 0, 0, 128) + "</g>"
        return S.doc(128, 128, body, S.soft_shadow(dy=4, blur=6, opacity=0.3))
    add("guide_hand", g, UI, 128, hand, first=f,
        pivot=(0.36, 0.97), note="pointing hand of guides (fingertip at the pivot)")

    add("ui_white", g, UI, 8, lambda: S.doc(8, 8, '<rect width="8" height="8" fill="#FFFFFF"/>'),
        border=(2, 2, 2, 2), first=f, note="plain white, tinted: dimmer behind dialogs, lines")
    add("red_dot", g, UI, 44, lambda: S.doc(44, 44, S.circle(22, 22, 21, "#FFFFFF") +
                                             S.circle(22, 22, 16, S.WARN)), first=f,
        note="red dot on buttons with something new")

    def newtag():
        pts = []
        import math
        for i in range(24):
            r = 40 if i % 2 == 0 else 32
            a = math.pi * 2 * i / 24
            pts.append((44 + r * math.cos(a), 44 + r * math.sin(a)))
        return S.doc(88, 88, S.polygon(pts, S.WARN) + S.icon("star", 44, 44, 40, filled=True))
    add("new_tag", g, UI, 88, newtag, first=f, note="burst marking something new")
    add("tick", g, UI, 64, lambda: S.icon_disc(64, S.PRIMARY, "check", 0.62), first=f,
        note="done mark of tasks and claimed rewards")
    add("lock", g, UI, 96, lambda: S.icon_disc(96, "#8A97A8", "lock", 0.55), first=f,
        note="locked feature or item")
    add("ic_lock_small", g, UI, 56, lambda: S.doc(56, 56, S.icon("lock", 28, 28, 48,
        colour="#FFFFFF", filled=True)), first=f, note="small lock over locked cells")

    def toggle(on):
        w, h = 144, 76
        c = S.PRIMARY if on else "#B8C2CE"
        kx = w - 38 if on else 38
        body = (S.rrect(0, 0, w, h, h / 2, S.edge_of(c)) + S.rrect(0, 0, w, h - 6, (h - 6) / 2, c) +
                S.circle(kx, 38, 27, "#DDE5EE") + S.circle(kx, 35, 27, "#FFFFFF"))
        return S.doc(w, h, body)
    add("toggle_on", g, UI, (144, 76), lambda: toggle(True), first=f,
        note="switch on (settings)")
    add("toggle_off", g, UI, (144, 76), lambda: toggle(False), first=f,
        note="switch off (settings)")

    def tab(on):
        w, h = 160, 112
        c = "#FFFFFF" if on else "#C9D6E3"
        body = (f'<path d="M0 {h} L0 28 Q0 0 28 0 L{w - 28} 0 Q{w} 0 {w} 28 L{w} {h} Z" '
                f'fill="{c}"/>')
        return S.doc(w, h, body)
    add("tab_on", g, UI, (160, 112), lambda: tab(True), border=(40, 8, 40, 40), first=f,
        note="selected tab of tabbed dialogs")
    add("tab_off", g, UI, (160, 112), lambda: tab(False), border=(40, 8, 40, 40), first=f,
        note="other tabs")
    add("input_bg", g, UI, (112, 112), lambda: S.doc(112, 112, S.rrect(0, 0, 112, 112, 24,
        "#C9D6E3") + S.rrect(4, 4, 104, 104, 21, "#FFFFFF")), border=(32, 32, 32, 32), first=f,
        note="text field (profile name, feedback)")

    def rays():
        import math
        n = 16
        body = ""
        for i in range(n):
            a0 = math.pi * 2 * i / n
            a1 = a0 + math.pi / n
            body += S.polygon([(256, 256), (256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0)),
                               (256 + 256 * math.cos(a1), 256 + 256 * math.sin(a1))],
                              "url(#rg)")
        defs = ('<radialGradient id="rg" cx="256" cy="256" r="256" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="#FFF3D6" stop-opacity="0.9"/>'
                '<stop offset="1" stop-color="#FFF3D6" stop-opacity="0"/></radialGradient>')
        return S.doc(512, 512, body, defs)
    add("light_rays", g, UI, 512, rays, first=f,
        note="turning rays behind rewards and the level-complete stars")

    def glow():
        defs = ('<radialGradient id="gl"><stop offset="0" stop-color="#FFF3D6" stop-opacity="1"/>'
                '<stop offset="0.4" stop-color="#FFE9B0" stop-opacity="0.6"/>'
                '<stop offset="1" stop-color="#FFC857" stop-opacity="0"/></radialGradient>')
        return S.doc(256, 256, S.circle(128, 128, 128, "url(#gl)"), defs)
    add("glow", g, UI, 256, glow, first=f, note="soft glow behind a reward or a lit button")

    def sparkle():
        body = ('<path d="M32 0 Q36 28 64 32 Q36 36 32 64 Q28 36 0 32 Q28 28 32 0 Z" '
                'fill="#FFFFFF"/>')
        return S.doc(64, 64, body)
    add("sparkle", g, UI, 64, sparkle, first=f, note="sparkle of particle effects")

    def dot():
        defs = ('<radialGradient id="d"><stop offset="0" stop-color="#FFFFFF"/>'
                '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
        return S.doc(32, 32, S.circle(16, 16, 16, "url(#d)"), defs)
    add("soft_dot", g, UI, 32, dot, first=f, note="particle dot and trail head (tinted)")

    def shadow():
        defs = ('<radialGradient id="s"><stop offset="0" stop-color="#000000" stop-opacity="0.3"/>'
                '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>')
        return S.doc(128, 40, '<ellipse cx="64" cy="20" rx="64" ry="20" fill="url(#s)"/>', defs)
    add("ground_shadow", g, UI, (128, 40), shadow, first=f, note="shadow under chests and pets")

    add("star_big", g, UI, 192, lambda: S.doc(192, 192, S.obj("star", 0, 0, 192)), first=f,
        note="stars of the level-complete screen")
    add("star_empty", g, UI, 192, lambda: S.doc(192, 192, S.obj("star", 0, 0, 192, recolour={
        "#FFC857": "#C9D6E3", "#D99A2B": "#9AA8B8", "#FFF1C7": "#E4EAF1"})), first=f,
        note="a star not yet won")


def top_bar():
    g, f = "topbar", True
    add("topbar_bg", g, UI, (160, 88), lambda: S.doc(160, 88, S.rrect(0, 0, 160, 88, 44,
        "#000000", 'fill-opacity="0.28"')), border=(44, 44, 44, 44), first=f,
        note="counter capsule of the top bar (coins, rubies, bees)")
    for name, o, note in [("ic_coin", "coin", "coins counter"), ("ic_ruby", "ruby", "rubies counter"),
                          ("ic_bee", "bee", "bees counter on the home screen"),
                          ("ic_star", "star", "stars of the daily tasks")]:
        add(name, g, UI, 96, (lambda o=o: S.doc(96, 96, S.obj(o, 0, 0, 96))), first=f, note=note)
    add("ic_gem", g, UI, 96, lambda: S.doc(96, 96, S.obj("gem", 0, 0, 96)), first=f,
        note="gems (prop 25, won in tournaments): counter and reward picture")
    add("coin_fly", g, UI, 64, lambda: S.doc(64, 64, S.obj("coin", 0, 0, 64)), first=f,
        note="small coin of the coin-fly effect")
    add("ruby_fly", g, UI, 64, lambda: S.doc(64, 64, S.obj("ruby", 0, 0, 64)), first=f,
        note="small ruby of the fly effect")


def home_and_settings():
    g, f = "icons", True
    blue, purple, green, orange, pink, teal, yellow = (S.SECONDARY, S.TILES[4], S.PRIMARY,
                                                       S.TILES[0], S.TILES[3], S.TILES[6], "#E8B53A")
    items = [
        ("ic_settings", blue, "settings", "home: settings button"),
        ("ic_theme", purple, "palette", "home: themes (backgrounds and tile skins)"),
        ("ic_level_select", blue, "list-numbers", "home: level select"),
        ("ic_daily_task", green, "calendar-check", "home: daily tasks"),
        ("ic_stamp", pink, "photo-heart", "home: stamp album"),
        ("ic_shop", orange, "shopping-bag", "home: shop"),
        ("ic_dc", pink, "calendar-star", "home: daily challenge"),
        ("ic_tournament", yellow, "trophy", "home: weekend tournament"),
        ("ic_rank", blue, "chart-bar", "home: daily leaderboard"),
        ("ic_garden", green, "flower", "home: garden race"),
        ("ic_pet", orange, "paw", "home: pets"),
        ("ic_hangman", purple, "abc", "home: the letter-guessing mode"),
        ("ic_wordsearch", teal, "text-scan-2", "home: the word-search mode"),
        ("ic_temple", orange, "pick", "home: hidden temple"),
        ("ic_event", pink, "gift", "home: seasonal event"),
        ("ic_vault", yellow, "pig-money", "home: coin vault"),
        ("ic_wordpass", teal, "key", "home: word pass"),
        ("ic_achievement", yellow, "award", "profile: achievements"),
        ("ic_profile", blue, "user", "home: profile"),
        ("ic_home", blue, "home", "back to the home screen"),
        ("ic_mail", blue, "mail", "messages"),
        ("ic_sound_on", blue, "volume", "settings: sound on"),
        ("ic_sound_off", "#8A97A8", "volume-off", "settings: sound off"),
        ("ic_music_on", blue, "music", "settings: music on"),
        ("ic_music_off", "#8A97A8", "music-off", "settings: music off"),
        ("ic_vibrate_on", blue, "device-mobile-vibration", "settings: vibration on"),
        ("ic_vibrate_off", "#8A97A8", "device-mobile-off", "settings: vibration off"),
        ("ic_notice_on", blue, "bell-ringing", "settings: notifications on"),
        ("ic_notice_off", "#8A97A8", "bell-off", "settings: notifications off"),
        ("ic_language", blue, "language", "settings: language"),
        ("ic_feedback", blue, "message-dots", "settings: feedback"),
        ("ic_privacy", blue, "shield-lock", "settings: privacy"),
        ("ic_cloud", blue, "cloud-upload", "settings: cloud save"),
        ("ic_rate", yellow, "star", "settings: rate the game"),
        ("ic_bg_new", purple, "photo", "themes: the background tab (new look)"),
        ("ic_skin", orange, "layout-grid", "themes: the tile-skin tab"),
        ("ic_effect", teal, "sparkles", "themes: the tile-effect tab"),
    ]
    for name, colour, ic, note in items:
        add(name, g, UI, 128, (lambda c=colour, i=ic: S.icon_disc(128, c, i)), first=f, note=note)
    add("ic_clock", g, UI, 96, lambda: S.icon_disc(96, S.SECONDARY, "clock"), first=f,
        note="time left (stamp rules, events)")
    add("ic_blueclock", g, UI, 96, lambda: S.icon_disc(96, "#4FB3E8", "clock-hour-4"), first=f,
        note="pet feeding time")

    def frame():
        return S.doc(160, 160, S.circle(80, 80, 74, "none",
                     'stroke="#FFFFFF" stroke-width="6"') + S.circle(80, 80, 66, "none",
                     f'stroke="{S.SECONDARY}" stroke-width="6"'))
    add("head_frame", "home", UI, 160, frame, first=f, note="plain round frame around the avatar")
    add("level_badge", "home", UI, (200, 120), lambda: S.doc(200, 120, S.raised_rect(0, 0, 200,
        120, 30, "#FFFFFF", 8, "#C9D6E3")), border=(48, 48, 48, 40), first=f,
        note="level number plate on the home screen")


def topic_icons():
    # The special topics' card pictures, by the icon names of the topic icon table.
    g = "topics"
    blue, purple, green, orange, pink, teal, yellow = (S.SECONDARY, S.TILES[4], S.PRIMARY,
                                                       S.TILES[0], S.TILES[3], S.TILES[6], "#E8B53A")
    items = [
        ("ic_family", orange, "users-group", "special topic 1: family"),
        ("ic_wellbeing", teal, "yoga", "special topic 2: wellbeing"),
        ("ic_arts", purple, "brush", "special topic 3: arts"),
        ("ic_festivals", pink, "confetti", "special topic 4: festivals"),
        ("ic_sights", blue, "building-monument", "special topic 5: sights"),
        ("ic_flowers", pink, "flower", "special topic 6: flowers"),
        ("ic_fruits", green, "apple", "special topic 7: fruits"),
        ("ic_lifestyle", orange, "coffee", "special topic 8: lifestyle"),
        ("ic_celebrities", yellow, "star", "special topic 9: celebrities"),
        ("ic_brands", blue, "tag", "special topic 10: brands"),
    ]
    for name, colour, ic, note in items:
        add(name, g, UI, 128, (lambda c=colour, i=ic: S.icon_disc(128, c, i)), note=note)


def board():
    g, f = "board", True
    add("board_bg", g, UI, (128, 128), lambda: S.doc(128, 128, S.rrect(0, 0, 128, 128, 32,
        "#FFFFFF", 'fill-opacity="0.28"')), border=(40, 40, 40, 40), first=f,
        note="area behind the letter board")
    add("word_cell", g, UI, (96, 80), lambda: S.doc(96, 80, S.rrect(0, 0, 96, 80, 24,
        "#FFFFFF", 'fill-opacity="0.85"')), border=(28, 28, 28, 28), first=f,
        note="word list cell, light (dark letters)")
    add("word_cell_dark", g, UI, (96, 80), lambda: S.doc(96, 80, S.rrect(0, 0, 96, 80, 24,
        "#1B2330", 'fill-opacity="0.55"')), border=(28, 28, 28, 28), first=f,
        note="word list cell, dark (light letters)")
    add("word_letter", g, UI, (56, 64), lambda: S.doc(56, 64, S.rrect(0, 0, 56, 64, 14,
        "#C9D6E3") + S.rrect(0, 0, 56, 58, 14, "#FFFFFF")), border=(18, 22, 18, 18), first=f,
        note="one letter box of a word in the word list")
    add("word_letter_found", g, UI, (56, 64), lambda: S.doc(56, 64, S.rrect(0, 0, 56, 64, 14,
        S.PRIMARY_EDGE) + S.rrect(0, 0, 56, 58, 14, S.PRIMARY)), border=(18, 22, 18, 18),
        first=f, note="letter box of a found word")
    add("select_line", g, UI, 96, lambda: S.doc(96, 96, S.rrect(0, 0, 96, 96, 48, S.SELECTED,
        'fill-opacity="0.6"')), border=(48, 48, 48, 48), first=f,
        note="band drawn along the tiles of a swipe")
    add("block_hint", g, UI, (152, 162), lambda: S.doc(152, 162, S.rrect(3, 3, 146, 156, 26,
        "none", f'stroke="{S.HINT}" stroke-width="6"')), first=f,
        note="hint outline over a letter tile")

    def burst():
        # Twelve tapering rays of two lengths around a soft white core: the flash of a tile
        # that a hint or a found word lights up (drawn additively, tinted by the effect).
        body = ""
        for k in range(12):
            a = math.pi * 2 * k / 12
            r = 124 if k % 2 == 0 else 84
            w = 0.16 if k % 2 == 0 else 0.12
            tip = (128 + r * math.cos(a), 128 + r * math.sin(a))
            left = (128 + 26 * math.cos(a - w * 2), 128 + 26 * math.sin(a - w * 2))
            right = (128 + 26 * math.cos(a + w * 2), 128 + 26 * math.sin(a + w * 2))
            body += S.polygon([left, tip, right], "url(#br)")
        body += S.circle(128, 128, 44, "url(#bc)")
        defs = ('<radialGradient id="br" cx="128" cy="128" r="128" gradientUnits="userSpaceOnUse">'
                '<stop offset="0.1" stop-color="#FFFFFF" stop-opacity="1"/>'
                '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
                '<radialGradient id="bc"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
                '<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.5"/>'
                '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
        return S.doc(256, 256, body, defs)
    add("tile_burst", g, UI, 256, burst, first=f,
        note="burst of light on a hinted or found tile (effects)")
    for name, colour, ic, note in [("ic_tip", S.TILES[0], "bulb", "booster: tip (one letter)"),
                                   ("ic_search", S.SECONDARY, "search", "booster: search (one word)"),
                                   ("ic_shuffle", S.TILES[4], "arrows-shuffle", "booster: shuffle"),
                                   ("ic_lightning", S.TILES[3], "bolt",
                                    "booster: lightning (letters of several words)"),
                                   ("ic_hint", S.PRIMARY, "movie", "hint for a rewarded ad"),
                                   ("ic_bonus_words", S.TILES[6], "book", "bonus words found")]:
        add(name, g, UI, 140, (lambda c=colour, i=ic: S.icon_disc(140, c, i, 0.5)), first=f,
            note=note)
    add("price_tag", g, UI, (120, 56), lambda: S.doc(120, 56, S.rrect(0, 0, 120, 56, 28,
        S.TEXT_LIGHT, 'fill-opacity="0.85"')), border=(28, 28, 28, 28), first=f,
        note="coin price under a booster")
    add("count_badge", g, UI, 56, lambda: S.doc(56, 56, S.circle(28, 28, 27, "#FFFFFF") +
                                                 S.circle(28, 28, 22, S.WARN)), first=f,
        note="count of owned boosters on a booster button")
    add("ic_candy", g, UI, 96, lambda: S.doc(96, 96, S.obj("candy", 0, 0, 96)), first=f,
        note="collectible of type 2 on a word-list letter")


# -- Letter tiles: one grey master, tinted by the packer for each theme colour. ---------------

TILE_W, TILE_H = 152, 162
# Multiplied by the theme colour: the face comes out at 94 % of it, the edge at 65 %.
TILE_FACE, TILE_EDGE = "#F0F0F0", "#A6A6A6"


def tile_master():
    return S.doc(TILE_W, TILE_H, S.tile(TILE_W, TILE_H, TILE_FACE, TILE_EDGE, "#FFFFFF"))


# Six fragments of a tile for its break-up animation (slots "1" to "6" of the tile skeleton).
SHARDS = [
    [(0, 0), (60, 0), (52, 70), (0, 58)],
    [(60, 0), (152, 0), (152, 50), (96, 66), (52, 70)],
    [(0, 58), (52, 70), (40, 118), (0, 112)],
    [(52, 70), (96, 66), (110, 120), (40, 118)],
    [(96, 66), (152, 50), (152, 116), (110, 120)],
    [(0, 112), (40, 118), (110, 120), (152, 116), (152, 162), (0, 162)],
]


def shard(i):
    pts = SHARDS[i]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    w, h = x1 - x0, y1 - y0
    inner = S.tile(TILE_W, TILE_H, TILE_FACE, TILE_EDGE, "#FFFFFF")
    body = (f'<clipPath id="sh"><polygon points="' +
            " ".join(f"{x - x0},{y - y0}" for x, y in pts) + '"/></clipPath>' +
            f'<g clip-path="url(#sh)"><g transform="translate({-x0} {-y0})">{inner}</g></g>')
    return S.doc(w, h, body)


def shard_size(i):
    pts = SHARDS[i]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return (max(xs) - min(xs), max(ys) - min(ys))


def tiles():
    g, f = "tiles", True
    add("block_master", g, "-", (TILE_W, TILE_H), tile_master, first=f,
        note="grey master of the letter tile, tinted into the theme atlases")
    for k in range(6):
        add(f"block_{k + 1}_master", g, "-", shard_size(k), (lambda k=k: shard(k)), first=f,
            note=f"grey master of tile fragment {k + 1} (break-up animation)")
    for n, (atlas, colour) in enumerate(zip(THEME_ATLASES, S.TILES), start=1):
        add(f"_block_{n}", g, atlas, (TILE_W, TILE_H), None, tint=colour, first=f,
            file=f"{g}/block_master.png", note=f"letter tile of theme colour {n}")
        for k in range(6):
            add(f"block_{k + 1}_{n}", g, atlas, shard_size(k), None, tint=colour, first=f,
                file=f"{g}/block_{k + 1}_master.png",
                note=f"fragment {k + 1} of the tile of theme colour {n}")
        add(f"btn_theme_{n}", g, atlas, 120, None, tint=colour, first=f,
            file="ui/round_master.png", note=f"round button in theme colour {n} (theme page)")
        add(f"tab_theme_{n}", g, atlas, (160, 112), None, tint=colour, first=f,
            file="ui/tab_master.png", note=f"tab in theme colour {n} (theme page)")
    add("block_selected", g, UI, (TILE_W, TILE_H), None, tint=S.SELECTED, first=f,
        file=f"{g}/block_master.png", note="a tile while it is part of the swipe")
    add("round_master", "ui", "-", 120, lambda: S.doc(120, 120, S.disc(60, 57, 56, "#E8E8E8", 6)),
        first=f, note="grey master of the round theme button")
    add("tab_master", "ui", "-", (160, 112), lambda: S.doc(160, 112,
        '<path d="M0 112 L0 28 Q0 0 28 0 L132 0 Q160 0 160 28 L160 112 Z" fill="#E8E8E8"/>'),
        first=f, note="grey master of the theme tab")


def rewards():
    g, f, A = "rewards", True, UI

    def o(name, objname, note, size=128, recolour=None):
        add(name, g, A, size, lambda: S.doc(size, size, S.obj(objname, 0, 0, size,
            recolour=recolour)), first=f, note=note)

    def d(name, colour, ic, note, filled=False):
        add(name, g, A, 128, lambda: S.icon_disc(128, colour, ic, filled=filled), first=f,
            note=note)
    o("reward_coin", "coin", "prop Coin (1) and CoinBank (46), word-line coin")
    d("reward_tip", S.TILES[0], "bulb", "prop Tip (2)")
    d("reward_search", S.SECONDARY, "search", "prop Search (3)")
    d("reward_shuffle", S.TILES[4], "arrows-shuffle", "prop Shuffle (4)")
    o("reward_ruby", "ruby", "prop Diamond (19) shown as rubies, word-line ruby")
    d("reward_ticket", S.TILES[3], "ticket", "prop Ticket (20)")
    o("reward_bee", "bee", "prop Bee (21)")
    d("reward_duplicate_icon", S.TILES[6], "copy", "prop Duplicate (22)")
    d("ic_badge", "#E8B53A", "award", "prop Badges (24)")
    d("reward_sticker", S.TILES[4], "sticker", "prop Sticker (27)")
    d("ic_turkey", S.TILES[0], "meat", "prop Turkey (28)")
    d("ic_ad_remove", S.WARN, "ad-off", "prop RemoveAd (29)")
    o("reward_santa_hat", "santa_hat", "prop Christmas (30), word-line festive hat")
    o("reward_star", "star", "prop Star (37)")
    d("reward_sunlight", "#E8B53A", "sun", "prop SunLight (38)")
    d("garden_butterfly", S.TILES[3], "butterfly", "prop Butterfly (39)")
    d("reward_coupon", S.TILES[0], "rosette-discount", "prop Coupon (40)")
    d("reward_clover", S.PRIMARY, "clover", "prop Clover (41)")
    d("reward_default_effect", S.SECONDARY, "sparkles", "prop DefaultEffect (43): tile effect")
    d("reward_leave_effect", S.PRIMARY, "leaf", "prop LeavesEffect (44): tile effect")
    d("reward_snow_effect", "#4FB3E8", "snowflake", "prop SnowEffect (45): tile effect")
    d("reward_key", "#E8B53A", "key", "prop WordPass (47)")
    d("reward_pickaxes", "#B9733A", "pick", "prop Pickaxes (49)")
    d("reward_gingerbread", "#B9733A", "cookie-man", "prop GingerBread (52)")
    for name, colour, ic, note in [("reward_bell", S.WARN, "bell", "prop 31 (festive bell avatar)"),
                                   ("reward_wildflower", S.PRIMARY, "flower",
                                    "prop 32 (festive avatar)"),
                                   ("reward_santa", S.WARN, "christmas-ball", "prop 33 (festive avatar)"),
                                   ("reward_snowman", "#4FB3E8", "snowman", "prop 34 (festive avatar)"),
                                   ("reward_sock", S.WARN, "sock", "prop 35 (festive avatar)"),
                                   ("reward_tree", S.PRIMARY, "christmas-tree",
                                    "prop 36 (festive avatar)")]:
        d(name, colour, ic, note)

    def timebee():
        return S.doc(128, 128, S.obj("bee", 0, 8, 112) + S.disc(100, 34, 24, S.SECONDARY, 3) +
                     S.icon("clock", 100, 34, 32))
    add("reward_timebee", g, A, 128, timebee, first=f, note="prop TimeBee (48): bees for a time")

    def tag(ic):
        def dd():
            body = (S.rrect(0, 4, 96, 56, 28, S.PRIMARY_EDGE) + S.rrect(0, 0, 96, 56, 28, S.PRIMARY) +
                    S.icon(ic, 30, 28, 36) + S.text(66, 40, "+", 36))
            return S.doc(96, 60, body)
        return dd
    add("ic_clover_tag", g, A, (96, 60), tag("clover"), first=f,
        note="prop CloverGain (42), bonus tag on a flying clover reward")
    add("sb_tag", g, A, (96, 60), tag("sun"), first=f,
        note="bonus tag on a flying sunlight reward while the sunlight booster acts")
    o("chest_closed", "chest", "closed chest of reward dialogs", 256)
    o("chest_open", "chest_open", "open chest of reward dialogs", 256)


def register():
    ui_kit()
    top_bar()
    home_and_settings()
    topic_icons()
    board()
    tiles()
    rewards()
