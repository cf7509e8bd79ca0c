#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. Idempotent: apt-get runs only
# when something is missing. Usage: scripts/install-deps.sh [SET]
#   play   what building and running the game needs (scripts/play.sh)
#   test   that and what the tests, benchmarks and checks use besides (the default)
set -euo pipefail

set_name="${1:-test}"
packages=(
  cmake ninja-build g++ ccache pkg-config
  nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libicu-dev
  libharfbuzz-dev libfreetype-dev libpng-dev
  fonts-noto-core fonts-noto-cjk
  libcurl4-openssl-dev libssl-dev openssl libcpp-httplib-dev libsqlite3-dev
  libpq-dev libpqxx-dev libboost-dev libsodium-dev libsystemd-dev
)
case "$set_name" in
  play) ;;
  test)
    packages+=(
      libgtest-dev libgmock-dev libbenchmark-dev
      graphviz imagemagick librsvg2-bin sox libsox-fmt-all
      postgresql haproxy
      dpkg-dev lintian desktop-file-utils appstream help2man systemd
      # The web build: the compiler, the tools that fetch and unpack Debian's source
      # packages of the libraries it compiles for the browser, the font subsetter of
      # the language names' faces, and the browser its tests drive.
      emscripten xz-utils bzip2 fonttools chromium
    )
    # npm installs the browser driver of the web tests; a machine whose Node.js already
    # brings npm keeps it (Debian's npm cannot sit beside another distribution of Node.js).
    if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi ;;
  *) echo "install-deps.sh: unknown set '$set_name' (play or test)" >&2; exit 2 ;;
esac
# Callers add what only they need (scripts/fuzz.sh: the clang toolchain and libFuzzer).
if [ -n "${QUORVEL_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$QUORVEL_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
