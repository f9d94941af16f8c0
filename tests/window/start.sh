#!/bin/bash
# Starts the game on the present X display, as a player would. Usage: start.sh PATH_OF_THE_GAME
set -u
game=$1
folder=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "$1"
  cat "$folder/log"
  exit 1
}
source "$(dirname "$0")/windows.sh"

# The command must end with an error, and say why in one line.
refused() {
  timeout 60 "${@:2}" >"$folder/log" 2>&1 && fail "'${*:2}' was not refused"
  [[ $(wc -l <"$folder/log") == 1 ]] && grep -q -e "$1" "$folder/log" || fail "'${*:2}' did not say '$1' in one line"
}

# Once the window is open, the reason is shown there too, until the player closes it.
refused_in_window() {
  "${@:2}" >"$folder/log" 2>&1 &
  pid=$!
  await_window "$pid"
  sleep 1
  act "closing the window of '${*:2}'" windowfocus "$window" sleep 0.5 key Escape
  wait "$pid" && fail "'${*:2}' was not refused"
  pid=
  [[ $(wc -l <"$folder/log") == 1 ]] && grep -q -e "$1" "$folder/log" || fail "'${*:2}' did not say '$1' in one line"
}

refused "--nonsense" "$game" --nonsense
refused "--size" "$game" --data-dir "$folder/data" --size 12xbig
refused_in_window "data folder" "$game" --data-dir /dev/null/data
mkdir -p "$folder/damaged" && : >"$folder/damaged/world.db"
refused_in_window "damaged" "$game" --data-dir "$folder/damaged"
refused "no display" env -u DISPLAY "$game" --data-dir "$folder/data"

"$game" --data-dir "$folder/data" >"$folder/log" 2>&1 &
pid=$!
await_window "$pid"
sleep 2
act "resizing the window and giving it input" windowsize "$window" 1003 611 sleep 0.5 \
  mousemove --window "$window" 500 300 click 1 click 5 key a Escape
act "hiding the window and showing it again" sleep 0.5 windowunmap "$window" sleep 0.5 windowmap "$window" sleep 1

kill -TERM "$pid" || fail "the game ended by itself"
wait "$pid" || fail "the game did not close cleanly"
pid=
! grep -q '^[0-9:.]* error ' "$folder/log" || fail "the game logged an error"
