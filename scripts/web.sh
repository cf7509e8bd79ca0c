#!/usr/bin/env bash
# Builds the game as a browser page into build/web/ with Debian's emscripten, or serves
# that folder on loopback:
#
#   scripts/web.sh [--jobs N]       build (the libraries once per machine, see web/libraries.sh)
#   scripts/web.sh serve [PORT]     serve build/web/ on 127.0.0.1 (PORT 0 or none: a free port)
#
# The page's tables come from the desktop release build (build/release/data), which is
# built first; its fonts are the Debian fonts the game's font descriptors name.
# QUORVEL_JOBS sets the jobs (default 4), QUORVEL_WEB_CACHE the libraries' cache,
# QUORVEL_CLOUD_URL the cloud service the page calls.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ "${1:-}" = serve ]; then
  exec node "$root/scripts/web/serve.mjs" "$root/build/web" "${2:-0}"
fi

jobs=${QUORVEL_JOBS:-4}
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--jobs N] | serve [PORT]" >&2; exit 2 ;;
  esac
done

[ -n "${QUORVEL_SKIP_DEPS:-}" ] || ./scripts/install-deps.sh
prefix=$(./scripts/web/libraries.sh --jobs "$jobs")
source scripts/web/toolchain.sh
quorvel_web_toolchain "${QUORVEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-web}"

# The tables, compiled by the desktop build's table tool (QUORVEL_WEB_TABLES: a data
# folder some other desktop build made).
tables=${QUORVEL_WEB_TABLES:-}
if [ -z "$tables" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target quorvel_content -j "$jobs"
  tables="$root/build/release/data"
fi
tables=$(cd "$tables" && pwd)

# The font files the descriptors name, from the system's fonts: those web/lazy-files.json
# names are fetched by the page on first use, the others go into the data package.
fonts="$root/build/web-fonts"
faces="$root/build/web-faces"
rm -rf "$fonts" "$faces"
mkdir -p "$fonts" "$faces"
# The faces a descriptor marks "Optional" are the page's own, made below.
for name in $(grep -v '"Optional"' assets/Fonts/*.json | sed -n 's/.*"File": *"\([^"]*\)".*/\1/p' | sort -u); do
  file=$(find /usr/share/fonts /usr/local/share/fonts -name "$name" -print -quit 2>/dev/null || true)
  if [ -z "$file" ]; then echo "web: the font $name is not installed (run scripts/install-deps.sh)" >&2; exit 1; fi
  if grep -q "\"$name\"" scripts/web/lazy-files.json; then cp -p "$file" "$faces/"; else cp -p "$file" "$fonts/"; fi
done

# The languages' own names in the settings' list ("日本語", "ภาษาไทย", …) are drawn before
# the faces of those languages arrive, from two small faces of just their letters cut
# from the same faces (the descriptors name them "Optional": the desktop has the whole).
names=$(python3 -c 'import re, sys; print("".join(sorted({c for s in re.findall(r"\"([^\"]*)\"", sys.stdin.read()) for c in s if ord(c) > 0x7f})))' \
  <game/localisation/Language.cpp)
pyftsubset "$faces/NotoSansCJK-Bold.ttc" --font-number=0 --text="$names" --layout-features='*' \
  --output-file="$fonts/LanguageNames-CJK-Bold.otf"
pyftsubset "$faces/NotoSansThai-Bold.ttf" --text="$names" --layout-features='*' \
  --output-file="$fonts/LanguageNames-Thai-Bold.ttf"

# The resources: the pictures and music that web/lazy-files.json names are fetched by the
# game when it first wants them; the others go into the data package.
node scripts/web/late-resources.mjs assets "$root/build/web-assets" "$root/build/web-late"
# The data package is made by the link, which reruns when this stamp changes: when a
# file that goes into the package changed, came or went.
stamp="$root/build/web-package.stamp"
listing=$(find "$tables" "$fonts" "$root/build/web-assets" -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum)
[ "$(cat "$stamp" 2>/dev/null)" = "$listing" ] || echo "$listing" >"$stamp"

# The linker's page goes to build/web-link; package.mjs gives its files their content's
# digest in their names, compresses them and adds the manifest and the service worker.
linked="$root/build/web-link"
out="$root/build/web"
mkdir -p "$linked"
# A build configured with other libraries (their versions changed) starts afresh: the
# configuration remembers where it found each.
if ! grep -qs "^QUORVEL_WEB_PREFIX:UNINITIALIZED=$prefix\$" build/web-build/CMakeCache.txt; then
  rm -f build/web-build/CMakeCache.txt
fi
# The cloud service's address and keys, as for the desktop build: QUORVEL_CLOUD_URL (and
# the other QUORVEL_CLOUD_* values) when set, else the build's defaults.
cloud=()
for name in QUORVEL_CLOUD_URL QUORVEL_CLOUD_GAME_SERVICE_ID QUORVEL_CLOUD_ENCRYPTION_KEY QUORVEL_CLOUD_PASSWORD; do
  if [ -n "${!name:-}" ]; then cloud+=("-D$name=${!name}"); fi
done
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVEL_WEB_PREFIX="$prefix" -DQUORVEL_WEB_DATA="$tables" \
  -DQUORVEL_WEB_FONTS="$fonts" -DQUORVEL_WEB_ASSETS="$root/build/web-assets" -DQUORVEL_WEB_STAMP="$stamp" \
  -DQUORVEL_WEB_OUTPUT="$linked" "${cloud[@]}" >/dev/null
cmake --build build/web-build -j "$jobs"
sizes=$(node scripts/web/package.mjs "$linked" "$faces" "$root/build/web-late" assets/Splash/Logo.png "$out")
echo "web: the page is in build/web/ ($(du -sh --exclude='*.br' --exclude='*.gz' "$out" | cut -f1)); sizes: $sizes"
echo "web: serve it with: scripts/web.sh serve"
