#!/usr/bin/env bash
# Both packages pass lintian without an error. The warnings it still gives are printed,
# and each one kept is explained in docs/packaging.md.
set -euo pipefail
packages="$1"
status=0
for deb in "$packages"/quorvel_*_amd64.deb "$packages"/quorvel-cloud_*_amd64.deb; do
  [ -f "$deb" ] || { echo "no package $deb"; exit 1; }
  echo "== lintian $(basename "$deb")"
  lintian --fail-on error --tag-display-limit 0 "$deb" || status=1
done
exit $status
