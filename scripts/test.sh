#!/usr/bin/env bash
# Installs what is needed, builds once with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
# clang builds the sanitized program in about a third of the time g++ takes.
export CC="${CC:-clang-14}" CXX="${CXX:-clang++-14}"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVANEL_SANITIZE=ON -DTORVANEL_WERROR=ON
cmake --build build/test -j "$jobs"
# The leak check leaves dynamic TLS alone: with this glibc its range is misread
# and the leak scan crashes at exit ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# Two test processes a core: a suite's process spends a good part of its time
# waiting on disk syncs and on a serial line's timers, which would otherwise
# leave its core idle.
ctest --test-dir build/test --output-on-failure -j "$((jobs * 2))" "$@"
