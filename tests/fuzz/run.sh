#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each of them for the given number
# of seconds (default 60), all at once, from the seed corpus in corpus/<target>/. Inputs that
# reach new code are kept in build-fuzz/corpus/<target>/, so a later run goes on from there;
# a finding is written to build-fuzz/findings/ and fails the run.
#   tests/fuzz/run.sh [seconds]
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-fuzz
targets=(fuzz_annotation_file fuzz_settings_file fuzz_arrow_commands fuzz_time_texts fuzz_gamepad_ini)

mkdir -p "$build/findings"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMOVREPET_FUZZ=ON \
  -DMOVREPET_TESTS=OFF -DMOVREPET_BENCH=OFF > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_targets -j"$(nproc)"

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" \
    "$build/corpus/$target" "$here/corpus/$target" > "$build/$target.log" 2>&1 &
  pids+=($!)
done

passed=0
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$build/$target.log
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    edges=$(grep -oE 'DONE +cov: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    all=$(grep -oE '\(([0-9]+) inline 8-bit counters\)' "$log" | grep -oE '[0-9]+' | head -n 1 || true)
    echo "$target: passed, $runs runs in $seconds s, $edges of $all instrumented edges reached"
  else
    failed=$((failed + 1))
    echo "$target: FAILED"
    grep -E 'property failed|ERROR:|runtime error|SUMMARY|Test unit written' "$log" | head -20
    echo "  reproduce: $build/fuzz/$target <the file named above>   (full log: $log)"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
