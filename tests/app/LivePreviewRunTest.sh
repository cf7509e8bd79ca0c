#!/usr/bin/env bash
# The game's live preview from the outside: `quorvel --headless --watch` on a copy of
# the content reloads an edit, names a broken edit with the checker's message and
# keeps running, reloads the fix, and a stop signal ends it cleanly, its temporary
# folder removed.
#
#   LivePreviewRunTest.sh GAME CONTENT
set -euo pipefail
game="$1" content="$2"
work="$(mktemp -d)"
pid=""
# The game is waited for, so that it is gone before its folders are removed.
trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi; rm -rf "$work"' EXIT
mkdir -p "$work/tmp"
cp -r "$content" "$work/content"
out="$work/out"

# Waits up to 60 s for a line of the output that holds the text, after line $2.
wait_for() {
  local text="$1" after="$2"
  for _ in $(seq 600); do
    if tail -n +"$((after + 1))" "$out" | grep -qF -- "$text"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game ended"; cat "$out" "$work/err"; exit 1; }
    sleep 0.1
  done
  echo "FAIL: no line with \"$text\""; cat "$out"; exit 1
}
lines() { wc -l < "$out"; }

TMPDIR="$work/tmp" "$game" --headless --watch --content "$work/content" --lang en \
  --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" > "$out" 2> "$work/err" &
pid=$!
wait_for "watch: watching $work/content" 0

seen="$(lines)"
sed -i 's/^10000103,.*/10000103,Stay in and lock the door.,,,,,,,,,,,/' "$work/content/Multilingual.csv"
wait_for "watch: reloaded the tables" "$seen"

seen="$(lines)"
row="$(grep -n '^10000106,' "$work/content/ChatData.csv" | cut -d: -f1)"
sed -i 's/^\(10000106,[^,]*,[^,]*,[^,]*,[^,]*,\)10000108,/\199999999,/' "$work/content/ChatData.csv"
wait_for "$work/content/ChatData.csv:$row:6: error: Sel01_NextIndex_Suc: 99999999 is not a key of ChatData" "$seen"
wait_for "watch: the game runs on the last good tables" "$seen"

seen="$(lines)"
sed -i 's/^\(10000106,[^,]*,[^,]*,[^,]*,[^,]*,\)99999999,/\110000108,/' "$work/content/ChatData.csv"
wait_for "watch: the content has no errors now" "$seen"
wait_for "watch: reloaded the tables" "$seen"

kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
pid=""
[[ $code -eq 0 ]] || { echo "FAIL: exit $code after the stop signal"; cat "$work/err"; exit 1; }
[[ -z "$(ls -A "$work/tmp")" ]] || { echo "FAIL: the temporary folder was left: $(ls "$work/tmp")"; exit 1; }
echo "ok"
