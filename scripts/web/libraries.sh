#!/usr/bin/env bash
# Builds every library the page links for WebAssembly from Debian's source packages of
# the versions the desktop build links, into a cache folder outside the checkout keyed by
# those versions, the compiler's and this script's own text. A finished prefix is reused
# as it stands; prints the prefix on standard output.
#
#   scripts/web/libraries.sh [--jobs N]
#
# QUORVEL_WEB_CACHE: the cache folder (default ~/.cache/quorvel-web).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--jobs N]" >&2; exit 2 ;;
  esac
done

cache=${QUORVEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-web}
mkdir -p "$cache"
source "$here/toolchain.sh"
quorvel_web_toolchain "$cache"

# The desktop build's development package of each library; its source package and version
# are what the page is built from.
dev_packages=(zlib1g-dev libpng-dev libfreetype-dev libharfbuzz-dev libicu-dev libogg-dev libvorbis-dev
              libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev nlohmann-json3-dev libssl-dev)
sources=()
for p in "${dev_packages[@]}"; do
  s=$(dpkg-query -W -f='${source:Package}=${source:Version}' "$p" 2>/dev/null) || {
    echo "web libraries: $p is not installed (run scripts/install-deps.sh)" >&2; exit 1; }
  sources+=("$s")
done
key=$( { printf '%s\n' "${sources[@]}"; emcc --version 2>/dev/null | sed -n 1p; cat "$0" "$here/icu-data-items.txt"; } |
       sha256sum | cut -c1-16)
prefix="$cache/libs-$key"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work="$cache/work-$key"
log="$cache/build-$key.log"
# A build that stopped part way resumes after the last library it installed.
mkdir -p "$work/src" "$work/get" "$prefix"
echo "web libraries: building into $prefix (log: $log)" >&2
exec 3>&1 >>"$log" 2>&1

# Source packages through a private apt configuration with deb-src entries for the
# suites the system's own entries name; the system's configuration is left alone.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
cat >"$apt_dir/sources.list.d/quorvel-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::Etc::SourceList=/dev/null"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
mkdir -p "$apt_dir/cache/archives/partial"
apt-get "${apt_options[@]}" update -q
declare -A srcdir
for s in "${sources[@]}"; do
  name=${s%%=*}
  # Downloads are kept beside the cache, so a failed build does not fetch them again.
  mkdir -p "$cache/sources/$s"
  ln -sfn "$cache/sources/$s" "$work/get/$name"
  # A security update may have replaced the installed revision in the archive; the newest
  # revision of the same upstream version stands in for it then.
  if ls "$work/get/$name"/*.dsc >/dev/null 2>&1; then :
  elif ! (cd "$work/get/$name" && apt-get "${apt_options[@]}" source --download-only -q "$s"); then
    echo "web libraries: $s is no longer served; taking the archive's newest $name" >&2
    (cd "$work/get/$name" && apt-get "${apt_options[@]}" source --download-only -q "$name")
  fi
  dsc=$(ls "$work/get/$name"/*.dsc)
  [ -d "$work/src/$name" ] || dpkg-source --no-check -x "$dsc" "$work/src/$name"
  srcdir[$name]="$work/src/$name"
done
echo "sources unpacked" >&2

export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH=
# Optimised for size: the page's first start downloads the module, so every library is
# built as small as the compiler makes it (the same integer and floating-point results as
# any other optimisation level: no fast-math, no contraction on WebAssembly).
flags="-Oz"
built() { [ -f "$work/done-$1" ]; }
cmake_lib() {  # NAME SOURCE [cmake options...]
  local name=$1 src=$2; shift 2
  built "$name" && return 0
  echo "building $name" >&2
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS_MINSIZEREL="-DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="-DNDEBUG" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@"
  cmake --build "$work/build/$name" -j "$jobs"
  cmake --install "$work/build/$name"
  touch "$work/done-$name"
}

cmake_lib nlohmann-json "${srcdir[nlohmann-json3]}" -DJSON_BuildTests=OFF -DJSON_Install=ON
# zlib's CMake build wants Windows files that Debian's source leaves out; its own
# configure script builds the static library alone.
built zlib || {
  echo "building zlib" >&2
  rm -rf "$work/build/zlib" && cp -a "${srcdir[zlib]}" "$work/build/zlib"
  (cd "$work/build/zlib" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install)
  touch "$work/done-zlib"
}
# OpenSSL's cipher and digest library, which the cloud protocol's encryption uses (AES-256
# in CBC mode, SHA-256, random bytes, base64); no assembly, threads, sockets or programs,
# and none of the ciphers, digests and message formats the page never asks for (its
# default provider would otherwise bring them all into the module).
built openssl || {
echo "building OpenSSL" >&2
rm -rf "$work/build/openssl" && cp -a "${srcdir[openssl]}" "$work/build/openssl"
(cd "$work/build/openssl" && CFLAGS="$flags" emconfigure ./Configure linux-generic32 no-asm no-threads no-shared \
  no-dso no-engine no-afalgeng no-async no-sock no-tests no-ui-console \
  no-aria no-bf no-blake2 no-camellia no-cast no-des no-idea no-md4 no-mdc2 no-rc2 no-rc4 no-rmd160 no-seed \
  no-siphash no-sm2 no-sm3 no-sm4 no-whirlpool no-scrypt no-srp no-gost no-cms no-ts no-ocsp no-ct \
  no-rfc3779 no-comp \
  --prefix="$prefix" --libdir=lib &&
  sed -i 's|^CROSS_COMPILE=.*$|CROSS_COMPILE=|' Makefile &&
  emmake make -j "$jobs" build_generated && emmake make -j "$jobs" libcrypto.a &&
  mkdir -p "$prefix/include" "$prefix/lib" && cp -r include/openssl "$prefix/include/" && cp libcrypto.a "$prefix/lib/")
touch "$work/done-openssl"
}
cmake_lib libpng "${srcdir[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# FreeType's rasteriser flattens curves one way where SSE2 is (the desktop) and another
# elsewhere; with the browser's SIMD standing in for SSE2 it draws the desktop's pixels.
flags_before=$flags
flags="$flags -msimd128 -msse2"
cmake_lib freetype "${srcdir[freetype]}" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
flags=$flags_before
cmake_lib harfbuzz "${srcdir[harfbuzz]}" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_ICU=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
# The CMake builds of libogg and libvorbis read type sizes from a test program, which a
# cross build cannot run; their configure scripts work them out at compile time. Their
# copies of config.sub predate the emscripten system name, so the host is named as a
# WebAssembly Linux; the compiler wrapper's variables pick the tools.
cross_host=wasm32-unknown-linux
configure_lib() {  # NAME SOURCE [configure options...]
  local name=$1 src=$2; shift 2
  built "$name" && return 0
  echo "building $name" >&2
  rm -rf "$work/build/$name" && cp -a "$src" "$work/build/$name"
  (cd "$work/build/$name" && CFLAGS="$flags" emconfigure ./configure --host="$cross_host" \
    --prefix="$prefix" --enable-static --disable-shared "$@" && emmake make -j "$jobs" && emmake make install)
  touch "$work/done-$name"
}
configure_lib libogg "${srcdir[libogg]}"
configure_lib libvorbis "${srcdir[libvorbis]}" --with-ogg="$prefix" --disable-docs --disable-examples --disable-oggtest
# The page uses the platform library's video, events, timers and audio: no joysticks,
# haptics, sensors, power or file-system queries.
cmake_lib SDL2 "${srcdir[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
  -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
cmake_lib SDL2_ttf "${srcdir[libsdl2-ttf]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_lib SDL2_image "${srcdir[libsdl2-image]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
cmake_lib SDL2_mixer "${srcdir[libsdl2-mixer]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF

# ICU cross-compiles against a native build of the same source (its tools package the
# data). Debian's source carries the data as one prebuilt package; its native icupkg cuts
# that to the items icu-data-items.txt keeps (the break iterators and the locales of the
# game's twelve languages), and the cross build compiles the cut package into its library.
built icu || {
echo "building ICU" >&2
icu_src="${srcdir[icu]}/source"
mkdir -p "$work/build/icu-native" "$work/build/icu"
built icu-native || {
  (cd "$work/build/icu-native" && "$icu_src/runConfigureICU" Linux --disable-tests --disable-samples \
    --disable-extras --disable-icuio --disable-layoutex && make -j "$jobs")
  touch "$work/done-icu-native"
}
icu_dat=$(ls "$icu_src"/data/in/icudt*l.dat)
icupkg=("$work/build/icu-native/bin/icupkg")
export LD_LIBRARY_PATH="$work/build/icu-native/lib"
# The package as the source has it is kept aside; each build cuts from it. Both keep
# the package's file name, after which its items are named.
icu_name=$(basename "$icu_dat")
mkdir -p "$work/icu-whole" "$work/icu-cut"
[ -f "$work/icu-whole/$icu_name" ] || cp "$icu_dat" "$work/icu-whole/$icu_name"
"${icupkg[@]}" -l "$work/icu-whole/$icu_name" | sort >"$work/icu-items-all.txt"
grep -E -f <(grep -v '^#' "$here/icu-data-items.txt" | sed '/^$/d') "$work/icu-items-all.txt" >"$work/icu-items-keep.txt"
comm -23 "$work/icu-items-all.txt" "$work/icu-items-keep.txt" >"$work/icu-items-drop.txt"
# The root's break rules name the word, sentence and title rules and the dictionaries
# of every script; ICU opens those only when asked for them, so their absence is let be.
"${icupkg[@]}" --ignore-deps -r "$work/icu-items-drop.txt" "$work/icu-whole/$icu_name" "$work/icu-cut/$icu_name"
cp "$work/icu-cut/$icu_name" "$icu_dat"
unset LD_LIBRARY_PATH
# The data build unpacks the cut package with icupkg again, which would refuse it for the
# same missing items: it runs the native tools through a folder whose icupkg lets them be.
tools="$work/build/icu-tools"
rm -rf "$tools" && mkdir -p "$tools"
for tool in "$work/build/icu-native/bin/"*; do ln -s "$tool" "$tools/"; done
rm "$tools/icupkg"
printf '#!/bin/sh\nexec "%s" --ignore-deps "$@"\n' "$work/build/icu-native/bin/icupkg" >"$tools/icupkg"
chmod +x "$tools/icupkg"
(cd "$work/build/icu" && CFLAGS="$flags" CXXFLAGS="$flags" emconfigure "$icu_src/configure" \
  --host="$cross_host" --with-cross-build="$work/build/icu-native" --enable-static --disable-shared \
  --disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex --disable-tools \
  --with-data-packaging=static --prefix="$prefix" &&
  # The data goes into the library as C, not as the host's assembly.
  icu_pkgdata=(PKGDATA_OPTS="-w -O $work/build/icu/data/icupkg.inc" TOOLBINDIR="$tools") &&
  emmake make -j "$jobs" "${icu_pkgdata[@]}" && emmake make install "${icu_pkgdata[@]}")
cp "$work/icu-items-keep.txt" "$prefix/icu-data-items.txt"
touch "$work/done-icu"
}

printf '%s\n' "${sources[@]}" >"$prefix/.complete"
rm -rf "$work"
exec 1>&3
echo "$prefix"
