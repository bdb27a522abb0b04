#!/bin/bash
# Builds the libFuzzer targets (preset "fuzz") and runs every one of them for
# SECONDS (default 60; 0: no time limit), FUZZ_JOBS (default 4) at a time;
# with FUZZ_RUNS=N a target stops once it has run N inputs. New inputs go to
# build/fuzz/corpus/<name> (the seeds in fuzz/corpus/<name> are only read);
# crashes to build/fuzz/findings/<name>/. Ends with a table of executions,
# executions per second and findings, and fails when there are findings.
#   scripts/fuzz.sh [seconds] [target...]
#   FUZZ_RUNS=10000000 FUZZ_JOBS=8 scripts/fuzz.sh 0      # ten million inputs each
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}
[ $# -gt 0 ] && shift
./scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
targets="$*"
[ -n "$targets" ] || targets=$(ls fuzz/targets/*.cpp | sed 's|.*/||; s|\.cpp$||')
run_one() {
  name=$1
  mkdir -p "$out/corpus/$name" "$out/findings/$name" "$out/logs"
  "$out/fuzzers/fuzz_$name" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs=$FUZZ_RUNS} -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$name/" "$out/corpus/$name" "fuzz/corpus/$name" \
    >"$out/logs/$name.log" 2>&1 || true
}
running=0
for name in $targets; do
  run_one "$name" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

failed=0
printf '%-26s %14s %10s %9s\n' target executions exec/s findings
for name in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/logs/$name.log" | tail -1)
  found=$(ls "$out/findings/$name" | wc -l)
  printf '%-26s %14s %10s %9s\n' "$name" "${runs:-?}" "${rate:-?}" "$found"
  [ "$found" -eq 0 ] && [ -n "$runs" ] || failed=1
done
[ $failed -eq 0 ] || echo "see $out/findings/ and $out/logs/"
exit $failed
