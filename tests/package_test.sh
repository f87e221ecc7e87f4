#!/usr/bin/env bash
# The Debian package made by cpack depends on a CJK font, since without one every text of the
# program is boxes, and claims today's media types in its desktop entry.
#   package_test.sh <build dir> <cpack>
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
"$cpack" -B "$work" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
font=$(tr ',' '\n' <<< "$depends" | grep -E 'fonts-(noto-cjk|wqy-|arphic-)' || true)
[ -n "$font" ] || fail "no CJK font among the dependencies: $depends"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/movrepet.desktop | grep -q '^MimeType=.*video/mp4;' \
  || fail "the packaged desktop entry does not claim video/mp4"
echo "depends on:$font"
echo "1 passed, 0 failed"
