#!/usr/bin/env bash
# The audio device lost in the middle of a game on the real desktop. Sound
# goes to SDL's disk driver under a file-size limit: once the output reaches
# it the driver's write fails and SDL gives the device up, as when a headset
# is pulled (the disk driver never brings a device back). Play must go on,
# silent, and Escape must still leave with status 0 and at most one line.
#
# audio_loss_test.sh PROGRAM   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/lib.sh"
program=$1
# About eleven seconds of the mixer's 16-bit stereo at 44100 Hz: the title
# and the start card come before it, play with the hook caught after.
limit_kb=2000

e2e_begin
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw"
start_xvfb 1280x1024x24
# With SIGXFSZ ignored the limit makes the write fail instead of ending the
# program, as a full disk would.
start_program bash -c "trap '' XFSZ; ulimit -f $limit_kb; exec \"\$0\"" "$program"
wait_window Kelvro 10
window=$WINDOW
read -r width height <<<"$(window_size "$window")"
wait_drawn "$window" 10
wait_region_changes "$window" 0 0 "$width" 20 '#FFFFFF' 20
# Space held from the title on: a game, its card, and then the player on the
# caught hook for as long as it stays down.
xdotool windowfocus --sync "$window" keydown space || fail "xdotool could not hold space"
sleep 3
screenshot "$window" "$E2E_TMP/before-loss.png"

audio_bytes() { stat -c %s "$E2E_TMP/audio.raw" 2>/dev/null || echo 0; }
for tries in $(seq 200); do
  [ "$(audio_bytes)" -ge $((limit_kb * 1024)) ] && break
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before the device was lost"
  sleep 0.1
done
[ "$(audio_bytes)" -eq $((limit_kb * 1024)) ] ||
  fail "the sound output did not stop at the limit: $(audio_bytes) bytes"
cmp -s "$E2E_TMP/before-loss.png" "$E2E_TMP/drawn.png" && fail "no play before the loss"

# Play goes on: the frame counter runs, the picture moves.
sleep 1
screenshot "$window" "$E2E_TMP/after-loss-1.png"
sleep 0.5
screenshot "$window" "$E2E_TMP/after-loss-2.png"
cmp -s "$E2E_TMP/after-loss-1.png" "$E2E_TMP/after-loss-2.png" &&
  fail "nothing moved in play after the audio device was lost"
xdotool keyup space keydown Escape
wait_exit "$PROGRAM_PID" 4000
xdotool keyup Escape
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS after the device was lost"
# The disk driver announces itself in two lines of its own.
said=$(cat "$E2E_TMP/program.out" "$E2E_TMP/program.err" |
  grep -cv -e '^CRITICAL: You are using the SDL disk' -e '^CRITICAL:  Writing to file')
[ "$said" -le 1 ] || fail "the program said $said lines"
[ "$(audio_bytes)" -eq $((limit_kb * 1024)) ] || fail "sound output went on past the loss"
echo "ok: device lost after $limit_kb KB of sound; play went on and Escape left with status 0"
