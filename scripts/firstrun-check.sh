#!/usr/bin/env bash
# What a newcomer sees on the first run of a fresh clone: ./run.sh builds the game with its
# content, starts it with an empty data folder and shows the game's first screen. Fails when no
# panel is open at the end, only the loading screen is, or the picture is (nearly) one colour.
#   scripts/firstrun-check.sh [OUTDIR]     keeps first.png and first.json in OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[ -n "$out" ] || out=$scratch
mkdir -p "$out"

./run.sh --headless --frames 300 --data-dir "$scratch/data" --screenshot "$out/first.png" \
  --dump-state >"$out/first.json"
python3 scripts/firstrun_check.py "$out/first.json" "$out/first.png"
