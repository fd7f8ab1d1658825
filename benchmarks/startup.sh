#!/usr/bin/env bash
# Start-up of an empty install folder to the first window, over several runs.
# Target: within 0.5 s. Usage: benchmarks/startup.sh [runs] (builds build/app first).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANEL_TESTS=OFF > /dev/null
cmake --build build/app > /dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
times=()
for i in $(seq "$runs"); do
  home="$work/install-$i"
  start=$(date +%s%N)
  TORVANEL_HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    TORVANEL_QUIT_WHEN_SHOWN=1 TORVANEL_MSGBOX_AUTO=1 build/app/src/torvanel 2>/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
echo "start-up to first window, empty install folder: median ${median} ms, min ${sorted[0]} ms, max ${sorted[-1]} ms over ${runs} runs (target 500 ms)"
