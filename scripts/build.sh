#!/usr/bin/env bash
# Configures and builds into build/ (the program lands in build/bin/movrepet).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja "$@"
cmake --build "$root/build" -j"$(nproc)"
