#!/usr/bin/env bash
# Devices that come and go in the middle of a swing, on the real desktop:
#   - the controller pulled out while A holds the rope: the rope lets go as
#     with a released button and the player drops out of the stage;
#   - a controller plugged back in: nothing is held, and its A holds the
#     rope again;
#   - the window losing the keyboard focus while Space holds the rope: the
#     rope lets go; with the focus back and Space still down, the next
#     attempt hangs on the rope again.
# Escape then leaves with status 0, and the program says at most one line.
#
# pad_focus_test.sh PAD_HOST   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/lib.sh"
host=$1

e2e_begin
start_xvfb 1280x1024x24
mkfifo "$E2E_TMP/commands"
# Held open for writing first, so that the program's end of it opens at once.
exec 3<>"$E2E_TMP/commands"
# Started here, not by start_program: a background job's input is /dev/null
# unless its own command line says otherwise.
"$host" <"$E2E_TMP/commands" >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
PROGRAM_PID=$!
E2E_PIDS+=("$PROGRAM_PID")
say() { echo "$1" >&3; }
wait_window Kelvro 10
window=$WINDOW
read -r width height <<<"$(window_size "$window")"
wait_drawn "$window" 10
wait_region_changes "$window" 0 0 "$width" 20 '#FFFFFF' 20

# A frame of play moves the frame counter every 26 ms; the start card and
# the pause after a fall stand still.
standing_still() {
  screenshot "$window" "$E2E_TMP/still-a.png"
  sleep 0.3
  screenshot "$window" "$E2E_TMP/still-b.png"
  cmp -s "$E2E_TMP/still-a.png" "$E2E_TMP/still-b.png"
}
# The player dropped out: play stops within SECONDS.
expect_fall() {
  local why=$1 seconds=$2 start
  start=$(date +%s)
  while [ $(($(date +%s) - start)) -lt "$seconds" ]; do
    standing_still && return 0
  done
  fail "$why: play went on for $seconds s, the rope still held"
}
# Play runs on without a stop for SECONDS: the player hangs on the rope.
expect_hanging() {
  local why=$1 seconds=$2 start
  start=$(date +%s)
  while [ $(($(date +%s) - start)) -lt "$seconds" ]; do
    standing_still && fail "$why: play stopped, the player fell"
  done
  return 0
}
# Waits out the pause after a fall and the start card until play runs: two
# looks in a row that see movement, as the card coming up is one change.
wait_play() {
  local tries moving=0
  for tries in $(seq 40); do
    if standing_still; then moving=0; else moving=$((moving + 1)); fi
    [ "$moving" -ge 2 ] && return 0
  done
  fail "no play after the start card"
}

say plug
sleep 0.3
say "press A"            # fire on the title: a game; held, the hook catches
sleep 2
wait_play
expect_hanging "A held" 2
say unplug
expect_fall "controller pulled out" 6
say plug                 # a new controller, nothing held on it
sleep 0.3
say "press A"
wait_play
expect_hanging "A held on the controller plugged back in" 2

# Space takes over from A, then the focus goes.
xdotool windowfocus --sync "$window" keydown space || fail "xdotool could not hold space"
say "release A"
expect_hanging "Space held" 1
# The X server's own focus moves, to the root window and back, as a window
# manager would move it.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool windowfocus --sync "$root" || fail "xdotool could not move the focus away"
expect_fall "focus lost" 6
xdotool windowfocus --sync "$window" || fail "xdotool could not give the focus back"
wait_play
expect_hanging "Space still held with the focus back" 2

xdotool keyup space keydown Escape
wait_exit "$PROGRAM_PID" 4000
xdotool keyup Escape
exec 3>&-
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"
said=$(cat "$E2E_TMP/program.out" "$E2E_TMP/program.err" | wc -l)
[ "$said" -le 1 ] || fail "the program said $said lines"
echo "ok: the rope let go with the controller pulled out and with the focus lost; A and Space held it again after"
