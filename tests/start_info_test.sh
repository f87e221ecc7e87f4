#!/usr/bin/env bash
# movrepet --help and --version print and end without a window: they work without a display,
# and write nothing into the program folder.
#   start_info_test.sh <bin dir>
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cp -r "$bin/movrepet" "$bin/MV" "$work/"
before=$(cd "$work" && find . | sort)
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$work/movrepet" "$1"; }

version=$(run --version) || fail "--version ended with an error"
[ "$(sed -n 1p <<< "$version")" = "KestrumMovrepet 1.71" ] || fail "--version printed: $version"
sed -n 2p <<< "$version" | grep -Eq '^mpv v?[0-9]+\.[0-9]+' || fail "no mpv version in: $version"
[ "$(wc -l <<< "$version")" -eq 2 ] || fail "--version printed more: $version"
help=$(run --help) || fail "--help ended with an error"
grep -q -- '--version' <<< "$help" || fail "--help printed: $help"
[ "$(cd "$work" && find . | sort)" = "$before" ] || fail "the program folder changed"
echo "--version: $(tr '\n' ' ' <<< "$version")"
echo "1 passed, 0 failed"
