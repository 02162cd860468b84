"""What the word lists do not say: which word forms are base forms, which lemma a form belongs
to, and which words are names or function words. Two sources answer, both Debian packages:

- the apertium analysers (lttoolbox's lt-proc over a language's automorf.bin), which tag every
  form they know with its lemma, part of speech, case and number;
- hunspell's stemmer (hunspell -s), which gives the dictionary roots a form derives from; it
  answers for the forms the analyser does not know, and alone for German and Turkish, which have
  no analyser in Debian.

Both answers are cached under tools/words/.cache/morph/ (one line per word), so the maker runs
each tool once per language.

A form is a *base form* when one of its readings is a nominative singular noun (indefinite in
Bulgarian and Romanian), a masculine nominative singular adjective in its positive degree, an
infinitive, or an adverb. A *function word* has a reading as a pronoun, determiner, preposition,
conjunction, particle, interjection, numeral or auxiliary verb; a *name* has only proper-noun
readings.
"""
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.join(HERE, ".cache", "morph")
APERTIUM_DIR = "/usr/share/apertium"

# The analyser of each language: package folder and transducer.
ANALYSERS = {
    "en": "apertium-eng-spa/eng-spa",
    "es": "apertium-eng-spa/spa-eng",
    "pt": "apertium-por-cat/por-cat",
    "fr": "apertium-fra-cat/fra-cat",
    "it": "apertium-cat-ita/ita-cat",
    "ro": "apertium-es-ro/ro-es",
    "ru": "apertium-rus-ukr/rus-ukr",
    "uk": "apertium-rus-ukr/ukr-rus",
    "pl": "apertium-pol-szl/pol-szl",
    "bg": "apertium-mkd-bul/bul-mkd",
    "id": "apertium-ind-zlm/ind-zlm",
    "ms": "apertium-ind-zlm/zlm-ind",
}

FUNCTION_TAGS = {"prn", "det", "pr", "cnjcoo", "cnjsub", "cnjadv", "ij", "part", "num", "vbser",
                 "vbmod", "vaux", "vbhaver", "preadv", "rel", "itg", "predet", "abbr", "postp",
                 "clt", "enc", "pro", "prpers", "ord"}
CONTENT_POS = {"n", "adj", "vblex", "adv", "vbdo"}
CASES = {"nom", "gen", "dat", "acc", "ins", "loc", "prp", "voc", "abl", "dg", "obl", "gen2",
         "loc2", "par"}
NON_BASE_DEGREE = {"comp", "sup", "cmp", "sint_cmp", "short", "supsint"}


class Reading:
    __slots__ = ("lemma", "tags")

    def __init__(self, lemma, tags):
        self.lemma = lemma
        self.tags = tags

    @property
    def pos(self):
        return self.tags[0] if self.tags else ""

    def is_function(self):
        return any(t in FUNCTION_TAGS for t in self.tags)

    def is_name(self):
        return "np" in self.tags

    def is_base(self, code):
        t = set(self.tags)
        pos = self.pos
        if pos not in CONTENT_POS or self.is_function() or self.is_name():
            return False
        if t & NON_BASE_DEGREE:
            return False
        if code in ("bg", "ro") and "def" in t:
            return False
        case_ok = not (t & CASES) or "nom" in t
        if pos == "n":
            return ("pl" not in t or "sg" in t or "sp" in t) and case_ok
        if pos == "adj":
            fem_or_neuter = ("f" in t or "nt" in t) and not (t & {"m", "mf", "mn", "mp", "ma", "mi",
                                                                  "GD", "un"})
            return "pl" not in t and not fem_or_neuter and case_ok
        if pos in ("vblex", "vbdo"):
            return "inf" in t
        return pos == "adv"


def _parse_readings(text):
    """'lemma<t1><t2>/lemma2<t>...' as Readings; a contraction (a+b) reads as a function word."""
    readings = []
    for part in text.split("/"):
        if not part or part.startswith("*"):
            continue
        if "+" in part:
            readings.append(Reading("", ["pr"]))
            continue
        m = re.match(r"^([^<]*)((?:<[^>]+>)*)$", part)
        if not m:
            continue
        lemma = "".join(ch for ch in m.group(1).lower() if ch.isalpha())
        tags = re.findall(r"<([^>]+)>", m.group(2))
        readings.append(Reading(lemma, tags))
    return readings


def _cached(path, words, compute):
    """Reads the answers of `path` and computes those of the words it lacks."""
    known = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                w, _, rest = line.rstrip("\n").partition("\t")
                known[w] = rest
    missing = sorted({w for w in words if w not in known})
    if missing:
        fresh = compute(missing)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a", encoding="utf-8") as f:
            for w in missing:
                answer = fresh.get(w, "")
                known[w] = answer
                f.write(f"{w}\t{answer}\n")
    return known


def analyse(code, words):
    """word -> list of Readings (empty for a word the analyser does not know, or no analyser)."""
    if code not in ANALYSERS:
        return {w: [] for w in words}
    binary = os.path.join(APERTIUM_DIR, ANALYSERS[code] + ".automorf.bin")

    def compute(missing):
        res = subprocess.run(["lt-proc", binary], input="\n".join(missing) + "\n",
                             capture_output=True, text=True, check=True)
        out = {}
        lines = res.stdout.split("\n")
        for w, line in zip(missing, lines):
            m = re.match(r"^\^([^/]*)/(.*)\$$", line.strip())
            out[w] = m.group(2) if m and m.group(1) == w else ""
        return out

    raw = _cached(os.path.join(CACHE, f"{code}.apertium.tsv"), words, compute)
    return {w: _parse_readings(raw[w]) for w in words}


def stems(code, dictionary, words):
    """word -> set of lower-case hunspell roots (empty when hunspell cannot stem it)."""

    def compute(missing):
        res = subprocess.run(["hunspell", "-d", dictionary, "-s", "-i", "UTF-8"],
                             input="\n".join(missing) + "\n", capture_output=True, text=True,
                             check=True)
        out = {}
        for line in res.stdout.split("\n"):
            parts = line.split()
            if len(parts) == 2:
                out.setdefault(parts[0], set()).add(parts[1].lower())
        return {w: " ".join(sorted(s)) for w, s in out.items()}

    raw = _cached(os.path.join(CACHE, f"{code}.stems.tsv"), words, compute)
    return {w: set(raw[w].split()) for w in words}


# Turkish endings (case, possessive, plural, copula) that make a form of a noun, longest first.
_TR_ENDINGS = sorted(set("""
lar ler ları leri ların lerin lara lere larda lerde lardan lerden larla lerle
da de ta te dan den tan ten daki deki
ya ye na ne a e yı yi yu yü nı ni nu nü ı i u ü
ın in un ün nın nin nun nün
ım im um üm ımız imiz umuz ümüz ınız iniz unuz ünüz
sı si su sü sını sini sunu sünü sına sine suna süne sında sinde sunda sünde
la le yla yle dır dir dur dür tır tir tur tür yım yim yum yüm
""".split()), key=len, reverse=True)
_TR_SOFT = {"b": "p", "c": "ç", "d": "t", "ğ": "k", "g": "k"}


def turkish_stem(w, bases):
    """The base word a Turkish form is made of (its ending taken off, a softened last consonant
    hardened again), or None. `bases` are known base words."""
    for end in _TR_ENDINGS:
        if not w.endswith(end) or len(w) - len(end) < 2:
            continue
        s = w[: -len(end)]
        if s in bases:
            return s
        if s[-1] in _TR_SOFT and s[:-1] + _TR_SOFT[s[-1]] in bases:
            return s[:-1] + _TR_SOFT[s[-1]]
    return None


class Affixes:
    """The suffix and prefix rules of a hunspell affix file, enough to count the forms that a
    dictionary root makes (what unmunch would write for it)."""

    def __init__(self, aff_path):
        self.encoding = "utf-8"
        self.flag_type = "char"
        self.rules = {}  # flag -> list of (kind, strip, condition regex)
        with open(aff_path, "rb") as f:
            raw = f.read()
        for line in raw.split(b"\n"):
            if line.startswith(b"SET "):
                self.encoding = line.split()[1].decode().strip().lower()
        text = raw.decode(self.encoding, errors="replace")
        for line in text.split("\n"):
            parts = line.split()
            if len(parts) >= 2 and parts[0] == "FLAG":
                self.flag_type = parts[1].lower()
            if len(parts) >= 5 and parts[0] in ("SFX", "PFX"):
                kind, flag, strip, cond = parts[0], parts[1], parts[2], parts[4]
                strip = "" if strip == "0" else strip
                if cond == ".":
                    rx = None
                else:
                    try:
                        rx = re.compile(("^" + cond) if kind == "PFX" else (cond + "$"))
                    except re.error:
                        continue
                self.rules.setdefault(flag, []).append((kind, strip, rx))

    def split_flags(self, flags):
        if self.flag_type == "num":
            return [f for f in flags.split(",") if f]
        if self.flag_type == "long":
            return [flags[i:i + 2] for i in range(0, len(flags), 2)]
        return list(flags)

    def form_count(self, root, flags):
        count = 0
        for flag in self.split_flags(flags):
            for kind, strip, rx in self.rules.get(flag, ()):
                if rx is not None and not rx.search(root):
                    continue
                if strip and not (root.startswith(strip) if kind == "PFX" else
                                  root.endswith(strip)):
                    continue
                count += 1
        return count


def inflecting_roots(dic_path, aff_path):
    """The lower-case roots of a hunspell dictionary that make at least three other forms: the
    dictionary's base forms, as against the forms it lists on their own (Russian "ушла")."""
    aff = Affixes(aff_path)
    roots = {}
    with open(dic_path, encoding=aff.encoding, errors="replace") as f:
        next(f, None)
        for line in f:
            entry = line.strip().split("\t")[0].split(" ")[0]
            word, _, flags = entry.partition("/")
            if not word:
                continue
            n = aff.form_count(word, flags) if flags else 0
            lw = word.lower()
            roots[lw] = max(roots.get(lw, 0), n)
    return {w for w, n in roots.items() if n >= 3}


def translate(pair, readings):
    """Target-language lemmas of source readings through an apertium bilingual dictionary
    (pair "apertium-rus-ukr/rus-ukr"): {"lemma<tags>": [target lemmas]}; untranslated ones give
    none."""
    binary = os.path.join(APERTIUM_DIR, pair + ".autobil.bin")
    keys = sorted(set(readings))

    def compute(missing):
        res = subprocess.run(["lt-proc", "-b", binary],
                             input="\n".join("^" + k + "$" for k in missing) + "\n",
                             capture_output=True, text=True, check=True)
        out = {}
        for k, line in zip(missing, res.stdout.split("\n")):
            targets = []
            for part in line.strip().strip("^$").split("/")[1:]:
                if part.startswith("@") or "<" not in part:
                    continue
                lemma = "".join(ch for ch in part.split("<")[0].lower() if ch.isalpha())
                if lemma and " " not in part.split("<")[0] and lemma not in targets:
                    targets.append(lemma)
            out[k] = " ".join(targets)
        return out

    name = pair.split("/")[-1]
    raw = _cached(os.path.join(CACHE, f"{name}.bidix.tsv"), keys, compute)
    return {k: raw[k].split() for k in keys}
