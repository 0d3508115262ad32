#!/usr/bin/env bash
# Every whole-game regression kept as files in a folder (tests/replays):
# NAME.replay is a kelvro-replay script; kelvro-replay's output for it, each
# sound command and the exit, must be NAME.expected line for line, its exit
# status the code on that file's exit line, and each shot it takes must have
# the SHA-256 listed in NAME.shots (as sha256sum writes them).
#
#   replay_files_test.sh KELVRO_REPLAY FOLDER
#   replay_files_test.sh KELVRO_REPLAY FOLDER --update SHOTS_FOLDER
#
# With --update the expectations are written anew from the program as it is,
# and every shot is left in SHOTS_FOLDER as NAME.SHOT.png to be looked at.
set -u
replay=$1
folder=$(cd "$2" && pwd)
update=${3:-}
shots_folder=${4:-}
[ "$update" != --update ] || [ -n "$shots_folder" ] || { echo "--update wants a SHOTS_FOLDER" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvro-replays.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
count=0

for script in "$folder"/*.replay; do
  name=$(basename "$script" .replay)
  out="$work/$name"
  mkdir -p "$out"
  count=$((count + 1))
  "$replay" "$script" "$out" >"$out/output.txt" 2>"$out/errors.txt"
  status=$?
  if [ "$update" = --update ]; then
    cp "$out/output.txt" "$folder/$name.expected"
    rm -f "$folder/$name.shots"
    if compgen -G "$out/*.bmp" >/dev/null; then
      (cd "$out" && sha256sum -- *.bmp) >"$folder/$name.shots"
      mkdir -p "$shots_folder"
      for shot in "$out"/*.bmp; do
        convert "$shot" "$shots_folder/$name.$(basename "$shot" .bmp).png"
      done
    fi
    echo "$name: updated (exit $status)"
    continue
  fi
  problems=()
  if ! diff -u "$folder/$name.expected" "$out/output.txt" >"$out/diff.txt" 2>&1; then
    problems+=("the output differs from $name.expected:")
  fi
  expected_status=$(awk '$2 == "exit" {print $3}' "$folder/$name.expected" 2>/dev/null | tail -n 1)
  [ "$status" = "${expected_status:-missing}" ] ||
    problems+=("exit status $status, expected ${expected_status:-none}")
  if [ -f "$folder/$name.shots" ]; then
    (cd "$out" && sha256sum --check --quiet "$folder/$name.shots") >"$out/shots.txt" 2>&1 ||
      problems+=("shots differ: $(tr '\n' ' ' <"$out/shots.txt")")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "$name: passed"
  else
    failed=$((failed + 1))
    echo "$name: FAILED"
    printf '  %s\n' "${problems[@]}"
    head -n 40 "$out/diff.txt" "$out/errors.txt" 2>/dev/null | sed 's/^/    /'
  fi
done
[ "$count" -gt 0 ] || { echo "no .replay files in $folder"; exit 1; }
[ "$update" = --update ] && exit 0
echo "$((count - failed)) of $count replays passed"
[ "$failed" -eq 0 ]
