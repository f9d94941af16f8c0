#!/bin/bash
# Types nicknames in the game's window through real input methods, Korean and Japanese, as players type them, and reads
# back what the game saved. Usage: typing.sh BUILD_FOLDER, on an X display; it runs its own message bus and input
# method, and leaves the desktop's alone.
set -u
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
if [[ -z ${TYPING_BUS:-} ]]; then
  exec timeout 240 dbus-run-session -- env TYPING_BUS=1 bash "$0" "$@"
fi

folder=$(mktemp -d)
game= daemon=
trap '[[ -n $game ]] && kill -KILL "$game" 2>/dev/null; [[ -n $daemon ]] && kill "$daemon" 2>/dev/null; rm -rf "$folder"' EXIT
# The input method's settings and address go to a home of its own; its engines are written for the system's Python.
export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config PATH=/usr/bin:/bin:$PATH
export SDL_IM_MODULE=ibus SDL_AUDIODRIVER=dummy
unset XMODIFIERS GTK_IM_MODULE QT_IM_MODULE IBUS_ADDRESS WAYLAND_DISPLAY SDL_VIDEODRIVER
mkdir -p "$HOME"

fail() {
  echo "$1"
  [[ -n ${TYPING_SHOTS:-} && -n ${window:-} ]] && xwd -id "$window" -silent | convert xwd:- "$TYPING_SHOTS/failure.png"
  [[ -f $folder/log ]] && tail -20 "$folder/log"
  exit 1
}
source "$here/windows.sh"

ibus-daemon --panel=disable --emoji-extension=disable --replace >"$folder/ibus.log" 2>&1 &
daemon=$!
for _ in $(seq 100); do ibus engine xkb:us::eng >/dev/null 2>&1 && break; sleep 0.1; done
ibus engine xkb:us::eng >/dev/null 2>&1 || fail "the input method did not start: $(cat "$folder/ibus.log")"

# A guest past the tutorial, on a world of its own. What the playtest sees tells where to tap in a window of that size.
playtest() { timeout 120 "$build/playtest" - --data-dir "$folder/data" --live --size 1280x720 >>"$folder/log" 2>&1; }
# Where to tap: the middle of the match, or its left end.
center() {
  python3 -c 'import json, sys
found = [i for i in json.load(open(sys.argv[1])) if i.get("handler") == sys.argv[2] or i["name"] == sys.argv[2]]
x, y, w, h = found[int(sys.argv[3])]["rect"]
print(int(x + (12 if sys.argv[4] == "start" else w / 2)), int(y + h / 2))' "$folder/$1.json" "$2" "${3:-0}" "${4:-}"
}
playtest <<COMMANDS || fail "the guest could not be prepared"
account mid
include $here/../playtests/common/lobby.play
dump $folder/lobby.json
tap OnOptionButtonClicked
dump $folder/options.json
tap OnTabButton[2]
dump $folder/account.json
tap OnNicknameChangeButtonClick
dump $folder/nickname.json
COMMANDS
# Offers come by chance; hidden for the day, what greets the guest is the same at every start.
python3 -c 'import json, sys, time
path = sys.argv[1] + "/preferences.json"
preferences = json.load(open(path))
for offer in ("package", "pickup"):
    preferences["last_time_show_promotion_" + offer] = str(time.time())
json.dump(preferences, open(path, "w"))' "$folder/data"
cp -r "$folder/data" "$folder/greeted"
playtest <<COMMANDS || fail "the guest could not come back"
until profileButton
until_gone "Fade Canvas"
wait 2
dump $folder/greetings.json
COMMANDS
rm -rf "$folder/data" && mv "$folder/greeted" "$folder/data" && rm -f "$folder/data/world.lock"
greetings=$(python3 -c 'import json, sys
print(sum(i["path"].startswith("Popup Canvas/") and i["path"].count("/") == 1 for i in json.load(open(sys.argv[1]))))' \
  "$folder/greetings.json")

"$build/lanternkeeps" --data-dir "$folder/data" --size 1280x720 >"$folder/log" 2>&1 &
game=$!
await_window "$game"
act "focusing the window" windowfocus --sync "$window"
sleep 5

tap() { act "tapping at $1 $2" mousemove --window "$window" $1 $2 click 1 sleep "${3:-1}"; }
keys() { act "pressing $*" key --delay 150 "$@" sleep 0.5; }
# The name the world holds, without the number it gives each name.
saved() {
  python3 -c 'import sqlite3, sys
world = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True, timeout=5)
print(world.execute("SELECT name FROM accounts WHERE rival = 0").fetchone()[0][:-4])' "$folder/data/world.db"
}
expect_saved() {
  for _ in $(seq 20); do [[ $(saved) == "$1" ]] && return; sleep 0.25; done
  fail "$2: saved '$(saved)', not '$1'"
}
open_nickname() {
  tap $(center lobby OnOptionButtonClicked)
  tap $(center options OnTabButton 2)
  tap $(center account OnNicknameChangeButtonClick)
}
field=$(center nickname textField)
field_start=$(center nickname textField 0 start)
change=$(center nickname OnChangeButton)

for _ in $(seq "$greetings"); do act "closing what greets the guest" key Escape sleep 1.5; done
open_nickname
tap $field
ibus engine hangul
# In Korean, with nothing composing, the input method hands Backspace, End and digits back to the game.
keys Hangul End $(printf 'BackSpace %.0s' $(seq 12))
keys d k s s u d g k t p d y
[[ -n ${TYPING_SHOTS:-} ]] && xwd -id "$window" -silent | convert xwd:- "$TYPING_SHOTS/korean.png"
# Tapped away mid-syllable, the name is whole, and no syllable is left over.
tap $change 2
expect_saved "안녕하세요" "Change tapped while 요 was composing"
open_nickname
tap $field
keys End 1 Return
expect_saved "안녕하세요1" "the syllable came back"
# A tap inside the field leaves the syllable where it was typed; the next one begins at the caret.
open_nickname
tap $field
keys End d y
tap $field_start
keys g k s Return
expect_saved "한안녕하세요1요" "a tap during a syllable"
# Backspace edits the syllable first, then the name.
open_nickname
tap $field
keys End d y BackSpace BackSpace BackSpace BackSpace d k Return
expect_saved "한안녕하세요아" "Backspace"

# In Japanese, the first Enter takes the reading, the second the name.
open_nickname
tap $field
keys End $(printf 'BackSpace %.0s' $(seq 10))
ibus engine anthy
keys ctrl+j s a k u r a
[[ -n ${TYPING_SHOTS:-} ]] && xwd -id "$window" -silent | convert xwd:- "$TYPING_SHOTS/japanese.png"
keys Return Return
expect_saved "さくら" "a Japanese name"

kill -TERM "$game" || fail "the game ended by itself"
wait "$game" || fail "the game did not close cleanly"
game=
! grep -q '^[0-9:.]* error ' "$folder/log" || fail "the game logged an error"
echo "typed, edited and saved: 안녕하세요, 한안녕하세요1요, さくら"
