#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# The page's JavaScript type-checked against the calculator's declared boundary
# (web/site/steerwise.d.ts): the scripts that take the messages and the library that makes them;
# and the build's programs (web/tools/*.mjs), under node's declarations, against the page's
# modules they run and the tables they read.
# TypeScript comes from npm at the version package-lock.json pins.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.steer-installed-lock
fi
npx --no-install tsc --noEmit --checkJs -p tsconfig.json
exec npx --no-install tsc --noEmit --checkJs -p tsconfig.tools.json
