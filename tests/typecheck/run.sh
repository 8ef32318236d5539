#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# The page's JavaScript type-checked against the calculator's declared boundary
# (web/site/steerwise.d.ts): the scripts that take the messages and the library that makes them.
# TypeScript comes from npm at the version package-lock.json pins.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.steer-installed-lock
fi
exec npx --no-install tsc --noEmit --checkJs -p tsconfig.json
