#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program under a virtual
# display, with a home of its own, as a user who cannot write to the program's folder: it
# makes its program folder in the home with the demo tutorial and plays that tutorial. Then
# the manifest's files are removed and nothing of the program is left under the prefix.
#   install_test.sh <build dir> <cmake>
set -euo pipefail
build=$(cd "$1" && pwd)
cmake=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"
cp "$build/install_manifest.txt" "$work/manifest"
mkdir "$work/home"
# As root every folder is writable, so the program runs as nobody; anyone else loses the
# right to write to the installed folder.
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  chown 65534:65534 "$work/home"
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  "${user[@]}" test -x "$prefix/bin/movrepet" || fail "nobody cannot reach $prefix (TMPDIR?)"
else
  chmod a-w "$prefix/bin"
  user=()
fi
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/install_session.sh" "$prefix" "$work/home" "${user[@]}" || fail "session failed"
chmod u+w "$prefix/bin"

"$here/../scripts/uninstall.sh" "$prefix" "$work/manifest"
left=$(find "$prefix" -mindepth 2; find "$prefix" -mindepth 1 -maxdepth 1 -not -type d)
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "uninstalled: only $(cd "$prefix" && ls | tr '\n' ' ')left, empty"
echo "1 passed, 0 failed"
