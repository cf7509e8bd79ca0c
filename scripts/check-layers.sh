#!/usr/bin/env bash
# Checks that no source folder includes a folder above it. The floors, lowest first,
# are the lines of the ```floors block in docs/architecture.md; a file's floor is the
# longest listed folder that holds it. Every folder of game/ must be listed, so a new
# one is placed before it is used.
#
#   check-layers.sh [ROOT]      (ROOT: the source tree, by default this script's)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
doc=docs/architecture.md

mapfile -t floors < <(awk '/^```floors$/ { inside = 1; next } inside && /^```/ { exit } inside && NF { print $1 }' "$doc")
if [[ ${#floors[@]} -eq 0 ]]; then
  echo "check-layers: $doc has no \`\`\`floors block" >&2
  exit 2
fi

failures=0
for dir in game/*/; do
  dir="${dir%/}"
  listed=0
  for floor in "${floors[@]}"; do [[ "$floor" == "$dir" ]] && listed=1; done
  if [[ $listed -eq 0 ]]; then
    echo "$dir: not among the floors in $doc"
    failures=$((failures + 1))
  fi
done

# Every include of a path with a folder, as "FILE:LINE", in the listed folders.
includes="$(mktemp)"
trap 'rm -f "$includes"' EXIT
for floor in "${floors[@]}"; do
  [[ -d "$floor" ]] || { echo "$floor: listed in $doc but missing"; failures=$((failures + 1)); continue; }
  find "$floor" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inc' \)
done | sort -u | xargs -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' > "$includes" || true

pattern='"([^"]+)"'

while IFS= read -r line; do
  file="${line%%:*}"
  [[ "${line#*:}" =~ $pattern ]] || continue
  included="${BASH_REMATCH[1]}"
  from=-1 to=-1 fromLen=0 toLen=0
  for i in "${!floors[@]}"; do
    f="${floors[$i]}"
    if [[ "$file" == "$f"/* && ${#f} -gt $fromLen ]]; then from=$i fromLen=${#f}; fi
    if [[ "$included" == "$f"/* && ${#f} -gt $toLen ]]; then to=$i toLen=${#f}; fi
  done
  # Includes outside the floors (system headers, tests/) are not the check's business.
  if [[ $to -gt $from ]]; then
    echo "$file includes $included: ${floors[$from]} stands below ${floors[$to]}"
    failures=$((failures + 1))
  fi
done < "$includes"

if [[ $failures -gt 0 ]]; then
  echo "check-layers: $failures include(s) against the floors of $doc"
  exit 1
fi
echo "check-layers: every include keeps to the floors of $doc"
