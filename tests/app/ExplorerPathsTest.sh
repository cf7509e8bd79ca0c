#!/usr/bin/env bash
# The explorer's shortest answers to every ending, death and dream of the demo, played
# through the game's screens with --autoplay answers:...: each run must reach its
# screen, and the last screen of that kind it shows must be the one the explorer named.
set -euo pipefail
game="$1"; tables="$2"; data="$3"
report="$("$tables" explore "$data")"
# Every node, screen and collection entry of the demo is reached on some path, and the
# story never stops without a screen.
if never="$(echo "$report" | grep -E '  never|not in the table')"; then
  echo "FAIL the explorer reaches no path to:"; echo "$never"; exit 1
fi
if echo "$report" | grep -q "walk truncated"; then echo "FAIL the explorer ran out of states"; exit 1; fi
echo "$report" | grep -qx "stops without a screen: 0" || { echo "FAIL the story stops without a screen:"; echo "$report" | sed -n '/^stops without a screen/,$p'; exit 1; }
echo "ok   $(echo "$report" | head -1)"
# Plays the explorer's answers to one screen and checks that the game shows it.
check() {
  local kind="$1" id="$2" policy="$3" title="$4" out shown
  if [[ "$kind" == dream ]]; then
    # --until dream would stop at the first dream, and a later chapter's dream lies
    # behind the earlier ones: play the answers out and take the first dream shown
    # after the last answer, which is where the explorer's path meets it.
    # The run ends when the answers run out at the next chapter's first choice.
    if ! out="$("$game" --headless --lang en --autoplay "$policy")" &&
       [[ "$(echo "$out" | tail -1)" != "-- the answers ran out at choice "* ]]; then
      echo "FAIL $kind $id ($policy): $(echo "$out" | tail -1)"; return 1
    fi
    shown="$(echo "$out" | awk '/^> answer / { found = "" } /^== dream: / && found == "" { found = substr($0, 11) } END { print found }')"
  else
    if ! out="$("$game" --headless --lang en --autoplay "$policy" --until "$kind")"; then
      echo "FAIL $kind $id ($policy): $(echo "$out" | tail -1)"; return 1
    fi
    shown="$(echo "$out" | grep "^== $kind: " | tail -1 | sed "s/^== $kind: //")"
  fi
  if [[ "$shown" != "$title" ]]; then
    echo "FAIL $kind $id ($policy): reached \"$shown\", the explorer said \"$title\""; return 1
  fi
  echo "ok   $kind $id \"$title\" with $policy"
}

# The runs are independent (each autoplay keeps its saves in a folder of its own), so
# a few go at once; their lines are printed in the report's order.
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
checked=0
for kind in ending death dream; do
  # "endings: 1 of 1 reached" and its lines "  5001  answers:1,1 (2 answers)  "Title"".
  section="$(echo "$report" | awk -v head="${kind}s:" '$1 == head { on = 1; next } /^[^ ]/ { on = 0 } on')"
  while IFS= read -r line; do
    [[ -z "$line" ]] && continue
    id="$(echo "$line" | awk '{ print $1 }')"
    policy="$(echo "$line" | awk '{ print $2 }')"
    title="$(echo "$line" | sed -n 's/.*"\(.*\)"$/\1/p')"
    if [[ "$policy" == never ]]; then echo "FAIL $kind $id: the explorer reaches no path to it"; exit 1; fi
    [[ "$policy" == answers:* ]] || policy="answers:"
    checked=$((checked + 1))
    check "$kind" "$id" "$policy" "$title" > "$results/$(printf %04d "$checked")" 2>&1 &
    while [[ $(jobs -rp | wc -l) -ge 4 ]]; do wait -n || true; done
  done <<< "$section"
done
wait
[[ $checked -eq 0 ]] || cat "$results"/*
if grep -qs '^FAIL' "$results"/*; then exit 1; fi
[[ $checked -gt 0 ]] || { echo "FAIL the explorer reported no screens"; exit 1; }
# A list that runs out before the screen ends the run at the next choice, unreached.
if out="$("$game" --headless --lang en --autoplay answers:1 --until ending)"; then
  echo "FAIL answers:1 reached the ending"; exit 1
fi
[[ "$(echo "$out" | tail -1)" == "-- the answers ran out at choice 10000109" ]] || { echo "FAIL answers:1: $(echo "$out" | tail -1)"; exit 1; }
echo "ok   answers:1 runs out at the second choice"
