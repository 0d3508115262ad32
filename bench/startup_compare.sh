#!/usr/bin/env bash
# Start-up against a bare SDL2 window, side by side on one virtual X server:
# RUNS rounds, each starting the game and then the bare window, timed from
# just before each starts to its first picture on the screen. Prints both
# medians and their ratio (goal: the game at most 1.3 times the bare window).
#
# startup_compare.sh BIN_DIR [RUNS]
# Prints, as its last line:
#   startup game_median_ms=G bare_median_ms=B ratio=R runs=N
set -u
bin=$1
runs=${2:-15}
X11_SEND_CLOSE=${X11_SEND_CLOSE:-true}  # the harness wants it; the programs get SIGTERM
source "$(dirname "$0")/../tests/e2e/lib.sh"

e2e_begin
start_xvfb 1920x1080x24
game=()
bare=()
for run in $(seq "$runs"); do
  game+=("$("$bin/first-picture-time" --coloured "$bin/kelvro")") || fail "the game showed no picture"
  bare+=("$("$bin/first-picture-time" "$bin/bare-sdl-window")") || fail "the bare window showed nothing"
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "game ms: ${game[*]}"
echo "bare ms: ${bare[*]}"
g=$(median "${game[@]}")
b=$(median "${bare[@]}")
echo "startup game_median_ms=$g bare_median_ms=$b ratio=$(awk -v g="$g" -v b="$b" 'BEGIN {printf "%.2f", g / b}') runs=$runs"
