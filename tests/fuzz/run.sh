#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 20) from its seeds (the bad-input corpus and real data),
# and prints the executions of each. What the fuzzer finds new is kept in build/fuzz/corpus/<target>, so
# a later run starts from there; a crash leaves its input in build/fuzz/findings/ and fails the run.
#   tests/fuzz/run.sh [SECONDS]      (after: cmake --preset fuzz && cmake --build --preset fuzz)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-20}"
build=build/fuzz

seeds() {
  case "$1" in
    fuzz_stores) echo tests/data/bad/playerData tests/data/bad/itemCreated tests/data/persistence ;;
    fuzz_unlock) echo tests/data/bad/unlock tests/data/persistence ;;
    fuzz_color_text) echo tests/fuzz/seeds/color_text ;;
    fuzz_text_table) echo tests/data/bad/texts assets/Data/Localization ;;
    fuzz_script) echo tests/data/bad/script tests/play ;;
    fuzz_picture) echo tests/data/bad/pictures tests/fuzz/seeds/picture assets/Pictures/UI ;;
  esac
}

status=0
mkdir -p "$build/findings"
for target in fuzz_stores fuzz_unlock fuzz_color_text fuzz_text_table fuzz_script fuzz_picture; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/findings/$target.log"
  # shellcheck disable=SC2046
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$corpus" $(seeds "$target") >"$log" 2>&1; then
    result=ok
  else
    result="FAILED (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-16s %12s executions in %ss  %s\n' "$target" "${runs:-?}" "$seconds" "$result"
done
exit $status
