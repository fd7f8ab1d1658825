#!/usr/bin/env bash
# The picture generator drawing every picture of the installation (JPEG, SVG and
# black-and-white SVG of each layout), over several runs. Target: within 10 s.
# Usage: benchmarks/picgen.sh [runs] (builds build/bench first).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANEL_BENCHMARKS=ON -DTORVANEL_TESTS=OFF > /dev/null
cmake --build build/bench --target torvanel-picgen > /dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  QT_QPA_PLATFORM=offscreen build/bench/tools/picgen/torvanel-picgen --layouts tools/picgen/layouts \
    --language-ini data/Language.ini --country ENGLISH --out "$work/out-$i" 2>/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
count=$(ls "$work/out-1" | wc -l)
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
status=PASS
[ "$median" -le 10000 ] || status=FAIL
echo "all pictures ($count files): median ${median} ms, min ${sorted[0]} ms, max ${sorted[-1]} ms over ${runs} runs (target 10000 ms) $status"
[ "$status" = PASS ]
