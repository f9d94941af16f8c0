# Finds the game's window and acts on it, for the checks in a window, which source this file after they define `fail`
# and `folder`. On a busy machine the X server lags behind: the window of a game that has just ended may still be listed,
# and a connection may be refused for a moment. So the search asks only for windows of the game's own process and is
# repeated until it answers, and each failure says what it waited for.

# Sets `window` to the first visible window of process $1 with the game's name, waiting up to $2 seconds (60).
await_window() {
  local pid=$1 seconds=${2:-60} tenths found
  for ((tenths = 0; tenths < seconds * 10; tenths++)); do
    if found=$(xdotool search --onlyvisible --pid "$pid" --name '^Lantern x Keeps$' 2>"$folder/xdotool"); then
      window=${found%%$'\n'*}
      return
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game (process $pid) ended before a window of its own showed"
    sleep 0.1
  done
  local said
  said=$(cat "$folder/xdotool")
  fail "waited $seconds s for a visible window named 'Lantern x Keeps' of the game (process $pid)${said:+; xdotool: $said}"
}

# Runs xdotool, saying what for ($1) when it fails. A refused connection has done nothing, and is tried again.
act() {
  local what=$1 tries
  shift
  for ((tries = 0; tries < 50; tries++)); do
    xdotool "$@" 2>"$folder/xdotool" && return
    grep -q "Can't open display" "$folder/xdotool" || break
    sleep 0.1
  done
  fail "$what: 'xdotool $*' failed: $(cat "$folder/xdotool")"
}
