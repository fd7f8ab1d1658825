#!/usr/bin/env bash
# The picture generator draws its pictures on several threads: this builds it
# with ThreadSanitizer and runs it for every edition country, failing on any
# race it reports. Not part of the test suite (a build of its own takes minutes).
#   bash benchmarks/picgen_tsan.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/tsan}"
export CC="${CC:-clang-14}" CXX="${CXX:-clang++-14}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread > /dev/null
cmake --build "$build" -j "$(nproc)" --target torvanel-picgen
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
for country in KOREA ENGLISH JAPAN CHINA GERMAN; do
  log="$out/$country.log"
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=0" "$build/tools/picgen/torvanel-picgen" \
    --layouts tools/picgen/layouts --language-ini data/Language.ini --country "$country" --out "$out/$country" \
    > "$log" 2>&1 || true
  races=$(grep -c 'WARNING: ThreadSanitizer' "$log" || true)
  echo "$country: $races races"
  if [ "$races" != 0 ]; then grep -A20 'WARNING: ThreadSanitizer' "$log" | head -60; status=1; fi
done
exit $status
