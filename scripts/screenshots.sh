#!/usr/bin/env bash
# Regenerates the screenshots in docs/screenshots/ from headless runs of the game:
# each shot starts the game afresh (empty save and config folders, English device
# language) on the virtual clock and saves one frame. Usage:
#   scripts/screenshots.sh [build-folder]      (default: build/release, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
if [[ $# -eq 0 ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target quorvel quorvel-cloud
fi
game="$build/app/quorvel"
out=docs/screenshots
mkdir -p "$out"

# One shot a line: file name, frame to save, extra options for the game.
shots=(
  "loading-splash.png|60|"
  "loading-ready.png|400|"
  "notification-banner.png|650|--dev-show banner"
  "popup-two-buttons.png|600|--dev-show popup"
  "death-screen.png|700|--dev-show death"
  "dream-picture.png|575|--dev-show dream"
  "dream-screen.png|900|--dev-show dream"
  "ending-credits.png|2000|--dev-show credits"
  "chat-animation.png|880|--dev-show chat"
  "chat-monologue.png|1120|--dev-show chat"
  "chat-choice.png|2400|--dev-show chat"
  "prologue.png|600|--dev-show prologue"
  "timeline-map.png|900|--dev-show timeline"
  "timeline-checkpoints.png|900|--dev-show checkpoints"
  "checkpoint-confirmation.png|900|--dev-show checkpoint-popup"
  "chat-log.png|900|--dev-show chat-log"
  "lobby.png|900|--dev-show lobby"
  "history-grid.png|900|--dev-show history"
  "achievement-grid.png|900|--dev-show achievements"
  "history-picture-text.png|900|--dev-show history-picture"
  "followers.png|900|--dev-show followers"
  "profile.png|900|--dev-show profile"
  "settings-tab.png|900|--dev-show settings"
  "settings-languages.png|900|--dev-show settings-languages"
  "settings-credits.png|900|--dev-show settings-credits"
  "settings-transfer.png|900|--dev-show settings-transfer"
  # a scene from each chapter, along the first answers
  "story-day0.png|5000|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day1.png|10000|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day2.png|13000|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day3.png|18700|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day4.png|21500|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day5.png|23500|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day6.png|27000|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"
  "story-day7.png|31500|--autoplay answers:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"
)

for shot in "${shots[@]}"; do
  IFS='|' read -r name frames options <<<"$shot"
  work="$(mktemp -d)"
  # shellcheck disable=SC2086  # the options are split on purpose
  "$game" --headless --lang en --save-dir "$work/save" --config-dir "$work/config" \
    --state-dir "$work/state" --frames "$frames" --screenshot "$out/$name" $options
  rm -rf "$work"
  echo "wrote $out/$name"
done

# One contact sheet: the same chat screen (over) and the same popup (under) in each of
# the twelve languages, left to right in the language list's order.
languages=(en ja ko zh-Hans zh-Hant pt-BR de fr ru es id th)
sheet="$(mktemp -d)"
tiles=()
for view in "chat|2400|--dev-show chat" "popup|600|--dev-show popup"; do
  IFS='|' read -r kind frames options <<<"$view"
  for lang in "${languages[@]}"; do
    work="$(mktemp -d)"
    # shellcheck disable=SC2086  # the options are split on purpose
    "$game" --headless --lang "$lang" --save-dir "$work/save" --config-dir "$work/config" \
      --state-dir "$work/state" --frames "$frames" --screenshot "$sheet/$kind-$lang.png" $options
    rm -rf "$work"
    tiles+=(-label "$lang" "$sheet/$kind-$lang.png")
  done
done
montage -font "$(fc-match -f '%{file}' 'Noto Sans:bold')" -pointsize 28 -background '#f4f6f9' \
  "${tiles[@]}" -tile 12x2 -geometry 360x653+8+8 "$out/languages.png"
rm -rf "$sheet"
echo "wrote $out/languages.png"

# The live preview's banner: a copy of the content with a successor that does not
# exist. The preview's frames follow the real clock, so this one takes 15 seconds.
work="$(mktemp -d)"
cp -r content "$work/content"
sed -i 's/^\(10000118,[^,]*,[^,]*,[^,]*,[^,]*,\)10000119,/\110000199,/' "$work/content/ChatData.csv"
# Run from the copy's folder, so that the banner names the file as content/ChatData.csv.
root="$PWD" game_path="$(realpath "$game")"
(cd "$work" && "$game_path" --headless --lang en --save-dir save --config-dir config --state-dir state \
  --watch --content content --assets "$root/assets" --dev-show chat --frames 900 \
  --screenshot "$root/$out/watch-error-banner.png" > /dev/null)
rm -rf "$work"
echo "wrote $out/watch-error-banner.png"

# The cloud buttons against a quorvel-cloud on loopback: a successful upload, a failed
# download (nothing saved for this device) and the busy popup while the service is
# held stopped (SIGSTOP), so that the request waits.
cloud_shot() {  # name, cloud action, options for the game...
  local name=$1 action=$2 port=$3 stop=$4; shift 4
  local work; work="$(mktemp -d)"
  "$build/tools/cloud/quorvel-cloud" --port "$port" --database "$work/cloud.db" >"$work/service.out" 2>/dev/null &
  local service=$!
  for _ in $(seq 50); do grep -q listening "$work/service.out" 2>/dev/null && break; sleep 0.1; done
  [[ $stop == stop ]] && kill -STOP "$service"
  mkdir -p "$work/config"
  echo "{\"URL\": \"http://127.0.0.1:$port\", \"TimeoutMs\": 30000}" >"$work/config/cloud.json"
  "$game" --headless --lang en --save-dir "$work/save" --config-dir "$work/config" --state-dir "$work/state" \
    --autoplay first --cloud "$action" --screenshot "$out/$name" "$@" >/dev/null || true
  kill -CONT "$service" 2>/dev/null || true
  kill "$service" 2>/dev/null || true
  wait "$service" 2>/dev/null || true
  rm -rf "$work"
  echo "wrote $out/$name"
}
cloud_shot cloud-upload-saved.png upload 18481 run
cloud_shot cloud-download-failed.png download 18482 run
cloud_shot cloud-busy.png upload 18483 stop --frames 700
