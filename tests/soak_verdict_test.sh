#!/usr/bin/env bash
# bench/soak's verdict: a stand-in probe reports what a run measured, and the soak's exit code
# says whether every target was met. The mpv peer runs for real on the demo clip.
#   soak_verdict_test.sh <bench/soak> <demo clip>
set -euo pipefail
soak=$1
demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin/MV" "$work/bench"
ln -s "$demo" "$work/bin/MV/demo.wmv"
cat > "$work/bench/soak_probe" <<'PROBE'
#!/bin/sh
[ -n "$SOAK_OUTPUT" ] && printf '%s\n' "$SOAK_OUTPUT"
exit "${SOAK_EXIT:-0}"
PROBE
chmod +x "$work/bench/soak_probe"

good="soak: loops=5 missed=0 doubled=0 counter_drift=0 rss_growth_kib=300"
failed=0
check() {  # <expected exit code> <probe's summary> [probe's exit code]
  local got=0
  SOAK_OUTPUT=$2 SOAK_EXIT=${3:-0} "$soak" --build "$work" --loops 5 > "$work/out" 2>&1 || got=$?
  if [ "$got" -ne "$1" ]; then
    echo "FAIL: '$2' (probe exit ${3:-0}) gave exit $got, not $1:"; sed 's/^/  /' "$work/out"
    failed=$((failed + 1))
  fi
}
check 0 "$good"
check 1 "soak: loops=5 missed=1 doubled=0 counter_drift=0 rss_growth_kib=300"
check 1 "soak: loops=5 missed=0 doubled=2 counter_drift=0 rss_growth_kib=300"
check 1 "soak: loops=5 missed=0 doubled=0 counter_drift=1 rss_growth_kib=300"
check 1 "soak: loops=5 missed=0 doubled=0 counter_drift=0 rss_growth_kib=5120"
check 1 "soak: loops=3 missed=0 doubled=0 counter_drift=0 rss_growth_kib=300"
check 1 ""
check 1 "$good" 1
[ "$failed" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
