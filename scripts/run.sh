#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs under Xvfb.
# A later start skips the package check while scripts/setup.sh is unchanged and
# the configure step once the build folder is configured (the build itself
# configures again when a CMakeLists.txt changed), so it reaches the program at once.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/app
stamp="$BUILD/.setup-done"
setup_sum="$(sha256sum scripts/setup.sh | cut -d' ' -f1)"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$setup_sum" ]; then
  bash scripts/setup.sh
  mkdir -p "$BUILD"
  echo "$setup_sum" > "$stamp"
fi
export CC="${CC:-clang-14}" CXX="${CXX:-clang++-14}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANEL_TESTS=OFF
fi
cmake --build "$BUILD" -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$BUILD/src/torvanel" "$@"
fi
exec "$BUILD/src/torvanel" "$@"
