# Shared by the package tests (sourced): unpacking a package into a throwaway root and
# checking that what it depends on is installed on this machine.

# unpack DEB ROOT: the package's files under ROOT, as dpkg would install them.
unpack() {
  mkdir -p "$2"
  dpkg-deb -x "$1" "$2"
}

# dependencies_present DEB: every dependency of the package (one of each group of
# alternatives) is installed here at a version that satisfies it; names the ones missing.
dependencies_present() {
  local depends group alternative name relation version installed ok missing=()
  depends="$(dpkg-deb -f "$1" Depends)"
  [ -n "$depends" ] || { echo "$1 declares no dependencies"; return 1; }
  IFS=',' read -r -a groups <<<"$depends"
  for group in "${groups[@]}"; do
    ok=0
    IFS='|' read -r -a alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
      read -r name relation version <<<"$(echo "$alternative" | sed -E 's/^ *([^ (]+) *(\(([<>=]+) *([^)]+)\))?.*$/\1 \3 \4/')"
      installed="$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null || true)"
      [[ "$installed" == installed\ * ]] || continue
      if [ -z "$relation" ] || dpkg --compare-versions "${installed#installed }" "$relation" "$version"; then ok=1; break; fi
    done
    [ "$ok" -eq 1 ] || missing+=("$group")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "not installed here: ${missing[*]}"
    return 1
  fi
}
