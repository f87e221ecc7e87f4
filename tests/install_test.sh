#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program under a virtual
# display, with a home of its own, as root and as an ordinary user who owns the prefix (as one
# owns ~/.local): each time it makes its program folder in that home with the demo tutorial,
# plays that tutorial and writes nothing under the prefix, though it could. Then the manifest's
# files are removed and nothing of the program is left under the prefix.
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
# Runs the installed program in a session of its own as the given user (a user switch, or
# nothing for the one running this test), with home as HOME.
session() {
  local label=$1 home=$work/home-$1
  shift
  mkdir "$home"
  chown "$owner" "$home"
  # In a session bus, as on a desktop. Without one, SDL's and Qt's D-Bus libraries fork to look
  # for a bus, and in a sanitized build the forked child can wait forever on a lock of the
  # sanitizer's allocator that another thread held at the fork.
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    "$here/install_session.sh" "$prefix" "$home" "$@" || fail "the session as $label failed"
}
if [ "$(id -u)" -eq 0 ]; then
  owner=0:0
  session root
  # nobody owns the prefix, as a learner owns ~/.local.
  chmod 755 "$work"
  owner=65534:65534
  chown -R "$owner" "$prefix"
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  "${user[@]}" test -x "$prefix/bin/movrepet" || fail "nobody cannot reach $prefix (TMPDIR?)"
  session nobody "${user[@]}"
  chown -R 0:0 "$prefix"
else
  owner=$(id -u):$(id -g)
  session user
  echo "not run as root: the start as root is left out"
fi

"$here/../scripts/uninstall.sh" "$prefix" "$work/manifest"
left=$(find "$prefix" -mindepth 2; find "$prefix" -mindepth 1 -maxdepth 1 -not -type d)
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "uninstalled: only $(cd "$prefix" && ls | tr '\n' ' ')left, empty"
echo "1 passed, 0 failed"
