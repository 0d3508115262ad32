#!/usr/bin/env bash
# SIGINT or SIGTERM on each screen a player reaches within seconds on the
# real desktop (the logo splash, the title, the stage-start card, play with
# the hook caught): the program ends with status 0, promptly, saying at
# most one line.
#
# signal_test.sh PROGRAM INT|TERM   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/lib.sh"
program=$1
signal=$2
# Loose, so that it holds however the window thread waits for the game thread.
deadline_ms=4000

e2e_begin
start_xvfb 1280x1024x24

# Starts the program and brings it to SCREEN.
reach() {
  local screen=$1
  # A shell starts its background jobs with SIGINT ignored; a player's
  # terminal does not.
  start_program env --default-signal=INT "$program"
  wait_window Kelvro 10
  window=$WINDOW
  read -r width height <<<"$(window_size "$window")"
  wait_drawn "$window" 10
  [ "$screen" = splash ] && return 0
  wait_region_changes "$window" 0 0 "$width" 20 '#FFFFFF' 20
  [ "$screen" = title ] && return 0
  xdotool windowfocus --sync "$window" keydown space || fail "xdotool could not hold space"
  sleep 0.5
  [ "$screen" = card ] && return 0
  sleep 2.5  # the card's two seconds, and the hook caught while space stays held
}

took=""
for screen in splash title card play; do
  reach "$screen"
  sent=$(date +%s%N)
  kill -s "$signal" "$PROGRAM_PID"
  wait_exit "$PROGRAM_PID" "$deadline_ms"
  took="$took $screen $((($(date +%s%N) - sent) / 1000000)) ms,"
  xdotool keyup space 2>/dev/null
  [ "$EXIT_STATUS" -eq 0 ] || fail "SIG$signal on the $screen ended the program with status $EXIT_STATUS"
  said=$(cat "$E2E_TMP/program.out" "$E2E_TMP/program.err" | wc -l)
  [ "$said" -le 1 ] || fail "SIG$signal on the $screen: the program said $said lines"
done
echo "ok: SIG$signal ended the program with status 0 on each screen:${took%,}"
