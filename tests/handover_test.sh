#!/usr/bin/env bash
# Open-with while the program runs: the real program plays the demo tutorial under a virtual
# display, and second starts hand it files. Each second start ends at once with 0; a file it
# names plays, one that cannot be opened or is no media leaves the playing file playing, and of
# two handed over one after the other the last plays. An unknown option never reaches it.
#   handover_test.sh <bin dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${MOVREPET_IN_XVFB:-}" ]; then
  MOVREPET_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$here/x_session.sh"
cp -r "$bin/movrepet" "$bin/MV" "$work/"
mkdir "$work/clips"
for name in other a b; do
  ffmpeg -loglevel error -f lavfi -i testsrc=size=160x120:rate=25 -t 20 -c:v libx264 \
    -pix_fmt yuv420p "$work/clips/$name.mp4"
done
demo=$(ls "$work"/MV/*.wmv | head -n 1)

# A second start, from the clips folder: it must end at once and cleanly.
second() {
  local started=$SECONDS
  (cd "$work/clips" && timeout 20 "$work/movrepet" "$@") || fail "movrepet $* ended with $?"
  [ $((SECONDS - started)) -lt 10 ] || fail "movrepet $* took too long"
}
title_stays() {
  sleep 1.5
  xdotool search --name "^$1\$" > /dev/null || fail "$2: the window is no longer titled $1"
  kill -0 "$pid" 2>/dev/null || fail "$2: the program ended"
}

"$work/movrepet" "$demo" &
pid=$!
win=$(wait_for_window "^$(basename "$demo")\$")

second other.mp4
wait_for_window "^other.mp4\$" > /dev/null
echo "movrepet other.mp4 (a relative name) made the running program play it and ended with 0"

second "$work/clips/gone.mp4"
title_stays other.mp4 "a file that does not exist"
second "$work/clips"
title_stays other.mp4 "a folder"
second "file://$work/clips/gone%20too.mp4"
title_stays other.mp4 "a file:// URL of a missing file"
printf 'warm up first\n' > "$work/clips/notes.txt"
second notes.txt
title_stays other.mp4 "a text file"
second
title_stays other.mp4 "a start without a file"
echo "a missing file, a folder, a missing file:// URL, a text file and no file left other.mp4 playing"

# An unknown option is refused by the start itself and never reaches the running window.
for option in --bogus -h; do
  status=0
  (cd "$work/clips" && timeout 20 "$work/movrepet" "$option" 2> /dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "movrepet $option ended with $status while the program ran"
  title_stays other.mp4 "the unknown option $option"
done
echo "--bogus and -h ended with 2 and left other.mp4 playing"

second a.mp4 & first=$!
second b.mp4 & next=$!
wait "$first" && wait "$next" || fail "two starts at once did not both end cleanly"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "two hand-overs at once ended the program"
second a.mp4
second b.mp4
wait_for_window "^b.mp4\$" > /dev/null
title_stays b.mp4 "the last of two hand-overs"
echo "two at once ended cleanly; of two in a row the last one plays"

close_by_menu "$win"
echo "1 passed, 0 failed"
