#!/usr/bin/env bash
# Gathers the licence texts of the fonts and libraries the game ships with or links
# into assets/Licences/, one file per component as the credits name it: Debian's
# copyright file of the component's package (its copyright holders and licence texts),
# followed by the full text of the licence where that file only points to
# /usr/share/common-licenses. A developer tool: the outputs are committed, and the
# credits (content/Credit.csv) list the same components (a test keeps both in step).
#
#   assets-src/licences.sh
#
# Needs the packages named below installed (scripts/install-deps.sh installs them).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${QUORVEL_ASSETS_OUT:-$here/../assets}/Licences

# Component (as the credits name it) | Debian package | common licence appended
components=(
  "Noto Sans|fonts-noto-core|"
  "Noto Sans CJK|fonts-noto-cjk|"
  "SDL2|libsdl2-2.0-0|"
  "SDL2_image|libsdl2-image-2.0-0|"
  "SDL2_mixer|libsdl2-mixer-2.0-0|"
  "SDL2_ttf|libsdl2-ttf-2.0-0|"
  "FreeType|libfreetype6|"
  "HarfBuzz|libharfbuzz0b|"
  "ICU|libicu72|"
  "JSON for Modern C++|nlohmann-json3-dev|"
  "libcurl|libcurl4|"
  "OpenSSL|libssl3|Apache-2.0"
  "alsa-lib|libasound2|LGPL-2.1"
)

mkdir -p "$out"
rm -f "$out"/*.txt
for entry in "${components[@]}"; do
  IFS='|' read -r name package common <<<"$entry"
  copyright="/usr/share/doc/$package/copyright"
  [[ -f "$copyright" ]] || { echo "licences.sh: $copyright not found (apt-get install $package)" >&2; exit 1; }
  {
    echo "$name: the copyright and licence file of Debian's package $package."
    echo
    cat "$copyright"
    if [[ -n "$common" ]]; then
      echo
      echo "----- The full text of $common (/usr/share/common-licenses/$common) -----"
      echo
      cat "/usr/share/common-licenses/$common"
    fi
  } > "$out/$name.txt"
  echo "Licences/$name.txt"
done
