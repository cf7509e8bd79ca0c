#!/usr/bin/env bash
# Builds the two Debian packages, quorvel_VERSION_amd64.deb (the game) and
# quorvel-cloud_VERSION_amd64.deb (the cloud-save service), into build/package/packages/
# with CMake's package generator, from an optimised build of the two programs only.
# See docs/packaging.md.
#
#   scripts/package.sh [-j JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then jobs=$2; fi
./scripts/install-deps.sh test
cmake --preset package >/dev/null
# The programs, their tables and the files made from them; nothing else of the tree.
cmake --build --preset package -j "$jobs" --target quorvel quorvel-cloud quorvel_content quorvel_package_files
rm -rf build/package/packages
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/packages/*.deb
