#!/usr/bin/env bash
# movrepet --help and --version print and end without a window: they work without a display,
# and write nothing into the program folder. An unknown option gets the usage on standard error
# and exit code 2, with or without a display.
#   start_info_test.sh <bin dir>
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
printed=$(mktemp -d)
trap 'rm -rf "$work" "$printed"' EXIT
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
for option in -h --bogus; do
  for display in without with; do
    status=0
    if [ "$display" = with ]; then
      xvfb-run -a -s "-screen 0 1280x1024x24" timeout 20 "$work/movrepet" "$option" \
        > "$printed/out" 2> "$printed/err" || status=$?
    else
      run "$option" > "$printed/out" 2> "$printed/err" || status=$?
    fi
    [ "$status" -eq 2 ] || fail "$option $display a display ended with $status"
    [ ! -s "$printed/out" ] || fail "$option $display a display printed on standard output: $(cat "$printed/out")"
    head -n 1 "$printed/err" | grep -qF -- "：$option" && grep -q -- '--version' "$printed/err" \
      || fail "$option $display a display printed no usage: $(cat "$printed/err")"
  done
done
[ "$(cd "$work" && find . | sort)" = "$before" ] || fail "the program folder changed"
echo "--version: $(tr '\n' ' ' <<< "$version")"
echo "-h and --bogus, with a display and without, printed the usage on standard error and ended with 2"
echo "1 passed, 0 failed"
