#!/usr/bin/env bash
# Start-up to the first window, each run beside its anchor in the same round: a
# bare Qt main window process (bench_bare_window), the two taking turns. The
# program starts on a new install folder each time (the first start: folders,
# database files, shipped copies), or, with a third argument, on that install
# folder as it is (e.g. one bench_measurement_road --keep DIR filled with
# 100,000 members and 1,000,000 measurements).
# Targets: the first start within 2 times the bare window, a start on a filled
# folder within 1.5 times. Prints medians and the ratio of the medians.
# Usage: benchmarks/startup.sh [build folder (build/rel)] [runs (10)] [install folder]
# (the build folder configured with -DTORVANEL_BENCHMARKS=ON and built).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/rel}"
runs="${2:-10}"
filled="${3:-}"
program="$build/src/torvanel"
bare="$build/benchmarks/startup/bench_bare_window"
for f in "$program" "$bare"; do
  [ -x "$f" ] || { echo "missing $f: build $build with -DTORVANEL_BENCHMARKS=ON" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
ms() { echo $(( ($2 - $1) / 1000000 )); }
program_times=()
bare_times=()
for i in $(seq "$runs"); do
  home="${filled:-$work/install-$i}"
  # The anchor first in odd rounds, second in even ones.
  for turn in 1 2; do
    if [ $(( (i + turn) % 2 )) -eq 0 ]; then
      start=$(date +%s%N)
      XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$bare" 2>/dev/null
      bare_times+=($(ms "$start" "$(date +%s%N)"))
    else
      start=$(date +%s%N)
      TORVANEL_HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
        TORVANEL_QUIT_WHEN_SHOWN=1 TORVANEL_MSGBOX_AUTO=1 TORVANEL_PROGRAM_DIR="$build/share/torvanel" \
        "$program" 2>/dev/null
      program_times+=($(ms "$start" "$(date +%s%N)"))
    fi
  done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
pm=$(median "${program_times[@]}")
bm=$(median "${bare_times[@]}")
if [ -n "$filled" ]; then what="start on $filled"; target=1.5; else what="first start on a new install folder"; target=2; fi
awk -v w="$what" -v p="$pm" -v b="$bm" -v t="$target" -v n="$runs" 'BEGIN {
  r = p / b
  printf "%s: median %d ms; bare main window: median %d ms; ratio %.2f (target %s) over %d runs each, alternating  %s\n",
         w, p, b, r, t, n, (r <= t ? "met" : "MISSED")
  exit r <= t ? 0 : 1 }'
