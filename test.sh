#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite in build/, the same suite
# built with AddressSanitizer and UBSan in build-asan/, and a 60 s run of every fuzz target
# (clang, build-fuzz/). The last line adds them all up; any failure makes the exit code non-zero.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" run test || exit 1

passed=0
failed=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Adds the counts of a ctest run's summary line; a run without one counts as one failure.
count_ctest() {
  local summary
  summary=$(grep -oE '[0-9]+ tests failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$summary" ]; then failed=$((failed + 1)); return; fi
  local bad=${summary%% *} all=${summary##* }
  passed=$((passed + all - bad))
  failed=$((failed + bad))
}

"$root/scripts/build.sh" -DMOVREPET_TESTS=ON || exit 1
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" | tee "$logs/suite"
count_ctest "$logs/suite"

echo "== the suite under AddressSanitizer and UBSan (build-asan/)"
if cmake -S "$root" -B "$root/build-asan" -G Ninja -DMOVREPET_SANITIZE=ON -DMOVREPET_TESTS=ON \
     -DMOVREPET_BENCH=OFF > "$logs/asan-configure" && cmake --build "$root/build-asan" -j"$jobs"; then
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" | tee "$logs/asan"
  count_ctest "$logs/asan"
else
  cat "$logs/asan-configure"
  failed=$((failed + 1))
fi

echo "== fuzz targets, 60 s each (build-fuzz/)"
"$root/tests/fuzz/run.sh" 60 | tee "$logs/fuzz"
fuzz=$(grep -oE '^fuzz: [0-9]+ passed, [0-9]+ failed' "$logs/fuzz" | tail -n 1)
if [ -n "$fuzz" ]; then
  fuzz=${fuzz#fuzz: }
  passed=$((passed + ${fuzz%% *}))
  fuzz=${fuzz#*, }
  failed=$((failed + ${fuzz%% *}))
else
  failed=$((failed + 1))
fi

echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
