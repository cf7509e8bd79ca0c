#!/usr/bin/env bash
# Story tests: each folder under STORIES holds a small story (CSV tables that replace
# the bundled content's; its Multilingual.csv replaces texts by id and adds new ones)
# and transcripts (*.transcript). A transcript's "#" lines give the autoplay's
# arguments ("# args: --autoplay first --until ending") and its exit code
# ("# exit: 0"); the other lines are what the run must print, exactly.
#
#   StoryTranscriptTest.sh GAME TABLES CONTENT STORIES [--update]
#
# --update rewrites each transcript with what the run printed (keeping its "#" lines).
set -euo pipefail
game="$1" tables="$2" content="$3" stories="$4" update="${5:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

for story in "$stories"/*/; do
  name="$(basename "$story")"
  src="$work/$name/src" data="$work/$name/data"
  mkdir -p "$src"
  cp "$content"/*.csv "$src"/
  for table in "$story"*.csv; do
    [[ "$(basename "$table")" == Multilingual.csv ]] && continue
    cp "$table" "$src"/
  done
  if [[ -f "$story/Multilingual.csv" ]]; then
    # The story's rows first, then the bundled rows whose ids the story does not give.
    awk -F, 'FNR == 1 { if (NR == 1) print; next }
             NR == FNR { own[$1] = 1; print; next }
             !($1 in own) { print }' "$story/Multilingual.csv" "$content/Multilingual.csv" > "$src/Multilingual.csv"
  fi
  if ! "$tables" build "$src" "$data" > "$work/$name/build.log" 2>&1; then
    echo "FAIL $name: the story's tables do not build"; cat "$work/$name/build.log"
    failures=$((failures + 1)); continue
  fi
  for transcript in "$story"*.transcript; do
    label="$name/$(basename "$transcript")"
    args="$(sed -n 's/^# args: //p' "$transcript")"
    want_exit="$(sed -n 's/^# exit: //p' "$transcript")"
    [[ -n "$args" && -n "$want_exit" ]] || { echo "FAIL $label: no '# args:' or '# exit:' line"; failures=$((failures + 1)); continue; }
    set +e
    # shellcheck disable=SC2086  # the arguments are words on purpose
    "$game" --headless --lang en --data-dir "$data" $args > "$work/out" 2> "$work/err"
    code=$?
    set -e
    if [[ -n "$update" ]]; then
      { grep '^#' "$transcript"; cat "$work/out"; } > "$work/new" && mv "$work/new" "$transcript"
      echo "updated $label (exit $code)"
      continue
    fi
    if ! diff -u <(grep -v '^#' "$transcript") "$work/out" > "$work/diff"; then
      echo "FAIL $label: the transcript differs"; cat "$work/diff"; failures=$((failures + 1))
    elif [[ "$code" != "$want_exit" ]]; then
      echo "FAIL $label: exit $code, not $want_exit"; cat "$work/err"; failures=$((failures + 1))
    else
      echo "ok   $label"
    fi
  done
done
[[ $failures -eq 0 ]]
