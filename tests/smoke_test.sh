#!/usr/bin/env bash
# Starts the real program on the demo tutorial under a virtual display, in a program folder
# of its own: the window opens with the video's name, a second start ends at once, and
# closing through the menu writes system.txt.
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin/movrepet" "$bin/MV" "$work/"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/smoke_session.sh" "$work"
