#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          the normal build (optimised, with debug info) in build/
#   ./test.sh asan     the AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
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

cmake -S . -B "$dir" "${generator[@]}" "${flags[@]}"
build_start=$SECONDS
cmake --build "$dir" --parallel "$(nproc)"
steps=$(cmake --build "$dir" -- -t targets all 2>/dev/null | grep -c '\.o: ' || true)
echo "--- $config build: $((SECONDS - build_start)) s, $steps compile steps in the build graph"

test_start=$SECONDS
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
echo "--- $config tests: $((SECONDS - test_start)) s; the slowest:"
# ctest keeps each test's last time in its cost file ("name runs seconds"), failed ones after "---".
sed '/^---/,$d' "$dir/Testing/Temporary/CTestCostData.txt" | sort -k3 -g -r |
  awk 'NR <= 20 {printf "    %8.2f s  %s\n", $3, $1}'
