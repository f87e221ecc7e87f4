#!/usr/bin/env bash
# The part of the smoke test that runs inside the virtual display.
set -euo pipefail
work=$1
demo=$(ls "$work"/MV/*.wmv | head -n 1)
title=$(basename "$demo")

"$work/movrepet" "$demo" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

win=""
for _ in $(seq 100); do
  win=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "no window titled $title"
echo "window $win titled $title"

start=$(date +%s)
timeout 20 "$work/movrepet" "$demo" || fail "second start did not end cleanly"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "second start took too long"
kill -0 "$pid" 2>/dev/null || fail "first instance died"
echo "second start ended at once; first still running"

# Close through 文件 -> 退出程序, the last item of the first menu.
xdotool mousemove --window "$win" 20 10 click 1
sleep 1
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "window did not close"
wait "$pid" || fail "program exited with an error"

settings="$work/system.txt"
[ -f "$settings" ] || fail "system.txt not written"
lines=$(grep -c $'\r$' "$settings")
[ "$lines" -eq 8 ] || fail "system.txt has $lines CR LF lines"
head -n 1 "$settings" | grep -q $'^vol:100\r$' || fail "unexpected first line"
echo "system.txt written: $(tr -d '\r' < "$settings" | tr '\n' ' ')"
echo "1 passed, 0 failed"
