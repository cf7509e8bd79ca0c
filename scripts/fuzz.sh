#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (preset "fuzz": AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzzer's coverage hooks) and runs each in turn for
# SECONDS (default 60), starting from its committed corpus. New inputs go to
# build/fuzz/corpus/<target>/, crashes to build/fuzz/findings/<target>/. Usage:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: table_reader save_file legacy_json
#                                              csv_compiler template preferences
#                                              cloud_document save_journal cloud_settings
#                                              font_descriptor timeline_layout late_files
# Set FUZZ_NICE=10 to run the fuzzers at a lower priority, FUZZ_JOBS for the build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(table_reader save_file legacy_json csv_compiler template preferences cloud_document
           save_journal cloud_settings font_descriptor timeline_layout late_files)
fi

QUORVEL_EXTRA_PACKAGES="clang libclang-rt-14-dev" ./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("quorvel_fuzz_$t"); done
cmake --build --preset fuzz -j "${FUZZ_JOBS:-2}" --target "${build_targets[@]}"

status=0
for name in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$name"
  findings="build/fuzz/findings/$name"
  mkdir -p "$corpus" "$findings"
  echo "== $name: ${seconds}s"
  # The dictionary of a target, when it has one, steers mutations towards its syntax.
  dict=()
  if [ -f "fuzz/dictionaries/$name.dict" ]; then dict=(-dict="fuzz/dictionaries/$name.dict"); fi
  if ! nice -n "${FUZZ_NICE:-0}" "build/fuzz/fuzz/quorvel_fuzz_$name" "${dict[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$name"; then
    echo "== $name: crash, see $findings/"
    status=1
  fi
done
exit $status
