"""Pictures of words: the combo praise words per language and step, the combo step numbers and
the word-search titles. Words come from combo_words.tsv and mode_titles.tsv; the pictures are
rendered in Inter Bold (white with a coloured outline and a darker drop) and cropped."""
import os

from kit import add, LANGS
import svg as S

HERE = os.path.dirname(os.path.abspath(__file__))
# Outline colour per combo step, rising from calm to warm.
STEP_COLOURS = [S.PRIMARY, S.SECONDARY, S.TILES[4], S.RUBY, "#EE8A1B"]


def read_tsv(name):
    rows = []
    for line in open(os.path.join(HERE, name), encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        rows.append(line.rstrip("\n").split("\t"))
    return rows[0], rows[1:]


def word_picture(word, colour, size=120, width=1600, height=220):
    y = height * 0.68
    body = (S.text(width / 2, y + 10, word, size, S.edge_of(S.edge_of(colour)),
                   stroke=S.edge_of(S.edge_of(colour)), stroke_width=6) +
            S.text(width / 2, y, word, size, "#FFFFFF", stroke=colour, stroke_width=6))
    return S.doc(width, height, body)


def register():
    head, rows = read_tsv("combo_words.tsv")
    words = {r[0]: r[1:] for r in rows}
    if sorted(words) != sorted(LANGS):
        raise SystemExit("combo_words.tsv must have one row per language: " + " ".join(LANGS))
    for step in range(1, 6):
        for lang in LANGS:
            w = words[lang][step - 1]
            shown = f"¡{w}!" if lang == "es" else f"{w}!"
            add(f"combo_new_{step}_{lang}", "combo", "Combo_Atlas", (1600, 220),
                (lambda s=shown, c=STEP_COLOURS[step - 1]: word_picture(s, c)), first=True,
                trim=True, note=f"combo step {step} praise word \"{shown}\" ({lang})")
    for c in range(5, 12):
        add(f"combo_img_{c}_2", "combo", "Combo_Atlas", (600, 260),
            (lambda c=c: word_picture(f"×{c}", S.TILES[0], 170, 600, 260)), first=True, trim=True,
            note=f"combo number of step {c} (the test look)")
    head, rows = read_tsv("mode_titles.tsv")
    for lang, title in rows:
        add(f"{lang}_search", "modes", "Modes_Atlas", (1600, 200),
            (lambda t=title: word_picture(t, S.TILES[6], 100, 1600, 200)), trim=True,
            note=f"word-search mode title \"{title}\" ({lang})")
