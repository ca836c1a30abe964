#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game (--fullscreen, --user-dir DIR).
set -euo pipefail
cd "$(dirname "$0")"
tools/install_packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/xinhuo "$@"
