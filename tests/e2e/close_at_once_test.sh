#!/usr/bin/env bash
# A window manager's close request ends the game within 200 ms with status 0
# wherever it is: in the logo splash, on the title and in play.
#
# close_at_once_test.sh PROGRAM   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/lib.sh"
program=$1
bound_ms=200

e2e_begin
start_xvfb 1280x1024x24

hold() { xdotool windowfocus --sync "$1" keydown "$2" || fail "xdotool could not hold $2"; }
release() { xdotool keyup "$1" || fail "xdotool could not release $1"; }

# Closes the window and waits for the program; prints how long it took, from
# the moment the request was on its way to the program's end. The shell's own
# wait sees the end at once (a watchdog ends a program that hangs).
close_and_time() {
  local window=$1 screen=$2 sent ended watchdog status elapsed
  send_close "$window"
  sent=$(date +%s%N)
  (sleep 10 && kill -KILL "$PROGRAM_PID") 2>/dev/null &
  watchdog=$!
  wait "$PROGRAM_PID"
  status=$?
  ended=$(date +%s%N)
  kill "$watchdog" 2>/dev/null
  wait "$watchdog" 2>/dev/null
  elapsed=$(((ended - sent) / 1000000))
  [ "$status" -eq 0 ] || fail "closing $screen ended the program with status $status"
  [ "$elapsed" -le "$bound_ms" ] || fail "closing $screen took $elapsed ms, more than $bound_ms ms"
  echo "$screen: closed in $elapsed ms"
}

start_game() {
  start_program "$program"
  wait_window Kelvro 10
  wait_drawn "$WINDOW" 10
}

on_the_title() {
  local width height
  read -r width height <<<"$(window_size "$WINDOW")"
  # The title's scrolling background covers the band the splash leaves white.
  wait_region_changes "$WINDOW" 0 0 "$width" $((10 * width / 640)) '#FFFFFF' 20
}

# The splash runs about two seconds from its first picture.
start_game
sleep 0.4
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended by itself"
close_and_time "$WINDOW" "the logo splash"

start_game
on_the_title
sleep 0.5
close_and_time "$WINDOW" "the title"

# Space held from the title on: a game starts, and after its two-second start
# card the player hangs on the rope.
start_game
on_the_title
hold "$WINDOW" space
sleep 3
close_and_time "$WINDOW" "play"
release space
echo "ok: every close ended the program within $bound_ms ms with status 0"
