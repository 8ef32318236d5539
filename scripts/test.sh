#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds everything and runs every test, headless: in the normal build, then under the
# sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The same suite again, with the long random run, under AddressSanitizer and
# UndefinedBehaviorSanitizer (the "asan" preset). STEER_SKIP_SANITIZERS=1 leaves it out
# of a quick local run.
if [ -z "${STEER_SKIP_SANITIZERS:-}" ]; then
  cd "$root"
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan -j"$(nproc)"
fi
