#!/usr/bin/env bash
# Fullscreen under a window manager, as players have one: F11 and Alt+Enter
# switch the game between its window and the whole 1920 x 1080 screen, where
# the 640 x 460 picture shows at 2 x, centred on black; back in the window it
# has its former size and place. Keys held across the switches stay held, and
# the switch keys never reach the game (the probe prints every change of the
# keys the game reads).
#
# The game window also shows the program's icon. First, the window's scale leaves room for the window manager's frame.
#
# fullscreen_test.sh PROGRAM PROBE   (PROBE is e2e-window-probe)
set -u
source "$(dirname "$0")/lib.sh"
program=$1
probe=$2

e2e_begin
# 1280 x 920 would fit a 940-pixel-high screen, but not with a title bar.
start_xvfb 1600x940x24
start_window_manager
start_program "$program"
wait_window Kelvro 10
read -r width height <<<"$(window_size "$WINDOW")"
[ "$width $height" = "640 460" ] ||
  fail "on a 1600 x 940 screen the window is ${width}x${height}; with its frame only 640 x 460 fits"
send_close "$WINDOW"
wait_exit "$PROGRAM_PID" 1000

start_xvfb 1920x1080x24
start_window_manager

# "WIDTH HEIGHT X Y" of a window's client area, X and Y on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h, x, y}'
}

# Presses a key chord in the window, then waits for its client area to
# become WIDTH x HEIGHT.
switch_to() {
  local window=$1 chord=$2 width=$3 height=$4 tries size
  xdotool windowfocus --sync "$window" key "$chord" || fail "xdotool could not press $chord"
  for tries in $(seq 100); do
    size=$(geometry "$window" | cut -d' ' -f1-2)
    [ "$size" = "$width $height" ] && return 0
    sleep 0.05
  done
  fail "after $chord the window is $size, not $width $height"
}

start_program "$program"
wait_window Kelvro 10
game=$WINDOW
wait_drawn "$game" 10
# The window carries the program's icon at 16, 32 and 48 px, each picture
# with pixels that show (alpha) and pixels that do not.
icons=$(xprop -id "$game" -notype 32c _NET_WM_ICON | tr -d ',' | awk '{
  for (i = 3; i <= NF; ) {
    w = $i; h = $(i + 1); opaque = 0; clear = 0
    for (p = i + 2; p < i + 2 + w * h; p++) if ($p >= 4278190080) opaque++; else if ($p < 16777216) clear++
    printf "%sx%s:%s ", w, h, (opaque > 0 && clear > 0) ? "shaped" : "flat"
    i += 2 + w * h
  }
}')
[ "$icons" = "16x16:shaped 32x32:shaped 48x48:shaped " ] ||
  fail "the window's icon pictures are '$icons', not 16, 32 and 48 px with a shape"
windowed=$(geometry "$game")
[ "$(echo "$windowed" | cut -d' ' -f1-2)" = "1280 920" ] ||
  fail "the window is $windowed, not 1280 x 920 on a 1920 x 1080 screen"

for chord in F11 alt+Return; do
  switch_to "$game" "$chord" 1920 1080
  sleep 0.3  # a present or two at the new size
  shot="$E2E_TMP/fullscreen-$chord.png"
  screenshot "$game" "$shot"
  expect_region "$shot" 0 0 320 1080 '#000000'
  expect_region "$shot" 1600 0 320 1080 '#000000'
  expect_region "$shot" 320 0 1280 80 '#000000'
  expect_region "$shot" 320 1000 1280 80 '#000000'
  # The picture itself: the splash's white or the title's tiles, edge to edge.
  [ "$(region_colours "$shot" 320 80 1280 920 | tr '\n' ' ')" != "#000000 " ] ||
    fail "no picture inside the letterbox of $shot"
  [ "$(region_colours "$shot" 320 80 2 920 | tr '\n' ' ')" != "#000000 " ] ||
    fail "the picture does not start at x 320 in $shot"
  switch_to "$game" "$chord" 1280 920
  [ "$(geometry "$game")" = "$windowed" ] ||
    fail "after $chord twice the window is $(geometry "$game"), was $windowed"
done
send_close "$game"
wait_exit "$PROGRAM_PID" 1000
[ "$EXIT_STATUS" -eq 0 ] || fail "the game ended with status $EXIT_STATUS"

# Space held through four switches: the game sees it held all along.
start_program "$probe" --keys
wait_window Kelvro 10
window=$WINDOW
wait_drawn "$window" 10
xdotool windowfocus --sync "$window" keydown space || fail "xdotool could not hold space"
wait_output_line "space down" 5
switch_to "$window" F11 1920 1080
switch_to "$window" F11 1280 920
switch_to "$window" alt+Return 1920 1080
switch_to "$window" alt+Return 1280 920
sleep 0.2
xdotool keyup space || fail "xdotool could not release space"
wait_output_line "space up" 5
send_close "$window"
wait_exit "$PROGRAM_PID" 1000
changes=$(tr '\n' ' ' <"$E2E_TMP/program.out")
[ "$changes" = "space down space up " ] ||
  fail "the keys the game reads changed as: $changes (Space held once, nothing else)"
echo "ok: F11 and Alt+Enter to 1920 x 1080 with the picture at 2 x on black and back; Space stayed held"
