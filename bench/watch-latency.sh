#!/usr/bin/env bash
# How long a writer waits for an edit: starts `quorvel --headless --watch` on a copy of
# the content, lets the opening's conversation run to its choice at 10000117, then
# rewrites that choice's text several times (with sed -i, which renames a new file over
# the old one, as editors do) and times each write until the game prints the reloaded
# line with the new text. Prints each time, the median and its share of the two-second
# budget.
#
#   bench/watch-latency.sh [GAME] [CONTENT] [ROUNDS]
set -euo pipefail
game="${1:-build/release/app/quorvel}" content="${2:-content}" rounds="${3:-5}"
work="$(mktemp -d)"
pid=""
# The game is waited for, so that it is gone before its folders are removed.
trap 'if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi; rm -rf "$work"' EXIT
cp -r "$content" "$work/content"
texts="$work/content/Multilingual.csv" out="$work/out"

"$game" --headless --watch --content "$work/content" --lang en --dev-show chat \
  --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" > "$out" 2> "$work/err" &
pid=$!

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# Waits (up to 60 s) for a new line holding the text; prints the time it was seen.
wait_for() {
  local text="$1" after="$2" end=$(( $(now_ms) + 60000 ))
  while (( $(now_ms) < end )); do
    if tail -n +"$((after + 1))" "$out" | grep -qF -- "$text"; then now_ms; return 0; fi
    kill -0 "$pid" 2>/dev/null || { echo "the game ended" >&2; cat "$out" "$work/err" >&2; exit 1; }
    sleep 0.005
  done
  echo "no line with \"$text\"" >&2; cat "$out" >&2; exit 1
}

wait_for "watch: watching" 0 > /dev/null
# Rewrites the sources unchanged until a reload finds the chat waiting at the choice.
for _ in $(seq 60); do
  seen="$(wc -l < "$out")"
  cp "$texts" "$work/again.csv" && mv "$work/again.csv" "$texts"
  wait_for "watch: reloaded" "$seen" > /dev/null
  tail -n 1 "$out" | grep -qF "at node 10000117" && break
  sleep 1
done
tail -n 1 "$out" | grep -qF "at node 10000117" || { echo "the chat never reached 10000117" >&2; exit 1; }

times=()
for round in $(seq "$rounds"); do
  seen="$(wc -l < "$out")"
  start="$(now_ms)"
  sed -i "s|^10000117,[^,]*,|10000117,Stay silent (edit $round)/Open the door,|" "$texts"
  shown="$(wait_for "at node 10000117 (" "$seen")"
  tail -n +"$((seen + 1))" "$out" | grep -qF "Stay silent (edit $round)" || { echo "round $round: old text shown" >&2; exit 1; }
  times+=($((shown - start)))
  echo "round $round: ${times[-1]} ms from the write to the reloaded line"
  sleep 0.5
done
median="$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (rounds + 1) / 2 ))p")"
echo "median: $median ms, $(awk -v m="$median" 'BEGIN { printf "%.2f", m / 2000 }') of the 2 s budget"
