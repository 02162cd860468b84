#!/usr/bin/env bash
# Installs what is missing, builds the game with the content it loads and starts it. Options are
# passed to the program:
#   ./run.sh --headless --frames 120 --screenshot shot.png
# The build runs as many jobs as there are free cores (WORDGAME_JOBS=N sets the number).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh >&2

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f build/CMakeCache.txt ] && generator=()
jobs=$(./scripts/jobs.sh)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build --parallel "$jobs" --target wordgame >&2
exec build/app/wordgame "$@"
