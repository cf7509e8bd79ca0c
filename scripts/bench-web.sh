#!/usr/bin/env bash
# The browser page beside the desktop build, in one run (bench/web/web-bench.mjs):
#   - the desktop benchmarks' own paths, on the desktop (build/bench) and compiled into
#     the bench page (bench/web/BenchPage.cpp, a page of its own in build/web-bench):
#     the first load of the generated 100,000-line story, chat lines a second through
#     the chat view on the long story, a whole frame of the chat at 1080 × 1960;
#   - the game's page (build/web): the demo story played to its ending, the first frame
#     after navigation, and the download of an English first start.
# Usage: scripts/bench-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-3}
jobs=${QUORVEL_JOBS:-4}
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target quorvel_bench_storyload quorvel_bench_chat quorvel_bench_ui
QUORVEL_SKIP_DEPS=1 ./scripts/web.sh --jobs "$jobs"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/bench/quorvel_bench_storyload make "$work/story" 100000 2>/dev/null
# The load reads the content tables and the English texts: the other languages' texts
# stay out of the bench page's package.
mkdir -p "$work/page-story"
for file in "$work/story/out"/*; do
  name=$(basename "$file")
  if [[ $name == Multilingual_* && $name != Multilingual_Eng.bytes ]]; then continue; fi
  cp "$file" "$work/page-story/"
done

# The bench page, built with the game's libraries into a build folder of its own.
prefix=$(./scripts/web/libraries.sh --jobs "$jobs")
source scripts/web/toolchain.sh
quorvel_web_toolchain "${QUORVEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-web}"
emcmake cmake -S . -B build/web-bench-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVEL_WEB_PREFIX="$prefix" -DQUORVEL_WEB_DATA="$root/build/release/data" \
  -DQUORVEL_WEB_FONTS="$root/build/web-fonts" -DQUORVEL_WEB_OUTPUT="$root/build/web-bench-build/unused" \
  -DQUORVEL_WEB_BENCH_STORY="$work/page-story" -DQUORVEL_WEB_BENCH_OUTPUT="$root/build/web-bench" >/dev/null
cmake --build build/web-bench-build -j "$jobs" --target quorvel_bench_page

node bench/web/web-bench.mjs "$root/build/release/app/quorvel" "$root/build/release/data" "$rounds" \
  "$root/build/bench/bench" "$work/story" "$root/build/web-bench"
