#!/usr/bin/env bash
# The browser page beside the desktop build, in one run (bench/web/web-bench.mjs): the
# demo story played to its ending as chat lines a second, the page's first frame after
# navigation, a whole frame at 1080 × 1960 and the download of an English first start.
# Usage: scripts/bench-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 4
QUORVEL_SKIP_DEPS=1 ./scripts/web.sh --jobs 4
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/web-bench.mjs "$PWD/build/release/app/quorvel" "$PWD/build/release/data" "$rounds"
