#!/usr/bin/env bash
# The installed game as a player starts it: the command of the menu entry's
# Exec line, run from an unrelated folder with the installed games folder on
# the PATH, on a private X server with sound going to SDL's disk driver. The
# window must show the game and the sound output must not be silent; a close
# request ends it with status 0.
#
# installed_game_test.sh PREFIX   (X11_SEND_CLOSE names the close helper;
#                                  E2E_SHOTS, if set, receives the screenshots)
set -u
source "$(dirname "$0")/../e2e/lib.sh"
prefix=$(cd "$1" && pwd)

e2e_begin
entry=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null | head -n 1)
[ -n "$entry" ] || fail "no desktop entry under $prefix/share/applications"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = kelvro ] || fail "unexpected Exec line '$exec_line'"

"$prefix/games/kelvro" --version >"$E2E_TMP/version.out" || fail "--version failed"
grep -q '^kelvro [0-9]' "$E2E_TMP/version.out" || fail "--version printed: $(cat "$E2E_TMP/version.out")"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/audio.raw"
start_xvfb 1280x1024x24
mkdir "$E2E_TMP/elsewhere"
cd "$E2E_TMP/elsewhere" || fail "cannot enter a scratch folder"
# The Exec line is a plain command: the menu finds it on the PATH.
start_program env PATH="$prefix/games:$PATH" $exec_line
wait_window Kelvro 10
read -r width height <<<"$(window_size "$WINDOW")"
# The logo splash, white above the logo, plays its sound; then the title's
# background covers that band and the title music plays.
wait_drawn "$WINDOW" 10
screenshot "$WINDOW" "$E2E_TMP/installed-splash.png"
expect_region "$E2E_TMP/installed-splash.png" 0 0 "$width" 10 '#FFFFFF'
wait_region_changes "$WINDOW" 0 0 "$width" 10 '#FFFFFF' 20
sleep 1
screenshot "$WINDOW" "$E2E_TMP/installed-title.png"
send_close "$WINDOW"
wait_exit "$PROGRAM_PID" 3000
[ "$EXIT_STATUS" -eq 0 ] || fail "the installed game ended with status $EXIT_STATUS"
[ -s "$E2E_TMP/program.err" ] && grep -qi 'sound\|wave\|cannot' "$E2E_TMP/program.err" &&
  fail "the game complained: $(cat "$E2E_TMP/program.err")"

# The disk driver writes the mixed output as 16-bit stereo at the device's rate.
[ -s "$E2E_TMP/audio.raw" ] || fail "no sound reached the audio device"
peak=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$E2E_TMP/audio.raw" -n stat 2>&1 |
  awk '/Maximum amplitude/ {print $3}')
awk -v p="$peak" 'BEGIN {exit !(p > 0.05)}' || fail "the sound output is silent (peak $peak)"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP"/*.png "$E2E_SHOTS"/
echo "ok: installed game under $prefix started from another folder; sound peak $peak"
