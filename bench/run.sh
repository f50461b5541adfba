#!/usr/bin/env bash
# Start-up time to the first painted frame and peak memory of quelmar against
# the floor of an empty Japanese Qt window, alternating runs under Xvfb, then
# the in-process benchmarks. Usage: bench/run.sh [RUNS]  (default 10 each)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="$root/build-bench"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release

display=":$((RANDOM % 400 + 500))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
runtime="$(mktemp -d)"
chmod 700 "$runtime"
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
sleep 0.5
export DISPLAY="$display" XDG_RUNTIME_DIR="$runtime"

measure() { "$build/bench/first_frame" "$@" 2>/dev/null | tail -n 1; }
measure "$build/bench/baseline" >/dev/null   # warm the caches once
measure "$build/app/quelmar" >/dev/null
: >"$runtime/quelmar.txt"
: >"$runtime/baseline.txt"
for _ in $(seq "$runs"); do
  measure "$build/bench/baseline" >>"$runtime/baseline.txt"
  measure "$build/app/quelmar" >>"$runtime/quelmar.txt"
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
base_ms=$(cut -d' ' -f1 "$runtime/baseline.txt" | median)
quel_ms=$(cut -d' ' -f1 "$runtime/quelmar.txt" | median)
base_kb=$(cut -d' ' -f2 "$runtime/baseline.txt" | median)
quel_kb=$(cut -d' ' -f2 "$runtime/quelmar.txt" | median)

echo "machine: $(nproc) cores, $runs runs each, medians"
printf '%-28s %10s %10s %7s\n' "" baseline quelmar ratio
printf '%-28s %10s %10s %7.2f\n' "first painted frame (ms)" "$base_ms" "$quel_ms" "$(awk -v a="$quel_ms" -v b="$base_ms" 'BEGIN { print a / b }')"
printf '%-28s %10s %10s %7.2f\n' "peak resident memory (kB)" "$base_kb" "$quel_kb" "$(awk -v a="$quel_kb" -v b="$base_kb" 'BEGIN { print a / b }')"

if [ -x "$build/bench/window_bench" ]; then
  echo
  echo "in-process (QBENCHMARK, walltime):"
  QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" 2>/dev/null | grep -E '^(RESULT|PASS|FAIL)|msecs' || true
fi
if [ -x "$build/bench/calc_bench" ]; then
  echo
  "$build/bench/calc_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true
fi
