# Sourced by the web scripts: a private compiler configuration whose cache is writable
# (Debian's configuration freezes its cache, and the system libraries the compiler builds
# on first use go there), and the path where the toolchain's node finds Debian's modules.
quorvel_web_toolchain() {  # CACHE_FOLDER
  local cache=$1
  mkdir -p "$cache/emscripten-cache"
  local config="$cache/emscripten-config"
  sed -e '/^FROZEN_CACHE/d' -e '/^CACHE *=/d' /usr/share/emscripten/.emscripten >"$config.new"
  printf "\nFROZEN_CACHE = False\nCACHE = '%s'\n" "$cache/emscripten-cache" >>"$config.new"
  mv "$config.new" "$config"
  export EM_CONFIG="$config"
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
