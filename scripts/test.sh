#!/usr/bin/env bash
# Builds the project under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest. Findings of either sanitizer fail the run. Then builds the
# Debian packages and checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
# The Debian packages: built, then checked installed (docs/packaging.md).
./scripts/package.sh -j "$jobs"
ctest --test-dir build/package -L packaging -j "$jobs" --output-on-failure
