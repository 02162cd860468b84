#!/usr/bin/env bash
# Regenerates the game's sound set (content/Sounds) from tools/sounds/sounds.tsv and checks it.
#
#   tools/sounds/make_sounds.sh               every clip
#   tools/sounds/make_sounds.sh game_win      only the clips named
#   BUILD_DIR=build-asan tools/sounds/make_sounds.sh
#
# Uses a configured build folder (build/ by default). The clips are committed; the build never
# runs this, only the check (the ContentSounds test).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  echo "No configured build in $build; configure one first:" >&2
  echo "  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo" >&2
  exit 2
fi
cmake --build "$build" --target soundgen soundcheck -j4
"$build/tools/sounds/soundgen" "$root/tools/sounds/sounds.tsv" "$root/content/Sounds" "$@"
"$build/tools/sounds/soundcheck" "$root/tools/sounds/sounds.tsv" "$root/content/Sounds"
