#!/usr/bin/env python3
"""Makes the level words of every language from the sources that fetch.sh gathered.

    tools/words/fetch.sh                   # once: the sources, into tools/words/.cache/
    tools/words/make_levels.py [--no-pack] [--reuse-sources] [CODE...]
                                           # the word lists and levels, into content-src/levels/,
                                           # then packed into content/
    build/tools/levelcheck/levelcheck --probe ...   # called by this script for the boards

Only the standard library is used. The output depends on nothing but the sources, the lists
under tools/words/data/ and the fixed seeds below; content-src/levels/README.md describes it.

Sections: language table - reading the sources - word choice - levels - board probe - topics -
writing.
"""
import json
import math
import os
import pickle
import random
import re
import subprocess
import sys
import unicodedata

import morph

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CACHE = os.path.join(HERE, ".cache")
DATA = os.path.join(HERE, "data")
OUT = os.path.join(ROOT, "content-src", "levels")
ALL_WORDS = os.path.join(CACHE, "all_words")
HUNSPELL = "/usr/share/hunspell"

LEVEL_COUNT = 3000
REPEAT_GAP = 200          # a word may come back only this many levels later
EARLY_BASE_FORMS = 500    # levels that take dictionary stems only (base forms)
# Languages whose words hardly inflect: every form is a level word. FORMS_LATE: forms other
# than the base form may come after EARLY_BASE_FORMS; every other language keeps to base forms.
UNINFLECTED = {"id", "ms"}
# Languages whose frequency words are checked against the English analyser: a common English
# word that the language's own analyser does not know is a name or a loanword there.
ENGLISH_CHECK = {"de", "es", "pt", "fr", "it", "ro", "pl", "id"}
FORMS_LATE = {"en"}
PLUS = {"al": (1003, 3349), "id": (1001, 1479), "pt": (998, 1992)}

# --- Language table --------------------------------------------------------------------------
# code: frequency file, hunspell dictionaries, plain lists, lower-case alphabet, letters kept out
# of level words (still valid as bonus words), culture of the case rule.
LATIN = "abcdefghijklmnopqrstuvwxyz"
LANGS = {
    "en": dict(freq="english", hun=["en_US"], lists=["en"], unmunch=["en"], alpha=LATIN),
    "es": dict(freq="spanish", hun=["es_ES", "es_MX"], lists=["es"], unmunch=["es"],
               alpha=LATIN + "ñáéíóúü"),
    "id": dict(freq="indonesian", hun=["id_ID"], lists=[], unmunch=["id"], alpha=LATIN),
    "pt": dict(freq="portuguese", hun=["pt_BR", "pt_PT"], lists=["pt", "ptpt"], unmunch=[],
               alpha=LATIN + "áâãàçéêíóôõú"),
    "fr": dict(freq="french", hun=["fr_FR"], lists=["fr"], unmunch=["fr"],
               alpha=LATIN + "àâæçéèêëîïôœùûüÿ"),
    "ms": dict(freq=None, hun=[], lists=[], unmunch=[], alpha=LATIN),
    "tr": dict(freq="turkish", hun=["tr_TR"], lists=[], unmunch=[],
               alpha="abcçdefgğhıijklmnoöprsştuüvyz"),
    "ru": dict(freq="russian", hun=["ru_RU"], lists=[], unmunch=["ru"],
               alpha="абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
    "pl": dict(freq="polish", hun=["pl_PL"], lists=["pl"], unmunch=["pl"],
               alpha="aąbcćdeęfghijklłmnńoóprsśtuwyzźż"),
    "uk": dict(freq="ukrainian", hun=["uk_UA"], lists=["uk"], unmunch=["uk"],
               alpha="абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"),
    "de": dict(freq="german", hun=["de_DE"], lists=["de"], unmunch=["de"],
               alpha=LATIN + "äöüß", level_out="ß"),
    "ro": dict(freq="romanian", hun=["ro_RO"], lists=[], unmunch=["ro"],
               alpha=LATIN + "ăâîșț"),
    "bg": dict(freq="bulgarian", hun=["bg_BG"], lists=["bg"], unmunch=["bg"],
               alpha="абвгдежзийклмнопрстуфхцчшщъьюя"),
    "it": dict(freq="italian", hun=["it_IT"], lists=["it"], unmunch=["it"],
               alpha="abcdefghilmnopqrstuvzàèéìòù"),
}

# The words of the first level where the language has a built-in starter board, in the order
# the first-level tutorial guides them (each is selectable when its turn comes).
STARTER = {
    "en": ["finger", "swipe", "win"],
    "es": ["dedo", "pasar", "ganas"],
    "pt": ["dedo", "passar", "ganha"],
    "id": ["jari", "geser", "menang"],
    "fr": ["doigt", "passer", "gagner"],
    "ms": ["jari", "seret", "menang"],
}

# The three Spanish level lists share the language's words; each leaves out the words of the
# other regions (data/es_only_spain.txt, data/es_only_americas.txt).
SPANISH_VARIANTS = {"es": 11, "us": 12, "al": 13}


def upper(word, code):
    """Upper case one character at a time, as the game's case mapping does (length kept)."""
    out = []
    for ch in word:
        if code == "tr" and ch == "i":
            out.append("İ")
        elif code == "tr" and ch == "ı":
            out.append("I")
        else:
            u = ch.upper()
            out.append(u if len(u) == 1 else ch)
    return "".join(out)


def normalise(word, code):
    word = unicodedata.normalize("NFC", word.strip())
    if code == "ro":  # the cedilla letters of older texts are the comma-below letters
        word = word.replace("ş", "ș").replace("ţ", "ț").replace("Ş", "Ș").replace("Ţ", "Ț")
    return word


# --- Reading the sources ---------------------------------------------------------------------

def read_lines(path, code):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as f:
        return [normalise(line.split("/")[0], code) for line in f]


def read_data(name):
    """A hand-written list of tools/words/data/: words separated by white space, '#' starts a
    comment."""
    path = os.path.join(DATA, name)
    words = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                for word in line.split("#")[0].split():
                    words.append(unicodedata.normalize("NFC", word.lower()))
    return words


class WordSet:
    """The words of a hand-written list; an entry ending in "*" stands for every word that
    begins with it (all the forms of an insult)."""

    def __init__(self, words):
        self.exact = {w for w in words if not w.endswith("*")}
        self.starts = tuple(w[:-1] for w in words if w.endswith("*"))

    def __contains__(self, w):
        return w in self.exact or (bool(self.starts) and w.startswith(self.starts))

    def __or__(self, other):
        out = WordSet([])
        out.exact = self.exact | other.exact
        out.starts = self.starts + other.starts
        return out


def dic_stems(name, code):
    """The stems of a hunspell dictionary: its base forms, as written (capitals kept)."""
    path = os.path.join(HUNSPELL, name + ".dic")
    aff = os.path.join(HUNSPELL, name + ".aff")
    enc = "utf-8"
    with open(aff, "rb") as f:
        for raw in f:
            if raw.startswith(b"SET "):
                enc = raw.split()[1].decode().lower()
                break
    stems = []
    with open(path, encoding=enc, errors="replace") as f:
        next(f, None)  # the entry count
        for line in f:
            word = line.split("/")[0].split("\t")[0].strip()
            if word:
                stems.append(normalise(word, code))
    return stems


def hunspell_accepts(words, dicts):
    """The words that one of the dictionaries accepts as written."""
    accepted = set()
    text = "\n".join(words) + "\n"
    for d in dicts:
        res = subprocess.run(["hunspell", "-d", os.path.join(HUNSPELL, d), "-G", "-i", "UTF-8"],
                             input=text, capture_output=True, text=True, check=True)
        accepted.update(normalise(w, "") for w in res.stdout.split("\n") if w)
    return accepted


def malay_forms():
    """Malay word forms of the apertium analyser: surface -> {"lemmas", "analyses"}; proper
    nouns and numbers dropped."""
    forms = {}
    path = os.path.join(CACHE, "valid", "ms.apertium.tsv")
    with open(path, encoding="utf-8") as f:
        for line in f:
            surface, analysis = line.rstrip("\n").split("\t")
            if not re.fullmatch(r"[a-z]+", surface):
                continue
            if not re.fullmatch(r"[a-z]+(<[a-zA-Z0-9_-]+>)+", analysis):
                continue
            if "<np>" in analysis or "<num>" in analysis:
                continue
            entry = forms.setdefault(surface, {"lemmas": set(), "analyses": []})
            entry["lemmas"].add(analysis.split("<")[0])
            entry["analyses"].append(analysis)
    return forms


class Source:
    """Everything the maker knows of one language's words, in lower case.

    `valid` are the bonus words; `ranked` the level words, most common first: base forms (and,
    where FORMS_LATE allows, other forms) ranked by how often the frequency list uses all the
    forms of their lemma; `lemmas[w]` the lemmas a level word belongs to, so that no level holds
    two forms of one word; `kind[w]` says why a frequency word is or is not a level word."""

    def __init__(self, code):
        self.code = code
        cfg = LANGS[code]
        self.alpha = set(cfg["alpha"])
        self.level_out = set(cfg.get("level_out", ""))
        self.block = WordSet(read_data(f"block/{code}.txt"))
        self.skip = WordSet(read_data(f"skip/{code}.txt")) | WordSet(read_data(f"loan/{code}.txt"))
        self.stop = WordSet(read_data(f"stop/{code}.txt"))
        self.kind = {}
        self.lemmas = {}
        self.forms = set()  # level words that are not base forms (FORMS_LATE languages)
        extra = read_data(f"extra/{code}.txt")
        if code == "ms":
            self.read_malay()
        else:
            self.read_language(cfg)
        for w in extra:
            if self.shape_ok(w):
                self.valid.add(w)
                if w not in self.rank:
                    self.ranked.append(w)
                    self.lemmas[w] = {w}
                    self.kind[w] = "base"
        self.valid = {w for w in self.valid if w.lower() not in self.block}
        self.valid_lower = {w.lower() for w in self.valid}
        self.rank = {w: i for i, w in enumerate(self.ranked)}

    def reload_lists(self):
        """Reads the hand-written block, skip and stop lists again (a source kept from an
        earlier run, --reuse-sources)."""
        code = self.code
        self.block = WordSet(read_data(f"block/{code}.txt"))
        self.skip = WordSet(read_data(f"skip/{code}.txt")) | WordSet(read_data(f"loan/{code}.txt"))
        self.stop = WordSet(read_data(f"stop/{code}.txt"))
        self.valid = {w for w in self.valid if w.lower() not in self.block}
        self.valid_lower = {w.lower() for w in self.valid}

    # Reading -------------------------------------------------------------------------------

    def read_language(self, cfg):
        code = self.code
        self.valid = set()
        capitalised, lower_stems = set(), set()
        for name in cfg["hun"]:
            for s in dic_stems(name, code):
                if s[:1].islower():
                    lower_stems.add(s)
                else:
                    capitalised.add(s.lower())
        for name in cfg["unmunch"]:
            for w in read_lines(os.path.join(CACHE, "valid", f"{name}.hunspell.txt"), code):
                if self.shape_ok(w):
                    self.valid.add(w)
        for name in cfg["lists"]:
            for w in read_lines(os.path.join(CACHE, "valid", f"{name}.list.txt"), code):
                if self.shape_ok(w):
                    self.valid.add(w)
        self.valid.update(w for w in lower_stems if self.shape_ok(w))
        freq = read_lines(os.path.join(CACHE, "freq", cfg["freq"] + ".txt"), code)
        # German writes its nouns with a capital: hunspell accepts them only so.
        if code != "de":
            freq = [w.lower() for w in freq]
        candidates = [w for w in dict.fromkeys(freq) if self.shape_ok(w)]
        accepted = hunspell_accepts(candidates, cfg["hun"])
        self.valid.update(w for w in candidates if w in accepted)
        # A word the dictionary knows only with a capital is a name, whatever else lists it.
        names = {w for w in capitalised if w not in lower_stems} if code != "de" else set()
        # Where Debian has a word list, a level word must be in it as well as in hunspell: the
        # two together keep out the abbreviations and odd forms that either one lets through.
        listed = set()
        for name in cfg["lists"]:
            listed.update(w.lower() for w in
                          read_lines(os.path.join(CACHE, "valid", f"{name}.list.txt"), code))
        valid_lower = {w.lower() for w in self.valid}
        self.valid_lower = valid_lower

        def usable(w):
            lw = w.lower()
            return lw in valid_lower and lw not in names and (not listed or lw in listed)

        words = [w for w in candidates if w in self.valid and usable(w)]
        # Words of the Russian films that the Ukrainian and Bulgarian subtitles let through.
        russian = set()
        if code in ("uk", "bg"):
            russian = {w.lower() for w in
                       read_lines(os.path.join(CACHE, "freq", "russian.txt"), code)}
        self.classify(words, cfg["hun"][0], usable, russian)

    def classify(self, words, dictionary, usable, russian):
        """Sorts the frequency words into base forms, other forms, function words and names,
        and ranks the lemmas."""
        code = self.code
        low = [w.lower() for w in words]
        readings = morph.analyse(code, low)
        roots = morph.stems(code, os.path.join(HUNSPELL, dictionary), words)
        self.inflecting = morph.inflecting_roots(os.path.join(HUNSPELL, dictionary + ".dic"),
                                                 os.path.join(HUNSPELL, dictionary + ".aff"))
        score = {}
        form_score = {}
        english = self.english_readings(low) if code in ENGLISH_CHECK else {}
        sole = set()  # lemmas that some form belongs to alone
        for i, (w, lw) in enumerate(zip(words, low)):
            kind, lemmas = self.read_word(lw, readings[lw], roots[w], russian)
            if kind in ("base", "form") and lw in english and not readings[lw]:
                en = english[lw]
                if all(r.is_name() for r in en):
                    kind = "name"      # an English or American name of the films
                elif code != "de" or lw not in self.inflecting:
                    kind = "loan"      # an English word the language's analyser does not know
            self.kind[lw] = kind
            if kind not in ("base", "form"):
                continue
            if code == "tr" and kind == "form":
                lemmas = {self.turkish_infinitive(l) for l in lemmas}
            weight = 1.0 / (i + 30)
            for lemma in lemmas:
                score[lemma] = score.get(lemma, 0.0) + weight / len(lemmas)
            if len(lemmas) == 1:
                sole.update(lemmas)
            if kind == "form":
                form_score[lw] = weight
                self.lemmas[lw] = lemmas
            else:
                self.lemmas.setdefault(lw, set()).update(lemmas)
        if code == "tr":
            self.turkish_forms(low, score, form_score, sole)
        if code == "bg":
            self.bulgarian_forms(low, score, form_score)
        if code == "id":
            for lw in low:
                if self.kind.get(lw) == "base" and self.clitic_stem(lw):
                    self.kind[lw] = "form"
                    score.pop(lw, None)
        if code == "uk":
            self.ukrainian_from_russian(score)
        # Lemmas that the frequency list has only in other forms: level words when they are
        # base forms the dictionary accepts.
        # Only lemmas that a form belongs to alone: the analysers read many nouns as forms of a
        # rare verb too (Spanish "aguas" of "aguar"), which must not make that verb a level word.
        if code == "uk":
            sole.update(score)
        missing = [l for l in score if l not in self.kind and self.shape_ok(l) and l in sole]
        more = morph.analyse(code, missing)
        accepted = hunspell_accepts(missing, LANGS[code]["hun"]) if missing else set()
        for l in missing:
            rs = more[l]
            ok = l in accepted and usable(l) and l not in self.stop and \
                not any(r.is_function() for r in rs) and \
                (any(r.is_base(code) for r in rs) if rs else
                 (l in self.inflecting or code == "de")) and \
                (code != "tr" or (l.endswith(("mak", "mek")) and  # Turkish: infinitives,
                                  not l.endswith(("mamak", "memek"))))  # not negative ones
            self.kind[l] = "base" if ok else "lemma-out"
            if ok:
                self.valid.add(l)
                self.lemmas.setdefault(l, set()).add(l)
        base = [l for l in score if self.kind.get(l) == "base" and self.shape_ok(l)]
        base.sort(key=lambda l: -score[l])
        self.ranked = base
        if code in FORMS_LATE:
            forms = [w for w in form_score if self.kind.get(w) == "form"]
            # a form ranks as its own frequency says, among the lemmas
            merged = [(score[l], l) for l in base] + [(form_score[w], w) for w in forms]
            merged.sort(key=lambda x: -x[0])
            self.ranked = [w for _, w in merged]
            self.forms = set(forms)
        self.rank = {w: i for i, w in enumerate(self.ranked)}

    def english_readings(self, low):
        """The English analyser's readings of the words that are among the most common English
        words (names and loanwords of the film subtitles)."""
        common = [w.strip().lower() for w in
                  read_lines(os.path.join(CACHE, "freq", "english.txt"), "en")][:6000]
        shared = sorted(set(common) & set(low))
        readings = morph.analyse("en", shared)
        return {w: rs for w, rs in readings.items() if rs}

    def read_word(self, lw, readings, roots, russian):
        """(kind, lemmas) of one frequency word."""
        code = self.code
        if lw in self.stop or any(r.is_function() for r in readings):
            return "stop", set()
        if lw in self.skip or lw in self.block:
            return "skip", set()
        if readings and all(r.is_name() for r in readings):
            return "name", set()
        if readings:
            content = [r for r in readings if not r.is_name()]
            lemmas = {r.lemma for r in content if r.lemma}
            if code in UNINFLECTED or any(r.is_base(code) for r in content):
                return "base", lemmas | {lw}
            return "form", lemmas or {lw}
        if russian and lw in russian and not (set(lw) & set("іїєґ")):
            return "russian", set()
        if code in UNINFLECTED:
            return "base", {lw}
        # Without an analysis: a dictionary root that inflects is a base form (the dictionaries
        # list some forms as roots of their own, Russian "ушла", which make no other forms).
        if roots - {lw}:
            return "form", roots - {lw}  # made from another root (German "Augen" from "Auge")
        if lw in self.inflecting:
            return "base", {lw}
        if code in ("de", "tr") and not roots:
            return "base", {lw}  # compounds and words that hunspell does not stem
        return "unknown", set()

    def ukrainian_from_russian(self, score):
        """The Ukrainian list is small (its films are often Russian): the base forms of the
        Russian list, put into Ukrainian by the analyser pair's dictionary, join it at half
        their Russian weight."""
        ru = [w.lower() for w in read_lines(os.path.join(CACHE, "freq", "russian.txt"), "ru")]
        ru = [w for w in dict.fromkeys(ru) if 3 <= len(w) <= 8 and w.isalpha()]
        readings = morph.analyse("ru", ru)
        keys = {}
        for i, w in enumerate(ru):
            for r in readings[w]:
                if r.is_base("ru") and r.lemma:
                    keys.setdefault(r.lemma + "".join(f"<{t}>" for t in r.tags), i)
        targets = morph.translate("apertium-rus-ukr/rus-ukr", list(keys))
        for key, i in keys.items():
            found = targets[key][:2]
            for t in found:
                score[t] = score.get(t, 0.0) + 0.5 / (i + 30) / len(found)

    def bulgarian_forms(self, low, score, form_score):
        """Bulgarian writes the article at the end of the noun ("градът", "града", "къщата"):
        the analyser misses many such forms, so a word that is a known base word with an
        article ending is a form of it."""
        bases = {w for w, k in self.kind.items() if k == "base"}
        for lw in low:
            if self.kind.get(lw) != "base":
                continue
            for end in ("ът", "ят", "та", "то", "те", "а", "я"):
                if not lw.endswith(end) or len(lw) - len(end) < 2:
                    continue
                stem = lw[: -len(end)]
                for s in (stem, stem + "й"):
                    if s in bases and s != lw:
                        self.kind[lw] = "form"
                        weight = score.pop(lw, 0.0)
                        score[s] = score.get(s, 0.0) + weight
                        form_score[lw] = weight
                        self.lemmas[lw] = {s}
                        break
                if self.kind[lw] == "form":
                    break

    def turkish_infinitive(self, root):
        """A Turkish verb root ("gel", or its negative "gelme") as its infinitive ("gelmek");
        any other root as it is."""
        if root.endswith(("ma", "me")) and len(root) > 3:
            positive = self.turkish_infinitive(root[:-2])
            if positive != root[:-2]:
                return positive
        for inf in (root + "mak", root + "mek"):
            if inf in self.valid_lower:
                return inf
        return root

    def turkish_forms(self, low, score, form_score, sole):
        """Turkish has no analyser here: a word made of a more common base word and a case,
        possessive or plural ending is a form of it."""
        bases = set()
        valid = self.valid_lower
        for lw in low:
            if self.kind.get(lw) != "base":
                continue
            # a verb is a level word as its infinitive only: not its bare stem (the imperative),
            # its participles, verbal nouns or "can" forms
            verb = None
            for end in ("", "an", "en", "yan", "yen", "ma", "me", "abil", "ebil", "ama", "eme",
                        "acak", "ecek", "dik", "dık", "duk", "dük", "miş", "mış", "muş", "müş"):
                if lw.endswith(end) and len(lw) - len(end) >= 2:
                    s = lw[: len(lw) - len(end)]
                    for inf in (s + "mak", s + "mek"):
                        if inf in valid and inf != lw:
                            verb = inf
            if verb:
                sole.add(verb)
                self.kind[lw] = "form"
                weight = score.pop(lw, 0.0)
                score[verb] = score.get(verb, 0.0) + weight
                form_score[lw] = weight
                self.lemmas[lw] = {verb}
                continue
            stem = morph.turkish_stem(lw, bases)
            if stem:
                self.kind[lw] = "form"
                weight = score.pop(lw, 0.0)
                score[stem] = score.get(stem, 0.0) + weight
                form_score[lw] = weight
                self.lemmas[lw] = {stem}
            else:
                bases.add(lw)

    def clitic_stem(self, lw):
        """Indonesian and Malay write pronouns and particles onto the word ("ibuku", "itulah"):
        the word without them, when that is a valid word."""
        for end in ("nya", "lah", "kah", "ku", "mu"):
            stem = lw[: -len(end)]
            if lw.endswith(end) and len(stem) >= 3 and stem in self.valid_lower:
                return stem
        return None

    def read_malay(self):
        forms = malay_forms()
        self.valid = {w for w in forms if self.shape_ok(w)}
        self.valid_lower = set(self.valid)
        indonesian = {w.lower() for w in
                      read_lines(os.path.join(CACHE, "freq", "indonesian.txt"), "ms")}
        order = self.malay_order(forms)
        self.ranked = []
        for w in order:
            rs = [r for a in forms[w]["analyses"] for r in morph._parse_readings(a)]
            if w in self.stop or any(r.is_function() for r in rs):
                self.kind[w] = "stop"
                continue
            # the analyser's short forms are often abbreviations: three letters only when the
            # Indonesian list has the word too
            if (len(w) == 3 and w not in indonesian) or self.clitic_stem(w):
                self.kind[w] = "form"
                continue
            self.kind[w] = "base"
            self.lemmas[w] = {w} | forms[w]["lemmas"]
            self.ranked.append(w)
        self.rank = {w: i for i, w in enumerate(self.ranked)}

    def shape_ok(self, w):
        return 3 <= len(w) <= 8 and all(ch in self.alpha for ch in w.lower())

    def malay_order(self, forms):
        """Malay has no frequency list: words that are also common in Indonesian come first, in
        that list's order (the two standard languages share their everyday words), then the
        remaining root words, shorter first, then the derived forms, shorter first."""
        indo = read_lines(os.path.join(CACHE, "freq", "indonesian.txt"), "ms")
        order = [w for w in dict.fromkeys(x.lower() for x in indo)
                 if w in forms and self.shape_ok(w)]
        seen = set(order)
        roots = sorted((w for w, f in forms.items() if w in f["lemmas"] and w not in seen and
                        self.shape_ok(w)), key=lambda w: (len(w), w))
        seen.update(roots)
        derived = sorted((w for w in forms if w not in seen and self.shape_ok(w)),
                         key=lambda w: (len(w), w))
        return order + roots + derived

    def level_ok(self, w, extra_out=()):
        lw = w.lower()
        return (lw in self.valid_lower and lw not in self.block and lw not in self.skip and
                lw not in self.stop and lw not in extra_out and not (set(lw) & self.level_out))


# --- Levels ----------------------------------------------------------------------------------

def shape(n, rng):
    """The word count and the longest length of level n (from 1), on a curve a player feels:
    three words of four or five letters in levels 1-10, then the count grows with the logarithm
    of the level (four by level 30, five by level 100, six by level 300) and the longest word
    with it (seven or eight letters by level 300); from level 300 on six or seven words of up to
    seven or eight letters, in a gentle wave so that some later levels rest the player."""
    if n <= 10:
        return 3, rng.choice((4, 5))
    if n < 300:
        d = math.log10(n / 10.0)             # 0 at level 10, 1 at 100, 1.48 at 300
        count = 3 + 2.1 * d
        longest = 4.5 + 3.0 * d / math.log10(30.0)
        count = int(round(count + rng.uniform(-0.45, 0.45)))
        longest = int(round(longest + rng.uniform(-0.45, 0.45)))
        return max(3, min(6, count)), max(4, min(8, longest))
    wave = (n % 37) / 36.0
    count = 6 + (1 if (wave + rng.uniform(-0.25, 0.25)) > 0.45 else 0)
    longest = 7 + (1 if (wave + rng.uniform(-0.25, 0.25)) > 0.5 else 0)
    return count, longest


def lengths_for(count, longest, n, rng):
    """The word lengths of a level: one word of the longest length, the others spread below it."""
    low = 3
    lens = [longest]
    for _ in range(count - 1):
        lens.append(rng.randint(low, longest))
    return sorted(lens, reverse=True)


def related(a, b):
    """Two forms of one word: one is the start of the other, or they share five first letters."""
    if a.startswith(b) or b.startswith(a):
        return True
    return len(a) >= 5 and len(b) >= 5 and a[:5] == b[:5]


class LevelMaker:
    def __init__(self, src, seed, out=()):
        self.src = src
        self.rng = random.Random(seed)
        self.out = set(out)
        pool, seen = [], set()
        for w in src.ranked:  # one spelling per word (Russian "лёд" and "лед")
            key = w.replace("ё", "е")
            if src.level_ok(w, self.out) and key not in seen:
                seen.add(key)
                pool.append(w)
        self.by_len = {L: [w for w in pool if len(w) == L] for L in range(3, 9)}
        self.stem_by_len = {L: [w for w in ws if w not in src.forms]
                            for L, ws in self.by_len.items()}
        self.last = {}   # word -> level it was last used in
        self.uses = {}

    def pick(self, L, n, taken):
        """The least used, most common word of L letters that the rules allow at level n: base
        forms first in the early levels, any form when they have run out."""
        if n <= EARLY_BASE_FORMS:
            w = self.pick_from(self.stem_by_len[L], n, taken)
            if w:
                return w
        return self.pick_from(self.by_len[L], n, taken)

    def pick_from(self, words, n, taken):
        # the reachable part of the ranking grows with the level
        reach = max(400, int(len(words) * min(1.0, 0.15 + n / 1200.0)))
        best = None
        for w in words[:reach]:
            if n - self.last.get(w, -10**9) < REPEAT_GAP + 1:
                continue
            if any(self.clash(w, t) for t in taken):
                continue
            key = (self.uses.get(w, 0), self.src.rank[w] + self.rng.random() * 25)
            if best is None or key < best[0]:
                best = (key, w)
        return best[1] if best else None

    def level(self, n):
        count, longest = shape(n, self.rng)
        for attempt in range(60):
            lens = lengths_for(count, longest, n, self.rng)
            taken = []
            for L in lens:
                w = self.pick(L, n, taken)
                if w is None:
                    for L2 in list(range(L - 1, 2, -1)) + list(range(L + 1, min(8, longest + 2) + 1)):
                        w = self.pick(L2, n, taken)
                        if w:
                            break
                if w is None:
                    break
                taken.append(w)
            if len(taken) == count:
                self.rng.shuffle(taken)
                return taken
        raise SystemExit(f"{self.src.code}: no words left for level {n}")

    def clash(self, a, b):
        """Two forms of one word, or two words too alike to share a level."""
        la = self.src.lemmas.get(a, {a})
        lb = self.src.lemmas.get(b, {b})
        return related(a, b) or bool(la & lb) or a in lb or b in la

    def free(self, w, i, levels):
        lo, hi = max(0, i - REPEAT_GAP), min(len(levels), i + REPEAT_GAP + 1)
        return all(w not in levels[k] for k in range(lo, hi) if k != i)

    def shorten(self, levels, i):
        """Level i with its longest word swapped for a shorter one, free of the repeat rule."""
        words = levels[i]
        longest = max(words, key=len)
        rest = [w for w in words if w != longest]
        lists = self.stem_by_len if i + 1 <= EARLY_BASE_FORMS else self.by_len
        for L in range(max(3, len(longest) - 3), 2, -1):
            for w in lists[L]:
                if w not in rest and not any(self.clash(w, t) for t in rest) and \
                        self.free(w, i, levels):
                    out = rest + [w]
                    self.rng.shuffle(out)
                    return out
        return rest

    def use(self, n, words):
        for w in words:
            self.last[w] = n
            self.uses[w] = self.uses.get(w, 0) + 1

    def unuse(self, words, previous):
        for w in words:
            self.uses[w] -= 1
            if previous.get(w) is None:
                del self.last[w]
            else:
                self.last[w] = previous[w]


# --- Board probe -----------------------------------------------------------------------------

def levelcheck_tool():
    for build in ("build", "build-asan"):
        path = os.path.join(ROOT, build, "tools", "levelcheck", "levelcheck")
        if os.path.exists(path):
            return path
    raise SystemExit("build tools/levelcheck first (cmake --build build --target levelcheck)")


def probe(levels):
    """The levels (lists of upper-case words) whose board search goes over its budget."""
    text = "\n".join(",".join(ws) for ws in levels) + "\n"
    res = subprocess.run([levelcheck_tool(), "--probe"], input=text, capture_output=True,
                         text=True, check=True)
    bad = []
    for i, line in enumerate(res.stdout.splitlines()):
        if not line.startswith("ok"):
            bad.append(i)
    return bad


def make_levels(src, seed, out=(), first=None, count=LEVEL_COUNT):
    maker = LevelMaker(src, seed, out)
    levels = []
    for n in range(1, count + 1):
        if n == 1 and first:
            words = list(first)
        else:
            words = maker.level(n)
        maker.use(n, words)
        levels.append(words)
    # Remake the levels whose board the generator cannot make within its budget: the longest
    # word gives way to a word three letters shorter that no level within the repeat gap uses.
    for round_ in range(30):
        upper_levels = [[upper(w, src.code) for w in ws] for ws in levels]
        bad = [i for i in probe(upper_levels) if i != 0]
        if not bad:
            break
        print(f"  {src.code}: {len(bad)} levels remade (round {round_ + 1})")
        for i in bad:
            levels[i] = maker.shorten(levels, i)
    else:
        raise SystemExit(f"{src.code}: boards still failing")
    return [[upper(w, src.code) for w in ws] for ws in levels]


# --- Topics ----------------------------------------------------------------------------------

def make_topics(src, code):
    """Topic levels from the hand-written sets of data/topics/<code>.json, six levels a topic."""
    path = os.path.join(DATA, "topics", f"{code}.json")
    if not os.path.exists(path):
        return [], {}
    with open(path, encoding="utf-8") as f:
        topics = json.load(f)
    rng = random.Random(100 + sum(map(ord, code)))
    configs, levels = [], {}
    bad = [(t["id"], w) for t in topics for w in t["words"] if not src.level_ok(w.lower())]
    if bad:
        raise SystemExit(f"{code} topics: not valid level words: {bad}")
    for t in topics:
        words = [unicodedata.normalize("NFC", w.lower()) for w in t["words"]]
        if len(set(words)) != len(words):
            raise SystemExit(f"{code} topic {t['id']}: a word twice")
        per = len(words) // t["levels"]
        # shuffled until no level holds two forms of one word ("abuelo", "abuela")
        for _ in range(1000):
            rng.shuffle(words)
            chunks = [words[i * per:(i + 1) * per] for i in range(t["levels"])]
            if not any(related(a, b) for c in chunks for a in c for b in c if a != b):
                break
        else:
            raise SystemExit(f"{code} topic {t['id']}: too many forms of one word")
        topic_levels = []
        for chunk in chunks:
            chunk.sort(key=len)
            topic_levels.append([upper(w, code) for w in chunk])
        levels[t["id"]] = (t["category"], topic_levels)
        configs.append({"id": t["id"], "levelNums": t["levels"], "category": t["category"],
                        "needCoin": t["needCoin"]})
    return configs, levels


# --- Writing ---------------------------------------------------------------------------------

def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        for line in lines:
            f.write(line + "\n")


def load_source(code, reuse):
    """The language's Source, kept in tools/words/.cache/sources/ for the next run; with reuse,
    the kept one with the hand-written lists read again (much quicker while tuning the levels;
    after a change to the sources or to the reading code, run without it)."""
    path = os.path.join(CACHE, "sources", f"{code}.pickle")
    if reuse and os.path.exists(path):
        print(f"{code}: the sources read before")
        with open(path, "rb") as f:
            src = pickle.load(f)
        src.reload_lists()
        return src
    print(f"{code}: reading sources")
    src = Source(code)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        pickle.dump(src, f)
    return src


def write_language(code, reuse=False):
    src = load_source(code, reuse)
    if code in ("en", "es", "pt"):
        make_topics(src, code)  # fails early on a topic word that is not a valid level word
    base = os.path.join(OUT, code)
    first = STARTER.get(code)
    if first:
        missing = [w for w in first if w not in src.valid]
        if missing:
            raise SystemExit(f"{code}: starter words not valid: {missing}")
    if code == "es":
        spain_only = set(read_data("es_only_spain.txt"))
        americas_only = set(read_data("es_only_americas.txt"))
        for variant, seed in SPANISH_VARIANTS.items():
            out = americas_only if variant == "es" else spain_only
            count = max(LEVEL_COUNT, PLUS["al"][1]) if variant == "al" else LEVEL_COUNT
            levels = make_levels(src, seed, out, first, count)
            write_lines(os.path.join(base, f"levels_{variant}.txt"), [",".join(l) for l in levels])
            if variant == "al":
                write_plus(base, levels, *PLUS["al"])
    else:
        count = max(LEVEL_COUNT, PLUS[code][1]) if code in PLUS else LEVEL_COUNT
        levels = make_levels(src, sum(map(ord, code)), (), first, count)
        write_lines(os.path.join(base, "levels.txt"), [",".join(l) for l in levels])
        if code in PLUS:
            write_plus(base, levels, *PLUS[code])
    if code in ("en", "es", "pt"):
        configs, topics = make_topics(src, code)
        tdir = os.path.join(base, "topics")
        os.makedirs(tdir, exist_ok=True)
        with open(os.path.join(tdir, "theme_level_configs.json"), "w", encoding="utf-8") as f:
            json.dump(configs, f, ensure_ascii=False, indent=1)
            f.write("\n")
        for tid, (category, tl) in topics.items():
            write_lines(os.path.join(tdir, f"theme_level_{tid}.txt"), [",".join(l) for l in tl])
    # The valid words are committed only in their packed form (content/<code>_all_words.txt):
    # the plain list stays in the cache, for the packer (levelpack --all-words).
    bonus = sorted({upper(w, code) for w in src.valid})
    write_lines(os.path.join(ALL_WORDS, f"{code}.txt"), bonus)
    print(f"{code}: {len(bonus)} valid words")


def write_plus(base, levels, start, end):
    """Plus file k holds levels start + 200 k ... of the same list, 200 a file."""
    pdir = os.path.join(base, "plus")
    os.makedirs(pdir, exist_ok=True)
    for f in os.listdir(pdir):
        os.remove(os.path.join(pdir, f))
    k = 0
    for first in range(start, end + 1, 200):
        last = min(end, first + 199)
        write_lines(os.path.join(pdir, f"plus_level_info_{k}.txt"),
                    [",".join(levels[n - 1]) for n in range(first, last + 1)])
        k += 1


def pack():
    """The game's files from the lists just written (tools/levelcheck/Packer.h)."""
    tool = os.path.join(os.path.dirname(levelcheck_tool()), "levelpack")
    subprocess.run([tool, "--all-words", ALL_WORDS, OUT, os.path.join(ROOT, "content")],
                   check=True)


def main():
    args = sys.argv[1:]
    # --no-pack: write the lists only (for languages made one process each, packed once after);
    # --reuse-sources: the sources as the last run read them (load_source)
    packing = "--no-pack" not in args
    reuse = "--reuse-sources" in args
    codes = [a for a in args if not a.startswith("--")] or list(LANGS)
    for code in codes:
        if code not in LANGS:
            raise SystemExit(f"unknown language {code}")
        write_language(code, reuse)
    if packing:
        pack()


if __name__ == "__main__":
    main()
