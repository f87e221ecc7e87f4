#!/usr/bin/env bash
# The part of the install test that runs inside the virtual display: the installed program,
# started through the given command prefix (a user switch, or nothing) with home as HOME.
#   install_session.sh <prefix> <home> [command prefix ...]
set -euo pipefail
prefix=$1
home=$2
shift 2
program_dir=$home/.local/share/movrepet
demo_name=热身舞示范.wmv
pid=""
fail() { echo "FAIL: $*"; [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; exit 1; }
source "$(dirname "$0")/x_session.sh"

# The display's key, readable by the user the program runs as.
cp "$XAUTHORITY" "$home/.Xauthority"
mkdir -m 700 "$home/runtime"
chown --reference="$home" "$home/.Xauthority" "$home/runtime"

start() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
    XAUTHORITY="$home/.Xauthority" XDG_RUNTIME_DIR="$home/runtime" "$@" &
  pid=$!
}

# File managers may pass a URL: the path, percent-encoded byte by byte.
file_url() {
  local LC_ALL=C path=$1 url="file://" c i
  for ((i = 0; i < ${#path}; i++)); do
    c=${path:i:1}
    case $c in [a-zA-Z0-9/._~-]) url+=$c ;; *) url+=$(printf '%%%02X' "'$c") ;; esac
  done
  printf '%s' "$url"
}

start "$@" "$prefix/bin/movrepet"
win=$(wait_for_window "^KestrumMovrepet v")
[ -f "$program_dir/MV/$demo_name" ] || fail "no demo tutorial in $program_dir/MV"
[ -x "$program_dir/trimram.bat" ] || fail "no runnable tool files in $program_dir"
[ -f "$program_dir/movrepet.lock" ] || fail "the instance lock is not in $program_dir"
echo "first start made $program_dir: $(cd "$program_dir" && ls | tr '\n' ' ')"
close_by_menu "$win"

start "$@" "$prefix/bin/movrepet" "$(file_url "$program_dir/MV/$demo_name")"
win=$(wait_for_window "^${demo_name}\$")
echo "the demo tutorial plays from $program_dir/MV, started by its file:// URL"
close_by_menu "$win"

[ -f "$program_dir/system.txt" ] || fail "system.txt not written to $program_dir"
[ -z "$(find "$prefix" -newer "$home/.Xauthority" -not -type d)" ] || fail "the program wrote under $prefix"
echo "settings written to $program_dir/system.txt, nothing under $prefix"
