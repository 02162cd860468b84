#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for a while.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   (targets: file names in fuzz/)
# Corpora grow in build-fuzz/corpus/<target>, seeded from fuzz/corpus/<target> and the saved
# crashes of fuzz/crashes/<target>; a crash leaves its input in build-fuzz/crashes/ (once mended,
# save it in fuzz/crashes/<target>/: the sanitizer build replays it on every run).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

seconds=${1:-60}
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

dir=build-fuzz
instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
# Without precompiled headers: clang refuses one made without -fsanitize=fuzzer in a target that
# has it, and only the fuzz targets have it.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWORDGAME_FUZZ=ON -DWORDGAME_TESTS=OFF -DWORDGAME_BENCH=OFF -DWORDGAME_PCH=OFF \
  -DCMAKE_C_FLAGS="$instrument" -DCMAKE_CXX_FLAGS="$instrument" > /dev/null
cmake --build "$dir" --parallel "$(./scripts/jobs.sh)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
mkdir -p "$dir/crashes"
status=0
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  [ -d "fuzz/crashes/$t" ] && seeds+=("fuzz/crashes/$t")
  log="$dir/$t.log"
  if "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/crashes/$t-" "$corpus" "${seeds[@]}" > "$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "$t: $runs inputs, no failure"
  else
    echo "$t: FAILED (see $log and $dir/crashes/)"
    status=1
  fi
done
exit $status
