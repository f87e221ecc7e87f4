#!/usr/bin/env bash
# Single instance under faults: the real program under a virtual display, in a program folder
# of its own. A lock left by an instance killed with kill -9 does not stop the next start, nor
# does an empty or a garbage lock file, and of two instances started at the same moment exactly
# one keeps running. A lock that names a running copy of another folder, as a copied folder
# brings it along, does not stop the start either.
#   single_instance_test.sh <bin dir>
set -euo pipefail
if [ -z "${MOVREPET_IN_XVFB:-}" ]; then
  MOVREPET_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$bin/movrepet" "$bin/MV" "$work/"
demo=$(ls "$work"/MV/*.wmv | head -n 1)
title=$(basename "$demo")
fail() { echo "FAIL: $*"; exit 1; }

start() { "$work/movrepet" "$demo" & started+=($!); }
windows() { { xdotool search --name "^${title}\$" 2>/dev/null || true; } | wc -l; }
running() { local n=0 pid; for pid in "$@"; do kill -0 "$pid" 2>/dev/null && n=$((n + 1)); done; echo $n; }
until_true() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.2; done; return 1; }

start
first=${started[-1]}
until_true '[ "$(windows)" -eq 1 ]' || fail "the first start shows no window"
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e "$work/movrepet.lock" ] || fail "kill -9 left no lock behind"
until_true '[ "$(windows)" -eq 0 ]' || fail "the killed instance's window stays"
start
next=${started[-1]}
until_true '[ "$(windows)" -eq 1 ]' || fail "the start after kill -9 shows no window"
[ "$(running "$next")" -eq 1 ] || fail "the start after kill -9 ended"
echo "a lock left by kill -9 did not stop the next start"
kill "$next"
wait "$next" 2>/dev/null || true
until_true '[ "$(windows)" -eq 0 ]' || fail "the window stays after the instance ended"

# A lock file that names no process, as a power cut leaves it (empty) or a damaged disk (garbage),
# stops no start.
for content in "" "garbage"; do
  printf '%s' "$content" > "$work/movrepet.lock"
  start
  broken=${started[-1]}
  until_true '[ "$(windows)" -eq 1 ]' || fail "a lock file holding '$content' keeps the program from starting"
  kill "$broken"
  wait "$broken" 2>/dev/null || true
  until_true '[ "$(windows)" -eq 0 ]' || fail "the window stays after the instance ended"
done
echo "an empty and a garbage lock file did not stop the start"

# Ended by a signal, it too leaves its lock, which both new instances find.
start
a=${started[-1]}
start
b=${started[-1]}
until_true '[ "$(running "$a" "$b")" -eq 1 ]' || fail "two instances started at once both run"
until_true '[ "$(windows)" -eq 1 ]' || fail "the remaining instance shows no window"
sleep 2
[ "$(running "$a" "$b")" -eq 1 ] && [ "$(windows)" -eq 1 ] || fail "not exactly one instance after two starts"
for pid in "$a" "$b"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || fail "the instance that gave way ended with an error"
  fi
done
echo "of two instances started at once exactly one runs; the other ended at once and cleanly"

# The folder copied while its program runs, lock and all: the copy's start finds a lock naming
# a live movrepet, but nobody answers on the copy's socket, so it takes the lock over.
for pid in "$a" "$b"; do kill -0 "$pid" 2>/dev/null && running_one=$pid; done
copy=$(mktemp -d)
trap 'cleanup; rm -rf "$copy"' EXIT
cp -r "$work/movrepet" "$work/MV" "$work/movrepet.lock" "$copy/"
grep -qx "$running_one" <(head -n 1 "$copy/movrepet.lock") || fail "the copied lock does not name the running instance"
"$copy/movrepet" "$copy/MV/$title" & started+=($!)
other=${started[-1]}
until_true '[ "$(windows)" -eq 2 ]' || fail "the copy with the other folder's lock shows no window"
sleep 2
[ "$(running "$running_one" "$other")" -eq 2 ] || fail "the copy with the other folder's lock ended"
[ "$(head -n 1 "$copy/movrepet.lock")" = "$other" ] || fail "the copy did not take its lock over"
echo "a lock naming the running program of another folder did not stop the start; it was taken over"
echo "1 passed, 0 failed"
