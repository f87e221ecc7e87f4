#!/usr/bin/env bash
# Drives the real program on the demo tutorial over the media-player bus, the way a phone or
# the desktop's controls do, under a virtual display and a private session bus.
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin/movrepet" "$bin/MV" "$work/"
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$here/mpris_session.sh" "$work"
