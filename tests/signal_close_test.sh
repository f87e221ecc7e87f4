#!/usr/bin/env bash
# The real program under a virtual display, ended as logout, shut-down, kill, Ctrl+C or a closed
# terminal end it: SIGTERM, SIGINT and SIGHUP each take the normal close, which writes
# system.txt and practice.ini, and the program ends cleanly and soon, also with a modal window
# open.
#   signal_close_test.sh <bin dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${MOVREPET_IN_XVFB:-}" ]; then
  MOVREPET_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$here/x_session.sh"

# signal, and what to open before it ("" for nothing, or the keys that open a modal window)
for case in "TERM" "INT" "HUP" "TERM ctrl+f"; do
  read -r signal keys <<< "$case"
  rm -rf "$work/dir" && mkdir "$work/dir"
  cp -r "$bin/movrepet" "$bin/MV" "$work/dir/"
  demo=$(ls "$work"/dir/MV/*.wmv | head -n 1)
  "$work/dir/movrepet" "$demo" &
  pid=$!
  win=$(wait_for_window "^$(basename "$demo")\$")
  if [ -n "$keys" ]; then
    xdotool windowfocus --sync "$win" key "$keys"
    for _ in $(seq 50); do menu_open && break; sleep 0.2; done
    menu_open || fail "$keys opened no window"
  fi
  [ ! -e "$work/dir/system.txt" ] && [ ! -e "$work/dir/practice.ini" ] \
    || fail "SIG$signal: the settings were written before the close"
  kill -"$signal" "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "SIG$signal ${keys:+with $keys open }did not end the program within 5 s"
  status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "SIG$signal ${keys:+with $keys open }ended the program with $status"
  grep -q '^vol:' "$work/dir/system.txt" 2>/dev/null \
    || fail "SIG$signal ${keys:+with $keys open }left no system.txt"
  grep -q '^\[tools\]' "$work/dir/practice.ini" 2>/dev/null \
    || fail "SIG$signal ${keys:+with $keys open }left no practice.ini"
  echo "SIG$signal ${keys:+with $keys open }closed the program, which wrote system.txt and practice.ini"
done
echo "1 passed, 0 failed"
