#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# A scripted session under valgrind's memcheck: the random sessions of tst_random from a
# fixed seed, short, through both windows. Fails on any memory error or any block
# definitely lost; prints the error and leak summary.
#
#   tests/memcheck.sh [path/to/tst_random]      (default: build/tests/tst_random, built if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tests/tst_random}
if [ ! -x "$program" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
  cmake --build "$root/build" --target tst_random
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=offscreen LC_ALL=${LC_ALL:-C} \
STEER_RANDOM_SEED=4242 STEER_RANDOM_SESSIONS=${STEER_RANDOM_SESSIONS:-8} STEER_RANDOM_ACTIONS=40 \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --error-exitcode=3 \
    "$program" >"$log" 2>&1 || status=$?
grep -E '^(Totals|==[0-9]+== +(definitely|indirectly|possibly) lost|==[0-9]+== +still reachable|==[0-9]+== ERROR SUMMARY)' "$log" |
  sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
  cat "$log"
  exit "$status"
fi
