#!/usr/bin/env bash
# The sound folder going bad under a running game on the real desktop: a
# wave file replaced by garbage, files cut short, files deleted, each done
# on the title before a game starts; and a sound folder the player cannot
# read at all. Each time play goes on as without sound, Escape still leaves,
# the status is 0 and the program says at most one line.
#
# sound_faults_test.sh PROGRAM   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/lib.sh"
program=$1

e2e_begin
start_xvfb 1280x1024x24
# The program finds its sounds beside itself: a copy of it gets a folder of
# its own to spoil. It runs from elsewhere, where no wave file is.
game="$E2E_TMP/game"
mkdir -p "$game" "$E2E_TMP/cwd"
cp "$program" "$game/kelvro"
# Its libraries come along: the player below may be a user who cannot reach
# the build tree the program's run path names.
mkdir -p "$game/lib"
cp -L "$(dirname "$program")"/../lib/lib*.so.1 "$game/lib/"
chmod 755 "$E2E_TMP" "$game" "$game/lib" "$E2E_TMP/cwd"
chmod 644 "$game"/lib/*

fresh_sounds() {
  rm -rf "$game/sounds"
  cp -r "$(dirname "$program")/sounds" "$game/sounds"
  chmod -R a+rX "$game/sounds"
}

# What the round does to the sound folder once the title shows.
spoil_garbage() { head -c 20000 /dev/urandom >"$game/sounds/4.wav"; }
spoil_truncated() {
  local file
  for file in 4 5 130; do
    head -c 3000 "$game/sounds/$file.wav" >"$E2E_TMP/cut.wav"
    mv "$E2E_TMP/cut.wav" "$game/sounds/$file.wav"
  done
}
spoil_deleted() { rm -f "$game/sounds/4.wav" "$game/sounds/5.wav" "$game/sounds/128.wav"; }

# root reads whatever the modes say: the unreadable folder is tried as nobody.
as_player=()
[ "$(id -u)" -eq 0 ] && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)

# One game: the title, Space held into play with the hook caught, then
# Escape held out of the game and the program.
play_round() {
  local name=$1 spoil=$2
  (cd "$E2E_TMP/cwd" && exec "${as_player[@]}" env LD_LIBRARY_PATH="$game/lib" "$game/kelvro") \
    >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
  PROGRAM_PID=$!
  E2E_PIDS+=("$PROGRAM_PID")
  wait_window Kelvro 10
  local window=$WINDOW width height
  read -r width height <<<"$(window_size "$window")"
  wait_drawn "$window" 10
  wait_region_changes "$window" 0 0 "$width" 20 '#FFFFFF' 20
  $spoil
  xdotool windowfocus --sync "$window" keydown space || fail "xdotool could not hold space"
  sleep 3
  screenshot "$window" "$E2E_TMP/$name-1.png"
  sleep 0.5
  screenshot "$window" "$E2E_TMP/$name-2.png"
  cmp -s "$E2E_TMP/$name-1.png" "$E2E_TMP/$name-2.png" && fail "$name: nothing moved in play"
  xdotool keyup space keydown Escape
  wait_exit "$PROGRAM_PID" 4000
  xdotool keyup Escape
  [ "$EXIT_STATUS" -eq 0 ] || fail "$name: the program ended with status $EXIT_STATUS"
  local said
  said=$(cat "$E2E_TMP/program.out" "$E2E_TMP/program.err" | wc -l)
  [ "$said" -le 1 ] || fail "$name: the program said $said lines"
  done_rounds+=" $name"
}

done_rounds=""
for round in garbage truncated deleted; do
  fresh_sounds
  play_round "$round" "spoil_$round"
done
fresh_sounds
chmod 000 "$game/sounds"
play_round unreadable-folder true
echo "ok: play went on and Escape left with status 0 after:$done_rounds"
