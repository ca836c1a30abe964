#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. No display or sound device is needed.
#   ./test.sh              the normal build, in build/
#   ./test.sh --sanitize   under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DXINHUO_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/install_packages.sh
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
# Tests never need a display or a sound device.
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
