#!/usr/bin/env bash
# Runs every fuzz target of BIN_DIR for SECONDS each, side by side, on its seed corpus in
# fuzz/corpus/<name>/ (new inputs go to a scratch folder, so the committed corpus stays small).
# A crash leaves its input in build-fuzz/crashes/ and fails the run: once the fault is mended,
# add that input to the target's corpus so every later run replays it.
set -u
bin_dir=${1:?usage: run-fuzz.sh BIN_DIR [SECONDS]}
seconds=${2:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "$bin_dir/.." && pwd)/fuzz-runs
crashes=$(cd "$bin_dir/.." && pwd)/crashes
rm -rf "$out"
mkdir -p "$out" "$crashes"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

names=()
for target in "$bin_dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  names+=("$name")
  mkdir -p "$out/$name.corpus"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -dict="$top/fuzz/json.dict" -artifact_prefix="$crashes/$name-" \
    "$out/$name.corpus" "$top/fuzz/corpus/$name" >"$out/$name.log" 2>&1 &
done
wait

failed=0
for name in "${names[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -1)
  found=$(grep -c -E '^==[0-9]+==ERROR|^SUMMARY: (Address|UndefinedBehavior)Sanitizer|runtime error:|deadly signal|ERROR: libFuzzer' "$out/$name.log")
  printf '%-20s %12s executions  %s crashes\n' "$name" "${runs:-?}" "$found"
  if [ "$found" != 0 ] || [ -z "$runs" ]; then
    failed=1
    echo "---- $name (log: $out/$name.log)"
    grep -m 20 -E 'ERROR|runtime error|SUMMARY|Test unit written|#[0-9]+ 0x' "$out/$name.log"
  fi
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $bin_dir"; exit 1; }
exit $failed
