#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the web page and prints its weight, its time to interactive (on a desktop and on an
# emulated slow phone), its first paint, its longest task and the time of a change
# through it, each as a ratio against its reference, measured in Debian's Chromium, headless.
#   bench/web/run.sh [loads] [changes] [phone loads]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
# Playwright's browser driver, from the browser tests' pinned modules; no browser download.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
(
  cd "$root/tests/web"
  if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.steer-installed-lock
  fi
)
export NODE_PATH=$root/tests/web/node_modules
exec node "$root/bench/web/bench.js" "$root/build-web/site" "$@"
