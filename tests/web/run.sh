#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the web page and runs its browser tests once, headless, in Debian's Chromium.
# Playwright Test and axe-core come from npm at the versions package-lock.json pins; no
# browser is downloaded. Results and reports go to STEER_WEB_OUT (default build/web-test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export STEER_WEB_OUT=${STEER_WEB_OUT:-$root/build/web-test}
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
export CI=${CI:-true}

if [ ! -x "$root/scripts/build-web.sh" ]; then
  echo "scripts/build-web.sh is missing: the page cannot be built" >&2
  exit 1
fi
"$root/scripts/build-web.sh"

# The page shows the one version and names its offline cache after it.
version=$(sed -n 's/^project(Steerwise VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
"$root/tests/check_version.sh" "$version" text="$root/build-web/site/index.html" \
    text="$root/build-web/site/sw.js"

# The modules the lock file names, installed again only when it has changed.
cd "$here"
if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.steer-installed-lock
fi

rm -rf "$STEER_WEB_OUT"
mkdir -p "$STEER_WEB_OUT"
exec npx --no-install playwright test "$@"
