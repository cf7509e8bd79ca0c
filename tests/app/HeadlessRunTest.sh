#!/usr/bin/env bash
# Runs the game executable headless on the built content: a usage error exits 2, a
# run to the ready loading screen writes its frame as a PNG and exits 0, and the
# device identifier it made is kept for the next run, and the log file holds what the
# settings files hold wrong; an autoplay run presses a save problem's message. A run in a
# window (the display library's dummy driver) on a machine without a sound card stays
# silent and says so in one log line, with nothing on standard error.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
set +e
"$game" --frames 10 >/dev/null 2>&1
code=$?
set -e
[[ $code -eq 2 ]] || { echo "usage error gave $code, not 2"; exit 1; }
"$game" --headless --lang ko --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" \
  --frames 400 --screenshot "$work/shot.png"
[[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || { echo "no PNG written"; exit 1; }
id="$(cat "$work/config/device-id")"
"$game" --headless --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" \
  --frames 5 --screenshot "$work/again.png"
[[ "$(cat "$work/config/device-id")" == "$id" ]] || { echo "device identifier changed"; exit 1; }
# The resource folder of the environment is the one read: an empty one has no scenes.
log="$(QUORVEL_RESOURCES_DIR="$work/empty" "$game" --headless --log --save-dir "$work/save" \
  --config-dir "$work/config" --state-dir "$work/state" --frames 5 --screenshot "$work/empty.png" 2>&1)"
[[ "$log" == *"Scenes/Loading"*"missing"* ]] || { echo "QUORVEL_RESOURCES_DIR was not read: $log"; exit 1; }
# What the cloud settings hold wrong is in the log file, which opens before they are read.
printf '[1, 2' >"$work/config/cloud.json"
"$game" --headless --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" \
  --frames 5 --screenshot "$work/cloud.png"
grep -q "Cloud settings: .*cloud.json" "$work/state/quorvel.log" || { echo "the cloud settings' error is not in the log file"; exit 1; }
# A progress file damaged with its copy: the autoplay run meets the message on the
# loading screen, presses it, and plays the opening from its start to the first dream.
printf 'damaged' >"$work/save/Data_GameData.txt"
printf 'damaged' >"$work/save/Data_GameData.txt.bak"
out="$("$game" --headless --lang en --autoplay first --until dream --save-dir "$work/save" \
  --config-dir "$work/english" --state-dir "$work/state")" || { echo "the autoplay run under a save problem did not end at the dream"; exit 1; }
[[ "$(echo "$out" | head -1)" == "== message: "*"starts again from the beginning"* ]] || { echo "no save-problem message first: $(echo "$out" | head -1)"; exit 1; }
[[ "$(echo "$out" | grep -c '^10000100 ')" -eq 1 ]] || { echo "the opening line is not shown exactly once"; exit 1; }
# No sound card: ALSA is given an empty configuration, so that it finds no device here
# whatever the machine has.
: > "$work/no-cards.conf"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/no-cards.conf" "$game" --lang en \
  --save-dir "$work/silent" --config-dir "$work/silent" --state-dir "$work/silent" --frames 5 \
  --screenshot "$work/silent.png" 2> "$work/silent.err"
[[ ! -s "$work/silent.err" ]] || { echo "a run without a sound card printed on standard error:"; cat "$work/silent.err"; exit 1; }
sound="$(grep -ci 'sound' "$work/silent/quorvel.log" || true)"
[[ "$sound" == 1 ]] || { echo "a run without a sound card logged $sound lines about sound, not one:"; cat "$work/silent/quorvel.log"; exit 1; }
echo "ok"
