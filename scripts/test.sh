#!/usr/bin/env bash
# Builds the project under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest. Findings of either sanitizer fail the run. Then builds the
# Debian packages and checks them, and builds the browser page and runs its tests in
# headless Chromium.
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

# The browser page: built with the asan build's tables, then driven in the system's
# headless Chromium against the desktop executable's runs.
# The libraries' builds are make and configure runs that gain little past 8 jobs.
web_jobs=$(( jobs < 8 ? jobs : 8 ))
QUORVEL_SKIP_DEPS=1 QUORVEL_WEB_TABLES=build/asan/data ./scripts/web.sh --jobs "$web_jobs"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
# One file at a time (each starts its own browser), whatever the Node.js version.
export QUORVEL_GAME="$PWD/build/asan/app/quorvel" QUORVEL_DATA_DIR="$PWD/build/asan/data" \
  QUORVEL_CLOUD_SERVICE="$PWD/build/asan/tools/cloud/quorvel-cloud"
web_failed=0
for file in tests/web/*.test.mjs; do
  node --test "$file" || web_failed=1
done
exit "$web_failed"
