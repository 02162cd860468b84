#!/usr/bin/env python3
"""Lists the surface forms of an apertium analyser printed by lt-print (AT&T text).

    lt-print zlm-ind.automorf.bin | apertium_forms.py > forms.tsv

Each output line is a surface form, a tab and its analysis tags (for example "makan<vblex>").
Paths that loop are cut after one pass, so the listing ends on any transducer.
"""
import sys
from collections import defaultdict


def main():
    arcs = defaultdict(list)
    finals = set()
    for line in sys.stdin:
        parts = line.rstrip("\n").split("\t")
        parts = [p for p in parts if p != ""]
        if len(parts) >= 4:
            arcs[int(parts[0])].append((int(parts[1]), parts[2], parts[3]))
        elif len(parts) >= 1 and parts[0].isdigit():
            finals.add(int(parts[0]))
    seen = set()
    out = []
    stack = [(0, "", "", frozenset([0]))]
    while stack:
        state, surface, analysis, onpath = stack.pop()
        if state in finals and surface:
            key = (surface, analysis)
            if key not in seen:
                seen.add(key)
                out.append(key)
        if len(surface) > 30:
            continue
        for dst, i, o in arcs[state]:
            if dst in onpath:
                continue
            stack.append((dst, surface + ("" if i == "ε" else i),
                          analysis + ("" if o == "ε" else o), onpath | {dst}))
    for surface, analysis in sorted(out):
        print(f"{surface}\t{analysis}")


if __name__ == "__main__":
    main()
