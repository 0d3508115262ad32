#!/usr/bin/env bash
# The QelLib example built against an installed QelLib, not the build tree,
# once with pkg-config and once with CMake's find_package; each build opens
# its window on a private X server, draws, takes the arrow keys and Space, and
# quits with status 0 on Escape.
#
# example_test.sh PREFIX EXAMPLE_DIR   (X11_SEND_CLOSE names the close helper)
set -u
source "$(dirname "$0")/../e2e/lib.sh"
prefix=$(cd "$1" && pwd)
example=$(cd "$2" && pwd)

e2e_begin
libdir=$(dirname "$(ls "$prefix"/lib/*/pkgconfig/qellib.pc "$prefix"/lib/pkgconfig/qellib.pc 2>/dev/null | head -n 1)")
[ -f "$libdir/qellib.pc" ] || fail "no qellib.pc under $prefix"
libdir=$(dirname "$libdir")

# pkg-config: the compiler sees only what qellib.pc says.
PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --exists --print-errors 'qellib >= 1' ||
  fail "pkg-config does not find qellib"
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs qellib)
g++ -std=c++20 -Wall -Wextra -Werror "$example/main.cpp" $flags -o "$E2E_TMP/by-pkg-config" \
  2>"$E2E_TMP/pkg-config-build.log" || fail "the pkg-config build failed"

# CMake: find_package(QelLib) in the installed tree.
cmake -S "$example" -B "$E2E_TMP/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >"$E2E_TMP/cmake-build.log" 2>&1 &&
  cmake --build "$E2E_TMP/cmake-build" >>"$E2E_TMP/cmake-build.log" 2>&1 ||
  fail "the CMake build failed"
grep -q "$prefix" "$E2E_TMP/cmake-build/CMakeCache.txt" || fail "CMake did not use $prefix"

export SDL_AUDIODRIVER=disk
start_xvfb 1024x768x24
run_example() {
  local name=$1 program=$2
  export SDL_DISKAUDIOFILE="$E2E_TMP/$name.raw"
  start_program env LD_LIBRARY_PATH="$libdir" "$program"
  wait_window "QelLib: moving sprite" 10
  wait_drawn "$WINDOW" 10
  screenshot "$WINDOW" "$E2E_TMP/$name-1.png"
  xdotool windowfocus --sync "$WINDOW" keydown Right keydown Down || fail "xdotool failed"
  sleep 0.6
  xdotool keyup Right keyup Down keydown space
  sleep 0.2
  xdotool keyup space
  sleep 0.3
  screenshot "$WINDOW" "$E2E_TMP/$name-2.png"
  cmp -s "$E2E_TMP/$name-1.png" "$E2E_TMP/$name-2.png" && fail "$name: the sprite did not move"
  # The sprite's white surround is its colour key: none of it may show.
  region_colours "$E2E_TMP/$name-2.png" 0 0 100000 100000 | grep -q '#FFFFFF' &&
    fail "$name: the sprite's colour key shows"
  xdotool windowfocus --sync "$WINDOW" keydown Escape
  wait_exit "$PROGRAM_PID" 3000
  xdotool keyup Escape
  [ "$EXIT_STATUS" -eq 0 ] || fail "$name: Escape ended it with status $EXIT_STATUS"
  peak=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}')
  awk -v p="${peak:-0}" 'BEGIN {exit !(p > 0.05)}' || fail "$name: Space made no sound (peak $peak)"
}
run_example pkg-config "$E2E_TMP/by-pkg-config"
run_example cmake "$E2E_TMP/cmake-build/moving-sprite"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP"/*.png "$E2E_SHOTS"/
echo "ok: the example built with pkg-config and with CMake against $prefix, ran and quit"
