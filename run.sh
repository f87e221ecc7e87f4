#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player on the demo tutorial.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" -DMOVREPET_TESTS=OFF -DMOVREPET_BENCH=OFF
demo=$(ls "$root"/build/bin/MV/*.wmv | head -n 1)
exec "$root/build/bin/movrepet" "$demo"
