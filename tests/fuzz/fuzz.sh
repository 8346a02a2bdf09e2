#!/usr/bin/env bash
# Runs libFuzzer targets for a time each, on their seed corpus from tests/fuzz/corpus/<target>.
#
#   tests/fuzz/fuzz.sh [--fresh] SECONDS WORK_FOLDER FUZZER...
#
# Each FUZZER is a built fuzz_<target>. New inputs go to WORK_FOLDER/corpus/<target> (kept from
# run to run, emptied first with --fresh), never to the seed corpus; the log goes to
# WORK_FOLDER/<target>.log and a finding to WORK_FOLDER/<target>-crash-... (or -leak-,
# -timeout-, -oom-). FUZZ_JOBS targets run at once (default: all); FUZZ_FLAGS adds libFuzzer
# options. Prints each target's runs and exits non-zero when any target had a finding.
set -uo pipefail

fresh=0
if [ "${1:-}" = "--fresh" ]; then
  fresh=1
  shift
fi
if [ $# -lt 3 ]; then
  echo "usage: $0 [--fresh] SECONDS WORK_FOLDER FUZZER..." >&2
  exit 2
fi
seconds=$1
work=$2
shift 2
seeds="$(cd "$(dirname "$0")" && pwd)/corpus"
jobs=${FUZZ_JOBS:-$#}
mkdir -p "$work"

run_target() {
  local fuzzer=$1
  local target
  target=$(basename "$fuzzer")
  target=${target#fuzz_}
  local corpus="$work/corpus/$target"
  [ "$fresh" -eq 1 ] && rm -rf "$corpus"
  mkdir -p "$corpus"
  # An input that runs for a minute is a finding (a hang), as is one that takes 2 GB.
  # shellcheck disable=SC2086
  "$fuzzer" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$target-" ${FUZZ_FLAGS:-} "$corpus" "$seeds/$target" \
    >"$work/$target.log" 2>&1
  local status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "$target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "$target: FINDING (exit $status) after ${runs:-?} runs; see $work/$target.log"
    grep -m 5 -E 'ERROR|invariant violated|unexpected failure|runtime error|Test unit written' \
      "$work/$target.log" | sed 's/^/  /'
  fi
  return "$status"
}

failed=0
running=0
for fuzzer in "$@"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$fuzzer" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
