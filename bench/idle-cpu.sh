#!/usr/bin/env bash
# What a screen where nothing moves costs: starts the game in a real window on its own
# Xvfb display (no sound device), waits for the screen to settle, then reads the
# process's CPU time over a stretch of wall time and prints it as a share of one core.
#
#   bench/idle-cpu.sh [GAME] [SETTLE_S] [MEASURE_S] [GAME OPTIONS...]
#   bench/idle-cpu.sh build/bench/app/quorvel 12 10 --dev-show lobby
#
# Needs Xvfb (Debian's xvfb package: QUORVEL_EXTRA_PACKAGES=xvfb scripts/install-deps.sh).
set -euo pipefail
game="${1:-build/bench/app/quorvel}" settle="${2:-12}" measure="${3:-10}"
shift $(($# < 3 ? $# : 3))
work="$(mktemp -d)"
xvfb="" pid=""
trap 'for p in $pid $xvfb; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
# A display number nobody else on the machine holds.
display=""
for n in $(seq 100 599); do
  if [[ ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --config-dir "$work/config" \
  --state-dir "$work/state" "$@" >/dev/null 2>"$work/err" &
pid=$!
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks) s0=$(date +%s.%N)
sleep "$measure"
t1=$(ticks) s1=$(date +%s.%N)
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v what="$*" \
  'BEGIN { printf "%s: %.2f %% of a core over %.1f s\n", what, 100 * t / hz / (s1 - s0), s1 - s0 }'
