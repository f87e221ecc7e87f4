#!/usr/bin/env bash
# Installs the missing Debian packages of the named sets: "run", what building and running the
# player need (packages-run.txt), and "test", what the tests and the measuring tools need besides
# (packages-test.txt), and "bench", the sound server that `bench/screen --sound` plays into
# (packages-bench.txt; kept out of the test set, so that no sound server can start while the
# suite runs: the suite needs none). "run" and "test" when none is named.
#   install-deps.sh [run] [test] [bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(run test)
missing=()
for set in "${sets[@]}"; do
  list="$here/packages-$set.txt"
  [ -f "$list" ] || { echo "install-deps.sh: no package set \"$set\" (run, test)" >&2; exit 2; }
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done < "$list"
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
