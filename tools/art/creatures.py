"""Animal faces and small creatures for avatars, stamps and pets, in a 128 x 128 box.

One face recipe with parts chosen per animal (ears, muzzle, markings, mane, antlers ...), so
that every animal of the game reads as one family. Sea creatures, birds and plants have their
own small recipes. Every function returns SVG body text (no document wrapper).
"""
import math

import svg as S

INK = "#233044"


def _eyes(y=64, dx=18, r=6, colour=INK):
    return (S.circle(64 - dx, y, r, colour) + S.circle(64 + dx, y, r, colour) +
            S.circle(64 - dx + 2, y - 2, r * 0.35, "#FFFFFF") +
            S.circle(64 + dx + 2, y - 2, r * 0.35, "#FFFFFF"))


def _nose_mouth(y=82, colour=INK):
    return (f'<path d="M57 {y} Q64 {y - 3} 71 {y} Q64 {y + 8} 57 {y} Z" fill="{colour}"/>' +
            f'<path d="M58 {y + 9} Q64 {y + 14} 64 {y + 8} Q64 {y + 14} 70 {y + 9}" fill="none" '
            f'stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')


def ears(kind, colour, inner):
    if kind == "round":
        return (S.circle(30, 36, 17, colour) + S.circle(98, 36, 17, colour) +
                S.circle(30, 36, 9, inner) + S.circle(98, 36, 9, inner))
    if kind == "small":
        return S.circle(26, 50, 11, colour) + S.circle(102, 50, 11, colour)
    if kind == "pointed":
        return (S.polygon([(22, 58), (28, 8), (58, 36)], colour) +
                S.polygon([(106, 58), (100, 8), (70, 36)], colour) +
                S.polygon([(30, 46), (32, 20), (48, 36)], inner) +
                S.polygon([(98, 46), (96, 20), (80, 36)], inner))
    if kind == "big":   # bat-eared fox
        return (S.polygon([(24, 64), (8, 2), (56, 34)], colour) +
                S.polygon([(104, 64), (120, 2), (72, 34)], colour) +
                S.polygon([(28, 52), (18, 16), (48, 36)], inner) +
                S.polygon([(100, 52), (110, 16), (80, 36)], inner))
    if kind == "long":
        return ('<ellipse cx="46" cy="26" rx="11" ry="30" fill="%s"/><ellipse cx="82" cy="26" '
                'rx="11" ry="30" fill="%s"/><ellipse cx="46" cy="28" rx="5" ry="22" fill="%s"/>'
                '<ellipse cx="82" cy="28" rx="5" ry="22" fill="%s"/>' % (colour, colour, inner,
                                                                       inner))
    if kind == "side":   # deer, antelope, giraffe, alpaca
        return ('<ellipse cx="20" cy="50" rx="16" ry="8" transform="rotate(-25 20 50)" fill="%s"/>'
                '<ellipse cx="108" cy="50" rx="16" ry="8" transform="rotate(25 108 50)" fill="%s"/>'
                % (colour, colour))
    return ""


def antlers(colour="#9A5A2A"):
    st = f'fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"'
    return (f'<path d="M46 30 L36 6 M39 14 L26 12 M38 10 L44 2" {st}/>'
            f'<path d="M82 30 L92 6 M89 14 L102 12 M90 10 L84 2" {st}/>')


def horns(colour="#5B4636", curl=False):
    st = f'fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"'
    if curl:
        return f'<path d="M46 30 Q30 4 40 2" {st}/><path d="M82 30 Q98 4 88 2" {st}/>'
    return (f'<path d="M50 30 L50 12" {st}/><path d="M78 30 L78 12" {st}/>' +
            S.circle(50, 11, 6, colour) + S.circle(78, 11, 6, colour))


def face(head, ear="round", inner=None, muzzle=None, marks=None, mark="#233044", mane=None,
         top="", cheeks=True, nose=INK, eye=INK, head_ry=40):
    inner = inner or S.shade(head, 0.12)
    out = ""
    if mane:
        n = 14
        pts = []
        for i in range(n * 2):
            r = 58 if i % 2 == 0 else 48
            a = math.pi * 2 * i / (n * 2)
            pts.append((64 + r * math.cos(a), 70 + r * math.sin(a)))
        out += S.polygon(pts, mane)
    out += ears(ear, head, inner) + top
    out += f'<ellipse cx="64" cy="70" rx="44" ry="{head_ry}" fill="{head}"/>'
    if marks == "stripes":
        st = f'fill="none" stroke="{mark}" stroke-width="5" stroke-linecap="round"'
        out += (f'<path d="M64 32 L64 44 M52 34 L56 44 M76 34 L72 44" {st}/>'
                f'<path d="M22 64 L32 66 M22 76 L32 74 M106 64 L96 66 M106 76 L96 74" {st}/>')
    elif marks == "spots":
        for x, y in [(40, 44), (54, 38), (76, 40), (90, 46), (30, 70), (98, 72), (36, 86),
                     (92, 88)]:
            out += S.circle(x, y, 4, mark)
    elif marks == "patches":
        for x, y, r in [(42, 44, 8), (84, 42, 9), (28, 78, 7), (100, 80, 7)]:
            out += S.circle(x, y, r, mark)
    elif marks == "mask":
        out += ('<ellipse cx="46" cy="64" rx="12" ry="10" fill="%s"/><ellipse cx="82" cy="64" '
                'rx="12" ry="10" fill="%s"/>' % (mark, mark))
    elif marks == "cheeks":
        out += ('<path d="M20 74 Q40 60 64 92 Q40 108 20 74 Z" fill="%s"/>'
                '<path d="M108 74 Q88 60 64 92 Q88 108 108 74 Z" fill="%s"/>' % (mark, mark))
    elif marks == "blaze":
        out += f'<path d="M56 30 Q64 24 72 30 L68 70 L60 70 Z" fill="{mark}"/>'
    if muzzle:
        out += f'<ellipse cx="64" cy="88" rx="24" ry="17" fill="{muzzle}"/>'
    out += _eyes(colour=eye)
    if cheeks:
        out += (S.circle(34, 82, 7, "#F06C9B", 'opacity="0.35"') +
                S.circle(94, 82, 7, "#F06C9B", 'opacity="0.35"'))
    out += _nose_mouth(colour=nose)
    return out


# name -> face recipe of the animals of the game.
ANIMALS = {
    "bear": lambda: face("#9A6B45", "round", "#C99A6E", muzzle="#D9B48C"),
    "polar_bear": lambda: face("#F3F6FA", "round", "#DDE5EE", muzzle="#FFFFFF"),
    "deer": lambda: face("#C98A4E", "side", muzzle="#F2DDC0", top=antlers(), marks="spots",
                         mark="#F2DDC0"),
    "reindeer": lambda: face("#A86E3E", "side", muzzle="#E6CBA8", top=antlers("#6B4226"),
                             nose="#E4572E"),
    "fox": lambda: face("#E8843A", "pointed", "#FFFFFF", marks="cheeks", mark="#FFFFFF"),
    "squirrel": lambda: face("#C27A42", "pointed", "#E8B487", muzzle="#F0D3B0"),
    "tiger": lambda: face("#F28C28", "round", "#FFFFFF", muzzle="#FFFFFF", marks="stripes"),
    "antelope": lambda: face("#C9955B", "side", muzzle="#F2E2CC", top=horns("#5B4636", True)),
    "cheetah": lambda: face("#EBC163", "round", "#F7DFA6", muzzle="#FFF3D6", marks="spots"),
    "giraffe": lambda: face("#F2C14E", "side", muzzle="#F7DFA6", top=horns("#9A6B45"),
                            marks="patches", mark="#C98A4E"),
    "groundhog": lambda: face("#A77B52", "small", muzzle="#D9B48C"),
    "lion": lambda: face("#EBB552", "round", "#F7DFA6", muzzle="#FFF3D6", mane="#C9782E"),
    "meerkat": lambda: face("#D9B07A", "small", muzzle="#F2DDC0", marks="mask", mark="#8C6239"),
    "rabbit": lambda: face("#F3F6FA", "long", "#F8B4C8", muzzle="#FFFFFF"),
    "snow_leopard": lambda: face("#E4EAF1", "round", "#FFFFFF", muzzle="#FFFFFF", marks="spots",
                                 mark="#8A97A8"),
    "zebra": lambda: face("#FFFFFF", "pointed", "#DDE5EE", muzzle="#4A4F5A", marks="stripes",
                          nose="#FFFFFF"),
    "cat": lambda: face("#F2E6D6", "pointed", "#8C6A52", marks="mask", mark="#8C6A52",
                        eye="#3A8DDE"),
    "husky": lambda: face("#7E8C9E", "pointed", "#FFFFFF", marks="blaze", mark="#FFFFFF",
                          muzzle="#FFFFFF", eye="#3A8DDE"),
    "hamster": lambda: face("#F0B27A", "small", muzzle="#FFF3D6", marks="cheeks",
                            mark="#FFF3D6"),
    "alpaca": lambda: face("#F6EBDD", "side", muzzle="#FFFFFF",
                           top=S.circle(64, 30, 26, "#FFFFFF") + S.circle(44, 36, 16, "#FFFFFF") +
                           S.circle(84, 36, 16, "#FFFFFF")),
    "bat_eared_fox": lambda: face("#C9955B", "big", "#F2DDC0", marks="cheeks", mark="#F2E2CC"),
    "dog": lambda: face("#D9A066", "side", muzzle="#F7E3C6", marks="blaze", mark="#F7E3C6"),
    "panda": lambda: face("#FFFFFF", "round", "#233044", marks="mask", mark="#233044"),
    "koala": lambda: face("#A9B4C2", "round", "#E4EAF1", muzzle=None, nose="#4A4F5A"),
}


def bird(body, belly, crest=None, beak="#F6A623"):
    out = ""
    if crest:
        for i, a in enumerate([-40, -20, 0, 20]):
            out += (f'<ellipse cx="64" cy="22" rx="7" ry="22" fill="{crest}" '
                    f'transform="rotate({a} 64 44)"/>')
    out += f'<ellipse cx="64" cy="72" rx="44" ry="44" fill="{body}"/>'
    out += f'<ellipse cx="64" cy="88" rx="28" ry="26" fill="{belly}"/>'
    out += _eyes(62, 16, 6)
    out += S.polygon([(56, 74), (72, 74), (64, 88)], beak)
    return out


BIRDS = {
    "cockatoo": lambda: bird("#FFFFFF", "#F3F6FA", crest="#FFD36B"),
    "owl": lambda: bird("#9A6B45", "#F2DDC0", beak="#F6A623") + S.polygon(
        [(26, 40), (34, 18), (48, 34)], "#9A6B45") + S.polygon([(102, 40), (94, 18), (80, 34)],
                                                              "#9A6B45"),
    "penguin": lambda: bird("#2C3A4F", "#FFFFFF"),
    "chick": lambda: bird("#FFD36B", "#FFE9A8"),
    "turkey": lambda: bird("#9A5A2A", "#C98A4E", crest="#E4572E"),
}


def jellyfish():
    out = ""
    for x in (40, 54, 74, 88):
        out += (f'<path d="M{x} 70 Q{x - 8} 88 {x} 100 Q{x + 8} 112 {x} 122" fill="none" '
                f'stroke="#C9A3F7" stroke-width="6" stroke-linecap="round"/>')
    out += '<path d="M20 72 Q20 18 64 18 Q108 18 108 72 Z" fill="#9C7CF4"/>'
    out += _eyes(52, 16, 5) + '<path d="M58 62 Q64 68 70 62" fill="none" stroke="#233044" stroke-width="3"/>'
    out += '<path d="M36 40 Q42 28 54 26" fill="none" stroke="#D8C8FB" stroke-width="6" stroke-linecap="round"/>'
    return out


def octopus():
    out = ""
    for i in range(5):
        x = 28 + i * 18
        out += (f'<path d="M{x} 76 Q{x - 10} 100 {x + 4} 116" fill="none" stroke="#E8846A" '
                f'stroke-width="12" stroke-linecap="round"/>')
    out += '<ellipse cx="64" cy="56" rx="42" ry="40" fill="#F0987C"/>'
    out += _eyes(56, 16, 6) + S.circle(40, 74, 6, "#F06C9B", 'opacity="0.4"') + S.circle(
        88, 74, 6, "#F06C9B", 'opacity="0.4"')
    return out


def pearl():
    """An open shell with its pearl."""
    return ('<path d="M8 70 Q64 -10 120 70 Z" fill="#F8B4C8"/>'
            '<path d="M26 66 Q40 30 54 64 M64 64 L64 22 M74 64 Q88 30 102 66" fill="none" '
            'stroke="#E88BA8" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M8 72 Q64 130 120 72 Z" fill="#F39BB8"/>' +
            S.circle(64, 76, 24, "#FFFFFF") + S.circle(56, 68, 7, "#F3F6FA"))


def pufferfish():
    out = ""
    for i in range(12):
        a = math.pi * 2 * i / 12
        out += S.polygon([(64 + 46 * math.cos(a - 0.12), 64 + 46 * math.sin(a - 0.12)),
                          (64 + 60 * math.cos(a), 64 + 60 * math.sin(a)),
                          (64 + 46 * math.cos(a + 0.12), 64 + 46 * math.sin(a + 0.12))],
                         "#E8B53A")
    out += S.circle(64, 64, 46, "#F4D35E") + '<ellipse cx="64" cy="84" rx="28" ry="18" fill="#FFF3C4"/>'
    out += _eyes(56, 16, 6) + S.circle(64, 80, 6, "#E4572E")
    return out


def seahorse():
    return ('<path d="M70 18 Q98 20 96 44 Q94 58 80 58 Q96 70 90 92 Q84 112 64 116 Q50 118 52 106 '
            'Q66 108 70 96 Q74 80 60 72 Q46 64 50 46 L34 48 L40 34 Q48 18 70 18 Z" fill="#F6A623"/>'
            '<path d="M86 62 L100 66 L88 74" fill="#E8891A"/>' + S.circle(72, 34, 5, INK) +
            '<path d="M58 64 L66 62 M60 78 L70 76 M62 92 L72 92" stroke="#E8891A" stroke-width="5" '
            'stroke-linecap="round"/>')


def shark():
    return ('<path d="M8 72 Q40 40 86 50 L96 22 L104 56 Q118 62 120 72 Q96 96 40 92 L14 104 L20 80 Z" '
            'fill="#8AA6C1"/><path d="M24 80 Q60 96 114 76 Q96 96 40 92 Z" fill="#E4EAF1"/>' +
            S.circle(96, 66, 5, INK) + '<path d="M70 64 L72 78 M78 62 L80 76" stroke="#6E8AA6" '
            'stroke-width="4" stroke-linecap="round"/>')


def starfish():
    pts = []
    for i in range(10):
        r = 56 if i % 2 == 0 else 24
        a = -math.pi / 2 + math.pi * i / 5
        pts.append((64 + r * math.cos(a), 68 + r * math.sin(a)))
    return (S.polygon(pts, "#F6A623", 'stroke="#F6A623" stroke-width="10" stroke-linejoin="round"') +
            _eyes(64, 12, 5) + '<path d="M58 76 Q64 82 70 76" fill="none" stroke="#233044" stroke-width="3"/>')


def turtle():
    return ('<ellipse cx="22" cy="58" rx="14" ry="10" fill="#8BCB54"/>'
            '<ellipse cx="30" cy="96" rx="16" ry="9" fill="#8BCB54"/><ellipse cx="98" cy="96" '
            'rx="16" ry="9" fill="#8BCB54"/><ellipse cx="64" cy="76" rx="46" ry="34" fill="#4F9F66"/>'
            '<path d="M64 46 L80 60 L74 80 L54 80 L48 60 Z" fill="#74BC86"/>' +
            S.circle(108, 60, 16, "#8BCB54") + S.circle(112, 56, 4, INK))


def mermaid():
    """A mermaid's tail rising from the water, fin at the top."""
    return ('<path d="M50 120 Q40 84 58 56 Q66 42 60 30 L74 30 Q84 52 80 72 Q74 100 82 120 Z" '
            'fill="#9C7CF4"/><path d="M60 32 Q36 30 22 8 Q46 10 66 22 Q86 10 110 8 Q96 30 72 32 Z" '
            'fill="#C9A3F7"/><path d="M56 64 Q66 58 76 66 M52 82 Q64 76 76 84 M52 100 Q64 94 78 102" '
            'fill="none" stroke="#7E5BD6" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M14 116 Q40 104 64 116 Q88 128 114 116" fill="none" stroke="#FFFFFF" '
            'stroke-width="6" stroke-linecap="round" opacity="0.8"/>')


def butterfly():
    return ('<ellipse cx="40" cy="46" rx="26" ry="22" fill="#F06C9B"/><ellipse cx="88" cy="46" '
            'rx="26" ry="22" fill="#F06C9B"/><ellipse cx="44" cy="84" rx="18" ry="16" fill="#9C7CF4"/>'
            '<ellipse cx="84" cy="84" rx="18" ry="16" fill="#9C7CF4"/><rect x="58" y="30" width="12" '
            'height="70" rx="6" fill="#233044"/>' + S.circle(40, 44, 8, "#FFFFFF", 'opacity="0.6"') +
            S.circle(88, 44, 8, "#FFFFFF", 'opacity="0.6"'))


def mushroom():
    return ('<rect x="48" y="64" width="32" height="48" rx="14" fill="#F6EBDD"/>'
            '<path d="M12 72 Q14 18 64 18 Q114 18 116 72 Z" fill="#E4572E"/>' +
            S.circle(40, 44, 8, "#FFFFFF") + S.circle(70, 32, 7, "#FFFFFF") +
            S.circle(92, 52, 8, "#FFFFFF"))


def raspberry():
    out = '<path d="M50 22 L64 34 L78 22 L72 38 L56 38 Z" fill="#3FA34D"/>'
    for y, xs in [(50, (46, 64, 82)), (68, (38, 56, 72, 90)), (86, (46, 64, 82)), (102, (56, 72))]:
        for x in xs:
            out += S.circle(x, y, 11, "#E4407B") + S.circle(x - 3, y - 3, 3, "#F58AAE")
    return out


def flower(petal="#F4D35E", centre="#F6A623"):
    out = '<path d="M64 70 Q60 100 64 124" fill="none" stroke="#3FA34D" stroke-width="6"/>'
    for i in range(6):
        a = math.pi * 2 * i / 6
        out += S.circle(64 + 24 * math.cos(a), 56 + 24 * math.sin(a), 16, petal)
    return out + S.circle(64, 56, 14, centre)


OTHERS = {
    "jellyfish": jellyfish, "octopus": octopus, "pearl": pearl, "pufferfish": pufferfish,
    "seahorse": seahorse, "shark": shark, "starfish": starfish, "turtle": turtle,
    "mermaid": mermaid, "butterfly": butterfly, "mushroom": mushroom, "raspberry": raspberry,
    "wildflower": flower,
}


def creature(name):
    for table in (ANIMALS, BIRDS, OTHERS):
        if name in table:
            return table[name]()
    raise SystemExit(f"no creature named {name}")


def placed(name, x, y, size):
    """The creature drawn into the square (x, y, size)."""
    s = size / 128.0
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({s:.4f})">{creature(name)}</g>'
