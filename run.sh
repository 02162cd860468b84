#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Options are passed to the program:
#   ./run.sh --headless --frames 120 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh >&2

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f build/CMakeCache.txt ] && generator=()
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build --parallel "$(nproc)" --target wordgame >&2
exec build/app/wordgame "$@"
