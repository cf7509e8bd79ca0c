#!/usr/bin/env bash
# The bundled demo story's two promised paths, played through the game's screens:
# the first answers reach the ending, the second answers reach a death. Quill welcomes
# back only a player who has reached an ending: not one who restarts the opening after
# finishing chapter 1. At the tower the same answer leads two ways by Tobin's trust.
set -euo pipefail
game="$1"; tables="$2"; data="$3"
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

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
folders=(--save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state")
# The opening's dream, then chapter 1 to its dream (its achievement 2003), then the
# opening again from its first checkpoint.
"$game" --headless --lang en --autoplay first --until dream "${folders[@]}" >/dev/null
out="$("$game" --headless --lang en --autoplay first --until dream --restart-checkpoint 1100 "${folders[@]}")"
echo "$out" | grep -q "^== restarted at 10000100" || { echo "FAIL no restart at the opening"; echo "$out" | tail -5; exit 1; }
if echo "$out" | grep -q "^10000101 "; then echo "FAIL Quill welcomed back a player who reached no ending"; exit 1; fi
echo "ok   no welcome back after chapter 1 and a restart"
out="$("$game" --headless --lang en --autoplay first --until ending --restart-checkpoint 1100)"
echo "$out" | grep -q "^10000101 left Quill: Welcome back" || { echo "FAIL no welcome back after the ending"; exit 1; }
echo "ok   welcome back after the ending"

# The conditional answer at the tower: "Hand Tobin the second rope" takes his trust
# (Tobin >= 20) to his taking it (80000131); without it the same answer leads to his
# shaking hands (80000132). The explorer's answers to each line play them.
report="$("$tables" explore "$data")"
for pair in 80000131:"ok. got it" 80000132:"i can't. my hands"; do
  node="${pair%%:*}"; line="${pair#*:}"
  answers="$(echo "$report" | sed -n "s/^  $node  answers:\([0-9,]*\) .*/\1/p")"
  [[ -n "$answers" ]] || { echo "FAIL the explorer reaches no path to $node"; exit 1; }
  out="$("$game" --headless --lang en --autoplay "answers:$answers" || true)"
  echo "$out" | grep -q "^> answer 1: Hand Tobin the second rope$" || { echo "FAIL $node: the tower's choice was not answered"; exit 1; }
  echo "$out" | grep -q "^$node left Tobin: $line" || { echo "FAIL $node: answers:$answers did not lead to it"; echo "$out" | tail -4; exit 1; }
  echo "ok   the tower's first answer leads to $node by Tobin's trust"
done
