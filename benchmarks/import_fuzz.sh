#!/usr/bin/env bash
# Fuzzing of the member import: damaged .xls and .xlsx files (1,000 of each by
# default) through the sanitized test build, the program alive after each one.
# Not run in CI (a few minutes); the suite runs a few dozen of each.
# Usage: benchmarks/import_fuzz.sh [count] [first seed]   (after scripts/test.sh
# or the sanitized build of build/test). A file the run stops on stays in the
# folder printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-1000}"
seed="${2:-1}"
build="${BUILD_DIR:-build/test}"
cmake --build "$build" --target test_interface > /dev/null
keep="$(mktemp -d)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
status=0
TORVANEL_IMPORT_FUZZ_COUNT="$count" TORVANEL_IMPORT_FUZZ_SEED="$seed" TORVANEL_IMPORT_FUZZ_KEEP="$keep" \
  "$build/tests/test_interface" --gtest_filter='ImportFuzz.*' || status=$?
echo "$count damaged .xls and $count damaged .xlsx files from seed $seed in $(( $(date +%s) - start )) s"
if [ "$status" -ne 0 ]; then
  echo "the run stopped; the file it was reading, if any, is in $keep:"
  ls "$keep"
  exit "$status"
fi
rmdir "$keep"
