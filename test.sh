#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          the normal build (optimised, with debug info) in build/
#   ./test.sh asan     the AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# Builds and tests run as many jobs as there are free cores (WORDGAME_JOBS=N sets the number).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

config=${1:-normal}
case "$config" in
  normal) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDGAME_SANITIZE=ON -DWORDGAME_BENCH=OFF) ;;
  *) echo "usage: $0 [normal|asan]" >&2; exit 2 ;;
esac

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && generator=()

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

jobs=$(./scripts/jobs.sh)
cmake -S . -B "$dir" "${generator[@]}" "${flags[@]}"
cmake --build "$dir" --parallel "$jobs"
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 300
