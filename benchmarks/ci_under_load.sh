#!/usr/bin/env bash
# Runs the CI (benchmarks/ci_time.sh: a fresh clone, `.ci/run` pinned to the
# given cores) several times in a row with busy loops pinned to the same cores
# beside it, as a loaded machine would run it. Stops at the first failed run.
# Not a test.
#   bash benchmarks/ci_under_load.sh [cores, default 0,1] [busy loops, default 8] [runs, default 3]
set -euo pipefail
cores="${1:-0,1}"
loops="${2:-8}"
runs="${3:-3}"
here="$(cd "$(dirname "$0")" && pwd)"
pids=()
stop_load() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_load EXIT
for _ in $(seq "$loops"); do
  taskset -c "$cores" bash -c 'while :; do :; done' &
  pids+=("$!")
done
for run in $(seq "$runs"); do
  echo "== run $run of $runs on cores $cores beside $loops busy loops ($(date -u +%H:%M:%S))"
  bash "$here/ci_time.sh" "$cores"
done
echo "== all $runs runs passed ($(date -u +%H:%M:%S))"
