#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the calculator as a web page into build-web/site/: one folder that any static host
# serves as it is, from its root or a sub-folder. em++ compiles the same plain C++ as the
# desktop program; the build prints the folder's weight and fails past its budget.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The tests build the page too, and never run the installer: scripts/test.sh has installed
# everything once at its start (STEER_NO_INSTALL=1).
[ -n "${STEER_NO_INSTALL:-}" ] || "$root/scripts/install-deps.sh"

# The minifier, from npm at the version its lock file pins, installed again only when that
# has changed; the build itself then needs no network.
(
  cd "$root/web/tools/minify"
  if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.steer-installed-lock
  fi
)

# Debian's emscripten finds its JavaScript tools' modules (acorn) only in Debian's own node
# module folder, which a node from elsewhere does not search.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@" >/dev/null
cmake --build "$root/build-web" -j2
echo "The page is in $root/build-web/site/"
