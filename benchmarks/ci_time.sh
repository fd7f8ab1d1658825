#!/usr/bin/env bash
# Times the CI run as a two-core machine would do it: a fresh clone of this
# repository's HEAD, `.ci/run` pinned to cores 0 and 1, the wall time of the
# build and of the tests printed apart. The packages are installed first, so
# their download is not counted. Not a test.
#   bash benchmarks/ci_time.sh [cores, default 0,1]
set -euo pipefail
cores="${1:-0,1}"
repo="$(cd "$(dirname "$0")/.." && pwd)"
bash "$repo/scripts/setup.sh" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/clone"
cd "$work/clone"
log="$work/ci.log"
start=$(date +%s.%N)
# Each line of the run is stamped, so the end of the build is found in the log.
taskset -c "$cores" bash .ci/run 2>&1 | while IFS= read -r line; do printf '%s %s\n' "$(date +%s.%N)" "$line"; done >"$log"
status=${PIPESTATUS[0]}
end=$(date +%s.%N)
# The tests start with CTest's first line.
tests_start=$(grep -m1 -E ' (Test project|Internal ctest)' "$log" | cut -d' ' -f1)
tests_start="${tests_start:-$end}"
awk -v s="$start" -v t="$tests_start" -v e="$end" -v c="$cores" 'BEGIN {
  printf "cores %s\nbuild (set-up check, configure, compile, link): %6.1f s\ntests: %6.1f s\nwhole run: %6.1f s\n", c, t - s, e - t, e - s }'
grep -E 'tests passed|tests failed' "$log" | sed 's/^[0-9.]* //'
exit "$status"
