#!/usr/bin/env bash
# Builds the game and starts it on the bundled demo content. Extra arguments go to
# the game executable (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/app/quorvel "$@"
