#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CC="${CC:-clang-14}" CXX="${CXX:-clang++-14}"
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANEL_TESTS=OFF
cmake --build build/app -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" build/app/src/torvanel "$@"
fi
exec build/app/src/torvanel "$@"
