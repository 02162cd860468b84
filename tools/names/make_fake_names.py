#!/usr/bin/env python3
"""Writes content/FakeName/<code>.json: the made-up player names of each language.

The names are built from syllables that sound at home in the language, so no list holds a
real person's name on purpose; the same seed gives the same lists. Run from the repository root:

    python3 tools/names/make_fake_names.py
"""
import json
import random
from pathlib import Path

COUNT = 120

LATIN_CODAS = ["", "", "", "n", "l", "r", "s"]

LANGUAGES = {
    "en": (["B", "C", "D", "F", "G", "J", "K", "L", "M", "N", "P", "R", "S", "T", "W", "Br", "Cl", "Sh"],
           ["a", "e", "i", "o", "u", "ay", "ee", "y"], ["", "", "n", "l", "x", "th", "ck", "dy"]),
    "es": (["B", "C", "D", "G", "L", "M", "N", "P", "R", "S", "T", "V", "Ch", "Ñ"],
           ["a", "e", "i", "o", "u", "ia", "io"], ["", "", "n", "l", "r", "s", "z"]),
    "pt": (["B", "C", "D", "F", "G", "L", "M", "N", "P", "R", "S", "T", "V", "Lh", "Nh"],
           ["a", "e", "i", "o", "u", "ão", "ei"], ["", "", "s", "l", "r", "nho"]),
    "in": (["B", "D", "G", "H", "J", "K", "L", "M", "N", "P", "R", "S", "T", "W", "Y"],
           ["a", "i", "u", "e", "o", "ai"], ["", "", "n", "ng", "t", "k", "h"]),
    "fr": (["B", "C", "D", "F", "G", "J", "L", "M", "N", "P", "R", "S", "T", "V"],
           ["a", "é", "i", "o", "ou", "eu", "an", "è"], ["", "", "l", "n", "t", "ette", "ine"]),
    "ms": (["B", "D", "F", "H", "J", "K", "L", "M", "N", "R", "S", "T", "Z", "Sy"],
           ["a", "i", "u", "ai", "e"], ["", "", "n", "m", "h", "l", "r"]),
    "bg": (["Б", "В", "Г", "Д", "З", "К", "Л", "М", "Н", "П", "Р", "С", "Т", "Ц"],
           ["а", "е", "и", "о", "у", "я", "ъ"], ["", "", "н", "л", "р", "в", "ко"]),
    "de": (["B", "D", "F", "G", "H", "K", "L", "M", "N", "R", "S", "T", "W", "Sch"],
           ["a", "e", "i", "o", "u", "ä", "ö", "ü", "ei"], ["", "", "n", "l", "r", "lf", "ke"]),
    "it": (["B", "C", "D", "F", "G", "L", "M", "N", "P", "R", "S", "T", "V", "Gi"],
           ["a", "e", "i", "o", "u", "ia"], ["", "", "", "n", "l", "no", "lo"]),
    "pl": (["B", "D", "G", "J", "K", "L", "Ł", "M", "N", "P", "R", "S", "Ś", "T", "W", "Z"],
           ["a", "e", "i", "o", "u", "y", "ó"], ["", "", "n", "k", "sz", "ek", "ka"]),
    "ro": (["B", "C", "D", "F", "G", "L", "M", "N", "P", "R", "S", "Ș", "T", "V"],
           ["a", "e", "i", "o", "u", "ă", "ia"], ["", "", "n", "l", "r", "u", "ica"]),
    "ru": (["Б", "В", "Г", "Д", "Ж", "З", "К", "Л", "М", "Н", "П", "Р", "С", "Т", "Ф"],
           ["а", "е", "и", "о", "у", "я", "ы"], ["", "", "н", "л", "р", "с", "ша"]),
    "tr": (["B", "C", "Ç", "D", "E", "G", "H", "K", "L", "M", "N", "S", "Ş", "T", "Y"],
           ["a", "e", "ı", "i", "o", "ö", "u", "ü"], ["", "", "n", "l", "r", "m", "k", "z"]),
    "uk": (["Б", "В", "Г", "Д", "З", "К", "Л", "М", "Н", "П", "Р", "С", "Т", "Х"],
           ["а", "е", "и", "і", "о", "у", "ї"], ["", "", "н", "л", "р", "ко", "на"]),
}


def make_name(rng, onsets, vowels, codas):
    syllables = rng.choice([2, 2, 3])
    parts = []
    for i in range(syllables):
        onset = rng.choice(onsets)
        parts.append(onset if i == 0 else onset.lower())
        parts.append(rng.choice(vowels))
    parts.append(rng.choice(codas))
    name = "".join(parts)
    return name[0].upper() + name[1:]


def main():
    root = Path(__file__).resolve().parents[2]
    out = root / "content" / "FakeName"
    out.mkdir(parents=True, exist_ok=True)
    for code, (onsets, vowels, codas) in LANGUAGES.items():
        rng = random.Random("fake-names-" + code)
        names = []
        while len(names) < COUNT:
            name = make_name(rng, onsets, vowels, codas)
            if 4 <= len(name) <= 11 and name not in names:
                names.append(name)
        (out / (code + ".json")).write_text(
            json.dumps(names, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
