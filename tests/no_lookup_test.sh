#!/usr/bin/env bash
# With the default site host nothing leaves the machine. The real program, traced under a
# virtual display with a window manager, starts without a file, then plays the demo tutorial
# and is stopped with the arrow command ←←← Enter; neither run looks up a name or opens a
# network connection. A traced lookup first shows that the trace would see one.
#   no_lookup_test.sh <bin dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${MOVREPET_IN_XVFB:-}" ]; then
  MOVREPET_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/with_window_manager.sh" "$0" "$@"
fi
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$here/x_session.sh"
cp -r "$bin/movrepet" "$bin/MV" "$work/"
demo=$(ls "$work"/MV/*.wmv | head -n 1)

# Name lookups and network traffic: any Internet address (a name server's included), or the
# local resolver's socket. The name service cache is left out: user lookups use it too.
lookups() { grep -E 'AF_INET|io\.systemd\.Resolve' "$work/$1.trace" || true; }
traced() {
  local name=$1
  shift
  strace -f -qq -e trace=connect,sendto,sendmsg,sendmmsg -o "$work/$name.trace" "$@" &
  pid=$!
}

strace -f -qq -e trace=connect,sendto,sendmsg,sendmmsg -o "$work/control.trace" \
  getent hosts www.kestrum.example > /dev/null || true
[ -n "$(lookups control)" ] || fail "the trace does not see the lookup of getent"

# Keys go to the window once the window manager has made it active; the main window is the
# one of that title that shows.
keys() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" windowactivate --sync 2>/dev/null && break
    sleep 0.2
  done
  sleep 1
  xdotool key "${@:2}"
}
quit() {
  keys "$1" ctrl+q
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  wait "$pid" || fail "the program ended with an error"
  pid=""
}

traced start "$work/movrepet"
wait_for_window "^KestrumMovrepet v" > /dev/null
sleep 3
quit "^KestrumMovrepet v"

# Arrow commands work in keyboard-control mode.
printf 'keycontrol:True\r\n' > "$work/system.txt"
traced stop "$work/movrepet" "$demo"
wait_for_window "^$(basename "$demo")\$" > /dev/null
keys "^$(basename "$demo")\$" Left Left Left Return
wait_for_window "^Movrepet v" > /dev/null
sleep 3
quit "^Movrepet v"

for run in start stop; do
  found=$(lookups "$run")
  [ -z "$found" ] || fail "the $run run reached out: $found"
done
echo "no lookup and no connection: $(grep -c . "$work/start.trace") + $(grep -c . "$work/stop.trace") traced calls, all local"
echo "1 passed, 0 failed"
