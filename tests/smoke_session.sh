#!/usr/bin/env bash
# The part of the smoke test that runs inside the virtual display.
set -euo pipefail
work=$1
demo=$(ls "$work"/MV/*.wmv | head -n 1)
title=$(basename "$demo")

"$work/movrepet" "$demo" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

source "$(dirname "$0")/x_session.sh"
win=$(wait_for_window "^${title}\$")
echo "window $win titled $title"

start=$(date +%s)
timeout 20 "$work/movrepet" "$demo" || fail "second start did not end cleanly"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "second start took too long"
kill -0 "$pid" 2>/dev/null || fail "first instance died"
echo "second start ended at once; first still running"

close_by_menu "$win"

settings="$work/system.txt"
[ -f "$settings" ] || fail "system.txt not written"
lines=$(grep -c $'\r$' "$settings")
[ "$lines" -eq 8 ] || fail "system.txt has $lines CR LF lines"
head -n 1 "$settings" | grep -q $'^vol:100\r$' || fail "unexpected first line"
echo "system.txt written: $(tr -d '\r' < "$settings" | tr '\n' ' ')"
echo "1 passed, 0 failed"
