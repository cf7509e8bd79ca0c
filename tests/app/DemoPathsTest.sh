#!/usr/bin/env bash
# The bundled demo story's two promised paths, played through the game's screens:
# the first answers reach the ending, the second answers reach a death.
set -euo pipefail
game="$1"
check() {
  local want="$1"; shift
  local out
  if ! out="$("$game" --headless --lang en "$@")"; then
    echo "FAIL $*: did not reach $want"; echo "$out" | tail -5; exit 1
  fi
  [[ "$(echo "$out" | tail -1)" == "-- reached $want" ]] || { echo "FAIL $*: $(echo "$out" | tail -1)"; exit 1; }
  echo "ok   $* ($(echo "$out" | grep -c '^> answer') answers)"
}
check ending --autoplay first --until ending
check death --autoplay second --until death
