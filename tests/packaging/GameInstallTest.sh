#!/usr/bin/env bash
# The game's package, unpacked into a throwaway root with its dependencies checked as
# installed here, behaves as the build tree does: run from a folder outside the
# checkout, the installed executable reads the tables and resources under its own
# prefix, prints the same autoplay transcript as the build tree's executable, keeps
# the player's files in the XDG folders, and QUORVEL_RESOURCES_DIR still overrides.
# Its desktop entry, AppStream metadata, icons and manual page are valid.
#
#   GameInstallTest.sh PACKAGES_DIR BUILD_GAME BUILD_DATA_DIR SOURCE_ASSETS_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/Unpack.sh"
packages="$1" built="$2" data="$3" assets="$4"
deb="$(ls "$packages"/quorvel_*_amd64.deb)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
fail() { echo "FAIL: $*"; exit 1; }

unpack "$deb" "$root"
dependencies_present "$deb" || fail "the package's dependencies are not all installed"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-noto-core' || fail "no dependency on Debian's Noto fonts"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-noto-cjk' || fail "no dependency on Debian's CJK fonts"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' || fail "the shared libraries' packages are not declared"
# The fonts come from those packages, not from copies.
if find "$root" -name '*.tt[fc]' -o -name '*.otf' | grep -q .; then fail "the package carries font files"; fi

game="$root/usr/games/quorvel"
[ -x "$game" ] || fail "no /usr/games/quorvel"
ls "$root/usr/share/games/quorvel/data" | grep -q . || fail "no tables in /usr/share/games/quorvel/data"
[ -d "$root/usr/share/games/quorvel/assets/Scenes" ] || fail "no resources in /usr/share/games/quorvel/assets"

# Desktop integration.
desktop="$root/usr/share/applications/io.quorvel.game.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=/usr/games/quorvel' "$desktop" || fail "the desktop entry does not start /usr/games/quorvel"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/io.quorvel.game.metainfo.xml" ||
  fail "appstreamcli validate"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/io.quorvel.game.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/io.quorvel.game.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  # PNG: the width and height are the big-endian words at bytes 16 and 20.
  dims="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$dims" = "${size}x${size}" ] || fail "the ${size} px icon is $dims"
done
page="$root/usr/share/man/man6/quorvel.6.gz"
[ -f "$page" ] || fail "no manual page quorvel(6)"
warnings="$(zcat "$page" | LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z - 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
zcat "$page" | grep -q 'autoplay' || fail "the manual page lacks the options"

# Run from elsewhere, with no build tree in sight and a home of its own.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME QUORVEL_DATA_DIR QUORVEL_RESOURCES_DIR QUORVEL_LOG
[ "$("$game" --version)" = "quorvel $(dpkg-deb -f "$deb" Version)" ] || fail "--version: $("$game" --version)"

"$game" --headless --lang en --autoplay first --until dream --log >"$work/installed.txt" 2>"$work/installed.log" ||
  fail "the installed game did not reach the dream: $(tail -3 "$work/installed.txt")"
grep -q "Tables from $root/usr/share/games/quorvel/data, resources from $root/usr/share/games/quorvel/assets" \
  "$work/installed.log" || fail "the installed game did not read its own files: $(grep 'Tables from' "$work/installed.log")"
# Every face the font descriptors name is found where Debian's font packages put it.
if grep 'no font file' "$work/installed.log"; then fail "font files missing from the system's font folders"; fi
QUORVEL_DATA_DIR="$data" QUORVEL_RESOURCES_DIR="$assets" \
  "$built" --headless --lang en --autoplay first --until dream >"$work/built.txt" ||
  fail "the build tree's game did not reach the dream"
diff -u "$work/built.txt" "$work/installed.txt" || fail "the transcripts differ"
[ "$(tail -1 "$work/installed.txt")" = "-- reached dream" ] || fail "the transcript does not end at the dream"

# The player's files go to the XDG folders, under the home or where XDG_* say.
"$game" --headless --frames 200 --screenshot "$work/shot.png" >/dev/null 2>&1 || fail "a headless run failed"
[ -f "$HOME/.local/state/quorvel/quorvel.log" ] || fail "no log in ~/.local/state/quorvel"
[ -f "$HOME/.config/quorvel/device-id" ] || fail "no preferences in ~/.config/quorvel"
XDG_CONFIG_HOME="$work/xdg-config" XDG_STATE_HOME="$work/xdg-state" XDG_DATA_HOME="$work/xdg-data" \
  "$game" --headless --frames 200 --screenshot "$work/shot2.png" >/dev/null 2>&1 || fail "a headless run failed"
[ -f "$work/xdg-state/quorvel/quorvel.log" ] && [ -f "$work/xdg-config/quorvel/device-id" ] ||
  fail "XDG_STATE_HOME and XDG_CONFIG_HOME were not followed"

# The environment still overrides the installed resources: an empty folder has no scenes.
log="$(QUORVEL_RESOURCES_DIR="$work/empty" "$game" --headless --log --frames 5 --screenshot "$work/empty.png" 2>&1 || true)"
[[ "$log" == *"Scenes/Loading"*"missing"* ]] || fail "QUORVEL_RESOURCES_DIR was not read"
echo "ok: $(grep -c '' "$work/installed.txt") transcript lines, the same from the package and the build tree"
