#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the benchmarks optimised and prints the start-up, response and solver figures,
# each with its ratio against the reference measured in the same run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSTEER_BENCH=ON >/dev/null
cmake --build "$build" --target bench_model bench_startup bench_response >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'); Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
"$build/bench/bench_startup" 2>/dev/null
"$build/bench/bench_response" 2>/dev/null
echo "model, per call (CPU time), against one tangent and one sine:"
"$build/bench/bench_model" --benchmark_format=csv --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
  awk -F, '/_median"/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
      if (name == "BM_reference_tan_sin") ref = $4
      t[++n] = name; v[n] = $4
    }
    END {
      for (i = 1; i <= n; i++)
        printf "  %-22s %7.1f ns, ratio %.2f\n", t[i] == "BM_reference_tan_sin" ? "tan + sin (reference)" : t[i], v[i], v[i] / ref
    }'
