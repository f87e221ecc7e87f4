#!/usr/bin/env bash
# The part of the bus test that runs inside the virtual display and the private bus.
set -euo pipefail
work=$1
demo=$(ls "$work"/MV/*.wmv | head -n 1)

"$work/movrepet" "$demo" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null || true; exit 1; }

call() {
  dbus-send --session --print-reply --reply-timeout=5000 --dest=org.mpris.MediaPlayer2.movrepet \
    /org/mpris/MediaPlayer2 "$@"
}
# The value of a player property, as dbus-send prints it after its type.
get() {
  call org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1" \
    2>/dev/null | sed -n 's/^ *variant *[a-z0-9]* //p' | tr -d '"'
}
# Waits up to 20 s for a shell test on the values read.
wait_for() {
  for _ in $(seq 100); do
    eval "$1" && return 0
    sleep 0.2
  done
  return 1
}

wait_for '[ "$(get PlaybackStatus)" = Playing ] && [ "$(get Position)" -gt 300000 ]' \
  || fail "the demo never played on the bus"
echo "playing, position $(get Position) µs"

call org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
wait_for '[ "$(get PlaybackStatus)" = Paused ]' || fail "PlayPause did not pause"
at=$(get Position)
echo "PlayPause paused at $at µs"
[ "$at" -lt 5500000 ] || fail "paused past the first point"

# The demo's first point is at 5.5 s: Next makes the segment after it current and seeks there.
call org.mpris.MediaPlayer2.Player.Next > /dev/null
wait_for 'p=$(get Position); [ "$p" -gt 5400000 ] && [ "$p" -lt 5600000 ]' \
  || fail "Next did not seek to the next point (position $(get Position) µs)"
echo "Next sought to the next point: $(get Position) µs"

call org.mpris.MediaPlayer2.Player.PlayPause > /dev/null
wait_for '[ "$(get PlaybackStatus)" = Playing ]' || fail "PlayPause did not play on"
first=$(get Position)
sleep 1
second=$(get Position)
[ "$second" -gt "$first" ] || fail "the position did not move forward ($first, then $second)"
echo "position moves forward: $first µs, a second later $second µs"

rm -f "$work/system.txt"
call org.mpris.MediaPlayer2.Quit > /dev/null
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "Quit did not end the program"
wait "$pid" || fail "the program exited with an error"
[ -s "$work/system.txt" ] || fail "Quit did not write system.txt"
echo "Quit wrote system.txt: $(tr -d '\r' < "$work/system.txt" | tr '\n' ' ')"
echo "1 passed, 0 failed"
