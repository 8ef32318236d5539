#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the web page and runs its browser tests once in one engine, STEER_WEB_ENGINE:
# chromium (the default, headless), firefox (Firefox ESR, headless) or webkit (WebKitGTK's
# MiniBrowser: run it under xvfb-run; openbox is started here to give its window the
# keyboard focus). Playwright Test, puppeteer-core and axe-core come from npm at the
# versions package-lock.json pins; no browser is downloaded. Results and reports go to
# STEER_WEB_OUT (default build/web-test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export STEER_WEB_OUT=${STEER_WEB_OUT:-$root/build/web-test}
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
engine=${STEER_WEB_ENGINE:-chromium}
export CI=${CI:-true}

if [ ! -x "$root/scripts/build-web.sh" ]; then
  echo "scripts/build-web.sh is missing: the page cannot be built" >&2
  exit 1
fi
# What the page needs is installed by the test command at its start, never by a test: a
# package install running meanwhile (the dpkg lock) must not fail it.
STEER_NO_INSTALL=1 "$root/scripts/build-web.sh"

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

if [ "$engine" = webkit ]; then
  [ -n "${DISPLAY:-}" ] || { echo "webkit: no X server on DISPLAY: run under xvfb-run" >&2; exit 1; }
  # MiniBrowser keeps the keyboard focus only where a window manager gives it.
  wm_log="$STEER_WEB_OUT/openbox.log"
  openbox --sm-disable >"$wm_log" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$wm_log" >&2; echo "webkit: openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  npx --no-install playwright test "$@"
  exit $?
fi
exec npx --no-install playwright test "$@"
