#!/usr/bin/env bash
# Measures the game's story loading and chat view against a peer story runtime (inkjs,
# pinned in bench/peers) on stories of the same size and shape, in one run:
#   - a first load of a 100,000-line story in a fresh process (ours: the story table
#     and the English text table; the peer: its compiled story), and the peak
#     resident memory of the process after it;
#   - lines per second: ours through the chat view (quorvel_bench_chat's
#     ChatStoryLines), the peer walking its story answering every choice;
#   - whole processes with the same story (quorvel_bench_process): the game itself,
#     headless, from process start to the loading screen's first frame and to the
#     lobby set up and drawn, and its peak resident memory; the peer's process loading
#     the story, to the story made, and its peak;
#   - the chat tab's idle frame as the window runs it (step, draw list and render) over
#     conversations restored without heights of 100, 10,000 and 100,000 lines (ours
#     only; the first round's run).
# The two sides run interleaved for ROUNDS rounds (5 by default); the table shows
# medians and the ratios between them. Usage: scripts/bench.sh [ROUNDS]
# With QUORVEL_BASELINE_STORYLOAD set to a quorvel_bench_storyload built from older
# code, that one loads the same story in every round too, and the table gains its
# load and memory rows and our ratios to them.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
lines=100000

./scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j 2 --target quorvel_bench_storyload quorvel_bench_chat quorvel_bench_process quorvel
(cd bench/peers && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=build/bench/bench
"$bin/quorvel_bench_storyload" make "$work/quorvel" "$lines"
node bench/peers/make-story.js "$lines" "$work/peer.json"

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  node bench/peers/load-story.js "$work/peer.json" >>"$work/peer.jsonl"
  "$bin/quorvel_bench_storyload" load "$work/quorvel" >>"$work/load.jsonl"
  if [[ -n "${QUORVEL_BASELINE_STORYLOAD:-}" ]]; then
    "$QUORVEL_BASELINE_STORYLOAD" load "$work/quorvel" >>"$work/baseline.jsonl"
  fi
  "$bin/quorvel_bench_chat" --benchmark_filter='^ChatStoryLines' --benchmark_format=json \
    2>/dev/null >"$work/chat-$round.json"
  "$bin/quorvel_bench_process" node bench/peers/load-story.js --load-only "$work/peer.json" \
    2>/dev/null >>"$work/peer-process.jsonl"
  # The game on the same story, with folders of its own: the lobby opens on a fresh save.
  game="$work/game-$round"
  "$bin/quorvel_bench_process" build/bench/app/quorvel --headless --report-startup --dev-show lobby \
    --data-dir "$work/quorvel/out" --save-dir "$game/save" --config-dir "$game/config" --state-dir "$game/state" \
    2>/dev/null >>"$work/game-process.jsonl"
  if [[ $round == 1 ]]; then
    "$bin/quorvel_bench_chat" --benchmark_filter='^ChatIdleFrameUnmeasured' --benchmark_format=json \
      2>/dev/null >"$work/idle.json"
  fi
done

node bench/peers/report.js "$work" "$rounds"
