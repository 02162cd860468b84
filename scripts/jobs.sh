#!/usr/bin/env bash
# Prints how many build or test jobs to run at once: WORDGAME_JOBS when it is set, else the cores
# of this process's CPU set that were idle over the last half second (at least one), so that a
# build on a shared machine takes the cores that are free rather than all of them.
#   cmake --build build --parallel "$(scripts/jobs.sh)"
set -euo pipefail

if [ -n "${WORDGAME_JOBS:-}" ]; then
  if ! [[ "$WORDGAME_JOBS" =~ ^[1-9][0-9]{0,3}$ ]]; then
    echo "WORDGAME_JOBS must be a whole number from 1 to 9999, not '$WORDGAME_JOBS'" >&2
    exit 2
  fi
  echo "$WORDGAME_JOBS"
  exit 0
fi

cores=$(nproc)  # the CPU set this process may run on (taskset, cgroups)
# The machine's idle share, from two readings of the "cpu" line of /proc/stat: idle and iowait
# over all time spent.
sample() { awk '/^cpu / { print $5 + $6, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat; }
if [ -r /proc/stat ]; then
  read -r idle1 total1 < <(sample)
  sleep 0.5
  read -r idle2 total2 < <(sample)
  all=$(getconf _NPROCESSORS_ONLN)
  free=$(awk -v i=$((idle2 - idle1)) -v t=$((total2 - total1)) -v n="$all" \
    'BEGIN { if (t <= 0) print n; else printf "%d", i / t * n + 0.5 }')
else
  free=$cores
fi
[ "$free" -gt "$cores" ] && free=$cores
[ "$free" -lt 1 ] && free=1
echo "$free"
