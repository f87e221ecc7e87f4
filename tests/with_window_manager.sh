#!/usr/bin/env bash
# Runs a command on the current display under openbox, so that focus and full screen behave
# as on a learner's desktop.
set -uo pipefail
openbox --sm-disable > /dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
