# Shared by the scripts that drive the real program inside a virtual display. Sourced; the
# caller defines fail and keeps the program's process id in pid.

# Prints the first window whose title matches the pattern, waiting up to 20 s for it.
wait_for_window() {
  local win=""
  for _ in $(seq 100); do
    win=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || fail "no window titled $1"
  echo "$win"
}

# True while one of the program's menus is open: a second visible window of its class straight
# on the screen (the video's own window lies inside the main window and does not count).
menu_open() {
  [ "$(xdotool search --maxdepth 1 --onlyvisible --class movrepet 2>/dev/null | wc -l)" -gt 1 ]
}

# Closes through 文件 -> 退出程序, the last item of the first menu. A slow program (a sanitized
# build on a busy machine) may miss a click, so the menu is clicked again until it opens.
close_by_menu() {
  local tries
  for tries in 1 2 3 4 5; do
    xdotool mousemove --window "$1" 20 10 click 1
    for _ in $(seq 25); do menu_open && break; sleep 0.2; done
    menu_open && break
  done
  menu_open || fail "the 文件 menu did not open"
  xdotool key Up Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "window did not close"
  wait "$pid" || fail "program exited with an error"
  pid=""
}
